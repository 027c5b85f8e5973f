// The workshop opened from the decorator, as a child uses it: tools and
// their panel, locked items, the brush slider, stickers, tabs, saving onto
// the nail in focus, the list of kept designs, and rubbing a design out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/core/game_data.h"
#include "game/unlock/picker_cells.h"
#include "game/core/resource_loader.h"
#include "game/decorator/nail_decorator.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "game/paint/paint_manager.h"
#include "game/paint/pigmentor.h"
#include "game/unlock/lock_item_manager.h"
#include "game/workshop/create_new_template_manager.h"
#include "game/workshop/existing_nail_manager.h"
#include "game/workshop/workshop_canvas.h"
#include "game/workshop/workshop_store.h"
#include "support/game_fixture.h"

namespace {

using nail::CreateNewTemplateManager;
using nail::Finger;
using nail::GameData;
using nail::ItemType;
using nail::WorkshopNailType;
using nail::WorkshopStore;
using nail::WorkshopToolType;

// Each test starts inside the workshop, opened from the nail decorator with the middle finger in
// focus. Tests reach the editor and its canvas through the helpers, act by taps and held pointers,
// and then read the game's own state.
class WorkshopTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("naildecorator", 1.8));
    Focus(Finger::Type::MIDDLE);
    Open();
  }
  void TearDown() override {
    // Designs are written in the background. Waiting here keeps a late write from landing after
    // the base fixture has cleaned up, or in the next test.
    WorkshopStore::WaitForPendingWrites();
    GameFixture::TearDown();
  }
  void Open() {
    // The button needs a finger in focus, so a test that starts the game anew calls Focus before
    // this.
    Tap("@WorkshopBtn");
    Frames(2);
    ASSERT_NE(Editor(), nullptr);
  }
  // Looked up afresh on each call, because closing the workshop destroys the editor and opening it
  // makes a new one. A pointer kept across a close would dangle.
  static CreateNewTemplateManager* Editor() { return eng::FindObjectOfType<CreateNewTemplateManager>(); }
  static nail::WorkshopPigmentor* Canvas() { return Editor()->pigmentor.get(); }
  static bool Active(const std::string& name) {
    eng::GameObject* g = eng::FindObject(name);
    return g && g->activeInHierarchy();
  }
  static std::vector<std::string> Cells() {
    std::vector<std::string> names;
    // Gives the names in the order the panel lists them and passes over references whose button is
    // gone.
    for (const auto& b : Editor()->buttons)
      if (b) names.push_back(b->gameObject().name());
    return names;
  }
  // Chooses a tool and lets its panel open.
  void Tool(const std::string& button) {
    Tap("@" + button);
    // The panel takes up to 0.6 seconds to open and ignores other tools meanwhile, so a shorter
    // wait would lose the next tap.
    Seconds(0.7);
  }
  void PlaceSticker(const std::string& face) {
    Tool("stickerTool");
    Tap("@" + face);
    Seconds(0.4);
  }
  // Holds the pointer on a world object (as the main camera shows it).
  void Hold(eng::GameObject* g, double seconds, eng::Vec2 drift = {0, 0}) {
    // The screen position is taken once, at the start. If the object follows the pointer, the path
    // does not bend after it.
    eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(g->transform().position());
    // The added half rounds to the nearest frame, so a product just under a whole number loses
    // none: 0.3 seconds are 18 frames.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      // The drift is in screen pixels and spread evenly: the press is at the centre of the object,
      // frame i adds i / frames of the way, and the release below lands on the full distance.
      eng::Input::FeedPointer({s.x + drift.x * i / frames, s.y + drift.y * i / frames}, true);
      Frames(1);
    }
    eng::Input::FeedPointer({s.x + drift.x, s.y + drift.y}, false);
    Frames(1);
  }
  static eng::GameObject* Overlay(eng::GameObject* nail) {
    // Looks at the direct children only. A null result is how the tests see that a nail carries no
    // design.
    for (int i = 0; i < nail->transform().childCount(); ++i)
      if (nail->transform().GetChild(i)->gameObject().name() == "workshopOverlay")
        return &nail->transform().GetChild(i)->gameObject();
    return nullptr;
  }
};

