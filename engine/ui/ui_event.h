#pragma once
// A list of listeners invoked in the order they were added (onClick,
// onValueChanged). Three ways to listen:
//   AddListener(fn)          for as long as the event lives (a layout wiring
//                            a button to its own panel);
//   AddListener(owner, fn)   until the owner object is destroyed: no guard
//                            needed in fn;
//   Connect(fn)              until the returned Connection is dropped.
// Re-entrancy: a listener may add or remove listeners (itself included) or
// destroy the event's owner while the event is being invoked; listeners
// removed during an invocation are not called after their removal, listeners
// added during it are called from the next invocation on. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object.h"

namespace eng {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener fn) { Add(std::move(fn), Handle{}); }
  void AddListener(const Object* owner, Listener fn) {
    if (owner) Add(std::move(fn), owner->handle());
  }
  Connection Connect(Listener fn) {
    int id = Add(std::move(fn), Handle{});
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) Remove(*s, id);
    });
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
    for (auto& e : snapshot) {
      if (e->removed) continue;
      if (!e->owner.empty()) {
        const Object* o = Object::Resolve(e->owner);
        if (!o || o->IsDestroying()) {
          Remove(*keep, e->id);
          continue;
        }
      }
      e->fn(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    Handle owner;
    Listener fn;
    bool removed = false;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    int nextId = 0;
  };
  int Add(Listener fn, Handle owner) {
    if (!fn) return 0;
    auto e = std::make_shared<Entry>();
    e->id = ++state_->nextId;
    e->owner = owner;
    e->fn = std::move(fn);
    state_->entries.push_back(e);
    return e->id;
  }
  static void Remove(State& s, int id) {
    auto& v = s.entries;
    for (auto it = v.begin(); it != v.end(); ++it)
      if ((*it)->id == id) {
        (*it)->removed = true;
        v.erase(it);
        return;
      }
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
