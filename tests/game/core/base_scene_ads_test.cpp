// BaseScene's advertisement follow-ups over a recording network: going home,
// restarting a mini-game, and unlocking the pending item, each with and
// without an advertisement to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "support/fake_ad_network.h"
#include "game/core/base_scene.h"
#include "game/unlock/lock_item_manager.h"

namespace {

using nail::BaseScene;
using nail::ItemType;
using nail::LockItemManager;

// The parameter says whether the interstitial has been loaded when the scene asks for it, so each
// test body runs twice and branches on adLoaded(). The network, the scene helpers and the clock
// come from the ads fixture.
class BaseSceneAdsTest : public fake::AdsFixture, public ::testing::WithParamInterface<bool> {
 protected:
  bool adLoaded() const { return GetParam(); }
  BaseScene* Base() { return eng::FindObjectOfType<BaseScene>(); }
};

TEST_P(BaseSceneAdsTest, GoingHomeWaitsForTheInterstitialToClose) {
  ASSERT_TRUE(OpenFromHome("handchooser", 0.2));
  ASSERT_NE(Base(), nullptr);
  // Answering the load is all that separates the two runs: without it the scene finds nothing to
  // show and must carry on by itself.
  if (adLoaded()) net->interstitial->AnswerLoad(true);
  Base()->ShowInterstitial(true, false, "home");
  if (!adLoaded()) {
    EXPECT_EQ(net->interstitialShows, 0);
    EXPECT_TRUE(WaitForScene("home", 3)) << "no advertisement: home at once";
    return;
  }
  EXPECT_EQ(net->interstitialShows, 1);
  // Four seconds is longer than the three that the run without an advertisement allows for
  // reaching home, so a scene change that ignored the open advertisement would show up here.
  Seconds(4);
  EXPECT_EQ(ActiveScene(), "handchooser") << "home waits for the advertisement";
  net->interstitial->Close();
  EXPECT_TRUE(WaitForScene("home", 3));
}

// The root of the loaded "puzzle" scene: a reload makes a new one.
eng::Handle PuzzleRoot() {
  // An empty handle stands both for a scene that is not loaded and for one without root objects.
  // It also differs from a real handle, so the tests check for empty before they take a difference
  // as a restart.
  eng::Scene* s = eng::SceneManager::GetSceneByName("puzzle");
  if (!s || s->GetRootGameObjects().empty()) return {};
  return s->GetRootGameObjects().front()->handle();
}

TEST_P(BaseSceneAdsTest, AReplayRestartsTheMiniGameAtOnceOrASecondAfterTheAdvertisement) {
  if (!eng::SceneManager::IsRegistered("puzzle"))
    eng::SceneManager::Register("puzzle", [] { eng::CreateObject("puzzleStandIn"); });
  eng::SceneManager::LoadSceneAsync("puzzle", eng::LoadSceneMode::Additive);
  Frames(3);
  const eng::Handle first = PuzzleRoot();
  ASSERT_FALSE(first.empty());
  BaseScene* base = Base();
  ASSERT_NE(base, nullptr);
  if (adLoaded()) net->interstitial->AnswerLoad(true);
  base->ShowInterstitial(false, false, "puzzle");
  if (!adLoaded()) {
    Frames(3);
    EXPECT_FALSE(PuzzleRoot().empty());
    EXPECT_NE(PuzzleRoot(), first) << "no advertisement: restarted at once";
    return;
  }
  // Three seconds is well past the one-second delay, so a delay counted from the showing instead
  // of the close would already have restarted the game.
  Seconds(3);
  EXPECT_EQ(PuzzleRoot(), first) << "the game waits for the advertisement";
  net->interstitial->Close();
  // The two waits bracket the delay: at 0.9 seconds after the close the old root must still be
  // there, and at 1.2 seconds a new one must have replaced it.
  Seconds(0.9);
  EXPECT_EQ(PuzzleRoot(), first);
  Seconds(0.3);
  EXPECT_FALSE(PuzzleRoot().empty());
  EXPECT_NE(PuzzleRoot(), first);
}

INSTANTIATE_TEST_SUITE_P(Ads, BaseSceneAdsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithAnAd" : "WithoutAnAd"; });

BaseScene* AnyBase() { return eng::FindObjectOfType<BaseScene>(); }

// Starts each test with one sticker that is locked and noted as the item to unlock. StillLocked
// reads the stored list anew on each call, so it sees an unlock as soon as it is saved.
class RewardedUnlockTest : public fake::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    LockItemManager::InitLockedItems();
    item = LockItemManager::InitialLockedItems(ItemType::Sticker).front();
    LockItemManager::UpdateItemToUnlock(ItemType::Sticker, item);
  }
  bool StillLocked() const {
    auto list = LockItemManager::GetLockedItems(ItemType::Sticker);
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  std::string item;
};

// The cases share one network and one scene, so what a case leaves loaded carries over to the
// next. That is why loads are answered on demand and counters are compared as differences.
TEST_F(RewardedUnlockTest, TheUnlockAdvertisementPrefersAnInterstitialAndAnyEndUnlocks) {
  struct Case {
    const char* name;
    bool interstitial, video;
    const char* shown;  // "interstitial", "video" or ""
    std::function<void(fake::Network&)> watch;
    bool unlocked;
  };
  const Case cases[] = {
      {"both loaded", true, true, "interstitial", [](fake::Network& n) { n.interstitial->Close(); }, true},
      {"video closed before its reward", false, true, "video", [](fake::Network& n) { n.video->Close(); }, true},
      {"video watched", false, true, "video",
       [](fake::Network& n) {
         n.video->Reward(1, "coins");
         n.video->Close();
       },
       true},
      {"nothing loaded", false, false, "", [](fake::Network&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case has taken the item off the list, so the initial list is written back.
    // Without this the second case would stop at the StillLocked check.
    eng::Preferences::SetString(LockItemManager::KeyOf(ItemType::Sticker),
                                LockItemManager::ToJson(LockItemManager::InitialLockedItems(ItemType::Sticker)));
    ASSERT_TRUE(StillLocked());
    if (c.interstitial && !ads->IsLoadedInterstitial()) {
      ads->RequestInterstitial();
      net->interstitial->AnswerLoad(true);
    }
    // The first case loads both kinds but shows the interstitial, so its video is still loaded
    // when the second case starts and must not be answered again.
    if (c.video && !ads->IsLoadedRewardedVideo()) net->video->AnswerLoad(true);
    const int interstitialShows = net->interstitialShows, videoShows = net->videoShows;
    const int interstitialLoads = net->interstitialLoads, videoLoads = net->videoLoads;
    EXPECT_EQ(AnyBase()->IsLoadedAds(), c.interstitial || c.video);

    AnyBase()->ShowRewardedVideo();
    EXPECT_EQ(net->interstitialShows - interstitialShows, std::string(c.shown) == "interstitial" ? 1 : 0);
    EXPECT_EQ(net->videoShows - videoShows, std::string(c.shown) == "video" ? 1 : 0);
    c.watch(*net);
    Frames(1);
    // Closing a video before its reward still unlocks; the item stays locked just where nothing
    // was shown.
    EXPECT_EQ(!StillLocked(), c.unlocked);
    if (std::string(c.shown).empty()) {
      EXPECT_GT(net->interstitialLoads, interstitialLoads) << "both kinds are asked for again";
      EXPECT_GT(net->videoLoads, videoLoads);
    }
  }
}

TEST_F(RewardedUnlockTest, ARewardUnlocksBeforeTheVideoCloses) {
  net->video->AnswerLoad(true);
  AnyBase()->ShowRewardedVideo();
  net->video->Reward(1, "coins");
  EXPECT_FALSE(StillLocked());
  // The count of 1 is the load answered at the top of the test. The reward must leave it alone,
  // and the close raises it to 2.
  EXPECT_EQ(net->videoLoads, 1) << "the next video is asked for on the close only";
  net->video->Close();
  EXPECT_EQ(net->videoLoads, 2);
}

}  // namespace
