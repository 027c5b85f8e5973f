/*
 * Plays the part of an ad network without leaving the app. A load only waits some frames on a
 * hidden clock object and then reports success or failure; showing opens an overlay whose
 * callbacks are passed on as listener events. Each ad keeps its listener, and where it has one its
 * phase, in shared state that pending jobs and overlays hold weakly, so they can outlast the ad
 * and then do nothing. The provider and its ads share one Context with the options and the clock.
 */
#include "game/ads/house_ads.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/house_ad_overlay.h"

namespace nail::ads {
namespace {

// Counts frames for loads in flight. One hidden scene-surviving object per
// provider; a job whose ad is gone finds nothing to do.
class HouseAdClock final : public eng::Component {
 public:
  // The count drops once per Update of the clock: 1 runs at the next Update, 3 at the third. A
  // count of 0 or less behaves like 1, so a job never runs inside After itself.
  void After(int frames, std::function<void()> job) { jobs_.push_back({frames, std::move(job)}); }

 protected:
  void Update() override {
    // Due jobs are moved out before any runs, because a job that calls After grows jobs_ and would
    // invalidate the iterator. Jobs due in the same frame run in the order they were scheduled.
    std::vector<std::function<void()>> due;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      if (--it->frames <= 0) {
        due.push_back(std::move(it->run));
        it = jobs_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& job : due) job();  // a job may schedule another
  }

 private:
  struct Job {
    int frames;
    std::function<void()> run;
  };
  std::vector<Job> jobs_;
};

// Copies the callback first: it may replace the listener that holds it.
template <class F, class... A>
void Emit(const F& callback, A&&... args) {
  F copy = callback;
  // An unset callback is skipped, so listeners need to fill in only the events they want.
  if (copy) copy(std::forward<A>(args)...);
}

constexpr const char* kFailMessage = "No house ad to show (NAILSALON_ADS=fail)";
constexpr const char* kNoInterstitialMessage = "No house interstitial to show (NAILSALON_ADS=video)";

// Our ads suit children anyway; a request that does not say so is still
// served as one, and the log says why.
void CheckRequest(const AdRequest& request, const char* kind) {
  eng::log::debug("House {} requested: {}", kind, Describe(request));
  if (!request.tagForChildDirectedTreatment || request.maxAdContentRating != "G")
    eng::log::warn("House {} request is not child-directed with rating G ({}); served as one", kind, Describe(request));
}

// An interstitial goes from Idle through Loading, Loaded and Showing to Shown and is then used up.
// A video returns from Showing to Idle and can load again. A failed load puts either back to Idle.
// Only interstitials reach Shown or Destroyed.
enum class Phase { Idle, Loading, Loaded, Showing, Shown, Destroyed };

}  // namespace

// Held by shared_ptr in the provider and in every ad it makes, so an ad that outlives the provider
// still has valid options to read.
struct HouseAdProvider::Context {
  HouseAdOptions options;
  eng::Ref<HouseAdClock> clock;

  // Runs `job` on the main thread `frames` frames from now.
  void After(int frames, std::function<void()> job) {
    // The clock is made on first use rather than in the constructor, so a provider can be created
    // before there is a world.
    if (!clock) {
      if (!eng::World::current()) {
        eng::log::warn("House ads have no world to load in; the load is dropped");
        return;
      }
      eng::GameObject* g = eng::CreateObject("HouseAds");
      eng::DontDestroyOnLoad(g);
      clock = g->AddComponent<HouseAdClock>();
    }
    clock->After(frames, std::move(job));
  }
};

namespace {

using Context = HouseAdProvider::Context;

// Both kinds answer a load alike: some frames later, loaded or failed (with
// `why`), unless the ad was replaced or destroyed meanwhile.
template <class State>
void AnswerLoadLater(Context& context, std::weak_ptr<State> weak, bool fail, const char* why) {
  // The job keeps `why` as a bare pointer for several frames, so callers must pass text that lives
  // for the whole run, as the constants above do.
  context.After(context.options.loadFrames, [weak, fail, why] {
    // The locked pointer keeps the state alive until the job ends, even if the listener destroys
    // the ad from within its callback.
    auto s = weak.lock();
    if (!s || s->phase != Phase::Loading) return;
    if (fail) {
      // The phase changes before the listener hears of it, here and below, so a handler may call
      // LoadAd after a failure or Show after a success and find the ad ready for it.
      s->phase = Phase::Idle;
      Emit(s->listener.onFailedToLoad, std::string(why));
    } else {
      s->phase = Phase::Loaded;
      Emit(s->listener.onLoaded);
    }
  });
}

struct InterstitialState {
  Phase phase = Phase::Idle;
  AdListener listener;
};

class HouseInterstitial final : public InterstitialAd {
 public:
  explicit HouseInterstitial(std::shared_ptr<Context> context) : context_(std::move(context)) {}
  // Destroy may already have been called by the owner; the second call returns at once.
  ~HouseInterstitial() override { Destroy(); }

