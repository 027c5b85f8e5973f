#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/image_codec.h"
#include "engine/render/background_copy.h"
#include "engine/render/direct_raster.h"
#include "engine/render/draw_calls.h"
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

// Frames a picture's half outlives its last draw when the picture is drawn
// from a copy at its size meanwhile (see ReleaseGpuUnlessDrawnLately).
constexpr unsigned long kHalfKeptFrames = 8;

// One RGBA pixel as a premultiplied 0xAARRGGBB word.
inline std::uint32_t PremultipliedWord(const std::uint8_t* p) {
  std::uint32_t a = p[3];
  std::uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

std::vector<std::uint32_t> PremultiplyArgb(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint32_t> words(rgba.size() / 4);
  for (size_t i = 0; i < words.size(); ++i) words[i] = PremultipliedWord(rgba.data() + i * 4);
  return words;
}

// Texture versions come from one counter (pictures may be made on loading
// threads).
unsigned long NextVersion() {
  static std::atomic<unsigned long> next{0};
  return ++next;
}

// Every live texture, for giving back what no frame uses. Textures may be
// made and dropped on loading threads; the sweep runs on the main thread and
// may drop textures itself (reduced copies), hence a recursive lock and
// slots that are emptied rather than erased.
struct Registry {
  std::recursive_mutex lock;
  std::vector<Texture*> slots;
  std::vector<std::size_t> freeSlots;
  std::size_t live = 0;
  std::atomic<std::size_t> reloads{0};
};
Registry& registry() {
  static Registry* r = new Registry;  // outlives textures held by statics
  return *r;
}
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0),
      version_(NextVersion()) {
  dirty_ = {0, 0, width_, height_};
  Register();
}

void Texture::Register() {
  Registry& reg = registry();
  std::lock_guard guard(reg.lock);
  if (!reg.freeSlots.empty()) {
    slot_ = reg.freeSlots.back();
    reg.freeSlots.pop_back();
    reg.slots[slot_] = this;
  } else {
    slot_ = reg.slots.size();
    reg.slots.push_back(this);
  }
  ++reg.live;
}

// The given pixels are taken as they are: no cleared buffer is made first
// (for a big picture that alone cost a frame milliseconds).
Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), name_(std::move(name)), version_(NextVersion()) {
  const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
  if (rgba.size() == size) {
    pixels_ = std::move(rgba);
  } else {
    log::error("Texture '{}': {} bytes given for {}x{}", name_, rgba.size(), width, height);
    pixels_.assign(size, 0);
  }
  dirty_ = {0, 0, width_, height_};
  Register();
}

Texture::Texture(int width, int height, PixelSource source, std::string name)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      name_(std::move(name)),
      source_(std::move(source)),
      resident_(!source_),
      version_(NextVersion()) {
  if (resident_) pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  dirty_ = {0, 0, width_, height_};
  Register();
}

Texture::~Texture() {
  // A thread still reading lent pixels finishes first (a copy in progress).
  while (lent()) std::this_thread::yield();
  {
    Registry& reg = registry();
    std::lock_guard guard(reg.lock);
    reg.slots[slot_] = nullptr;
    reg.freeSlots.push_back(slot_);
    --reg.live;
  }
  ReleaseGpu();
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
  if (!resident_) {
    std::vector<std::uint8_t> again;
    if (decoding_) {
      again = decoding_->Take().rgba;
      decoding_.reset();
      // Taken after the thread is done with them (Take waits for it).
      if (decodedWords_ && decodedWords_->size() * 4 == again.size()) {
        premultiplied_ = std::move(*decodedWords_);
        premultipliedVersion_ = version_;
        premultipliedFrame_ = Graphics::frameNumber();
      }
      decodedWords_.reset();
    } else if (source_) {
      again = source_();
    }
    const std::size_t size = static_cast<std::size_t>(width_) * height_ * 4;
    if (again.size() != size) {
      log::error("Texture '{}': its pixels could not be made again ({} bytes for {}x{}); it shows clear", name_,
                 again.size(), width_, height_);
      again.assign(size, 0);
    }
    pixels_ = std::move(again);
    resident_ = true;
    ++registry().reloads;
  }
  // Only pictures with a source are ever dropped, and those live on the
  // main thread: others need no note of when they were read.
  if (source_) pixelsFrame_ = Graphics::frameNumber();
  return pixels_;
}

