#pragma once
// Runs the routines of a world. Owned by the World; components reach it
// through Component::StartRoutine. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace eng {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  // Runs `routine` until its first wait; keeps it if it did not finish.
  void Start(Component* owner, Routine routine);
  void StopAllOf(const Component* owner);
  // Resumes routines whose wait is over (time, next frame, predicate, operation).
  void ResumeFrame(double now, long frame);
  // Resumes routines waiting for the end of the frame.
  void ResumeEndOfFrame(long frame);
  int count() const;
  void Clear();

 private:
  struct Entry;
  void RunEntry(Entry& e);
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace eng
