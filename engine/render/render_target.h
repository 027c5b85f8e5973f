#pragma once
// An off-screen picture a camera can draw into, read back as RGBA pixels.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

class RenderTarget {
 public:
  RenderTarget(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  int width() const { return width_; }
  int height() const { return height_; }
  // The renderer-side texture (created on first use).
  SDL_Texture* texture(SDL_Renderer* r);
  // The last drawn picture, RGBA rows top to bottom; empty if never drawn.
  std::vector<std::uint8_t> ReadPixels(SDL_Renderer* r);

 private:
  int width_, height_;
  SDL_Texture* tex_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  unsigned generation_ = 0;
};

}  // namespace eng
