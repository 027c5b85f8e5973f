/*
 * Checks the easing curves as plain functions of t, without a world or tweens. One test pins the
 * ends and the clamping for the listed curves, one compares single points with values worked out
 * by hand, and one samples the inside of the range to see which curves leave 0 to 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng::tween {
namespace {

// Kept by hand, so a new curve is covered by the end and clamping checks only once it is added
// here.
const std::vector<Ease> kAllEases = {
    Ease::Linear, Ease::InQuad,  Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,   Ease::InOutCubic,
    Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack,    Ease::OutBack, Ease::OutElastic, Ease::OutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(EaseValue(e, 0), 0.0f);
    EXPECT_EQ(EaseValue(e, 1), 1.0f);  // exact, so tweens land on their end value
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
  }
}

TEST(Ease, KnownPointsOfEachCurve) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Examples: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25^3 =
  // 0.0625. OutBack mirrors InBack, so their values at 0.5 add up to 1.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, OvershootingCurvesOvershootAndTheOthersStayInRange) {
  // Each extreme starts at the far end of the range, so the first sample replaces it.
  float minBack = 1, maxBack = 0, maxElastic = 0;
  for (int i = 1; i < 100; ++i) {
    const float t = i / 100.0f;
    minBack = std::min(minBack, EaseValue(Ease::InBack, t));
    maxBack = std::max(maxBack, EaseValue(Ease::OutBack, t));
    maxElastic = std::max(maxElastic, EaseValue(Ease::OutElastic, t));
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::OutBounce}) {
      EXPECT_GE(EaseValue(e, t), 0.0f);
      EXPECT_LE(EaseValue(e, t), 1.0f);
    }
  }
  EXPECT_LT(minBack, -0.09f);  // a back ease dips about 10% below the start
  EXPECT_GT(maxBack, 1.09f);
  EXPECT_GT(maxElastic, 1.3f);
}

}  // namespace
}  // namespace eng::tween
