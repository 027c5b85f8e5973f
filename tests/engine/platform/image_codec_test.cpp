#include "engine/platform/image_codec.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "temp_folder.h"

namespace eng {
namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& p) {
  return os << '(' << int(p.r) << ',' << int(p.g) << ',' << int(p.b) << ',' << int(p.a) << ')';
}

Rgba At(const Image& image, int x, int y) {
  const std::uint8_t* p = &image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Image Filled(int w, int h, auto colourAt) {
  Image image{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) * 4)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgba c = colourAt(x, y);
      std::uint8_t* p = &image.rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return image;
}

// Every pixel different, alpha included, and not square, so swapped
// channels, rows or width/height all show.
Image Gradient(int w = 7, int h = 5) {
  return Filled(w, h, [](int x, int y) {
    return Rgba{std::uint8_t(x * 30), std::uint8_t(y * 50), std::uint8_t(255 - x * 20), std::uint8_t(55 + y * 40)};
  });
}

// A PNG made by a second, unrelated codec, so channel order is checked
// against something other than our own encoder.
std::vector<std::uint8_t> ReferencePng(const Image& image) {
  std::vector<std::uint8_t> out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  return out;
}

TEST(DecodeImage, ReadsPngPixelsInRgbaOrderTopRowFirst) {
  const Image source = Gradient();
  const Image decoded = DecodeImage(ReferencePng(source));
  ASSERT_EQ(decoded.width, 7);
  ASSERT_EQ(decoded.height, 5);
  EXPECT_EQ(decoded.rgba, source.rgba);
  EXPECT_EQ(At(decoded, 6, 0), (Rgba{180, 0, 135, 55}));
}

TEST(EncodePng, IsReadByAnotherDecoderAsTheSamePixels) {
  const Image source = Gradient();
  const auto png = EncodePng(source);
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 5);
  EXPECT_EQ(std::vector<std::uint8_t>(pixels, pixels + w * h * 4), source.rgba);
  stbi_image_free(pixels);
  EXPECT_EQ(DecodeImage(png).rgba, source.rgba);
}

TEST(EncodeJpeg, RoundTripsCloselyAndQualityTradesSizeForFidelity) {
  // Smooth content: what JPEG is for, so the error bound can be tight.
  const Image source = Filled(64, 48, [](int x, int y) {
    return Rgba{std::uint8_t(x * 4), std::uint8_t(y * 5), 128, 255};
  });
  const auto low = EncodeJpeg(source, 10);
  const auto high = EncodeJpeg(source, 95);
  ASSERT_FALSE(low.empty());
  ASSERT_FALSE(high.empty());
  EXPECT_LT(low.size(), high.size());
  EXPECT_EQ(EncodeJpeg(source, 500), EncodeJpeg(source, 100));  // clamped, not refused

  const Image decoded = DecodeImage(high);
  ASSERT_EQ(decoded.width, 64);
  ASSERT_EQ(decoded.height, 48);
  int worst = 0;
  for (std::size_t i = 0; i < source.rgba.size(); ++i) {
    worst = std::max(worst, std::abs(int(decoded.rgba[i]) - int(source.rgba[i])));
  }
  EXPECT_LE(worst, 12);
  EXPECT_EQ(At(decoded, 10, 10).a, 255);
}

TEST(DecodeImage, BadInputGivesAnEmptyImageAndALogLine) {
  const auto png = ReferencePng(Gradient());
  const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
  std::vector<std::uint8_t> bmp(64, 0);
  bmp[0] = 'B', bmp[1] = 'M';  // a format SDL_image knows but we do not take
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"nothing", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"truncated png", truncated},
      {"bmp header", bmp},
  };
  log::StartCapture();
  for (const auto& [what, bytes] : cases) {
    log::ClearCaptured();
    EXPECT_TRUE(DecodeImage(bytes).empty()) << what;
    EXPECT_TRUE(log::CapturedContains("Cannot decode")) << what;
  }
  log::StopCapture();
}

TEST(LoadImageFile, ReadsAFileAndNamesTheOneItCannotRead) {
  testing::TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "a.png", EncodePng(Gradient())));
  EXPECT_EQ(LoadImageFile(dir / "a.png").rgba, Gradient().rgba);
  log::StartCapture();
  log::ClearCaptured();
  EXPECT_TRUE(LoadImageFile(dir / "missing.png").empty());
  EXPECT_TRUE(log::CapturedContains("missing.png"));
  log::StopCapture();
}

TEST(Encoders, RefuseImagesWhosePixelsDoNotMatchTheirSize) {
  Image broken = Gradient();
  broken.rgba.pop_back();
  const Image cases[] = {Image{}, Image{4, 0, {}}, broken};
  for (const Image& image : cases) {
    EXPECT_TRUE(EncodePng(image).empty());
    EXPECT_TRUE(EncodeJpeg(image, 75).empty());
    EXPECT_TRUE(ResizeImage(image, 2, 2).empty());
    EXPECT_TRUE(FlipVertical(image).empty());
  }
}

TEST(Encoders, GiveTheSameBytesFromManyThreadsAtOnce) {
  const Image source = Gradient(120, 90);
  // First use of the codecs happens on the workers: that is the path that
  // needs the one-time library set-up to be race-free.
  std::vector<std::vector<std::uint8_t>> png(6), jpeg(6);
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < png.size(); ++i) {
    workers.emplace_back([&, i] {
      png[i] = EncodePng(source);
      jpeg[i] = EncodeJpeg(source, 75);
    });
  }
  for (auto& t : workers) t.join();
  for (std::size_t i = 0; i < png.size(); ++i) {
    EXPECT_EQ(DecodeImage(png[i]).rgba, source.rgba) << i;
    EXPECT_EQ(jpeg[i], jpeg[0]) << i;
    EXPECT_FALSE(jpeg[i].empty());
  }
}

