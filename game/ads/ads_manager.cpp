/*
 * Runs the interstitial, rewarded video and banner through one provider, picked when the component
 * wakes. Requests go straight to the provider; its answers return through callbacks wrapped by
 * OnMain, which the mailbox runs on the main thread. The handlers log, count the advertisements on
 * screen and raise the static events. An interstitial or banner that is replaced is silenced at
 * once but freed only in Update, so that it can be replaced from inside its own callback.
 */
#include "game/ads/ads_manager.h"

#include <algorithm>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/resource_store.h"
#include "game/core/singleton.h"
#include "game/ads/house_ads.h"

namespace nail {
namespace {

AdsManager::ProviderFactory& TestFactory() {
  static AdsManager::ProviderFactory factory;
  return factory;
}

// A test factory wins over the environment, and an unset or empty variable means "house". The
// result may be nullptr, which the manager takes as having no advertising: requests then do
// nothing.
std::unique_ptr<ads::AdProvider> MakeProvider() {
  if (TestFactory()) return TestFactory()();
  const char* env = std::getenv("NAILSALON_ADS");
  const std::string mode = env && *env ? env : "house";
  if (mode == "none") {
    eng::log::info("NAILSALON_ADS=none: no advertising network in this run");
    return nullptr;
  }
  ads::HouseAdOptions options;
  if (mode == "fail") {
    options.failLoads = true;
  } else if (mode == "video") {
    options.noInterstitials = true;
  } else if (mode != "house") {
    eng::log::warn("NAILSALON_ADS='{}' is not house, video, fail or none; using the house ads", mode);
  }
  return std::make_unique<ads::HouseAdProvider>(options);
}

struct AdIds {
  std::string app, banner, interstitial, rewardedVideo;
};

// The ids are the ad account's configuration, not the code's: a missing or
// damaged table leaves them empty, which the house ads ignore and a real
// network answers with failed loads.
AdIds ReadAdIds() {
  AdIds ids;
  auto text = eng::Resources::LoadText("Data/ads");
  if (!text) {
    eng::log::warn("Data/ads is missing: the advertising ids stay empty");
    return ids;
  }
  // With exceptions turned off, damaged text gives a discarded value, which is not an object
  // either, so the check below catches both cases.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    eng::log::warn("Data/ads is not a JSON object: the advertising ids stay empty");
    return ids;
  }
  // Each id falls back on its own: a number under "bannerAdUnitId" leaves the banner id empty and
  // the others are still read.
  auto field = [&j](const char* key) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) return it->get<std::string>();
    eng::log::warn("Data/ads has no text '{}'", key);
    return std::string();
  };
  ids.app = field("appId");
  ids.banner = field("bannerAdUnitId");
  ids.interstitial = field("interstitialAdUnitId");
  ids.rewardedVideo = field("rewardedVideoAdUnitId");
  return ids;
}

}  // namespace

// Consulted only in Awake, so it must be set before the manager wakes; an empty factory gives the
// choice back to the environment.
void AdsManager::SetProviderFactoryForTests(ProviderFactory factory) { TestFactory() = std::move(factory); }

// On the main thread the handler runs at once, possibly inside the provider's own LoadAd or Show,
// so the manager's state must be in order before those calls. From other threads it waits for the
// next Drain.
void AdsManager::Mailbox::Deliver(std::function<void(AdsManager&)> fn) {
  if (std::this_thread::get_id() == mainThread) {
    fn(*owner);
    return;
  }
  std::lock_guard lock(mutex);
  queue.push_back(std::move(fn));
}

void AdsManager::Mailbox::Drain() {
  std::vector<std::function<void(AdsManager&)>> batch;
  {
    std::lock_guard lock(mutex);
    // Taken out under the lock and run after it is released, so a slow handler never blocks a
    // provider's thread. What arrives while the batch runs waits for the next Drain.
    batch.swap(queue);
  }
  for (auto& fn : batch) fn(*owner);
}

template <class... A>
std::function<void(A...)> AdsManager::OnMain(std::function<void(AdsManager&, A...)> handler) {
  // Held weakly, so a callback the provider keeps after the manager is destroyed finds no mailbox
  // and does nothing.
  std::weak_ptr<Mailbox> box = mailbox_;
  return [box, handler](A... args) {
    // The arguments are copied into the queued call, because it may run after the provider's own
    // call has returned.
    if (auto b = box.lock()) b->Deliver([handler, args...](AdsManager& m) { handler(m, args...); });
  };
}

void AdsManager::Awake() {
  // An object that does not become the singleton stops here with no mailbox or provider, which is
  // why Update tests the mailbox and OnDestroy compares the instance.
  if (!BecomeSurvivingSingleton(instance, this)) return;
  // The mailbox must exist before any listener is set, as OnMain captures it.
  mailbox_ = std::make_shared<Mailbox>();
  mailbox_->owner = this;
  mailbox_->mainThread = std::this_thread::get_id();
  provider_ = MakeProvider();
  init();
  if (is_using_rewarded_video) initRewardedVideo();
}

