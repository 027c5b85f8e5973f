#pragma once
// A small ARGB8888 software surface filled with one colour, for the raster
// tests to draw into and read back.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace test {

struct Surface {
  SDL_Surface* s;
  Surface(int w, int h, std::uint32_t fill) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    for (int i = 0; i < w * h; ++i) static_cast<std::uint32_t*>(s->pixels)[i] = fill;
  }
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  std::uint32_t at(int x, int y) const { return static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; }
  std::vector<std::uint32_t> pixels() const {
    auto* p = static_cast<std::uint32_t*>(s->pixels);
    return {p, p + s->w * s->h};
  }
};

}  // namespace test