TEST_F(WorkshopTest, TheBrushSliderStartsAtTwoThirdsAndIsRemembered) {
  eng::Slider* slider = Editor()->slider.get();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->value(), 2.0f / 3.0f);
  // The size is the slider value times 36, cut to a whole number: two thirds give 24.
  EXPECT_EQ(Canvas()->canvas.brushSize, 24);
  // The fallback of -1 is no slider value, so this also shows that opening the workshop has
  // already stored the key.
  EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("WORKSHOP_PAINT_SLIDER_VAL", -1), 2.0f / 3.0f);
  slider->SetValue(0.25f);
  EXPECT_EQ(Canvas()->canvas.brushSize, 9) << "trunc(0.25 x 36)";
  slider->SetValue(0);
  EXPECT_EQ(Canvas()->canvas.brushSize, 1) << "the canvas raises 0 to 1";
  // Set once more because the 0 before it was kept too, and the new run is to open on a value that
  // is neither that nor the default.
  slider->SetValue(0.25f);
  // A new run opens on the kept value.
  Boot(730, 1334, false);
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.8));
  Focus(Finger::Type::MIDDLE);
  Open();
  EXPECT_FLOAT_EQ(Editor()->slider->value(), 0.25f);
  EXPECT_EQ(Canvas()->canvas.brushSize, 9);
}

TEST_F(WorkshopTest, TheOpeningPanelIgnoresASecondToolAndTheEraserListsNothing) {
  Tap("@nailTool");
  // About half of the opening time, so the next tap falls while the panel is still moving.
  Seconds(0.3);
  Tap("@stickerTool");
  EXPECT_EQ(GameData::Instance().currentWorkshopToolType(), WorkshopToolType::Nail);
  Seconds(0.3);
  ASSERT_FALSE(Editor()->isAnimating);
  EXPECT_TRUE(Editor()->isToolItemPanelOpen);
  ASSERT_EQ(Cells().size(), 20u);
  EXPECT_EQ(Cells().front(), "mong1");
  // The slider belongs to the tools that draw and the delete button to the stickers; a nail shape
  // needs neither.
  EXPECT_FALSE(Active("sliderObj"));
  EXPECT_FALSE(Active("deleteBtn"));
  EXPECT_TRUE(Editor()->nailTool->gameObject().GetComponent<eng::Animator>()->GetBool("isSelected"));

  Tool("stickerTool");
  EXPECT_EQ(GameData::Instance().currentWorkshopToolType(), WorkshopToolType::Sticket);
  EXPECT_EQ(Cells().front(), "face1");
  EXPECT_TRUE(Active("deleteBtn"));
  EXPECT_FALSE(Canvas()->isPaintable());

  Tool("EaserBtn");
  // The eraser has nothing to choose from, so picking it closes the panel and empties the list,
  // but the slider stays for its size.
  EXPECT_FALSE(Active("toolItemPn"));
  EXPECT_FALSE(Editor()->isToolItemPanelOpen);
  EXPECT_TRUE(Cells().empty());
  EXPECT_EQ(Canvas()->canvas.drawMode, nail::DrawMode::Eraser);
  EXPECT_TRUE(Canvas()->isPaintable());
  EXPECT_TRUE(Active("sliderObj"));
  // Only one tool is marked at a time, so the mark of the first one must be gone by now.
  EXPECT_FALSE(Editor()->nailTool->gameObject().GetComponent<eng::Animator>()->GetBool("isSelected"));
}

