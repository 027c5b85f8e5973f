/*
 * Connects a scene to the advertising and analytics managers and carries out what should follow an
 * advertisement. Start finds the managers, requests advertisements and subscribes to their events.
 * A show call records the follow-up in flags and a scene name, and the event handlers read these
 * when the advertisement reports back. Without a manager, analytics calls do nothing and
 * advertisement calls fall back or only log.
 */
#include "game/core/base_scene.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/scene_loading_manager.h"

namespace nail {

namespace {
// Searches by interface but returns the component behind it, since the handles store components.
// Finding nothing passes through the cast as null.
template <class Interface>
eng::Component* FindServing() {
  return dynamic_cast<eng::Component*>(eng::FindObjectOfType<Interface>());
}
}  // namespace

// Casts the stored component back to its interface. Null means no manager was found or it has
// since gone, so callers test each result.
Advertising* BaseScene::Ads() const { return dynamic_cast<Advertising*>(ads_.get()); }

bool BaseScene::AdsNeedNetwork() const {
  Advertising* ads = Ads();
  return !ads || ads->NeedsNetwork();
}

void BaseScene::Start() {
  ads_ = FindServing<Advertising>();
  if (Advertising* ads = Ads()) {
    eng::log::info("BaseScene found the ads manager");
    ads->RequestInterstitial();
    ads->RequestRewardBasedVideo();
  }
  // Kept if analytics() already found it for an early report.
  if (!analytics_) analytics_ = FindServing<Analytics>();
  if (analytics_) eng::log::info("find analytics");
  // Both end with this behaviour (and OnDestroy drops them at once).
  interstitialSub_ = Advertising::interstitialEvent.Connect([this](int status) { onInterstitialEvent(status); });
  rewardedSub_ = Advertising::rewardedVideoEvent.Connect(
      [this](int status, double amount) { onRewardedVideoEvent(status, amount); });
}

void BaseScene::OnDestroy() {
  interstitialSub_.Disconnect();
  rewardedSub_.Disconnect();
}

// The follow-up is recorded before anything is shown because onInterstitialEvent reads it later.
// The two flags are shared by all instances, while the scene name belongs to this one.
void BaseScene::ShowInterstitial(bool is_switch_scene, bool is_unlock_item, const std::string& scene_name) {
  Advertising* ads = Ads();
  _is_switch_scene = is_switch_scene;
  _is_unlock_item = is_unlock_item;
  _scene_name = scene_name;
  eng::log::info("ads ShowInterstitial{}", scene_name);
  if (ads && ads->IsLoadedInterstitial()) {
    eng::log::info("ads click ok");
    ads->ShowInterstitial();
    return;
  }
  // Nothing was ready, so one is requested for next time and the scene change goes ahead without
  // it.
  if (ads) ads->RequestInterstitial();
  if (_is_switch_scene) {
    StartRoutine(SceneLoadingManager::LoadAsyncScene("home"));
  } else if (!_is_unlock_item && _scene_name != "abc") {
    eng::SceneManager::UnloadSceneAsync(_scene_name);
    eng::SceneManager::LoadSceneAsync(_scene_name, eng::LoadSceneMode::Additive);
  }
  eng::log::info("ads null");
}

// Prefers a loaded interstitial and turns to the rewarded video only without one. If neither is
// ready it requests both and shows nothing.
void BaseScene::ShowRewardedVideo() {
  Advertising* ads = Ads();
  _is_switch_scene = false;
  _is_unlock_item = true;
  if (ads && ads->IsLoadedInterstitial()) {
    ads->ShowInterstitial();
    return;
  }
  if (ads && ads->IsLoadedRewardedVideo()) {
    ads->ShowRewardBasedVideo();
    return;
  }
  if (ads) {
    ads->RequestInterstitial();
    ads->RequestRewardBasedVideo();
  }
  eng::log::info("ads null");
}

// True in the same two cases in which ShowRewardedVideo has something to show.
bool BaseScene::IsLoadedAds() const {
  Advertising* ads = Ads();
  return ads && (ads->IsLoadedRewardedVideo() || ads->IsLoadedInterstitial());
}

// The follow-ups exclude one another and are tested in order: going home wins over an unlock, and
// an unlock over restarting the mini-game. The status is not used.
void BaseScene::onInterstitialEvent(int) {
  Advertising* ads = Ads();
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  eng::log::info("ads onInterstitialEvent parrent : {}:{}:{}", _scene_name, active ? active->name() : "",
                 _is_unlock_item ? "True" : "False");
  if (_is_switch_scene) {
    eng::log::info("ads SceneLoadingManager.LoadAsyncScene");
    StartRoutine(SceneLoadingManager::LoadAsyncScene("home"));
  } else if (_is_unlock_item) {
    unlockEarned.Raise();
    eng::log::info("UnlockCurrentItem{}", _scene_name);
  } else if (_scene_name != "abc") {
    eng::log::info("ads UnloadSceneAsync{}", _scene_name);
    StartRoutine(LoadMiniGame());
  }
  // Requests the next interstitial whichever branch ran.
  if (ads) ads->RequestInterstitial();
}

void BaseScene::onRewardedVideoEvent(int, double amount) {
  Advertising* ads = Ads();
  eng::log::info("onRewardedVideoEvent parent{}", _is_unlock_item ? "True" : "False");
  if (_is_unlock_item) unlockEarned.Raise();
  // An amount of 0 marks a closed or unavailable video, so another is requested; a granted reward
  // with a nonzero amount does not trigger a request.
  if (amount == 0 && ads) ads->RequestRewardBasedVideo();
}

// Restarts the mini-game by unloading its scene and loading it again on top of the scenes that
// stay.
eng::Routine BaseScene::LoadMiniGame() {
  co_await eng::WaitSeconds(1.0);
  // Read after the wait, so a name set during that second is the one used.
  std::string name = _scene_name;
  eng::SceneManager::UnloadSceneAsync(name);
  eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
}

Analytics* BaseScene::analytics() {
  // A screen may report before this behaviour's own start (home does, from
  // its manager's start): look the manager up then.
  if (!analytics_) analytics_ = FindServing<Analytics>();
  return dynamic_cast<Analytics*>(analytics_.get());
}

// Like the two calls below, drops the report quietly when no analytics manager exists.
void BaseScene::AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className) {
  if (Analytics* a = analytics()) a->AnalyticsLogCurrentScreen(screenName, className);
}
void BaseScene::AnalyticsLogEvent(const std::string& name) {
  if (Analytics* a = analytics()) a->AnalyticsLogEvent(name);
}
void BaseScene::AnalyticsLogItemViewEvent(const std::string& item_param, const std::string& item_value) {
  if (Analytics* a = analytics()) a->AnalyticsLogItemViewEvent(item_param, item_value);
}

}  // namespace nail
