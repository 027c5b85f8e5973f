#pragma once
// The pixels of one paint canvas and every stamp that changes them. Plain data
// and arithmetic, no engine: the canvas component drives it from the pointer,
// tests drive it directly, and the reference stamps (paint_reference.h) are
// the oracle these fast versions must match byte for byte.
//
// Layout: texWidth x texHeight RGBA bytes, row 0 the bottom row; pixel (x, y)
// at byte (y * texWidth + x) * 4. Pattern tile: W x W cells stored column by
// column, cell (x, y) at byte (x * W + y) * 4. Brush image: rows from the
// bottom, texel (c, r) at byte (r * width + c) * 4.
#include <cstdint>
#include <vector>

#include "game/paint/paint_types.h"

namespace nail {

// A rectangle of changed pixels (row 0 at the bottom), empty when w or h is 0.
struct PaintRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  void Add(int x0, int y0, int x1, int y1);  // inclusive corners, already clipped
};

// An image in the engine's texture layout (rows from the top), as the
// readers take them.
struct SourceImage {
  int width = 0, height = 0;
  const std::uint8_t* rgba = nullptr;  // top row first
};

class PaintCanvas {
 public:
  PaintCanvas(int width = 310, int height = 718);

  int texWidth, texHeight;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> clearPixels;  // empty until a clearing image is read

  Rgba paintColor{255, 0, 0, 255};
  Rgba clearColor{255, 255, 255, 255};
  DrawType drawType = DrawType::Bold;
  DrawMode drawMode = DrawMode::Default;
  bool hiQualityBrush = false;
  bool useAdditiveColors = false;
  bool overrideCustomBrushColor = false;
  bool useCustomBrushAlpha = true;
  float brushAlphaStrength = 0.01f;
  float brushAlphaLerpVal = 0.5f;

  // Brush size and the values derived from it (see SetBrushSize).
  int brushSize = 24;
  int brushSizeX1 = 48, brushSizeXbrushSize = 576, brushSizeX4 = 96, brushSizeDiv4 = 6, brushSizeDive4Mul3 = 9;

  // Pattern tile and brush image, as the readers leave them (write them
  // through the readers only: the stamps also keep a row-major copy).
  std::vector<std::uint8_t> patternBrushBytes;
  int customPatternWidth = 0, customPatternHeight = 0;
  std::vector<std::uint8_t> customBrushBytes;
  int customBrushWidth = 0, customBrushHeight = 0, customBrushWidthHalf = 0;
  int texWidthMinusCustomBrushWidth = 0, texHeightMinusCustomBrushHeight = 0;

  // Pixels changed since the last TakeChanged().
  PaintRect changed;
  PaintRect TakeChanged() {
    PaintRect r = changed;
    changed = {};
    return r;
  }

  // Clamps to [1, 999] and derives the disc and line spacing values.
  void SetBrushSize(int newSize);
  // The three disc values from brushSize, as the canvas set-up does.
  void RecomputeDiscValues();
  void Fill(Rgba c);

  // Stamps (pixel coordinates, row 0 at the bottom).
  void DrawCircle(int x, int y);
  void DrawPatternCircle(int x, int y);
  void DrawEmulsionCircle(int x, int y);
  void DrawCustomBrush(int px, int py);
  void EraseWithImage(int x, int y);
  void EraseWithBackgroundColor(int x, int y);

  // Spaced lines between two samples (float pixel coordinates, truncated).
  void DrawLine(float x0, float y0, float x1, float y1);
  void DrawLineWithBrush(float x0, float y0, float x1, float y1);
  void DrawLineWithPattern(float x0, float y0, float x1, float y1);
  void DrawLineWithEmulsion(float x0, float y0, float x1, float y1);
  void EraseWithImageLine(float x0, float y0, float x1, float y1);
  void EraseWithBackgroundColorLine(float x0, float y0, float x1, float y1);

  // Readers. The decorator's tile is 742 x 742 with the picture at its
  // top-left; the workshop's is square of the picture's height with the
  // picture at its bottom-left. Both return the offset d of the decorator
  // case (0 for the workshop).
  int ReadPatternDecorator(const SourceImage& src);
  void ReadPatternWorkshop(const SourceImage& src);
  void ReadBrush(const SourceImage& src);

  static constexpr int kDecoratorTile = 742;

 private:
  template <class Stamp>
  void SpacedLine(int x0, int y0, int x1, int y1, int spacing, Stamp stamp);
  // Calls row(py, x0, x1) for each canvas row of the disc at (x, y), with the
  // inclusive column span already clipped to the canvas.
  template <class Row>
  void DiscRows(int x, int y, Row row);
  void SoftAlphaFactor() { brushAlphaLerpVal = brushAlphaStrength * 255.0f * 0.01f; }
  void BuildPatternRows();
  // The disc at (x, y) over the repeating pattern tile: `texel(p, c)` for
  // each canvas pixel p and the tile's pixel c under it. Nothing without a
  // pattern.
  template <class Texel>
  void WalkPatternDisc(int x, int y, Texel texel);
  const std::vector<int>& DiscHalfWidths();

  // The tile again, a row of cells after another, for the stamps.
  std::vector<std::uint8_t> patternRows_;
  // Per row of the disc, the largest |dx| inside it (-1: none); for the
  // disc values it was made for.
  std::vector<int> halfWidths_;
  int halfWidthsFor_[4] = {-1, -1, -1, -1};
  // The soft stamp's byte tables (red, green, blue, alpha), kept while the
  // colour and strength they were made for stay the same.
  struct SoftTables {
    std::uint8_t channel[4][256];
    Rgba color{0, 0, 0, 0};
    float strength = -1;
  };
  const SoftTables& SoftTablesFor(Rgba color, float strength);
  SoftTables softTables_;
};

// The soft colour step ByteLerp(a, b, 0.05), in whole numbers.
std::uint8_t SoftStep(std::uint8_t a, std::uint8_t b);

}  // namespace nail
