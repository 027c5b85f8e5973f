/*
 * Paints into an RGBA byte buffer on the CPU: round stamps, tiled patterns, image brushes, erasers
 * and the lines made of them. A line method walks its points in SpacedLine and stamps at
 * intervals. Round stamps go through DiscRows, which turns the brush size into clipped pixel rows
 * and hands each row to a callback, and the touched area is collected in changed. The Read methods
 * flip top-first pictures so that y counts from the bottom. Brush size, pattern and brush image
 * must be set first, because the stamps read values derived from them.
 */
#include "game/paint/paint_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace nail {

namespace {

// Largest m with m * m <= v.
int ISqrt(long v) {
  // The root taken in double can land beside the exact answer, so the loops below correct it in
  // either direction; 50 gives 7. v must not be negative, which DiscHalfWidths checks before
  // calling.
  long m = static_cast<long>(std::sqrt(static_cast<double>(v)));
  while (m * m > v) --m;
  while ((m + 1) * (m + 1) <= v) ++m;
  return static_cast<int>(m);
}

// ByteLerp(p, target, t) for every p, for one stamp.
std::array<std::uint8_t, 256> AlphaTable(std::uint8_t target, float t) {
  std::array<std::uint8_t, 256> out{};
  for (int p = 0; p < 256; ++p) out[static_cast<size_t>(p)] = ByteLerp(static_cast<std::uint8_t>(p), target, t);
  return out;
}

// Keeps r, g, b, a in memory order, so storing the value back with memcpy gives the right bytes on
// any byte order.
inline std::uint32_t Pack(Rgba c) {
  std::uint32_t v;
  const std::uint8_t b[4] = {c.r, c.g, c.b, c.a};
  std::memcpy(&v, b, 4);
  return v;
}

}  // namespace

// ByteLerp(a, b, 0.05) is exactly a + floor((b - a) / 20) for every pair of
// bytes (a test checks all 65536); 260 = 13 * 20 keeps the division's
// operand positive, where it rounds down.
static inline std::uint8_t Soft(std::uint8_t a, std::uint8_t b) {
  // From 10 toward 0: 250 / 20 = 12, minus 13 is -1, giving 9. From 0 toward 10: 270 / 20 = 13, so
  // nothing moves. Falling values therefore step by at least 1, while rising ones stand still once
  // they are less than 20 below the target.
  return static_cast<std::uint8_t>(a + (static_cast<unsigned>(b - a + 260) / 20u) - 13);
}

std::uint8_t SoftStep(std::uint8_t a, std::uint8_t b) { return Soft(a, b); }

// Fills `count` runs of pixels (start pixel, length) with one colour: four
// pixels per 16-byte store, or eight per 32-byte store where the processor
// has them (the clone is picked once, at load time; not in builds that
// turn clones off, nor under ThreadSanitizer, whose runtime is not up yet
// when the loader picks).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(NS_NO_FUNCTION_CLONES) && \
    !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx2", "default")))
#endif
static void
FillSpans(std::uint8_t* base, const int* spans, int count, std::uint32_t v) {
  typedef std::uint32_t Eight __attribute__((vector_size(32)));
  typedef std::uint32_t Quad __attribute__((vector_size(16)));
  const Eight e = {v, v, v, v, v, v, v, v};
  const Quad q = {v, v, v, v};
  // Each span takes three ints, the start pixel first and the length second. A length of 15 is
  // written as 8, then 4, then 3 single pixels. memcpy is used because a row may start at an
  // address not aligned for the wide types.
  for (int i = 0; i < count; ++i) {
    std::uint8_t* d = base + static_cast<size_t>(spans[i * 3]) * 4;
    int n = spans[i * 3 + 1];
    for (; n >= 8; n -= 8, d += 32) std::memcpy(d, &e, 32);
    if (n >= 4) {
      std::memcpy(d, &q, 16);
      n -= 4;
      d += 16;
    }
    for (; n > 0; --n, d += 4) std::memcpy(d, &v, 4);
  }
}

