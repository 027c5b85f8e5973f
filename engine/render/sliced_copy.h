#pragma once
// Nine-slice pictures drawn upright at a steady size on the software screen
// (panels, cards) are composed once at that size and then blitted 1:1:
// stretching the middle pieces every frame is the slowest thing SDL's
// software renderer does. Main thread only.
#include "engine/render/texture.h"

namespace eng {

struct SliceLayout {
  PixelRect rect;  // the sprite's part of the texture
  float sx[4];     // source column edges, from the rect's left
  float sy[4];     // source row edges, from the rect's top
  int px[4];       // target column edges in screen pixels, left to right
  int py[4];       // target row edges in screen pixels, top to bottom
};

// The composed picture for `layout` of `tex`, or nullptr until the same
// layout of the same pixels was asked for on several frames in a row (so
// animated panels never pay for it). Copies not asked for a while go.
Texture* SlicedCopy(const Texture& tex, const SliceLayout& layout, long frame);
void ReleaseSlicedCopies();
// Only the copies not asked for on the latest frame or the one before (what
// is on screen keeps its copy).
void ReleaseIdleSlicedCopies();

}  // namespace eng
