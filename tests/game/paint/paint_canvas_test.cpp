// The stamps, byte for byte: the fast spans against the visit-by-visit
// reference on a table of awkward cases, and the small examples the stamps must reproduce.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "game/paint/paint_canvas.h"
#include "game/paint/paint_reference.h"

namespace {

using nail::DrawMode;
using nail::DrawType;
using nail::PaintCanvas;
using nail::Rgba;

// A canvas with noisy pixels, so every blend path sees varied inputs.
PaintCanvas Noisy(unsigned seed, int brush) {
  // The same seed gives the same pixels, so a failing case can be repeated. The paint alpha of 180
  // is neither clear nor opaque.
  PaintCanvas c;
  std::mt19937 rng(seed);
  for (auto& b : c.pixels) b = static_cast<std::uint8_t>(rng());
  c.SetBrushSize(brush);
  c.paintColor = {200, 30, 120, 180};
  return c;
}

// A 742-square tile whose alpha walks through 0..255, with alpha 5 and 6 and
// fully clear and opaque stripes so both sides of the threshold are hit.
std::vector<std::uint8_t> TileImage(int w, int h, unsigned seed) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  std::mt19937 rng(seed);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<std::uint8_t>(rng());
    px[i + 1] = static_cast<std::uint8_t>(rng());
    px[i + 2] = static_cast<std::uint8_t>(rng());
    // The random alpha is drawn for every pixel, used or not, so each pixel takes four values from
    // the generator and the colours do not depend on the stripe.
    const std::uint8_t alphas[] = {0, 5, 6, 255, static_cast<std::uint8_t>(rng())};
    // The pixel index modulo 5 picks the alpha. In a 300-wide tile each column keeps one entry; at
    // 742 wide every row shifts by two, as 742 % 5 = 2, so pixel (0, 1) gets alpha 6.
    px[i + 3] = alphas[(i / 4) % 5];
  }
  return px;
}

struct StampCase {
  int brush, x, y;
  DrawType type;
};

// Brushes from 1 to 35 in the middle, on corners and edges, with centres just outside the 310 by
// 718 canvas, and one at (400, 900) that lies wholly off it.
const StampCase kStampCases[] = {
    {1, 100, 100, DrawType::Bold},   {2, 100, 100, DrawType::Eject},  {18, 155, 359, DrawType::Thin},
    {35, 155, 359, DrawType::Bold},  {35, 155, 359, DrawType::Eject}, {35, 0, 0, DrawType::Bold},
    {35, 309, 717, DrawType::Eject}, {35, -20, 300, DrawType::Bold},  {35, 330, 10, DrawType::Eject},
    {18, 5, 712, DrawType::Bold},    {35, 400, 900, DrawType::Bold},  {2, 0, 717, DrawType::Eject},
};

TEST(PaintStamps, WholeNumberSoftStepIsTheFloatBlendForEveryPair) {
  // Both arguments are bytes, so all 65,536 pairs can be tried and no rounding case is left to
  // chance.
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b)
      ASSERT_EQ(nail::SoftStep(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)),
                nail::ByteLerp(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0.05f))
          << a << " -> " << b;
}

