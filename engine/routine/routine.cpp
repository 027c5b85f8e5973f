/*
 * Links co_await to the scheduler through one shared Wait record. The scheduler sets the current
 * record before it resumes a routine, and an awaitable that suspends writes its condition and
 * coroutine handle there. In a nested routine that handle is the inner frame's, so resuming
 * continues at the innermost wait.
 */
#include "engine/routine/routine.h"

#include <exception>

#include "engine/core/async_operation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace routine_detail {
namespace {
// Plain global with no locking, so routines must run on one thread.
Wait* gCurrent = nullptr;
}
Wait* CurrentWait() { return gCurrent; }
void SetCurrentWait(Wait* w) { gCurrent = w; }
double Now() { return World::current() ? World::current()->time().time : 0.0; }
long FrameCount() { return World::current() ? World::current()->time().frameCount : 0; }
bool SteppedClock() { return World::current() && World::current()->time().steppedClock; }
}  // namespace routine_detail

using routine_detail::CurrentWait;
using routine_detail::Wait;

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to learn its type. Swallowing it lets the coroutine reach final_suspend, so an
    // awaiting parent resumes as after a normal end.
    throw;
  } catch (const std::exception& e) {
    log::error("A routine stopped on an exception: {}", e.what());
  } catch (...) {
    log::error("A routine stopped on an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  // Null after release() or a move, so a frame handed over is not destroyed here.
  if (handle_) handle_.destroy();
}

static Wait* RecordWait(std::coroutine_handle<> h, Wait::Kind kind) {
  Wait* w = CurrentWait();
  if (!w) {
    // Awaited outside the scheduler (a routine resumed by hand): nothing will
    // resume it, which is a programming error worth a loud line.
    log::error("A routine waited outside the routine scheduler; it will not resume");
    return nullptr;
  }
  w->kind = kind;
  w->resume = h;
  w->frame = routine_detail::FrameCount();
  // Clears what an earlier wait left, freeing its captures and operation.
  w->predicate = nullptr;
  w->operation.reset();
  return w;
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) {
  // At world time 2.0, WaitSeconds(0.5) stores 2.5.
  if (Wait* w = RecordWait(h, Wait::Kind::Seconds)) w->until = routine_detail::Now() + seconds_;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) { RecordWait(h, Wait::Kind::NextFrame); }

void EndOfFrame::await_suspend(std::coroutine_handle<> h) { RecordWait(h, Wait::Kind::EndOfFrame); }

void WaitUntil::await_suspend(std::coroutine_handle<> h) {
  if (Wait* w = RecordWait(h, Wait::Kind::Until)) w->predicate = std::move(predicate_);
}

// A null operation counts as done, so the routine goes on without suspending.
bool WaitFor::await_ready() const { return !op_ || op_->isDone(); }

void WaitFor::await_suspend(std::coroutine_handle<> h) {
  if (Wait* w = RecordWait(h, Wait::Kind::Operation)) w->operation = op_;
}

}  // namespace eng
