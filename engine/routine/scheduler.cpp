/*
 * Keeps suspended coroutines and resumes them from two passes, ResumeFrame and ResumeEndOfFrame,
 * according to the kind of wait each one last set. Start and both passes go through RunEntry,
 * which lends the entry's Wait out as the current one and reads it back afterwards. Stopped or
 * ended entries are only flagged; the erase at the end of a pass destroys their coroutines.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

using routine_detail::Wait;

// Owns the root coroutine frame and destroys it with the entry. ownerRaw is only compared by
// address, never dereferenced.
struct RoutineScheduler::Entry {
  Ref<Component> owner;
  const Component* ownerRaw = nullptr;
  std::coroutine_handle<Routine::promise_type> root;
  Wait wait;
  bool finished = false;
  ~Entry() {
    if (root) root.destroy();
  }
};

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() { entries_.clear(); }

int RoutineScheduler::count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

// The previous wait is restored because a running routine may start another. A kind still None
// after the resume means nothing was awaited that could wake the routine, so it counts as
// finished.
void RoutineScheduler::RunEntry(Entry& e) {
  Wait* previous = routine_detail::CurrentWait();
  routine_detail::SetCurrentWait(&e.wait);
  auto h = e.wait.resume;
  e.wait.kind = Wait::Kind::None;
  h.resume();
  routine_detail::SetCurrentWait(previous);
  if (e.root.done() || e.wait.kind == Wait::Kind::None) e.finished = true;
}

void RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return;
  auto e = std::make_unique<Entry>();
  e->owner = owner;
  e->ownerRaw = owner;
  e->root = routine.release();
  e->wait.resume = e->root;
  // The Entry lives on the heap, so this reference holds even if the first step starts more
  // routines and entries_ reallocates.
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  RunEntry(ref);
}

// Flags only: the caller may be one of these routines, and erasing would destroy a running
// coroutine.
void RoutineScheduler::StopAllOf(const Component* owner) {
  for (auto& e : entries_)
    if (e->ownerRaw == owner) e->finished = true;
}

static bool OwnerRunning(const Ref<Component>& owner) {
  Component* c = owner.get();
  return c && !c->IsDestroying() && c->gameObject().activeInHierarchy();
}

void RoutineScheduler::ResumeFrame(double now, long frame) {
  // Routines started during the pass land past n and wait for the next one.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.finished) continue;
    // An inactive owner ends the routine for good rather than pausing it.
    if (!OwnerRunning(e.owner)) {
      e.finished = true;
      continue;
    }
    bool ready = false;
    switch (e.wait.kind) {
      case Wait::Kind::Seconds: ready = now + 1e-6 >= e.wait.until; break;
      case Wait::Kind::NextFrame: ready = frame > e.wait.frame; break;
      // An empty predicate is never ready, while a null operation counts as done.
      case Wait::Kind::Until: ready = e.wait.predicate && e.wait.predicate(); break;
      case Wait::Kind::Operation: ready = !e.wait.operation || e.wait.operation->isDone(); break;
      case Wait::Kind::EndOfFrame:
      case Wait::Kind::None: break;
    }
    if (ready) RunEntry(e);
  }
  std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

void RoutineScheduler::ResumeEndOfFrame(long frame) {
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.finished || e.wait.kind != Wait::Kind::EndOfFrame) continue;
    if (!OwnerRunning(e.owner)) {
      e.finished = true;
      continue;
    }
    // Each entry is visited once, so a wait begun in this pass lasts until the
    // next frame's end.
    if (e.wait.frame <= frame) RunEntry(e);
  }
  std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

}  // namespace eng
