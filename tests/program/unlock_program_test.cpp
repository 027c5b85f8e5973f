// The unlock road played end to end by the real game: a locked pattern in the
// decorator freed for good, and the stored lists read back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Played {
  int status = -1;
  std::string log;
  nlohmann::json prefs;
};

// Plays one of the program scripts at 1080 x 1920 in a fresh folder; the
// script ends with "dump-prefs prefs.json".
// `env` ("NAME=value") is set for the child only.
Played Play(const std::string& script, const std::vector<std::string>& env = {}) {
  const fs::path dir = test::MakeTempDir("unlock-" + script);
  std::vector<std::string> args{"--headless", "--screen", "1080x1920", "--seed", "3", "--data-dir",
                                (dir / "data").string(), "--script", std::string(NS_PROGRAM_SCRIPTS) + "/" + script};
  for (const auto& e : env) {
    auto eq = e.find('=');
    setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
  }
  test::Child c = test::Spawn(NS_GAME_EXE, args, dir.string());
  Played p;
  p.status = test::Finish(c, &p.log);
  for (const auto& e : env) unsetenv(e.substr(0, e.find('=')).c_str());
  std::ifstream in(dir / "prefs.json");
  p.prefs = nlohmann::json::parse(in, nullptr, false);
  fs::remove_all(dir);
  return p;
}

std::vector<std::string> LockedPatterns(const nlohmann::json& prefs) {
  if (!prefs.is_object() || !prefs.contains("Pattern_locked_item_list_key")) return {};
  auto list = nlohmann::json::parse(prefs["Pattern_locked_item_list_key"].get<std::string>(), nullptr, false);
  return list.is_array() ? list.get<std::vector<std::string>>() : std::vector<std::string>{};
}

bool Holds(const std::vector<std::string>& v, const std::string& name) {
  return std::find(v.begin(), v.end(), name) != v.end();
}

// Each mini-game lost once, replayed through an interstitial and won.
struct MiniGameScript {
  const char* script;
  const char* game;
};

class UnlockByMiniGameTest : public testing::TestWithParam<MiniGameScript> {};

TEST_P(UnlockByMiniGameTest, AWonMiniGameFreesTheTappedPattern) {
  const MiniGameScript c = GetParam();
  Played p = Play(c.script);
  ASSERT_EQ(p.status, 0) << p.log.substr(p.log.size() > 3000 ? p.log.size() - 3000 : 0);
  auto locked = LockedPatterns(p.prefs);
  ASSERT_FALSE(locked.empty());
  EXPECT_FALSE(Holds(locked, "9"));
  EXPECT_TRUE(Holds(locked, "10")) << "only the tapped one";
  const auto lost = p.log.find(std::string(c.game) + ": lost");
  ASSERT_NE(lost, std::string::npos);
  EXPECT_NE(p.log.find("HandleInterstitialClosed event received", lost), std::string::npos)
      << "the replay's interstitial";
  EXPECT_NE(p.log.find(std::string(c.game) + ": won", lost), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Games, UnlockByMiniGameTest,
                         testing::Values(MiniGameScript{"unlock_by_game.txt", "puzzle"},
                                         MiniGameScript{"unlock_by_memory.txt", "memory"},
                                         MiniGameScript{"unlock_by_flying.txt", "FlappyBird"}),
                         [](const testing::TestParamInfo<MiniGameScript>& info) {
                           return std::string(info.param.game);
                         });

TEST(UnlockProgramTest, AWatchedVideoFreesTheTappedPattern) {
  Played p = Play("unlock_by_video.txt", {"NAILSALON_ADS=video", "NAILSALON_ONLINE=1"});
  ASSERT_EQ(p.status, 0) << p.log.substr(p.log.size() > 3000 ? p.log.size() - 3000 : 0);
  auto locked = LockedPatterns(p.prefs);
  ASSERT_FALSE(locked.empty());
  EXPECT_FALSE(Holds(locked, "9"));
  EXPECT_TRUE(Holds(locked, "10"));
  const auto reward = p.log.find("HandleRewardBasedVideo Rewarded event received for 1 coins");
  ASSERT_NE(reward, std::string::npos);
  EXPECT_NE(p.log.find("HandleRewardBasedVideo Closed event received", reward), std::string::npos);
}

}  // namespace
