#include "engine/platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

// IMG_Init is not safe to race, and both the main thread and a gallery worker
// may be first to need a codec.
void EnsureImageLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
      log::warn("SDL_image could not load every codec: {}", IMG_GetError());
    }
  });
}

bool Consistent(const Image& image) {
  return !image.empty() && image.rgba.size() == std::size_t(image.width) * std::size_t(image.height) * 4;
}

// SDL_image writes to an SDL_RWops; SDL only has fixed-size memory ones, so
// this one grows a vector.
struct VectorSink {
  std::vector<std::uint8_t> bytes;
  std::size_t pos = 0;
};

VectorSink* SinkOf(SDL_RWops* rw) { return static_cast<VectorSink*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL SinkSize(SDL_RWops* rw) { return Sint64(SinkOf(rw)->bytes.size()); }

Sint64 SDLCALL SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  VectorSink* sink = SinkOf(rw);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(sink->pos) : Sint64(sink->bytes.size());
  Sint64 target = base + offset;
  if (target < 0) return SDL_SetError("seek before the start");
  sink->pos = std::size_t(target);
  return target;
}

size_t SDLCALL SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  VectorSink* sink = SinkOf(rw);
  const std::size_t n = size * count;
  if (sink->pos + n > sink->bytes.size()) sink->bytes.resize(sink->pos + n);
  std::memcpy(sink->bytes.data() + sink->pos, data, n);
  sink->pos += n;
  return count;
}

int SDLCALL SinkClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

enum class Format { Png, Jpeg };

std::vector<std::uint8_t> Encode(const Image& image, Format format, int quality) {
  const char* name = format == Format::Png ? "PNG" : "JPEG";
  if (!Consistent(image)) {
    log::error("Cannot encode {}: the image is empty or its size does not match its pixels", name);
    return {};
  }
  EnsureImageLibrary();
  // SDL only reads the pixels; the const_cast is for its C signature.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* rw = SDL_AllocRW();
  if (!surface || !rw) {
    log::error("Cannot encode {}: {}", name, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    if (rw) SDL_FreeRW(rw);
    return {};
  }
  VectorSink sink;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = SinkSize;
  rw->seek = SinkSeek;
  rw->read = SinkRead;
  rw->write = SinkWrite;
  rw->close = SinkClose;

  const int result = format == Format::Png ? IMG_SavePNG_RW(surface, rw, /*freedst=*/1)
                                           : IMG_SaveJPG_RW(surface, rw, /*freedst=*/1, quality);
  SDL_FreeSurface(surface);
  if (result != 0 || sink.bytes.empty()) {
    log::error("Cannot encode {} ({}x{}): {}", name, image.width, image.height, IMG_GetError());
    return {};
  }
  return std::move(sink.bytes);
}

}  // namespace

namespace {

int BigEndian16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::optional<ImageSize> PngSize(std::span<const std::uint8_t> b) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  const std::uint32_t w = BigEndian32(b.data() + 16), h = BigEndian32(b.data() + 20);
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
  return ImageSize{int(w), int(h)};
}

std::optional<ImageSize> JpegSize(std::span<const std::uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;  // markers follow each other back to back
    const std::uint8_t m = b[i + 1];
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {  // markers without a length
      i += 2;
      continue;
    }
    if (m == 0xD9 || m == 0xDA) return std::nullopt;  // end or scan data before any frame
    const int length = BigEndian16(b.data() + i + 2);
    if (length < 2) return std::nullopt;
    const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (frame) {
      if (i + 9 > b.size() || length < 7) return std::nullopt;
      const int h = BigEndian16(b.data() + i + 5), w = BigEndian16(b.data() + i + 7);
      if (w == 0 || h == 0) return std::nullopt;
      return ImageSize{w, h};
    }
    i += 2 + std::size_t(length);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes) {
  if (auto s = PngSize(bytes)) return s;
  return JpegSize(bytes);
}

Image DecodeImageWithin(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight) {
  const auto size = ReadImageSize(bytes);
  if (!size) {
    log::error("Cannot decode an image: {} bytes without a PNG or JPEG header", bytes.size());
    return {};
  }
  if (size->width > maxWidth || size->height > maxHeight) {
    log::warn("Refusing a {}x{} picture: larger than {}x{}", size->width, size->height, maxWidth, maxHeight);
    return {};
  }
  return DecodeImage(bytes);
}

namespace {

// The decoded picture as the decoder gives it (RGBA32, or RGB24 for a
// picture without alpha, or another format), a surface the caller frees;
// nullptr (and a log line) when it cannot be decoded.
SDL_Surface* DecodeAnyFormat(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    log::error("Cannot decode an image: no bytes");
    return nullptr;
  }
  EnsureImageLibrary();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(std::min<std::size_t>(bytes.size(), INT32_MAX)));
  if (!rw) {
    log::error("Cannot decode an image: {}", SDL_GetError());
    return nullptr;
  }
  // Only the two formats we ship and make; the decoders for the others are
  // attack surface for files that come from the web.
  const char* type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
  if (!type) {
    SDL_RWclose(rw);
    log::error("Cannot decode an image: {} bytes that are neither PNG nor JPEG", bytes.size());
    return nullptr;
  }
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, /*freesrc=*/1, type);
  if (!loaded) log::error("Cannot decode {} image: {}", type, IMG_GetError());
  return loaded;
}

