// The ads manager over a recording network: what every request asks for,
// when an interstitial is kept or replaced, the two events and their codes,
// the handler log lines, callbacks from other threads, concurrent
// subscription, and the NAILSALON_ADS setting.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <latch>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "support/fake_ad_network.h"

namespace {

using fake::AdsFixture;
using fake::EventLog;

using AdsManagerTest = AdsFixture;

// Home has already made its own requests by the time the body runs, so the recorded list mixes
// those with the banner asked for here and the loop holds all of them to the same rules.
TEST_F(AdsManagerTest, EveryRequestIsChildDirectedWithoutTargetingAndUsesTheConfiguredIds) {
  ads->RequestBanner();
  // Has to be an ASSERT: with an empty list the loop below would pass without checking anything.
  ASSERT_GE(net->requests.size(), 3u) << "home asked for an interstitial and a video; plus the banner";
  for (const auto& r : net->requests) {
    EXPECT_TRUE(r.tagForChildDirectedTreatment);
    EXPECT_EQ(r.maxAdContentRating, "G");
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.testDevices, std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(r.extras, (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
  }
  EXPECT_TRUE(net->pausesOnBackground);
  EXPECT_EQ(net->appId, "house-ads~nailsalon");
  // Whole lists are compared, so this checks the number of ads created as well as their ids: one
  // of each kind up to here.
  EXPECT_EQ(net->interstitialUnits, std::vector<std::string>{"house-ads/interstitial"});
  EXPECT_EQ(net->videoUnits, std::vector<std::string>{"house-ads/rewarded-video"});
  EXPECT_EQ(net->bannerUnits, std::vector<std::string>{"house-ads/banner"});
}

// Follows the counters through three states. A loaded ad survives two more requests (loads stay at
// 1), a shown one is replaced on the next request (destroyed 1, loads 2), and a failed one is
// replaced by the attempt to show it (destroyed 2, loads 3).
TEST_F(AdsManagerTest, ALoadedInterstitialIsKeptAndAnyOtherReplaced) {
  ASSERT_EQ(net->interstitialLoads, 1);
  // The address is kept so that the check below can tell the same ad from a new one, which the
  // load count alone would not show.
  fake::Interstitial* first = net->interstitial;
  first->AnswerLoad(true);
  ads->RequestInterstitial();
  ads->RequestInterstitial();
  EXPECT_EQ(net->interstitialLoads, 1) << "no second request reaches the network";
  EXPECT_EQ(net->interstitial, first);
  EXPECT_EQ(net->interstitialsDestroyed, 0);
  EXPECT_TRUE(ads->IsLoadedInterstitial());

  ads->ShowInterstitial();
  EXPECT_EQ(net->interstitialShows, 1);
  EXPECT_FALSE(ads->IsLoadedInterstitial()) << "a shown interstitial is used up";
  ads->RequestInterstitial();
  EXPECT_EQ(net->interstitialsDestroyed, 1);
  EXPECT_EQ(net->interstitialLoads, 2);

  // Goes through net again, since first points at the ad that the request above destroyed.
  net->interstitial->AnswerLoad(false);
  ads->ShowInterstitial();  // nothing to show: asks again instead
  EXPECT_EQ(net->interstitialShows, 1);
  EXPECT_EQ(net->interstitialsDestroyed, 2);
  EXPECT_EQ(net->interstitialLoads, 3);
}

TEST_F(AdsManagerTest, OneCloseRaisesTheInterstitialEventOnceAndAReplacedAdIsNotHeard) {
  EventLog events;
  net->interstitial->AnswerLoad(true);
  ads->ShowInterstitial();
  // A copy of the callback, because the object holding the listener is gone by the time it is
  // called below.
  auto lateClose = net->interstitial->listener.onClosed;  // as queued by a network before replacement
  net->interstitial->Close();
  ASSERT_EQ(events.interstitial.size(), 1u);
  EXPECT_EQ(events.interstitial[0].status, 0);
  EXPECT_TRUE(events.rewarded.empty());
  EXPECT_EQ(net->interstitialLoads, 2) << "home's BaseScene asks for the next one";
  Frames(2);  // the closed interstitial is freed now, its callback may still come
  lateClose();
  // Still 1: the late call came from an ad that is no longer the current one, so it raises
  // nothing.
  EXPECT_EQ(events.interstitial.size(), 1u);
}

TEST_F(AdsManagerTest, AWatchedVideoRaisesTheRewardThenTheClose) {
  EventLog events;
  net->video->AnswerLoad(true);
  ads->ShowRewardBasedVideo();
  EXPECT_EQ(net->videoShows, 1);
  net->video->Reward(2.5, "coins");
  // The one load is the request home made at start; only the close below moves it to 2.
  EXPECT_EQ(net->videoLoads, 1) << "the reward asks for nothing";
  net->video->Close();
  ASSERT_EQ(events.rewarded.size(), 2u);
  EXPECT_EQ(events.rewarded[0].status, 1);
  EXPECT_EQ(events.rewarded[0].amount, 2.5);
  // The close carries amount 0 even after a reward of 2.5, so a handler has to take the amount
  // from the event with status 1.
  EXPECT_EQ(events.rewarded[1].status, 0);
  EXPECT_EQ(events.rewarded[1].amount, 0);
  EXPECT_TRUE(events.interstitial.empty());
  EXPECT_EQ(net->videoLoads, 2) << "the close asks for the next video";
}

TEST_F(AdsManagerTest, ShowingAVideoThatIsNotReadyRaisesTheCloseAtOnce) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"still loading", [] {}},
      {"failed to load", [this] { net->video->AnswerLoad(false); }},
  };
  // Both cases run on the same manager, in order: the first leaves home's request unanswered, the
  // second fails whatever video the network holds by then.
  for (const auto& [name, setUp] : cases) {
    SCOPED_TRACE(name);
    setUp();
    // A new log for each case, so the expected single event cannot be one left from the case
    // before.
    EventLog events;
    eng::log::StartCapture();
    ads->ShowRewardBasedVideo();
    eng::log::StopCapture();
    EXPECT_TRUE(eng::log::CapturedContains("Reward based video ad is not ready yet"));
    // Emptied here so that the next case cannot pass on this one's line.
    eng::log::ClearCaptured();
    EXPECT_EQ(net->videoShows, 0);
    ASSERT_EQ(events.rewarded.size(), 1u);
    EXPECT_EQ(events.rewarded[0].status, 0);
    EXPECT_EQ(events.rewarded[0].amount, 0);
  }
}

