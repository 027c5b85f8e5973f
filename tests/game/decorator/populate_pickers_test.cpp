// The nail decorator's item picker, used through its grid cells the way a
// child taps them.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/decorator/populate_pickers.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "game/paint/paint_manager.h"
#include "game/paint/pigmentor.h"
#include "game/unlock/lock_item_manager.h"
#include "support/game_fixture.h"

namespace {

using nail::DecorType;
using nail::PopulatePickers;

// The picker is filled by the name of a tool button, and its cells are then clicked through their
// own handlers. A free item changes the middle finger's canvas or puts a sticker on its nail; a
// locked one is noted in the preferences and opens the unlock panel. The middle finger is focused
// during setup so that a pick has a nail to act on. After each fill a frame must pass before the
// cells are used.
class PickersTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
    nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(nail::Finger::Type::MIDDLE));
    // The hand must have finished moving to the finger before a test picks anything.
    Seconds(3.0);
    picker = PopulatePickers::instance.get();
    ASSERT_NE(picker, nullptr);
  }
  // The log holds everything played so far, so tests note the count before an action and compare
  // the difference. Entries for other events, such as a stop, are left out.
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == clip && e.event == eng::PlayEvent::Play) ++n;
    return n;
  }
  // A null reference is allowed, so a missing cell fails the name comparison instead of crashing.
  static std::string CellName(const eng::Ref<eng::Button>& b) { return b ? b->gameObject().name() : ""; }
  // The lock is the cell's second child, and its own active flag is read, whatever its parents'
  // state. A cell that is not there also reads as unlocked.
  static bool Locked(const std::string& name) {
    eng::GameObject* cell = eng::FindObject(name);
    return cell && cell->transform().GetChild(1)->gameObject().activeSelf();
  }
  // Taps a grid cell, scrolled into view or not.
  void TapCell(const std::string& name) {
    eng::GameObject* cell = eng::FindObject(name);
    // A failed assertion leaves this helper only, and the calling test carries on.
    ASSERT_NE(cell, nullptr) << name;
    cell->GetComponent<eng::Button>()->onClick.Invoke();
    Frames(1);
  }
  nail::Pigmentor* Middle() {
    for (auto* p : eng::FindObjectsOfType<nail::Pigmentor>())
      if (p->fingerType == nail::Finger::Type::MIDDLE) return p;
    return nullptr;
  }
  // Not owned: the screen's own picker, valid while the decorator is open.
  PopulatePickers* picker = nullptr;
};

TEST_F(PickersTest, ColourGridAlternatesColoursAndGlitterWithLocks) {
  picker->PopulateGrid("ColorBtn");
  Frames(1);
  const auto& cells = picker->buttons();
  // 49 colours with two cells each. The plain colour of pair k is at 2k and its glitter at 2k + 1,
  // so the last pair, 48, ends at 97.
  ASSERT_EQ(cells.size(), 98u);
  EXPECT_EQ(CellName(cells[0]), "1_hong1");
  EXPECT_EQ(CellName(cells[1]), "1_hong1_emulsion");
  EXPECT_EQ(CellName(cells[2]), "1_hong2");
  EXPECT_EQ(CellName(cells[97]), "8_color9_emulsion");
  EXPECT_FALSE(Locked("1_hong1"));
  EXPECT_TRUE(Locked("1_hong2"));
  EXPECT_TRUE(Locked("1_hong2_emulsion"));
  picker->PopulateGrid("SomethingElse");
  EXPECT_EQ(picker->getCurrentDecorType(), DecorType::COLOR) << "an unknown tool keeps the current one";
  picker->PopulateGrid("PatternBtn");
  Frames(1);
  EXPECT_EQ(picker->buttons().size(), 64u);
  EXPECT_FALSE(Locked("14"));
  EXPECT_TRUE(Locked("12m"));
}