// Plain three-byte colour rows (an opaque PNG: the backdrops), which need
// no converted copy: opaque RGBA is the same bytes with 255 after each.
bool PlainRgb(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(const_cast<SDL_Surface*>(s));
}

void ExpandRgbRow(const std::uint8_t* rgb, std::uint8_t* rgba, int width) {
  // Backwards, so a row may be expanded where its colour bytes lie.
  for (int x = width - 1; x >= 0; --x) {
    const std::uint8_t r = rgb[x * 3], g = rgb[x * 3 + 1], b = rgb[x * 3 + 2];
    rgba[x * 4] = r;
    rgba[x * 4 + 1] = g;
    rgba[x * 4 + 2] = b;
    rgba[x * 4 + 3] = 255;
  }
}

// `loaded` as an RGBA32 surface (itself, or a converted copy that replaces
// it); nullptr (and a log line) when it cannot be converted.
SDL_Surface* AsRgba(SDL_Surface* loaded) {
  if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) log::error("Cannot convert a decoded image: {}", SDL_GetError());
  return rgba;
}

// The decoded picture as an RGBA32 surface the caller frees; nullptr (and a
// log line) when it cannot be decoded.
SDL_Surface* DecodeSurface(std::span<const std::uint8_t> bytes) { return AsRgba(DecodeAnyFormat(bytes)); }

}  // namespace

Image DecodeImage(std::span<const std::uint8_t> bytes) {
  SDL_Surface* loaded = DecodeAnyFormat(bytes);
  if (!loaded) return {};
  if (PlainRgb(loaded)) {
    // Expanded straight into the image: no converted surface beside it.
    Image image;
    image.width = loaded->w;
    image.height = loaded->h;
    image.rgba.resize(std::size_t(loaded->w) * std::size_t(loaded->h) * 4);
    SDL_LockSurface(loaded);
    for (int y = 0; y < loaded->h; ++y)
      ExpandRgbRow(static_cast<const std::uint8_t*>(loaded->pixels) + std::size_t(y) * std::size_t(loaded->pitch),
                   image.rgba.data() + std::size_t(y) * std::size_t(loaded->w) * 4, loaded->w);
    SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    return image;
  }
  SDL_Surface* rgba = AsRgba(loaded);
  if (!rgba) return {};
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
  const std::size_t row = std::size_t(rgba->w) * 4;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.rgba.data() + std::size_t(y) * row,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch), row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

Image LoadImageFile(const std::filesystem::path& file) {
  auto bytes = ReadFileBytes(file);
  if (!bytes) {
    log::error("Cannot load image '{}': the file cannot be read", file.string());
    return {};
  }
  Image image = DecodeImage(*bytes);
  if (image.empty()) log::error("Cannot load image '{}'", file.string());
  return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) { return Encode(image, Format::Png, 0); }

std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality) {
  return Encode(image, Format::Jpeg, std::clamp(quality, 1, 100));
}

void WarmUpEncoders() {
  // Big enough for every stage of both encoders (colour conversion, whole
  // JPEG blocks in both directions, filtered PNG rows), with some detail.
  Image tiny{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
  for (std::size_t i = 0; i < tiny.rgba.size(); ++i) tiny.rgba[i] = static_cast<std::uint8_t>(i * 37);
  EncodeJpeg(tiny, 75);
  EncodePng(tiny);
}

namespace {

// Resizes `src`, rows `stride` bytes apart of `channels` bytes a pixel, into
// an RGBA picture's rows (a three-byte source fills three bytes of each
// pixel); an empty picture, logged, when the resizer fails.
Image ResizeInto(const std::uint8_t* src, int srcWidth, int srcHeight, int stride, int width, int height,
                 int channels, int alphaChannel, int flags) {
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
  if (!stbir_resize_uint8_generic(src, srcWidth, srcHeight, stride, out.rgba.data(), width, height, width * 4,
                                  channels, alphaChannel, flags, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                                  STBIR_COLORSPACE_SRGB, nullptr)) {
    log::error("Resizing a {}x{} image to {}x{} failed", srcWidth, srcHeight, width, height);
    return {};
  }
  return out;
}

// Resizes `pre`, a picture's pixels premultiplied by alpha, rows `stride`
// bytes apart.
Image ResizePremultiplied(const std::uint8_t* pre, int srcWidth, int srcHeight, int stride, int width, int height) {
  Image out = ResizeInto(pre, srcWidth, srcHeight, stride, width, height, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED);
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    const unsigned a = out.rgba[i + 3];
    for (int c = 0; c < 3; ++c)
      out.rgba[i + c] = a ? static_cast<std::uint8_t>(std::min(255u, (out.rgba[i + c] * 255u + a / 2) / a)) : 0;
  }
  return out;
}

// Resizes opaque three-byte colour rows, `stride` bytes apart, to RGBA.
Image ResizeRgb(const std::uint8_t* rgb, int srcWidth, int srcHeight, int stride, int width, int height) {
  Image out = ResizeInto(rgb, srcWidth, srcHeight, stride, width, height, 3, STBIR_ALPHA_CHANNEL_NONE, 0);
  for (int y = 0; y < out.height; ++y) {
    std::uint8_t* row = out.rgba.data() + std::size_t(y) * std::size_t(width) * 4;
    ExpandRgbRow(row, row, width);
  }
  return out;
}

void Premultiply(const std::uint8_t* rgba, std::uint8_t* pre, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; i += 4) {
    const unsigned a = rgba[i + 3];
    for (int c = 0; c < 3; ++c) pre[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    pre[i + 3] = static_cast<std::uint8_t>(a);
  }
}

void Premultiply(const std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& pre) {
  Premultiply(rgba.data(), pre.data(), rgba.size());
}

}  // namespace

