// The unlock panel and the road through a mini-game, as the child walks it:
// the offer, the chooser, the messages, a mini-game opened over the screen
// and the way back to it.
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_device.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/core/sound_manager.h"
#include "game/decorator/populate_pickers.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "game/paint/paint_manager.h"
#include "game/paint/pigmentor.h"
#include "game/ads/ads_manager.h"
#include "game/ads/house_ads.h"
#include "game/unlock/lock_item_manager.h"
#include "game/unlock/unlock_manager.h"
#include "support/game_fixture.h"
#include "support/mini_game_players.h"

namespace {

using nail::ItemType;
using nail::LockItemManager;
using nail::UnlockManager;

// Without an advertising provider: nothing ever loads.
class UnlockTest : public test::GameFixture {
 protected:
  void SetUp() override {
    // The factory hands back a null pointer, which stands for a game that has no provider at all.
    // It is set before the base set-up so that whatever starts there already finds it.
    nail::AdsManager::SetProviderFactoryForTests([] { return std::unique_ptr<nail::ads::AdProvider>(); });
    GameFixture::SetUp();
    // Forced on, so the outcome does not hang on the network of the machine that runs the tests.
    // Tests that need to be offline switch it off themselves, after the screen has opened.
    eng::SetReachabilityOverride(true);
  }
  void TearDown() override {
    // Both overrides outlive a single test, so they are taken back here. The advertising fixtures
    // below inherit this tear-down, and UnlockWithAdsTest sets no factory of its own, so a factory
    // left behind would reach it.
    eng::SetReachabilityOverride(std::nullopt);
    GameFixture::TearDown();
    nail::AdsManager::SetProviderFactoryForTests(nullptr);
  }
  // What a picker does when a locked item is tapped.
  void AskToUnlock(ItemType type, const std::string& name) {
    // The request is recorded before the offer shows, because the buttons on the panel carry no
    // item name: a win or an advertisement frees whatever was recorded last.
    LockItemManager::UpdateItemToUnlock(type, name);
    eng::FindWithTag("UnlockPanelCanvas")->transform().Find("UnlockPanel")->gameObject().SetActive(true);
    Frames(1);
  }
  // False both for an object that does not exist and for one hidden by itself or by a parent. A
  // check that must tell these apart also looks up the scene or the object itself.
  static bool Active(const std::string& name) {
    eng::GameObject* g = eng::FindObject(name);
    return g && g->activeInHierarchy();
  }
  // Compares the whole name, so "12" is not taken for "12m".
  static bool IsLocked(ItemType type, const std::string& name) {
    for (const auto& n : LockItemManager::GetLockedItems(type))
      if (n == name) return true;
    return false;
  }
  // Counts over the play log as it stands, so a test takes the count before the step it checks and
  // compares with it afterwards.
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == clip && e.event == eng::PlayEvent::Play) ++n;
    return n;
  }
  // The hand is covered by shrinking it: 0 while a mini-game runs, and the size of the current
  // screen after it, 1 in the nail decorator and 0.135 in the hand decorator.
  static float HandScale() { return eng::FindWithTag("Hand")->transform().localScale().x; }
  // A missing panel, a hidden one and one without a text all give the empty string, so an empty
  // result reads as "no message on screen".
  std::string Message() {
    eng::GameObject* info = eng::FindObject("infoPanel");
    auto* text = info ? info->GetComponentInChildren<eng::Text>() : nullptr;
    return info && info->activeInHierarchy() && text ? text->text : "";
  }
  // Opens a mini-game from the chooser and waits for it.
  void OpenMiniGame(const std::string& button, const std::string& scene) {
    // The button sits on the unlock panel, so the offer must be open first. A failed ASSERT leaves
    // only this helper, not the test that called it.
    Tap("@gameBtn");
    ASSERT_TRUE(Active("gameChooserPanel"));
    Tap("@" + button);
    Frames(3);
    ASSERT_NE(eng::SceneManager::GetSceneByName(scene), nullptr) << button;
  }
  // Runs the game until the object shows, at most `seconds`.
  bool WaitForActive(const std::string& name, double seconds) {
    // Counts frames at 60 a second, so 2 seconds allow 120 frames and 35 seconds 2100. The state
    // is asked once more after the loop, so an object that shows on the very last frame still
    // counts.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !Active(name); ++i) Frames(1);
    return Active(name);
  }
};