void AdsManager::Update() {
  // Drained first: a handler run from the queue may retire an advertisement, and that can be freed
  // just below because its callback is no longer running.
  if (mailbox_) mailbox_->Drain();
  retiredInterstitials_.clear();
  retiredBanners_.clear();
}

void AdsManager::OnDestroy() {
  if (instance.get() != this) return;
  // The advertisements go before the provider that made them. The video is shared and may outlive
  // the reset, so its listener is cleared explicitly.
  destroyInterstitial();
  destroyBanner();
  retiredInterstitials_.clear();
  retiredBanners_.clear();
  if (rewardBasedVideo) rewardBasedVideo->SetListener({});
  rewardBasedVideo.reset();
  provider_.reset();
  mailbox_.reset();
}

void AdsManager::init() {
  AdIds ids = ReadAdIds();
  banner_and_ads_id = ids.banner;
  interstitial_and_ads_id = ids.interstitial;
  rewarded_video_and_ads_id = ids.rewardedVideo;
  if (!provider_) return;
  provider_->SetAppPausesOnBackground(true);
  provider_->Initialize(ids.app);
}

void AdsManager::initRewardedVideo() {
  eng::log::info("initRewardedVideo");
  if (!provider_) return;
  rewardBasedVideo = provider_->RewardedVideo();
  // Set once, since the same object is loaded again for each showing; interstitials get new
  // handlers each time.
  if (rewardBasedVideo) rewardBasedVideo->SetListener(RewardedVideoHandlers());
}

ads::AdRequest AdsManager::CreateAdRequest() const {
  ads::AdRequest r;
  r.testDevices = {"SIMULATOR"};
  r.keywords = {"game"};
  r.tagForChildDirectedTreatment = true;
  r.maxAdContentRating = "G";
  r.extras = {{"color_bg", "9B30FF"}};
  return r;
}

void AdsManager::RequestInterstitial() {
  if (!provider_) return;
  // A loaded interstitial is kept for the next show; one still loading, failed or already shown is
  // replaced.
  if (interstitial && interstitial->IsLoaded()) return;
  destroyInterstitial();
  interstitial = provider_->CreateInterstitial(interstitial_and_ads_id);
  if (!interstitial) {
    eng::log::warn("The advertising network made no interstitial for '{}'", interstitial_and_ads_id);
    return;
  }
  // The serial rises before the load starts, so callbacks from within LoadAd already match. If the
  // last one was 4, this one gets 5, and callbacks still queued under 4 are dropped.
  interstitial->SetListener(InterstitialHandlers(++interstitialSerial_));
  interstitial->LoadAd(CreateAdRequest());
}

bool AdsManager::IsLoadedInterstitial() const { return interstitial && interstitial->IsLoaded(); }

void AdsManager::ShowInterstitial() {
  if (IsLoadedInterstitial()) {
    interstitial->Show();
  } else {
    // Only starts a load: nothing is shown and no event is raised, so a caller waiting for the
    // close must check IsLoadedInterstitial first.
    RequestInterstitial();
  }
}

void AdsManager::destroyInterstitial() {
  if (!interstitial) return;
  // Silenced before Destroy, so taking it down cannot be reported as a close by the player.
  interstitial->SetListener({});
  interstitial->Destroy();
  // Freed in the next Update: this may run inside one of its own callbacks
  // (a close leads to the next request).
  retiredInterstitials_.push_back(std::move(interstitial));
}

void AdsManager::RequestRewardBasedVideo() {
  if (!rewardBasedVideo || rewardBasedVideo->IsLoaded()) return;
  rewardBasedVideo->LoadAd(CreateAdRequest(), rewarded_video_and_ads_id);
}

bool AdsManager::IsLoadedRewardedVideo() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void AdsManager::ShowRewardBasedVideo() {
  if (IsLoadedRewardedVideo()) {
    rewardBasedVideo->Show();
    return;
  }
  eng::log::info("Reward based video ad is not ready yet");
  // Gives the caller an answer at once, the same one as a close.
  rewardedVideoEvent.Raise(0, 0);
}

void AdsManager::RequestBanner() {
  if (!provider_) return;
  destroyBanner();
  bannerView = provider_->CreateBanner(banner_and_ads_id, ads::AdSize::FullWidthAdaptive, ads::AdPosition::Top);
  if (!bannerView) {
    eng::log::warn("The advertising network made no banner for '{}'", banner_and_ads_id);
    return;
  }
  bannerView->SetListener(BannerHandlers());
  bannerView->LoadAd(CreateAdRequest());
}

