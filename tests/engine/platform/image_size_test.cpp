// Reading a picture's size from its header, and refusing one too big to
// decode before it costs any memory.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/platform/image_codec.h"

namespace {

using eng::ImageSize;

eng::Image Plain(int w, int h) { return {w, h, std::vector<std::uint8_t>(size_t(w) * h * 4, 200)}; }

TEST(ImageSize, ReadFromPngAndJpegHeaders) {
  for (auto [w, h] : {std::pair{201, 280}, std::pair{558, 744}, std::pair{1, 1}, std::pair{3000, 17}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const auto png = eng::EncodePng(Plain(w, h));
    const auto jpeg = eng::EncodeJpeg(Plain(w, h), 75);
    for (const auto* bytes : {&png, &jpeg}) {
      auto size = eng::ReadImageSize(*bytes);
      ASSERT_TRUE(size);
      EXPECT_EQ(size->width, w);
      EXPECT_EQ(size->height, h);
      // The header alone is enough; cut before it, nothing.
      std::vector<std::uint8_t> head(bytes->begin(), bytes->begin() + std::min<size_t>(bytes->size(), 2048));
      EXPECT_TRUE(eng::ReadImageSize(head));
      EXPECT_FALSE(eng::ReadImageSize(std::span(bytes->data(), 12)));
    }
  }
  const std::vector<std::uint8_t> junk = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0,
                                          0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(eng::ReadImageSize(junk));
  EXPECT_FALSE(eng::ReadImageSize({}));
}

TEST(ImageSize, TooLargeIsRefusedWithoutDecoding) {
  // A JPEG header claiming 11000 x 11000, with no picture behind it: decoding
  // would fail anyway, but it must be refused for its size first.
  const std::vector<std::uint8_t> huge = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0,
                                          0x00, 0x11, 0x08, 0x2A, 0xF8, 0x2A, 0xF8, 0x03, 0x01, 0x22,
                                          0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
  auto size = eng::ReadImageSize(huge);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 11000);
  EXPECT_EQ(size->height, 11000);
  eng::log::StartCapture();
  EXPECT_TRUE(eng::DecodeImageWithin(huge, 1024, 1024).empty());
  EXPECT_TRUE(eng::log::CapturedContains("Refusing a 11000x11000 picture: larger than 1024x1024"));
  eng::log::StopCapture();
  // Within the limit it decodes as ever; one pixel over, refused.
  const auto fits = eng::EncodeJpeg(Plain(558, 778), 75);
  EXPECT_EQ(eng::DecodeImageWithin(fits, 558, 778).width, 558);
  EXPECT_TRUE(eng::DecodeImageWithin(fits, 558, 777).empty());
  EXPECT_TRUE(eng::DecodeImageWithin(fits, 557, 778).empty());
}

}  // namespace