TEST(ResizeImage, ShrinkingFineDetailAveragesInsteadOfAliasing) {
  // One-pixel black and white stripes: point sampling gives solid black or
  // solid white; a proper filter gives even grey (about 188 in sRGB, the
  // middle in linear light).
  const Image stripes = Filled(64, 64, [](int x, int) {
    const std::uint8_t v = x % 2 ? 255 : 0;
    return Rgba{v, v, v, 255};
  });
  const Image small = ResizeImage(stripes, 8, 8);
  ASSERT_EQ(small.width, 8);
  ASSERT_EQ(small.height, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Rgba p = At(small, x, y);
      // The outer columns see the clamped edge (one black, one white stripe
      // repeated), so they lean a little; still nowhere near black or white.
      const bool edge = x == 0 || x == 7;
      EXPECT_NEAR(p.r, 188, edge ? 20 : 4) << x << ',' << y;
      EXPECT_EQ(p.a, 255);
    }
  }
}

TEST(ResizeImage, TransparentPixelsLendNoColourToTheirNeighbours) {
  // Left half invisible red, right half opaque green: a thumbnail edge must
  // stay green, not turn brown.
  const Image half = Filled(32, 8, [](int x, int) { return x < 16 ? Rgba{255, 0, 0, 0} : Rgba{0, 200, 0, 255}; });
  const Image small = ResizeImage(half, 4, 1);
  for (int x = 0; x < 4; ++x) {
    const Rgba p = At(small, x, 0);
    if (p.a > 8) {
      EXPECT_LE(p.r, 2) << "red bled into pixel " << x << ": " << p;
    }
  }
  // One level of rounding is allowed: a library loaded beside us may switch
  // the processor to flush denormals to zero, which moves the float path.
  const Rgba last = At(small, 3, 0);
  EXPECT_EQ(last.r, 0);
  EXPECT_NEAR(last.g, 200, 1);
  EXPECT_EQ(last.a, 255);
}

// The same PNG as three colour channels without alpha (our backdrops), which
// the decoder hands over in another pixel format.
std::vector<std::uint8_t> ReferenceRgbPng(const Image& image) {
  std::vector<std::uint8_t> rgb;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
    rgb.insert(rgb.end(), {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
  std::vector<std::uint8_t> out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &out, image.width, image.height, 3, rgb.data(), image.width * 3);
  return out;
}

TEST(DecodeImageResized, GivesTheSamePixelsAsDecodingThenResizing) {
  // Odd widths (decoders may pad rows), shrinking and growing, with and
  // without alpha: a picture decoded at its drawn size must look exactly as
  // the full picture resized would.
  const Image soft = Filled(37, 23, [](int x, int y) {
    return Rgba{std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t(200 - x * 3), std::uint8_t(x * 5 + y * 3)};
  });
  const Image opaque = Filled(41, 29, [](int x, int y) {
    return Rgba{std::uint8_t(x * 6), std::uint8_t(255 - y * 8), std::uint8_t((x * y) % 256), 255};
  });
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png;
    int w, h;
  } cases[] = {
      {"rgba shrunk", ReferencePng(soft), 26, 16},
      {"rgba grown", ReferencePng(soft), 50, 31},
      {"rgb shrunk", ReferenceRgbPng(opaque), 29, 20},
      {"rgb grown", ReferenceRgbPng(opaque), 61, 47},
      {"rgb to one pixel", ReferenceRgbPng(opaque), 1, 1},
  };
  // Opaque pictures are resized from their colour rows, RGBA ones as RGBA:
  // the colour rows must decode to the very pixels they were made from.
  EXPECT_EQ(DecodeImage(ReferenceRgbPng(opaque)).rgba, opaque.rgba);
  for (const Case& c : cases) {
    const Image expected = ResizeImage(DecodeImage(c.png), c.w, c.h);
    const Image got = DecodeImageResized(c.png, c.w, c.h);
    ASSERT_EQ(got.width, c.w) << c.name;
    ASSERT_EQ(got.height, c.h) << c.name;
    EXPECT_EQ(got.rgba, expected.rgba) << c.name;
  }
}

TEST(DecodeImageResized, BadInputOrSizeGivesAnEmptyImageAndALogLine) {
  const std::vector<std::uint8_t> png = ReferencePng(Gradient());
  const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const struct {
    std::span<const std::uint8_t> bytes;
    int w, h;
  } cases[] = {{junk, 4, 4}, {{}, 4, 4}, {png, 0, 4}, {png, 4, -1}};
  log::StartCapture();
  for (const auto& c : cases) {
    log::ClearCaptured();
    EXPECT_TRUE(DecodeImageResized(c.bytes, c.w, c.h).empty()) << c.w << 'x' << c.h;
    EXPECT_TRUE(log::CapturedContains("Cannot decode")) << c.w << 'x' << c.h;
  }
  log::StopCapture();
}

TEST(FlipVertical, ReversesRowsOnly) {
  const Image source = Gradient();
  const Image flipped = FlipVertical(source);
  ASSERT_EQ(flipped.width, source.width);
  ASSERT_EQ(flipped.height, source.height);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      EXPECT_EQ(At(flipped, x, y), At(source, x, source.height - 1 - y));
    }
  }
  EXPECT_EQ(FlipVertical(flipped).rgba, source.rgba);
}

}  // namespace
}  // namespace eng