TEST_F(WorkshopTest, PaintsAlternateColourAndGlitterAndBlackTakesItsOwnGlitter) {
  CreateNewTemplateManager* e = Editor();
  // The first four places are read below, so a short list must stop the test here and not run past
  // the end.
  ASSERT_GE(e->mixPaintSprites.size(), 4u);
  EXPECT_EQ(e->mixPaintSprites[0]->name, "1_hong1");
  EXPECT_EQ(e->mixPaintSprites[1]->name, "1_hong1_emulsion");
  EXPECT_EQ(e->mixPaintSprites[2]->name, "1_hong2");
  // Colours and glitters are paired by position, so the shorter list sets the length: with 5
  // colours and 4 glitters there would be 8 entries and the fifth colour would be left out.
  EXPECT_EQ(e->mixPaintSprites.size(), 2 * std::min(e->paintSprites.size(), e->emulsionSprites.size()));
  EXPECT_EQ(Canvas()->canvas.drawMode, nail::DrawMode::Default) << "a plain green brush until a paint is picked";
  EXPECT_EQ(Canvas()->canvas.paintColor, (nail::Rgba{0, 255, 0, 255}));
  struct Case {
    const char* item;
    nail::DrawMode mode;
    const char* colour;
    eng::SpritePtr pattern;
  };
  // The colour comes from the name without its "_emulsion" ending. The two "7_den" rows differ by
  // one digit, and only the first takes the black glitter, so the choice cannot rest on the common
  // beginning of the names.
  const Case cases[] = {{"7_den1_emulsion", nail::DrawMode::Emulsion, "7_den1", e->blackEmulsionSprite},
                        {"7_den2_emulsion", nail::DrawMode::Emulsion, "7_den2", e->emulsionSprite},
                        {"3_green3", nail::DrawMode::Default, "3_green3", nullptr}};
  for (const Case& c : cases) {
    e->UpdatePaintColor(c.item);
    EXPECT_EQ(Canvas()->canvas.drawMode, c.mode) << c.item;
    EXPECT_EQ(Canvas()->canvas.paintColor, nail::PaintColors::GetColor(c.colour)) << c.item;
    // The plain colour has no glitter to compare, so for that row the patterns are not looked at.
    if (c.pattern) {
      ASSERT_EQ(Canvas()->customPatterns.size(), 1u);
      EXPECT_EQ(Canvas()->customPatterns[0], c.pattern->texture) << c.item;
    }
  }
  // If both glitters were one sprite, the first two rows would pass without telling them apart.
  ASSERT_NE(e->blackEmulsionSprite, e->emulsionSprite);
}

TEST_F(WorkshopTest, LockedItemsGoToTheUnlockPanelAndAreFreedInPlace) {
  struct Case {
    const char* tool;
    const char* item;
    ItemType list;
  };
  // One locked item from each list. The order matters: the nail comes first, while the shape is
  // still the one the workshop opens with.
  const Case cases[] = {{"nailTool", "mong10", ItemType::WorkshopNail},
                        {"PaintBtn", "1_hong2", ItemType::WorkshopColor},
                        {"stickerTool", "face10", ItemType::WorkshopSticker}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Tool(c.tool);
    const size_t stickersBefore = Editor()->stickers.size();
    Tap(std::string("@") + c.item);
    ASSERT_TRUE(Active("UnlockPanel"));
    // The name alone does not say which list it belongs to, so the type is stored beside it, as
    // text.
    EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_name_key"), c.item);
    EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_type_key"), nail::ToString(c.list));
    EXPECT_EQ(Editor()->stickers.size(), stickersBefore) << "nothing is used";
    if (c.list == ItemType::WorkshopNail) {
      EXPECT_EQ(GameData::Instance().currentWorkshopNailType(), WorkshopNailType::TYPE_1);
    }
    Tap("@unlockPanelCloseBtn");
    // Stands in for a won game or a watched video. It works after the panel has closed because
    // closing leaves the item pending.
    nail::LockItemManager::UnlockCurrentItem();
    Seconds(3.2);  // the lock opens and flies off
    // The cell is looked up among the buttons after the unlock, so it also has to be in the list
    // still, without the tool being chosen again.
    eng::Button* cell = nullptr;
    for (const auto& b : Editor()->buttons)
      if (b && b->gameObject().name() == c.item) cell = b.get();
    ASSERT_NE(cell, nullptr) << "the panel stayed open";
    EXPECT_FALSE(nail::LockMarkOf(cell)->activeSelf());
    // The same tap that led to the offer now uses the item, which is what the checks after the
    // loop rely on.
    Tap(std::string("@") + c.item);
    EXPECT_FALSE(Active("UnlockPanel"));
    Seconds(0.4);
  }
  // Checked after the last tool, so the shape and the colour must also have outlived the change to
  // other tools. The single sticker shows that the first, locked tap placed none.
  EXPECT_EQ(GameData::Instance().currentWorkshopNailType(), WorkshopNailType::TYPE_10);
  EXPECT_EQ(Canvas()->canvas.paintColor, nail::PaintColors::GetColor("1_hong2"));
  EXPECT_EQ(Editor()->stickers.size(), 1u);
}

