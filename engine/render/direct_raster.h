#pragma once
// Drawing a texture onto a turned or magnified parallelogram straight into an
// ARGB8888 surface, with bilinear filtering and premultiplied blending. Only
// the pixels of the target that the quad covers are touched, so a picture much
// larger than the screen (a hand zoomed onto one finger) costs no more than
// the screen it fills. The software renderer's own path scales the whole
// picture to its drawn size first, then turns that copy.
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct DirectQuad {
  Vec2 p00;  // target pixels (y down) of the quad's (0,0) corner: source bottom-left
  Vec2 ex;   // target pixels from (0,0) to (1,0)
  Vec2 ey;   // target pixels from (0,0) to (0,1)
};

// `src` is the part of `tex` drawn (y from the top). `clip` limits the
// target pixels touched (nullptr: the whole surface). `tint` multiplies
// colour and alpha. False when the surface is not 32-bit ARGB.
// A quad drawn again exactly as before is not sampled again: a big one from
// its first draw on, a small one (32 x 32 pixels and up) from its second, or
// from its first when the caller knows it `steady` (a panel at rest).
bool RasterQuad(SDL_Surface* target, const SDL_Rect* clip, const Texture& tex, const PixelRect& src,
                const DirectQuad& quad, Color tint, bool steady = false);
// A flat colour blended over `rect` of an ARGB8888 surface (within `clip`,
// nullptr: the whole surface), byte for byte as SDL's software renderer
// fills a rectangle in its blend mode, in one pass shared out in bands.
// False when the surface is not 32-bit ARGB.
bool FillRectBlended(SDL_Surface* target, const SDL_Rect* clip, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b, std::uint8_t a);
// Runs rows(a, b) over the rows y0..y1, shared out in bands to the drawing
// helpers when the area holds `bandFrom` pixels or more (each band gets its
// own rows, so rows() needs no locking as long as it writes only those).
void ForRowBands(int y0, int y1, long pixels, const std::function<void(int, int)>& rows, long bandFrom = 250000);
// Drops the kept samples of big quads (they hold a screenful each), and
// the kept stretched copies of soft_blit.h.
void ReleaseRasterCache();
// Drops the kept samples no draw used in the last `idleFrames` frames (a
// zoomed hand's layers go soon after the zoom ends, not at the next scene).
void ReleaseIdleRasterLayers(unsigned long idleFrames = 30);

}  // namespace eng
