// The nail canvases in the decorator, painted through the pointer the way a
// child paints: which canvas listens, what blocks it, how strokes join and
// break, undo, and that the partial upload shows the same picture.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/audio_device.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/core/game_data.h"
#include "game/core/ui_kit.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "game/paint/paint_manager.h"
#include "game/paint/pigmentor.h"
#include "support/game_fixture.h"

namespace {

using nail::Finger;
using nail::Pigmentor;

class PigmentorTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  }
  Pigmentor* Canvas(Finger::Type f) {
    for (Pigmentor* p : eng::FindObjectsOfType<Pigmentor>())
      if (p->fingerType == f) return p;
    return nullptr;
  }
  // Screen point of a canvas pixel.
  eng::Vec2 ScreenOf(Pigmentor* p, float px, float py) {
    auto* q = p->gameObject().GetComponent<eng::QuadRenderer>();
    float u = px / p->canvas.texWidth, v = py / p->canvas.texHeight;
    eng::Vec3 w = p->transform().TransformPoint({(u - q->pivot.x) * q->size.x, (v - q->pivot.y) * q->size.y, 0});
    eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  void Press(eng::Vec2 at) {
    eng::Input::FeedPointer(at, true);
    Frames(1);
  }
  void Release(eng::Vec2 at) {
    eng::Input::FeedPointer(at, false);
    Frames(1);
  }
  static std::uint8_t Alpha(Pigmentor* p, int x, int y) {
    return p->canvas.pixels[(static_cast<size_t>(y) * p->canvas.texWidth + x) * 4 + 3];
  }
  static bool Blank(Pigmentor* p) {
    for (size_t i = 3; i < p->canvas.pixels.size(); i += 4)
      if (p->canvas.pixels[i]) return false;
    return true;
  }
};

TEST_F(PigmentorTest, OnlyTheFocusedCanvasPaintsAndOnlyOnceSwitchedOn) {
  Pigmentor* index = Canvas(Finger::Type::INDEX);
  ASSERT_NE(index, nullptr);
  EXPECT_FALSE(index->isPaintable());
  // Whole hand: the canvases are inert.
  Press(ScreenOf(index, 155, 400));
  Release(ScreenOf(index, 155, 400));
  EXPECT_TRUE(Blank(index));
  Focus(Finger::Type::INDEX);
  for (auto f : {Finger::Type::THUMB, Finger::Type::INDEX, Finger::Type::BABY})
    EXPECT_EQ(Canvas(f)->activeFinger, Finger::Type::INDEX);
  EXPECT_TRUE(index->isPaintable());
  Press(ScreenOf(index, 155, 400));
  Frames(1);
  Release(ScreenOf(index, 155, 400));
  EXPECT_NE(Alpha(index, 155, 400), 0);
  for (auto f : {Finger::Type::THUMB, Finger::Type::MIDDLE, Finger::Type::RING, Finger::Type::BABY})
    EXPECT_TRUE(Blank(Canvas(f))) << static_cast<int>(f);
}

TEST_F(PigmentorTest, InterfaceInTheWayBlocksPainting) {
  Focus(Finger::Type::MIDDLE);
  Pigmentor* c = Canvas(Finger::Type::MIDDLE);
  // A picture over the nail.
  eng::Canvas* overlay = nail::ui::CreateCanvas("cover", nullptr, 50, true);
  eng::Vec2 at = ScreenOf(c, 155, 360);
  nail::ui::CreateImage(&overlay->transform(), "coverImage", {.size = {2000, 2000}});
  Press(at);
  Frames(1);
  Release(at);
  EXPECT_TRUE(Blank(c)) << "the pointer is over a UI element";
  eng::Destroy(&overlay->gameObject());
  Frames(1);
  // A selected UI object blocks too (a button just tapped).
  eng::GameObject* button = eng::CreateObject("selectedThing");
  eng::EventSystem::current()->SetSelectedGameObject(button);
  Press(at);  // the canvas reads the pointer before this press clears the selection
  EXPECT_TRUE(Blank(c));
  EXPECT_EQ(eng::EventSystem::current()->currentSelectedGameObject(), nullptr);
  Frames(1);
  Release(at);
  EXPECT_FALSE(Blank(c)) << "a press elsewhere clears the selection, then it paints";
}

