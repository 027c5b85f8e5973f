/*
 * Runs a named play script in the game inside a temporary folder and turns what the run leaves
 * behind into plain values. Play waits for the child, then reads both JSON files before it deletes
 * the folder, so the result does not depend on anything on disk. The lookup functions work on that
 * parsed JSON and answer with an empty list or null when something is absent. Extra variables pass
 * through this process's own environment, so plays that set them must not overlap on several
 * threads.
 */
#include "program_scripts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/child_process.h"
#include "support/game_fixture.h"

namespace test {

namespace fs = std::filesystem;

namespace {

// A missing file gives a null value and malformed text a discarded one, without throwing. Neither
// is an object, so the lookups below simply find nothing.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// Searches depth first, testing a node before what lies under it. The pointer returned points into
// the caller's tree and is valid only while that tree lives unchanged.
const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (node.is_object() && node.value("name", "") == name) return &node;
  for (const char* key : {"children", "objects", "scenes"})
    if (node.is_object() && node.contains(key))
      for (const auto& child : node[key])
        if (const nlohmann::json* found = FindNode(child, name)) return found;
  return nullptr;
}

}  // namespace

Played Play(const std::string& script, const PlayOptions& options) {
  const fs::path dir = MakeTempDir("play-" + script);
  std::vector<std::string> args{"--headless", "--no-render",
                                "--screen",   options.screen,
                                "--seed",     std::to_string(options.seed),
                                "--data-dir", (dir / "data").string(),
                                "--script",   std::string(NS_PROGRAM_SCRIPTS) + "/" + script};
  for (const auto& e : options.env) {
    // Splits at the first '=', so a value may contain more of them: "NAILSALON_ONLINE=1" has it at
    // index 16, giving the name before it and "1" after.
    auto eq = e.find('=');
    setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
  }
  Child c = Spawn(NS_GAME_EXE, args, dir.string());
  Played p;
  p.status = Finish(c, &p.log);
  for (const auto& e : options.env) unsetenv(e.substr(0, e.find('=')).c_str());
  p.prefs = ReadJson(dir / "prefs.json");
  p.tree = ReadJson(dir / "tree.json");
  fs::remove_all(dir);
  return p;
}

std::vector<std::string> LockedItems(const nlohmann::json& prefs, const std::string& type) {
  const std::string key = type + "_locked_item_list_key";
  if (!prefs.is_object() || !prefs.contains(key)) return {};
  // The preference is a string that itself holds a JSON array, hence a second parse.
  auto list = nlohmann::json::parse(prefs[key].get<std::string>(), nullptr, false);
  return list.is_array() ? list.get<std::vector<std::string>>() : std::vector<std::string>{};
}

bool Holds(const std::vector<std::string>& v, const std::string& name) {
  return std::find(v.begin(), v.end(), name) != v.end();
}

const nlohmann::json* FindInTree(const nlohmann::json& tree, const std::string& name) { return FindNode(tree, name); }

}  // namespace test