std::vector<std::uint8_t>& Texture::OwnPixels() {
  Pixels();
  source_ = nullptr;
  sized_ = nullptr;
  lend_ = nullptr;
  return pixels_;
}

void Texture::SetPixelSource(PixelSource source, bool resident) {
  decoding_.reset();
  source_ = std::move(source);
  sized_ = nullptr;
  lend_ = nullptr;
  if (!source_ || resident || lent()) {
    Pixels();
    return;
  }
  std::vector<std::uint8_t>().swap(pixels_);
  resident_ = false;
}

void Texture::KeepPixels() {
  ++kept_;
  if (resident_ || !source_ || decoding_) return;
  // The words a direct draw samples are made there too: a card drawn
  // straight into the screen on the frame it opens needs both.
  auto words = std::make_shared<std::vector<std::uint32_t>>();
  decodedWords_ = words;
  decoding_ = std::make_unique<BackgroundCopy>([source = source_, w = width_, h = height_, words] {
    Image made;
    made.width = w;
    made.height = h;
    made.rgba = source();
    if (made.rgba.size() == static_cast<size_t>(w) * h * 4) *words = PremultiplyArgb(made.rgba);
    return made;
  });
}

void Texture::ReleaseKeptPixels() {
  if (kept_ > 0) --kept_;
}

const std::uint8_t* Texture::LendPixels() const {
  const std::uint8_t* data = Pixels().data();
  lent_.fetch_add(1, std::memory_order_acq_rel);
  return data;
}

void Texture::ReleasePixels() {
  if (!source_ || !resident_ || kept_ > 0 || lent()) return;
  std::vector<std::uint8_t>().swap(pixels_);
  resident_ = false;
}

std::size_t Texture::residentBytes() const {
  std::size_t bytes = pixels_.capacity() + premultiplied_.capacity() * 4;
  if (gpu_) bytes += static_cast<std::size_t>(width_) * height_ * 4;
  return bytes;
}

std::size_t Texture::Trim(unsigned long now, unsigned long idleFrames, unsigned long gpuIdleFrames) {
  std::size_t freed = 0;
  if (source_ && resident_ && kept_ == 0 && !lent() && now - pixelsFrame_ > idleFrames) {
    freed += pixels_.capacity();
    ReleasePixels();
  }
  if (!premultiplied_.empty() && kept_ == 0 && now - premultipliedFrame_ > idleFrames) {
    freed += premultiplied_.capacity() * 4;
    std::vector<std::uint32_t>().swap(premultiplied_);
    premultipliedVersion_ = 0;
  }
  // A renderer copy nothing drew for a while: the pixels (or their source)
  // make it again when it is drawn.
  if ((gpu_ || !reduced_.empty()) && now - gpuFrame_ > gpuIdleFrames) {
    if (gpu_) freed += static_cast<std::size_t>(width_) * height_ * 4;
    ReleaseGpu();
  }
  return freed;
}

std::size_t Texture::TrimIdle(unsigned long idleFrames, unsigned long gpuIdleFrames) {
  const unsigned long now = Graphics::frameNumber();
  Registry& reg = registry();
  std::lock_guard guard(reg.lock);
  std::size_t freed = 0;
  // By index: trimming may drop reduced copies, which empty their slots.
  for (std::size_t i = 0; i < reg.slots.size(); ++i)
    if (Texture* t = reg.slots[i]) freed += t->Trim(now, idleFrames, gpuIdleFrames);
  return freed;
}