  void SetListener(AdListener listener) override { state_->listener = std::move(listener); }

  void LoadAd(const AdRequest& request) override {
    // Only Idle may load, which means a new interstitial or one whose load failed. One that is
    // loading, loaded, shown or destroyed logs a warning and stays as it is.
    if (state_->phase != Phase::Idle) {
      eng::log::warn("House interstitial asked to load again; an interstitial loads once");
      return;
    }
    CheckRequest(request, "interstitial");
    state_->phase = Phase::Loading;
    const bool fail = context_->options.failLoads || context_->options.noInterstitials;
    // failLoads takes precedence in the message when both options are set. With neither set the
    // text is still passed, but a successful load does not use it.
    AnswerLoadLater(*context_, std::weak_ptr<InterstitialState>(state_), fail,
                    context_->options.failLoads ? kFailMessage : kNoInterstitialMessage);
  }

  bool IsLoaded() const override { return state_->phase == Phase::Loaded; }

  void Show() override {
    if (state_->phase != Phase::Loaded) {
      eng::log::warn("House interstitial shown before it loaded; nothing to show");
      return;
    }
    // Tested before the phase changes, so a refused interstitial stays Loaded and can be shown
    // later.
    if (IsAdOverlayOpen()) {
      eng::log::warn("Another house ad has the screen; the interstitial stays loaded");
      return;
    }
    state_->phase = Phase::Showing;
    std::weak_ptr<InterstitialState> weak = state_;
    OverlayEvents events;
    events.onClose = [weak] {
      auto s = weak.lock();
      // If the ad was destroyed while on screen its phase is Destroyed, and closing the overlay
      // reports nothing.
      if (!s || s->phase != Phase::Showing) return;
      s->phase = Phase::Shown;
      Emit(s->listener.onClosed);
    };
    OpenInterstitialOverlay(std::move(events));
    // Raised inside Show, once the overlay exists; onClosed follows in a later call, when the
    // button is tapped.
    Emit(state_->listener.onOpened);
  }

  // Like a network's own ad screen, one that is showing stays until the
  // child closes it; it just reports to nobody any more.
  void Destroy() override {
    if (state_->phase == Phase::Destroyed) return;
    // The phase alone silences a load in flight and an open overlay, since both check it before
    // they report. Clearing the listener also releases whatever its callbacks captured.
    state_->phase = Phase::Destroyed;
    state_->listener = {};
  }

 private:
  std::shared_ptr<Context> context_;
  std::shared_ptr<InterstitialState> state_ = std::make_shared<InterstitialState>();
};

struct VideoState {
  Phase phase = Phase::Idle;
  RewardedVideoListener listener;
};

class HouseRewardedVideo final : public RewardedVideoAd {
 public:
  explicit HouseRewardedVideo(std::shared_ptr<Context> context) : context_(std::move(context)) {}
  // A callback that is running may still hold the state; with an empty listener it has nobody left
  // to report to.
  ~HouseRewardedVideo() override { state_->listener = {}; }

  void SetListener(RewardedVideoListener listener) override { state_->listener = std::move(listener); }

  void LoadAd(const AdRequest& request, const std::string& adUnitId) override {
    // Repeated requests are harmless: while loading or loaded they change nothing and give no
    // further onLoaded.
    if (state_->phase == Phase::Loading || state_->phase == Phase::Loaded) return;  // one load at a time
    if (state_->phase == Phase::Showing) {
      eng::log::warn("House video asked to load while it plays; ignored");
      return;
    }
    eng::log::debug("House video for '{}'", adUnitId);
    CheckRequest(request, "video");
    state_->phase = Phase::Loading;
    // Only failLoads counts here; noInterstitials leaves videos working.
    AnswerLoadLater(*context_, std::weak_ptr<VideoState>(state_), context_->options.failLoads, kFailMessage);
  }

  bool IsLoaded() const override { return state_->phase == Phase::Loaded; }

