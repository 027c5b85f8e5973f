/*
 * Checks the mapping from 730 x 1334 reference points, y down, to screen pixels, y up, and back
 * again.
 */
#include <gtest/gtest.h>

#include "engine/ui/reference_space.h"

namespace {

using eng::Vec2;

TEST(UiReferenceSpace, MapsScreenshotPointsOntoEveryScreen) {
  struct Case {
    int w, h;
    Vec2 ref, screen;
  };
  // Each axis scales on its own: 73 is a tenth of 730, giving 153.6 of 1536, and 133.4 gives 204.8
  // from the top.
  const Case cases[] = {
      {730, 1334, {0, 0}, {0, 1334}},        // top left
      {730, 1334, {730, 1334}, {730, 0}},    // bottom right
      {1080, 1920, {365, 667}, {540, 960}},  // centre stays centre
      {1536, 2048, {73, 133.4f}, {153.6f, 2048 - 204.8f}},
  };
  for (const Case& c : cases) {
    Vec2 s = eng::ReferenceToScreen(c.ref, c.w, c.h);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.w;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.w;
    Vec2 back = eng::ScreenToReference(s, c.w, c.h);
    EXPECT_NEAR(back.x, c.ref.x, 1e-3);
    EXPECT_NEAR(back.y, c.ref.y, 1e-3);
  }
}

}  // namespace
