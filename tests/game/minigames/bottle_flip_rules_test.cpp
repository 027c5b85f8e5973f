// What only some games do (the stairs' steps, the skateboard put back), the
// countdown meeting a success, the sound player, and the way back to the
// screen underneath with the hand at its size.
#include <gtest/gtest.h>

#include <string>

#include "bottle_flip_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_device.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "game/minigames/bottleflip/bottle_flip.h"
#include "game/minigames/bottleflip/bottle_flip_sound_manager.h"
#include "game/minigames/bottleflip/bottle_flip_variants.h"
#include "game/ads/ads_manager.h"
#include "game/unlock/lock_item_manager.h"

namespace {

using nail::BottleFlip;
using nail::BottleFlipSoundManager;
using nail::ItemType;
using nail::LockItemManager;

class BottleFlipRules : public test::BottleFlipFixture {
 protected:
  // Names the animation on track 0, or gives an empty string while nothing plays there, so an
  // unfinished game matches neither "Win" nor "Fail".
  std::string ResultAnimation() const {
    auto entry = game()->winFailAnimation->state().GetCurrent(0);
    return entry ? entry->animation().name : "";
  }
  static bool IsLocked(ItemType type, const std::string& name) {
    for (const auto& n : LockItemManager::GetLockedItems(type))
      if (n == name) return true;
    return false;
  }
};

TEST_F(BottleFlipRules, StairsEachStepReachedBecomesTheNewStart) {
  ASSERT_TRUE(OpenGame("flipbottlestair"));
  Seconds(3.1);
  eng::AudioDevice::ClearPlayLog();
  // The second number is the step's surface plus the bottle's standing height: -2.5 + 0.57 =
  // -1.93.
  const eng::Vec2 stepOne{-0.71f, -2.5f + 0.57f};
  PlaceBottle(stepOne);
  game()->isJumping = true;
  // Two frames at 60 per second last 0.033 s, longer than one physics step of 0.02 s, so the
  // landing has been judged by now.
  Frames(2);
  EXPECT_EQ(game()->lifeCount, 5) << "a step reached costs nothing";
  EXPECT_FALSE(game()->gameOver) << "not high enough to win";
  // The step reached is now the place a lost attempt returns to, which the second half of the test
  // relies on.
  EXPECT_NEAR(game()->originalPosition.y, game()->transform().position().y, 1e-6);
  EXPECT_EQ(Plays("bottle_correct"), 1);
  auto* stair = static_cast<nail::BottleFlipStair*>(game());
  EXPECT_TRUE(stair->halloEffect->activeSelf());
  Seconds(1.6);
  EXPECT_FALSE(stair->halloEffect->activeSelf());

  // Lying on its side on the next step: an attempt lost, back to step one.
  const eng::Vec2 start = game()->originalPosition;
  // Turned by 90 degrees, the bottle's middle lies lower, hence 0.3 above the step instead of
  // 0.57.
  PlaceBottle({0.27f, -1.4f + 0.3f}, 90);
  game()->isJumping = true;
  Frames(2);
  EXPECT_EQ(game()->lifeCount, 4);
  Seconds(0.6);
  // Compared exactly: the reset puts the bottle back on the stored point and does not let it drop
  // there.
  EXPECT_EQ(game()->transform().position().xy(), start);
}

TEST_F(BottleFlipRules, SkateboardGoesBackWithTheBottleAfterAMiss) {
  ASSERT_TRUE(OpenGame("flipbottleskateboard"));
  Seconds(3.1);
  eng::Rigidbody2D* board = game()->obstacle->GetComponent<eng::Rigidbody2D>();
  // Moves and tilts the board as a hard landing might, so the reset has something to undo.
  board->SetPosition({0.2f, -3.0f});
  board->SetRotation(12);
  // Upright on the floor: not 0.3 above the board.
  StandAtStart();
  Frames(2);
  EXPECT_EQ(game()->lifeCount, 4);
  Seconds(0.6);
  // Put back, then settled on its wheels.
  EXPECT_NEAR(game()->obstacle->transform().position().x, 1.28f, 0.01f);
  EXPECT_NEAR(game()->obstacle->transform().position().y, -3.02f, 0.01f);
  EXPECT_NEAR(board->rotation(), 0, 0.01f);
  EXPECT_NEAR(game()->transform().position().x, game()->originalPosition.x, 0.01f);
}

struct FinishCase {
  const char* name;
  int landingFrame;  // relative to the frame in which the countdown runs out
  const char* result;
};

// Sets a landing into a chosen frame around the end of the countdown. Whichever comes first
// decides, and in the same frame the success wins; the fail sound count shows that the loser of
// the race adds no second result.
TEST_F(BottleFlipRules, ASuccessInTheLastSecondWinsEvenInTheCountdownsLastFrame) {
  // Frames of one physics step each, so a landing can fall in any frame.
  auto frame = [this] {
    // Does by hand what a run of one frame needs, input first and then the world, because the step
    // here has to be 0.02 s and not the fixture's usual frame.
    eng::Input::BeginFrame();
    app->world().Step(0.02);
  };
  const FinishCase cases[] = {{"half a second before", -25, "Win"},
                              {"one frame before", -1, "Win"},
                              {"the same frame", 0, "Win"},
                              {"one frame after", 1, "Fail"}};
  ASSERT_TRUE(OpenGame("flipbottle"));
  for (const FinishCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Reopen());
    // Named again for every case, since a win in the case before has already freed the item.
    LockItemManager::UpdateItemToUnlock(ItemType::Pattern, "9");
    Seconds(3);
    PlaceBottle(TargetSpot());
    while (game()->currCountdownValue != 0) frame();
    // The last digit shows for a second: the countdown runs out in the first
    // frame that reaches it.
    const double runsOut = app->world().time().time + 1;
    int before = 0;
    // Counts the frames that end before the countdown does. With 1 s left, the steps 0.02 to 0.98
    // give 49, and the small margin keeps a rounded sum just below 1 from counting as a fiftieth.
    for (double t = app->world().time().time + 0.02; t + 1e-6 < runsOut; t += 0.02) ++before;
    eng::AudioDevice::ClearPlayLog();
    // With before = 49, a landing frame of -25 runs 24 frames and lands in the 25th, half a second
    // early; 0 lands in the 50th, where the countdown ends; 1 lands in the 51st, too late.
    for (int i = 0; i < before + c.landingFrame; ++i) frame();
    game()->isJumping = true;
    frame();
    // Long enough for the 1.5 s that pass between a winning landing and its result.
    Seconds(2);
    EXPECT_EQ(ResultAnimation(), c.result);
    EXPECT_EQ(game()->unlockCount(), std::string(c.result) == "Win" ? 1 : 0);
    EXPECT_EQ(Plays("bottle_fail"), std::string(c.result) == "Win" ? 0 : 1) << "one result only";
  }
}

