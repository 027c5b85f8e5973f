// The bottle flip as a child plays it: the throw's force from the drag, the
// rules of presses and releases, landings that win or cost an attempt, the
// countdown, the result and the way back to the screen underneath.
#include <gtest/gtest.h>

#include <string>

#include "bottle_flip_fixture.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_device.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "game/minigames/bottleflip/bottle_flip.h"
#include "game/minigames/bottleflip/bottle_flip_sound_manager.h"
#include "game/unlock/lock_item_manager.h"

namespace {

using nail::BottleFlip;
using nail::ItemType;
using nail::LockItemManager;

// Adds screen measures and the force worked back from the bottle's motion to the shared fixture.
// Drags are given as shares of the screen, so the expected forces hold at any resolution.
class BottleFlipTest : public test::BottleFlipFixture {
 protected:
  float W() const { return static_cast<float>(eng::Screen::width()); }
  float H() const { return static_cast<float>(eng::Screen::height()); }
  eng::Vec2 Centre() const { return {W() / 2, H() / 2}; }
  // The force of the throw just made, from the velocity after its one step.
  eng::Vec2 ThrowForce() const {
    // Undoes one physics step from rest, in which v = (F / mass - gravity) * dt. With mass and
    // gravity scale 1, an upward force of 400 gives (400 - 9.81) * 0.02 = 7.80; dividing by 0.02
    // and adding 9.81 returns 400. After a second step the result would be wrong.
    eng::Rigidbody2D* b = game()->body.get();
    const float dt = 0.02f;
    return {b->velocity().x / dt * b->mass, (b->velocity().y / dt + 9.81f * b->gravityScale) * b->mass};
  }
  bool ResultShown() const { return game()->resultPanel->activeSelf(); }
  std::string ResultAnimation() const {
    auto entry = game()->winFailAnimation->state().GetCurrent(0);
    return entry ? entry->animation().name : "";
  }
};

struct ForceCase {
  const char* name;
  float dx, dy;  // the drag in screen widths and heights
  float fx, fy;  // the force expected
};

// The cases follow 30 + 60 times the width share across and 400 + 100 times the height share up,
// with the sign dropped. Up and left by a quarter and a half gives 30 + 15 = 45 and 400 + 50 =
// 450.
TEST_F(BottleFlipTest, TheForceGrowsWithTheDragAndAlwaysThrowsUpAndRight) {
  const ForceCase cases[] = {
      {"tap", 0, 0, 30, 400},
      {"full height up", 0, 1, 30, 500},
      {"full height down", 0, -1, 30, 500},
      {"half width right", 0.5f, 0, 60, 400},
      {"half width left", -0.5f, 0, 60, 400},
      {"full width right", 1, 0, 90, 400},
      {"up and left", -0.25f, 0.5f, 45, 450},
      {"down and right", 0.25f, -0.5f, 45, 450},
  };
  ASSERT_TRUE(OpenGame("flipbottle"));
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Reopen());
    const eng::Vec2 d{c.dx * W(), c.dy * H()};
    // Centred on the screen, so that even a drag of the full width or height runs from edge to
    // edge and not beyond.
    const eng::Vec2 from = Centre() - d / 2;
    Drag(from, from + d);
    ASSERT_TRUE(game()->isJumping);
    const eng::Vec2 f = ThrowForce();
    EXPECT_NEAR(f.x, c.fx, 0.05f);
    EXPECT_NEAR(f.y, c.fy, 0.05f);
  }
}

TEST_F(BottleFlipTest, APressInFlightCountsAndItsReleaseMeasuresTheNextThrow) {
  ASSERT_TRUE(OpenGame("flipbottle"));
  Drag(Centre(), Centre());
  ASSERT_TRUE(game()->isJumping);
  const eng::Vec2 inFlight{100, 150};
  Drag(inFlight, {400, 900});
  EXPECT_TRUE(game()->isMouseDown) << "the release in flight is ignored";
  EXPECT_EQ(game()->pos.xy(), inFlight) << "but the press was registered";
  ASSERT_TRUE(WaitForRest());
  // WaitForRest also returns true for a finished game, in which no further throw could be made.
  ASSERT_FALSE(game()->gameOver);
  // After the landing: this press is not registered, its release throws with
  // the drag from the press made in flight.
  const eng::Vec2 release = inFlight + eng::Vec2{W() / 2, H() / 4};
  // The button still counts as held since the press in flight, so this press is passed over and
  // the older point stays the start of the drag.
  Drag({600, 1200}, release);
  ASSERT_TRUE(game()->isJumping);
  // On a throw, pos changes its meaning from the point pressed to the drag's vector. Half a width
  // and a quarter height then give 30 + 30 = 60 and 400 + 25 = 425.
  EXPECT_EQ(game()->pos.xy(), release - inFlight);
  EXPECT_NEAR(ThrowForce().x, 60, 0.05f);
  EXPECT_NEAR(ThrowForce().y, 425, 0.05f);
}