TEST_F(WorkshopTest, StickersAnswerOnlyToTheStickerToolAndDeleteActiveThenNewest) {
  PlaceSticker("face1");
  PlaceSticker("face2");
  PlaceSticker("face3");
  ASSERT_EQ(Editor()->stickers.size(), 3u);
  // Index 0 is the oldest sticker, since new ones go to the end of the list.
  eng::GameObject* first = Editor()->stickers[0].get();
  // Spread them out so each can be touched on its own.
  for (size_t i = 0; i < 3; ++i)
    Editor()->stickers[i]->transform().SetLocalPosition({-1.0f + static_cast<float>(i), 1.0f, -0.5f});
  Tool("PaintBtn");
  Tap("@1_hong1");
  Seconds(0.4);
  const eng::Vec3 before = first->transform().position();
  // Held and pulled 40 pixels to the right, the same movement that drags the sticker further down,
  // so that only the tool differs.
  Hold(first, 0.3, {40, 0});
  EXPECT_EQ(first->transform().position().x, before.x) << "the paint tool does not move stickers";
  EXPECT_NE(GameData::Instance().workshopActiveSticker(), first);

  Tool("stickerTool");
  // Closing the panel does not put the tool away: the stickers can still be dragged afterwards.
  Tap("@closeToolItemBtn");
  Seconds(0.4);
  Hold(first, 0.3, {40, 0});
  EXPECT_EQ(GameData::Instance().workshopActiveSticker(), first);
  EXPECT_GT(first->transform().position().x, before.x);
  EXPECT_FLOAT_EQ(first->transform().localScale().x, 1.0f) << "the first drag sets its working size";

  // The hold above made the oldest sticker the active one. It goes first although it is not the
  // newest, and the other two move up to places 0 and 1.
  Tap("@deleteBtn");  // the active one
  Frames(1);
  ASSERT_EQ(Editor()->stickers.size(), 2u);
  EXPECT_EQ(Editor()->stickers[0]->name(), "workshopSticker");
  eng::GameObject* newest = Editor()->stickers[1].get();
  Tap("@deleteBtn");  // nothing active any more: the newest
  Frames(1);
  ASSERT_EQ(Editor()->stickers.size(), 1u);
  // The second delete took the end of the list, so what remains is the middle sticker of the
  // three.
  EXPECT_NE(Editor()->stickers[0].get(), newest);
}

