// The settings fan's ways out of the game, information and share, open
// only for a grown-up who passed the gate.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/core/parental_gate.h"
#include "support/exit_fixture.h"

namespace {

using SettingsGateTest = test::ExitFixture;

TEST_F(SettingsGateTest, InformationAndShareWaitForTheGate) {
  Tap("@settingBtn");
  Seconds(0.6);
  Tap("@shareBtn");
  ASSERT_TRUE(nail::ParentalGate::instance);
  EXPECT_TRUE(shared.empty());
  Tap("@key" + std::to_string(WrongKey()));
  Frames(1);
  EXPECT_TRUE(shared.empty());
  Tap("@shareBtn");
  PassGate();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_NE(shared[0].find("https://"), std::string::npos);

  Tap("@infoBtn");
  ASSERT_TRUE(nail::ParentalGate::instance);
  EXPECT_EQ(eng::FindObject("infoPanel"), nullptr);
  Tap("@key" + std::to_string(WrongKey()));
  Frames(1);
  EXPECT_EQ(eng::FindObject("infoPanel"), nullptr);
  Tap("@infoBtn");
  PassGate();
  EXPECT_NE(eng::FindObject("infoPanel"), nullptr);
  EXPECT_EQ(shared.size(), 1u);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
