#pragma once
// Easing curves: map a tween's normalised time (0..1) to how far along its
// value is. Pure functions, no state; safe from any thread.
namespace eng::tween {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default: quick start, soft landing, reads well for kids' UI
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// Eased fraction for t in [0, 1] (t is clamped). Every curve maps 0 to 0 and
// 1 to 1 exactly; Back and Elastic overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace eng::tween
