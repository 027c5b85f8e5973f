#pragma once
// Analytics reports (screens, events, item views). A scene-surviving
// singleton made by the start scene's Loader; scenes reach it through their
// BaseScene. For now a shell that keeps what it was told.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace nail {

class AnalyticsManager : public eng::Component {
 public:
  static inline eng::Ref<AnalyticsManager> instance;
  void AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className);
  void AnalyticsLogEvent(const std::string& name);
  void AnalyticsLogItemViewEvent(const std::string& param, const std::string& value);
  // What was reported, oldest first (the shell keeps it for tests).
  std::vector<std::string> reports;

  static eng::GameObject* Create();

 protected:
  void Awake() override;
};

}  // namespace nail
