// The house ads as the child meets them: loads that answer a few frames
// later, a full-screen interstitial that sits above everything and swallows
// taps until its close button is tapped, and a video whose countdown ends in
// the reward and a close button, through a scene change behind it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/fake_ad_network.h"
#include "game/ads/house_ad_overlay.h"
#include "game/ads/house_ads.h"

namespace {

using fake::EventLog;

// Runs the game's ad manager with the house ad provider behind it and checks what a player would
// see and what listeners are told. SetUp installs the provider factory before the game starts,
// then waits for the home scene and takes the manager from its static instance. The tests step
// frames by hand, because loads and countdowns move only as frames pass. They read results from
// the scene's objects found by name, from the events an EventLog gathers, and from captured log
// lines, whose order shows the order of the callbacks.
class HouseAdsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    // These flags are static, so a value left by an earlier test in the same process would still
    // stand; they are cleared before the game starts.
    nail::BaseScene::_is_switch_scene = false;
    nail::BaseScene::_is_unlock_item = false;
    nail::AdsManager::SetProviderFactoryForTests([] { return std::make_unique<nail::ads::HouseAdProvider>(); });
    GameFixture::SetUp();
    ASSERT_TRUE(WaitForScene("home"));
    Frames(2);
    ads = nail::AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
  }
  void TearDown() override {
    GameFixture::TearDown();
    // The factory is static too. It is emptied after the game has gone, so that later fixtures do
    // not inherit the house ads.
    nail::AdsManager::SetProviderFactoryForTests({});
  }
  double Now() const { return eng::World::current()->time().time; }
  // Steps whole frames, so it can end up to a frame late. Both limits in a test are measured from
  // the same start, which keeps that lateness from adding up over several calls.
  void RunUntil(double start, double seconds) {
    while (Now() - start < seconds) Frames(1);
  }
  std::string Countdown() const {
    eng::GameObject* g = eng::FindObject("adCountdown");
    auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
    // A missing object or text gives a readable word instead of a null access, so a failed
    // comparison shows what was wrong.
    return t ? t->text : "(none)";
  }
  nail::AdsManager* ads = nullptr;
};

TEST_F(HouseAdsTest, TheInterstitialLoadsLaterCoversEverythingAndClosesWithOneTap) {
  // An interstitial may have loaded during SetUp's frames. Dropping it makes the next checks speak
  // about the new request alone.
  ads->destroyInterstitial();
  ads->RequestInterstitial();
  EXPECT_FALSE(ads->IsLoadedInterstitial()) << "a load answers later, like a network";
  Frames(5);
  ASSERT_TRUE(ads->IsLoadedInterstitial());

  EventLog events;
  eng::log::ClearCaptured();
  eng::log::StartCapture();
  ads->ShowInterstitial();
  Frames(1);
  eng::GameObject* overlay = eng::FindObject("AdOverlay");
  ASSERT_NE(overlay, nullptr);
  auto* canvas = overlay->GetComponent<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->drawnAsOverlay());
  EXPECT_GT(canvas->sortingOrder, 200) << "above the unlock panel";
  EXPECT_NE(eng::FindObject("adCloseBtn"), nullptr) << "the close button shows at once";
  std::string why;
  auto play = app->ResolveTarget("@playBtn", why);
  ASSERT_TRUE(play) << why;
  auto hits = eng::EventSystem::current()->RaycastAll(*play);
  ASSERT_FALSE(hits.empty());
  // The hit may be a graphic deep inside the ad, so its root object is compared with the overlay.
  EXPECT_EQ(&hits.front()->transform().root()->gameObject(), overlay) << "the ad is hit first";

  Tap("@playBtn");
  // Leaves time for a scene change to happen, had the tap got through; a check made at once could
  // pass too early.
  Seconds(2.5);
  EXPECT_EQ(ActiveScene(), "home") << "the Play button beneath never got the tap";
  EXPECT_TRUE(events.interstitial.empty());

  Tap("@adCloseBtn");
  Frames(1);
  eng::log::StopCapture();
  EXPECT_EQ(eng::FindObject("AdOverlay"), nullptr);
  ASSERT_EQ(events.interstitial.size(), 1u);
  EXPECT_EQ(events.interstitial[0].status, 0);
  std::vector<std::string> order;
  for (const auto& line : eng::log::Captured())
    if (line.rfind("HandleInterstitial", 0) == 0) order.push_back(line);
  EXPECT_EQ(order, (std::vector<std::string>{"HandleInterstitialOpened event received",
                                             "HandleInterstitialClosed event received"}));
  Frames(5);
  EXPECT_TRUE(ads->IsLoadedInterstitial()) << "the next one was asked for and has come";
}