void Texture::LogLargest(int count) {
  Registry& reg = registry();
  std::lock_guard guard(reg.lock);
  std::vector<std::pair<std::size_t, const Texture*>> held;
  std::size_t total = 0;
  for (const Texture* t : reg.slots)
    if (t && t->residentBytes() > 0) {
      held.emplace_back(t->residentBytes(), t);
      total += t->residentBytes();
    }
  std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  log::debug("Textures: {} live, {:.1f} MiB held", reg.live, total / 1048576.0);
  for (int i = 0; i < count && i < static_cast<int>(held.size()); ++i) {
    const Texture& t = *held[i].second;
    log::debug("  {:.1f} MiB '{}' {}x{}{}{}{}", held[i].first / 1048576.0, t.name(), t.width(), t.height(),
               t.resident_ ? " pixels" : "", t.premultiplied_.empty() ? "" : " premultiplied",
               t.gpu_ ? " renderer" : "");
  }
}

std::size_t Texture::totalResidentBytes() {
  Registry& reg = registry();
  std::lock_guard guard(reg.lock);
  std::size_t bytes = 0;
  for (Texture* t : reg.slots)
    if (t) bytes += t->residentBytes();
  return bytes;
}

std::size_t Texture::liveCount() {
  Registry& reg = registry();
  std::lock_guard guard(reg.lock);
  return reg.live;
}

std::size_t Texture::reloads() { return registry().reloads; }

void Texture::ReleaseOwnGpu() {
  // A texture of an earlier renderer went away with it.
  if (gpu_ && gpuGeneration_ == Graphics::generation()) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
  gpuOwner_ = nullptr;
  dirty_ = {0, 0, width_, height_};
}

void Texture::ReleaseGpu() {
  ReleaseOwnGpu();
  for (auto& r : reduced_) r->ReleaseGpu();
  reduced_.clear();
}