void PaintRect::Add(int x0, int y0, int x1, int y1) {
  if (empty()) {
    *this = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return;
  }
  // Corners are inclusive, hence the - 1 and + 1: x 2 with w 3 covers 2 to 4, and adding 6 to 7
  // gives x 2 with w 6.
  int nx0 = std::min(x, x0), ny0 = std::min(y, y0);
  int nx1 = std::max(x + w - 1, x1), ny1 = std::max(y + h - 1, y1);
  *this = {nx0, ny0, nx1 - nx0 + 1, ny1 - ny0 + 1};
}

PaintCanvas::PaintCanvas(int width, int height)
    : texWidth(width), texHeight(height), pixels(static_cast<size_t>(width) * height * 4, 0) {}

// Sets the size and the values derived from it. A size of 32 gives 64, 1024 and 4096 for the disc,
// and 8 and 24 for the line spacings. With hiQualityBrush both spacings are 0; the flag is read
// here, so changing it later needs another call to update them.
void PaintCanvas::SetBrushSize(int newSize) {
  int b = std::clamp(newSize, 1, 999);
  brushSize = b;
  brushSizeX1 = 2 * b;
  brushSizeXbrushSize = b * b;
  brushSizeX4 = 4 * b * b;
  brushSizeDiv4 = hiQualityBrush ? 0 : b / 4;
  brushSizeDive4Mul3 = 3 * brushSizeDiv4;
}

// Refreshes the disc values alone from brushSize as it stands: nothing is clamped and the line
// spacings stay as they were.
void PaintCanvas::RecomputeDiscValues() {
  brushSizeX1 = 2 * brushSize;
  brushSizeXbrushSize = brushSize * brushSize;
  brushSizeX4 = 4 * brushSize * brushSize;
}

void PaintCanvas::Fill(Rgba c) {
  const std::uint32_t v = Pack(c);
  for (size_t i = 0; i + 4 <= pixels.size(); i += 4) std::memcpy(&pixels[i], &v, 4);
  changed = {0, 0, texWidth, texHeight};
}

// The disc of the reference visit order: offsets -b .. b-1 on both axes with
// dx^2 + dy^2 <= b^2, clipped to the canvas. Each pixel is visited once and
// every stamp works pixel by pixel, so rows of spans give the same bytes.
const std::vector<int>& PaintCanvas::DiscHalfWidths() {
  // The four values are separate fields and the table depends on each, so all of them form the
  // cache key.
  const int key[4] = {brushSize, brushSizeX1, brushSizeX4, brushSizeXbrushSize};
  if (std::equal(key, key + 4, halfWidthsFor_)) return halfWidths_;
  std::copy(key, key + 4, halfWidthsFor_);
  const int b = brushSize, twoB = brushSizeX1, count = brushSizeX4;
  const long r2 = brushSizeXbrushSize;
  // Rounds up so that a partial last row counts. A brush of 3 has 36 / 6 = 6 rows for dy -3 to 2,
  // with half widths 0, 2, 2, 3, 2, 2. Rows outside the circle keep -1.
  const int rows = twoB > 0 && count > 0 ? (count + twoB - 1) / twoB : 0;
  halfWidths_.assign(static_cast<size_t>(rows), -1);
  for (int j = 0; j < rows; ++j) {
    const long dy = j - b;
    const long rest = r2 - dy * dy;
    if (rest >= 0) halfWidths_[static_cast<size_t>(j)] = ISqrt(rest);
  }
  return halfWidths_;
}

