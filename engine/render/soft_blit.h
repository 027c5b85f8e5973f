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

}  // namespace eng
