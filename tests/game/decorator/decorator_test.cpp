// The nail decorator screen: entering, the two layouts and their slides, the
// tools, the dial, stickers and their panel, the leave dialog and the
// workshop hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/decorator/decorator_panels.h"
#include "game/decorator/nail_decorator.h"
#include "game/decorator/paint_type_handler.h"
#include "game/decorator/populate_pickers.h"
#include "game/decorator/sticker.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "game/paint/paint_manager.h"
#include "game/paint/pigmentor.h"
#include "support/game_fixture.h"

namespace {

using nail::DecorType;
using nail::Finger;
using nail::GameData;

// The tests take the decorator from the whole hand to a single finger and through its tools,
// checking both the managers' flags and where the panels really are on screen. Most tools are used
// only after a finger is focused, since that brings in the tool bar and the dial. A tool choice is
// then followed into shared state: the decoration type in the game data, the draw settings of each
// finger's canvas and the selected flag on the buttons. Waits cover the animations before
// positions, angles and sizes are compared.
class DecoratorTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("naildecorator", 1.8));
  }
  // The lookup is not checked for null here or in the two helpers below, so pass only names that
  // are in the scene at that moment.
  static float X(const char* name) { return eng::FindObject(name)->transform().position().x; }
  static float Y(const char* name) { return eng::FindObject(name)->transform().position().y; }
  static bool Selected(const char* name) {
    return eng::FindObject(name)->GetComponent<eng::Animator>()->GetBool("isSelected");
  }
  // The screen's width in pixels; a position above it lies off the right side.
  static float W() { return 730; }
};

TEST_F(DecoratorTest, EnteringShowsTheWholeHandLayout) {
  EXPECT_EQ(GameData::Instance().decorType(), DecorType::COLOR);
  EXPECT_EQ(GameData::Instance().playMode(), nail::PlayMode::NailDecorator);
  EXPECT_TRUE(Selected("ColorBtn"));
  EXPECT_NE(eng::FindObject("MiddleNailBtn"), nullptr);
  auto& ui = *nail::NailDecorUIManager::instance;
  EXPECT_TRUE(ui.isNextBtnVisible);
  EXPECT_TRUE(ui.isBackBtnVisible);
  EXPECT_FALSE(ui.isPaintToolPanelVisible);
  EXPECT_FALSE(ui.isShowFullhandBtnVisible);
  EXPECT_FALSE(ui.isEarserBtnVisible);
  // Next and back are on screen; the tool bar is below it, the dial right of it.
  EXPECT_GT(X("nextBtn"), 0);
  EXPECT_LT(X("nextBtn"), W());
  EXPECT_GT(X("backBtn"), 0);
  EXPECT_LT(Y("paintToolPanel"), 0);
  // The panel's position alone is not enough: a point 135 to its left must be off screen too, so
  // the position has to be beyond 730 + 135 = 865.
  EXPECT_GT(X("paintTypePanel") - 135, W());
  EXPECT_LT(X("showHandBtn"), 0);
}

TEST_F(DecoratorTest, FingerLayoutSlidesInAndASecondShowNeverMovesTwice) {
  Focus(Finger::Type::INDEX);
  auto& ui = *nail::NailDecorUIManager::instance;
  EXPECT_TRUE(ui.isPaintToolPanelVisible);
  EXPECT_TRUE(ui.isShowFullhandBtnVisible);
  EXPECT_TRUE(ui.isEarserBtnVisible);
  EXPECT_TRUE(nail::PaintToolManager::instance->isPaintTYpeToolPanelVisible);
  EXPECT_GT(Y("paintToolPanel"), 0);
  EXPECT_GT(X("showHandBtn"), 0);
  // Taken once the slide has ended, so these are the resting places that every later look is
  // compared with.
  const float next = X("nextBtn"), bar = Y("paintToolPanel");
  // Both controls are already in, so these calls must do nothing. A slide started again from here
  // would carry them past their places, which the exact comparisons below would show.
  ui.ShowNextBtn();
  ui.ShowPaintToolPanel();
  Seconds(0.7);
  EXPECT_FLOAT_EQ(X("nextBtn"), next);
  EXPECT_FLOAT_EQ(Y("paintToolPanel"), bar);
  Tap("@showHandBtn");
  // Long enough for the bar to slide out and the hand to come back.
  Seconds(2.8);
  EXPECT_FALSE(ui.isPaintToolPanelVisible);
  EXPECT_TRUE(ui.isNextBtnVisible);
  EXPECT_LT(Y("paintToolPanel"), 0);
  EXPECT_FLOAT_EQ(X("nextBtn"), next) << "next stays in place";
}