TEST(PaintStamps, FastDiscsMatchTheReference) {
  for (const auto& c : kStampCases) {
    SCOPED_TRACE("b=" + std::to_string(c.brush) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    for (DrawMode mode : {DrawMode::Default, DrawMode::Eraser}) {
      // The reference canvas is a copy taken before any stamp, so both start from the same pixels
      // and settings.
      PaintCanvas fast = Noisy(7, c.brush), ref = fast;
      fast.drawType = ref.drawType = c.type;
      fast.drawMode = ref.drawMode = mode;
      fast.DrawCircle(c.x, c.y);
      nail::reference::DrawCircle(ref, c.x, c.y);
      // The whole buffer is compared, not just the disc, so a stray write elsewhere on the canvas
      // fails too.
      ASSERT_EQ(fast.pixels, ref.pixels);
      EXPECT_EQ(fast.brushAlphaLerpVal, ref.brushAlphaLerpVal);
    }
  }
}

TEST(PaintStamps, FastPatternAndEmulsionMatchTheReference) {
  const auto tile = TileImage(742, 742, 3);
  // Narrower and shorter than the canvas, so some stamps reach places the picture does not cover.
  const auto shortTile = TileImage(300, 700, 4);
  for (const auto& c : kStampCases) {
    SCOPED_TRACE("b=" + std::to_string(c.brush) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    for (bool workshop : {false, true})
      for (const auto* img : {&tile, &shortTile}) {
        const int w = img == &tile ? 742 : 300, h = img == &tile ? 742 : 700;
        PaintCanvas fast = Noisy(11, c.brush);
        if (workshop)
          fast.ReadPatternWorkshop({w, h, img->data()});
        else
          fast.ReadPatternDecorator({w, h, img->data()});
        fast.drawType = c.type;
        // All copies are taken before the first stamp, so the emulsion pair starts from the
        // untouched canvas and not from the pattern's result.
        PaintCanvas ref = fast, fastE = fast, refE = fast;
        fast.DrawPatternCircle(c.x, c.y);
        nail::reference::DrawPatternCircle(ref, c.x, c.y);
        ASSERT_EQ(fast.pixels, ref.pixels) << "pattern";
        fastE.DrawEmulsionCircle(c.x, c.y);
        nail::reference::DrawEmulsionCircle(refE, c.x, c.y);
        ASSERT_EQ(fastE.pixels, refE.pixels) << "emulsion";
      }
  }
}

TEST(PaintStamps, FastEraseAndLinesMatchTheReference) {
  for (const auto& c : kStampCases) {
    PaintCanvas fast = Noisy(5, c.brush);
    fast.clearPixels.assign(fast.pixels.size(), 0);
    // Stepping by 7 and keeping the low byte makes neighbouring bytes differ (index 37 gives 259,
    // stored as 3), so a read from a shifted position shows up.
    for (size_t i = 0; i < fast.clearPixels.size(); ++i) fast.clearPixels[i] = static_cast<std::uint8_t>(i * 7);
    PaintCanvas ref = fast;
    fast.EraseWithImage(c.x, c.y);
    nail::reference::EraseWithImage(ref, c.x, c.y);
    ASSERT_EQ(fast.pixels, ref.pixels);
  }
  struct Line {
    float x0, y0, x1, y1;
    int brush;
    bool hq;
  };
  // A long diagonal, a line drawn right to left, a line of no length, one that starts and ends off
  // the canvas, and a steep one with fractional ends inside a single column.
  for (const Line l : {Line{10, 10, 300, 700, 35, false}, Line{300, 5, 3, 6, 18, false}, Line{50, 50, 50, 50, 35, true},
                       Line{-40, 360, 350, 360, 2, false}, Line{155.9f, 0.5f, 155.2f, 717.9f, 1, true}}) {
    PaintCanvas fast = Noisy(9, l.brush);
    fast.hiQualityBrush = l.hq;
    // Noisy has already set this size, but the stamp spacing is worked out in SetBrushSize, so it
    // must be called again once hiQualityBrush has changed.
    fast.SetBrushSize(l.brush);
    fast.drawType = DrawType::Eject;
    PaintCanvas ref = fast;
    fast.DrawLine(l.x0, l.y0, l.x1, l.y1);
    nail::reference::DrawLine(ref, l.x0, l.y0, l.x1, l.y1);
    ASSERT_EQ(fast.pixels, ref.pixels);
  }
}

// Pixels of a blank canvas that a stamp at (x, y) changed.
int Covered(PaintCanvas& c) {
  // Only alpha is looked at, so this works for paint that leaves a non-zero alpha on a clear
  // canvas.
  int n = 0;
  for (size_t i = 3; i < c.pixels.size(); i += 4) n += c.pixels[i] != 0;
  return n;
}

TEST(PaintStamps, SmallDiscsAndSoftRedOnWhite) {
  PaintCanvas c;
  c.SetBrushSize(1);
  c.DrawCircle(50, 50);
  // The disc is not symmetrical: it has the centre, its left neighbour and the one at y - 1, but
  // nothing at x + 1 or y + 1.
  EXPECT_EQ(Covered(c), 3);
  auto at = [&c](int x, int y) { return c.pixels[(static_cast<size_t>(y) * c.texWidth + x) * 4 + 3]; };
  EXPECT_NE(at(50, 50), 0);
  EXPECT_NE(at(49, 50), 0);
  EXPECT_NE(at(50, 49), 0);
  PaintCanvas c2;
  c2.SetBrushSize(2);
  c2.DrawCircle(50, 50);
  // Offsets from -2 to 1 on each axis with x² + y² <= 4 give the 3 by 3 block plus (-2, 0) and (0,
  // -2), which makes 11.
  EXPECT_EQ(Covered(c2), 11);
  PaintCanvas corner;
  corner.SetBrushSize(10);
  corner.DrawCircle(0, 0);
  // The opposite corner is where a disc round (0, 0) would land if its negative offsets wrapped.
  EXPECT_EQ(corner.pixels[(static_cast<size_t>(717) * 310 + 309) * 4 + 3], 0) << "nothing wraps round";

  PaintCanvas soft;
  soft.Fill({255, 255, 255, 255});
  soft.paintColor = {255, 0, 0, 0};
  soft.drawType = DrawType::Eject;
  soft.SetBrushSize(10);
  soft.DrawCircle(100, 100);
  const std::uint8_t* p = &soft.pixels[(static_cast<size_t>(100) * 310 + 100) * 4];
  EXPECT_EQ(p[0], 255);
  // One soft step moves a channel 5% of the way to the paint: 255 - 0.05 * 255 = 242.25, stored as
  // 242. Red is already at its target and stays, and the paint's alpha of 0 does not hold the
  // colours back.
  EXPECT_EQ(p[1], 242);
  EXPECT_EQ(p[2], 242);
  // Alpha moves at its own slower rate of 0.0255, about 6.5 steps out of 255.
  EXPECT_EQ(p[3], nail::ByteLerp(255, 0, 0.0255f));
}

TEST(PaintStamps, PatternThresholdAndShortPictures) {
  // Alpha 5 is left alone, 6 is painted.
  std::vector<std::uint8_t> img(742 * 742 * 4, 0);
  for (int y = 0; y < 742; ++y)
    for (int x = 0; x < 742; ++x) {
      std::uint8_t* t = &img[(static_cast<size_t>(y) * 742 + x) * 4];
      t[0] = 10;
      // The alpha changes at x = 100, where the stamp is centred, so a single stamp tests both
      // sides of the threshold.
      t[3] = x < 100 ? 5 : 6;
    }
  PaintCanvas c;
  c.Fill({1, 2, 3, 4});
  c.ReadPatternDecorator({742, 742, img.data()});
  c.SetBrushSize(35);
  c.DrawPatternCircle(100, 300);
  EXPECT_EQ(c.pixels[(static_cast<size_t>(300) * 310 + 90) * 4], 1) << "alpha 5 skipped";
  EXPECT_EQ(c.pixels[(static_cast<size_t>(300) * 310 + 110) * 4], 10) << "alpha 6 painted";

  // A 700-row picture sits at the tile's top: canvas rows 0..41 get no cells.
  std::vector<std::uint8_t> tall(310 * 700 * 4, 255);
  PaintCanvas p;
  p.Fill({0, 0, 0, 0});
  p.paintColor = {9, 9, 9, 255};
  // The tile is 742 rows high, so a 700-row picture leaves 742 - 700 = 42 rows without cells, and
  // that number is returned.
  EXPECT_EQ(p.ReadPatternDecorator({310, 700, tall.data()}), 42);
  // Copied after the picture is read, so both canvases share the same cells and differ only in the
  // stamp used.
  PaintCanvas e = p;
  p.SetBrushSize(60);
  e.SetBrushSize(60);
  // Centred on the last row without cells, so the brush reaches rows on both sides of the border.
  // Background 0, paint 9 and picture 255 show where each pixel's value came from.
  p.DrawPatternCircle(150, 41);
  e.DrawEmulsionCircle(150, 41);
  EXPECT_EQ(p.pixels[(static_cast<size_t>(41) * 310 + 150) * 4 + 3], 0) << "pattern leaves row 41";
  EXPECT_EQ(p.pixels[(static_cast<size_t>(42) * 310 + 150) * 4 + 3], 255) << "and paints row 42";
  EXPECT_EQ(e.pixels[(static_cast<size_t>(41) * 310 + 150) * 4], 9) << "emulsion paints row 41 in the paint colour";
  EXPECT_EQ(e.pixels[(static_cast<size_t>(42) * 310 + 150) * 4], 255);
}

TEST(PaintStamps, BrushImagesArePushedInsideTheCanvas) {
  std::vector<std::uint8_t> brush(20 * 10 * 4, 200);
  PaintCanvas c;
  c.ReadBrush({20, 10, brush.data()});
  // Centred on (305, 3), a 20 by 10 image would span columns 295 to 314 and rows -2 to 7. It is
  // moved, not cut: columns become 290 to 309 and rows 1 to 10.
  c.DrawCustomBrush(305, 3);
  auto a = [&c](int x, int y) { return c.pixels[(static_cast<size_t>(y) * 310 + x) * 4 + 3]; };
  EXPECT_EQ(a(309, 1), 200) << "last column on the canvas's last column";
  EXPECT_EQ(a(290, 1), 200);
  EXPECT_EQ(a(289, 1), 0);
  EXPECT_EQ(a(300, 0), 0) << "never on row 0";
  EXPECT_EQ(a(300, 10), 200);
  EXPECT_EQ(a(300, 11), 0);
}

TEST(PaintStamps, LinesSpacingAndBrushSizes) {
  PaintCanvas c;
  c.SetBrushSize(0);
  // Sizes are held between 1 and 999, so 0 becomes 1 and 2000 becomes 999.
  EXPECT_EQ(c.brushSize, 1);
  c.SetBrushSize(2000);
  EXPECT_EQ(c.brushSize, 999);
  c.SetBrushSize(35);
  // The division comes first and drops the remainder: 35 / 4 = 8, then 8 * 3 = 24. Multiplying
  // first would give 26.
  EXPECT_EQ(c.brushSizeDive4Mul3, 24);
  // Length 0: one visit, stamped only with no spacing.
  c.DrawLine(50, 50, 50, 50);
  EXPECT_EQ(Covered(c), 0);
  c.hiQualityBrush = true;
  // Called again because the high-quality flag takes effect on the spacing only when the size is
  // set; the spacing then becomes 0 and a line of no length leaves a stamp.
  c.SetBrushSize(35);
  EXPECT_EQ(c.brushSizeDiv4, 0);
  c.DrawLine(50, 50, 50, 50);
  EXPECT_GT(Covered(c), 0);
}

TEST(PaintStamps, ChangedRectangleCoversEveryChangedPixel) {
  PaintCanvas c = Noisy(1, 35);
  const auto before = c.pixels;
  // Taken once before drawing, so that the rectangle read later is about the two draws below.
  c.TakeChanged();
  c.DrawLine(20, 30, 250, 600);
  // This disc hangs over two edges of the canvas, and one rectangle has to hold both it and the
  // line.
  c.DrawCircle(305, 2);
  nail::PaintRect r = c.TakeChanged();
  for (int y = 0; y < c.texHeight; ++y)
    for (int x = 0; x < c.texWidth; ++x) {
      size_t at = (static_cast<size_t>(y) * c.texWidth + x) * 4;
      if (std::memcmp(&before[at], &c.pixels[at], 4) == 0) continue;
      // The right and bottom bounds are exclusive. The rectangle may be larger than needed, but a
      // changed pixel outside it would be missed by anything that copies only that area.
      ASSERT_TRUE(x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) << x << "," << y;
    }
}

}  // namespace
