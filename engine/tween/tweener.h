#pragma once
// A Tweener animates one value (a float, Vec2, Vec3 or colour, held as up to
// four floats) from the value it finds when it starts to an end value, read
// and written through an accessor. Make them with the tween:: functions in
// tween.h; the handle they return is shared with the world, which keeps the
// tween alive while it runs. Main thread only.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_object.h"

namespace eng::tween {

using Values = std::array<float, 4>;

inline Values ToValues(float v) { return {v, 0, 0, 0}; }
inline Values ToValues(Vec2 v) { return {v.x, v.y, 0, 0}; }
inline Values ToValues(Vec3 v) { return {v.x, v.y, v.z, 0}; }
inline Values ToValues(eng::Color c) { return {c.r, c.g, c.b, c.a}; }

// How a tweener reaches its value. get and set are only called while the
// tween's target is alive.
struct Accessor {
  int dims = 1;  // how many of the four floats are used
  std::function<Values()> get;
  std::function<void(const Values&)> set;
  // Euler degrees: an absolute end is reached the short way round per axis.
  bool angles = false;
};

class Tweener final : public Chainable<Tweener> {
 public:
  // Prefer the tween:: functions, which also register the tween with the world.
  Tweener(Accessor access, Values to, double duration);

  std::shared_ptr<Tweener> SetEase(Ease ease) {
    ease_ = ease;
    return self();
  }
  // Relative: the end is the start plus the value given ("move by").
  std::shared_ptr<Tweener> SetRelative(bool relative = true) {
    relative_ = relative;
    return self();
  }
  // Re-aims the tween at an absolute end and plays it again from the top of
  // its first loop (a finished kept tween resumes). With snapStartValue the
  // start becomes the target's current value, which is how a "follow" tween
  // chases a moving point; otherwise the captured start is kept. Ignored
  // when the value's kind does not match the tween's.
  std::shared_ptr<Tweener> ChangeEndValue(float end, bool snapStartValue) {
    return ChangeEnd(ToValues(end), 1, snapStartValue);
  }
  std::shared_ptr<Tweener> ChangeEndValue(Vec2 end, bool snapStartValue) {
    return ChangeEnd(ToValues(end), 2, snapStartValue);
  }
  std::shared_ptr<Tweener> ChangeEndValue(Vec3 end, bool snapStartValue) {
    return ChangeEnd(ToValues(end), 3, snapStartValue);
  }
  std::shared_ptr<Tweener> ChangeEndValue(eng::Color end, bool snapStartValue) {
    return ChangeEnd(ToValues(end), 4, snapStartValue);
  }

  Ease ease() const { return ease_; }
  bool relative() const { return relative_; }

 protected:
  void Startup() override;
  void ApplyAt(double loopTime, int loopIndex) override;
  double LoopDuration() const override { return duration_; }
  void Rewind() override;
  void CarryForward() override;
  void ClearCarry() override { carry_ = {}; }
  void ReleaseCallbacks() override;

 private:
  std::shared_ptr<Tweener> ChangeEnd(Values end, int dims, bool snapStartValue);
  void AimAt(Values end);
  void Write(const Values& v);

  Accessor access_;
  Values to_;  // as given: the end, or the change when relative
  double duration_;
  Ease ease_ = Ease::OutQuad;
  bool relative_ = false;
  Values start_{};
  Values end_{};
  Values change_{};
  Values carry_{};  // added by an enclosing incremental sequence
};

using TweenerHandle = std::shared_ptr<Tweener>;

}  // namespace eng::tween
