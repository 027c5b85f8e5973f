#pragma once
// A list of listeners invoked in the order they were added (onClick,
// onValueChanged). Re-entrancy: a listener may add or remove listeners
// (itself included) or destroy the event's owner while the event is being
// invoked; listeners removed during an invocation are not called after their
// removal, listeners added during it are called from the next invocation on.
// Main thread only.
#include <functional>
#include <memory>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener; never 0.
  int AddListener(Listener fn) {
    auto e = std::make_shared<Entry>();
    e->id = ++state_->nextId;
    e->fn = std::move(fn);
    state_->entries.push_back(e);
    return e->id;
  }
  // Unknown ids are ignored.
  void RemoveListener(int id) {
    auto& v = state_->entries;
    for (auto it = v.begin(); it != v.end(); ++it)
      if ((*it)->id == id) {
        (*it)->removed = true;
        v.erase(it);
        return;
      }
  }
  void RemoveAllListeners() {
    for (auto& e : state_->entries) e->removed = true;
    state_->entries.clear();
  }
  int listenerCount() const { return static_cast<int>(state_->entries.size()); }

  void Invoke(Args... args) {
    // The state and each entry are held for the whole call, so neither a
    // removal nor the owner's destruction frees a function that is running.
    std::shared_ptr<State> keep = state_;
    std::vector<std::shared_ptr<Entry>> snapshot = keep->entries;
    for (auto& e : snapshot)
      if (!e->removed) e->fn(args...);
  }

 private:
  struct Entry {
    int id = 0;
    Listener fn;
    bool removed = false;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    int nextId = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