void Texture::ReleaseGpuUnlessDrawnLately() {
  if (!gpu_ && reduced_.empty()) return;
  const unsigned long now = Graphics::frameNumber();
  // Drawn last frame too: another sprite of the same picture (a card dealt
  // at half size beside one drawn from its own copy) may draw from it later
  // in this frame, and letting it go would make it again for that sprite,
  // on every frame.
  if (now - gpuFrame_ <= 1) return;
  // The half stays while a recent frame drew from it. A picture moving at a
  // steady scale is drawn a pixel wider on some frames than on others: from
  // its copy at one size, from its half at the other. Dropping the half each
  // time would decode the full picture again to halve it every few frames
  // (a hand sliding towards a nail: 15 MiB at a time).
  if (!reduced_.empty() && now - reduced_.front()->gpuFrame_ <= kHalfKeptFrames) {
    ReleaseOwnGpu();
    return;
  }
  ReleaseGpu();
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::uint8_t* p = &Pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::FromRgba8(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &OwnPixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = c.R8();
  p[1] = c.G8();
  p[2] = c.B8();
  p[3] = c.A8();
}

bool Texture::LoadRawTextureData(const std::vector<std::uint8_t>& rgba) {
  if (rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
    log::error("Texture '{}': raw data of {} bytes does not fit {}x{}", name_, rgba.size(), width_, height_);
    return false;
  }
  pixels_ = rgba;
  resident_ = true;
  source_ = nullptr;
  Apply();
  return true;
}

void Texture::MarkDirty(PixelRect r) {
  r = r.Clip(width_, height_);
  if (r.empty()) return;
  OwnPixels();  // written to: no source gives these pixels any more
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

namespace {

// Box-filtered halving of w x h pixels whose rows are `pitch` bytes apart.
std::vector<std::uint8_t> HalveRows(const std::uint8_t* s, int pitch, int sw, int sh) {
  const int w = (sw + 1) / 2, h = (sh + 1) / 2;
  std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4);
  std::uint8_t* d = out.data();
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* r0 = s + static_cast<size_t>(std::min(2 * y, sh - 1)) * pitch;
    const std::uint8_t* r1 = s + static_cast<size_t>(std::min(2 * y + 1, sh - 1)) * pitch;
    for (int x = 0; x < w; ++x) {
      int x0 = std::min(2 * x, sw - 1), x1 = std::min(2 * x + 1, sw - 1);
      const std::uint8_t* p[4] = {r0 + x0 * 4, r0 + x1 * 4, r1 + x0 * 4, r1 + x1 * 4};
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
  return out;
}

}  // namespace

bool Texture::LendUnheldPixels(const LentPixels& use) const {
  if (!lend_ || !source_ || resident_ || decoding_) return false;
  ++registry().reloads;
  return lend_(use);
}

std::vector<std::uint8_t> Texture::HalvedPixels() const {
  std::vector<std::uint8_t> out;
  if (LendUnheldPixels([&](const std::uint8_t* px, int pitch) { out = HalveRows(px, pitch, width_, height_); }))
    return out;
  return HalveRows(Pixels().data(), width_ * 4, width_, height_);
}

SDL_Texture* Texture::Upload(SDL_Renderer* r, float drawScale) {
  if (!r) return nullptr;
  gpuFrame_ = Graphics::frameNumber();
  if (drawScale < 0.5f && width_ > 2 && height_ > 2) return Halved().Upload(r, drawScale * 2.0f);
  if (gpuOwner_ != r || gpuGeneration_ != Graphics::generation()) {
    if (gpu_ && gpuGeneration_ == Graphics::generation()) SDL_DestroyTexture(gpu_);
    gpuGeneration_ = Graphics::generation();
    // The software renderer blends fastest from its native ARGB layout; a
    // GPU takes our RGBA bytes as they are. Software textures are streaming
    // ones: their lock lends the renderer's own pixels, which the engine's
    // 1:1 blit reads (see soft_blit.h).
    gpuRgba_ = Graphics::accelerated();
    gpu_ = SDL_CreateTexture(r, gpuRgba_ ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888,
                             gpuRgba_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING, width_, height_);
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
  if (!dirty_.empty()) DrawCalls::NotePixelsChanged();
  if (!dirty_.empty() && gpuRgba_) {
    SDL_Rect rect{dirty_.x, dirty_.y, dirty_.w, dirty_.h};
    SDL_UpdateTexture(gpu_, &rect, Pixels().data() + (static_cast<size_t>(dirty_.y) * width_ + dirty_.x) * 4,
                      width_ * 4);
    uploadedPixels_ += static_cast<size_t>(dirty_.w) * dirty_.h;
    dirty_ = {};
  }
  if (!dirty_.empty() && dirty_ == PixelRect{0, 0, width_, height_} &&
      staged_.size() == static_cast<size_t>(width_) * height_) {
    // Swizzled already, by the thread that made the pixels.
    SDL_UpdateTexture(gpu_, nullptr, staged_.data(), width_ * 4);
    uploadedPixels_ += staged_.size();
    dirty_ = {};
  }
  std::vector<std::uint32_t>().swap(staged_);
  if (!dirty_.empty()) {
    // The changed rows are swizzled to ARGB on the way up, a band at a
    // time: a whole backdrop's staging copy would be held for good.
    static thread_local std::vector<std::uint32_t> staging;
    const int band = std::clamp(65536 / std::max(1, dirty_.w), 1, dirty_.h);
    staging.resize(static_cast<size_t>(dirty_.w) * band);
    const std::uint8_t* pixels = Pixels().data();
    for (int y0 = 0; y0 < dirty_.h; y0 += band) {
      const int rows = std::min(band, dirty_.h - y0);
      for (int y = 0; y < rows; ++y) {
        const std::uint8_t* src = pixels + (static_cast<size_t>(dirty_.y + y0 + y) * width_ + dirty_.x) * 4;
        std::uint32_t* dst = staging.data() + static_cast<size_t>(y) * dirty_.w;
        for (int x = 0; x < dirty_.w; ++x, src += 4)
          dst[x] =
              (std::uint32_t(src[3]) << 24) | (std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) | src[2];
      }
      SDL_Rect rect{dirty_.x, dirty_.y + y0, dirty_.w, rows};
      SDL_UpdateTexture(gpu_, &rect, staging.data(), dirty_.w * 4);
    }
    uploadedPixels_ += static_cast<size_t>(dirty_.w) * dirty_.h;
    dirty_ = {};
  }
  return gpu_;
}

Texture& Texture::Halved() {
  if (reducedVersion_ != version_) {
    reduced_.clear();
    reducedVersion_ = version_;
  }
  if (reduced_.empty()) {
    // Pixels read only to halve them (a zoomed hand drawn from its words
    // until now) go again at once: the half is what is drawn from.
    const bool madeForThis = source_ && !resident_;
    // Its premultiplied words too (it is drawn from the half now, and they
    // are made again if it grows back): a full-size buffer less while the
    // half is made.
    if (madeForThis && kept_ == 0) std::vector<std::uint32_t>().swap(premultiplied_);
    auto half = std::make_unique<Texture>((width_ + 1) / 2, (height_ + 1) / 2, HalvedPixels(), name_ + "@half");
    if (madeForThis) ReleasePixels();
    // Made again from this texture when its renderer copy needs them.
    half->SetPixelSource([this] { return HalvedPixels(); });
    reduced_.push_back(std::move(half));
  }
  return *reduced_.front();
}

const Texture& Texture::PixelsFor(float drawScale) {
  // Drawn from this frame: idle copies go only when nothing draws from them.
  gpuFrame_ = Graphics::frameNumber();
  if (drawScale < 0.5f && width_ > 2 && height_ > 2) return Halved().PixelsFor(drawScale * 2.0f);
  return *this;
}

const Texture& Texture::SourceFor(float drawScale) const {
  if (drawScale < 0.5f && width_ > 2 && height_ > 2 && reducedVersion_ == version_ && !reduced_.empty())
    return reduced_.front()->SourceFor(drawScale * 2.0f);
  return *this;
}

bool Texture::opaque() const {
  if (opaque_ < 0 || opaqueVersion_ != version_) {
    opaque_ = 1;
    const std::vector<std::uint8_t>& px = Pixels();
    for (size_t i = 3; i < px.size(); i += 4)
      if (px[i] != 255) {
        opaque_ = 0;
        transparentAt_ = static_cast<long>(i / 4);
        break;
      }
    opaqueVersion_ = version_;
  }
  return opaque_ == 1;
}

const std::vector<std::uint32_t>& Texture::PremultipliedArgb() const {
  premultipliedFrame_ = Graphics::frameNumber();
  if (decoding_) Pixels();  // a kept picture's words come with its pixels
  if (premultipliedVersion_ != version_ || premultiplied_.size() != static_cast<size_t>(width_) * height_) {
    // Pixels made only for this (a zoomed hand's picture) go again at once:
    // the words are what is drawn from, and the source makes them again.
    const bool madeForThis = source_ && !resident_ && !lent();
    premultiplied_.resize(static_cast<size_t>(width_) * height_);
    // A big card's words are made in bands on the drawing helpers.
    auto words = [&](const std::uint8_t* pixels, int pitch) {
      ForRowBands(0, height_, static_cast<long>(width_) * height_, [&](int rowStart, int rowEnd) {
        for (int y = rowStart; y < rowEnd; ++y) {
          const std::uint8_t* p = pixels + static_cast<size_t>(y) * pitch;
          std::uint32_t* out = premultiplied_.data() + static_cast<size_t>(y) * width_;
          for (int x = 0; x < width_; ++x, p += 4) out[x] = PremultipliedWord(p);
        }
      });
    };
    // Not held: made from the decoder's rows, not from a copy of them.
    if (!LendUnheldPixels(words)) words(Pixels().data(), width_ * 4);
    premultipliedVersion_ = version_;
    if (madeForThis) {
      std::vector<std::uint8_t>().swap(pixels_);
      resident_ = false;
    }
  }
  return premultiplied_;
}

Texture* Texture::ScaledCopy(int w, int h, long frame) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  if (scaled_ && scaled_->width() == w && scaled_->height() == h && scaledVersion_ == version_) return scaled_.get();
  if (askedFrame_ == frame) return nullptr;  // drawn twice in a frame: no opinion
  bool same = askedW_ == w && askedH_ == h && askedFrame_ == frame - 1 && askedVersion_ == version_;
  // A picture that keeps changing size a few frames apart (a slow pulse)
  // would start a copy at nearly every size, each one reading its pixels
  // (decoding a shipped picture again) only to be thrown away: each copy
  // given up for another size doubles the steadiness the next one waits for.
  if (making_ && (askedW_ != w || askedH_ != h)) abandonedCopies_ = std::min(abandonedCopies_ + 1, 4);
  steadyFrames_ = same ? steadyFrames_ + 1 : 0;
  askedW_ = w;
  askedH_ = h;
  askedFrame_ = frame;
  askedVersion_ = version_;
  if (!same) making_.reset();  // a copy for another size or other pixels
  const int startAfter = kStartCopyAfter << abandonedCopies_;
  if (steadyFrames_ == startAfter && !making_ && SizedSourceUsable()) {
    // Not held: decoded and resized in one go on the copy's thread (a big
    // hand is not decoded at full size on the frame, twice over).
    making_ = std::make_unique<BackgroundCopy>([sized = sized_, w, h] {
      Image out;
      out.rgba = sized(w, h);
      out.width = w;
      out.height = h;
      if (out.rgba.size() != static_cast<size_t>(w) * h * 4) out = {};
      return out;
    });
  }
  if (steadyFrames_ == startAfter && !making_) {
    Image src;
    src.width = width_;
    src.height = height_;
    Pixels();
    if (source_) {
      // A shipped picture's pixels are handed over, not copied: the renderer
      // copy is drawn meanwhile, and the source makes them again if asked.
      src.rgba = std::move(pixels_);
      resident_ = false;
    } else {
      src.rgba = pixels_;
    }
    making_ = std::make_unique<BackgroundCopy>(
        [src = std::move(src), w, h]() mutable { return ResizeImage(std::move(src), w, h); });
  }
  if (steadyFrames_ < startAfter + (kSteadyCopyFrames - kStartCopyAfter) || !making_) return nullptr;
  Image out = making_->Take();
  making_.reset();
  if (out.empty()) return nullptr;
  abandonedCopies_ = 0;
  // The copy replaces the full-size renderer copy: let that go first.
  ReleaseGpu();
  scaled_ = std::make_unique<Texture>(w, h, std::move(out.rgba), name_ + "@scaled");
  // Once its renderer copy holds them, made again from this texture if asked.
  scaled_->SetPixelSource([this, w, h] { return ResizedPixels(w, h); });
  scaledVersion_ = version_;
  // From now on drawn from the copy: a shipped picture's pixels can go.
  ReleasePixels();
  return scaled_.get();
}

bool Texture::SizedSourceUsable() const { return sized_ && source_ && !resident_ && !decoding_; }

std::vector<std::uint8_t> Texture::ResizedPixels(int w, int h) const {
  if (SizedSourceUsable()) {
    std::vector<std::uint8_t> out = sized_(w, h);
    if (out.size() == static_cast<size_t>(w) * h * 4) return out;
  }
  Pixels();
  Image src;
  src.width = width_;
  src.height = height_;
  if (lent()) return std::move(ResizeImage(Image{width_, height_, pixels_}, w, h).rgba);  // a thread reads them
  src.rgba = std::move(pixels_);
  if (source_) {
    // Used up as the resizer's working space (no premultiplied copy beside
    // them): the source makes them again if they are asked for.
    resident_ = false;
    return std::move(ResizeImage(std::move(src), w, h).rgba);
  }
  // Lent to the resizer, not copied: a big picture would be held twice.
  Image out = ResizeImage(src, w, h);
  pixels_ = std::move(src.rgba);
  return std::move(out.rgba);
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
