/*
 * Keeps two handler tables, interstitial and rewarded, in one function-local static that the
 * static Subscribe, Unsubscribe and Raise calls share, so subscribing needs no AdsManager object.
 * The component itself only registers as the surviving singleton when it wakes.
 */
#include "game/unlock/ads_manager.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/singleton.h"

namespace nail {
namespace {
struct Subscribers {
  int next = 1;
  std::map<int, AdsManager::InterstitialHandler> interstitial;
  std::map<int, AdsManager::RewardedHandler> rewarded;
};
Subscribers& subs() {
  static Subscribers s;
  return s;
}
}  // namespace

int AdsManager::SubscribeInterstitial(InterstitialHandler h) {
  // Both tables draw from this one counter, so an id is never in both and Unsubscribe can erase it
  // from each without knowing its kind.
  int id = subs().next++;
  subs().interstitial[id] = std::move(h);
  return id;
}
int AdsManager::SubscribeRewarded(RewardedHandler h) {
  int id = subs().next++;
  subs().rewarded[id] = std::move(h);
  return id;
}
void AdsManager::Unsubscribe(int id) {
  subs().interstitial.erase(id);
  subs().rewarded.erase(id);
}
void AdsManager::RaiseInterstitialEvent(int status) {
  auto copy = subs().interstitial;  // a handler may unsubscribe
  for (auto& [id, h] : copy) h(status);
}
void AdsManager::RaiseRewardedVideoEvent(int status, double amount) {
  // Copied for the same reason as above; a handler removed during the loop still gets this call.
  auto copy = subs().rewarded;
  for (auto& [id, h] : copy) h(status, amount);
}

void AdsManager::Awake() { BecomeSurvivingSingleton(instance, this); }

eng::GameObject* AdsManager::Create() {
  eng::GameObject* g = eng::CreateObject("AdsManager");
  g->AddComponent<AdsManager>();
  return g;
}

}  // namespace nail
