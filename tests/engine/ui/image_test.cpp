/*
 * Builds small canvases with Image and RawImage widgets and checks what they show, mostly by
 * rendering and comparing single pixels with the colour the geometry predicts. Apart from the
 * sliced test, which takes its centre and scale from the canvas, the pixel probes are fixed
 * offsets from 365, 667, the middle of a 730 x 1334 screen, with one canvas unit to a pixel and y
 * growing upwards. A widget changed after a Render() has to be rendered again before it is probed,
 * so the tests that reuse one alternate between setting fields and rendering.
 */
#include "ui_fixture.h"

#include "engine/render/material.h"

namespace {

using eng::Color;
using eng::Image;
using eng::Vec2;
using uitest::Near;

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

class UiImage : public uitest::UiFixture {};

struct SliceCase {
  int w, h;
};

class UiImageSliced : public uitest::UiFixture, public ::testing::WithParamInterface<SliceCase> {};

TEST_P(UiImageSliced, CornersKeepTheirSizeWhateverTheRect) {
  UseScreen(GetParam().w, GetParam().h);
  // 30 x 30: 10 px corners red, edges green, middle blue.
  auto sprite = uitest::MakeSprite(30, 30, [](int x, int y) {
    // ex and ey tell whether the pixel lies in a border column or row: both make a corner, one
    // alone an edge, neither the middle.
    bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
    return ex && ey ? kRed : (ex || ey) ? kGreen : kBlue;
  });
  // The border has to match the 10 px bands painted above, or the slices would mix two colours and
  // the probes below would fail.
  sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 10;
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  Image* img = eng::ui::CreateImage(&canvas->transform(), "panel", sprite, {0, 0}, {300, 200});
  img->type = Image::Type::Sliced;
  Render();
  float sf = canvas->scaleFactor();
  Vec2 c = CentreOf(*img);
  // 150 and 100 are half of the 300 x 200 rect, so this is its top-left corner in screen pixels.
  float left = c.x - 150 * sf, top = c.y + 100 * sf;
  // Offsets run right and down from the top-left corner while screen y runs up, hence the minus.
  // The cast cuts off fractions, so probes must not sit right on a colour boundary.
  auto at = [&](float dx, float dy) { return PixelAt(static_cast<int>(left + dx), static_cast<int>(top - dy)); };
  float corner = 10 * sf;  // border pixels are canvas units, scaled only by the screen
  EXPECT_TRUE(Near(at(corner * 0.5f, corner * 0.5f), kRed));
  // The 3 px margins here and in the next check bracket the boundary from both sides. At a scale
  // factor of 1 the corner ends at 10, so 7 must still be red and 13 already green.
  EXPECT_TRUE(Near(at(corner - 3, corner - 3), kRed));
  EXPECT_TRUE(Near(at(corner + 3, corner * 0.5f), kGreen)) << "top edge right after the corner";
  EXPECT_TRUE(Near(at(150 * sf, corner * 0.5f), kGreen));
  EXPECT_TRUE(Near(at(corner * 0.5f, 100 * sf), kGreen));
  EXPECT_TRUE(Near(at(150 * sf, 100 * sf), kBlue));
  EXPECT_TRUE(Near(at(300 * sf - corner * 0.5f, 200 * sf - corner * 0.5f), kRed)) << "lower-right corner";
  EXPECT_TRUE(Near(at(300 * sf - corner - 3, 200 * sf - corner * 0.5f), kGreen));
}

INSTANTIATE_TEST_SUITE_P(Screens, UiImageSliced, ::testing::Values(SliceCase{730, 1334}, SliceCase{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST_F(UiImage, NativeSizeIsSpritePixelsAtOneHundredPerUnit) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  // The expected size is pixels * 100 / ppu: the 64 x 32 sprite gives 64 x 32 at 100, 32 x 16 at
  // 200 and 128 x 64 at 50. The image starts at 1 x 1, so none of these can be left over from its
  // creation.
  for (float ppu : {100.0f, 200.0f, 50.0f}) {
    auto sprite = uitest::MakeSprite(
        64, 32, [](int, int) { return kRed; }, ppu);
    Image* img = eng::ui::CreateImage(&canvas->transform(), "img", sprite, {0, 0}, {1, 1});
    img->SetNativeSize();
    EXPECT_NEAR(img->rectTransform().size().x, 64 * 100 / ppu, 1e-3) << ppu;
    EXPECT_NEAR(img->rectTransform().size().y, 32 * 100 / ppu, 1e-3) << ppu;
  }
}

TEST_F(UiImage, PreserveAspectFitsTheSpriteInsideTheRect) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  auto sprite = uitest::MakeSprite(40, 20, [](int, int) { return kRed; });
  Image* img = eng::ui::CreateImage(&canvas->transform(), "img", sprite, {0, 0}, {200, 200});
  img->preserveAspect = true;
  // The sprite is 2:1, so the width of the 200 x 200 rect is the limit: 200 wide, 100 tall,
  // centred, which puts the lower edge at -50.
  EXPECT_EQ(img->drawnRect(), (eng::Rect{-100, -50, 200, 100}));
  Render();
  EXPECT_TRUE(Near(PixelAt(365, 667 + 40), kRed));
  // 60 above the centre is inside the image's own rect but outside the drawn part, which ends at
  // 50.
  EXPECT_TRUE(Near(PixelAt(365, 667 + 60), kBlack));
}

TEST_F(UiImage, FillAmountShowsPartOfTheImage) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  Image* img = eng::ui::CreateImage(&canvas->transform(), "timer", uitest::SolidSprite(eng::Color::White(), 16), {0, 0},
                                    {200, 200});
  img->SetColor(kRed);
  img->type = Image::Type::Filled;
  // The probes are chosen by hand on either side of the fill's edge. The image spans -100 to 100,
  // so half from the left ends at x = 0, and a quarter from the right covers 50 to 100: 75 is
  // filled and 25 is not.
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    std::vector<Vec2> filled, empty;  // offsets from the centre
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.5f, {{-50, 0}, {-90, 90}}, {{50, 0}, {90, -90}}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.25f, {{75, 0}}, {{25, 0}, {-75, 0}}},
      // Clockwise from the top: a quarter is the upper-right quadrant.
      {Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f, {{50, 50}, {90, 10}}, {{-50, 50}, {50, -50}}},
      {Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.75f, {{50, -50}, {-50, -50}}, {{-50, 50}}},
  };
  // One image serves all cases, so each case must set method, origin and amount; a field left out
  // would keep the value of the case before.
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    Render();
    for (Vec2 p : c.filled)
      EXPECT_TRUE(Near(PixelAt(365 + static_cast<int>(p.x), 667 + static_cast<int>(p.y)), kRed)) << c.amount;
    for (Vec2 p : c.empty)
      EXPECT_TRUE(Near(PixelAt(365 + static_cast<int>(p.x), 667 + static_cast<int>(p.y)), kBlack)) << c.amount;
  }
}

