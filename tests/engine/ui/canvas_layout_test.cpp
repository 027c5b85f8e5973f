/*
 * Checks where canvas layout ends up on screen and who draws it. The parameterised test lays out
 * the same anchored rectangles at three screen sizes in both render modes, turns their world
 * points back into screen pixels and compares them with reference units times the scale factor.
 * The other tests cover a camera canvas's world units, the camera it follows and is drawn by, the
 * overlay pass and the sort key.
 */
#include <cmath>

#include "ui_fixture.h"

namespace {

using eng::Canvas;
using eng::Vec2;
using eng::Vec3;

struct ScreenCase {
  int w, h;
  Canvas::RenderMode mode;
};

class CanvasLayout : public uitest::UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

// Screen point of a world point as the canvas's own mode sees it.
Vec2 ToScreen(const Canvas& c, Vec3 w) { return c.WorldToScreen(w); }

TEST_P(CanvasLayout, CornersStayAtCornersCentreStaysCentredSizesScale) {
  const ScreenCase sc = GetParam();
  UseScreen(sc.w, sc.h);
  Canvas* canvas = sc.mode == Canvas::RenderMode::ScreenSpaceOverlay ? eng::ui::CreateOverlayCanvas("UICanvas")
                                                                     : eng::ui::CreateCanvas("UICanvas");
  // The smaller ratio wins, so the whole reference layout fits. At 1080 by 1920 that is min(1.479,
  // 1.439) = 1.439, which makes the canvas 1334 units high and about 750 wide, the spare 20 units
  // being extra room.
  float sf = std::min(sc.w / 730.0f, sc.h / 1334.0f);
  EXPECT_NEAR(canvas->scaleFactor(), sf, 1e-5);
  eng::Vec2 size = eng::RectOf(canvas->gameObject()).size();
  EXPECT_NEAR(size.x, sc.w / sf, 0.01);
  EXPECT_NEAR(size.y, sc.h / sf, 0.01);
  EXPECT_NEAR(std::min(size.x / 730, size.y / 1334), 1.0f, 1e-4) << "the reference layout fits";

  eng::Transform* root = &canvas->transform();
  // Top-left badge: anchored and pivoted on the top-left corner, 20 in, 30 down.
  eng::RectTransform* badge = eng::ui::CreateRect(root, "badge", {0, 0}, {100, 50});
  badge->SetAnchors({0, 1}, {0, 1});
  badge->SetPivot({0, 1});
  // With anchor and pivot both on the top-left corner, this offset is the position of the badge's
  // own corner. Screen y grows upwards, so 30 down is sc.h - 30 * sf.
  badge->SetAnchoredPosition({20, -30});
  // Bottom-right button pivoted on its centre.
  eng::RectTransform* corner = eng::ui::CreateRect(root, "corner", {0, 0}, {80, 80});
  corner->SetAnchors({1, 0}, {1, 0});
  corner->SetAnchoredPosition({-60, 60});
  eng::RectTransform* centre = eng::ui::CreateRect(root, "centre", {0, 0}, {200, 120});

  // Corner 1 is the top left and corner 3 the bottom right; their difference gives the drawn size.
  auto badgeTopLeft = ToScreen(*canvas, badge->GetWorldCorners()[1]);
  EXPECT_NEAR(badgeTopLeft.x, 20 * sf, 0.05);
  EXPECT_NEAR(badgeTopLeft.y, sc.h - 30 * sf, 0.05);
  auto badgeBottomRight = ToScreen(*canvas, badge->GetWorldCorners()[3]);
  EXPECT_NEAR(badgeBottomRight.x - badgeTopLeft.x, 100 * sf, 0.05);
  EXPECT_NEAR(badgeTopLeft.y - badgeBottomRight.y, 50 * sf, 0.05);

  auto cornerCentre = ToScreen(*canvas, corner->WorldPointAt({0.5f, 0.5f}));
  EXPECT_NEAR(cornerCentre.x, sc.w - 60 * sf, 0.05);
  EXPECT_NEAR(cornerCentre.y, 60 * sf, 0.05);

  auto mid = ToScreen(*canvas, centre->WorldPointAt({0.5f, 0.5f}));
  EXPECT_NEAR(mid.x, sc.w / 2.0f, 0.05);
  EXPECT_NEAR(mid.y, sc.h / 2.0f, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayout,
                         ::testing::Values(ScreenCase{730, 1334, Canvas::RenderMode::ScreenSpaceCamera},
                                           ScreenCase{1080, 1920, Canvas::RenderMode::ScreenSpaceCamera},
                                           ScreenCase{1536, 2048, Canvas::RenderMode::ScreenSpaceCamera},
                                           ScreenCase{730, 1334, Canvas::RenderMode::ScreenSpaceOverlay},
                                           ScreenCase{1080, 1920, Canvas::RenderMode::ScreenSpaceOverlay},
                                           ScreenCase{1536, 2048, Canvas::RenderMode::ScreenSpaceOverlay}),
                         [](const auto& info) {
                           const ScreenCase& c = info.param;
                           // Gives names such as 1080x1920_Camera. Each size appears once per
                           // mode, so the suffix is needed to keep the names unique, as GoogleTest
                           // requires.
                           return std::to_string(c.w) + "x" + std::to_string(c.h) +
                                  (c.mode == Canvas::RenderMode::ScreenSpaceOverlay ? "_Overlay" : "_Camera");
                         });

class CanvasPlacement : public uitest::UiFixture {};

TEST_F(CanvasPlacement, CameraCanvasUnitsAreRealWorldUnits) {
  Canvas* canvas = eng::ui::CreateCanvas("UICanvas");
  eng::Button* b = eng::ui::CreateButton(&canvas->transform(), "playBtn", nullptr, {0, -200}, {200, 100});
  eng::Transform& t = b->transform();
  // ortho size 5 over 1334 reference pixels: 160 canvas units are 1.2 world units.
  EXPECT_NEAR(t.position().y, -200 * 10.0f / 1334, 1e-4);
  EXPECT_NEAR(canvas->transform().position().z, 0, 1e-5) << "planeDistance 10 from the camera at z -10";
  // Setting the world position has to be carried back into the anchored one: 1.2 * 1334 / 10 =
  // 160.08 units, which takes y from -200 to -39.92.
  t.SetPosition(t.position() + Vec3{0, 1.2f, 0});
  EXPECT_NEAR(eng::RectOf(b->gameObject()).anchoredPosition().y, -200 + 1.2f * 1334 / 10, 0.01);
  // And where it is drawn follows: the main camera sees it 160 px higher.
  EXPECT_NEAR(ScreenOf(t.position()).y, 1334 / 2.0f - 200 + 160.08f, 0.05);
}

// Each canvas belongs to one camera, and VisibleTo must be true for that camera alone; nullptr
// stands for the overlay pass, which draws neither image.
TEST_F(CanvasPlacement, CameraCanvasFollowsItsCameraAndOnlyThatCameraDrawsIt) {
  eng::GameObject* other = eng::CreateObject("Other Camera");
  other->transform().SetPosition({100, 0, -10});
  auto* cam2 = other->AddComponent<eng::Camera>();
  cam2->depth = -1;  // drawn before the main camera, which clears over it
  cam2->orthographicSize = 5;

  Canvas* onMain = eng::ui::CreateCanvas("mainCanvas");
  Canvas* onOther = eng::ui::CreateCanvas("otherCanvas", cam2);
  auto* a = eng::ui::CreateImage(&onMain->transform(), "a", nullptr, {0, 0}, {50, 50});
  auto* b = eng::ui::CreateImage(&onOther->transform(), "b", nullptr, {0, 0}, {50, 50});
  EXPECT_NEAR(onOther->transform().position().x, 100, 1e-4);
  EXPECT_TRUE(a->VisibleTo(camera));
  EXPECT_FALSE(a->VisibleTo(cam2));
  EXPECT_FALSE(a->VisibleTo(nullptr));
  EXPECT_TRUE(b->VisibleTo(cam2));
  EXPECT_FALSE(b->VisibleTo(camera));

  camera->transform().SetPosition({3, 2, -10});
  // The canvas takes up its camera's new place when a frame runs, so the position is read after
  // it. Since both move together, the image stays at x = 365 on screen.
  Frame({0, 0}, false);
  EXPECT_TRUE(eng::NearlyEqual(onMain->transform().position(), {3, 2, 0}));
  EXPECT_NEAR(CentreOf(*a).x, 365, 0.05);
}

// The reverse of a camera canvas: only nullptr, the overlay pass, sees the image. With one world
// unit to a pixel, the middle of the 730 by 1334 screen is (365, 667).
TEST_F(CanvasPlacement, OverlayGraphicsAreDrawnInTheOverlayPass) {
  Canvas* overlay = eng::ui::CreateOverlayCanvas("hud");
  auto* img = eng::ui::CreateImage(&overlay->transform(), "img", nullptr, {0, 0}, {10, 10});
  EXPECT_TRUE(img->VisibleTo(nullptr));
  EXPECT_FALSE(img->VisibleTo(camera));
  EXPECT_TRUE(eng::NearlyEqual(img->transform().position(), {365, 667, 0})) << "world units are screen pixels";
}

TEST_F(CanvasPlacement, SortingComesFromTheCanvas) {
  eng::SortingLayers::Define({"Default", "UI"});
  Canvas* c = eng::ui::CreateCanvas("c", nullptr, 7);
  // Set on the canvas alone; the image has no sorting of its own here, so its key must take both
  // the layer and the order 7 from the canvas above.
  c->sortingLayerName = "UI";
  auto* img = eng::ui::CreateImage(&c->transform(), "img", nullptr, {0, 0}, {10, 10});
  auto key = img->sortKey();
  EXPECT_EQ(key.layer, eng::SortingLayers::Value("UI"));
  EXPECT_EQ(key.order, 7);
  EXPECT_TRUE(key.ui);
  // The layer list outlives this test, so it's put back for the next one. The checks above are
  // EXPECTs, which carry on after a failure and so still reach this line.
  eng::SortingLayers::Define({"Default"});
}

}  // namespace
