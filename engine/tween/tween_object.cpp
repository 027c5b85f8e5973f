#include "engine/tween/tween_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace eng::tween {
namespace {
// World time is a sum of frame steps, so 60 steps of 1/60 s can land a hair
// short of 1 s. Anything this close counts as reached (routine waits agree).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) Complete();
  killed_ = true;
}

void Tween::Complete() {
  if (killed_ || nested_ || complete_) return;
  const int loops = EffectiveLoops();
  if (loops < 0) return;
  // A Seek already under way (this is called from one of our own callbacks)
  // must not go on to fire its own end callbacks a second time.
  ++epoch_;
  Seek(delay_ + LoopDuration() * loops);
}

void Tween::Pause() {
  if (!killed_) playing_ = false;
}

void Tween::Play() {
  if (!killed_) playing_ = true;
}

void Tween::Restart() {
  if (killed_ || nested_) return;
  ++epoch_;
  if (started_) Rewind();
  ResetState();
  ClearCarry();
  playing_ = true;
}

double Tween::Elapsed() const {
  const int loops = EffectiveLoops();
  // Completion allows for frame-sum rounding; report the whole length then.
  if (complete_ && loops >= 0) return LoopDuration() * loops;
  double played = position_ - delay_;
  if (played <= 0) return 0;
  if (loops >= 0) played = std::min(played, LoopDuration() * loops);
  return played;
}

void Tween::ResetState() {
  position_ = 0;
  completedLoops_ = 0;
  complete_ = false;
}

void Tween::ReleaseCallbacks() {
  onComplete_ = nullptr;
  onStepComplete_ = nullptr;
  onUpdate_ = nullptr;
}

void Tween::BindTarget(Object* target) {
  bound_ = target != nullptr;
  anchor_ = target;
  owner_ = {};
  if (auto* go = dynamic_cast<GameObject*>(target))
    owner_ = go->handle();
  else if (auto* c = dynamic_cast<Component*>(target))
    owner_ = c->gameObject().handle();
}

bool Tween::TargetAlive() const {
  if (!bound_) return true;
  // Destroy marks at once and frees at the frame's end; a tween must not
  // touch an object in between, it is as good as gone.
  const Object* o = anchor_.get();
  return o && !o->IsDestroying();
}

int Tween::EffectiveLoops() const {
  if (loops_ < 0 && (nested_ || LoopDuration() <= 0)) return 1;
  return loops_;
}

double Tween::TotalSpan() const { return delay_ + LoopDuration() * std::max(1, EffectiveLoops()); }

bool Tween::Fire(const std::function<void()>& callback) {
  if (!callback) return !killed_;
  const unsigned epoch = epoch_;
  // A copy: the callback may replace itself through OnComplete(...) while it runs.
  auto call = callback;
  call();
  return !killed_ && epoch == epoch_;
}

void Tween::Seek(double position) {
  if (killed_) return;
  if (!TargetAlive()) {
    killed_ = true;
    return;
  }
  const bool forward = position >= position_;
  if (complete_ && forward) return;
  // Anything below (a callback, a nested tween's callback) may kill, restart
  // or re-aim this tween; then the rest of this Seek is stale.
  const unsigned epoch = epoch_;
  auto interrupted = [&] { return killed_ || epoch_ != epoch; };

  if (position + kTimeEpsilon < delay_) {
    if (started_ && !forward) {
      Rewind();
      completedLoops_ = 0;
      complete_ = false;
    }
    position_ = position;
    return;
  }
  if (!started_) {
    started_ = true;
    Startup();
    if (interrupted()) return;
  }

  const double local = std::max(0.0, position - delay_);
  const double length = LoopDuration();
  const int loops = EffectiveLoops();
  // Zero-length tweens always have finite loops here, so no division by zero.
  const bool atEnd = loops >= 0 && local + kTimeEpsilon >= length * loops;
  int loopIndex = 0;
  double loopTime = length;
  if (atEnd) {
    loopIndex = loops - 1;
  } else {
    loopIndex = static_cast<int>(std::floor((local + kTimeEpsilon) / length));
    loopTime = std::max(0.0, local - loopIndex * length);
  }
  const int finished = atEnd ? loops : loopIndex;
  position_ = position;

  if (!forward) {
    // Played backwards by a yoyo sequence: show the state, fire nothing.
    completedLoops_ = finished;
    complete_ = false;
    ApplyAt(loopTime, loopIndex);
    return;
  }

  while (completedLoops_ < finished) {
    const int i = completedLoops_;
    ApplyAt(length, i);
    if (interrupted()) return;
    ++completedLoops_;
    if (atEnd && completedLoops_ == loops) break;
    if (!Fire(onStepComplete_)) return;
    BeginLoop(i + 1);
    if (interrupted()) return;
  }
  if (atEnd) {
    if (!Fire(onUpdate_)) return;
    if (!Fire(onStepComplete_)) return;
    complete_ = true;
    if (!Fire(onComplete_)) return;
    if (autoKill_ && !nested_) killed_ = true;
    return;
  }
  ApplyAt(loopTime, loopIndex);
  if (interrupted()) return;
  Fire(onUpdate_);
}

}  // namespace eng::tween
