#pragma once
// What the screens need of advertising, whoever serves it. The ads manager
// (game/ads) is the one implementation; the base scene and the pickers see
// only this, so the shared pieces never depend on the advertising network.
#include "engine/core/signal.h"

namespace nail {

class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void RequestInterstitial() = 0;
  virtual bool IsLoadedInterstitial() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void RequestRewardBasedVideo() = 0;
  virtual bool IsLoadedRewardedVideo() const = 0;
  virtual void ShowRewardBasedVideo() = 0;
  // An advertisement covers the screen (opened and not yet closed).
  virtual bool IsShowingAd() const = 0;
  // Whether an advertisement can only come with the network up (our own
  // house ads are in the app and need none).
  virtual bool NeedsNetwork() const { return true; }

  // Raised on the main thread. (status) 0: an interstitial closed.
  static inline eng::Signal<int> interstitialEvent;
  // (1, amount): the video granted its reward; (0, 0): it closed, or no
  // video was ready when one was asked for.
  static inline eng::Signal<int, double> rewardedVideoEvent;
};

}  // namespace nail
