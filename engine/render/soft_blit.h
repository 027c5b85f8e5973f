#pragma once
// Pictures copied 1:1 onto the software screen: the same bytes as SDL 2's
// own blit from one ARGB8888 surface onto another, but several pixels at a
// time and, for big areas, shared out in bands to the drawing helpers. SDL
// blends one pixel at a time on the main thread, which was a third of a
// frame on screens made of upright pictures.
#include <SDL.h>

#include <cstdint>

namespace eng {

// Colour and alpha modulation of one copy (255: none).
struct BlitMods {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool any() const { return (r & g & b & a) != 255; }
};

// Copies `src` (x, y from the top) of a `width` x `height` ARGB8888 picture
// (`pixels`, rows `pitch` bytes apart) onto `target` at (dx, dy), within
// `clip` (nullptr: the whole surface), clipped as SDL_BlitSurface clips.
// `blend` false copies the pixels as they are; true blends them by their
// alpha (SDL_BLENDMODE_BLEND), modulated by `mods`. False, with nothing
// drawn, when the target is not ARGB8888 or for a plain copy with mods: the
// caller then blits with SDL.
bool Blit1to1(SDL_Surface* target, const SDL_Rect* clip, const void* pixels, int pitch, int width, int height,
              const SDL_Rect& src, int dx, int dy, bool blend, BlitMods mods = {});

// A copy stretched from `src` of the picture to `dst` on the target, byte
// for byte as SDL's software renderer draws it with linear filtering: SDL's
// own stretch (SDL_SoftStretchLinear) into a kept scratch picture, then
// Blit1to1. SDL allocates that scratch picture on every such draw and
// blends it one pixel at a time. False, with nothing drawn, where SDL would
// clip the stretch itself (a clip rectangle cutting into a `dst` that lies
// on the target) or for what Blit1to1 refuses; also for very big copies,
// whose scratch picture would be held for good.
// `version`, when not 0, names the picture's pixels: while it stays the same
// (and the copy keeps its size), the stretched pixels of an earlier draw
// are blitted again instead of stretching anew. A picture changing size
// (a pulse) is stretched every time; kept copies no draw used for a few
// frames are let go.
bool BlitStretched(SDL_Surface* target, const SDL_Rect* clip, void* pixels, int pitch, int width, int height,
                   const SDL_Rect& src, const SDL_Rect& dst, bool blend, BlitMods mods = {},
                   unsigned long version = 0);
// Lets every kept stretched copy go.
void ReleaseStretchedCopies();

}  // namespace eng
