#pragma once
// Textures: an RGBA8 pixel buffer on the CPU (rows top to bottom) that is
// uploaded to the renderer when drawn. Writes mark a dirty rectangle, and only
// that rectangle is uploaded, so painting a few pixels per frame stays cheap.
// Shared through std::shared_ptr; main thread only.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class BackgroundCopy;

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // y from the top
  bool empty() const { return w <= 0 || h <= 0; }
  PixelRect Union(const PixelRect& o) const;
  PixelRect Clip(int width, int height) const;
  bool operator==(const PixelRect&) const = default;
};

class Texture {
 public:
  Texture(int width, int height, std::string name = {});
  Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  // Direct pixel access; call MarkDirty/Apply after writing.
  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Pixel at (x, y) with y from the top; out of range reads clear.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Replaces every pixel (size must match) and marks all dirty.
  bool LoadRawTextureData(const std::vector<std::uint8_t>& rgba);

  // Marks pixels changed; the next draw uploads only the union of marks.
  void MarkDirty(PixelRect r);
  void Apply() { MarkDirty({0, 0, width_, height_}); }
  PixelRect dirtyRect() const { return dirty_; }
  // For textures never drawn themselves but composited into another (a
  // masked canvas): hands over and clears the changed rectangle.
  PixelRect TakeDirtyRect() {
    PixelRect r = dirty_;
    dirty_ = {};
    return r;
  }
  // Changes whenever the pixels change (for caches built from this texture);
  // never the same for two textures, so it names one state of one texture.
  unsigned long version() const { return version_; }

  // Renderer side: the uploaded texture, refreshed if dirty. A texture that
  // is drawn much smaller than its size is drawn from a reduced copy (box
  // filtered halvings) so it does not shimmer.
  SDL_Texture* Upload(SDL_Renderer* r, float drawScale = 1.0f);
  // The pixels Upload(r, drawScale) draws from: this texture or one of its
  // reduced copies (made by that Upload).
  const Texture& SourceFor(float drawScale) const;
  // A copy resized to exactly w x h (a good filter), for pictures drawn at a
  // steady size other than their own: blitting 1:1 is far cheaper than
  // scaling every frame. Used once the same size was asked for on several
  // frames in a row with the pixels unchanged, so animated scales and
  // pictures being painted never pay for it, and made meanwhile on a
  // background thread; nullptr until then.
  Texture* ScaledCopy(int w, int h, long frame);
  // Every pixel fully opaque (drawn without blending).
  bool opaque() const;
  // The pixels as premultiplied 0xAARRGGBB words, made when first asked for
  // and again after the pixels change (for drawing turned or magnified
  // pictures straight into the screen).
  const std::vector<std::uint32_t>& PremultipliedArgb() const;
  // Drops renderer copies (when the renderer goes away).
  void ReleaseGpu();
  // Drops them unless this frame drew from them (a picture now drawn only
  // from a copy at its drawn size).
  void ReleaseGpuUnlessUsedThisFrame();
  // Number of pixels uploaded so far (for tests and benchmarks).
  std::size_t uploadedPixels() const { return uploadedPixels_; }

 private:
  int width_, height_;
  std::string name_;
  std::vector<std::uint8_t> pixels_;
  PixelRect dirty_;
  unsigned long version_;
  SDL_Texture* gpu_ = nullptr;
  SDL_Renderer* gpuOwner_ = nullptr;
  unsigned gpuGeneration_ = 0;
  bool gpuRgba_ = false;
  unsigned long gpuFrame_ =
      0;  // Graphics::frameNumber() of the last upload call  // the GPU copy holds RGBA bytes (else ARGB words)
  std::vector<std::unique_ptr<Texture>> reduced_;  // halvings, made on demand
  unsigned long reducedVersion_ = 0;
  std::size_t uploadedPixels_ = 0;
  std::unique_ptr<Texture> scaled_;
  std::unique_ptr<BackgroundCopy> making_;  // the copy being made for askedW_ x askedH_
  int askedW_ = 0, askedH_ = 0;
  long askedFrame_ = -10;
  unsigned long askedVersion_ = 0;
  int steadyFrames_ = 0;
  unsigned long scaledVersion_ = 0;
  mutable std::vector<std::uint32_t> premultiplied_;
  mutable unsigned long premultipliedVersion_ = 0;
  mutable int opaque_ = -1;         // unknown
  mutable long transparentAt_ = 0;  // a pixel known not to be opaque, when opaque_ is 0
  mutable unsigned long opaqueVersion_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// A picture cut from a texture: the rectangle, its pivot (0..1 from the lower
// left) and how many pixels make one world unit; borders for nine-slicing.
struct Sprite {
  TexturePtr texture;
  PixelRect rect;  // in texture pixels, y from the top
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels
  std::string name;

  Vec2 sizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool hasBorder() const { return border[0] + border[1] + border[2] + border[3] > 0; }
  // A sprite covering the whole texture.
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        std::string name = {});
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
