#pragma once
// An operation that completes over frames (scene loads and unloads). Shared
// between the requester and the world; completion callbacks run on the main
// thread in the frame the operation finishes.
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void OnCompleted(std::function<void()> callback) {
    if (done_)
      callback();
    else
      callbacks_.push_back(std::move(callback));
  }
  // Called by the engine.
  void SetProgress(float p) { progress_ = p; }
  void Complete() {
    if (done_) return;
    done_ = true;
    auto callbacks = std::move(callbacks_);
    for (auto& cb : callbacks) cb();
  }

 private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void()>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace eng