TEST_F(PigmentorTest, StrokesJoinFastMovesAndBreakWhenLeavingTheCanvas) {
  Focus(Finger::Type::MIDDLE);
  Pigmentor* c = Canvas(Finger::Type::MIDDLE);
  c->SetBrushSize(6);
  // A fast move inside one touch is joined by a line.
  Press(ScreenOf(c, 60, 200));
  Press(ScreenOf(c, 250, 200));
  Release(ScreenOf(c, 250, 200));
  EXPECT_NE(Alpha(c, 155, 200), 0) << "joined";
  // Out of the canvas and back in: no line between exit and entry.
  Press(ScreenOf(c, 60, 500));
  Press({5, 5});
  Press(ScreenOf(c, 250, 500));
  Release(ScreenOf(c, 250, 500));
  EXPECT_NE(Alpha(c, 60, 500), 0);
  EXPECT_NE(Alpha(c, 250, 500), 0);
  EXPECT_EQ(Alpha(c, 155, 500), 0) << "not joined across the gap";
  // A touch that starts while a just-tapped button is still selected is a
  // new stroke too, once the selection clears.
  Press(ScreenOf(c, 60, 650));
  Release(ScreenOf(c, 60, 650));
  eng::EventSystem::current()->SetSelectedGameObject(eng::CreateObject("justTapped"));
  Press(ScreenOf(c, 250, 650));
  Press(ScreenOf(c, 250, 650));
  Release(ScreenOf(c, 250, 650));
  EXPECT_NE(Alpha(c, 250, 650), 0);
  EXPECT_EQ(Alpha(c, 155, 650), 0) << "not joined to the last touch";
  // A new touch never joins the last one.
  Press(ScreenOf(c, 60, 600));
  Release(ScreenOf(c, 60, 600));
  Press(ScreenOf(c, 250, 600));
  Release(ScreenOf(c, 250, 600));
  EXPECT_EQ(Alpha(c, 155, 600), 0);
}

TEST_F(PigmentorTest, PartialUploadsShowTheSamePicture) {
  Focus(Finger::Type::RING);
  Pigmentor* c = Canvas(Finger::Type::RING);
  for (int i = 0; i < 12; ++i) Press(ScreenOf(c, 40.0f + 20 * i, 100.0f + 45 * i));
  Release(ScreenOf(c, 270, 640));
  const auto& tex = *c->drawingTexture();
  for (int y = 0; y < c->canvas.texHeight; ++y)
    ASSERT_EQ(std::memcmp(tex.data() + static_cast<size_t>(c->canvas.texHeight - 1 - y) * 310 * 4,
                          c->canvas.pixels.data() + static_cast<size_t>(y) * 310 * 4, 310 * 4),
              0)
        << "row " << y;
  // The masked picture on screen equals a whole recomposite.
  auto* quad = c->gameObject().GetComponent<eng::QuadRenderer>();
  eng::TexturePtr shown = quad->material->DisplayTexture();
  eng::Material fresh("Masked");
  fresh.SetTexture("_MainTex", c->drawingTexture());
  fresh.SetTexture("_MaskTex", quad->material->GetTexture("_MaskTex"));
  c->drawingTexture()->Apply();
  eng::TexturePtr whole = fresh.DisplayTexture();
  EXPECT_EQ(shown->pixels(), whole->pixels());
}

TEST_F(PigmentorTest, EraserBringsBackTheBareNailAndUndoKeepsTenClears) {
  Focus(Finger::Type::THUMB);
  Pigmentor* c = Canvas(Finger::Type::THUMB);
  eng::Vec2 at = ScreenOf(c, 155, 360);
  Press(at);
  Release(at);
  ASSERT_NE(Alpha(c, 155, 360), 0);
  nail::PaintManager::instance->SetClearPaint();
  Press(at);
  Release(at);
  EXPECT_EQ(Alpha(c, 155, 360), 0);
  EXPECT_TRUE(Blank(c));

  c->undoEnabled = true;
  for (int i = 0; i < 12; ++i) {
    c->canvas.paintColor = {static_cast<std::uint8_t>(i), 0, 0, 255};
    c->canvas.drawMode = nail::DrawMode::Default;
    c->canvas.DrawCircle(155, 360);
    c->ClearImage();
  }
  EXPECT_EQ(c->undoCount(), 10u);
  c->DoUndo();
  EXPECT_EQ(c->canvas.pixels[(static_cast<size_t>(360) * 310 + 155) * 4], 11) << "before the last clear";
  c->DoUndo();
  EXPECT_EQ(c->canvas.pixels[(static_cast<size_t>(360) * 310 + 155) * 4], 10);
  c->ClearImage(false);
  EXPECT_EQ(c->undoCount(), 8u) << "a clear without a snapshot";
}

