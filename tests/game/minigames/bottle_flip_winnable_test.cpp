// Winnable, not trivial: a thousand seeded games of five throws each, with
// drags of any length up to the screen's height in any direction, played
// through the real scenes and pointer. A child should win some, not all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "bottle_flip_fixture.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "game/minigames/bottleflip/bottle_flip.h"

namespace {

// One random drag that fits on the screen: a length up to the screen's
// height in a random direction (shortened where the screen is too narrow),
// started where both ends are on the screen (and not on the back button:
// that is leaving, not throwing).
std::pair<eng::Vec2, eng::Vec2> RandomDrag(std::mt19937& rng, float w, float h) {
  std::uniform_real_distribution<float> unit(0, 1);
  const float length = unit(rng) * h, angle = unit(rng) * 6.2831853f;
  eng::Vec2 d{length * std::cos(angle), length * std::sin(angle)};
  const float fit = std::min({1.0f, w / std::max(std::fabs(d.x), 1e-3f), h / std::max(std::fabs(d.y), 1e-3f)});
  d = d * fit;
  const float x0 = std::max(0.0f, -d.x), x1 = std::min(w, w - d.x);
  const float y0 = std::max(0.0f, -d.y), y1 = std::min(h, h - d.y);
  eng::Vec2 from;
  do {
    from = {x0 + unit(rng) * (x1 - x0), y0 + unit(rng) * (y1 - y0)};
  } while (eng::EventSystem::current()->IsPointerOverUIObject(from) ||
           eng::EventSystem::current()->IsPointerOverUIObject(from + d));
  return {from, from + d};
}

class BottleFlipWinnable : public test::BottleFlipFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BottleFlipWinnable, AThousandGamesOfFiveRandomThrowsWinBetween30And80Percent) {
  constexpr int kGames = 1000;
  ASSERT_TRUE(OpenGame(GetParam()));
  std::mt19937 rng(20261225);
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  int won = 0, throws = 0, stuck = 0;
  for (int n = 0; n < kGames; ++n) {
    if (n > 0) {
      ASSERT_TRUE(Reopen());
    }
    for (int t = 0; t < 5 && game() && !game()->gameOver; ++t) {
      auto [from, to] = RandomDrag(rng, w, h);
      Drag(from, to);
      ++throws;
      if (!WaitForRest()) ++stuck;
    }
    nail::BottleFlip* g = game();
    ASSERT_NE(g, nullptr);
    if (g->gameOver && g->lifeCount > 0) ++won;
  }
  const double rate = 100.0 * won / kGames;
  std::printf("%s: won %d of %d games (%.1f %%), %d throws, %d never settled\n", GetParam(), won, kGames, rate, throws,
              stuck);
  EXPECT_GE(rate, 30);
  EXPECT_LE(rate, 80);
}

INSTANTIATE_TEST_SUITE_P(EachGame, BottleFlipWinnable,
                         ::testing::Values("flipbottle", "flipbottlestair", "flipbottleskateboard"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