TEST_F(PickersTest, FreeItemsPaintAndTheGuideShowsOnce) {
  // The white and its glitter start locked; free the glitter first.
  nail::LockItemManager::UnlockedItem(nail::ItemType::Color, "7_den1_emulsion");
  // The grid is filled after the unlock, so the cell starts out free.
  picker->PopulateGrid("ColorBtn");
  Frames(1);
  TapCell("7_den1_emulsion");
  EXPECT_EQ(eng::Preferences::GetInt("Hand_guide_paint", 0), 1);
  nail::Pigmentor* c = Middle();
  EXPECT_EQ(c->canvas.drawMode, nail::DrawMode::Emulsion);
  // Glitter keeps a paint colour of its own beside the tile, and here that is still plain white.
  EXPECT_EQ(c->canvas.paintColor, (nail::Rgba{255, 255, 255, 255}));
  EXPECT_TRUE(c->isPaintable());
  // The white's glitter is the black one: its tile is dark where it shows.
  const auto& tile = c->canvas.patternBrushBytes;
  // The tile has four bytes a pixel, red first and alpha last. Pixels with alpha 5 or less hardly
  // show and are not counted; among the rest more than half must be dark, so 100 visible pixels
  // need at least 51. A tile with nothing visible fails too, as 0 is not above 0.
  long dark = 0, shown = 0;
  for (size_t i = 0; i < tile.size(); i += 4)
    if (tile[i + 3] > 5) {
      ++shown;
      dark += tile[i] < 128;
    }
  EXPECT_GT(dark * 2, shown);
  picker->PopulateGrid("ColorBtn");
  Frames(1);
  TapCell("1_hong3");
  EXPECT_EQ(c->canvas.drawMode, nail::DrawMode::Default);
  // Looked up by the cell's name, so the expectation follows the colour table.
  EXPECT_EQ(c->canvas.paintColor, nail::PaintColors::GetColor("1_hong3"));
  EXPECT_EQ(eng::FindObject("pickerPanel"), nullptr) << "a pick closes the panel";
}

TEST_F(PickersTest, LockedItemsOpenTheUnlockPanel) {
  picker->PopulateGrid("ColorBtn");
  Frames(1);
  int clicks = Plays("click");
  TapCell("2_do1");
  EXPECT_EQ(Plays("click"), clicks) << "a locked colour opens the panel without a sound";
  EXPECT_NE(eng::FindObject("UnlockPanel"), nullptr);
  // The locked tap leaves its item in these two preferences, name and type.
  EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_name_key", ""), "2_do1");
  EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_type_key", ""), "Color");
  EXPECT_NE(eng::FindObject("pickerPanel"), nullptr) << "the grid stays open";
  Tap("@unlockPanelCloseBtn");
  picker->PopulateGrid("StickerBtn");
  Frames(1);
  // Counted afresh, because taps since the first count may have clicked as well.
  clicks = Plays("click");
  TapCell("20");
  EXPECT_EQ(Plays("click"), clicks + 1) << "a locked sticker clicks first";
  EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_type_key", ""), "Sticker");
}

TEST_F(PickersTest, AnUnlockFliesTheLockAwayWithOneSound) {
  picker->PopulateGrid("PatternBtn");
  Frames(1);
  TapCell("9");
  ASSERT_TRUE(Locked("9"));
  int sounds = Plays("item_unlocked");
  // No item is passed: this unlocks the one noted by the last locked tap, so cell 9 had to be
  // tapped first.
  nail::LockItemManager::UnlockCurrentItem();
  Frames(2);
  EXPECT_EQ(Plays("item_unlocked"), sounds + 1);
  // The sound comes at the start, while the lock takes about three seconds to leave. Counting
  // again afterwards shows that the end of the flight adds no second one.
  Seconds(3.2);
  EXPECT_FALSE(Locked("9"));
  EXPECT_EQ(Plays("item_unlocked"), sounds + 1);
  Tap("@unlockPanelCloseBtn");
  TapCell("9");
  EXPECT_EQ(Middle()->canvas.drawMode, nail::DrawMode::Pattern) << "now it paints";
}

TEST_F(PickersTest, StickersGoOnTheNailAndLeavePaintingOff) {
  picker->PopulateGrid("StickerBtn");
  Frames(1);
  ASSERT_EQ(picker->buttons().size(), 47u);
  TapCell("4");
  eng::GameObject* nail = nail::GameData::Instance().getActiveFingerNail();
  eng::GameObject* sticker = nullptr;
  // The sticker hangs under the nail itself, so it is looked for among that nail's children and
  // not in the whole scene.
  for (int i = 0; i < nail->transform().childCount(); ++i)
    if (nail->transform().GetChild(i)->gameObject().name() == "sticker")
      sticker = &nail->transform().GetChild(i)->gameObject();
  ASSERT_NE(sticker, nullptr);
  EXPECT_EQ(sticker->GetComponent<eng::SpriteRenderer>()->sprite()->name, "4");
  EXPECT_FALSE(Middle()->isPaintable());
  EXPECT_EQ(eng::Preferences::GetInt("Hand_guide_sticker", 0), 1);
  // Closing a paint grid switches painting back on.
  picker->PopulateGrid("ColorBtn");
  Frames(1);
  Tap("@closeBtn");
  EXPECT_TRUE(Middle()->isPaintable());
}

}  // namespace