void AdsManager::destroyBanner() {
  if (!bannerView) return;
  bannerView->SetListener({});
  bannerView->Destroy();
  retiredBanners_.push_back(std::move(bannerView));
}

// The handlers. Each logs what the network said; the interstitial's and the
// video's closing (and the video's reward) become the static events.

ads::AdListener AdsManager::BannerHandlers() {
  using Plain = std::function<void(AdsManager&)>;
  using Message = std::function<void(AdsManager&, std::string)>;
  ads::AdListener l;
  // The lambdas are wrapped in a std::function type because OnMain deduces its argument types from
  // one, which a bare lambda does not allow.
  l.onLoaded = OnMain(Plain([](AdsManager&) { eng::log::info("HandleAdLoaded event received"); }));
  l.onFailedToLoad = OnMain(Message([](AdsManager&, std::string message) {
    eng::log::info("HandleFailedToReceiveAd event received with message: {}", message);
  }));
  l.onOpened = OnMain(Plain([](AdsManager&) { eng::log::info("HandleAdOpened event received"); }));
  l.onClosed = OnMain(Plain([](AdsManager&) { eng::log::info("HandleAdClosed event received"); }));
  l.onLeftApplication = OnMain(Plain([](AdsManager&) { eng::log::info("HandleAdLeftApplication event received"); }));
  return l;
}

ads::AdListener AdsManager::InterstitialHandlers(int serial) {
  using Plain = std::function<void(AdsManager&)>;
  using Message = std::function<void(AdsManager&, std::string)>;
  // A callback queued by an interstitial that has since been replaced is dropped.
  auto current = [serial](const AdsManager& m) { return m.interstitialSerial_ == serial; };
  ads::AdListener l;
  l.onLoaded = OnMain(Plain([current](AdsManager& m) {
    if (current(m)) eng::log::info("HandleInterstitialLoaded event received");
  }));
  l.onFailedToLoad = OnMain(Message([current](AdsManager& m, std::string message) {
    if (current(m)) eng::log::info("HandleInterstitialFailedToLoad event received with message: {}", message);
  }));
  l.onOpened = OnMain(Plain([current](AdsManager& m) {
    if (!current(m)) return;
    eng::log::info("HandleInterstitialOpened event received");
    ++m.adsOnScreen_;
  }));
  l.onClosed = OnMain(Plain([current](AdsManager& m) {
    if (!current(m)) return;
    eng::log::info("HandleInterstitialClosed event received");
    // Lowered before the event, so listeners see the count without this advertisement. A close
    // with no matching open leaves it at 0, not -1.
    m.adsOnScreen_ = std::max(0, m.adsOnScreen_ - 1);
    interstitialEvent.Raise(0);
  }));
  l.onLeftApplication = OnMain(Plain([](AdsManager&) {}));
  return l;
}

ads::RewardedVideoListener AdsManager::RewardedVideoHandlers() {
  using Plain = std::function<void(AdsManager&)>;
  using Message = std::function<void(AdsManager&, std::string)>;
  using Rewarded = std::function<void(AdsManager&, ads::Reward)>;
  ads::RewardedVideoListener l;
  l.onLoaded = OnMain(Plain([](AdsManager&) { eng::log::info("HandleRewardBasedVideo Loaded event received"); }));
  l.onFailedToLoad = OnMain(Message([](AdsManager&, std::string message) {
    eng::log::info("HandleRewardBasedVideo FailedToLoad event received with message: {}", message);
  }));
  l.onOpened = OnMain(Plain([](AdsManager& m) {
    eng::log::info("HandleRewardBasedVideo Opened event received");
    ++m.adsOnScreen_;
  }));
  l.onStarted = OnMain(Plain([](AdsManager&) { eng::log::info("HandleRewardBasedVideo Started event received"); }));
  l.onRewarded = OnMain(Rewarded([](AdsManager&, ads::Reward reward) {
    eng::log::info("HandleRewardBasedVideo Rewarded event received for {} {}", reward.amount, reward.type);
    rewardedVideoEvent.Raise(1, reward.amount);
  }));
  l.onClosed = OnMain(Plain([](AdsManager& m) {
    eng::log::info("HandleRewardBasedVideo Closed event received");
    m.adsOnScreen_ = std::max(0, m.adsOnScreen_ - 1);
    // Raised on every close, rewarded or not: a video that pays 10 gives (1, 10) for the reward
    // and also (0, 0) for the close, so the zero alone does not mean that no reward was earned.
    rewardedVideoEvent.Raise(0, 0);
  }));
  l.onLeftApplication =
      OnMain(Plain([](AdsManager&) { eng::log::info("HandleRewardBasedVideo LeftApplication event received"); }));
  return l;
}

eng::GameObject* AdsManager::Create() {
  eng::GameObject* g = eng::CreateObject("AdsManager");
  g->AddComponent<AdsManager>();
  return g;
}

}  // namespace nail
