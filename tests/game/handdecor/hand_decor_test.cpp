// The hand decorator: the picker of rings, bracelets and tattoos, the placed
// items and their panel, the background and cushion, the entry slides.
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/hand/hand.h"
#include "game/handdecor/hand_decor.h"
#include "game/handdecor/hand_decor_ui.h"
#include "game/handdecor/populate_decors.h"
#include "support/game_fixture.h"

namespace {

using nail::HandDecor;
using nail::PopulateDecors;

// Opens the hand decorator from home for each test and keeps the picker at hand. The helpers work
// by object name: a cell carries the name of the sprite it places.
class HandDecorTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests use the picker
    // without checking it again.
    ASSERT_TRUE(OpenFromHome("handdecorator", 1.8));  // a new hand first settles
    picker = PopulateDecors::instance.get();
    ASSERT_NE(picker, nullptr);
  }
  // Fires the cell's click event directly, so where the cell lies on the screen does not matter. A
  // missing cell ends only this helper; the calling test carries on.
  void TapCell(const std::string& name) {
    eng::GameObject* cell = eng::FindObject(name);
    ASSERT_NE(cell, nullptr) << name;
    cell->GetComponent<eng::Button>()->onClick.Invoke();
    Frames(2);
  }
  // Counts over the whole play log, which nothing in this fixture clears, so a test takes the
  // count before an action and compares afterwards.
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == clip && e.event == eng::PlayEvent::Play) ++n;
    return n;
  }
  // The lock is the cell's second child, switched on while the item is locked. A missing cell also
  // gives false.
  static bool Locked(const std::string& name) {
    eng::GameObject* cell = eng::FindObject(name);
    return cell && cell->transform().GetChild(1)->gameObject().activeSelf();
  }
  PopulateDecors* picker = nullptr;
};

TEST_F(HandDecorTest, GridsSortByNameAndLockedCellsOpenTheUnlockPanel) {
  EXPECT_EQ(nail::GameData::Instance().playMode(), nail::PlayMode::HandDecorator);
  picker->OnClickRingButtonListener();
  Frames(1);
  const auto& cells = picker->buttons();
  ASSERT_EQ(cells.size(), 97u);
  EXPECT_EQ(cells[0]->gameObject().name(), "0_1");
  // Text order compares character by character: "0_10" comes straight after its prefix "0_1", and
  // every "0_" name comes before "9".
  EXPECT_EQ(cells[1]->gameObject().name(), "0_10") << "names in text order";
  EXPECT_EQ(cells.back()->gameObject().name(), "9");
  EXPECT_FALSE(Locked("0_43"));
  EXPECT_TRUE(Locked("0_44"));
  EXPECT_FALSE(eng::FindObject("nextBtn")->GetComponent<eng::Button>()->interactable());
  int clicks = Plays("click");
  TapCell("0_44");
  EXPECT_EQ(Plays("click"), clicks + 1);
  EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_type_key", ""), "Ring");
  EXPECT_NE(eng::FindObject("UnlockPanel"), nullptr);
  picker->OnClickBraceletButtonListener();
  Frames(1);
  // The grid is replaced, not extended: rings left in the list would make 97 + 128 = 225.
  EXPECT_EQ(picker->buttons().size(), 128u);
  EXPECT_TRUE(Locked("0_62"));
}

