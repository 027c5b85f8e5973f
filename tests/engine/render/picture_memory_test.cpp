// What pictures hold between frames. A picture that can make its pixels
// again (a shipped one, a reduced or resized copy) gives them back once no
// frame reads them and reads back exactly the same bytes, its version
// unchanged, so nothing built from it is made again; a picture written to is
// its own and never given back; renderer copies nothing draws go too; a
// shipped picture is decoded only when first read; a kept one is decoded
// ahead, off the main thread, and stays until let go.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "../platform/temp_folder.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/resource_store.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace {

using eng::Color;
using eng::Texture;

std::vector<std::uint8_t> Pattern(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
  return px;
}

class PictureMemory : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(eng::Graphics::Init(64, 64)); }
  void TearDown() override { eng::Graphics::Shutdown(); }
  // Frames with nothing in them: only the once-a-frame bookkeeping runs.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) eng::Graphics::RenderFrame();
  }
};

TEST_F(PictureMemory, IdlePixelsGoBackAndComeBackTheSameUntilWrittenTo) {
  const auto original = Pattern(32, 24);
  int made = 0;
  Texture tex(32, 24, Texture::PixelSource([&] {
                ++made;
                return original;
              }),
              "pattern");
  EXPECT_FALSE(tex.pixelsResident());
  EXPECT_EQ(made, 0) << "not made before something reads them";
  const unsigned long version = tex.version();

  EXPECT_EQ(std::as_const(tex).pixels(), original);
  Frames(30);
  EXPECT_TRUE(tex.pixelsResident()) << "read a moment ago";
  Frames(60);
  EXPECT_FALSE(tex.pixelsResident()) << "no frame read them for a second";
  EXPECT_EQ(tex.residentBytes(), 0u);

  const std::size_t reloads = Texture::reloads();
  EXPECT_EQ(tex.GetPixel(5, 7), Color::FromRgba8(original[(7 * 32 + 5) * 4], original[(7 * 32 + 5) * 4 + 1],
                                                   original[(7 * 32 + 5) * 4 + 2], original[(7 * 32 + 5) * 4 + 3]));
  EXPECT_EQ(made, 2);
  EXPECT_EQ(Texture::reloads(), reloads + 1);
  EXPECT_EQ(tex.version(), version) << "the same pixels: caches built from them stay good";
  EXPECT_EQ(std::as_const(tex).pixels(), original);

  // Written to: the pixels are the texture's own from now on.
  tex.SetPixel(0, 0, Color::White());
  tex.MarkDirty({0, 0, 1, 1});
  EXPECT_FALSE(tex.hasPixelSource());
  Frames(200);
  EXPECT_TRUE(tex.pixelsResident());
  EXPECT_EQ(tex.GetPixel(0, 0), Color::White());
  EXPECT_EQ(made, 2);
}

TEST_F(PictureMemory, ASourceThatFailsGivesAClearPictureAndALogLine) {
  eng::log::StartCapture();
  Texture tex(8, 8, Texture::PixelSource([] { return std::vector<std::uint8_t>(5, 255); }), "broken");
  EXPECT_EQ(std::as_const(tex).pixels(), std::vector<std::uint8_t>(8 * 8 * 4, 0));
  EXPECT_TRUE(eng::log::CapturedContains("'broken'"));
  eng::log::StopCapture();
}

TEST_F(PictureMemory, RendererCopiesNothingDrawsGoBackAndAreMadeAgainWhenDrawn) {
  Texture tex(16, 16, Pattern(16, 16));
  ASSERT_NE(tex.Upload(eng::Graphics::renderer()), nullptr);
  const std::size_t uploaded = tex.uploadedPixels();
  EXPECT_EQ(tex.residentBytes(), 2u * 16 * 16 * 4) << "its pixels and the renderer's copy";
  Frames(100);
  EXPECT_EQ(tex.residentBytes(), 2u * 16 * 16 * 4) << "drawn a moment ago";
  Frames(100);
  EXPECT_EQ(tex.residentBytes(), 16u * 16 * 4) << "not drawn for three seconds: pixels only";
  ASSERT_NE(tex.Upload(eng::Graphics::renderer()), nullptr);
  EXPECT_EQ(tex.uploadedPixels(), uploaded + 16 * 16) << "made again, whole";
}

