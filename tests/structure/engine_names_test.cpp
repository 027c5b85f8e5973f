// The engine names no product: every product string reaches it through the
// identity the game hands over at start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/command_line.h"
#include "engine/core/identity.h"
#include "engine/platform/reachability.h"
#include "game/game.h"

namespace fs = std::filesystem;

namespace {

// The search is a plain, case-sensitive substring match over the whole file, so comments and parts
// of longer words count too. An empty identity field would match at position 0 and fail for every
// file.
TEST(EngineNames, NoEngineFileNamesTheGame) {
  const fs::path engine = fs::path(NS_SOURCE_DIR) / "engine";
  ASSERT_TRUE(fs::is_directory(engine));
  const eng::AppIdentity game = nail::GameIdentity();
  for (const auto& e : fs::recursive_directory_iterator(engine)) {
    if (!e.is_regular_file()) continue;
    std::stringstream text;
    text << std::ifstream(e.path()).rdbuf();
    for (const std::string& word : {game.organisation, game.name, game.title, game.executable, game.envPrefix})
      EXPECT_EQ(text.str().find(word), std::string::npos) << e.path() << " names '" << word << "'";
  }
}

TEST(EngineNames, SwitchesAndUsageFollowTheIdentity) {
  // The identity is shared by the whole process, so it is kept here and put back before the last
  // check.
  const eng::AppIdentity saved = eng::Identity();
  eng::AppIdentity other;
  other.envPrefix = "OTHERGAME_";
  other.executable = "othergame";
  eng::SetIdentity(other);
  setenv("OTHERGAME_OFFLINE", "1", 1);
  EXPECT_FALSE(eng::IsInternetReachable());
  // Removed before the next check, so that the second answer rests on the ONLINE variable alone.
  unsetenv("OTHERGAME_OFFLINE");
  setenv("OTHERGAME_ONLINE", "1", 1);
  EXPECT_TRUE(eng::IsInternetReachable());
  unsetenv("OTHERGAME_ONLINE");
  // With a start position of 0, rfind can match only at the very beginning, so a result of 0 means
  // "starts with".
  EXPECT_EQ(eng::UsageText().rfind("usage: othergame ", 0), 0u) << eng::UsageText();
  eng::SetIdentity(saved);
  EXPECT_EQ(eng::UsageText().rfind("usage: nailsalon ", 0), 0u);
}

}  // namespace
