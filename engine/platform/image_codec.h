#pragma once
// Pictures as plain pixels, and the PNG/JPEG files they come from and go to
// (the gallery, templates, the promotion images, read-back render targets).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace eng {

// RGBA, 8 bits a channel, rows from top to bottom, no padding between rows.
// A plain value: copy it, move it, hand it to another thread.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
};

// Decodes a PNG or JPEG held in memory. Anything else, or a damaged file,
// gives an empty Image and one log line. Any thread.
Image DecodeImage(std::span<const std::uint8_t> bytes);
// The size a PNG or JPEG says it has, from its header alone (PNG's IHDR
// chunk, JPEG's first start-of-frame marker): nothing is decoded. nullopt
// for anything else or a header cut short. Any thread.
struct ImageSize {
  int width = 0;
  int height = 0;
};
std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes);
// Decodes only a picture whose header says it fits in maxWidth x maxHeight;
// a larger one is refused before any pixel is decoded (an 11000 x 11000
// JPEG would need half a gigabyte), with a log line. Any thread.
Image DecodeImageWithin(std::span<const std::uint8_t> bytes, int maxWidth, int maxHeight);

// Reads and decodes a PNG or JPEG file; empty Image and a log line on failure.
// Any thread.
Image LoadImageFile(const std::filesystem::path& file);

// PNG file bytes, alpha kept; empty (and a log line) for an empty or
// inconsistent Image. Any thread (the gallery saves from a worker).
std::vector<std::uint8_t> EncodePng(const Image& image);
// JPEG file bytes at `quality` (1..100, clamped). JPEG has no alpha: the
// colour channels are written as they are, so composite over a background
// first. Empty (and a log line) on failure. Any thread.
std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality);
// Encodes a tiny picture in both formats and throws it away, so the
// encoders' code and tables are read in at start-up, when nothing else is
// going on, instead of at the first save, in the middle of a play-through
// (about half a MiB, which then stays for the rest of the run). Any thread.
void WarmUpEncoders();

// A smooth, gamma-correct rescale that does not alias when shrinking a lot
// (gallery thumbnails) and does not bleed the colour of transparent pixels
// into their neighbours. Empty for an empty Image or a size below 1. Any thread.
Image ResizeImage(const Image& image, int width, int height);
// The same, using the given pixels up as its working space (a big picture is
// not held twice).
Image ResizeImage(Image&& image, int width, int height);

// Decodes a PNG or JPEG straight to width x height: the same pixels as
// ResizeImage(DecodeImage(bytes), width, height), without a second full-size
// copy of the decoded picture. Any thread.
Image DecodeImageResized(std::span<const std::uint8_t> bytes, int width, int height);

// Decodes a PNG or JPEG and lends its RGBA rows (`pitch` bytes apart, the
// same pixels as DecodeImage) to `use`, without copying them out: for what
// is made from a big picture's pixels without keeping them. False (and a log
// line), with `use` not called, when the bytes do not decode to width x
// height. Any thread.
bool LendDecodedImage(std::span<const std::uint8_t> bytes, int width, int height,
                      const std::function<void(const std::uint8_t* rgba, int pitch)>& use);

// The same picture upside down (GPU read-backs arrive bottom row first).
// Any thread.
Image FlipVertical(const Image& image);

}  // namespace eng