// In x the outer mask covers -50 to 50 around the centre and the inner one, shifted by 30, covers
// -20 to 80, which leaves -20 to 50. The red image is far larger than both, so wherever it is
// missing a mask has cut it.
TEST_F(UiImage, MasksClipAndGroupsFade) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  eng::RectTransform* view = eng::ui::CreateRect(&canvas->transform(), "view", {0, 0}, {100, 100});
  view->gameObject().AddComponent<eng::RectMask2D>();
  eng::RectTransform* inner = eng::ui::CreateRect(&view->transform(), "inner", {30, 0}, {100, 100});
  inner->gameObject().AddComponent<eng::RectMask2D>();  // nested: the overlap is left
  // With no sprite the image is a plain rect in its colour, so a probe inside it needs no thought
  // about texture content.
  Image* tall = eng::ui::CreateImage(&inner->transform(), "tall", nullptr, {0, 0}, {400, 400});
  tall->SetColor(kRed);
  // A sibling drawn later, faded to half by a group.
  Image* veil = eng::ui::CreateImage(&canvas->transform(), "veil", nullptr, {-200, 0}, {100, 100});
  veil->gameObject().AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
  Render();
  EXPECT_TRUE(Near(PixelAt(365 + 30, 667), kRed));
  // -30 is inside the outer mask and 60, probed next, is inside the inner one, so each of the two
  // probes fails if just one of the masks is applied.
  EXPECT_TRUE(Near(PixelAt(365 - 30, 667), kBlack)) << "outside the inner mask";
  EXPECT_TRUE(Near(PixelAt(365 + 60, 667), kBlack)) << "outside the outer mask";
  EXPECT_TRUE(Near(PixelAt(365 + 30, 667 + 80), kBlack));
  // The veil spans -250 to -150, clear of the masked image. It is white at half alpha over black,
  // which gives 0.5 in each channel.
  EXPECT_TRUE(Near(PixelAt(365 - 200, 667), {0.5f, 0.5f, 0.5f}));
}

