// The unlock road played end to end by the real game: a locked pattern in the
// decorator freed for good, and the stored lists read back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_scripts.h"

namespace {

using test::Holds;
using test::LockedPatterns;
using test::Play;
using test::Played;

// Each mini-game lost once, replayed through an interstitial and won.
struct MiniGameScript {
  const char* script;
  // The name that starts the game's log lines, as in "puzzle: lost". It also becomes the test's
  // suffix, so it may hold only letters, digits and underscores.
  const char* game;
};

class UnlockByMiniGameTest : public testing::TestWithParam<MiniGameScript> {};

TEST_P(UnlockByMiniGameTest, AWonMiniGameFreesTheTappedPattern) {
  const MiniGameScript c = GetParam();
  Played p = Play(c.script);
  ASSERT_EQ(p.status, 0) << p.log.substr(p.log.size() > 3000 ? p.log.size() - 3000 : 0);
  auto locked = LockedPatterns(p.prefs);
  // LockedItems also returns an empty list when the preferences are missing or unreadable. Without
  // this check, the test that "9" is gone would then pass for the wrong reason.
  ASSERT_FALSE(locked.empty());
  EXPECT_FALSE(Holds(locked, "9"));
  EXPECT_TRUE(Holds(locked, "10")) << "only the tapped one";
  // Both later searches start from this position, so the interstitial and the win must come after
  // the loss. Their order between themselves is not checked.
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
  // Seed and screen keep their defaults. The two variables are set only while this play runs and
  // are removed afterwards.
  Played p = Play("unlock_by_video.txt", {.env = {"NAILSALON_ADS=video", "NAILSALON_ONLINE=1"}});
  ASSERT_EQ(p.status, 0) << p.log.substr(p.log.size() > 3000 ? p.log.size() - 3000 : 0);
  auto locked = LockedPatterns(p.prefs);
  ASSERT_FALSE(locked.empty());
  // The pair of checks shows that one item was freed and not the whole list: "9" must be gone
  // while "10" is still locked.
  EXPECT_FALSE(Holds(locked, "9"));
  EXPECT_TRUE(Holds(locked, "10"));
  const auto reward = p.log.find("HandleRewardBasedVideo Rewarded event received for 1 coins");
  ASSERT_NE(reward, std::string::npos);
  // Searching from the reward's position requires a close event after it; one logged only before
  // the reward would not count.
  EXPECT_NE(p.log.find("HandleRewardBasedVideo Closed event received", reward), std::string::npos);
}

}  // namespace
