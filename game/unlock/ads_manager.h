#pragma once
// Advertisements. A scene-surviving singleton made by the start scene's
// Loader. For now an empty shell: nothing ever loads, so every caller takes
// its no-advertisement path; the house-ad provider fills it in later.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace nail {

class AdsManager : public eng::Component {
 public:
  static inline eng::Ref<AdsManager> instance;
  // Raised when an interstitial closes (status) and when a rewarded video
  // grants its reward (1, amount) or closes (0, 0).
  using InterstitialHandler = std::function<void(int)>;
  using RewardedHandler = std::function<void(int, double)>;
  static int SubscribeInterstitial(InterstitialHandler h);
  static int SubscribeRewarded(RewardedHandler h);
  static void Unsubscribe(int id);
  static void RaiseInterstitialEvent(int status);
  static void RaiseRewardedVideoEvent(int status, double amount);

  bool IsInterstitialLoaded() const { return false; }
  bool IsRewardedVideoLoaded() const { return false; }
  bool HasInterstitial() const { return false; }
  void RequestInterstitial() {}
  void RequestRewardBasedVideo() {}
  void ShowInterstitial() {}
  void ShowRewardBasedVideo() {}

  static eng::GameObject* Create();

 protected:
  void Awake() override;
};

}  // namespace nail
