#pragma once
// A signal any thread may connect to, leave or raise: the way a process-wide
// announcement (an advertisement closed, a finger came into focus) reaches
// whoever listens without the announcer knowing them.
//
// Two ways to listen:
//   Connect(fn)          -> Connection; listening ends when it is dropped.
//   Connect(owner, fn)   listening ends when the owner object is destroyed
//                        (owner checks resolve handles: raise such a signal
//                        on the main thread only).
// Raising walks a snapshot of the listeners without holding the lock, so a
// listener may connect, disconnect or raise again. A listener disconnected
// during a raise is not called after its disconnection; one connected
// during a raise hears the next raise on.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object.h"

namespace eng {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Connection Connect(Handler fn) {
    if (!fn) return {};
    int id = Add(std::move(fn), Handle{});
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
      if (auto s = weak.lock()) Remove(*s, id);
    });
  }

  // Lives as long as `owner` does; nothing to keep.
  void Connect(const Object* owner, Handler fn) {
    if (!fn || !owner) return;
    Add(std::move(fn), owner->handle());
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->entries;
    }
    bool sawGone = false;
    for (const auto& e : *snapshot) {
      if (e->removed) continue;
      if (!e->owner.empty()) {
        const Object* o = Object::Resolve(e->owner);
        if (!o || o->IsDestroying()) {
          sawGone = true;
          continue;
        }
      }
      e->fn(args...);
    }
    if (sawGone) Prune();
  }

  void DisconnectAll() {
    std::lock_guard lock(state_->mutex);
    for (const auto& e : *state_->entries) e->removed = true;
    state_->entries = std::make_shared<const List>();
  }

  int connectionCount() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->entries->size());
  }

 private:
  struct Entry {
    int id = 0;
    Handle owner;
    Handler fn;
    std::atomic<bool> removed{false};
  };
  using List = std::vector<std::shared_ptr<Entry>>;
  struct State {
    mutable std::mutex mutex;
    std::shared_ptr<const List> entries = std::make_shared<const List>();
    int nextId = 1;
  };

  int Add(Handler fn, Handle owner) {
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->fn = std::move(fn);
    std::lock_guard lock(state_->mutex);
    const int id = e->id = state_->nextId++;
    auto next = std::make_shared<List>(*state_->entries);
    next->push_back(std::move(e));
    state_->entries = std::move(next);
    return id;
  }

  static void Remove(State& s, int id) {
    std::lock_guard lock(s.mutex);
    auto next = std::make_shared<List>(*s.entries);
    std::erase_if(*next, [id](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->removed = true;
      return true;
    });
    s.entries = std::move(next);
  }

  // Drops listeners whose owner is gone (main thread: resolves handles).
  void Prune() const {
    std::lock_guard lock(state_->mutex);
    auto next = std::make_shared<List>(*state_->entries);
    std::erase_if(*next, [](const std::shared_ptr<Entry>& e) {
      if (e->owner.empty()) return false;
      const Object* o = Object::Resolve(e->owner);
      if (o && !o->IsDestroying()) return false;
      e->removed = true;
      return true;
    });
    state_->entries = std::move(next);
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