TEST_F(AdsManagerTest, EveryNetworkCallbackLogsItsLine) {
  ads->RequestBanner();
  ASSERT_NE(net->banner, nullptr);
  // For the listeners that take no arguments; those with a message or a reward are fired directly
  // or through the fake's helpers.
  auto call = [](const std::function<void()>& f) { f(); };
  struct Case {
    std::function<void()> fire;
    const char* line;
  };
  // The rows run in order against one manager. Each lambda looks up net's current ad only when
  // fired, so a row still reaches a live ad if an earlier one caused a replacement. The two reward
  // rows also fix how amounts are written: 1 stays "1" and 0.25 stays "0.25".
  const Case cases[] = {
      {[&] { call(net->banner->listener.onLoaded); }, "HandleAdLoaded event received"},
      {[&] { net->banner->listener.onFailedToLoad("timeout"); },
       "HandleFailedToReceiveAd event received with message: timeout"},
      {[&] { call(net->banner->listener.onOpened); }, "HandleAdOpened event received"},
      {[&] { call(net->banner->listener.onClosed); }, "HandleAdClosed event received"},
      {[&] { call(net->banner->listener.onLeftApplication); }, "HandleAdLeftApplication event received"},
      {[&] { net->interstitial->AnswerLoad(true); }, "HandleInterstitialLoaded event received"},
      {[&] { net->interstitial->listener.onFailedToLoad("no fill"); },
       "HandleInterstitialFailedToLoad event received with message: no fill"},
      {[&] { call(net->interstitial->listener.onOpened); }, "HandleInterstitialOpened event received"},
      {[&] { call(net->interstitial->listener.onClosed); }, "HandleInterstitialClosed event received"},
      {[&] { net->video->AnswerLoad(true); }, "HandleRewardBasedVideo Loaded event received"},
      {[&] { net->video->AnswerLoad(false); },
       "HandleRewardBasedVideo FailedToLoad event received with message: no fill"},
      {[&] { call(net->video->listener.onOpened); }, "HandleRewardBasedVideo Opened event received"},
      {[&] { call(net->video->listener.onStarted); }, "HandleRewardBasedVideo Started event received"},
      {[&] { net->video->Reward(1, "coins"); }, "HandleRewardBasedVideo Rewarded event received for 1 coins"},
      {[&] { net->video->Reward(0.25, "stars"); }, "HandleRewardBasedVideo Rewarded event received for 0.25 stars"},
      {[&] { net->video->Close(); }, "HandleRewardBasedVideo Closed event received"},
      {[&] { call(net->video->listener.onLeftApplication); }, "HandleRewardBasedVideo LeftApplication event received"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    eng::log::ClearCaptured();
    eng::log::StartCapture();
    c.fire();
    eng::log::StopCapture();
    EXPECT_TRUE(eng::log::CapturedContains(c.line));
  }
  // Leaving the app from an interstitial is not worth a line.
  eng::log::ClearCaptured();
  eng::log::StartCapture();
  call(net->interstitial->listener.onLeftApplication);
  eng::log::StopCapture();
  // Stricter than the loop's check: no line of any kind may be logged.
  EXPECT_TRUE(eng::log::Captured().empty());
}

TEST_F(AdsManagerTest, CallbacksFromANetworkThreadAreRaisedOnTheMainThread) {
  EventLog events;
  net->video->AnswerLoad(true);
  ads->ShowRewardBasedVideo();
  std::thread network([this] {
    net->video->Reward(1, "coins");
    net->video->Close();
  });
  // After the join both callbacks have returned, so an empty list below means the events are being
  // held back, not that they are late.
  network.join();
  EXPECT_TRUE(events.rewarded.empty()) << "nothing reaches the game off the main thread";
  // One frame is enough to deliver both, in the order they were fired.
  Frames(1);
  ASSERT_EQ(events.rewarded.size(), 2u);
  EXPECT_EQ(events.rewarded[0].status, 1);
  EXPECT_EQ(events.rewarded[1].status, 0);
  for (const auto& e : events.rewarded) EXPECT_EQ(e.thread, std::this_thread::get_id());
}

// NAILSALON_ADS picks the network when the manager is made.
class AdsSettingTest : public test::GameFixture {
 protected:
  void TearDown() override {
    GameFixture::TearDown();
    // The environment belongs to the whole process, so a value left set would reach the tests that
    // run after this one.
    unsetenv("NAILSALON_ADS");
  }
};

TEST_F(AdsSettingTest, TheVariablePicksHouseAdsVideoOnlyFailingAdsOrNone) {
  struct Case {
    const char* value;
    // What is expected after start-up: whether there is a provider, whether an interstitial is
    // loaded, and whether a video is. The "video" row is the one where the last two differ.
    bool network, interstitial, loads;
    const char* line;
  };
  const Case cases[] = {
      {"house", true, true, true, "HandleInterstitialLoaded event received"},
      {"video", true, false, true,
       "HandleInterstitialFailedToLoad event received with message: No house interstitial to show "
       "(NAILSALON_ADS=video)"},
      {"fail", true, false, false,
       "HandleInterstitialFailedToLoad event received with message: No house ad to show (NAILSALON_ADS=fail)"},
      {"none", false, false, false, "NAILSALON_ADS=none: no advertising network in this run"},
      {"admob", true, true, true, "NAILSALON_ADS='admob' is not house, video, fail or none; using the house ads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The final 1 lets each row overwrite the value set by the row before.
    setenv("NAILSALON_ADS", c.value, 1);
    eng::log::ClearCaptured();
    // Capturing starts before the boot, so lines logged while the manager is being made count too.
    eng::log::StartCapture();
    Boot(730, 1334);
    ASSERT_TRUE(WaitForScene("home"));
    Frames(10);
    eng::log::StopCapture();
    // Fetched again for each row, since every boot comes after a change of the setting.
    nail::AdsManager* ads = nail::AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->provider() != nullptr, c.network);
    EXPECT_EQ(ads->IsLoadedInterstitial(), c.interstitial);
    EXPECT_EQ(ads->IsLoadedRewardedVideo(), c.loads);
    EXPECT_TRUE(eng::log::CapturedContains(c.line));
    EventLog events;
    // In the "none" row there is no provider behind these calls, so they also check that the
    // manager works without one.
    ads->RequestInterstitial();
    ads->ShowRewardBasedVideo();
    // Applies to "fail" and "none"; in the other rows a video is loaded and no event is checked.
    if (!c.loads) {
      ASSERT_EQ(events.rewarded.size(), 1u) << "no video: the close comes at once";
      EXPECT_EQ(events.rewarded[0].status, 0);
    }
  }
}

}  // namespace