// A picture moving at a steady scale is drawn a pixel wider on some frames:
// from its steady copy at one size, from its half at the other. Its half is
// made once for that, not again every time it comes back, and goes once the
// copy alone has been drawn for a while.
TEST_F(PictureMemory, AHalfDrawnEveryOtherFrameIsMadeOnceAndGoesWhenOnlyTheCopyIsDrawn) {
  const auto original = Pattern(120, 80);
  int decoded = 0;
  auto tex = std::make_shared<Texture>(120, 80, Texture::PixelSource([&] {
                                         ++decoded;
                                         return original;
                                       }),
                                       "slider");
  SDL_Renderer* r = eng::Graphics::renderer();
  long frame = 1;
  Texture* copy = nullptr;
  for (; !copy && frame < 40; ++frame) {
    copy = tex->ScaledCopy(50, 34, frame);
    Frames(1);
  }
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(tex->Upload(r, 0.4f), nullptr);
  const Texture* half = &tex->SourceFor(0.4f);
  ASSERT_NE(half, tex.get());
  const std::vector<std::uint8_t> halfPixels = half->pixels();
  const int afterFirstHalf = decoded;
  for (int i = 0; i < 20; ++i, ++frame) {
    Frames(1);
    if (i % 3 == 2) {
      // One pixel wider: not the copy's size, drawn from the half.
      ASSERT_EQ(tex->ScaledCopy(51, 34, frame), nullptr);
      ASSERT_NE(tex->Upload(r, 0.4f), nullptr);
    } else {
      ASSERT_EQ(tex->ScaledCopy(50, 34, frame), copy);
      tex->ReleaseGpuUnlessDrawnLately();
    }
  }
  EXPECT_EQ(decoded, afterFirstHalf) << "the full picture was read again to halve it";
  EXPECT_EQ(tex->SourceFor(0.4f).pixels(), halfPixels);
  // Drawn from its copy alone from now on: the half goes.
  for (int i = 0; i < 12; ++i, ++frame) {
    Frames(1);
    tex->ScaledCopy(50, 34, frame);
    tex->ReleaseGpuUnlessDrawnLately();
  }
  EXPECT_EQ(&tex->SourceFor(0.4f), tex.get()) << "the half outlived the frames that drew from it";
}

TEST_F(PictureMemory, AShippedPictureIsDecodedOnlyWhenFirstRead) {
  eng::testing::TempFolder dir;
  eng::Image img{40, 30, Pattern(40, 30)};
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  ASSERT_TRUE(eng::WriteFileAtomic(dir / "pic.png", eng::EncodePng(img)));
  ASSERT_TRUE(eng::WriteFileAtomic(dir / "index.json",
                                   R"({"entries": {"Sprites/pic": {"file": "pic.png", "type": "sprite"}}})"));
  ASSERT_TRUE(eng::Resources::Mount(dir.path()));
  auto sprite = eng::Resources::LoadSprite("Sprites/pic");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture->width(), 40) << "the size from the file's header";
  EXPECT_EQ(sprite->texture->height(), 30);
  EXPECT_FALSE(sprite->texture->pixelsResident());
  EXPECT_EQ(std::as_const(*sprite->texture).pixels(), img.rgba);
  Frames(90);
  EXPECT_FALSE(sprite->texture->pixelsResident());
  EXPECT_EQ(std::as_const(*sprite->texture).pixels(), img.rgba) << "decoded again, the same";
  sprite.reset();
  eng::Resources::Mount(NS_RESOURCE_DIR);
}

