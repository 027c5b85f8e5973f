#pragma once
// Advertisements: keeps one interstitial and the network's rewarded video
// loaded, shows them when asked, logs every callback, and turns the two that
// matter (an interstitial closed; a video rewarded or closed) into two static
// events. It knows nothing of scenes or items: BaseScene subscribes and
// decides what follows. A scene-surviving singleton made by the start
// scene's Loader.
//
// Which network serves the ads is picked once, when the manager is made:
//   NAILSALON_ADS=house  (or unset) our own offline house ads (house_ads.h)
//   NAILSALON_ADS=video  house ads without interstitials (they never fill), so
//                        the unlock panel's video button plays the video
//   NAILSALON_ADS=fail   house ads whose every load fails with a message
//   NAILSALON_ADS=none   no network at all: nothing ever loads
// Tests replace that choice with SetProviderFactoryForTests.
//
// The application and ad-unit ids are configuration, read from the data
// table "Data/ads" (assets/catalog/ads.json).
//
// Threads: call everything on the main thread. The network's callbacks may
// arrive on any thread; those are queued and handled in the next Update, so
// the events are always raised on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/advertising.h"
#include "game/ads/ad_provider.h"

namespace nail {

class AdsManager : public eng::Component, public Advertising {
 public:
  static inline eng::Ref<AdsManager> instance;
  std::unique_ptr<ads::BannerView> bannerView;
  std::unique_ptr<ads::InterstitialAd> interstitial;
  std::shared_ptr<ads::RewardedVideoAd> rewardBasedVideo;  // the network's; kept for the whole run
  std::string banner_and_ads_id, interstitial_and_ads_id, rewarded_video_and_ads_id;
  // Not set and not used in the Android build.
  std::string banner_ios_ads_id, interstitial_ios_ads_id, rewarded_video_ios_ads_id;
  bool is_using_rewarded_video = true;
  // Its two events, interstitialEvent and rewardedVideoEvent, are
  // Advertising's.
  static constexpr const char* platform = "Android";

  // Sets the pause option, initialises the network and reads the three ad-unit ids.
  void init();
  // Takes the network's rewarded video and subscribes its seven handlers.
  void initRewardedVideo();
  ads::AdRequest CreateAdRequest() const;

  // A loaded interstitial stays; otherwise the old one (failed, or already
  // shown) is destroyed and a new one starts loading.
  void RequestInterstitial() override;
  bool IsLoadedInterstitial() const override;
  // Shows the loaded interstitial, else requests one.
  void ShowInterstitial() override;
  void destroyInterstitial();

  // Loads the rewarded video unless it is loaded; nothing without one.
  void RequestRewardBasedVideo() override;
  bool IsLoadedRewardedVideo() const override;
  // Shows the loaded video; with none ready logs and raises (0, 0) at once.
  void ShowRewardBasedVideo() override;

  // A full-width banner at the top of the screen. No screen asks for one.
  void RequestBanner();
  void destroyBanner();

  // An advertisement covers the screen (opened and not yet closed): what
  // happens behind it, such as an unlock's celebration, waits.
  bool IsShowingAd() const override { return adsOnScreen_ > 0; }
  // Whether an advertisement can only come with the network up (true with
  // no provider: nothing to promise offline either).
  bool NeedsNetwork() const override { return !provider_ || provider_->NeedsNetwork(); }

  // Null when the build serves no ads.
  ads::AdProvider* provider() const { return provider_.get(); }

  // Makes the manager's object (the Loader's template).
  static eng::GameObject* Create();

  // Returns the provider for managers made from now on (nullptr: none).
  using ProviderFactory = std::function<std::unique_ptr<ads::AdProvider>()>;
  // Overrides NAILSALON_ADS for managers made from now on; an empty
  // function goes back to the variable.
  static void SetProviderFactoryForTests(ProviderFactory factory);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int adsOnScreen_ = 0;
  // Hands callbacks to the main thread; outlives nothing but the manager.
  struct Mailbox {
    AdsManager* owner = nullptr;
    std::thread::id mainThread;
    std::mutex mutex;
    std::vector<std::function<void(AdsManager&)>> queue;
    void Deliver(std::function<void(AdsManager&)> fn);
    void Drain();
  };
  // Wraps a handler so that it runs on the main thread, and not at all once
  // the manager is gone.
  template <class... A>
  std::function<void(A...)> OnMain(std::function<void(AdsManager&, A...)> handler);
  ads::AdListener InterstitialHandlers(int serial);
  ads::AdListener BannerHandlers();
  ads::RewardedVideoListener RewardedVideoHandlers();

  std::unique_ptr<ads::AdProvider> provider_;
  // Destroyed through the network, freed once no callback of theirs can be running.
  std::vector<std::unique_ptr<ads::InterstitialAd>> retiredInterstitials_;
  std::vector<std::unique_ptr<ads::BannerView>> retiredBanners_;
  std::shared_ptr<Mailbox> mailbox_;
  int interstitialSerial_ = 0;  // which interstitial a queued callback belongs to
};

}  // namespace nail
