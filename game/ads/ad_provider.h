#pragma once
// What an advertising network offers the game, in the shape mobile ad SDKs
// share: initialise with an application id, then interstitials, one
// rewarded-video object and banners, each loaded with a request and
// reporting back through callbacks. AdsManager is the only user; the house
// provider (house_ads.h) is the one this build ships, tests plug in fakes.
//
// Threads: every call into a provider is made on the main thread. A provider
// may call its listeners on any thread; AdsManager hands them to the main
// thread before game code sees them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nail::ads {

// Built fresh for every load. This is a children's game: every request asks
// for child-directed treatment and general-audience content, and carries no
// targeting of any kind.
struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  bool tagForChildDirectedTreatment = true;
  std::string maxAdContentRating = "G";
  std::map<std::string, std::string> extras;
};
// One line for the log, e.g. "child=true rating=G keywords=game
// testDevices=SIMULATOR extras=color_bg=9B30FF".
std::string Describe(const AdRequest& request);

struct Reward {
  double amount = 0;
  std::string type;
};

// The five callbacks of an interstitial or a banner. Empty members are not called.
struct AdListener {
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void()> onLeftApplication;
};

// The seven callbacks of the rewarded video.
struct RewardedVideoListener {
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpened;
  std::function<void()> onStarted;
  std::function<void(const Reward& reward)> onRewarded;
  std::function<void()> onClosed;
  std::function<void()> onLeftApplication;
};

// One full-screen advertisement: loads once, shows once. Owned by the
// caller; Destroy (or the destructor) takes down whatever it shows without
// calling back.
class InterstitialAd {
 public:
  virtual ~InterstitialAd();
  // Replaces every callback; an empty listener unsubscribes them all.
  virtual void SetListener(AdListener listener) = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  // Loaded and not yet shown.
  virtual bool IsLoaded() const = 0;
  // Ignored (with a log line) unless loaded.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

// The network's one rewarded-video object, reloaded in place after each showing.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd();
  virtual void SetListener(RewardedVideoListener listener) = 0;
  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

enum class AdSize { FullWidthAdaptive };
enum class AdPosition { Top, Bottom };

class BannerView {
 public:
  virtual ~BannerView();
  virtual void SetListener(AdListener listener) = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Destroy() = 0;
};

class AdProvider {
 public:
  virtual ~AdProvider();
  // Whether the app pauses while an advertisement has the screen.
  virtual void SetAppPausesOnBackground(bool pause) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  // nullptr when the network cannot make one (AdsManager logs and goes on).
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  // The same object on every call; nullptr when the network has none.
  virtual std::shared_ptr<RewardedVideoAd> RewardedVideo() = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  // Whether its advertisements come over the network, so that asking for one
  // offline is pointless (a provider of our own, shipped in the app, is not).
  virtual bool NeedsNetwork() const { return true; }
};

}  // namespace nail::ads