TEST_F(HouseAdsTest, TheVideoCountsDownThroughASceneChangeThenRewardsAndOffersTheClose) {
  Frames(5);
  ASSERT_TRUE(ads->IsLoadedRewardedVideo());
  EventLog events;
  eng::log::ClearCaptured();
  eng::log::StartCapture();
  ads->ShowRewardBasedVideo();
  Frames(1);  // the video's first frame
  const double start = Now();
  EXPECT_EQ(Countdown(), "5");
  EXPECT_EQ(eng::FindObject("adCloseBtn"), nullptr) << "no way out before the countdown ends";

  eng::SceneManager::LoadSceneAsync("handchooser");
  ASSERT_TRUE(WaitForScene("handchooser"));
  Frames(3);  // its BaseScene asks for a video while this one plays
  ASSERT_NE(eng::FindObject("AdOverlay"), nullptr) << "the ad survives the scene change";
  RunUntil(start, 2.5);
  // About 2.5 of the 5 seconds are left here, and the text reads 3: the countdown shows the
  // seconds left rounded up, so 5 stands at the start.
  EXPECT_EQ(Countdown(), "3");
  RunUntil(start, 4.9);
  EXPECT_TRUE(events.rewarded.empty());
  EXPECT_EQ(eng::FindObject("adCloseBtn"), nullptr);

  RunUntil(start, 5.1);
  // A watched video sends two events: this one with status 1 and amount 1 for the reward, and one
  // with 0 and 0 when it closes.
  ASSERT_EQ(events.rewarded.size(), 1u);
  EXPECT_EQ(events.rewarded[0].status, 1);
  EXPECT_EQ(events.rewarded[0].amount, 1);
  ASSERT_NE(eng::FindObject("adCloseBtn"), nullptr);
  EXPECT_EQ(eng::FindObject("adCountdown"), nullptr);

  Tap("@adCloseBtn");
  ASSERT_EQ(events.rewarded.size(), 2u);
  EXPECT_EQ(events.rewarded[1].status, 0);
  EXPECT_EQ(events.rewarded[1].amount, 0);
  Frames(5);
  eng::log::StopCapture();
  EXPECT_EQ(eng::FindObject("AdOverlay"), nullptr);
  std::vector<std::string> order;
  for (const auto& line : eng::log::Captured())
    if (line.rfind("HandleRewardBasedVideo", 0) == 0) order.push_back(line);
  // The single Loaded line, after Closed, also shows that the request made by the new scene during
  // playback logged no load of its own.
  EXPECT_EQ(order, (std::vector<std::string>{
                       "HandleRewardBasedVideo Opened event received", "HandleRewardBasedVideo Started event received",
                       "HandleRewardBasedVideo Rewarded event received for 1 coins",
                       "HandleRewardBasedVideo Closed event received", "HandleRewardBasedVideo Loaded event received"}))
      << "the next video loads after the close";
}

TEST_F(HouseAdsTest, TheScreenUnderAnAdDrawsNothingAndGetsItsCamerasBackAsTheyWere) {
  Frames(5);
  ASSERT_TRUE(ads->IsLoadedInterstitial());
  std::vector<std::pair<eng::Camera*, unsigned>> before;
  for (eng::Camera* cam : eng::Camera::allCameras()) before.emplace_back(cam, cam->cullingMask);
  ASSERT_FALSE(before.empty());
  // One camera with a mask of its own, so the restore is seen to give back
  // each camera's mask and not everything.
  before.front().first->cullingMask = before.front().second = 0x5u;
  eng::Camera* mainCamera = eng::Camera::main();
  ads->ShowInterstitial();
  Frames(2);
  // A mask of 0 leaves a camera enabled but with no layer to draw, which is why Camera::main can
  // still find it.
  for (const auto& [cam, mask] : before) EXPECT_EQ(cam->cullingMask, 0u) << "drawn under the opaque ad";
  EXPECT_EQ(eng::Camera::main(), mainCamera) << "the cameras stay on for whatever asks for them";
  // The game gives one camera a new mask while the ad is up: it keeps it.
  eng::Camera* changed = before.back().first;
  changed->cullingMask = 0x2u;
  Tap("@adCloseBtn");
  Frames(1);
  ASSERT_EQ(eng::FindObject("AdOverlay"), nullptr);
  // If the scene has just one camera, it is both the first and the last of the list, and 0x2 is
  // expected. With more, the first must come back as 0x5 and the last keep 0x2.
  for (const auto& [cam, mask] : before) EXPECT_EQ(cam->cullingMask, cam == changed ? 0x2u : mask);
}

TEST_F(HouseAdsTest, OnlyOneAdHasTheScreenAtATime) {
  Frames(5);
  ASSERT_TRUE(ads->IsLoadedInterstitial());
  ASSERT_TRUE(ads->IsLoadedRewardedVideo());
  ads->ShowRewardBasedVideo();
  // Called with no frame in between, so the refusal cannot depend on the video having been drawn
  // first.
  ads->ShowInterstitial();
  Frames(1);
  int overlays = 0;
  // The overlays are counted over the whole world, because finding one by name would not reveal a
  // second.
  eng::World::current()->ForEachObject(
      [&](eng::GameObject& g) {
        if (g.name() == "AdOverlay") ++overlays;
      },
      false);
  EXPECT_EQ(overlays, 1);
  EXPECT_TRUE(ads->IsLoadedInterstitial()) << "the refused interstitial stays for later";
}

}  // namespace