// The visit order i = 0 .. brushSizeX4 - 1, dx = i mod brushSizeX1 - b,
// dy = i div brushSizeX1 - b, taken a row at a time. Each pixel is visited
// once and every stamp works pixel by pixel, so rows of spans give the same
// bytes. The disc values are read as they are, so a canvas stamping before
// its set-up behaves alike.
template <class Row>
void PaintCanvas::DiscRows(int x, int y, Row row) {
  // Each call of row gets both ends included and already inside the canvas, so the callbacks index
  // the buffer without checks of their own.
  const int b = brushSize, twoB = brushSizeX1, count = brushSizeX4;
  const std::vector<int>& half = DiscHalfWidths();
  const int rows = static_cast<int>(half.size());
  int minX = texWidth, maxX = -1, minY = texHeight, maxY = -1;
  for (int j = std::max(0, b - y); j < rows; ++j) {
    const int py = y + j - b;
    if (py >= texHeight) break;
    const int m = half[static_cast<size_t>(j)];
    if (m < 0) continue;
    // Offsets stop at b - 1, so a brush of 3 covers dx -3 to 2 in its widest row. A last row cut
    // short by count ends earlier still.
    const int lastIndex = std::min(twoB, count - j * twoB) - 1;
    int x0 = x + std::max(-b, -m), x1 = x + std::min(lastIndex - b, m);
    x0 = std::max(x0, 0);
    x1 = std::min(x1, texWidth - 1);
    if (x0 > x1) continue;
    row(py, x0, x1);
    minX = std::min(minX, x0);
    maxX = std::max(maxX, x1);
    minY = std::min(minY, py);
    maxY = std::max(maxY, py);
  }
  // A stamp wholly outside the canvas leaves changed as it was.
  if (maxX >= 0) changed.Add(minX, minY, maxX, maxY);
}

const PaintCanvas::SoftTables& PaintCanvas::SoftTablesFor(Rgba color, float strength) {
  SoftTables& t = softTables_;
  // A stroke stamps the same colour and strength many times, so the tables are rebuilt just when
  // one of the two differs.
  if (t.strength == strength && t.color == color) return t;
  // Every byte of a channel moves toward the same target.
  const auto alpha = AlphaTable(color.a, strength);
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<std::uint8_t>(i);
    t.channel[0][i] = Soft(b, color.r);
    t.channel[1][i] = Soft(b, color.g);
    t.channel[2][i] = Soft(b, color.b);
    t.channel[3][i] = alpha[static_cast<size_t>(i)];
  }
  t.color = color;
  t.strength = strength;
  return t;
}

void PaintCanvas::DrawCircle(int x, int y) {
  std::uint8_t* base = pixels.data();
  const int W = texWidth;
  // Soft painting applies to Eject outside Eraser mode; the other cases overwrite the pixel, alpha
  // included.
  if (drawType == DrawType::Eject && drawMode != DrawMode::Eraser) {
    // The soft factor is set by the first pixel painted, as the visit loop does.
    const float L = brushAlphaStrength * 255.0f * 0.01f;
    const SoftTables& t = SoftTablesFor(paintColor, L);
    const std::uint8_t* red = t.channel[0];
    const std::uint8_t* green = t.channel[1];
    const std::uint8_t* blue = t.channel[2];
    const std::uint8_t* alpha = t.channel[3];
    DiscRows(x, y, [&](int py, int x0, int x1) {
      brushAlphaLerpVal = L;
      std::uint8_t* p = base + (static_cast<size_t>(py) * W + x0) * 4;
      for (int px = x0; px <= x1; ++px, p += 4) {
        p[0] = red[p[0]];
        p[1] = green[p[1]];
        p[2] = blue[p[2]];
        p[3] = alpha[p[3]];
      }
    });
    return;
  }
  // The spans first, then one fill over all of them.
  const std::uint32_t v = Pack(paintColor);
  // A disc has 2 * brushSize rows, so the limit of 999 in SetBrushSize gives at most 1998 spans.
  // Raising that limit means enlarging this array.
  int spans[3 * 2000];
  int count = 0;
  DiscRows(x, y, [&](int py, int x0, int x1) {
    spans[count * 3] = py * W + x0;
    spans[count * 3 + 1] = x1 - x0 + 1;
    ++count;
  });
  FillSpans(base, spans, count, v);
}

template <class Texel>
void PaintCanvas::WalkPatternDisc(int x, int y, Texel texel) {
  const int TW = customPatternWidth, TH = customPatternHeight;
  if (patternBrushBytes.empty() || TW <= 0 || TH <= 0) return;
  // This compares sizes alone: code that writes new patternBrushBytes of the same length must call
  // BuildPatternRows itself, as the Read methods for patterns do.
  if (patternRows_.size() != patternBrushBytes.size()) BuildPatternRows();
  const std::uint8_t* tile = patternRows_.data();
  std::uint8_t* base = pixels.data();
  const int W = texWidth;
  DiscRows(x, y, [&](int py, int x0, int x1) {
    // The tile is placed by canvas coordinates, not by the stamp's centre, so overlapping stamps
    // continue the same pattern. With a tile 100 wide, pixel 250 reads column 50.
    const std::uint8_t* tileRow = tile + static_cast<size_t>(py % TH) * TW * 4;
    std::uint8_t* p = base + (static_cast<size_t>(py) * W + x0) * 4;
    int cx = x0 % TW;
    for (int px = x0; px <= x1; ++px, p += 4, cx = cx + 1 == TW ? 0 : cx + 1)
      texel(p, tileRow + static_cast<size_t>(cx) * 4);
  });
}

