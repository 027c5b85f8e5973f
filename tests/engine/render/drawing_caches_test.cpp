// What the software screen keeps between frames to stay cheap, and how the
// drawing backend is chosen: kept raster samples give exactly what sampling
// again gives and never outlive a change of the picture; steady copies are
// made only for steady pictures; a window without an accelerated renderer
// still draws, in software.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/direct_raster.h"
#include "test_surface.h"
#include "engine/render/graphics.h"
#include "engine/render/sliced_copy.h"
#include "engine/render/texture.h"

namespace {

using eng::Color;
using eng::DirectQuad;
using eng::Texture;

using test::Surface;

// 4 x 4 with opaque, half-clear and clear texels, so blending shows.
std::shared_ptr<Texture> Patchy() {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t a = i % 3 == 0 ? 255 : (i % 3 == 1 ? 128 : 0);
    px.insert(px.end(), {static_cast<std::uint8_t>(i * 16), 200, static_cast<std::uint8_t>(255 - i * 16), a});
  }
  return std::make_shared<Texture>(4, 4, px);
}

// Turned and magnified over most of a 700 x 700 surface: a big quad.
const DirectQuad kBig{{40, 600}, {560, 120}, {-100, -560}};

std::vector<std::uint32_t> Drawn(const Texture& tex, std::uint32_t background, Color tint = Color::White()) {
  Surface dst(700, 700, background);
  EXPECT_TRUE(eng::RasterQuad(dst.s, nullptr, tex, {0, 0, 4, 4}, kBig, tint));
  return dst.pixels();
}

TEST(DrawingCaches, KeptRasterSamplesBlendExactlyAsFreshSamplingOverAnyBackground) {
  auto tex = Patchy();
  eng::ReleaseRasterCache();
  const std::vector<std::uint32_t> freshOverGrey = Drawn(*tex, 0xFF808080u);
  eng::ReleaseRasterCache();
  const std::vector<std::uint32_t> freshOverBlue = Drawn(*tex, 0xFF1020F0u);
  // Now the second draw of the same quad comes from kept samples.
  eng::ReleaseRasterCache();
  EXPECT_EQ(Drawn(*tex, 0xFF808080u), freshOverGrey);
  EXPECT_EQ(Drawn(*tex, 0xFF1020F0u), freshOverBlue) << "kept samples blended over another background";
  EXPECT_NE(freshOverGrey, freshOverBlue) << "the picture must blend for this test to mean anything";
}

TEST(DrawingCaches, KeptRasterSamplesFollowPictureAndTintChanges) {
  auto tex = Patchy();
  eng::ReleaseRasterCache();
  const std::vector<std::uint32_t> before = Drawn(*tex, 0xFF808080u);
  ASSERT_EQ(Drawn(*tex, 0xFF808080u), before);
  tex->SetPixel(0, 0, Color{1, 1, 0, 1});
  tex->MarkDirty({0, 0, 1, 1});
  const std::vector<std::uint32_t> repainted = Drawn(*tex, 0xFF808080u);
  EXPECT_NE(repainted, before) << "a repainted picture is sampled again";
  eng::ReleaseRasterCache();
  EXPECT_EQ(Drawn(*tex, 0xFF808080u), repainted);
  const std::vector<std::uint32_t> faded = Drawn(*tex, 0xFF808080u, Color{1, 1, 1, 0.5f});
  eng::ReleaseRasterCache();
  EXPECT_EQ(Drawn(*tex, 0xFF808080u, Color{1, 1, 1, 0.5f}), faded);
  EXPECT_NE(faded, repainted) << "a fade is part of what is kept";
}

// Turned over about 80 x 80 pixels: a small quad, kept from its second draw.
const DirectQuad kSmall{{300, 380}, {60, 20}, {-20, -60}};

std::vector<std::uint32_t> DrawnSmall(const Texture& tex, std::uint32_t background) {
  Surface dst(700, 700, background);
  EXPECT_TRUE(eng::RasterQuad(dst.s, nullptr, tex, {0, 0, 4, 4}, kSmall, Color::White()));
  return dst.pixels();
}

