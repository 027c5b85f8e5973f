/*
 * Holds screen and event reports back until the backend has passed its dependency check. Start
 * asks for the check, Update polls its future, and an Available answer leads through
 * OnDependencyCheck to SetUpProvider, which raises the flag those reports test. The provider is
 * injected before Start or made on first use, and cannot be swapped afterwards.
 */
#include "game/analytics/analytics_manager.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "game/core/singleton.h"
#include "game/analytics/analytics_file_provider.h"

namespace nail {

namespace {
// The fixed identity every install reports under: it tells no player apart.
constexpr const char* kUserId = "uber_user_510";
constexpr auto kMinimumSession = std::chrono::seconds(10);
constexpr auto kSessionTimeout = std::chrono::minutes(30);
}  // namespace

void AnalyticsManager::Awake() { BecomeSurvivingSingleton(instance, this); }

void AnalyticsManager::Start() {
  // A component that is not the registered instance asks for no check, so its future stays invalid
  // and Update returns at once.
  if (instance.get() != this) return;
  started_ = true;
  check_ = provider()->CheckAndFixDependenciesAsync();
}

void AnalyticsManager::Update() {
  // The zero wait only polls, so a slow check never holds up a frame. Taking the answer with get()
  // makes the future invalid, so it is handled once.
  if (!check_.valid() || check_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Kept when get() throws, so a broken promise takes the same path as a refusal.
  DependencyStatus status = DependencyStatus::UnavailableOther;
  try {
    status = check_.get();
  } catch (const std::exception& e) {
    eng::log::error("Analytics dependency check gave no answer: {}", e.what());
  }
  OnDependencyCheck(status);
}

void AnalyticsManager::OnDependencyCheck(DependencyStatus status) {
  dependencyStatus.store(status);
  if (status != DependencyStatus::Available) {
    eng::log::error("Could not resolve all analytics dependencies: {}", ToString(status));
    return;
  }
  SetUpProvider();
}

void AnalyticsManager::SetUpProvider() {
  AnalyticsProvider* p = provider();
  p->SetAnalyticsCollectionEnabled(true);
  p->SetUserProperty("sign_up_method", "Google");
  p->SetUserId(kUserId);
  p->SetSessionDurations(kMinimumSession, kSessionTimeout);
  // Raised last, with release order matching the acquire loads in the report calls: whoever sees
  // true also sees the settings above applied.
  vantorInitialized.store(true, std::memory_order_release);
}

void AnalyticsManager::AnalyticsLogCurrentScreen(const std::string& screenName, const std::string& className) {
  if (!vantorInitialized.load(std::memory_order_acquire)) return;
  provider()->LogScreen(screenName, className);
}

void AnalyticsManager::AnalyticsLogEvent(const std::string& name) {
  if (!vantorInitialized.load(std::memory_order_acquire)) return;
  provider()->LogEvent(name);
}

void AnalyticsManager::AnalyticsLogItemViewEvent(const std::string& item_param, const std::string& item_value) {
  provider()->LogItemView(item_param, item_value);
}

void AnalyticsManager::SetProvider(std::shared_ptr<AnalyticsProvider> provider) {
  // Start has already sent the check to the present provider, so its answer must not be applied to
  // another one.
  if (started_) {
    eng::log::warn("AnalyticsManager: the provider cannot change once the dependency check has started");
    return;
  }
  provider_ = std::move(provider);
}

AnalyticsProvider* AnalyticsManager::provider() {
  if (!provider_)
    provider_ = std::make_shared<AnalyticsFileProvider>(eng::DataFolder::Path() / AnalyticsFileProvider::kFileName);
  return provider_.get();
}

eng::GameObject* AnalyticsManager::Create() {
  eng::GameObject* g = eng::CreateObject("AnalyticsManager");
  g->AddComponent<AnalyticsManager>();
  return g;
}

}  // namespace nail
