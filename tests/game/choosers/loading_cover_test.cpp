// Leaving the nail chooser: the loading screen covers the whole screen, the
// hand picture too, until the decorator is ready.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "support/game_fixture.h"

namespace {

using LoadingCoverTest = test::ScreenReadingFixture;

TEST_F(LoadingCoverTest, TheHandDoesNotShowOverTheLoadingScreen) {
  ASSERT_TRUE(OpenFromHome("nailchooser", 1.0));
  std::string why;
  auto s = app->ResolveTarget("#Middle", why);  // the middle nail of the hand picture
  ASSERT_TRUE(s) << why;
  const int W = eng::Screen::width(), H = eng::Screen::height();
  const int x = static_cast<int>(s->x), y = H - 1 - static_cast<int>(s->y);
  auto at = [&](int px, int py) {
    const auto screen = eng::Graphics::ReadScreen();
    const size_t i = (static_cast<size_t>(py) * W + px) * 4;
    return std::array<int, 3>{screen[i], screen[i + 1], screen[i + 2]};
  };
  auto distance = [](std::array<int, 3> a, std::array<int, 3> b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  };
  const auto nail = at(x, y);
  Tap("@nextBtn");
  for (int frame = 0; frame < 30 && ActiveScene() == "nailchooser"; ++frame) {
    Frames(1);
    // The backdrop's gradient runs top to bottom: the screen's left edge at
    // the same height is what the loading screen shows there.
    const auto shown = at(x, y), backdrop = at(8, y);
    ASSERT_GT(distance(shown, nail), 60) << "frame " << frame << ": the nail shows through";
    ASSERT_LT(distance(shown, backdrop), 45) << "frame " << frame;
  }
}

}  // namespace
