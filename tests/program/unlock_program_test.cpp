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

TEST(UnlockProgramTest, AWonMiniGameFreesTheTappedPattern) {
  Played p = Play("unlock_by_game.txt");
  ASSERT_EQ(p.status, 0) << p.log.substr(p.log.size() > 3000 ? p.log.size() - 3000 : 0);
  auto locked = LockedPatterns(p.prefs);
  ASSERT_FALSE(locked.empty());
  EXPECT_FALSE(Holds(locked, "9"));
  EXPECT_TRUE(Holds(locked, "10")) << "only the tapped one";
  EXPECT_NE(p.log.find("puzzle: won"), std::string::npos);
  EXPECT_NE(p.log.find("HandleInterstitialClosed event received"), std::string::npos) << "the replay's interstitial";
}

TEST(UnlockProgramTest, AWatchedVideoFreesTheTappedPattern) {
  Played p = Play("unlock_by_video.txt", {.env = {"NAILSALON_ADS=video", "NAILSALON_ONLINE=1"}});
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
