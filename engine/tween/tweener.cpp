#include "engine/tween/tweener.h"

#include <cmath>

#include "engine/core/log.h"

namespace eng::tween {
namespace {

// Difference b - a folded into (-180, 180]: the short way round.
float ShortestTurn(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

Tweener::Tweener(Accessor access, Values to, double duration)
    : access_(std::move(access)), to_(to), duration_(duration > 0 ? duration : 0) {}

void Tweener::Startup() {
  start_ = access_.get ? access_.get() : Values{};
  AimAt(relative_ ? Values{} : to_);
}

void Tweener::AimAt(Values absoluteEnd) {
  for (int i = 0; i < access_.dims; ++i) {
    if (relative_) {
      change_[i] = to_[i];
      end_[i] = start_[i] + change_[i];
    } else if (access_.angles) {
      change_[i] = ShortestTurn(start_[i], absoluteEnd[i]);
      end_[i] = start_[i] + change_[i];
    } else {
      end_[i] = absoluteEnd[i];
      change_[i] = end_[i] - start_[i];
    }
  }
}

void Tweener::ApplyAt(double loopTime, int loopIndex) {
  const float fraction = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
  const bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
  const float eased = EaseValue(ease_, backwards ? 1 - fraction : fraction);
  const float loopsBefore = loopType_ == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
  const bool carried = carry_ != Values{};
  Values v{};
  for (int i = 0; i < access_.dims; ++i) {
    // The plain end is written as captured, not recomputed, so a finished
    // tween lands exactly where it was told to.
    if (eased == 1 && loopsBefore == 0 && !carried)
      v[i] = end_[i];
    else
      v[i] = start_[i] + carry_[i] + change_[i] * (loopsBefore + eased);
  }
  Write(v);
}

void Tweener::Rewind() {
  Values v{};
  for (int i = 0; i < access_.dims; ++i) v[i] = start_[i];
  Write(v);
}

void Tweener::CarryForward() {
  int whole = 1;
  if (loopType_ == LoopType::Incremental) whole = EffectiveLoops();
  if (loopType_ == LoopType::Yoyo) whole = EffectiveLoops() % 2;
  for (int i = 0; i < access_.dims; ++i) carry_[i] += change_[i] * static_cast<float>(whole);
}

void Tweener::Write(const Values& v) {
  if (!TargetAlive()) {
    killed_ = true;
    return;
  }
  if (access_.set) access_.set(v);
}

void Tweener::ReleaseCallbacks() {
  Tween::ReleaseCallbacks();
  // The accessor may capture game state too; a dead tween has no use for it.
  access_.get = nullptr;
  access_.set = nullptr;
}

std::shared_ptr<Tweener> Tweener::ChangeEnd(Values end, int dims, bool snapStartValue) {
  if (dims != access_.dims) {
    log::warn("ChangeEndValue with {} values on a tween of {}; ignored", dims, access_.dims);
    return self();
  }
  if (killed_) return self();
  relative_ = false;
  to_ = end;
  if (!started_) return self();  // the start is captured when it starts
  if (snapStartValue && access_.get && TargetAlive()) start_ = access_.get();
  carry_ = {};
  AimAt(end);
  ++epoch_;
  // Straight into the first loop: re-aiming must not wait out the delay again.
  position_ = delay_;
  completedLoops_ = 0;
  complete_ = false;
  return self();
}

}  // namespace eng::tween