// One visit takes the child through a loss, a replay and a win, so the item must stay locked
// through the first two and come free only with the third.
TEST_F(UnlockTest, AWonMiniGameFreesTheItemOnceAndTheScreenComesBack) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  AskToUnlock(ItemType::Pattern, "9");
  ASSERT_TRUE(IsLocked(ItemType::Pattern, "9"));
  // Kept from before the game opens: the mini-game is laid over this scene, and the same pointer
  // is used later to see its roots hidden and then shown again.
  eng::Scene* decorator = eng::SceneManager::GetActiveScene();
  ASSERT_NE(eng::Camera::main(), nullptr);
  eng::GameObject* cameraUnderneath = &eng::Camera::main()->gameObject();  // outlives the decorator's scene
  OpenMiniGame("puzzleBtn", "puzzle");
  EXPECT_NE(eng::SceneManager::GetSceneByName("puzzle"), nullptr);
  EXPECT_FALSE(cameraUnderneath->activeSelf()) << "the covered screen is not drawn under the game";
  EXPECT_EQ(eng::SceneManager::GetActiveScene(), decorator) << "the screen underneath stays the active scene";
  EXPECT_EQ(HandScale(), 0.0f);
  // Hiding works on the roots of the scene, so everything below them goes with them and keeps its
  // own active flag for the way back.
  for (eng::GameObject* root : decorator->GetRootGameObjects()) EXPECT_FALSE(root->activeSelf()) << root->name();
  EXPECT_FALSE(Active("UICanvas"));

  ASSERT_TRUE(WaitForActive("resultPanel", 35)) << "untouched, the countdown runs out";
  EXPECT_TRUE(IsLocked(ItemType::Pattern, "9")) << "a loss frees nothing";
  Seconds(0.6);  // the card pops up
  Tap("@replayBtn");
  Frames(3);
  ASSERT_NE(eng::SceneManager::GetSceneByName("puzzle"), nullptr);
  // There is no provider and so no interstitial to wait for; with one, the restart comes only
  // after it has closed, as the replay test further down shows.
  ASSERT_FALSE(Active("resultPanel")) << "without an advertisement the game restarts at once";
  test::SolvePuzzle(*app, [](int) { return eng::Vec2{}; });
  ASSERT_TRUE(WaitForActive("resultPanel", 2));
  EXPECT_FALSE(IsLocked(ItemType::Pattern, "9"));
  // The whole list is kept, not just the one name, so a second unlock that freed a neighbour would
  // show up as well.
  const auto afterWin = LockItemManager::GetLockedItems(ItemType::Pattern);
  LockItemManager::UnlockCurrentItem();
  EXPECT_EQ(LockItemManager::GetLockedItems(ItemType::Pattern), afterWin) << "a second unlock changes nothing";

  Seconds(0.6);
  Tap("@homeBtn");
  Frames(3);
  EXPECT_EQ(eng::SceneManager::GetSceneByName("puzzle"), nullptr);
  EXPECT_EQ(HandScale(), 1.0f);
  EXPECT_TRUE(cameraUnderneath->activeSelf());
  // The roots are not simply all switched on: the loading screen must stay hidden, so for that one
  // name the expected value is false and for the others true.
  for (eng::GameObject* root : decorator->GetRootGameObjects())
    EXPECT_EQ(root->activeSelf(), root->name() != "LoadingSceneVexel") << root->name();
}

// The hand has another size here than in the nail decorator, so a way back that put it at 1 would
// pass the test above and fail this one.
TEST_F(UnlockTest, TheHandComesBackAtTheHandDecoratorsSize) {
  ASSERT_TRUE(OpenFromHome("handdecorator", 4));
  AskToUnlock(ItemType::Ring, "0_44");
  // A precondition: without music playing now, the silence checked during the game would prove
  // nothing.
  ASSERT_TRUE(nail::SoundManager::instance->IsBackgroundPlaying());
  OpenMiniGame("memoryBtn", "memory");
  EXPECT_FALSE(nail::SoundManager::instance->IsBackgroundPlaying()) << "the game brings its own sounds";
  // Leaves in the middle of the game by its back button, where the first test leaves from the
  // result card.
  Tap("@backBtn");
  Frames(3);
  EXPECT_TRUE(nail::SoundManager::instance->IsBackgroundPlaying());
  EXPECT_FLOAT_EQ(HandScale(), 0.135f);
  EXPECT_TRUE(Active("MainCanvas"));
}