  void Show() override {
    if (state_->phase != Phase::Loaded) {
      eng::log::warn("House video shown before it loaded; nothing to show");
      return;
    }
    if (IsAdOverlayOpen()) {
      eng::log::warn("Another house ad has the screen; the video stays loaded");
      return;
    }
    state_->phase = Phase::Showing;
    std::weak_ptr<VideoState> weak = state_;
    // Copied into the callback, so the reward paid is the one set when the video was shown.
    const Reward reward = context_->options.reward;
    OverlayEvents events;
    events.onStarted = [weak] {
      if (auto s = weak.lock(); s && s->phase == Phase::Showing) Emit(s->listener.onStarted);
    };
    events.onFinished = [weak, reward] {
      // The phase stays Showing after the reward, so the tap on the close button still gets its
      // onClosed. The order is opened, started, rewarded, closed.
      if (auto s = weak.lock(); s && s->phase == Phase::Showing) Emit(s->listener.onRewarded, reward);
    };
    events.onClose = [weak] {
      auto s = weak.lock();
      if (!s || s->phase != Phase::Showing) return;
      // Idle must come before the event: a handler that asks for the next video at once would
      // otherwise meet the Showing test in LoadAd and be ignored.
      s->phase = Phase::Idle;  // reloaded in place by the next request
      Emit(s->listener.onClosed);
    };
    OpenVideoOverlay(context_->options.videoSeconds, reward, std::move(events));
    Emit(state_->listener.onOpened);
  }

 private:
  std::shared_ptr<Context> context_;
  std::shared_ptr<VideoState> state_ = std::make_shared<VideoState>();
};

// We have no banner art: every banner load fails, politely.
class HouseBanner final : public BannerView {
 public:
  explicit HouseBanner(std::shared_ptr<Context> context) : context_(std::move(context)) {}
  // Replaces what the shared listener holds, not the pointer, so a listener set after LoadAd still
  // receives the pending answer.
  void SetListener(AdListener listener) override { *listener_ = std::move(listener); }
  void LoadAd(const AdRequest& request) override {
    CheckRequest(request, "banner");
    std::weak_ptr<AdListener> weak = listener_;
    context_->After(context_->options.loadFrames, [weak] {
      if (auto l = weak.lock()) Emit(l->onFailedToLoad, std::string("House ads have no banner"));
    });
  }
  // A pending job still finds the listener object but with no callbacks in it, so the failure goes
  // unreported.
  void Destroy() override { *listener_ = {}; }

 private:
  std::shared_ptr<Context> context_;
  std::shared_ptr<AdListener> listener_ = std::make_shared<AdListener>();
};

}  // namespace

HouseAdProvider::HouseAdProvider(HouseAdOptions options) : context_(std::make_shared<Context>()) {
  // With at least one frame an answer always comes after LoadAd has returned, and callers may rely
  // on that.
  if (options.loadFrames < 1) {
    eng::log::warn("House ads: loadFrames {} is below 1; using 1", options.loadFrames);
    options.loadFrames = 1;
  }
  // Both ends fall back to 5, not to the nearest limit: -1 gives 5 and so does 8. Zero is allowed
  // and finishes at once.
  if (options.videoSeconds < 0 || options.videoSeconds > 5) {
    eng::log::warn("House ads: a {} s video is outside 0..5 s; using 5", options.videoSeconds);
    options.videoSeconds = 5;
  }
  context_->options = options;
}

HouseAdProvider::~HouseAdProvider() {
  rewardedVideo_.reset();
  // Destroying the clock drops the jobs still waiting, so loads in flight are never answered.
  // There is no clock if nothing was ever loaded.
  if (context_->clock) eng::Destroy(&context_->clock->gameObject());
}

void HouseAdProvider::SetAppPausesOnBackground(bool) {}  // nothing leaves the app

// Only logs; the ads do not check whether it was called.
void HouseAdProvider::Initialize(const std::string& appId) {
  eng::log::info("House ads ready for '{}'{}", appId, context_->options.failLoads ? " (every load fails)" : "");
}

std::unique_ptr<InterstitialAd> HouseAdProvider::CreateInterstitial(const std::string&) {
  return std::make_unique<HouseInterstitial>(context_);
}

std::shared_ptr<RewardedVideoAd> HouseAdProvider::RewardedVideo() {
  // One video serves every caller, so they share its phase and its single listener: the last
  // SetListener wins.
  if (!rewardedVideo_) rewardedVideo_ = std::make_shared<HouseRewardedVideo>(context_);
  return rewardedVideo_;
}

std::unique_ptr<BannerView> HouseAdProvider::CreateBanner(const std::string&, AdSize, AdPosition) {
  return std::make_unique<HouseBanner>(context_);
}

}  // namespace nail::ads