Image ResizeImage(const Image& image, int width, int height) {
  if (!Consistent(image) || width < 1 || height < 1) {
    log::error("Cannot resize a {}x{} image to {}x{}", image.width, image.height, width, height);
    return {};
  }
  // sRGB: averaging in linear light keeps thin dark lines from turning
  // muddy. Colours are premultiplied by alpha here and divided back after,
  // so invisible pixels lend no colour to an edge. An opaque picture (a
  // backdrop) is its own premultiplied copy.
  bool opaque = true;
  for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
  if (opaque) return ResizePremultiplied(image.rgba.data(), image.width, image.height, image.width * 4, width, height);
  std::vector<std::uint8_t> pre(image.rgba.size());
  Premultiply(image.rgba, pre);
  return ResizePremultiplied(pre.data(), image.width, image.height, image.width * 4, width, height);
}

Image ResizeImage(Image&& image, int width, int height) {
  if (!Consistent(image) || width < 1 || height < 1) {
    log::error("Cannot resize a {}x{} image to {}x{}", image.width, image.height, width, height);
    return {};
  }
  Premultiply(image.rgba, image.rgba);
  Image out = ResizePremultiplied(image.rgba.data(), image.width, image.height, image.width * 4, width, height);
  image = {};
  return out;
}

Image DecodeImageResized(std::span<const std::uint8_t> bytes, int width, int height) {
  if (width < 1 || height < 1) {
    log::error("Cannot decode an image at {}x{}", width, height);
    return {};
  }
  SDL_Surface* loaded = DecodeAnyFormat(bytes);
  if (!loaded) return {};
  if (PlainRgb(loaded)) {
    // Opaque: resized from the decoder's colour rows as they are, into the
    // first three quarters of each output row, then spread out to RGBA. The
    // same bytes as resizing the RGBA picture (stb resizes each channel on
    // its own, and a constant 255 stays 255), without converting it first.
    SDL_LockSurface(loaded);
    Image out = ResizeRgb(static_cast<const std::uint8_t*>(loaded->pixels), loaded->w, loaded->h, loaded->pitch,
                          width, height);
    SDL_UnlockSurface(loaded);
    SDL_FreeSurface(loaded);
    return out;
  }
  SDL_Surface* rgba = AsRgba(loaded);
  if (!rgba) return {};
  // The decoder's surface is ours: premultiplied in place, row by row (its
  // rows may be padded), and resized from there.
  SDL_LockSurface(rgba);
  auto* px = static_cast<std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::uint8_t* row = px + std::size_t(y) * std::size_t(rgba->pitch);
    Premultiply(row, row, std::size_t(rgba->w) * 4);
  }
  Image out = ResizePremultiplied(px, rgba->w, rgba->h, rgba->pitch, width, height);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

bool LendDecodedImage(std::span<const std::uint8_t> bytes, int width, int height,
                      const std::function<void(const std::uint8_t* rgba, int pitch)>& use) {
  SDL_Surface* rgba = DecodeSurface(bytes);
  if (!rgba) return false;
  const bool fits = rgba->w == width && rgba->h == height;
  if (fits) {
    SDL_LockSurface(rgba);
    use(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_UnlockSurface(rgba);
  } else {
    log::error("A {}x{} image decoded as {}x{}", width, height, rgba->w, rgba->h);
  }
  SDL_FreeSurface(rgba);
  return fits;
}

Image FlipVertical(const Image& image) {
  if (!Consistent(image)) return {};
  Image out;
  out.width = image.width;
  out.height = image.height;
  out.rgba.resize(image.rgba.size());
  const std::size_t row = std::size_t(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(out.rgba.data() + std::size_t(image.height - 1 - y) * row, image.rgba.data() + std::size_t(y) * row,
                row);
  }
  return out;
}

}  // namespace eng
