// The settings fan tapped as fast as a child taps: every round of opening
// and closing ends where it started.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "game/home/setting_manager.h"
#include "support/game_fixture.h"

namespace {

class SettingsFanTest : public test::GameFixture {
 protected:
  static std::vector<float> FanX() {
    std::vector<float> x;
    for (const char* n : {"musicBtn", "soundBtn", "infoBtn", "shareBtn"}) {
      eng::GameObject* g = eng::FindObject(n);
      x.push_back(g ? g->transform().position().x : -1e9f);
    }
    return x;
  }
};

TEST_F(SettingsFanTest, QuickRoundsEndWhereTheyStarted) {
  ASSERT_TRUE(WaitForScene("home"));
  Frames(2);
  auto* sm = eng::FindObjectOfType<nail::SettingManager>();
  ASSERT_NE(sm, nullptr);
  Tap("@settingBtn");
  Seconds(1);
  ASSERT_TRUE(sm->isOpen);
  const std::vector<float> open = FanX();
  Tap("@settingBtn");
  Seconds(1);
  ASSERT_FALSE(sm->isOpen);

  // Five rounds, the gear tapped again the moment the slide out ends (while
  // the fan settles back from its overshoot) and once more mid-way.
  for (int round = 0; round < 5; ++round) {
    Tap("@settingBtn");
    Seconds(0.32);
    Tap("@settingBtn");
    Seconds(0.1);
    Tap("@settingBtn");
    Seconds(0.35);
  }
  Seconds(1);
  if (!sm->isOpen) {
    Tap("@settingBtn");
    Seconds(1);
  }
  ASSERT_TRUE(sm->isOpen);
  const std::vector<float> again = FanX();
  for (size_t i = 0; i < open.size(); ++i) EXPECT_NEAR(again[i], open[i], 0.5f) << "fan button " << i;
  // The share button, last of the fan, stays clear of the screen's edge.
  std::string why;
  auto share = app->ResolveTarget("@shareBtn", why);
  ASSERT_TRUE(share) << why;
  EXPECT_LT(share->x, eng::Screen::width() - 40.0f);
}

}  // namespace
