#pragma once
// What the screens report to analytics, whoever records it. The analytics
// manager (game/analytics) is the one implementation.
#include <string>

namespace nail {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className) = 0;
  virtual void AnalyticsLogEvent(const std::string& name) = 0;
  virtual void AnalyticsLogItemViewEvent(const std::string& item_param, const std::string& item_value) = 0;
};

}  // namespace nail
