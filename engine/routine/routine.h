#pragma once
// Step-wise routines on C++20 coroutines.
//
//   eng::Routine Blink(Ref<Sprite> s) {
//     co_await eng::WaitSeconds(0.5);
//     ...
//   }
//   component->StartRoutine(Blink(sprite));
//
// A routine runs at once up to its first co_await, then is resumed by the
// world's scheduler (see World, "frame order"). It stops when the component
// that started it is destroyed or its object is deactivated; its frame (with
// any nested routine it awaits) is freed then.
//
// g++ 12 notes: every awaitable here has a user-declared constructor (an
// aggregate awaitable with a non-trivial member is destroyed twice), and an
// initializer list inside a co_await operand does not compile. Never call a
// lambda coroutine as a temporary: its captures die before it resumes.
#include <coroutine>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace eng {

class AsyncOperation;

namespace routine_detail {
// What the innermost suspended coroutine of a running routine waits for.
struct Wait {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until, Operation };
  Kind kind = Kind::None;
  double until = 0;                           // Seconds: world time to reach
  std::function<bool()> predicate;            // Until
  std::shared_ptr<AsyncOperation> operation;  // Operation
  std::coroutine_handle<> resume;             // innermost frame to resume
  long frame = 0;                             // frame the wait started in
};
// Set by the scheduler while a routine runs; awaitables record into it.
Wait* CurrentWait();
void SetCurrentWait(Wait* w);
double Now();
long FrameCount();
bool SteppedClock();
}  // namespace routine_detail

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      FinalAwaiter() noexcept {}
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the frame to the scheduler.
  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Awaiting a routine runs it inline; the awaiting routine goes on when it ends.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() noexcept {}

 private:
  std::coroutine_handle<promise_type> handle_;
};

// co_await WaitSeconds(0.5): resumes on the first frame whose world time is at
// least 0.5 s later (30 frames of 1/60 s do satisfy it).
class WaitSeconds {
 public:
  explicit WaitSeconds(double seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}

 private:
  double seconds_;
};

// co_await NextFrame(): resumes in the next frame's routine step.
class NextFrame {
 public:
  NextFrame() {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// co_await EndOfFrame(): resumes after this frame has been drawn.
class EndOfFrame {
 public:
  EndOfFrame() {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// co_await WaitUntil([&]{ return ready; }): checked once per frame.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const { return predicate_(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> predicate_;
};

// co_await WaitFor(operation): resumes on the first frame the operation is done.
class WaitFor {
 public:
  explicit WaitFor(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}
  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<AsyncOperation> op_;
};

// co_await WaitReady(result): resumes on the first frame a background
// result (a save, a decode) is ready. On a stepped clock the frame waits for
// it instead, so what follows happens at the same world time on every run.
// Await it as a named variable: the awaitable holds the result's shared
// state, and g++ 12 destroys such a temporary co_await operand twice.
//   auto saved = eng::WaitReady(result);
//   co_await saved;
template <class T>
WaitUntil WaitReady(std::shared_future<T> result) {
  return WaitUntil([result] {
    if (routine_detail::SteppedClock()) result.wait();
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

}  // namespace eng
