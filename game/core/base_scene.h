#pragma once
// The behaviour each main scene carries to reach advertisements and
// analytics. Not a base class: controllers find it with FindObjectOfType.
// A pending advertisement's follow-up (go home, unlock the pending item,
// restart a mini-game) lives in the process-wide flags below.
//
// It reaches advertising and analytics through their interfaces in core and
// announces an earned unlock through `unlockEarned`; the composition root
// connects that to the locked-item store.
#include <string>

#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/core/advertising.h"
#include "game/core/analytics.h"

namespace nail {

class BaseScene : public eng::Component {
 public:
  // An advertisement's follow-up asks for the pending item to be freed.
  static inline eng::Signal<> unlockEarned;
  static inline bool _is_switch_scene = false;
  static inline bool _is_unlock_item = false;
  std::string _scene_name = "abc";
  static constexpr const char* platform = "Android";

  virtual void onInterstitialEvent(int status);
  virtual void onRewardedVideoEvent(int status, double amount);

  void ShowInterstitial(bool is_switch_scene, bool is_unlock_item, const std::string& scene_name);
  void ShowRewardedVideo();
  bool IsLoadedAds() const;
  // Whether the advertisements served can only come over the network (true
  // when there is no ads manager).
  bool AdsNeedNetwork() const;
  void AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className);
  void AnalyticsLogEvent(const std::string& name);
  void AnalyticsLogItemViewEvent(const std::string& item_param, const std::string& item_value);
  eng::Routine LoadMiniGame();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Advertising* Ads() const;
  Analytics* analytics();
  // The managers survive scene changes; the handles read empty once gone.
  eng::Ref<eng::Component> ads_, analytics_;
  eng::Connection interstitialSub_, rewardedSub_;
};

}  // namespace nail