// The workshop and the decorator's interface are both roots of one scene, and only one of them
// shows at a time. Coming back must restore the one that was showing, not both.
TEST_F(UnlockTest, TheWorkshopComesBackInsteadOfTheDecoratorsUi) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  eng::Scene* decorator = eng::SceneManager::GetActiveScene();
  // The child opens the workshop from a finger and taps a locked shape.
  nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(nail::Finger::Type::INDEX));
  // Gives the hand time to come to rest on the finger before the workshop button is tapped.
  Seconds(3.0);
  Tap("@WorkshopBtn");
  Frames(2);
  eng::GameObject* workshop = eng::FindObject("Workshop");
  ASSERT_NE(workshop, nullptr);
  ASSERT_EQ(workshop->scene(), decorator) << "a root of the decorator's scene";
  Tap("@nailTool");
  Seconds(0.7);
  // The shape is locked, so this tap opens the offer by the real picker path, without AskToUnlock.
  Tap("@mong10");
  ASSERT_TRUE(Active("UnlockPanel"));
  OpenMiniGame("flappyBirdBtn", "FlappyBird");
  EXPECT_NE(eng::SceneManager::GetSceneByName("FlappyBird"), nullptr) << "names ignore letter case";
  EXPECT_FALSE(workshop->activeSelf());
  Tap("@backBtn");
  Frames(3);
  // Asked for in yet another spelling. Since the lookup ignores case, a null here means the scene
  // is gone and not that the name was missed.
  EXPECT_EQ(eng::SceneManager::GetSceneByName("Flappybird"), nullptr);
  EXPECT_TRUE(workshop->activeSelf());
  EXPECT_TRUE(Active("nailTool"));
  // Searched among the roots of this scene, which reaches the canvas while it is hidden and cannot
  // return an object of the same name deeper down.
  eng::GameObject* uiCanvas = nullptr;
  for (eng::GameObject* root : decorator->GetRootGameObjects())
    if (root->name() == "UICanvas") uiCanvas = root;
  ASSERT_NE(uiCanvas, nullptr) << "the decorator's interface root";
  EXPECT_FALSE(uiCanvas->activeSelf());
  // Closing the workshop brings it back.
  Tap("@closeButton");
  Frames(2);
  EXPECT_TRUE(uiCanvas->activeSelf());
}

// Closing the offer or the chooser cancels nothing, and only one item is pending at a time: "11"
// replaces "10", so the unlock at the end frees "11" and leaves "10" locked.
TEST_F(UnlockTest, ClosingLeavesTheLastTappedItemPending) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  AskToUnlock(ItemType::Pattern, "10");
  Tap("@unlockPanelCloseBtn");
  EXPECT_FALSE(Active("UnlockPanel"));
  AskToUnlock(ItemType::Pattern, "11");
  Tap("@gameBtn");
  Tap("@gameChooserCloseBtn");
  EXPECT_FALSE(Active("gameChooserPanel"));
  // Read from the stored preferences, which is where the pending item is kept between the tap and
  // the unlock.
  EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_name_key", ""), "11");
  LockItemManager::UnlockCurrentItem();
  EXPECT_FALSE(IsLocked(ItemType::Pattern, "11"));
  EXPECT_TRUE(IsLocked(ItemType::Pattern, "10"));
}

// Three messages are told apart: the video button offline, ShowAdvertise offline, and the video
// button online with nothing to play. None of them frees the item.
TEST_F(UnlockTest, WithoutNetworkTheVideoExplainsAndAnyTouchCloses) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  eng::SetReachabilityOverride(false);
  AskToUnlock(ItemType::Pattern, "9");
  Tap("@viewAdsBtn");
  EXPECT_EQ(Message(), UnlockManager::kNoInternet);
  EXPECT_FALSE(Active("UnlockPanel"));
  // A bare screen position instead of a button, to show that the touch needs no particular target.
  Tap("360,200");
  EXPECT_EQ(Message(), "") << "a touch anywhere closes the message";
  UnlockManager::instance->ShowAdvertise();
  EXPECT_EQ(Message(), UnlockManager::kCheckConnection);
  Tap("@infoCloseBtn");
  EXPECT_EQ(Message(), "");
  eng::SetReachabilityOverride(true);
  UnlockManager::instance->ShowAdvertise();
  EXPECT_EQ(Message(), "") << "with network it shows nothing";
  AskToUnlock(ItemType::Pattern, "9");
  Tap("@viewAdsBtn");
  EXPECT_EQ(Message(), UnlockManager::kNoAds) << "network, but no advertisement loaded";
  EXPECT_TRUE(IsLocked(ItemType::Pattern, "9"));
}

