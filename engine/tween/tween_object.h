#pragma once
// The timing half of every tween: delay, loops, callbacks, play state and the
// bond to a target's lifetime. What is animated lives in the subclasses
// (Tweener for one value, Sequence for a timeline of tweens).
//
// Time is kept in seconds since the tween began (delay included) and only
// then turned into "loop k, fraction f", so loops, delays and zero durations
// share one code path. Main thread only.
#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace eng {
class GameObject;
}

namespace eng::tween {

enum class LoopType {
  Restart,      // every loop starts again from the captured start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop carries on from where the previous one ended
};

class Tween;
class Sequence;
using TweenHandle = std::shared_ptr<Tween>;

namespace detail {
class Manager;
}

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Stops the tween for good. With complete, it first jumps to its end and
  // fires OnComplete. Safe inside any tween callback, this tween's included.
  void Kill(bool complete = false);
  // Jumps to the end (starting first if still in its delay) and fires the
  // step and completion callbacks. Ignored for infinite loops and for tweens
  // nested in a sequence (the sequence owns their time).
  void Complete();
  // Pause keeps the tween and its position; Play resumes it on the next
  // tween update. Neither affects a nested tween (its sequence drives it).
  void Pause();
  void Play();
  // Puts the target back to the captured start values and plays again from
  // the top (delay included). Needs a live tween: use SetAutoKill(false) to
  // restart one that has finished.
  void Restart();

  // False once killed: by Kill, by finishing (unless auto-kill is off), by
  // its target's destruction or by the end of its world.
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  // Seconds played after the delay, loops included.
  double Elapsed() const;
  // Length of one loop, without delay.
  double Duration() const { return LoopDuration(); }
  int Loops() const { return loops_; }
  double Delay() const { return delay_; }

 protected:
  Tween() = default;

  // Called once, when the tween really starts (after its delay, or when its
  // sequence's playhead first reaches it): capture start values here.
  virtual void Startup() {}
  // Shows the tween at loopTime seconds into loop loopIndex.
  virtual void ApplyAt(double loopTime, int loopIndex) = 0;
  // Called between loops, before loop loopIndex plays.
  virtual void BeginLoop(int loopIndex) { (void)loopIndex; }
  virtual double LoopDuration() const = 0;
  // Puts the target back as it was when the tween started.
  virtual void Rewind() {}
  virtual void ResetState();
  // Called when an enclosing sequence loops incrementally: the next pass
  // starts where this one ended.
  virtual void CarryForward() {}
  virtual void ClearCarry() {}
  virtual void ReleaseCallbacks();
  // Kills nested tweens bound to owner; returns how many.
  virtual int KillNestedOf(Handle owner) {
    (void)owner;
    return 0;
  }

  void BindTarget(Object* target);
  bool TargetAlive() const;
  // Moves the tween's clock to position seconds (delay included) and fires
  // the callbacks crossed on the way forward.
  void Seek(double position);
  // Loops as played: an infinite tween inside a sequence, or one with no
  // length, plays once (it would never end otherwise).
  int EffectiveLoops() const;
  double TotalSpan() const;  // delay plus every loop, as a sequence places it
  // Runs a callback; false when it killed or re-timed this tween, so the
  // caller must stop what it was doing.
  bool Fire(const std::function<void()>& callback);

  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool autoKill_ = true;
  std::function<void()> onComplete_;
  std::function<void()> onStepComplete_;
  std::function<void()> onUpdate_;

  bool bound_ = false;
  Ref<Object> anchor_;  // dies with it
  Handle owner_;        // the GameObject KillTweensOf matches

  double position_ = 0;
  int completedLoops_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool playing_ = true;
  bool nested_ = false;
  unsigned epoch_ = 0;  // bumped whenever the clock is reset from outside Seek

 private:
  friend class Sequence;
  friend class detail::Manager;
};

// The chainable setters, returning the concrete handle so that
// `tween::Move(...)->SetLoops(2)->SetEase(Ease::Linear)` keeps its type.
// Set these before the tween starts (and before adding it to a sequence).
template <class Self>
class Chainable : public Tween {
 public:
  std::shared_ptr<Self> SetDelay(double seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return self();
  }
  // loops: how many times to play; -1 plays forever (0 counts as 1).
  std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return self();
  }
  // With false, a finished tween stays alive (and held by its world) so it
  // can be restarted or re-aimed; kill it yourself when done.
  std::shared_ptr<Self> SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return self();
  }
  // Binds the tween to an object's lifetime: it is killed silently once the
  // object is destroyed, and KillTweensOf(object) finds it.
  std::shared_ptr<Self> SetTarget(Object* target) {
    BindTarget(target);
    return self();
  }
  // Callbacks run inside the world's tween update; they may kill or create
  // tweens freely. OnComplete fires after the last loop, OnStepComplete after
  // each loop, OnUpdate after every update that moved the tween.
  std::shared_ptr<Self> OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return self();
  }
  std::shared_ptr<Self> OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return self();
  }
  std::shared_ptr<Self> OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return self();
  }

 protected:
  std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

}  // namespace eng::tween
