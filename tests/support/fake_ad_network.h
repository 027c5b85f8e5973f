#pragma once
// A recording advertising network for the ads tests: it remembers every
// request and show, answers a load only when the test says so, and lets the
// test fire any callback the way a real network would (also from another
// thread). Install it with Install() before the game boots.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/core/base_scene.h"
#include "game/ads/ad_provider.h"
#include "game/ads/ads_manager.h"
#include "support/game_fixture.h"

namespace fake {

using nail::ads::AdListener;
using nail::ads::AdRequest;
using nail::ads::RewardedVideoListener;

struct Network;

class Interstitial final : public nail::ads::InterstitialAd {
 public:
  explicit Interstitial(Network& net) : net_(net) {}
  ~Interstitial() override;
  void SetListener(AdListener l) override { listener = std::move(l); }
  void LoadAd(const AdRequest& request) override;
  bool IsLoaded() const override { return loaded; }
  void Show() override;
  void Destroy() override;

  void AnswerLoad(bool ok) {
    loaded = ok;
    if (ok && listener.onLoaded) listener.onLoaded();
    if (!ok && listener.onFailedToLoad) listener.onFailedToLoad("no fill");
  }
  // Copies first, as a network does: the close leads to the ad's destruction.
  void Close() {
    auto closed = listener.onClosed;
    if (closed) closed();
  }

  AdListener listener;
  bool loaded = false;
  std::string adUnitId;

 private:
  Network& net_;
};

class Video final : public nail::ads::RewardedVideoAd {
 public:
  explicit Video(Network& net) : net_(net) {}
  void SetListener(RewardedVideoListener l) override { listener = std::move(l); }
  void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
  bool IsLoaded() const override { return loaded; }
  void Show() override;

  void AnswerLoad(bool ok) {
    loaded = ok;
    if (ok && listener.onLoaded) listener.onLoaded();
    if (!ok && listener.onFailedToLoad) listener.onFailedToLoad("no fill");
  }
  void Reward(double amount, const std::string& type) {
    auto rewarded = listener.onRewarded;
    if (rewarded) rewarded({amount, type});
  }
  // Copies first, as a network does: the close leads to the ad's destruction.
  void Close() {
    auto closed = listener.onClosed;
    if (closed) closed();
  }

  RewardedVideoListener listener;
  bool loaded = false;

 private:
  Network& net_;
};

class Banner final : public nail::ads::BannerView {
 public:
  explicit Banner(Network& net) : net_(net) {}
  void SetListener(AdListener l) override { listener = std::move(l); }
  void LoadAd(const AdRequest& request) override;
  void Destroy() override {}
  AdListener listener;

 private:
  Network& net_;
};

struct Network {
  // What the game asked for.
  std::string appId;
  bool pausesOnBackground = false;
  std::vector<AdRequest> requests;
  std::vector<std::string> interstitialUnits, videoUnits, bannerUnits;
  int interstitialLoads = 0, interstitialShows = 0, interstitialsDestroyed = 0;
  int videoLoads = 0, videoShows = 0;
  // The newest interstitial while it lives, the one video, the last banner.
  Interstitial* interstitial = nullptr;
  std::shared_ptr<Video> video;
  Banner* banner = nullptr;
};

inline Interstitial::~Interstitial() {
  if (net_.interstitial == this) net_.interstitial = nullptr;
}
inline void Interstitial::LoadAd(const AdRequest& request) {
  ++net_.interstitialLoads;
  net_.requests.push_back(request);
}
inline void Interstitial::Show() {
  ++net_.interstitialShows;
  loaded = false;
  if (listener.onOpened) listener.onOpened();
}
inline void Interstitial::Destroy() { ++net_.interstitialsDestroyed; }
inline void Video::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  ++net_.videoLoads;
  net_.requests.push_back(request);
  net_.videoUnits.push_back(adUnitId);
}
inline void Video::Show() {
  ++net_.videoShows;
  loaded = false;
  if (listener.onOpened) listener.onOpened();
  if (listener.onStarted) listener.onStarted();
}
inline void Banner::LoadAd(const AdRequest& request) { net_.requests.push_back(request); }

class Provider final : public nail::ads::AdProvider {
 public:
  explicit Provider(std::shared_ptr<Network> net) : net_(std::move(net)) {}
  void SetAppPausesOnBackground(bool pause) override { net_->pausesOnBackground = pause; }
  void Initialize(const std::string& appId) override { net_->appId = appId; }
  std::unique_ptr<nail::ads::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override {
    auto ad = std::make_unique<Interstitial>(*net_);
    ad->adUnitId = adUnitId;
    net_->interstitialUnits.push_back(adUnitId);
    net_->interstitial = ad.get();
    return ad;
  }
  std::shared_ptr<nail::ads::RewardedVideoAd> RewardedVideo() override {
    if (!net_->video) net_->video = std::make_shared<Video>(*net_);
    return net_->video;
  }
  std::unique_ptr<nail::ads::BannerView> CreateBanner(const std::string& adUnitId, nail::ads::AdSize,
                                                      nail::ads::AdPosition) override {
    auto b = std::make_unique<Banner>(*net_);
    net_->bannerUnits.push_back(adUnitId);
    net_->banner = b.get();
    return b;
  }

 private:
  std::shared_ptr<Network> net_;
};

// Managers made from now on use `net`.
inline void Install(const std::shared_ptr<Network>& net) {
  nail::AdsManager::SetProviderFactoryForTests([net] { return std::make_unique<Provider>(net); });
}

// Boots the game on this network and waits for home, whose BaseScene has
// asked for one interstitial and one video (neither answered yet).
class AdsFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    nail::BaseScene::_is_switch_scene = false;
    nail::BaseScene::_is_unlock_item = false;
    Install(net);
    GameFixture::SetUp();
    ASSERT_TRUE(WaitForScene("home"));
    Frames(2);
    ads = nail::AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(net->interstitial, nullptr);
    ASSERT_NE(net->video, nullptr);
  }
  void TearDown() override {
    GameFixture::TearDown();
    nail::AdsManager::SetProviderFactoryForTests({});
  }
  std::shared_ptr<Network> net = std::make_shared<Network>();
  nail::AdsManager* ads = nullptr;
};

// Records both ads events for as long as it lives.
struct EventLog {
  struct Event {
    int status;
    double amount;  // -1 for the interstitial event
    std::thread::id thread;
  };
  std::vector<Event> interstitial, rewarded;
  eng::Connection interstitialSub, rewardedSub;
  EventLog() {
    interstitialSub = nail::Advertising::interstitialEvent.Connect([this](int s) {
      interstitial.push_back({s, -1, std::this_thread::get_id()});
    });
    rewardedSub = nail::Advertising::rewardedVideoEvent.Connect([this](int s, double a) {
      rewarded.push_back({s, a, std::this_thread::get_id()});
    });
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
};

}  // namespace fake
