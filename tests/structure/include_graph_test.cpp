// The folders of game/ depend one way, and the engine knows nothing of the
// game: read from the #include lines of the tree itself, so a new include
// that closes a loop fails here with the loop spelled out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folder of a file relative to the source root: "game/decorator",
// "engine/ui", or "game" for the composition root's own files.
std::string FolderOf(const fs::path& relative) {
  auto it = relative.begin();
  std::string top = it->string();
  ++it;
  fs::path rest;
  for (; it != relative.end(); ++it) rest /= *it;
  if (!rest.has_parent_path()) return top;
  return top + "/" + rest.begin()->string();
}

struct IncludeGraph {
  // folder -> folders it includes from, with one file that does it
  std::map<std::string, std::map<std::string, std::string>> edges;
};

// The quoted path of an `#include "engine/..."` or `"game/..."` line, or "".
std::string IncludedPath(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  const size_t open = line.find('"', i + 7), close = open == std::string::npos ? open : line.find('"', open + 1);
  if (close == std::string::npos) return "";
  const std::string path = line.substr(open + 1, close - open - 1);
  return path.starts_with("engine/") || path.starts_with("game/") ? path : "";
}

IncludeGraph ReadIncludeGraph(const fs::path& root) {
  IncludeGraph g;
  for (const char* top : {"engine", "game"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root / top)) {
      if (!e.is_regular_file()) continue;
      const auto ext = e.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      const fs::path rel = fs::relative(e.path(), root);
      const std::string from = FolderOf(rel);
      g.edges[from];
      std::ifstream in(e.path());
      std::string line;
      while (std::getline(in, line)) {
        const std::string included = IncludedPath(line);
        if (included.empty()) continue;
        const std::string to = FolderOf(fs::path(included));
        if (to != from) g.edges[from].emplace(to, rel.string());
      }
    }
  }
  return g;
}

// A loop of folders ("a -> b -> a", each step with the file that makes it),
// or an empty text when there is none.
std::string FindCycle(const IncludeGraph& g) {
  enum Mark { kNew, kOnPath, kDone };
  std::map<std::string, Mark> mark;
  std::vector<std::string> path;
  std::string found;
  std::function<bool(const std::string&)> visit = [&](const std::string& n) {
    mark[n] = kOnPath;
    path.push_back(n);
    auto it = g.edges.find(n);
    if (it != g.edges.end())
      for (const auto& [to, file] : it->second) {
        if (mark[to] == kOnPath) {
          auto start = std::find(path.begin(), path.end(), to);
          for (auto p = start; p != path.end(); ++p) {
            auto next = (p + 1 == path.end()) ? to : *(p + 1);
            found += *p + " -> " + next + " (" + g.edges.at(*p).at(next) + ")\n";
          }
          return true;
        }
        if (mark[to] == kNew && visit(to)) return true;
      }
    path.pop_back();
    mark[n] = kDone;
    return false;
  };
  for (const auto& [n, _] : g.edges)
    if (mark[n] == kNew && visit(n)) break;
  return found;
}

class PlantedTree : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("include_graph_" + std::to_string(::getpid()));
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }
  void File(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
};

TEST_F(PlantedTree, ACycleBetweenFoldersIsFoundAndNamed) {
  File("game/core/a.h", "#pragma once\n");
  File("game/hand/hand.cpp", "#include \"game/core/a.h\"\n#include \"game/hand/hand.h\"\n");
  File("game/decorator/panel.cpp", "#include \"game/hand/hand.h\"\n");
  EXPECT_EQ(FindCycle(ReadIncludeGraph(root)), "") << "one-way includes and includes within a folder are fine";

  File("game/hand/stage.cpp", "  #include \"game/decorator/panel.h\"  // calls up\n");
  EXPECT_EQ(FindCycle(ReadIncludeGraph(root)),
            "game/decorator -> game/hand (game/decorator/panel.cpp)\n"
            "game/hand -> game/decorator (game/hand/stage.cpp)\n");
}

TEST_F(PlantedTree, TheCompositionRootIsItsOwnFolder) {
  File("game/start_scene.cpp", "#include \"game/home/home_scene.h\"\n");
  File("game/home/home_scene.cpp", "#include \"game/start_scene.h\"\n");
  EXPECT_NE(FindCycle(ReadIncludeGraph(root)), "") << "a screen that includes the root closes a loop";
}

const fs::path kSource = NS_SOURCE_DIR;

// The engine is one layer below the game (its own folders call each other,
// the core and the routines for one); inside game/ each folder is a layer.
IncludeGraph GameFolders(const IncludeGraph& all) {
  IncludeGraph g;
  for (const auto& [from, tos] : all.edges) {
    if (!from.starts_with("game")) continue;
    g.edges[from];
    for (const auto& [to, file] : tos)
      if (to.starts_with("game")) g.edges[from].emplace(to, file);
  }
  return g;
}

TEST(IncludeGraph, GameFoldersDependOneWay) {
  const IncludeGraph g = GameFolders(ReadIncludeGraph(kSource));
  ASSERT_GT(g.edges.size(), 8u) << "the tree was not found at " << kSource;
  EXPECT_EQ(FindCycle(g), "");
}

TEST(IncludeGraph, TheEngineIncludesNothingOfTheGame) {
  const IncludeGraph g = ReadIncludeGraph(kSource);
  for (const auto& [from, tos] : g.edges) {
    if (!from.starts_with("engine")) continue;
    for (const auto& [to, file] : tos) EXPECT_FALSE(to.starts_with("game")) << file << " includes " << to;
  }
}

TEST(IncludeGraph, NoScreenIncludesTheCompositionRoot) {
  const IncludeGraph g = ReadIncludeGraph(kSource);
  for (const auto& [from, tos] : g.edges) {
    if (from == "game") continue;
    for (const auto& [to, file] : tos) EXPECT_NE(to, "game") << file;
  }
}

}  // namespace
