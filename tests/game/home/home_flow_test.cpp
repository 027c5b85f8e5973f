// The game booted headless, driven like a player: home, Play, the loading
// routine, the settings fan.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/core/game_data.h"
#include "game/core/parental_gate.h"
#include "game/home/setting_manager.h"
#include "support/game_fixture.h"

namespace {

class HomeFlowTest : public test::GameFixture {
 protected:
  // The times are on the world's clock, in log order, so they can be set against the moment of a
  // tap.
  std::vector<double> PlayTimes(const std::string& clip) {
    std::vector<double> t;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == clip && e.event == eng::PlayEvent::Play) t.push_back(e.time);
    return t;
  }
  std::vector<double> StopTimes(const std::string& clip) {
    std::vector<double> t;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == clip && e.event == eng::PlayEvent::Stop) t.push_back(e.time);
    return t;
  }
};

TEST_F(HomeFlowTest, PlayLoadsTheHandChooserWithTheLoadingSoundInBetween) {
  ASSERT_TRUE(WaitForScene("home"));
  Frames(5);
  // Read before the tap, because the tap itself runs frames and would shift the zero point of the
  // delays measured below.
  double tapped = app->world().time().time;
  Tap("@playBtn");
  EXPECT_NE(eng::FindObject("loadingSceneAnimation"), nullptr);
  EXPECT_EQ(eng::FindObject("playBtn"), nullptr) << "the home UI hides";
  ASSERT_TRUE(WaitForScene("handchooser", 3));
  auto plays = PlayTimes("loading");
  ASSERT_EQ(plays.size(), 1u);
  // The sound starts half a second after the tap and stops one second later; 0.05 s allows for
  // about three frames at 60 per second.
  EXPECT_NEAR(plays[0] - tapped, 0.5, 0.05);
  auto stops = StopTimes("loading");
  ASSERT_FALSE(stops.empty());
  // The sound may be stopped more than once, so only the first stop is timed.
  EXPECT_NEAR(stops[0] - tapped, 1.5, 0.05);
  EXPECT_EQ(PlayTimes("click").size(), 1u);
}

TEST_F(HomeFlowTest, ReturningHomeResetsTheChoicesButNotTheModeOrCounter) {
  ASSERT_TRUE(WaitForScene("home"));
  Tap("@playBtn");
  ASSERT_TRUE(WaitForScene("handchooser", 3));
  auto& d = nail::GameData::Instance();
  d.setHandType(nail::HandType::BROWN);
  d.setPlayMode(nail::PlayMode::TakePicture);
  // Asking for the order also advances the counter. Had the trip home reset it, the next call
  // could not be relied on to give order + 1.
  int order = d.GetNextOrderInLayer();
  Frames(2);
  Tap("@homeBtn");
  ASSERT_TRUE(WaitForScene("home", 3));
  Frames(2);
  EXPECT_EQ(d.handType(), nail::HandType::YELLOW);
  EXPECT_EQ(d.activeFingerType(), nail::Finger::Type::MIDDLE);
  EXPECT_EQ(d.playMode(), nail::PlayMode::TakePicture);
  EXPECT_EQ(d.GetNextOrderInLayer(), order + 1);
}

TEST_F(HomeFlowTest, SettingsFanSwitchesAreStoredAsText) {
  ASSERT_TRUE(WaitForScene("home"));
  Frames(2);
  EXPECT_TRUE(eng::FindObject("musicSource") != nullptr);
  Tap("@settingBtn");
  Frames(3);
  auto* sm = eng::FindObjectOfType<nail::SettingManager>();
  ASSERT_NE(sm, nullptr);
  EXPECT_TRUE(sm->sliding()) << "the fan is sliding out";
  // If this tap counted, it would turn the fan back and isOpen would be false below.
  Tap("@settingBtn");  // ignored while it slides
  Seconds(0.6);
  EXPECT_TRUE(sm->isOpen);
  Tap("@soundBtn");
  // The switches are stored as the words "False" and "True" with a capital, so code that reads or
  // sets these keys has to use the same spelling.
  EXPECT_EQ(eng::Preferences::GetString("isSoundOn"), "False");
  Tap("@musicBtn");
  EXPECT_EQ(eng::Preferences::GetString("isMusicOn"), "False");
  Tap("@soundBtn");
  EXPECT_EQ(eng::Preferences::GetString("isSoundOn"), "True");
  // Information is for grown-ups: the gate comes first.
  Tap("@infoBtn");
  EXPECT_EQ(eng::FindObject("infoPanel"), nullptr);
  ASSERT_TRUE(nail::ParentalGate::instance);
  // The gate shows a new sum or code through answer(); its digits are tapped in the order given,
  // one key for each.
  for (int digit : nail::ParentalGate::instance->answer()) Tap("@key" + std::to_string(digit));
  EXPECT_NE(eng::FindObject("infoPanel"), nullptr);
  Tap("@closeInfoBtn");
  EXPECT_EQ(eng::FindObject("infoPanel"), nullptr);
  Tap("@settingBtn");
  Seconds(0.5);
  EXPECT_FALSE(sm->isOpen);
  EXPECT_EQ(eng::FindObject("musicBtn"), nullptr);

  // A new run reads the stored switches: music stays off.
  Boot(730, 1334, false);
  ASSERT_TRUE(WaitForScene("home"));
  Frames(3);
  auto* music = eng::FindObject("musicSource");
  ASSERT_NE(music, nullptr);
  // Looks at the stored text: booting again must not write a default over the player's choice.
  EXPECT_EQ(eng::Preferences::GetString("isMusicOn"), "False");
}

}  // namespace