TEST_F(BottleFlipTest, AReleaseOverTheUiStillThrowsButSilently) {
  ASSERT_TRUE(OpenGame("flipbottle"));
  eng::AudioDevice::ClearPlayLog();
  Drag(Centre(), Centre() + eng::Vec2{0, 200});
  EXPECT_EQ(Plays("bottle_fly"), 1);
  ASSERT_TRUE(WaitForRest());
  std::string why;
  auto back = app->ResolveTarget("@miniGameBackBtn", why);
  ASSERT_TRUE(back) << why;
  // Pressed in the open and let go over the back button: what lies under the release decides about
  // the sound, not about the throw.
  Drag(Centre(), *back);
  EXPECT_TRUE(game()->isJumping) << "thrown";
  EXPECT_EQ(Plays("bottle_fly"), 1) << "without the fly sound";
  EXPECT_NE(eng::SceneManager::GetSceneByName("flipbottle"), nullptr) << "a drag onto the button is no click";
}

// Landings, for each game: upright above the target wins, anything else costs one of five attempts.
class BottleFlipEachGame : public BottleFlipTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BottleFlipEachGame, StandingUprightOnTheFloorCostsAnAttempt) {
  ASSERT_TRUE(OpenGame(GetParam()));
  Seconds(3.1);  // the hint ends
  ASSERT_TRUE(game()->gameStarted);
  eng::AudioDevice::ClearPlayLog();
  StandAtStart();
  Frames(2);
  // Standing upright is not enough by itself: the bottle is up, yet still at its start, so the
  // attempt is lost.
  EXPECT_TRUE(game()->IsBottleUp());
  EXPECT_EQ(game()->lifeCount, 4);
  EXPECT_EQ(game()->hearts.size(), 4u);
  EXPECT_EQ(Plays("bottle_wrong"), 1);
  EXPECT_FALSE(game()->gameOver);
}

TEST_P(BottleFlipEachGame, TheFifthLostAttemptShowsFailAtOnce) {
  ASSERT_TRUE(OpenGame(GetParam()));
  Seconds(3.1);
  for (int i = 0; i < 5; ++i) {
    ASSERT_FALSE(game()->gameOver) << i;
    StandAtStart();
    Frames(2);
    // Only the first four losses are followed by a reset. Not waiting after the fifth is what
    // shows that the result comes at once.
    if (i < 4) Seconds(0.6);  // the reset
  }
  EXPECT_TRUE(game()->gameOver);
  EXPECT_TRUE(ResultShown()) << "no reset wait after the last attempt";
  EXPECT_EQ(ResultAnimation(), "Fail");
  EXPECT_TRUE(game()->hearts.empty());
  EXPECT_EQ(eng::FindObject("heart"), nullptr) << "the last heart went first";
  EXPECT_EQ(Plays("bottle_fail"), 1);
  EXPECT_EQ(game()->unlockCount(), 0);
}

TEST_P(BottleFlipEachGame, StandingUprightOnTheTargetWinsTheItemOnce) {
  ASSERT_TRUE(OpenGame(GetParam()));
  LockItemManager::UpdateItemToUnlock(ItemType::Pattern, "9");
  Seconds(3.1);
  StandOnTarget();
  Frames(2);
  EXPECT_TRUE(game()->gameOver);
  EXPECT_FALSE(ResultShown()) << "the result comes 1.5 s later";
  Seconds(1.6);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(ResultAnimation(), "Win");
  EXPECT_EQ(game()->unlockCount(), 1);
  EXPECT_TRUE(game()->fireWork->gameObject().activeSelf());
  // Being freed means that the item is gone from the list of locked ones, not just that the count
  // went up.
  for (const auto& n : LockItemManager::GetLockedItems(ItemType::Pattern)) EXPECT_NE(n, "9");
  auto* picture = game()->backgroundPanel->transform().GetChild(0)->gameObject().GetComponent<eng::Image>();
  EXPECT_EQ(picture->sprite(), game()->congratulationSprite);
  // The result can be asked for again, so the unlocking has to be guarded against a second run.
  game()->ShowResultPanel(true);
  EXPECT_EQ(game()->unlockCount(), 1) << "a second call frees nothing more";
}

TEST_P(BottleFlipEachGame, TheCountdownEndsTheGameWithFail) {
  ASSERT_TRUE(OpenGame(GetParam()));
  const double hint = std::string(GetParam()) == "flipbottle" ? 2.5 : 3;
  // The count from 60 down to 0 shows 61 numbers for a second each, after the hint. For
  // "flipbottle" that is 2.5 + 61 = 63.5 s, checked just before at 63.4 and just after at 63.6.
  Seconds(hint + 61 - 0.1);
  EXPECT_FALSE(game()->gameOver);
  Seconds(0.2);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(ResultAnimation(), "Fail");
}

// The values are scene names handed to OpenGame and double as test names, for which googletest
// accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, BottleFlipEachGame,
                         ::testing::Values("flipbottle", "flipbottlestair", "flipbottleskateboard"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