void PaintCanvas::DrawPatternCircle(int x, int y) {
  SoftAlphaFactor();
  const bool soft = drawType == DrawType::Eject;
  const float L = brushAlphaLerpVal;
  WalkPatternDisc(x, y, [&](std::uint8_t* p, const std::uint8_t* c) {
    // Texels this transparent leave the canvas as it is.
    if (c[3] <= 5) return;
    if (soft) {
      p[0] = Soft(p[0], c[0]);
      p[1] = Soft(p[1], c[1]);
      p[2] = Soft(p[2], c[2]);
      p[3] = ByteLerp(p[3], c[3], L);
    } else {
      std::memcpy(p, c, 4);
    }
  });
}

void PaintCanvas::DrawEmulsionCircle(int x, int y) {
  SoftAlphaFactor();
  const bool soft = drawType == DrawType::Eject;
  const float L = brushAlphaLerpVal;
  const auto paintAlpha = AlphaTable(paintColor.a, L);
  const std::uint32_t paint = Pack(paintColor);
  WalkPatternDisc(x, y, [&](std::uint8_t* p, const std::uint8_t* c) {
    // Where the pattern is nearly transparent, the paint colour goes down instead, which is the
    // difference from DrawPatternCircle. A hard pattern texel is also stored with alpha 255 rather
    // than its own.
    if (c[3] > 5) {
      if (soft) {
        p[0] = Soft(p[0], c[0]);
        p[1] = Soft(p[1], c[1]);
        p[2] = Soft(p[2], c[2]);
        p[3] = ByteLerp(p[3], c[3], L);
      } else {
        p[0] = c[0];
        p[1] = c[1];
        p[2] = c[2];
        p[3] = 255;
      }
    } else if (soft) {
      p[0] = Soft(p[0], paintColor.r);
      p[1] = Soft(p[1], paintColor.g);
      p[2] = Soft(p[2], paintColor.b);
      p[3] = paintAlpha[p[3]];
    } else {
      std::memcpy(p, &paint, 4);
    }
  });
}