TEST_F(WorkshopTest, TabsKeepTheWorkAndClosingWithoutSavingDropsIt) {
  // Byte 4 is the red of the second pixel, at four bytes a pixel. The value 77 serves as a mark:
  // it must still be there after the tabs and be 0 in a workshop opened anew.
  Canvas()->canvas.pixels[4] = 77;
  PlaceSticker("face4");
  // The pointer may be kept here because changing tabs only hides the nail; closing the workshop
  // is what ends it.
  eng::GameObject* bigNail = Editor()->nail.get();
  Tap("@existingNailBtn");
  EXPECT_FALSE(bigNail->activeInHierarchy());
  EXPECT_FALSE(Active("createNewPn"));
  EXPECT_TRUE(Active("existingNailPn"));
  EXPECT_TRUE(Active("emptyHint")) << "nothing kept yet";
  Tap("@createNewBtn");
  EXPECT_TRUE(bigNail->activeInHierarchy());
  EXPECT_EQ(Canvas()->canvas.pixels[4], 77);
  EXPECT_EQ(Editor()->stickers.size(), 1u);
  Tap("@closeButton");
  Frames(2);
  EXPECT_EQ(eng::FindObject("Workshop"), nullptr);
  EXPECT_TRUE(Active("UICanvas"));
  // This is a new editor, so what is read below comes from its own start and not from leftovers.
  Open();
  EXPECT_EQ(Canvas()->canvas.pixels[4], 0);
  EXPECT_TRUE(Editor()->stickers.empty());
  EXPECT_EQ(GameData::Instance().currentWorkshopNailType(), WorkshopNailType::TYPE_1) << "always opens on mong1";
}

TEST_F(WorkshopTest, SavingPutsTheDesignOnTheNailInFocusAndKeepsIt) {
  Tool("nailTool");
  Tap("@mong3");
  Seconds(0.4);
  auto& px = Canvas()->canvas.pixels;
  // Red and alpha go to 255 while green and blue stay as they were. Half of the bytes is half of
  // the rows, since the rows follow one another.
  for (size_t i = 0; i < px.size() / 2; i += 4) px[i] = px[i + 3] = 255;  // the lower half red
  PlaceSticker("face2");
  Tap("@okButton");
  Frames(1);
  EXPECT_EQ(eng::FindObject("Workshop"), nullptr);
  EXPECT_TRUE(Active("UICanvas"));
  eng::GameObject* nail = GameData::Instance().getActiveFingerNail();
  // The design hangs on the nail as a child of its own, with the picture on a quad below it. The
  // nail underneath is kept, which is what lets the eraser bring it back.
  eng::GameObject* overlay = Overlay(nail);
  ASSERT_NE(overlay, nullptr);
  auto* quad = overlay->transform().GetChild(0)->gameObject().GetComponent<eng::QuadRenderer>();
  eng::TexturePtr shown = quad->material->GetTexture("_MainTexMiddle");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width(), 310);
  // The picture is 718 rows high, so row 700 counted from the top is near the bottom, within the
  // painted half.
  EXPECT_EQ(shown->GetPixel(5, 700).r, 1.0f) << "the painted half, rows from the top";
  // The mask must be that of the chosen shape, or the design would be cut to the outline of
  // another nail.
  EXPECT_EQ(quad->material->GetTexture("_MaskTex"),
            nail::ResourceLoader::GetWorkshopNailMask(WorkshopNailType::TYPE_3)->texture);
  Seconds(1);
  EXPECT_EQ(nail->transform().GetChild(3)->gameObject().GetComponent<eng::SpriteRenderer>()->sprite()->name, "mong3");

  // Saving returns before the file is written, so the list and the file are read only after this
  // wait.
  WorkshopStore::WaitForPendingWrites();
  const auto list = WorkshopStore::GetNailInWorkshops();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].workShopNailType, WorkshopNailType::TYPE_3);
  auto saved = WorkshopStore::GetTextureByName(list[0].imageName);
  EXPECT_EQ(saved->pixels(), shown->pixels()) << "the file holds what the nail shows";

  // Two more, then the list: newest first; delete one; apply one to the ring finger.
  const std::string b = WorkshopStore::Save(std::vector<std::uint8_t>(310 * 718 * 4, 0), WorkshopNailType::TYPE_5);
  const std::string c = WorkshopStore::Save(std::vector<std::uint8_t>(310 * 718 * 4, 0), WorkshopNailType::TYPE_7);
  WorkshopStore::WaitForPendingWrites();
  // A design goes to the finger in focus when it is applied, so the focus changes before the list
  // opens.
  Focus(Finger::Type::RING);
  Open();
  Tap("@existingNailBtn");
  Frames(1);
  auto* existing = eng::FindObjectOfType<nail::ExistingNailManager>();
  auto names = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < existing->content->childCount(); ++i) {
      eng::GameObject& e = existing->content->GetChild(i)->gameObject();
      // A removed entry can still be a child for a while, until it is really destroyed, so those
      // on their way out are not counted.
      if (!e.IsDestroying()) out.push_back(e.name());
    }
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{c, b, list[0].imageName}));
  eng::GameObject* entryB = eng::FindObject(b);
  ASSERT_NE(entryB, nullptr);
  // Pressed through its event and not by a tap, because each entry has a delete button of the same
  // name and a tap by name could meet another one.
  entryB->transform().Find("deleteEntryBtn")->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(names(), (std::vector<std::string>{c, list[0].imageName}));
  // The entry leaving the list is not enough: its file has to be gone too, or the design would
  // return the next time the list is read.
  EXPECT_FALSE(std::filesystem::exists(WorkshopStore::Folder() / b));
  Tap("@" + list[0].imageName);
  Frames(1);
  EXPECT_EQ(eng::FindObject("Workshop"), nullptr);
  eng::GameObject* ring = GameData::Instance().getActiveFingerNail();
  ASSERT_NE(Overlay(ring), nullptr);
  // The shape was stored with the picture, so the ring finger gets "mong3" although this workshop
  // was opened without choosing a shape.
  EXPECT_EQ(Overlay(ring)->GetComponent<eng::SpriteRenderer>()->sprite()->name, "mong3");
}

