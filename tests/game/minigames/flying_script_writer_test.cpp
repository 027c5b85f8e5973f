// Writes the flying game's winning play script (tests/program/
// unlock_by_flying.txt): the script's first part brings a fresh flight up in
// the real game, seed 3, at 1080 x 1920; then a child who taps a little late
// (FLYING_SCRIPT_LATE frames, 15 unless set) whenever the flyer sinks below the gap's middle flies it, and
// its touches are written down as waits and taps. Disabled: run it by hand
// (--gtest_also_run_disabled_tests) when the flight the seed gives changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/app/app.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/core/game_data.h"
#include "game/game.h"
#include "game/minigames/flying/bird.h"
#include "game/minigames/flying/columns.h"
#include "game/minigames/flying/flying_tuning.h"
#include "game/minigames/flying/game_controller.h"
#include "engine/platform/data_folder.h"
#include "support/game_fixture.h"

namespace {

TEST(FlyingScriptWriter, DISABLED_WriteTheWinningFlight) {
  const char* prefix = std::getenv("FLYING_SCRIPT_PREFIX");
  const char* out = std::getenv("FLYING_SCRIPT_OUT");
  ASSERT_TRUE(prefix && out) << "set FLYING_SCRIPT_PREFIX and FLYING_SCRIPT_OUT";
  const auto dir = test::MakeTempDir("flying-script");
  nail::GameData::ResetForTesting();
  eng::DataFolder::ResetForTesting();
  eng::Input::Reset();
  eng::AppOptions o;
  o.headless = true;
  o.screenWidth = 1080;
  o.screenHeight = 1920;
  o.dataDir = (dir / "data").string();
  o.seed = 3;
  o.script = prefix;
  o.logLevel = "warn";
  eng::App app(o);
  app.onBoot = [&app] { nail::Boot(app); };
  ASSERT_TRUE(app.Start(nullptr));
  ASSERT_EQ(app.Run(), 0);

  auto* game = nail::GameController::instance.get();
  ASSERT_NE(game, nullptr);
  // Frames late; FLYING_SCRIPT_LATE picks another child when this flight is lost.
  const size_t kLate = std::getenv("FLYING_SCRIPT_LATE") ? std::stoul(std::getenv("FLYING_SCRIPT_LATE")) : 15;
  const eng::Vec2 at{540, 1920 - 700 * 1920 / 1334.0f};
  std::deque<std::pair<float, float>> seen;  // y, gap middle; newest first
  std::deque<float> vys;
  std::ostringstream taps;
  int frame = 0, last = 0;
  size_t sinceTap = 1000;
  bool pressed = false;
  while (game && !game->gameOver && frame < 90 * 60) {
    auto* bird = eng::FindObjectOfType<nail::Bird>();
    auto* pool = eng::FindObjectOfType<nail::ColumnPool>();
    float gap = (nail::flying::kCeiling + nail::flying::kGroundTop) / 2, nearest = 1e9f;
    for (const auto& pair : pool->columns) {
      const eng::Vec3 p = pair->transform().position();
      if (p.x + nail::flying::kColumnWidth < bird->transform().position().x - nail::flying::kBirdRadius || p.x > 4.3f)
        continue;
      if (p.x < nearest) nearest = p.x, gap = p.y;
    }
    seen.push_front({bird->transform().position().y, gap});
    vys.push_front(bird->rb2d->velocity().y);
    bool press = false;
    if (!pressed && !game->gameStart)
      press = true;
    else if (!pressed && game->score < game->targetScore && seen.size() > kLate && sinceTap >= kLate)
      press = vys[kLate] < 0 && seen[kLate].first < seen[kLate].second;
    eng::Input::FeedPointer(at, press);
    if (press) {
      taps << "wait " << std::floor((frame - last) / 60.0 * 1e6) / 1e6 << "\ntap 365,700\n";
      last = frame + 2;
      sinceTap = 0;
    }
    pressed = press;
    app.Frame();
    ++frame;
    ++sinceTap;
    game = nail::GameController::instance.get();
  }
  ASSERT_TRUE(game && game->score >= game->targetScore) << "this flight was lost";
  std::ifstream in(prefix);
  std::stringstream head;
  head << in.rdbuf();
  std::ofstream(out) << head.str() << "# The flight: every touch of a child who taps a little late\n"
                     << "# whenever the flyer sinks below the gap's middle (written by\n"
                     << "# FlyingScriptWriter in tests/game/minigames).\n"
                     << taps.str();
}

}  // namespace
