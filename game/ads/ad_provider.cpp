/*
 * Holds the destructors of the abstract advertising types and the one-line text form of a request.
 */
#include "game/ads/ad_provider.h"

namespace nail::ads {

InterstitialAd::~InterstitialAd() = default;
RewardedVideoAd::~RewardedVideoAd() = default;
BannerView::~BannerView() = default;
AdProvider::~AdProvider() = default;

std::string Describe(const AdRequest& request) {
  std::string out = "child=";
  out += request.tagForChildDirectedTreatment ? "true" : "false";
  out += " rating=" + request.maxAdContentRating;
  // An empty list still prints its label, as in "keywords="; items A and B print as "A,B".
  auto list = [&out](const char* label, const std::vector<std::string>& items) {
    out += std::string(" ") + label + "=";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  };
  list("keywords", request.keywords);
  list("testDevices", request.testDevices);
  out += " extras=";
  bool first = true;
  // The map is sorted, so pairs print in key order.
  for (const auto& [k, v] : request.extras) {
    out += (first ? "" : ",") + k + "=" + v;
    first = false;
  }
  return out;
}

}  // namespace nail::ads
