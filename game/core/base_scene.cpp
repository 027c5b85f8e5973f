#include "game/core/base_scene.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/scene_loading_manager.h"
#include "game/unlock/lock_item_manager.h"

namespace nail {

void BaseScene::Start() {
  ads = eng::FindObjectOfType<AdsManager>();
  if (ads) {
    eng::log::info("BaseScene found the ads manager");
    ads->RequestInterstitial();
    ads->RequestRewardBasedVideo();
  }
  analytics = eng::FindObjectOfType<AnalyticsManager>();
  if (analytics) eng::log::info("find analytics");
  eng::Ref<BaseScene> self(this);
  interstitialSub_ = AdsManager::interstitialEvent.Subscribe([self](int status) {
    if (self) self->onInterstitialEvent(status);
  });
  rewardedSub_ = AdsManager::rewardedVideoEvent.Subscribe([self](int status, double amount) {
    if (self) self->onRewardedVideoEvent(status, amount);
  });
}

void BaseScene::OnDestroy() {
  AdsManager::interstitialEvent.Unsubscribe(interstitialSub_);
  AdsManager::rewardedVideoEvent.Unsubscribe(rewardedSub_);
  interstitialSub_ = rewardedSub_ = 0;
}

void BaseScene::ShowInterstitial(bool is_switch_scene, bool is_unlock_item, const std::string& scene_name) {
  _is_switch_scene = is_switch_scene;
  _is_unlock_item = is_unlock_item;
  _scene_name = scene_name;
  eng::log::info("ads ShowInterstitial{}", scene_name);
  if (ads && ads->IsLoadedInterstitial()) {
    eng::log::info("ads click ok");
    ads->ShowInterstitial();
    return;
  }
  if (ads) ads->RequestInterstitial();
  if (_is_switch_scene) {
    StartRoutine(SceneLoadingManager::LoadAsyncScene("home"));
  } else if (!_is_unlock_item && _scene_name != "abc") {
    eng::SceneManager::UnloadSceneAsync(_scene_name);
    eng::SceneManager::LoadSceneAsync(_scene_name, eng::LoadSceneMode::Additive);
  }
  eng::log::info("ads null");
}

void BaseScene::ShowRewardedVideo() {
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

bool BaseScene::IsLoadedAds() const { return ads && (ads->IsLoadedRewardedVideo() || ads->IsLoadedInterstitial()); }

void BaseScene::onInterstitialEvent(int) {
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  eng::log::info("ads onInterstitialEvent parrent : {}:{}:{}", _scene_name, active ? active->name() : "",
                 _is_unlock_item ? "True" : "False");
  if (_is_switch_scene) {
    eng::log::info("ads SceneLoadingManager.LoadAsyncScene");
    StartRoutine(SceneLoadingManager::LoadAsyncScene("home"));
  } else if (_is_unlock_item) {
    LockItemManager::UnlockCurrentItem();
    eng::log::info("UnlockCurrentItem{}", _scene_name);
  } else if (_scene_name != "abc") {
    eng::log::info("ads UnloadSceneAsync{}", _scene_name);
    StartRoutine(LoadMiniGame());
  }
  if (ads) ads->RequestInterstitial();
}

void BaseScene::onRewardedVideoEvent(int, double amount) {
  eng::log::info("onRewardedVideoEvent parent{}", _is_unlock_item ? "True" : "False");
  if (_is_unlock_item) LockItemManager::UnlockCurrentItem();
  if (amount == 0 && ads) ads->RequestRewardBasedVideo();
}

eng::Routine BaseScene::LoadMiniGame() {
  co_await eng::WaitSeconds(1.0);
  std::string name = _scene_name;
  eng::SceneManager::UnloadSceneAsync(name);
  eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
}

AnalyticsManager* BaseScene::Analytics() {
  // A screen may report before this behaviour's own start (home does, from
  // its manager's start): look the manager up then.
  if (!analytics) analytics = eng::FindObjectOfType<AnalyticsManager>();
  return analytics.get();
}

void BaseScene::AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className) {
  if (AnalyticsManager* a = Analytics()) a->AnalyticsLogCurrentScreen(screenName, className);
}
void BaseScene::AnalyticsLogEvent(const std::string& name) {
  if (AnalyticsManager* a = Analytics()) a->AnalyticsLogEvent(name);
}
void BaseScene::AnalyticsLogItemViewEvent(const std::string& item_param, const std::string& item_value) {
  if (AnalyticsManager* a = Analytics()) a->AnalyticsLogItemViewEvent(item_param, item_value);
}

}  // namespace nail
