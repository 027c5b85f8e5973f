#pragma once
// House ads: the advertising network this build ships, fully offline. The
// interstitial is a full-screen card of the maker's other games with a close
// button at once; the rewarded "video" is an animated card with a countdown,
// after which the reward is granted and the close button appears. Loads
// finish a few frames after they start, on the main thread, the way a real
// network answers later. The screens are built in house_ad_overlay.h.
//
// Callbacks: the interstitial raises loaded (or failed), opened and closed;
// the video loaded (or failed), opened, started, rewarded and closed. Nothing
// here leaves the application, and no banner is ever served.
#include <memory>
#include <string>

#include "game/ads/ad_provider.h"

namespace nail::ads {

struct HouseAdOptions {
  bool failLoads = false;        // every load fails with a message (NAILSALON_ADS=fail)
  bool noInterstitials = false;  // only the video fills (NAILSALON_ADS=video)
  int loadFrames = 3;            // a load answers this many frames after it starts
  double videoSeconds = 5;       // the countdown before the reward and the close button
  Reward reward{1, "coins"};
};

class HouseAdProvider final : public AdProvider {
 public:
  explicit HouseAdProvider(HouseAdOptions options = {});
  ~HouseAdProvider() override;

  void SetAppPausesOnBackground(bool pause) override;
  void Initialize(const std::string& appId) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<RewardedVideoAd> RewardedVideo() override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  bool NeedsNetwork() const override { return false; }

  // Shared by the provider and the ads it made; defined in the .cpp.
  struct Context;

 private:
  std::shared_ptr<Context> context_;
  std::shared_ptr<RewardedVideoAd> rewardedVideo_;
};

}  // namespace nail::ads
