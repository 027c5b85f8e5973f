#pragma once
// The behaviour each main scene carries to reach advertisements and
// analytics. Not a base class: controllers find it with FindObjectOfType.
// A pending advertisement's follow-up (go home, unlock the pending item,
// restart a mini-game) lives in the process-wide flags below.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/unlock/ads_manager.h"
#include "game/unlock/analytics_manager.h"

namespace nail {

class BaseScene : public eng::Component {
 public:
  eng::Ref<AdsManager> ads;
  eng::Ref<AnalyticsManager> analytics;
  static inline bool _is_switch_scene = false;
  static inline bool _is_unlock_item = false;
  std::string _scene_name = "abc";
  static constexpr const char* platform = "Android";

  virtual void onInterstitialEvent(int status);
  virtual void onRewardedVideoEvent(int status, double amount);

  void ShowInterstitial(bool is_switch_scene, bool is_unlock_item, const std::string& scene_name);
  void ShowRewardedVideo();
  bool IsLoadedAds() const;
  void AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className);
  void AnalyticsLogEvent(const std::string& name);
  void AnalyticsLogItemViewEvent(const std::string& item_param, const std::string& item_value);
  eng::Routine LoadMiniGame();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  AnalyticsManager* Analytics();
  int interstitialSub_ = 0, rewardedSub_ = 0;
};

}  // namespace nail