TEST_F(BottleFlipRules, TheSoundPlayerFollowsTheSwitchesAndOneIsRegisteredAfterAReplay) {
  // Stored before the scene opens, so the player already finds the music switched off when it
  // starts.
  eng::Preferences::SetString("isMusicOn", "False");
  ASSERT_TRUE(OpenGame("flipbottle"));
  BottleFlipSoundManager* player = BottleFlipSoundManager::instance.get();
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->backgroundSource->isPlaying()) << "music off: no loop";
  player->PlayWinSound();
  EXPECT_TRUE(player->winEfxSource->isPlaying()) << "effects follow the sound switch only";
  eng::Preferences::SetString("isSoundOn", "False");
  player->PlayWrongSound();
  EXPECT_FALSE(player->wrongSource->isPlaying());
  eng::Preferences::SetString("isMusicOn", "True");
  player->PlayBackgroundSound();
  ASSERT_TRUE(player->backgroundSource->isPlaying());
  player->StopBackgroundSound();
  player->StopBottleFlySound();
  EXPECT_FALSE(player->backgroundSource->isPlaying()) << "stopping works whatever the switches say";

  // The reference turns false once its object is destroyed, which the plain pointer cannot show;
  // after the reopening only the reference may be used.
  const eng::Ref<BottleFlipSoundManager> old(player);
  ASSERT_TRUE(Reopen());
  EXPECT_FALSE(old) << "gone with its scene";
  ASSERT_TRUE(BottleFlipSoundManager::instance) << "the new scene's player registered";
  EXPECT_EQ(eng::FindObjectsOfType<BottleFlipSoundManager>().size(), 1u);
}