void PaintCanvas::DrawCustomBrush(int px, int py) {
  if (customBrushBytes.empty() || customBrushWidth <= 0 || customBrushHeight <= 0) return;
  // The brush is centred on the point and then pushed back inside rather than cut. On a canvas 512
  // wide, a brush 64 wide at 500 starts at 468, would reach 532 and so moves to 448.
  int ox = px - customBrushWidthHalf;
  if (ox < 0)
    ox = 0;
  else if (ox + customBrushWidth >= texWidth)
    ox = texWidthMinusCustomBrushWidth;
  int oy = py - customBrushWidthHalf;
  if (oy <= 0)
    oy = 1;
  else if (oy + customBrushHeight >= texHeight)
    oy = texHeightMinusCustomBrushHeight;
  const Rgba C = paintColor;
  int minX = texWidth, maxX = -1, minY = texHeight, maxY = -1;
  for (int r = 0; r < customBrushHeight; ++r) {
    const int cy = oy + r;
    if (cy < 0 || cy >= texHeight) continue;  // a brush taller than the canvas
    for (int c = 0; c < customBrushWidth; ++c) {
      const int cx = ox + c;
      if (cx < 0 || cx >= texWidth) continue;
      const std::uint8_t* B = &customBrushBytes[(static_cast<size_t>(r) * customBrushWidth + c) * 4];
      if (B[3] == 0) continue;
      std::uint8_t* P = &pixels[(static_cast<size_t>(cy) * texWidth + cx) * 4];
      if (!useAdditiveColors) {
        if (!overrideCustomBrushColor) {
          std::memcpy(P, B, 4);
        } else {
          // Here the picture gives the shape and the alpha, while paintColor gives the colour.
          const float L = brushAlphaLerpVal;
          P[0] = ByteLerp(P[0], C.r, L);
          P[1] = ByteLerp(P[1], C.g, L);
          P[2] = ByteLerp(P[2], C.b, L);
          P[3] = B[3];
        }
      } else {
        // Each texel sets its own factor: alpha 200 with strength 0.25 gives 200 * 0.25 * 0.01 =
        // 0.5. The last value stays in the field after the stamp.
        if (useCustomBrushAlpha) brushAlphaLerpVal = static_cast<float>(B[3]) * brushAlphaStrength * 0.01f;
        const float L = brushAlphaLerpVal;
        if (!overrideCustomBrushColor) {
          P[0] = ByteLerp(P[0], B[0], L);
          P[1] = ByteLerp(P[1], B[1], L);
          P[2] = ByteLerp(P[2], B[2], L);
        } else if (useCustomBrushAlpha) {
          // The colour takes a fixed step of 0.05 here; the texel's own factor still drives the
          // alpha below.
          P[0] = ByteLerp(P[0], C.r, 0.05f);
          P[1] = ByteLerp(P[1], C.g, 0.05f);
          P[2] = ByteLerp(P[2], C.b, 0.05f);
        } else {
          P[0] = ByteLerp(P[0], C.r, L);
          P[1] = ByteLerp(P[1], C.g, L);
          P[2] = ByteLerp(P[2], C.b, L);
        }
        P[3] = ByteLerp(P[3], C.a, L);
      }
      minX = std::min(minX, cx);
      maxX = std::max(maxX, cx);
      minY = std::min(minY, cy);
      maxY = std::max(maxY, cy);
    }
  }
  if (maxX >= 0) changed.Add(minX, minY, maxX, maxY);
}

void PaintCanvas::EraseWithImage(int x, int y) {
  const size_t size = static_cast<size_t>(texWidth) * texHeight * 4;
  if (clearPixels.size() < size) return;  // no clearing image read yet
  const int W = texWidth;
  DiscRows(x, y, [&](int py, int x0, int x1) {
    // Both buffers share one layout, so the same offset finds the clearing image's pixels for this
    // row.
    const size_t at = (static_cast<size_t>(py) * W + x0) * 4;
    std::memcpy(&pixels[at], &clearPixels[at], static_cast<size_t>(x1 - x0 + 1) * 4);
  });
}

void PaintCanvas::EraseWithBackgroundColor(int x, int y) {
  // DrawCircle takes its colour from paintColor, so clearColor is swapped in for the call and the
  // old colour put back. In Eraser mode the fill is solid; in another mode Eject blends toward
  // clearColor.
  const Rgba kept = paintColor;
  paintColor = clearColor;
  DrawCircle(x, y);
  paintColor = kept;
}

template <class Stamp>
void PaintCanvas::SpacedLine(int x0, int y0, int x1, int y1, int spacing, Stamp stamp) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
  // The walk moves along one axis per step and includes both ends. From (0, 0) to (3, 1) it visits
  // x 1, 2 and 3 and then y 1, five points in all.
  int err = dx + dy, counter = 0, x = x0, y = y0;
  for (;;) {
    // High quality stamps at each point. Otherwise the count starts from zero with each line: a
    // spacing of 24 puts the first stamp on the 25th point, and a path with fewer points gets
    // none.
    if (hiQualityBrush) {
      stamp(x, y);
    } else if (++counter > spacing) {
      stamp(x, y);
      counter = 0;
    }
    if (x == x1 && y == y1) break;
    const int e2 = 2 * err;
    if (e2 > dy) {
      err += dy;
      x += sx;
    } else {
      err += dx;
      y += sy;
    }
  }
}

#define NAIL_LINE(name, spacing, call)                                                                              \
  void PaintCanvas::name(float fx0, float fy0, float fx1, float fy1) {                                              \
    SpacedLine(static_cast<int>(fx0), static_cast<int>(fy0), static_cast<int>(fx1), static_cast<int>(fy1), spacing, \
               [this](int x, int y) { call(x, y); });                                                               \
  }