// The touch that closes a message is spent on it: the picker cell under the
// message is not pressed, so neither the paint nor the pending item changes.
TEST_F(UnlockTest, TheTouchThatClosesTheMessageReachesNothingElse) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  eng::SetReachabilityOverride(false);
  nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(nail::Finger::Type::MIDDLE));
  Seconds(3);
  Tap("@PatternBtn");  // the picker opens over the hand
  Seconds(0.6);
  AskToUnlock(ItemType::Pattern, "9");
  Tap("@viewAdsBtn");
  Seconds(1.0);  // the offer has slid away; the message waits for a touch
  ASSERT_EQ(Message(), UnlockManager::kNoInternet);
  // Kept for comparison, so the test does not depend on which mode the nail starts in.
  const auto mode = nail::PaintManager::instance->pigmentors[0]->canvas.drawMode;
  Tap("@2");  // a free pattern, in view under the message
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(nail::PaintManager::instance->pigmentors[0]->canvas.drawMode, mode) << "the cell under it was picked";
  EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_name_key", ""), "9");
  // The same tap again, now with no message in the way. It proves that the cell could be reached,
  // without which the unchanged mode above would say little.
  Tap("@2");
  EXPECT_EQ(nail::PaintManager::instance->pigmentors[0]->canvas.drawMode, nail::DrawMode::Pattern)
      << "the next touch picks it";
}

// With the house advertisements this build shows.
class UnlockWithAdsTest : public UnlockTest {
 protected:
  void SetUp() override {
    // Calls the base fixture directly and passes over UnlockTest::SetUp, which would install the
    // empty provider. The tear-down is still the one of UnlockTest.
    GameFixture::SetUp();
    eng::SetReachabilityOverride(true);
  }
  void CloseAd() {
    // For a video the button appears only once the countdown has ended, so a test must let that
    // time pass before it calls this.
    ASSERT_TRUE(Active("adCloseBtn"));
    Tap("@adCloseBtn");
    Frames(2);
  }
};

TEST_F(UnlockWithAdsTest, ALoadedInterstitialServesInsteadOfTheVideo) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  // "12m" and "12" are both locked and one begins with the other, so a comparison by prefix would
  // free the wrong one too.
  AskToUnlock(ItemType::Pattern, "12m");
  Tap("@viewAdsBtn");
  Frames(2);
  ASSERT_TRUE(Active("AdOverlay"));
  EXPECT_FALSE(Active("adCountdown")) << "the interstitial, not the video";
  // An interstitial frees the item when it closes; a video does so when its countdown ends, while
  // it is still on screen.
  EXPECT_TRUE(IsLocked(ItemType::Pattern, "12m")) << "not before it closes";
  CloseAd();
  EXPECT_FALSE(IsLocked(ItemType::Pattern, "12m"));
  EXPECT_TRUE(IsLocked(ItemType::Pattern, "12")) << "names are compared whole";
}

// House advertisements whose interstitials never fill: the video plays.
class UnlockWithVideoTest : public UnlockWithAdsTest {
 protected:
  void SetUp() override {
    // Installed before the parent's set-up, which starts the game and leaves the factory alone.
    // With interstitials switched off, the video button has to fall through to the video.
    nail::AdsManager::SetProviderFactoryForTests([] {
      nail::ads::HouseAdOptions o;
      o.noInterstitials = true;
      return std::make_unique<nail::ads::HouseAdProvider>(o);
    });
    UnlockWithAdsTest::SetUp();
  }
};

