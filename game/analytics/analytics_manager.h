#pragma once
// Analytics reports (screens, events, item views) over an AnalyticsProvider.
// A scene-surviving singleton made by the start scene's Loader; scenes reach
// it through their BaseScene, never directly.
//
// When it starts it asks the provider to check its dependencies. The answer
// may arrive on any thread; it is taken up on the main thread, in the first
// Update after it arrived. "Available" sets the provider up once for the
// run; any other answer is logged and screens and events stay dropped (no
// retry). Item views are sent whatever the state.
#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/analytics/analytics_provider.h"
#include "game/core/analytics.h"

namespace nail {

class AnalyticsManager : public eng::Component, public Analytics {
 public:
  static inline eng::Ref<AnalyticsManager> instance;

  // Until the check answers: the backend counts as unavailable for a reason
  // other than those it names.
  std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
  // True once the provider has been set up; screens and events are dropped
  // before that. Written on the main thread, read by the report calls.
  std::atomic<bool> vantorInitialized{false};

  // Main thread. Dropped before set-up.
  void AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className) override;
  void AnalyticsLogEvent(const std::string& name) override;
  // Main thread. Sent also before set-up.
  void AnalyticsLogItemViewEvent(const std::string& item_param, const std::string& item_value) override;

  // Replaces the provider; only before the manager has started (later calls
  // are logged and ignored). Without one, the manager makes the build's file
  // provider in the data folder the first time it needs a provider.
  void SetProvider(std::shared_ptr<AnalyticsProvider> provider);
  AnalyticsProvider* provider();

  static eng::GameObject* Create();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnDependencyCheck(DependencyStatus status);
  void SetUpProvider();

  std::shared_ptr<AnalyticsProvider> provider_;
  std::future<DependencyStatus> check_;
  bool started_ = false;
};

}  // namespace nail