TEST_F(HandDecorTest, PlacedItemsSitOnTheMiddleNailAndFollowThePanel) {
  picker->OnClickTatooButtonListener();
  Frames(1);
  TapCell("3");
  std::vector<HandDecor*> items = eng::FindObjectsOfType<HandDecor>();
  ASSERT_EQ(items.size(), 1u);
  HandDecor* item = items[0];
  auto* sr = item->gameObject().GetComponent<eng::SpriteRenderer>();
  EXPECT_EQ(sr->sortingLayerName(), "TatooLayer");
  EXPECT_EQ(sr->sprite()->name, "3");
  EXPECT_EQ(item->transform().parent(), &nail::Hand::instance->transform());
  eng::Vec3 nail = eng::FindWithTag("MiddleFingerNail")->transform().position();
  EXPECT_NEAR(item->transform().position().x, nail.x, 1e-3);
  // The wide tolerance leaves room for the breathing, which changes the scale from frame to frame.
  EXPECT_NEAR(item->transform().localScale().x, HandDecor::workingSize, 0.45)
      << "placed at the working size, breathing";
  EXPECT_EQ(eng::Preferences::GetInt("HandGuide_hand_decor_stickerTatoo", 0), 1);
  Frames(2);
  EXPECT_TRUE(nail::HandDecorUIManager::instance->isStickerToolPanelVisible);
  Seconds(0.6);  // it slides in before a finger can reach it

  // Grow works six times from 6.7 (to 12.7), shrink five times (to 1.7).
  for (int i = 0; i < 8; ++i) {
    // One tap adds 1, so six reach the upper limit and the last two of the eight must change
    // nothing.
    Tap("@StickerPlusBtn");
    Seconds(0.6);
  }
  // A thousandth is enough here, where 0.45 was needed before: the breathing no longer shows in
  // the scale.
  EXPECT_NEAR(item->transform().localScale().x, 12.7f, 1e-3);
  // From 12.7 down to 1.7 is eleven steps of 1; the twelfth tap meets the lower limit.
  for (int i = 0; i < 12; ++i) {
    Tap("@StickerMinusBtn");
    Seconds(0.6);
  }
  EXPECT_NEAR(item->transform().localScale().x, 1.7f, 1e-3);
  // Deleted: the panel's buttons only click until another item takes them.
  Tap("@StickerDeleteBtn");
  Frames(2);
  EXPECT_TRUE(eng::FindObjectsOfType<HandDecor>().empty());
  int clicks = Plays("click");
  // The panel is sliding out of sight by now: pressed by hand, not by a tap
  // off the screen.
  eng::FindObject("StickerPlusBtn")->GetComponent<eng::Button>()->onClick.Invoke();
  Frames(1);
  EXPECT_EQ(Plays("click"), clicks + 1);
}

TEST_F(HandDecorTest, EntrySlidesAndBackgroundWithItsCushion) {
  auto& ui = *nail::HandDecorUIManager::instance;
  EXPECT_TRUE(ui.isNextBtnVisible);
  EXPECT_TRUE(ui.isBackBtnVisible);
  EXPECT_TRUE(ui.isDecorToolPanelVisible);
  EXPECT_FALSE(ui.isStickerToolPanelVisible);
  const float x = eng::FindObject("nextBtn")->transform().position().x;
  ui.ShowNextBtn();
  Seconds(0.6);
  // Showing a button that is already out must not start its slide again from an offset, which
  // would leave it elsewhere after the 0.6 s.
  EXPECT_FLOAT_EQ(eng::FindObject("nextBtn")->transform().position().x, x) << "a second show moves nothing";
  EXPECT_EQ(eng::Preferences::GetInt("HandGuide_Hand_Decor_Tool", 0), 1);
  for (auto [n, cushion] : {std::pair{4, "dem1"}, std::pair{2, "dem2"}}) {
    nail::GameData::Instance().setHandDecorBackgroundNumber(n);
    eng::FindObjectOfType<nail::HandDecoratorController>()->loadHandDecorBackground();
    eng::GameObject* bg = eng::FindWithTag("Background");
    EXPECT_EQ(bg->GetComponent<eng::SpriteRenderer>()->sprite()->name, "bg" + std::to_string(n));
    // The cushion is the background's first child, so a change in the order of its children breaks
    // this lookup.
    EXPECT_EQ(bg->transform().GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>()->sprite()->name, cushion);
  }
}

TEST_F(HandDecorTest, ItemsTravelWithTheHandAndRestOutsideTheScreen) {
  picker->OnClickRingButtonListener();
  Frames(1);
  TapCell("0_3");
  Seconds(0.6);
  Tap("@backBtn");
  ASSERT_TRUE(WaitForScene("naildecorator", 4));
  Frames(3);
  std::vector<HandDecor*> items = eng::FindObjectsOfType<HandDecor>();
  ASSERT_EQ(items.size(), 1u) << "the ring stays on the hand";
  EXPECT_EQ(nail::GameData::Instance().playMode(), nail::PlayMode::NailDecorator);
  eng::Vec3 before = items[0]->transform().position();
  // Calls the drag handler itself, with no pointer involved, so the item's own code has to refuse
  // the move.
  items[0]->OnMouseDrag();
  EXPECT_FLOAT_EQ(items[0]->transform().position().x, before.x) << "inert outside the hand decorator";
}

}  // namespace