TEST_F(UnlockWithVideoTest, AWatchedVideoFreesTheItemForGood) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  ASSERT_NE(nail::PopulatePickers::instance, nullptr);
  nail::PopulatePickers::instance->PopulateGrid("PatternBtn");
  Frames(1);
  AskToUnlock(ItemType::Pattern, "12");
  Tap("@viewAdsBtn");
  Frames(2);
  ASSERT_TRUE(Active("adCountdown"));
  EXPECT_FALSE(Active("adCloseBtn")) << "no way out before the countdown ends";
  // Taken before the reward, so that the two moments can be told apart: no new sound when the item
  // comes free, exactly one more after the close.
  const int cheers = Plays("item_unlocked");
  Seconds(5.5);
  EXPECT_FALSE(IsLocked(ItemType::Pattern, "12")) << "the reward frees it";
  EXPECT_EQ(Plays("item_unlocked"), cheers) << "the celebration waits for the advertisement to close";
  CloseAd();
  EXPECT_FALSE(Active("AdOverlay"));
  EXPECT_EQ(Plays("item_unlocked"), cheers + 1);
  const auto locked = LockItemManager::GetLockedItems(ItemType::Pattern);
  LockItemManager::UnlockCurrentItem();
  EXPECT_EQ(LockItemManager::GetLockedItems(ItemType::Pattern), locked) << "a second unlock changes nothing";
}

TEST_F(UnlockWithAdsTest, ReplayGoesThroughAnInterstitialFirst) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  AskToUnlock(ItemType::Pattern, "9");
  OpenMiniGame("memoryBtn", "memory");
  ASSERT_TRUE(WaitForActive("resultPanel", 40)) << "untouched, the countdown runs out";
  Seconds(0.6);  // the card pops up
  Tap("@replayBtn");
  Frames(2);
  ASSERT_TRUE(Active("AdOverlay"));
  EXPECT_TRUE(Active("resultPanel")) << "the game waits behind the advertisement";
  CloseAd();
  // Longer than the one second that passes between the close and the restart.
  Seconds(1.2);
  EXPECT_NE(eng::SceneManager::GetSceneByName("memory"), nullptr) << "restarted a second after the close";
  EXPECT_FALSE(Active("resultPanel"));
  EXPECT_TRUE(Active("backBtn"));
  // This interstitial belongs to the replay and not to the offer, so closing it must not free the
  // pending item.
  EXPECT_TRUE(IsLocked(ItemType::Pattern, "9"));
}

// Three variants in 60 rounds give about 20 each, with a spread of roughly 3.7. The limits, 9 to
// 34, lie about three spreads or more away, so an even choice seldom fails by chance.
TEST_F(UnlockTest, TheBottleFlipButtonPicksEachVariantAboutEqually) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  std::map<std::string, int> seen;
  for (int i = 0; i < 60; ++i) {
    AskToUnlock(ItemType::Pattern, "9");
    Tap("@gameBtn");
    Tap("@bottleFlipBtn");
    Frames(2);
    for (const char* name : UnlockManager::kBottleFlipScenes)
      if (eng::SceneManager::GetSceneByName(name)) ++seen[name];
    // Each round goes back before the next, or a scene left open would be counted again.
    Tap("@miniGameBackBtn");
    Frames(2);
  }
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [name, n] : seen) {
    EXPECT_GT(n, 8) << name;
    EXPECT_LT(n, 35) << name;
  }
  // The sum shows that each round opened exactly one of these three. Reading a missing name would
  // add it with 0, which is why the size is checked first.
  EXPECT_EQ(seen["flipbottle"] + seen["flipbottleskateboard"] + seen["flipbottlestair"], 60);
}

// Our own house video lives in the app: offline it still plays, and its
// card tells the child what the video gave them.
TEST_F(UnlockWithVideoTest, OfflineTheHouseVideoStillPlaysAndNamesItsGift) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  Seconds(0.2);
  eng::SetReachabilityOverride(false);
  AskToUnlock(ItemType::Pattern, "12");
  // The same call that asks for a connection in the test without a provider. Here a video can play
  // offline, so it stays silent.
  UnlockManager::instance->ShowAdvertise();
  EXPECT_EQ(Message(), "") << "nothing to connect to";
  Tap("@viewAdsBtn");
  Frames(2);
  EXPECT_EQ(Message(), "");
  ASSERT_TRUE(Active("adCountdown"));
  Seconds(5.5);
  auto* caption = eng::FindObject("adCaption")->GetComponent<eng::Text>();
  EXPECT_EQ(caption->text, "You got a new decoration!");
  // Checked before the advertisement closes, so what the card says is already true while the child
  // reads it.
  EXPECT_FALSE(IsLocked(ItemType::Pattern, "12"));
  CloseAd();
}

}  // namespace