TEST_F(PigmentorTest, PaintManagerSetsAllFiveCanvases) {
  auto& pm = *nail::PaintManager::instance;
  ASSERT_EQ(pm.pigmentors.size(), 5u);
  pm.SetBrushSize(18);
  pm.SetDrawType(nail::DrawType::Thin);
  auto glitter = std::make_shared<eng::Texture>(742, 742);
  pm.SetEmulsion2Paint(glitter, {1, 2, 3, 255});
  for (auto& p : pm.pigmentors) {
    EXPECT_EQ(p->canvas.brushSize, 18);
    EXPECT_EQ(p->canvas.drawType, nail::DrawType::Thin);
    EXPECT_EQ(p->canvas.drawMode, nail::DrawMode::Emulsion);
    EXPECT_EQ(p->canvas.paintColor, (nail::Rgba{1, 2, 3, 255}));
    EXPECT_EQ(p->canvas.customPatternWidth, 742);
  }
  pm.SetPatternPaint(glitter);
  pm.SetStickerPaint(std::make_shared<eng::Texture>(40, 40));
  for (auto& p : pm.pigmentors) EXPECT_EQ(p->canvas.drawMode, nail::DrawMode::CustomBrush);
  pm.SetPaintColor(nail::PaintColors::GetColor("7_den2"));
  for (auto& p : pm.pigmentors) {
    EXPECT_EQ(p->canvas.drawMode, nail::DrawMode::Default);
    EXPECT_EQ(p->canvas.paintColor, (nail::Rgba{211, 211, 211, 255}));
  }
  EXPECT_EQ(nail::PaintColors::GetColor("1_hong1"), (nail::Rgba{238, 202, 225, 255}));
  EXPECT_EQ(nail::PaintColors::spriteColors().size(), 49u);
}

TEST_F(PigmentorTest, StartUpValidationLogsAndCorrects) {
  eng::log::StartCapture();
  eng::GameObject* g = eng::CreateObject("badCanvas");
  auto* quad = g->AddComponent<eng::QuadRenderer>();
  quad->material = std::make_shared<eng::Material>("Sprite");
  auto build = [](eng::GameObject* o) {
    auto* p = o->AddComponent<nail::WorkshopPigmentor>();
    p->useCustomBrushes = true;
    p->useCustomPatterns = true;
    p->eraserMode = nail::EraserMode::Default;
    p->targetTexture = "_Paint";
    return p;
  };
  // Components made on a live object wake at once; build the settings first
  // on an inactive object so they are in place when it wakes.
  g->SetActive(false);
  Pigmentor* p = build(g);
  g->SetActive(true);
  EXPECT_TRUE(eng::log::CapturedContains(
      "useCustomBrushes is enabled, but no custombrushes assigned to array, disabling customBrushes"));
  EXPECT_TRUE(eng::log::CapturedContains(
      "useCustomPatterns is enabled, but no customPatterns assigned to array, disabling useCustomPatterns"));
  EXPECT_TRUE(eng::log::CapturedContains("Fatal error: Current shader doesn't have a property: '_Paint'"));
  EXPECT_TRUE(
      eng::log::CapturedContains("eraserMode is set to Default, but there is no texture assigned to _Paint. Setting "
                                 "eraseMode to BackgroundColor"));
  eng::log::StopCapture();
  EXPECT_FALSE(p->useCustomBrushes);
  EXPECT_FALSE(p->useCustomPatterns);
  EXPECT_EQ(p->eraserMode, nail::EraserMode::BackgroundColor);
  EXPECT_TRUE(p->isPaintable()) << "the workshop canvas paints from the start";
  // Set up anyway: cleared to white and shown.
  EXPECT_EQ(p->canvas.pixels[0], 255);
  EXPECT_EQ(p->drawingTexture()->width(), 310);
}