TEST_F(UiImage, LaterSiblingsDrawOnTop) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  Image* a = eng::ui::CreateImage(&canvas->transform(), "a", nullptr, {0, 0}, {100, 100});
  a->SetColor(kRed);
  Image* b = eng::ui::CreateImage(&canvas->transform(), "b", nullptr, {0, 0}, {50, 50});
  b->SetColor(kGreen);
  Render();
  EXPECT_TRUE(Near(PixelAt(365, 667), kGreen));
  // Moving b to the front of the sibling list puts it underneath, and the larger red image then
  // covers it completely.
  b->transform().SetAsFirstSibling();
  Render();
  EXPECT_TRUE(Near(PixelAt(365, 667), kRed));
}

TEST_F(UiImage, RawImageShowsItsUvRect) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  auto tex = std::make_shared<eng::Texture>(64, 64);
  // Row 0 is the top of the picture, while uvRect counts from the bottom. The upper-right quarter
  // in uv terms is therefore x >= 32, y < 32, the green one, and the lower left is blue.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      tex->SetPixel(x, y, y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : Color::White()));
  tex->Apply();
  auto* go = eng::ui::CreateRect(&canvas->transform(), "picture", {0, 0}, {100, 100});
  auto* raw = go->gameObject().AddComponent<eng::RawImage>();
  raw->SetTexture(tex);
  raw->uvRect = {0.5f, 0.5f, 0.5f, 0.5f};  // the upper-right quarter
  Render();
  EXPECT_TRUE(Near(PixelAt(365, 667), kGreen));
  // This point is in the upper left of the rect and still green, because the chosen quarter is
  // stretched over the whole 100 x 100.
  EXPECT_TRUE(Near(PixelAt(365 - 40, 667 + 40), kGreen));
  raw->uvRect = {0, 0, 1, 1};
  Render();
  EXPECT_TRUE(Near(PixelAt(365 - 25, 667 - 25), kBlue));
  // With the full uvRect the native size is the texture's own 64 x 64 instead of the 100 x 100 set
  // at creation.
  raw->SetNativeSize();
  EXPECT_EQ(raw->rectTransform().size(), (Vec2{64, 64}));
}

// Pictures in a scrolled row: those wholly outside the mask are skipped
// before any of their work (a masked picture is not even composited until
// it comes into view); one the mask's edge cuts is drawn, its visible part.
TEST_F(UiImage, PicturesOutsideTheirMaskCostNothingUntilTheyComeIntoView) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  eng::RectTransform* view = eng::ui::CreateRect(&canvas->transform(), "view", {0, 0}, {100, 100});
  view->gameObject().AddComponent<eng::RectMask2D>();
  auto green = std::make_shared<eng::Texture>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) green->SetPixel(x, y, kGreen);
  green->Apply();
  struct Cell {
    float x;
    bool drawn;
  };
  // The mask covers -50 to 50 and each cell is 60 wide. The cell at 60 spans 30 to 90 and is cut
  // at 50; the one at 300 starts at 270 and the one at -171 ends at -141, so both lie wholly
  // outside.
  const Cell cells[] = {{0, true}, {60, true}, {300, false}, {-171, false}};
  std::vector<std::shared_ptr<eng::Material>> materials;
  for (const Cell& c : cells) {
    auto* rt = eng::ui::CreateRect(&view->transform(), "cell", {c.x, 0}, {60, 60});
    auto material = std::make_shared<eng::Material>("Masked");
    // The RawImage gets no texture of its own: the green reaches it through the material, whose
    // pixel counter shows whether any compositing was done.
    material->SetTexture("_MainTex", green);
    rt->gameObject().AddComponent<eng::RawImage>()->SetMaterial(material);
    materials.push_back(material);
  }
  Render();
  // materials, cells and the children of view share one order, so an index means the same cell in
  // all three.
  for (size_t i = 0; i < materials.size(); ++i)
    EXPECT_EQ(materials[i]->compositedPixels() > 0, cells[i].drawn) << "the cell at x " << cells[i].x;
  EXPECT_TRUE(Near(PixelAt(365 + 42, 667), kGreen)) << "the cut cell's visible part";
  EXPECT_TRUE(Near(PixelAt(365 + 58, 667), kBlack)) << "nothing past the mask";
  // Scrolled into view: drawn from then on.
  eng::RectOf(view->transform().GetChild(2)->gameObject()).SetAnchoredPosition({10, 0});
  // Cell 0 is moved away so that it cannot supply the green at 10. The cut cell begins at 30, so
  // only cell 2, now spanning -20 to 40, can.
  eng::RectOf(view->transform().GetChild(0)->gameObject()).SetAnchoredPosition({-300, 0});
  Render();
  EXPECT_GT(materials[2]->compositedPixels(), 0u);
  EXPECT_TRUE(Near(PixelAt(365 + 10, 667), kGreen));
}

}  // namespace
