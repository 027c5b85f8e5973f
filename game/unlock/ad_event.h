#pragma once
// A process-wide event that any thread may subscribe to or leave, the way
// scenes come and go while an advertising network calls back. Subscribing
// copies the handler list and swaps it in under a lock (copy-on-write), so a
// raise walks a snapshot without holding the lock: a handler may subscribe,
// unsubscribe or raise again, and one removed during a raise still hears that
// raise but no later one.
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace nail {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns the id to unsubscribe with (> 0), or 0 for an empty handler.
  int Subscribe(Handler handler) {
    if (!handler) return 0;
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*handlers_);
    int id = nextId_++;
    next->push_back({id, std::move(handler)});
    handlers_ = std::move(next);
    return id;
  }
  // Unknown ids (0, already removed) are ignored.
  void Unsubscribe(int id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*handlers_);
    std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
    handlers_ = std::move(next);
  }
  // Calls every handler in subscription order on the calling thread; with no
  // subscriber it does nothing.
  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (const Entry& e : *snapshot) e.fn(args...);
  }
  int subscriberCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(handlers_->size());
  }

 private:
  struct Entry {
    int id;
    Handler fn;
  };
  using List = std::vector<Entry>;
  mutable std::mutex mutex_;
  std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
  int nextId_ = 1;
};

}  // namespace nail
