/*
 * Joins one server address with two paths from a JSON table. Either both links are filled or both
 * are empty, so testing one is enough.
 */
#include "game/promotion/promotion_settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/resource_store.h"

namespace nail::promotion {

Links ReadLinks() {
  auto text = eng::Resources::LoadText("Data/promotion");
  // A missing table gives a null value and a broken one a discarded value; neither is an object,
  // so one test covers both.
  const auto table = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!table.is_object()) {
    eng::log::warn("Data/promotion is missing or broken: no promotion updates");
    return {};
  }
  auto field = [&](const char* key) {
    auto it = table.find(key);
    return it != table.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  std::string server = field("server");
  // A variable that is set but empty leaves the table's server in force.
  if (const char* env = std::getenv("NAILSALON_PROMOTION_SERVER"); env && *env) server = env;
  while (!server.empty() && server.back() == '/') server.pop_back();
  const std::string version = field("versionPath"), package = field("packagePath");
  if (server.empty() || version.empty() || package.empty()) return {};
  // Plain joining: the server has lost its trailing slashes, so each path must bring its leading
  // one. "host//" and "/v.txt" give "host/v.txt".
  return {server + version, server + package};
}

}  // namespace nail::promotion