// Opened from the unlock panel over a real screen, as a child gets there.
class BottleFlipFromHost : public BottleFlipRules {
 protected:
  void SetUp() override {
    // Set before the base class boots the game, so the game starts without an advertisement
    // provider and a replay goes straight to a fresh game.
    nail::AdsManager::SetProviderFactoryForTests([] { return std::unique_ptr<nail::ads::AdProvider>(); });
    BottleFlipRules::SetUp();
    eng::SetReachabilityOverride(true);
  }
  void TearDown() override {
    eng::SetReachabilityOverride(std::nullopt);
    BottleFlipRules::TearDown();
    // Cleared last, after the game is down, so that the next fixture gets the normal factory back.
    nail::AdsManager::SetProviderFactoryForTests(nullptr);
  }
};

// One way into the game: the screen underneath and its settling time, the locked item tapped
// there, and the hand's scale expected after coming back.
struct HostCase {
  const char* host;
  double settle;
  ItemType type;
  const char* item;
  float handScale;
  bool workshop;  // the workshop was open when the item was tapped
};

TEST_F(BottleFlipFromHost, GoingBackRestoresTheScreenUnderneath) {
  const HostCase cases[] = {
      {"naildecorator", 1.7, ItemType::Pattern, "9", 1.0f, false},
      {"handdecorator", 4, ItemType::Ring, "0_44", 0.135f, false},
      {"naildecorator", 1.7, ItemType::WorkshopNail, "mong20", 1.0f, true},
  };
  bool first = true;
  for (const HostCase& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " " + c.item);
    // SetUp has booted the game for the first case; each later one needs a boot of its own to
    // start from home.
    if (!first) Boot(730, 1334);
    first = false;
    ASSERT_TRUE(OpenFromHome(c.host, c.settle));
    eng::Scene* host = eng::SceneManager::GetActiveScene();
    eng::GameObject* workshop = nullptr;
    eng::GameObject* uiCanvas = nullptr;
    if (c.workshop) {
      // Bare objects with the right names are enough to act as an open workshop; they are created
      // before the game opens, so they are among the things it hides and restores.
      workshop = eng::CreateObject("Workshop");
      uiCanvas = eng::CreateObject("UICanvas");
    }
    LockItemManager::UpdateItemToUnlock(c.type, c.item);
    eng::FindWithTag("UnlockPanelCanvas")->transform().Find("UnlockPanel")->gameObject().SetActive(true);
    Frames(1);
    Tap("@gameBtn");
    Tap("@bottleFlipBtn");
    Frames(3);
    ASSERT_NE(game(), nullptr);
    // The game was opened through the panel and not by OpenGame, so the scene name has to be
    // filled in for the lookup after leaving.
    scene_ = game()->sceneName;
    // A replay (no advertisement loaded) starts a fresh game over the hidden screen.
    game()->ShowResultPanel(false);
    Seconds(0.6);  // the panel grows in
    const eng::Ref<BottleFlip> before(game());
    Tap("@replayBtn");
    Frames(4);
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(before) << "the old game went with its scene";
    EXPECT_EQ(game()->lifeCount, 5);
    // The replay swaps only the game's scene; the host's roots must stay hidden throughout.
    for (eng::GameObject* root : host->GetRootGameObjects()) EXPECT_FALSE(root->activeSelf()) << root->name();
    game()->ShowResultPanel(false);
    Seconds(0.6);
    Tap("@homeBtn");
    Frames(3);
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(eng::SceneManager::GetSceneByName(scene_), nullptr);
    EXPECT_FLOAT_EQ(eng::FindWithTag("Hand")->transform().localScale().x, c.handScale);
    for (eng::GameObject* root : host->GetRootGameObjects()) {
      const std::string& n = root->name();
      // These two follow the workshop's own rule, checked below, where one comes back and the
      // other stays hidden.
      if (n == "Workshop" || n == "UICanvas") continue;
      EXPECT_EQ(root->activeSelf(), n != "LoadingSceneVexel" && n != "ScreenshootCamera") << n;
    }
    if (c.workshop) {
      EXPECT_TRUE(workshop->activeSelf());
      EXPECT_FALSE(uiCanvas->activeSelf());
    }
    EXPECT_TRUE(IsLocked(c.type, c.item)) << "a loss frees nothing";
  }
}

}  // namespace