TEST_F(WorkshopTest, TheListHoldsOnlyTheDesignsNearItsWindowAndReadsThemOffTheMainThread) {
  // 21 designs, seven rows of three, the oldest first; each its own red.
  std::vector<std::string> names;
  // The red value names the design: i times 10, from 0 to 200, which fits a byte. A picture shown
  // in the wrong place is therefore seen at once.
  for (int i = 0; i < 21; ++i) {
    std::vector<std::uint8_t> px(310 * 718 * 4, 255);
    for (size_t p = 0; p < px.size(); p += 4) px[p] = static_cast<std::uint8_t>(i * 10);
    names.push_back(WorkshopStore::Save(std::move(px), WorkshopNailType::TYPE_2));
  }
  WorkshopStore::WaitForPendingWrites();
  // The newest is damaged on disk: it shows blank, with a log line.
  { std::ofstream(WorkshopStore::Folder() / names.back(), std::ios::binary | std::ios::trunc) << "not a png"; }
  // Started before the list opens, because the failed reading logs its line while the pictures
  // come in.
  eng::log::StartCapture();
  Tap("@existingNailBtn");
  Frames(1);
  auto* list = eng::FindObjectOfType<nail::ExistingNailManager>();
  ASSERT_NE(list, nullptr);
  // Newest first: entry k shows design 20 - k.
  auto red = [&](int entry) -> int {
    auto* raw = list->content->GetChild(entry)->GetChild(0)->gameObject().GetComponent<eng::RawImage>();
    // -1 means that the entry holds no picture at the moment, which is different from 0, a picture
    // without red. The rounding undoes the division by 255.
    if (!raw->texture()) return -1;
    return static_cast<int>(std::lround(raw->texture()->GetPixel(10, 10).r * 255));
  };
  ASSERT_EQ(list->content->childCount(), 21);
  // The entries exist at once, in their places and without pictures. A reading done during the tap
  // would already show a colour here.
  for (int k = 0; k < 21; ++k) EXPECT_EQ(red(k), -1) << "nothing is decoded on the tap's frame, entry " << k;
  Seconds(1);
  // The window shows two rows and a bit; one row more each way is held.
  for (int k = 1; k < 12; ++k) EXPECT_EQ(red(k), (20 - k) * 10) << "entry " << k;
  for (int k = 12; k < 21; ++k) EXPECT_EQ(red(k), -1) << "entry " << k << " is far below the window";
  EXPECT_EQ(red(0), 0) << "a design that cannot be read shows blank";
  EXPECT_TRUE(eng::log::CapturedContains("cannot be read"));
  eng::log::StopCapture();

  // Scrolled to the end: the last rows come in, the first ones let go.
  auto* scroll = list->viewport->gameObject().GetComponent<eng::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // A vertical position of 0 is the bottom of the list and 1 the top.
  scroll->SetNormalizedPosition({0, 0});
  Seconds(1);
  // Rows 0 to 2 must have let go of their pictures and rows 4 to 6 have theirs. The row between
  // them, entries 9 to 11, is left unchecked.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(red(k), -1) << "entry " << k << " is far above the window";
  for (int k = 12; k < 21; ++k) EXPECT_EQ(red(k), (20 - k) * 10) << "entry " << k;
  // And the tap still puts the chosen design on the nail.
  list->content->GetChild(20)->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  Frames(1);
  EXPECT_EQ(eng::FindObject("Workshop"), nullptr);
}

