/*
 * Turns each report into one tagged string, such as "event:" plus the name, and appends it to
 * `reports` on the component. Nothing here trims or sends that list, so it grows as long as the
 * object lives.
 */
#include "game/unlock/analytics_manager.h"

#include "engine/core/game_object.h"
#include "game/core/singleton.h"

namespace nail {

void AnalyticsManager::Awake() { BecomeSurvivingSingleton(instance, this); }

void AnalyticsManager::AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className) {
  // The parts are joined with colons and not escaped, so a name containing a colon can't be split
  // back reliably.
  reports.push_back("screen:" + screenName + ":" + className);
}
void AnalyticsManager::AnalyticsLogEvent(const std::string& name) { reports.push_back("event:" + name); }
void AnalyticsManager::AnalyticsLogItemViewEvent(const std::string& param, const std::string& value) {
  reports.push_back("item:" + param + ":" + value);
}

eng::GameObject* AnalyticsManager::Create() {
  eng::GameObject* g = eng::CreateObject("AnalyticsManager");
  g->AddComponent<AnalyticsManager>();
  return g;
}

}  // namespace nail
