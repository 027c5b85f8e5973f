#pragma once
// Plays a program script with the real game in a fresh folder and reads back
// what it left: its exit status, its log, the preferences ("dump-prefs
// prefs.json") and the object tree ("dump-tree tree.json"), when written.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

struct Played {
  int status = -1;
  std::string log;
  nlohmann::json prefs;
  nlohmann::json tree;
  // The end of the log, for a failure message.
  std::string tail() const { return log.substr(log.size() > 3000 ? log.size() - 3000 : 0); }
};

struct PlayOptions {
  std::uint64_t seed = 3;
  std::string screen = "360x640";
  // "NAME=value", set for the child only.
  std::vector<std::string> env;
};

// Headless and without drawing (the scripts' screenshots are not kept).
Played Play(const std::string& script, const PlayOptions& options = {});

// A locked list of the stored preferences, e.g. "Pattern".
std::vector<std::string> LockedItems(const nlohmann::json& prefs, const std::string& type);
inline std::vector<std::string> LockedPatterns(const nlohmann::json& prefs) { return LockedItems(prefs, "Pattern"); }
bool Holds(const std::vector<std::string>& v, const std::string& name);
// The first object named `name` in a dumped tree, or null.
const nlohmann::json* FindInTree(const nlohmann::json& tree, const std::string& name);

}  // namespace test
