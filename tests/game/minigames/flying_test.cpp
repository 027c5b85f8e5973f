// The flying game's rules as a child meets them: the score that wins, a gap
// passed just after the crash, a bump into the clouds, and a world that
// stands still once the result shows.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "game/core/enums.h"
#include "game/minigames/flying/bird.h"
#include "game/minigames/flying/columns.h"
#include "game/minigames/flying/flying_tuning.h"
#include "game/minigames/flying/game_controller.h"
#include "game/unlock/lock_item_manager.h"
#include "mini_game_fixture.h"

namespace {

using nail::GameController;
using nail::ItemType;
using nail::LockItemManager;

// SetUp names a locked pattern as the prize and then opens the scene, so Locked() tells whether a
// flight won it. `game` and `bird` belong to the scene that is open: a test that opens it again
// must look both up again before using them.
class FlyingTest : public test::MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    // The locked items must exist before the first of them can be named as the prize.
    LockItemManager::InitLockedItems();
    item = LockItemManager::InitialLockedItems(ItemType::Pattern).front();
    LockItemManager::UpdateItemToUnlock(ItemType::Pattern, item);
    ASSERT_TRUE(Open("FlappyBird", [] { return GameController::instance && eng::FindObjectOfType<nail::Bird>(); }));
    Frames(1);  // everything started
    game = GameController::instance.get();
    bird = eng::FindObjectOfType<nail::Bird>();
  }
  void TapSky() { test::TapScreen(*app, {eng::Screen::width() * 0.5f, eng::Screen::height() * 0.45f}); }
  // Reads the list afresh on each call, so a win shows as the item missing from it.
  bool Locked() const {
    auto list = LockItemManager::GetLockedItems(ItemType::Pattern);
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  // The animation on track 0, or an empty string when nothing plays there.
  std::string Animation() const {
    auto entry = bird->animation ? bird->animation->state().GetCurrent(0) : nullptr;
    return entry ? entry->name() : "";
  }
  // A pair moved so that its gap's trigger covers the flyer.
  void PutGapOnBird(int index) {
    // The trigger sits kTriggerX to the right of the pair's origin, so the pair goes that far to
    // the left of the flyer. The three frames give the physics time to report the contact. The
    // index must be below the number of pairs in the pool.
    auto* pool = eng::FindObjectOfType<nail::ColumnPool>();
    const eng::Vec3 b = bird->transform().position();
    pool->columns[static_cast<size_t>(index)]->transform().SetPosition({b.x - nail::flying::kTriggerX, b.y, 0});
    Frames(3);
  }
  std::string item;
  // Not owned, and valid only until the scene is opened again.
  GameController* game = nullptr;
  nail::Bird* bird = nullptr;
};

// The height is compared after two untouched seconds, so gravity must not act before the first
// touch. Upward speed right after it and downward speed 0.6 s later show that gravity then does.
TEST_F(FlyingTest, TheFlyerHoversUntilTheFirstTouch) {
  const float y = bird->transform().position().y;
  Seconds(2);
  EXPECT_FLOAT_EQ(bird->transform().position().y, y);
  EXPECT_TRUE(Active("guide"));
  EXPECT_FALSE(game->gameStart);
  TapSky();
  EXPECT_FALSE(Active("guide"));
  EXPECT_TRUE(game->gameStart);
  EXPECT_GT(bird->rb2d->velocity().y, 0) << "the first touch already lifts";
  Seconds(0.6);
  EXPECT_LT(bird->rb2d->velocity().y, 0) << "and then it falls";
}