// The image brush uses the narrower spacing: at brush size 32 its stamps follow a spacing of 8,
// the others 24.
NAIL_LINE(DrawLine, brushSizeDive4Mul3, DrawCircle)
NAIL_LINE(DrawLineWithBrush, brushSizeDiv4, DrawCustomBrush)
NAIL_LINE(DrawLineWithPattern, brushSizeDive4Mul3, DrawPatternCircle)
NAIL_LINE(DrawLineWithEmulsion, brushSizeDive4Mul3, DrawEmulsionCircle)
NAIL_LINE(EraseWithImageLine, brushSizeDive4Mul3, EraseWithImage)
NAIL_LINE(EraseWithBackgroundColorLine, brushSizeDive4Mul3, EraseWithBackgroundColor)
#undef NAIL_LINE

namespace {

// Texel (x, y) of a top-first picture, y counted from the bottom.
inline const std::uint8_t* TexelFromBottom(const SourceImage& s, int x, int y) {
  return s.rgba + (static_cast<size_t>(s.height - 1 - y) * s.width + x) * 4;
}

}  // namespace

// Turns the column-first tile into rows. WalkPatternDisc reads along x, so its texels then lie
// next to each other in memory. The swap needs a square tile.
void PaintCanvas::BuildPatternRows() {
  const int W = customPatternWidth;
  patternRows_.resize(patternBrushBytes.size());
  if (W <= 0 || patternBrushBytes.size() != static_cast<size_t>(W) * W * 4) return;
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < W; ++y)
      std::memcpy(&patternRows_[(static_cast<size_t>(y) * W + x) * 4],
                  &patternBrushBytes[(static_cast<size_t>(x) * W + y) * 4], 4);
}

int PaintCanvas::ReadPatternDecorator(const SourceImage& src) {
  const int W = kDecoratorTile;
  patternBrushBytes.assign(static_cast<size_t>(W) * W * 4, 0);
  customPatternWidth = customPatternHeight = W;
  // Aligns the picture with the top of the tile. With d 20 the lowest 20 rows stay transparent;
  // with d -20 the picture's lowest 20 rows are left out. The caller gets d back.
  const int d = W - src.height;
  for (int x = 0; x < std::min(W, src.width); ++x)
    for (int y = std::max(0, d); y < W; ++y) {
      const int sy = y - d;
      if (sy >= src.height) break;
      std::memcpy(&patternBrushBytes[(static_cast<size_t>(x) * W + y) * 4], TexelFromBottom(src, x, sy), 4);
    }
  BuildPatternRows();
  return d;
}

void PaintCanvas::ReadPatternWorkshop(const SourceImage& src) {
  // The tile's side is the picture's height: a wider picture loses its right part, and a narrower
  // one leaves transparent columns there.
  const int W = src.height;
  patternBrushBytes.assign(static_cast<size_t>(W) * W * 4, 0);
  customPatternWidth = customPatternHeight = W;
  for (int x = 0; x < std::min(W, src.width); ++x)
    for (int y = 0; y < W; ++y)
      std::memcpy(&patternBrushBytes[(static_cast<size_t>(x) * W + y) * 4], TexelFromBottom(src, x, y), 4);
  BuildPatternRows();
}

void PaintCanvas::ReadBrush(const SourceImage& src) {
  customBrushWidth = src.width;
  customBrushHeight = src.height;
  customBrushBytes.resize(static_cast<size_t>(src.width) * src.height * 4);
  // Brush rows are kept row by row, unlike the column-first pattern bytes, so each can be copied
  // whole while the order is flipped.
  for (int r = 0; r < src.height; ++r)
    std::memcpy(&customBrushBytes[static_cast<size_t>(r) * src.width * 4], TexelFromBottom(src, 0, r),
                static_cast<size_t>(src.width) * 4);
  customBrushWidthHalf = customBrushWidth / 2;
  // DrawCustomBrush uses these two as the start of a stamp pushed back from the far edges. They
  // hold for the canvas and brush sizes at the time of this call.
  texWidthMinusCustomBrushWidth = texWidth - customBrushWidth;
  texHeightMinusCustomBrushHeight = texHeight - customBrushHeight;
}

}  // namespace nail
