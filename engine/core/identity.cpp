/*
 * Keeps the program's identity in one static, which holds the defaults until SetIdentity replaces
 * it and renames the logger.
 */
#include "engine/core/identity.h"

#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {
AppIdentity& Current() {
  static AppIdentity identity;
  return identity;
}
}  // namespace

void SetIdentity(AppIdentity identity) {
  Current() = std::move(identity);
  log::SetName(Current().logName);
}

const AppIdentity& Identity() { return Current(); }

// With the default prefix, "OFFLINE" gives "GAME_OFFLINE".
std::string EnvName(std::string_view switchName) { return Current().envPrefix + std::string(switchName); }

}  // namespace eng