// Points are given straight through BirdScored, without flying through gaps. Nine must come first,
// while the prize is still locked: the win with ten takes it off the list for the rest of the
// test.
TEST_F(FlyingTest, TenPointsWinAndNineLose) {
  struct Case {
    int points;
    bool won;
  };
  for (const Case c : {Case{9, false}, Case{10, true}, Case{12, true}}) {
    SCOPED_TRACE(c.points);
    // The first case uses the scene that SetUp opened.
    if (c.points != 9) {
      ASSERT_TRUE(Open("FlappyBird", [] { return GameController::instance && eng::FindObjectOfType<nail::Bird>(); }));
      Frames(1);
      game = GameController::instance.get();
      bird = eng::FindObjectOfType<nail::Bird>();
    }
    TapSky();
    for (int i = 0; i < c.points; ++i) game->BirdScored();
    // Plays counts from earlier cases too, so only the difference after the crash is compared.
    const int cheers = Plays("mg_win"), sighs = Plays("mg_fail");
    ASSERT_TRUE(RunUntil([&] { return bird->isDead; }, 5)) << "untouched, it drops onto the ground";
    // 1.4 s and then 0.2 s more put the two checks at 1.4 s and 1.6 s, on either side of the 1.5 s
    // delay.
    Seconds(1.4);
    EXPECT_FALSE(Active("resultPanel")) << "the result waits 1.5 s after the crash";
    Seconds(0.2);
    ASSERT_TRUE(Active("resultPanel"));
    EXPECT_EQ(game->score, c.won ? c.points : 0);
    EXPECT_EQ(Locked(), !c.won);
    EXPECT_EQ(Plays("mg_win") - cheers, c.won ? 1 : 0);
    EXPECT_EQ(Plays("mg_fail") - sighs, c.won ? 0 : 1);
  }
}

TEST_F(FlyingTest, AGapPassedJustAfterTheCrashStillCountsButNotAfterTheResult) {
  TapSky();
  ASSERT_TRUE(RunUntil([&] { return bird->isDead; }, 5));
  // Each call takes three frames, so both are done about 0.1 s after the crash, well before the
  // result.
  PutGapOnBird(0);
  EXPECT_EQ(game->score, 1) << "within the 1.5 s the flight is not over yet";
  PutGapOnBird(0);
  EXPECT_EQ(game->score, 1) << "a pair scores once";
  Seconds(1.6);
  ASSERT_TRUE(game->gameOver);
  // Pair 0 has already scored, so a fresh pair is needed to show that it is the result that stops
  // the counting.
  PutGapOnBird(1);
  EXPECT_EQ(game->score, 0) << "lost with one point: reset, and nothing more counts";
}

TEST_F(FlyingTest, BumpingIntoTheCloudsFallsThenLiesDizzy) {
  EXPECT_EQ(Animation(), "fly");
  bool fell = false;
  // Up to 40 taps, 0.15 s apart: six seconds to reach the clouds.
  for (int i = 0; i < 40 && !bird->isDead; ++i) {
    TapSky();
    Seconds(0.15);
    fell = fell || Animation() == "fall";
  }
  ASSERT_TRUE(bird->isDead) << "tapping fast rises into the clouds";
  // The height tells a crash into the clouds from one on the ground.
  EXPECT_GT(bird->transform().position().y, nail::flying::kCeiling - 1);
  EXPECT_FALSE(fell);
  EXPECT_EQ(Animation(), "die_idle") << "\"fall\" at the bump, then at once lying dizzy";
}

TEST_F(FlyingTest, NothingMovesOrSpawnsAfterTheResult) {
  TapSky();
  auto* pool = eng::FindObjectOfType<nail::ColumnPool>();
  for (int i = 0; i < 6; ++i) {
    Seconds(0.4);
    TapSky();  // stay up long enough for pairs to come
  }
  // Without further taps the flyer crashes, and the result follows.
  ASSERT_TRUE(RunUntil([&] { return game->gameOver; }, 10));
  std::vector<eng::Vec3> at;
  for (auto& pair : pool->columns) at.push_back(pair->transform().position());
  // Positions alone would miss a pair put back where it was, so the pool's index is kept as well.
  const int next = pool->currentColumn;
  Seconds(8);
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(pool->columns[i]->transform().position(), at[i]) << i;
  EXPECT_EQ(pool->currentColumn, next) << "no new pair";
}

}  // namespace
