// How far two frames of the same screen differ (a window's GPU frame against
// the headless software one):
//   build/bench/frame_diff A.png B.png [side-by-side.png]
// prints the mean absolute colour difference (of 255), the share of pixels
// whose largest channel difference exceeds 32, the share of identical pixels
// and the PSNR; the optional picture shows A | B | four times the difference,
// at half size.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* LoadRgba(const char* file) {
  SDL_Surface* loaded = IMG_Load(file);
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: frame_diff A.png B.png [side-by-side.png]\n");
    return 2;
  }
  SDL_Surface* a = LoadRgba(argv[1]);
  SDL_Surface* b = LoadRgba(argv[2]);
  if (!a || !b) {
    std::fprintf(stderr, "could not read %s\n", a ? argv[2] : argv[1]);
    return 2;
  }
  if (a->w != b->w || a->h != b->h) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
    return 1;
  }
  const int w = a->w, h = a->h;
  SDL_Surface* out =
      argc > 3 ? SDL_CreateRGBSurfaceWithFormat(0, w / 2 * 3, h / 2, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  double sum = 0, squares = 0;
  long far = 0, same = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
      const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      int largest = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(pa[c] - pb[c]);
        sum += d;
        squares += static_cast<double>(d) * d;
        largest = std::max(largest, d);
      }
      if (largest > 32) ++far;
      if (largest == 0) ++same;
      if (!out || x % 2 || y % 2 || x / 2 >= w / 2 || y / 2 >= h / 2) continue;
      auto* row = static_cast<Uint8*>(out->pixels) + (y / 2) * out->pitch;
      for (int c = 0; c < 3; ++c) {
        row[(x / 2) * 4 + c] = pa[c];
        row[(w / 2 + x / 2) * 4 + c] = pb[c];
        row[(w + x / 2) * 4 + c] = static_cast<Uint8>(std::min(255, 4 * std::abs(pa[c] - pb[c])));
      }
      row[(x / 2) * 4 + 3] = row[(w / 2 + x / 2) * 4 + 3] = row[(w + x / 2) * 4 + 3] = 255;
    }
  const double channels = static_cast<double>(w) * h * 3, pixels = static_cast<double>(w) * h;
  const double mse = squares / channels;
  std::printf("%s: mean abs %.3f /255, pixels off by >32: %.3f%%, identical: %.2f%%, PSNR %.1f dB\n", argv[2],
              sum / channels, 100.0 * far / pixels, 100.0 * same / pixels,
              mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0);
  if (out && IMG_SavePNG(out, argv[3]) != 0) std::fprintf(stderr, "could not write %s\n", argv[3]);
  SDL_FreeSurface(out);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return 0;
}
