/*
 * Gives statuses and reports a short readable form, with the status text used in the manager's
 * log. The switches have no default, so a compiler can warn when an enumerator is added without
 * its text.
 */
#include "game/analytics/analytics_provider.h"

namespace nail {

std::string ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a number outside the enumerators: 99 cast to the enum gives "Unknown(99)".
  return "Unknown(" + std::to_string(static_cast<int>(status)) + ")";
}

std::string ToString(const AnalyticsReport& report) {
  switch (report.kind) {
    // For example "screen HandChooserScene / HandChooser".
    case AnalyticsReport::Kind::Screen: return "screen " + report.name + " / " + report.value;
    case AnalyticsReport::Kind::Event: return "event " + report.name;
    case AnalyticsReport::Kind::ItemView: return "item_view " + report.name + " = " + report.value;
  }
  return "?";
}

}  // namespace nail