TEST(DrawingCaches, SmallQuadsDrawnAgainBlendTheirKeptSamplesExactlyAndFollowChanges) {
  auto tex = Patchy();
  eng::ReleaseRasterCache();
  const std::vector<std::uint32_t> freshOverGrey = DrawnSmall(*tex, 0xFF808080u);
  eng::ReleaseRasterCache();
  const std::vector<std::uint32_t> freshOverBlue = DrawnSmall(*tex, 0xFF1020F0u);
  ASSERT_NE(freshOverGrey, freshOverBlue) << "the picture must blend for this test to mean anything";
  // First sight, second (kept from here on), third (from the kept samples).
  eng::ReleaseRasterCache();
  EXPECT_EQ(DrawnSmall(*tex, 0xFF808080u), freshOverGrey);
  EXPECT_EQ(DrawnSmall(*tex, 0xFF808080u), freshOverGrey);
  EXPECT_EQ(DrawnSmall(*tex, 0xFF1020F0u), freshOverBlue) << "kept samples blended over another background";
  tex->SetPixel(0, 0, Color{1, 1, 0, 1});
  tex->MarkDirty({0, 0, 1, 1});
  const std::vector<std::uint32_t> repainted = DrawnSmall(*tex, 0xFF808080u);
  EXPECT_NE(repainted, freshOverGrey) << "a repainted picture is sampled again";
  EXPECT_EQ(DrawnSmall(*tex, 0xFF808080u), repainted);
  eng::ReleaseRasterCache();
  EXPECT_EQ(DrawnSmall(*tex, 0xFF808080u), repainted);
}

TEST(DrawingCaches, SteadyCopiesAreMadeOnlyForSteadyPictures) {
  Texture tex(600, 600);
  tex.Apply();
  // Painted every frame: never a rescaled copy.
  for (long frame = 1; frame <= 30; ++frame) {
    tex.SetPixel(static_cast<int>(frame), 5, Color::White());
    tex.MarkDirty({static_cast<int>(frame), 5, 1, 1});
    EXPECT_EQ(tex.ScaledCopy(500, 500, frame), nullptr) << "frame " << frame;
  }
  // Left alone: a copy after a few frames at the same size.
  Texture* copy = nullptr;
  for (long frame = 31; frame <= 45 && !copy; ++frame) copy = tex.ScaledCopy(500, 500, frame);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->width(), 500);
  EXPECT_EQ(copy->height(), 500);

  // A nine-slice layout: the same rule, and a copy of the drawn size.
  Texture panel(90, 90);
  panel.Apply();
  eng::SliceLayout layout{{0, 0, 90, 90}, {0, 30, 60, 90}, {0, 30, 60, 90}, {10, 40, 370, 400}, {20, 50, 250, 280}};
  eng::ReleaseSlicedCopies();
  Texture* sliced = nullptr;
  long frame = 100;
  EXPECT_EQ(eng::SlicedCopy(panel, layout, frame), nullptr) << "not on the first frame";
  for (++frame; frame < 120 && !sliced; ++frame) sliced = eng::SlicedCopy(panel, layout, frame);
  ASSERT_NE(sliced, nullptr);
  EXPECT_EQ(sliced->width(), 390);
  EXPECT_EQ(sliced->height(), 260);
  panel.SetPixel(45, 45, Color::White());
  panel.MarkDirty({45, 45, 1, 1});
  EXPECT_EQ(eng::SlicedCopy(panel, layout, frame), nullptr) << "a changed panel is composed again only once steady";
  eng::ReleaseSlicedCopies();
}

TEST(DrawingBackend, AWindowWithoutTheAskedRendererDrawsInSoftware) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 96, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  for (const char* asked : {"opengl", "software", ""}) {
    ASSERT_TRUE(eng::Graphics::InitWindow(window, 64, 96, asked)) << asked;
    EXPECT_EQ(eng::Graphics::backendName(), "software") << asked;
    EXPECT_FALSE(eng::Graphics::accelerated());
    eng::Graphics::RenderFrame();
    const SDL_Rect shown = eng::Graphics::Present();
    EXPECT_EQ(shown.w, 64);
    EXPECT_EQ(shown.h, 96);
    EXPECT_EQ(eng::Graphics::ReadScreen().size(), 64u * 96u * 4u);
  }
  eng::Graphics::Shutdown();
  SDL_DestroyWindow(window);
}

}  // namespace
