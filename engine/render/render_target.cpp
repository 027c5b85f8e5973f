/*
 * Keeps one renderer texture, made on demand and remade when the renderer or its generation
 * changes, which loses the picture drawn so far. ReadPixels goes through texture() as well, so it
 * may itself create the texture it reads.
 */
#include "engine/render/render_target.h"

#include "engine/core/log.h"
#include "engine/render/draw_calls.h"
#include "engine/render/graphics.h"

namespace eng {

RenderTarget::RenderTarget(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

RenderTarget::~RenderTarget() {
  if (tex_ && generation_ == Graphics::generation()) SDL_DestroyTexture(tex_);
}

SDL_Texture* RenderTarget::texture(SDL_Renderer* r) {
  if (owner_ != r || generation_ != Graphics::generation()) {
    if (tex_ && generation_ == Graphics::generation()) SDL_DestroyTexture(tex_);
    generation_ = Graphics::generation();
    tex_ = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_) : nullptr;
    if (r && !tex_) log::error("Render target {}x{} could not be made: {}", width_, height_, SDL_GetError());
    if (tex_) SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
    DrawCalls::NotePixelsChanged();  // a new texture may take an old one's address
    // Recorded even when creation failed, so later calls return null without retrying until the
    // renderer or generation changes.
    owner_ = r;
  }
  return tex_;
}

std::vector<std::uint8_t> RenderTarget::ReadPixels(SDL_Renderer* r) {
  SDL_Texture* t = texture(r);
  if (!t) return {};
  // SDL reads from the current target, so the caller's one is remembered and put back whether or
  // not the read succeeds.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, t);
  std::vector<std::uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
    log::error("Render target read failed: {}", SDL_GetError());
    out.clear();
  }
  SDL_SetRenderTarget(r, previous);
  return out;
}

}  // namespace eng
