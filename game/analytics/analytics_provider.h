#pragma once
// The analytics backend behind AnalyticsManager. The desktop build writes the
// reports to a local file (analytics_file_provider.h); an Android build would
// put a service's wrapper here, and tests put in a fake.
#include <chrono>
#include <future>
#include <string>

namespace nail {

// What a backend's dependency check found. Anything but Available leaves the
// backend unusable for screens and events for the rest of the run.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string ToString(DependencyStatus status);

// One report as a backend received it. Screen: `name` is the screen, `value`
// its class. Event: `name` only. Item view: `name` is the parameter's name,
// `value` its value.
struct AnalyticsReport {
  enum class Kind { Screen, Event, ItemView };
  Kind kind = Kind::Event;
  std::string name;
  std::string value;
  bool operator==(const AnalyticsReport&) const = default;
};
std::string ToString(const AnalyticsReport& report);

// Every call comes from the main thread; none is re-entrant. Only the future
// returned by the dependency check may be completed on another thread.
class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;

  // Starts checking (and, where possible, fixing) what the backend needs on
  // this device. The answer comes through the future, from any thread, at
  // any later time or never; a broken promise counts as UnavailableOther.
  virtual std::future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetSessionDurations(std::chrono::seconds minimum, std::chrono::seconds timeout) = 0;

  virtual void LogScreen(const std::string& screenName, const std::string& className) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  // The backend's standard item-view event with one string parameter.
  virtual void LogItemView(const std::string& param, const std::string& value) = 0;
};

}  // namespace nail
