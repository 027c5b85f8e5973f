/*
 * Applies paint, pattern, emulsion and erase stamps to a PaintCanvas with plain per-pixel loops.
 * Disc picks the canvas pixels a stamp covers and hands each to a visitor, Cell finds the pattern
 * texel under a pixel, and the stamps differ in what their visitor writes. DrawLine walks between
 * two points and drops DrawCircle at intervals. Pixels change in place, but the canvas's changed
 * rectangle is not updated.
 */
#include "game/paint/paint_reference.h"

#include <cmath>
#include <cstdlib>

namespace nail::reference {

namespace {

// The floor keeps the result at or above zero for negative t too: Repeat(-1, 10) is -1 + 10 = 9.
float Repeat(float t, float length) { return t - std::floor(t / length) * length; }

// Index i walks a grid brushSizeX1 wide. With brushSize 24 and width 48, i = 50 is column 2, row
// 1, so dx = -22, dy = -23, and 1013 > 576 skips it. dx runs from -24 to 23, never +24.
template <class Visit>
void Disc(PaintCanvas& c, int x, int y, Visit visit) {
  for (int i = 0; i < c.brushSizeX4; ++i) {
    const int dx = (i % c.brushSizeX1) - c.brushSize;
    const int dy = (i / c.brushSizeX1) - c.brushSize;
    if (dx * dx + dy * dy > c.brushSizeXbrushSize) continue;
    const int px = x + dx, py = y + dy;
    if (px < 0 || px >= c.texWidth || py < 0 || py >= c.texHeight) continue;
    visit(px, py, &c.pixels[(static_cast<size_t>(py) * c.texWidth + px) * 4]);
  }
}

// Needs a pattern to have been read, since the sizes are divisors. Cells are stored by column: in
// a 742-wide tile, pixel (743, 2) wraps to cell (1, 2), at byte (2 + 742) * 4 = 2976.
const std::uint8_t* Cell(const PaintCanvas& c, int px, int py) {
  const float cx = Repeat(static_cast<float>(px), static_cast<float>(c.customPatternWidth));
  const float cy = Repeat(static_cast<float>(py), static_cast<float>(c.customPatternHeight));
  const float len = static_cast<float>(c.patternBrushBytes.size());
  const float k = Repeat((cy + cx * static_cast<float>(c.customPatternWidth)) * 4.0f, len);
  return &c.patternBrushBytes[static_cast<size_t>(k)];
}

}  // namespace

void DrawCircle(PaintCanvas& c, int x, int y) {
  const bool soft = c.drawType == DrawType::Eject && c.drawMode != DrawMode::Eraser;
  Disc(c, x, y, [&](int, int, std::uint8_t* p) {
    if (soft) {
      // A strength of 0.01 gives 0.0255, so alpha going from 0 towards 255 rises by 6 while a
      // colour byte rises by 12.
      c.brushAlphaLerpVal = c.brushAlphaStrength * 255.0f * 0.01f;
      p[0] = ByteLerp(p[0], c.paintColor.r, 0.05f);
      p[1] = ByteLerp(p[1], c.paintColor.g, 0.05f);
      p[2] = ByteLerp(p[2], c.paintColor.b, 0.05f);
      p[3] = ByteLerp(p[3], c.paintColor.a, c.brushAlphaLerpVal);
    } else {
      p[0] = c.paintColor.r;
      p[1] = c.paintColor.g;
      p[2] = c.paintColor.b;
      p[3] = c.paintColor.a;
    }
  });
}

void DrawPatternCircle(PaintCanvas& c, int x, int y) {
  c.brushAlphaLerpVal = c.brushAlphaStrength * 255.0f * 0.01f;
  const bool soft = c.drawType == DrawType::Eject;
  Disc(c, x, y, [&](int px, int py, std::uint8_t* p) {
    const std::uint8_t* cell = Cell(c, px, py);
    // Nearly transparent cells leave the canvas untouched here; the emulsion stamp fills them with
    // the paint colour instead.
    if (cell[3] <= 5) return;
    if (soft) {
      p[0] = ByteLerp(p[0], cell[0], 0.05f);
      p[1] = ByteLerp(p[1], cell[1], 0.05f);
      p[2] = ByteLerp(p[2], cell[2], 0.05f);
      p[3] = ByteLerp(p[3], cell[3], c.brushAlphaLerpVal);
    } else {
      for (int i = 0; i < 4; ++i) p[i] = cell[i];
    }
  });
}

void DrawEmulsionCircle(PaintCanvas& c, int x, int y) {
  c.brushAlphaLerpVal = c.brushAlphaStrength * 255.0f * 0.01f;
  const bool soft = c.drawType == DrawType::Eject;
  const Rgba C = c.paintColor;
  Disc(c, x, y, [&](int px, int py, std::uint8_t* p) {
    const std::uint8_t* cell = Cell(c, px, py);
    if (cell[3] > 5) {
      if (soft) {
        p[0] = ByteLerp(p[0], cell[0], 0.05f);
        p[1] = ByteLerp(p[1], cell[1], 0.05f);
        p[2] = ByteLerp(p[2], cell[2], 0.05f);
        p[3] = ByteLerp(p[3], cell[3], c.brushAlphaLerpVal);
      } else {
        p[0] = cell[0];
        p[1] = cell[1];
        p[2] = cell[2];
        p[3] = 255;
      }
    } else if (soft) {
      p[0] = ByteLerp(p[0], C.r, 0.05f);
      p[1] = ByteLerp(p[1], C.g, 0.05f);
      p[2] = ByteLerp(p[2], C.b, 0.05f);
      p[3] = ByteLerp(p[3], C.a, c.brushAlphaLerpVal);
    } else {
      p[0] = C.r;
      p[1] = C.g;
      p[2] = C.b;
      p[3] = C.a;
    }
  });
}

void EraseWithImage(PaintCanvas& c, int x, int y) {
  if (c.clearPixels.empty()) return;
  Disc(c, x, y, [&](int px, int py, std::uint8_t* p) {
    const long at = ((static_cast<long>(py % c.texHeight) * c.texWidth + px % c.texWidth) * 4) %
                    static_cast<long>(c.clearPixels.size());
    for (int i = 0; i < 4; ++i) p[i] = c.clearPixels[static_cast<size_t>(at) + i];
  });
}

void DrawLine(PaintCanvas& c, float fx0, float fy0, float fx1, float fy1) {
  const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0), x1 = static_cast<int>(fx1),
            y1 = static_cast<int>(fy1);
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
  int err = dx + dy, counter = 0, x = x0, y = y0;
  for (;;) {
    if (c.hiQualityBrush) {
      DrawCircle(c, x, y);
    } else if (++counter > c.brushSizeDive4Mul3) {
      DrawCircle(c, x, y);
      counter = 0;
    }
    if (x == x1 && y == y1) break;
    const int e2 = 2 * err;
    // Each pass moves along one axis only, so (0, 0) to (1, 1) goes through (1, 0) and a diagonal
    // visits more points than its longer side.
    if (e2 > dy) {
      err += dy;
      x += sx;
    } else {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace nail::reference
