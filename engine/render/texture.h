#pragma once
// Textures: an RGBA8 pixel buffer on the CPU (rows top to bottom) that is
// uploaded to the renderer when drawn. Writes mark a dirty rectangle, and only
// that rectangle is uploaded, so painting a few pixels per frame stays cheap.
// Shared through std::shared_ptr; main thread only.
//
// A texture with a pixel source (a shipped picture, a reduced or resized copy
// of another texture) keeps its CPU pixels only while something reads them:
// once its renderer copy holds them, or it has not been drawn for a while,
// they are dropped and made again from the source when asked for. Reading
// pixels never changes version(); writing through the non-const accessors
// makes the pixels the texture's own (no source any more).
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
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
  // Pixels made by `source` when first read (see SetPixelSource).
  using PixelSource = std::function<std::vector<std::uint8_t>()>;
  Texture(int width, int height, PixelSource source, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  // Direct pixel access; call MarkDirty/Apply after writing.
  std::uint8_t* data() { return OwnPixels().data(); }
  const std::uint8_t* data() const { return Pixels().data(); }
  std::vector<std::uint8_t>& pixels() { return OwnPixels(); }
  const std::vector<std::uint8_t>& pixels() const { return Pixels(); }

  // Makes this texture's pixels droppable: `source` gives them again (same
  // size, same bytes). `resident` false drops them now (a picture known by
  // its size, decoded when first read).
  void SetPixelSource(PixelSource source, bool resident = true);
  bool hasPixelSource() const { return static_cast<bool>(source_); }
  // With a pixel source: `sized(w, h)` gives the pixels resized to w x h,
  // the same bytes as resizing the source's (ResizeImage), without a
  // full-size copy beside them (a shipped picture decoded and resized in
  // one go). Used for steady copies while the pixels are not held. Must
  // own everything it reads: it may run on a background thread.
  using SizedPixelSource = std::function<std::vector<std::uint8_t>(int w, int h)>;
  void SetSizedPixelSource(SizedPixelSource sized) { sized_ = std::move(sized); }
  // With a pixel source: `lend(use)` makes the same pixels and lends their
  // rows (`pitch` bytes apart) to `use` without keeping them; false if they
  // could not be made. Premultiplied words and halvings made while the
  // pixels are not held read them this way (no full-size copy beside the
  // decoder's).
  using LentPixels = std::function<void(const std::uint8_t* rgba, int pitch)>;
  using LendingPixelSource = std::function<bool(const LentPixels& use)>;
  void SetLendingPixelSource(LendingPixelSource lend) { lend_ = std::move(lend); }
  // Drops the CPU pixels now if a source can make them again (a copy whose
  // renderer copy was just filled); otherwise does nothing.
  void ReleasePixels();
  // Whether the CPU pixels are held now (for tests and benchmarks).
  bool pixelsResident() const { return resident_; }
  // Keeps the pixels at hand for a tap that will show this picture at once
  // (a panel's card): made now on a background thread if they are not held
  // (the first read takes them, waiting if need be), and never given back
  // idle while kept. Only for pictures whose source reads nothing but their
  // own file (those the resource store loads). Counted: each KeepPixels()
  // is undone by one ReleaseKeptPixels().
  void KeepPixels();
  void ReleaseKeptPixels();
  // Lends the CPU pixels (made resident) to a background thread, which reads
  // them until it calls ReturnLentPixels(), from any thread. While lent they
  // are neither dropped nor moved, and the texture waits for them back when
  // destroyed; the caller must not write them meanwhile.
  const std::uint8_t* LendPixels() const;
  void ReturnLentPixels() const { lent_.fetch_sub(1, std::memory_order_release); }
  // Bytes held for this texture: CPU pixels, premultiplied words and the
  // renderer copies, its reduced and resized copies included.
  std::size_t residentBytes() const;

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
  // The pixels as straight-alpha 0xAARRGGBB words, made beside them on a
  // background thread: the next whole software upload takes these instead
  // of swizzling on the main thread (then they go).
  void StageArgb(std::vector<std::uint32_t> words) { staged_ = std::move(words); }
  // The pixels Upload(r, drawScale) draws from: this texture or one of its
  // reduced copies (made by that Upload).
  const Texture& SourceFor(float drawScale) const;
  // The same pixels, the reduced copies made here if need be, for a picture
  // drawn straight from its pixels (turned on the software screen) with no
  // renderer copy.
  const Texture& PixelsFor(float drawScale);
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
  // Whether those words are held now for the current pixels.
  bool premultipliedHeld() const {
    return premultipliedVersion_ == version_ && premultiplied_.size() == static_cast<size_t>(width_) * height_;
  }
  // Drops renderer copies (when the renderer goes away).
  void ReleaseGpu();
  // Drops them unless this frame or the last drew from them (a picture now
  // drawn only from a copy at its drawn size); its half stays while one of
  // the last few frames drew from it.
  void ReleaseGpuUnlessDrawnLately();
  // Number of pixels uploaded so far (for tests and benchmarks).
  std::size_t uploadedPixels() const { return uploadedPixels_; }

  // Once a frame: gives back what no recent frame used. CPU pixels with a
  // source and premultiplied words go after `idleFrames` frames unread;
  // renderer copies after `gpuIdleFrames` frames undrawn (remade from the
  // pixels when drawn again). Returns the bytes given back.
  static std::size_t TrimIdle(unsigned long idleFrames = 60, unsigned long gpuIdleFrames = 180);
  // Every live texture's residentBytes() summed, and how many there are.
  static std::size_t totalResidentBytes();
  static std::size_t liveCount();
  // A debug log line of the held total and the `count` largest textures.
  static void LogLargest(int count = 12);
  // Pixels made again from a source so far (for tests and benchmarks).
  static std::size_t reloads();

 private:
  const std::vector<std::uint8_t>& Pixels() const;
  std::vector<std::uint8_t>& OwnPixels();
  // Drops this texture's renderer copy, keeping its reduced ones.
  void ReleaseOwnGpu();
  std::size_t Trim(unsigned long now, unsigned long idleFrames, unsigned long gpuIdleFrames);
  void Register();
  std::vector<std::uint8_t> HalvedPixels() const;
  std::vector<std::uint8_t> ResizedPixels(int w, int h) const;
  bool SizedSourceUsable() const;
  // Lends the pixels to `use`: from the lending source while they are not
  // held (true if it could), else nothing (false).
  bool LendUnheldPixels(const LentPixels& use) const;

  int width_, height_;
  std::string name_;
  mutable std::vector<std::uint8_t> pixels_;
  PixelSource source_;
  SizedPixelSource sized_;
  LendingPixelSource lend_;
  mutable bool resident_ = true;
  int kept_ = 0;                                 // KeepPixels() not yet released
  mutable std::atomic<int> lent_{0};             // LendPixels() not yet returned
  bool lent() const { return lent_.load(std::memory_order_acquire) > 0; }
  mutable std::unique_ptr<BackgroundCopy> decoding_;  // the pixels being made for a keep
  mutable std::shared_ptr<std::vector<std::uint32_t>> decodedWords_;  // and their premultiplied words
  mutable unsigned long pixelsFrame_ = 0;  // Graphics::frameNumber() when the pixels were last read
  mutable unsigned long premultipliedFrame_ = 0;
  std::size_t slot_ = 0;  // in the list of live textures
  PixelRect dirty_;
  unsigned long version_;
  SDL_Texture* gpu_ = nullptr;
  SDL_Renderer* gpuOwner_ = nullptr;
  unsigned gpuGeneration_ = 0;
  bool gpuRgba_ = false;  // the GPU copy holds RGBA bytes (else ARGB words)
  unsigned long gpuFrame_ = 0;  // Graphics::frameNumber() of the last upload call
  std::vector<std::unique_ptr<Texture>> reduced_;  // halvings, made on demand
  Texture& Halved();  // the first halving, made when missing
  unsigned long reducedVersion_ = 0;
  std::size_t uploadedPixels_ = 0;
  std::vector<std::uint32_t> staged_;  // see StageArgb
  std::unique_ptr<Texture> scaled_;
  std::unique_ptr<BackgroundCopy> making_;  // the copy being made for askedW_ x askedH_
  int askedW_ = 0, askedH_ = 0;
  long askedFrame_ = -10;
  unsigned long askedVersion_ = 0;
  int steadyFrames_ = 0;
  int abandonedCopies_ = 0;  // copies given up for another size since the last one made
  unsigned long scaledVersion_ = 0;
  mutable std::vector<std::uint32_t> premultiplied_;
  mutable unsigned long premultipliedVersion_ = 0;
  mutable int opaque_ = -1;         // unknown
  mutable long transparentAt_ = 0;  // a pixel known not to be opaque, when opaque_ is 0
  mutable unsigned long opaqueVersion_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// Texture::KeepPixels() for as long as this lives.
class KeptPixels {
 public:
  explicit KeptPixels(TexturePtr texture) : texture_(std::move(texture)) {
    if (texture_) texture_->KeepPixels();
  }
  ~KeptPixels() {
    if (texture_) texture_->ReleaseKeptPixels();
  }
  KeptPixels(const KeptPixels&) = delete;
  KeptPixels& operator=(const KeptPixels&) = delete;

 private:
  TexturePtr texture_;
};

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