// A card a tap will show at once: decoded ahead on another thread, with the
// words a direct draw samples, and neither given back idle while kept; once
// let go, idle trimming takes them back as for any picture.
TEST_F(PictureMemory, AKeptPictureIsDecodedAheadOffTheMainThreadAndStaysUntilLetGo) {
  const auto original = Pattern(30, 20);
  std::atomic<int> made{0};
  std::atomic<bool> onMainThread{false};
  const std::thread::id main = std::this_thread::get_id();
  auto tex = std::make_shared<Texture>(30, 20, Texture::PixelSource([&] {
                                         ++made;
                                         if (std::this_thread::get_id() == main) onMainThread = true;
                                         return original;
                                       }),
                                       "card");
  {
    eng::KeptPixels kept(tex);
    for (int i = 0; i < 500 && made == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(made, 1) << "decoded ahead, before anything reads it";
    EXPECT_FALSE(onMainThread) << "not on the main thread";
    EXPECT_EQ(std::as_const(*tex).pixels(), original) << "the first read takes what was decoded";
    EXPECT_EQ(made, 1);
    std::vector<std::uint32_t> words(original.size() / 4);
    for (size_t i = 0; i < words.size(); ++i) {
      const std::uint32_t a = original[i * 4 + 3];
      words[i] = (a << 24) | ((original[i * 4] * a + 127) / 255 << 16) | ((original[i * 4 + 1] * a + 127) / 255 << 8) |
                 (original[i * 4 + 2] * a + 127) / 255;
    }
    EXPECT_EQ(tex->PremultipliedArgb(), words) << "made with the pixels, the same as made here";
    Frames(200);
    EXPECT_TRUE(tex->pixelsResident()) << "kept, however long nothing reads it";
    tex->ReleasePixels();
    EXPECT_TRUE(tex->pixelsResident());
    EXPECT_EQ(made, 1);
  }
  Frames(70);
  EXPECT_FALSE(tex->pixelsResident()) << "let go: idle pixels go back";
  EXPECT_EQ(tex->residentBytes(), 0u);
  EXPECT_EQ(tex->GetPixel(3, 2).a, original[(2 * 30 + 3) * 4 + 3] / 255.0f);
  EXPECT_EQ(made, 2) << "made again when read, as any picture";
  // Let go before the decoding got anywhere: nothing waits on it, nothing leaks.
  auto other = std::make_shared<Texture>(30, 20, Texture::PixelSource([original] { return original; }), "other");
  { eng::KeptPixels brief(other); }
  other.reset();
}

TEST_F(PictureMemory, APictureScaledForTheScreenKeepsItsPlaceAndSizeInTheWorld) {
  eng::testing::TempFolder dir;
  eng::Image img{40, 30, Pattern(40, 30)};
  ASSERT_TRUE(eng::WriteFileAtomic(dir / "pic.png", eng::EncodePng(img)));
  ASSERT_TRUE(eng::WriteFileAtomic(
      dir / "index.json",
      R"({"entries": {"UI/big": {"file": "pic.png", "type": "sprite", "ppu": 200, "pivot": [0.25, 0.75],
                                 "border": [8, 6, 4, 2]},
                      "UI/own": {"file": "pic.png", "type": "sprite", "ppu": 200}}})"));
  ASSERT_TRUE(eng::Resources::Mount(dir.path()));
  std::vector<std::string> asked;
  eng::Resources::SetPictureScale([&](const eng::Resources::Entry& e) {
    asked.push_back(e.path + " " + std::to_string(e.width) + "x" + std::to_string(e.height));
    return e.path == "UI/big" ? 0.5f : 0.97f;  // 0.97: too close to its own size to be worth it
  });
  auto big = eng::Resources::LoadSprite("UI/big");
  auto own = eng::Resources::LoadSprite("UI/own");
  eng::Resources::SetPictureScale(nullptr);
  ASSERT_NE(big, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"UI/big 40x30", "UI/own 40x30"})) << "sizes from the file's header";
  EXPECT_EQ(own->texture->width(), 40);
  EXPECT_EQ(own->pixelsPerUnit, 200);
  ASSERT_EQ(big->texture->width(), 20);
  ASSERT_EQ(big->texture->height(), 15);
  EXPECT_FLOAT_EQ(big->sizeInUnits().x, 0.2f);
  EXPECT_FLOAT_EQ(big->sizeInUnits().y, 0.15f);
  EXPECT_FLOAT_EQ(big->pivot.x, 0.25f);
  EXPECT_FLOAT_EQ(big->pivot.y, 0.75f);
  const float border[4] = {4, 3, 2, 1};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(big->border[i], border[i]) << i;
  EXPECT_FALSE(big->texture->pixelsResident());
  EXPECT_EQ(std::as_const(*big->texture).pixels(), eng::ResizeImage(img, 20, 15).rgba)
      << "decoded straight at its size, the same pixels as the full picture resized";
  big.reset();
  own.reset();
  eng::Resources::Mount(NS_RESOURCE_DIR);
}

}  // namespace
