#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/image_codec.h"
#include "engine/render/background_copy.h"
#include "engine/render/graphics.h"

namespace eng {

PixelRect PixelRect::Union(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Clip(int width, int height) const {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
// Texture versions come from one counter (pictures may be made on loading
// threads).
unsigned long NextVersion() {
  static std::atomic<unsigned long> next{0};
  return ++next;
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0),
      version_(NextVersion()) {
  dirty_ = {0, 0, width_, height_};
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : Texture(width, height, std::move(name)) {
  if (rgba.size() == pixels_.size())
    pixels_ = std::move(rgba);
  else
    log::error("Texture '{}': {} bytes given for {}x{}", name_, rgba.size(), width, height);
}

Texture::~Texture() { ReleaseGpu(); }

void Texture::ReleaseGpu() {
  // A texture of an earlier renderer went away with it.
  if (gpu_ && gpuGeneration_ == Graphics::generation()) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
  gpuOwner_ = nullptr;
  for (auto& r : reduced_) r->ReleaseGpu();
  reduced_.clear();
  dirty_ = {0, 0, width_, height_};
}

void Texture::ReleaseGpuUnlessUsedThisFrame() {
  if (!gpu_ && reduced_.empty()) return;
  if (gpuFrame_ == Graphics::frameNumber()) return;
  ReleaseGpu();
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::FromRgba8(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = c.R8();
  p[1] = c.G8();
  p[2] = c.B8();
  p[3] = c.A8();
}

bool Texture::LoadRawTextureData(const std::vector<std::uint8_t>& rgba) {
  if (rgba.size() != pixels_.size()) {
    log::error("Texture '{}': raw data of {} bytes does not fit {}x{}", name_, rgba.size(), width_, height_);
    return false;
  }
  pixels_ = rgba;
  Apply();
  return true;
}

void Texture::MarkDirty(PixelRect r) {
  r = r.Clip(width_, height_);
  if (r.empty()) return;
  dirty_ = dirty_.Union(r);
  // Keep the opacity answer current from the changed rectangle alone, so a
  // canvas painted a little every frame is never rescanned whole.
  if (opaque_ >= 0 && opaqueVersion_ == version_) {
    const bool knownClearInside = opaque_ == 0 && transparentAt_ % width_ >= r.x &&
                                  transparentAt_ % width_ < r.x + r.w && transparentAt_ / width_ >= r.y &&
                                  transparentAt_ / width_ < r.y + r.h;
    if (opaque_ == 1 || knownClearInside) {
      long found = -1;
      for (int y = r.y; y < r.y + r.h && found < 0; ++y) {
        const std::uint8_t* row = pixels_.data() + (static_cast<size_t>(y) * width_ + r.x) * 4;
        for (int x = 0; x < r.w; ++x)
          if (row[x * 4 + 3] != 255) {
            found = static_cast<long>(y) * width_ + r.x + x;
            break;
          }
      }
      if (found >= 0) {
        opaque_ = 0;
        transparentAt_ = found;
      } else if (knownClearInside) {
        opaque_ = -1;  // the one clear pixel we knew of is gone: look again when asked
      }
    }
    version_ = NextVersion();
    if (opaque_ >= 0) opaqueVersion_ = version_;
    return;
  }
  version_ = NextVersion();
}

static void Halve(const Texture& src, Texture& dst) {
  const int w = dst.width(), h = dst.height();
  const std::uint8_t* s = src.data();
  std::uint8_t* d = dst.data();
  const int sw = src.width(), sh = src.height();
  for (int y = 0; y < h; ++y) {
    int y0 = std::min(2 * y, sh - 1), y1 = std::min(2 * y + 1, sh - 1);
    for (int x = 0; x < w; ++x) {
      int x0 = std::min(2 * x, sw - 1), x1 = std::min(2 * x + 1, sw - 1);
      const std::uint8_t* p[4] = {s + (y0 * sw + x0) * 4, s + (y0 * sw + x1) * 4, s + (y1 * sw + x0) * 4,
                                  s + (y1 * sw + x1) * 4};
      // Average with premultiplied alpha, so transparent pixels lend no colour.
      unsigned a = p[0][3] + p[1][3] + p[2][3] + p[3][3];
      std::uint8_t* o = d + (y * w + x) * 4;
      for (int c = 0; c < 3; ++c) {
        unsigned sum = p[0][c] * p[0][3] + p[1][c] * p[1][3] + p[2][c] * p[2][3] + p[3][c] * p[3][3];
        o[c] = a ? static_cast<std::uint8_t>((sum + a / 2) / a) : 0;
      }
      o[3] = static_cast<std::uint8_t>((a + 2) / 4);
    }
  }
}

SDL_Texture* Texture::Upload(SDL_Renderer* r, float drawScale) {
  if (!r) return nullptr;
  gpuFrame_ = Graphics::frameNumber();
  if (drawScale < 0.5f && width_ > 2 && height_ > 2) {
    if (reducedVersion_ != version_) {
      reduced_.clear();
      reducedVersion_ = version_;
    }
    if (reduced_.empty()) {
      auto half = std::make_unique<Texture>((width_ + 1) / 2, (height_ + 1) / 2, name_ + "@half");
      Halve(*this, *half);
      reduced_.push_back(std::move(half));
    }
    return reduced_.front()->Upload(r, drawScale * 2.0f);
  }
  if (gpuOwner_ != r || gpuGeneration_ != Graphics::generation()) {
    if (gpu_ && gpuGeneration_ == Graphics::generation()) SDL_DestroyTexture(gpu_);
    gpuGeneration_ = Graphics::generation();
    // The software renderer blends fastest from its native ARGB layout; a
    // GPU takes our RGBA bytes as they are.
    gpuRgba_ = Graphics::accelerated();
    gpu_ = SDL_CreateTexture(r, gpuRgba_ ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                             width_, height_);
    if (!gpu_) {
      log::error("Texture '{}' could not be created: {}", name_, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
    gpuOwner_ = r;
    dirty_ = {0, 0, width_, height_};
  }
  // Opaque pictures (backdrops) copy straight through, without blending.
  SDL_SetTextureBlendMode(gpu_, opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (!dirty_.empty() && gpuRgba_) {
    SDL_Rect rect{dirty_.x, dirty_.y, dirty_.w, dirty_.h};
    SDL_UpdateTexture(gpu_, &rect, pixels_.data() + (static_cast<size_t>(dirty_.y) * width_ + dirty_.x) * 4,
                      width_ * 4);
    uploadedPixels_ += static_cast<size_t>(dirty_.w) * dirty_.h;
    dirty_ = {};
  }
  if (!dirty_.empty()) {
    // The changed rows are swizzled to ARGB on the way up.
    SDL_Rect rect{dirty_.x, dirty_.y, dirty_.w, dirty_.h};
    static thread_local std::vector<std::uint32_t> staging;
    staging.resize(static_cast<size_t>(dirty_.w) * dirty_.h);
    for (int y = 0; y < dirty_.h; ++y) {
      const std::uint8_t* src = pixels_.data() + (static_cast<size_t>(dirty_.y + y) * width_ + dirty_.x) * 4;
      std::uint32_t* dst = staging.data() + static_cast<size_t>(y) * dirty_.w;
      for (int x = 0; x < dirty_.w; ++x, src += 4)
        dst[x] = (std::uint32_t(src[3]) << 24) | (std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) | src[2];
    }
    SDL_UpdateTexture(gpu_, &rect, staging.data(), dirty_.w * 4);
    uploadedPixels_ += static_cast<size_t>(dirty_.w) * dirty_.h;
    dirty_ = {};
  }
  return gpu_;
}

const Texture& Texture::SourceFor(float drawScale) const {
  if (drawScale < 0.5f && width_ > 2 && height_ > 2 && reducedVersion_ == version_ && !reduced_.empty())
    return reduced_.front()->SourceFor(drawScale * 2.0f);
  return *this;
}

bool Texture::opaque() const {
  if (opaque_ < 0 || opaqueVersion_ != version_) {
    opaque_ = 1;
    for (size_t i = 3; i < pixels_.size(); i += 4)
      if (pixels_[i] != 255) {
        opaque_ = 0;
        transparentAt_ = static_cast<long>(i / 4);
        break;
      }
    opaqueVersion_ = version_;
  }
  return opaque_ == 1;
}

const std::vector<std::uint32_t>& Texture::PremultipliedArgb() const {
  if (premultipliedVersion_ != version_ || premultiplied_.size() != static_cast<size_t>(width_) * height_) {
    premultiplied_.resize(static_cast<size_t>(width_) * height_);
    const std::uint8_t* p = pixels_.data();
    for (size_t i = 0; i < premultiplied_.size(); ++i, p += 4) {
      std::uint32_t a = p[3];
      std::uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
      premultiplied_[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    premultipliedVersion_ = version_;
  }
  return premultiplied_;
}

Texture* Texture::ScaledCopy(int w, int h, long frame) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  if (scaled_ && scaled_->width() == w && scaled_->height() == h && scaledVersion_ == version_) return scaled_.get();
  if (askedFrame_ == frame) return nullptr;  // drawn twice in a frame: no opinion
  bool same = askedW_ == w && askedH_ == h && askedFrame_ == frame - 1 && askedVersion_ == version_;
  steadyFrames_ = same ? steadyFrames_ + 1 : 0;
  askedW_ = w;
  askedH_ = h;
  askedFrame_ = frame;
  askedVersion_ = version_;
  if (!same) making_.reset();  // a copy for another size or other pixels
  if (steadyFrames_ == kStartCopyAfter && !making_) {
    Image src;
    src.width = width_;
    src.height = height_;
    src.rgba = pixels_;
    making_ = std::make_unique<BackgroundCopy>(
        [src = std::move(src), w, h]() mutable { return ResizeImage(std::move(src), w, h); });
  }
  if (steadyFrames_ < kSteadyCopyFrames || !making_) return nullptr;
  Image out = making_->Take();
  making_.reset();
  if (out.empty()) return nullptr;
  scaled_ = std::make_unique<Texture>(w, h, std::move(out.rgba), name_ + "@scaled");
  scaledVersion_ = version_;
  return scaled_.get();
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->rect = {0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
  s->texture = std::move(texture);
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  s->name = std::move(name);
  return s;
}

}  // namespace eng