TEST_F(WorkshopTest, RubbingADesignOutTakesSevenStepsAndBringsTheNailBack) {
  // An empty design is enough here: saving puts an overlay on the nail whatever has been drawn.
  Tap("@okButton");
  Seconds(1);
  eng::GameObject* nail = GameData::Instance().getActiveFingerNail();
  eng::GameObject* overlay = Overlay(nail);
  ASSERT_NE(overlay, nullptr);
  eng::GameObject* design = &overlay->transform().GetChild(0)->gameObject();
  auto* fade = design->GetComponent<nail::WorkshopNailTemplateController>();
  // The eraser is already chosen when the design has just been put on the nail.
  ASSERT_EQ(GameData::Instance().decorType(), nail::DecorType::EASER);

  // The same kind of hold with the colour tool comes first, while the design is still whole, so
  // that any loss would show as a value below 1.
  GameData::Instance().setDecorType(nail::DecorType::COLOR);
  Hold(design, 1, {10, 10});
  EXPECT_FLOAT_EQ(fade->fadeVal, 1) << "only the eraser rubs";
  GameData::Instance().setDecorType(nail::DecorType::EASER);
  // The pointer is lifted early and the second after it lets the step run to its end. One step
  // takes 0.1 off, from 1 to 0.9.
  Hold(design, 0.2, {10, 0});
  Seconds(1);
  EXPECT_FLOAT_EQ(fade->fadeVal, 0.9f) << "a short rub is one step";
  Hold(design, 2.9, {10, 10});  // five more completed steps, the sixth running
  ASSERT_NE(Overlay(nail), nullptr);
  Hold(design, 1.2, {-10, 10});  // the sixth and seventh
  // Lets the removal take effect, since the overlay is looked for among the children right after.
  Frames(2);
  EXPECT_EQ(Overlay(nail), nullptr) << "gone after the seventh step";
  const GameData& d = GameData::Instance();
  // The nail gets back the picture that belongs to its shape and this finger, not whatever the
  // design had put there.
  EXPECT_EQ(nail->transform().Find("NailBackground")->gameObject().GetComponent<eng::SpriteRenderer>()->sprite(),
            nail::ResourceLoader::GetNailSprite(d.nailType(), d.activeFingerType(), false));
  EXPECT_TRUE(nail->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_EQ(nail->transform().GetChild(3)->gameObject().GetComponent<eng::SpriteRenderer>()->sprite(), nullptr)
      << "the design's nail picture is gone too";
  // With the design gone there is nothing left to rub, so the eraser button must no longer be
  // marked.
  EXPECT_FALSE(eng::FindWithTag("EaserBtn")->GetComponent<eng::Animator>()->GetBool("isSelected"));
}

}  // namespace