// The paint sounds loop, so they must end with the touch; the spray has its
// own sound once the brush sound is no longer stuck on.
TEST_F(PigmentorTest, PaintSoundsFollowTheFinger) {
  Focus(Finger::Type::MIDDLE);
  Pigmentor* c = Canvas(Finger::Type::MIDDLE);
  auto events = [](const char* clip) {
    std::vector<eng::PlayEvent> out;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == clip) out.push_back(e.event);
    return out;
  };
  using E = eng::PlayEvent;
  eng::AudioDevice::ClearPlayLog();
  Press(ScreenOf(c, 100, 300));
  Press(ScreenOf(c, 200, 300));
  EXPECT_EQ(events("brush"), (std::vector<E>{E::Play})) << "one sound for one stroke";
  Release(ScreenOf(c, 200, 300));
  EXPECT_EQ(events("brush"), (std::vector<E>{E::Play, E::Stop})) << "stopped in the frame the finger lifts";

  nail::PaintManager::instance->SetDrawType(nail::DrawType::Eject);
  eng::AudioDevice::ClearPlayLog();
  Press(ScreenOf(c, 100, 500));
  Press(ScreenOf(c, 200, 500));
  Release(ScreenOf(c, 200, 500));
  EXPECT_EQ(events("ejection"), (std::vector<E>{E::Play, E::Stop}));
  EXPECT_TRUE(events("brush").empty());

  // A stroke that leaves the canvas still ends its sound on lifting.
  eng::AudioDevice::ClearPlayLog();
  Press(ScreenOf(c, 150, 400));
  Press({5, 5});
  Release({5, 5});
  EXPECT_EQ(events("ejection"), (std::vector<E>{E::Play, E::Stop}));
}

// On a tablet the zoomed ring finger leaves the edge of the baby nail in
// view; a stroke there belongs to neither canvas.
class PigmentorTabletTest : public PigmentorTest {
 protected:
  void SetUp() override {
    Boot(1536, 2048);
    ASSERT_TRUE(OpenFromHome("naildecorator", 1.7));
  }
};

TEST_F(PigmentorTabletTest, AStrokeOnTheNeighbourNailPaintsNothing) {
  Focus(Finger::Type::RING);
  Pigmentor* ring = Canvas(Finger::Type::RING);
  Pigmentor* baby = Canvas(Finger::Type::BABY);
  // Points of the baby's quad that are on the screen and nearest the camera.
  std::vector<eng::Vec2> babyPoints;
  for (int y = 20; y < 718; y += 40)
    for (int x = 20; x < 310; x += 40) {
      eng::Vec2 at = ScreenOf(baby, static_cast<float>(x), static_cast<float>(y));
      if (at.x < 1 || at.y < 1 || at.x > 1535 || at.y > 2047) continue;
      eng::RaycastHit hit;
      if (eng::Physics::Raycast(eng::Camera::main()->ScreenPointToRay(at), hit) && hit.collider &&
          &hit.collider->gameObject() == &baby->gameObject())
        babyPoints.push_back(at);
    }
  ASSERT_FALSE(babyPoints.empty()) << "the baby nail's edge is in view";
  for (eng::Vec2 at : babyPoints) Press(at);
  Release(babyPoints.back());
  EXPECT_TRUE(Blank(ring)) << "painted through the baby nail's quad";
  EXPECT_TRUE(Blank(baby));
  // The ring nail itself still paints.
  Press(ScreenOf(ring, 155, 360));
  Release(ScreenOf(ring, 155, 360));
  EXPECT_NE(Alpha(ring, 155, 360), 0);
}

// A light colour sprayed on the bare nail shows as a tint between the nail
// and the paint, never darker than both (read off the screen).
class PigmentorOnScreenTest : public PigmentorTest {
 protected:
  PigmentorOnScreenTest() { drawFrames = true; }  // it reads the screen
};

TEST_F(PigmentorOnScreenTest, SprayingALightColourTintsTheNail) {
  Focus(Finger::Type::MIDDLE);
  Pigmentor* c = Canvas(Finger::Type::MIDDLE);
  const nail::Rgba paint{238, 202, 225, 255};
  auto& pm = *nail::PaintManager::instance;
  pm.SetPaintColor(paint);
  pm.SetDrawType(nail::DrawType::Eject);
  const eng::Vec2 at = ScreenOf(c, 155, 300);
  auto pixel = [&] {
    const auto screen = eng::Graphics::ReadScreen();
    const int W = eng::Screen::width(), H = eng::Screen::height();
    const size_t i = (static_cast<size_t>(H - 1 - static_cast<int>(at.y)) * W + static_cast<int>(at.x)) * 4;
    return std::array<int, 3>{screen[i], screen[i + 1], screen[i + 2]};
  };
  Frames(1);
  const auto bare = pixel();
  for (int i = 0; i < 20; ++i) Press(at);
  Release(at);
  Frames(2);
  const auto tinted = pixel();
  EXPECT_NE(tinted, bare) << "the spray shows";
  const int want[3] = {paint.r, paint.g, paint.b};
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(tinted[k], std::min(bare[k], want[k]) - 3) << "channel " << k << " went dark";
    EXPECT_LE(tinted[k], std::max(bare[k], want[k]) + 3) << "channel " << k;
  }
}

}  // namespace
