// The three bottle flips played by the real game from the decorator's
// unlock panel: a throw that lands standing up frees the tapped pattern and
// brings the decorator back; five misses show "Fail" and a replay goes
// through the house interstitial; the countdown runs out. The seed picks
// which of the three the bottle-flip button opens.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "program_scripts.h"

namespace {

using test::Holds;
using test::LockedPatterns;
using test::Play;
using test::Played;

struct GameCase {
  const char* game;
  std::uint64_t seed;  // opens this game from the chooser
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.game << " (seed " << c.seed << ")"; }

constexpr GameCase kGames[] = {{"flipbottle", 2}, {"flipbottlestair", 1}, {"flipbottleskateboard", 5}};

class BottleFlipProgramTest : public ::testing::TestWithParam<GameCase> {
 protected:
  Played Run(const std::string& script) { return Play(script, {.seed = GetParam().seed, .screen = "1080x1920"}); }
};

TEST_P(BottleFlipProgramTest, AThrowThatLandsStandingUpFreesTheItemAndReturns) {
  Played p = Run(std::string("bottle_win_") + GetParam().game + ".txt");
  ASSERT_EQ(p.status, 0) << p.tail();
  EXPECT_NE(p.log.find("Won the game !!!!"), std::string::npos);
  const auto locked = LockedPatterns(p.prefs);
  ASSERT_FALSE(locked.empty());
  EXPECT_FALSE(Holds(locked, "9")) << "the tapped pattern is free";
  EXPECT_TRUE(Holds(locked, "10")) << "and only that one";
  const nlohmann::json* hand = test::FindInTree(p.tree, "Hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ((*hand)["scale"][0].get<double>(), 1.0) << "back in the nail decorator at full size";
  EXPECT_EQ(test::FindInTree(p.tree, std::string(GetParam().game) + "World"), nullptr) << "the game is unloaded";
}

TEST_P(BottleFlipProgramTest, FiveMissesFailAndAReplayShowsTheInterstitialFirst) {
  Played p = Run(std::string("bottle_lose_") + GetParam().game + ".txt");
  ASSERT_EQ(p.status, 0) << p.tail();
  EXPECT_NE(p.log.find("Game Over...!"), std::string::npos);
  EXPECT_NE(p.log.find("HandleInterstitialClosed event received"), std::string::npos);
  EXPECT_TRUE(Holds(LockedPatterns(p.prefs), "9")) << "a loss frees nothing";
}

INSTANTIATE_TEST_SUITE_P(EachGame, BottleFlipProgramTest, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.game); });

TEST(BottleFlipProgramTimeout, TheCountdownRunsOutWithFail) {
  Played p = Play("bottle_timeout.txt", {.seed = 2, .screen = "1080x1920"});
  ASSERT_EQ(p.status, 0) << p.tail();
  EXPECT_NE(p.log.find("Unload the scene"), std::string::npos);
  EXPECT_TRUE(Holds(LockedPatterns(p.prefs), "9"));
}

}  // namespace