TEST_F(DecoratorTest, DialSnapsToTheBrushItPointsAt) {
  struct Case {
    float angle;
    nail::DrawType type;
    int size;
    float dial;
  };
  // The rows sit on both sides of each border: 44.9 sprays and 45 is bold, 85.9 is bold and 86 is
  // thin. The ends have their own rule: exactly 0 gives bold, not spray, and 359 stays thin rather
  // than counting as just below 0.
  const Case cases[] = {{30, nail::DrawType::Eject, 35, 25}, {44.9f, nail::DrawType::Eject, 35, 25},
                        {45, nail::DrawType::Bold, 35, 68},  {85.9f, nail::DrawType::Bold, 35, 68},
                        {86, nail::DrawType::Thin, 18, 112}, {200, nail::DrawType::Thin, 18, 112},
                        {0, nail::DrawType::Bold, 35, 68},   {359, nail::DrawType::Thin, 18, 112}};
  for (const Case& c : cases) {
    auto s = nail::DragableRotation::SnapFor(c.angle);
    EXPECT_EQ(static_cast<nail::DrawType>(s.drawType), c.type) << c.angle;
    EXPECT_EQ(s.brushSize, c.size) << c.angle;
    EXPECT_FLOAT_EQ(s.dialAngle, c.dial) << c.angle;
  }
  // The buttons set every canvas and turn the dial.
  Focus(Finger::Type::MIDDLE);
  Tap("@thinBrushBtn");
  Seconds(0.6);
  // A brush belongs to all fingers at once, so each canvas is checked and not just the middle one
  // in focus.
  for (auto& p : nail::PaintManager::instance->pigmentors) {
    EXPECT_EQ(p->canvas.brushSize, 18);
    EXPECT_EQ(p->canvas.drawType, nail::DrawType::Thin);
  }
  // The dial turns over time, hence the wait before this and half a degree of tolerance.
  EXPECT_NEAR(eng::FindObject("dial")->transform().eulerAngles().z, 112, 0.5);
  Tap("@sprayBrushBtn");
  for (auto& p : nail::PaintManager::instance->pigmentors) EXPECT_EQ(p->canvas.drawType, nail::DrawType::Eject);
  // The dial must be at rest at 25 before it is grabbed, as the drag adds its turn to the angle it
  // finds.
  Seconds(0.6);
  // Turning the dial by finger: grab its lower right, swing up and over to
  // the upper left (150 degrees on from a dial at 25: it ends near 175).
  eng::Vec3 c = eng::FindObject("dial")->transform().position();
  // Radians: about -30 and 120 degrees, with y growing upwards, so the start is below the centre.
  // The end angle near 175 is past the border at 86, so letting go must pick the thin brush and
  // bring the dial back to 112.
  const float r = 40, a0 = -0.52f, a1 = 2.1f;
  eng::Input::FeedPointer({c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, true);
  Frames(1);
  // Twenty steps of about 7.5 degrees, one a frame, give the dial a steady turn to follow instead
  // of a single jump.
  for (int i = 1; i <= 20; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / 20;
    eng::Input::FeedPointer({c.x + r * std::cos(a), c.y + r * std::sin(a)}, true);
    Frames(1);
  }
  // Released at the last point of the drag, so letting go adds no turn of its own.
  eng::Input::FeedPointer({c.x + r * std::cos(a1), c.y + r * std::sin(a1)}, false);
  Frames(1);
  Seconds(0.3);
  for (auto& p : nail::PaintManager::instance->pigmentors) EXPECT_EQ(p->canvas.drawType, nail::DrawType::Thin);
  EXPECT_NEAR(eng::FindObject("dial")->transform().eulerAngles().z, 112, 0.5) << "snapped";
}

TEST_F(DecoratorTest, StickerPanelActsOnTheLastStickerWithItsLimits) {
  Focus(Finger::Type::MIDDLE);
  auto* picker = nail::PopulatePickers::instance.get();
  picker->PopulateGrid("StickerBtn");
  Frames(1);
  // The two picks use different cells so that the sprite names, 1 and 2, can tell the stickers
  // apart later.
  eng::FindObject("1")->GetComponent<eng::Button>()->onClick.Invoke();
  Frames(2);
  picker->PopulateGrid("StickerBtn");
  Frames(1);
  eng::FindObject("2")->GetComponent<eng::Button>()->onClick.Invoke();
  Frames(2);
  std::vector<nail::Sticker*> stickers = eng::FindObjectsOfType<nail::Sticker>();
  ASSERT_EQ(stickers.size(), 2u);
  Seconds(0.6);
  EXPECT_TRUE(nail::PaintToolManager::instance->isStickerToolPanelVisible);
  nail::Sticker* last = nullptr;
  nail::Sticker* first = nullptr;
  // The order of the found list is not relied on. The conditional yields the pointer variable
  // itself, so each pass assigns to last or to first by the sprite's name.
  for (auto* s : stickers)
    (s->gameObject().GetComponent<eng::SpriteRenderer>()->sprite()->name == "2" ? last : first) = s;
  ASSERT_TRUE(last && first);
  Tap("@StickerPlusBtn");
  Seconds(0.6);
  // One press adds 0.1 to a scale of 1.
  EXPECT_NEAR(last->transform().localScale().x, 1.1f, 1e-3);
  EXPECT_TRUE(last->resetToOriginalSize());
  EXPECT_FALSE(first->resetToOriginalSize()) << "the panel acts on the last sticker only";
  // An idle sticker's scale moves a little by itself, so the first one is held below a full step
  // instead of to exactly 1.
  EXPECT_LT(first->transform().localScale().x, 1.09f) << "only its idle breathing";
  // One step past a limit is allowed; none beyond.
  last->transform().SetLocalScale({1.95f, 1.95f, 1});
  Tap("@StickerPlusBtn");
  Seconds(0.6);
  // 1.95 + 0.1 = 2.05. The limit is compared with the size before the step, so this press still
  // counts, while the next one finds the size already over and changes nothing.
  EXPECT_NEAR(last->transform().localScale().x, 2.05f, 1e-3);
  Tap("@StickerPlusBtn");
  Seconds(0.6);
  EXPECT_NEAR(last->transform().localScale().x, 2.05f, 1e-3);
  Tap("@StickerLeftRotateBtn");
  Seconds(0.6);
  // A left turn is 10 degrees anticlockwise, which is positive around z.
  EXPECT_NEAR(last->transform().localEulerAngles().z, 10, 0.1);
  // Touching the first sticker binds the panel to it.
  first->UpdateListener();
  // The second sticker was added last, so only the new binding can make the bin take the first
  // one.
  Tap("@StickerDeleteBtn");
  Frames(2);
  EXPECT_EQ(eng::FindObjectsOfType<nail::Sticker>().size(), 1u);
  // Compared by pointer with the one that must remain; first may not be used after the deletion.
  EXPECT_EQ(eng::FindObjectsOfType<nail::Sticker>().front(), last);
}

TEST_F(DecoratorTest, EraserWorkshopAndTheLeaveDialog) {
  Focus(Finger::Type::RING);
  Tap("@EaserBtn");
  // Like a brush, the eraser goes to every finger's canvas and leaves painting switched on.
  for (auto& p : nail::PaintManager::instance->pigmentors) {
    EXPECT_EQ(p->canvas.drawMode, nail::DrawMode::Eraser);
    EXPECT_TRUE(p->isPaintable());
  }
  EXPECT_EQ(GameData::Instance().decorType(), DecorType::EASER);
  EXPECT_TRUE(Selected("EaserBtn"));
  EXPECT_FALSE(Selected("ColorBtn"));
  EXPECT_EQ(eng::Preferences::GetInt("HandGuide_Nail_Decor_Paint_Guide_Easer", 0), 1);

  Tap("@WorkshopBtn");
  // Null means out of sight, not gone for good: the same name is found again after the workshop
  // closes.
  EXPECT_EQ(eng::FindObject("UICanvas"), nullptr) << "the decorator's UI hides";
  EXPECT_NE(eng::FindObject("Workshop"), nullptr);
  // Painting is off while the workshop is up, so a touch there leaves no paint on the nail behind
  // it.
  EXPECT_FALSE(nail::PaintManager::instance->pigmentors[0]->isPaintable());
  Tap("@closeButton");
  Frames(2);
  EXPECT_NE(eng::FindObject("UICanvas"), nullptr);
  EXPECT_EQ(eng::FindObject("Workshop"), nullptr);

  // No keeps everything; yes starts over at the nail chooser without the hand.
  Tap("@backBtn");
  EXPECT_NE(eng::FindObject("confirmationPanel"), nullptr);
  Tap("@noBtn");
  EXPECT_EQ(eng::FindObject("confirmationPanel"), nullptr);
  EXPECT_TRUE(nail::Hand::instance);
  // No has closed the dialog, so it must be opened again before yes can be tapped.
  Tap("@backBtn");
  Tap("@yesBtn");
  ASSERT_TRUE(WaitForScene("nailchooser", 4));
  Frames(2);
  EXPECT_FALSE(nail::Hand::instance);
  EXPECT_EQ(eng::FindWithTag("UnlockPanelCanvas"), nullptr);
}

TEST_F(DecoratorTest, WorkshopDesignGoesOntoTheNailInFocus) {
  auto* decorator = eng::FindObjectOfType<nail::NailDecorator>();
  ASSERT_NE(decorator, nullptr);
  // The workshop call names no finger and works on the active one, so the active finger is set
  // before each round.
  for (auto f : {Finger::Type::BABY, Finger::Type::THUMB}) {
    GameData::Instance().setActiveFingerType(f);
    eng::GameObject* nail = GameData::Instance().getActiveFingerNail();
    auto design = std::make_shared<eng::Texture>(310, 718);
    auto mask = std::make_shared<eng::Texture>(310, 718);
    decorator->UpdateNailFromWorkshop(design, mask, nail::WorkshopNailType::TYPE_3);
    // The same hand-over a second time: it must replace or reuse the overlay, not stack another on
    // top.
    decorator->UpdateNailFromWorkshop(design, mask, nail::WorkshopNailType::TYPE_3);
    int overlays = 0;
    eng::GameObject* overlay = nullptr;
    for (int i = 0; i < nail->transform().childCount(); ++i)
      if (nail->transform().GetChild(i)->gameObject().name() == "workshopOverlay") {
        ++overlays;
        overlay = &nail->transform().GetChild(i)->gameObject();
      }
    ASSERT_EQ(overlays, 1) << "one overlay per nail";
    EXPECT_EQ(GameData::Instance().decorType(), DecorType::EASER);
    EXPECT_TRUE(Selected("EaserBtn"));
    // The baby's design sits at the nail's own size, as on every nail.
    EXPECT_NEAR(overlay->transform().localScale().x, 1.01f, 1e-4);
    // Children are reached by their place under the nail: 0 is the old picture and 3 carries the
    // new shape. An overlay inserted before them would shift these indexes and break the checks
    // here and below.
    EXPECT_NEAR(nail->transform().GetChild(3)->lossyScale().x, nail->transform().GetChild(0)->lossyScale().x, 1e-4);
    if (f == Finger::Type::THUMB) {
      // The thumb alone is checked for this slight tilt of 0.3 degrees.
      EXPECT_NEAR(nail->transform().GetChild(1)->localEulerAngles().z, 0.3f, 1e-3);
    }
    // The overlay needs this time to reach the nail's centre, and the old picture is switched off
    // by then; size and tilt above hold from the start.
    Seconds(1.0);
    EXPECT_NEAR(overlay->transform().localPosition().x, 0, 1e-3);
    EXPECT_FALSE(nail->transform().GetChild(0)->gameObject().activeSelf()) << "the old nail picture goes";
    EXPECT_EQ(nail->transform().GetChild(3)->gameObject().GetComponent<eng::SpriteRenderer>()->sprite()->name, "mong3");
  }
  // The canvas of the finger in focus takes the design under its finger's name.
  GameData::Instance().setActiveFingerType(Finger::Type::RING);
  auto tex = std::make_shared<eng::Texture>(310, 718);
  decorator->UpdateActiveFingerCanvas(tex, tex);
  // The ring finger's canvas is looked at because that finger was made active just before the
  // call.
  auto* quad = decorator->ringFingerCanvas->GetComponent<eng::QuadRenderer>();
  // Both sides are pointers, so the material must hold this very texture and not an equal one.
  EXPECT_EQ(quad->material->GetTexture("_MainTexRing"), tex);
}

}  // namespace
