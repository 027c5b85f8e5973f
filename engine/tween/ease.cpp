/*
 * Maps a time fraction to an eased one by clamping it, pinning both ends and then evaluating one
 * closed formula per curve, with the bounce split out into its own helper.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace eng::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// The usual "back" overshoot: about 10% past the end.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1. Since n is d squared, the first reaches 1 at t = 1/d, and
// the second starts there at 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The ends are pinned so a finished tween lands exactly on its end value
  // whatever rounding the curve's formula does.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The halves mirror each other and meet at 0.5; t = 0.75 gives 1 - 2 * 0.0625 = 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    // Dips to about -0.1 before rising, so setters can receive values before the start.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    // At t = 1 the formula alone gives about 1.0005, so this curve depends on the pinned end.
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace eng::tween
