// What a child sees of the decorator's controls: the hint to the paint tools,
// which tool is on, and a touched sticker's flash.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/decorator/populate_pickers.h"
#include "game/decorator/sticker.h"
#include "game/hand/hand.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_layout.h"
#include "support/game_fixture.h"

namespace {

using nail::Finger;

// Each test opens the decorator from the home screen and focuses a finger, so that the tools are
// in reach, and then judges the controls by what the scene holds. Guides are counted as live
// components, the lit tool is known by an active halo under its button, and the flash is read from
// the sticker's alpha. Waits between a tap and the next look matter, because panels and slides
// need time to finish.
class DecoratorControlsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("naildecorator", 1.8));
  }
  // Each match adds 1, so a guide made twice gives 2 and fails a test that wants exactly one.
  static int ActiveGuides(const std::string& identity) {
    int n = 0;
    for (auto* g : eng::FindObjectsOfType<nail::HandGuideAnimation>()) n += g->identity == identity;
    return n;
  }
  // A missing button or halo also counts as unlit, so a false answer says something only beside a
  // true one for the same button.
  static bool HaloOn(const char* button) {
    eng::GameObject* b = eng::FindObject(button);
    if (!b) return false;
    for (eng::Transform* c : b->transform().children())
      if (c->gameObject().name() == "selectedHalo") return c->gameObject().activeInHierarchy();
    return false;
  }
};

TEST_F(DecoratorControlsTest, PaintToolHintShowsOncePerInstall) {
  Focus(Finger::Type::MIDDLE);
  EXPECT_EQ(ActiveGuides("HandGuide_PaintToolChooser"), 1) << "the hint sweeps along the tool buttons";
  // The key comes from the guide class itself, so the test follows a change in how keys are built.
  EXPECT_EQ(eng::Preferences::GetInt(nail::HandGuideAnimation::MarkKey("HandGuide_PaintToolChooser"), 0), 1);
  Tap("@showHandBtn");
  // Time for the hand to return to the whole view; focusing another finger then gives the hint a
  // second occasion to show.
  Seconds(3);
  Focus(Finger::Type::RING);
  EXPECT_EQ(ActiveGuides("HandGuide_PaintToolChooser"), 0) << "shown once only";
}

TEST_F(DecoratorControlsTest, TheToolInUseIsLitAndStaysSoAcrossAnUnpickedPicker) {
  Focus(Finger::Type::MIDDLE);
  EXPECT_TRUE(HaloOn("ColorBtn"));
  EXPECT_FALSE(HaloOn("EaserBtn"));
  Tap("@EaserBtn");
  Frames(2);
  EXPECT_TRUE(HaloOn("EaserBtn"));
  EXPECT_FALSE(HaloOn("ColorBtn"));
  // Opening the colour picker and closing it without a pick keeps the
  // eraser, and it still shows.
  Tap("@ColorBtn");
  // The picker must be open before its close button can be tapped.
  Seconds(0.6);
  Tap("@closeBtn");
  Seconds(0.6);
  EXPECT_EQ(nail::GameData::Instance().decorType(), nail::DecorType::EASER);
  EXPECT_TRUE(HaloOn("EaserBtn"));
  EXPECT_FALSE(HaloOn("ColorBtn"));
  // A pick moves the light to its tool.
  Tap("@ColorBtn");
  Seconds(0.6);
  Tap("@1_hong3");
  Frames(2);
  EXPECT_TRUE(HaloOn("ColorBtn"));
  EXPECT_FALSE(HaloOn("EaserBtn"));
}

TEST_F(DecoratorControlsTest, ATouchedStickerBlinks) {
  Focus(Finger::Type::MIDDLE);
  nail::PopulatePickers::instance->PopulateGrid("StickerBtn");
  Frames(1);
  eng::FindObject("1")->GetComponent<eng::Button>()->onClick.Invoke();
  // The new sticker needs time to settle at full alpha, the level from which the dip and the
  // return below are measured.
  Seconds(1.5);
  auto stickers = eng::FindObjectsOfType<nail::Sticker>();
  ASSERT_EQ(stickers.size(), 1u);
  auto* sr = stickers[0]->gameObject().GetComponent<eng::SpriteRenderer>();
  ASSERT_FLOAT_EQ(sr->color().a, 1.0f);
  EXPECT_LT(LowestAlphaAfterTouch(stickers[0]->gameObject()), 0.5f) << "the flash must be seen";
  Seconds(1);
  EXPECT_FLOAT_EQ(sr->color().a, 1.0f) << "and end as it began";
}

}  // namespace
