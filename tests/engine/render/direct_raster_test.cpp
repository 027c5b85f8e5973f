// The direct path for turned or magnified pictures: where pixels land, how
// they blend, and that it never writes outside the quad or the clip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/render/direct_raster.h"
#include "test_surface.h"

namespace {

using eng::Color;
using eng::DirectQuad;
using eng::Texture;

using test::Surface;

// 2 x 2 picture: red, green / blue, clear (rows from the top).
std::shared_ptr<Texture> Quads() {
  std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
  return std::make_shared<Texture>(2, 2, px);
}

TEST(DirectRaster, MagnifiedPictureLandsUprightAndBlendsOverWhatIsThere) {
  Surface dst(40, 40, 0xFF808080u);
  auto tex = Quads();
  // Quad from (10,30) (bottom-left on screen) 20 wide, 20 tall, y down.
  ASSERT_TRUE(
      eng::RasterQuad(dst.s, nullptr, *tex, {0, 0, 2, 2}, DirectQuad{{10, 30}, {20, 0}, {0, -20}}, Color::White()));
  EXPECT_EQ(dst.at(12, 12), 0xFFFF0000u);  // top-left texel, well inside
  EXPECT_EQ(dst.at(27, 12), 0xFF00FF00u);
  EXPECT_EQ(dst.at(12, 27), 0xFF0000FFu);
  EXPECT_EQ(dst.at(27, 27), 0xFF808080u) << "a clear texel leaves the screen as it was";
  EXPECT_EQ(dst.at(5, 5), 0xFF808080u) << "outside the quad";
  EXPECT_EQ(dst.at(31, 20), 0xFF808080u);
  // Between two texels the colours mix.
  std::uint32_t mid = dst.at(20, 12);
  EXPECT_GT((mid >> 16) & 255, 60u);
  EXPECT_GT((mid >> 8) & 255, 60u);
}

TEST(DirectRaster, QuarterTurnAndClipAndFade) {
  Surface dst(40, 40, 0xFF000000u);
  auto tex = Quads();
  // Turned a quarter: the picture's x axis points down the screen.
  SDL_Rect clip{0, 0, 40, 20};
  ASSERT_TRUE(
      eng::RasterQuad(dst.s, &clip, *tex, {0, 0, 2, 2}, DirectQuad{{30, 10}, {0, 20}, {-20, 0}}, Color{1, 1, 1, 0.5f}));
  // The source's top-left (red) lands at the screen's top-left of the quad.
  std::uint32_t red = dst.at(12, 12);
  EXPECT_NEAR(static_cast<int>((red >> 16) & 255), 128, 2) << "half faded over black";
  EXPECT_EQ(red & 0xFFFF, 0u);
  // Green (source top-right) lands below red on screen, but the clip stops it.
  EXPECT_EQ(dst.at(12, 27), 0xFF000000u);
}

TEST(DirectRaster, RefusesForeignSurfacesAndIgnoresEmptyQuads) {
  SDL_Surface* rgb565 = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
  auto tex = Quads();
  EXPECT_FALSE(
      eng::RasterQuad(rgb565, nullptr, *tex, {0, 0, 2, 2}, DirectQuad{{0, 8}, {8, 0}, {0, -8}}, Color::White()));
  SDL_FreeSurface(rgb565);
  Surface dst(8, 8, 0xFF112233u);
  EXPECT_TRUE(eng::RasterQuad(dst.s, nullptr, *tex, {0, 0, 2, 2}, DirectQuad{{0, 8}, {8, 0}, {16, 0}}, Color::White()));
  EXPECT_TRUE(
      eng::RasterQuad(dst.s, nullptr, *tex, {0, 0, 2, 2}, DirectQuad{{100, 100}, {8, 0}, {0, -8}}, Color::White()));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(dst.at(x, y), 0xFF112233u);
}

// A quad this big is shared out to helper threads in bands of rows: every
// row is drawn once, none is missed at a band's edge, and drawing it again
// (from the kept samples) gives the same screen.
TEST(DirectRaster, BigQuadIsDrawnWholeAcrossBands) {
  std::vector<std::uint8_t> px(4 * 4, 0);
  for (int i = 0; i < 4; ++i) px[i * 4] = 255, px[i * 4 + 3] = 255;  // opaque red
  Texture red(2, 2, px);
  for (int pass = 0; pass < 2; ++pass) {
    Surface dst(700, 700, 0xFF808080u);
    ASSERT_TRUE(eng::RasterQuad(dst.s, nullptr, red, {0, 0, 2, 2}, DirectQuad{{50, 650}, {600, 0}, {0, -600}},
                                Color::White()));
    int wrong = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) {
        const bool inside = x >= 52 && x < 648 && y >= 52 && y < 648;
        const bool outside = x < 48 || x >= 652 || y < 48 || y >= 652;
        if ((inside && dst.at(x, y) != 0xFFFF0000u) || (outside && dst.at(x, y) != 0xFF808080u)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "pass " << pass;
  }
  eng::ReleaseRasterCache();
}

// Sampling gives, byte for byte, what the plain per-pixel sampler (every
// texel block clamped to the source) gave when these hashes were taken:
// whole pictures and parts of them, turned, flipped, sheared, magnified and
// minified, slivers one texel thin, tinted, faded and clipped.
// A 37 x 23 picture with opaque, partly clear and clear texels.
std::shared_ptr<Texture> Speckled() {
  std::vector<std::uint8_t> px(37 * 23 * 4);
  std::uint32_t seed = 7;
  for (size_t i = 0; i < px.size(); i += 4) {
    seed = seed * 1103515245u + 12345u;
    const std::uint8_t a = (seed >> 28) < 9 ? 255 : (seed >> 28) < 12 ? 0 : static_cast<std::uint8_t>(seed >> 8);
    px[i] = static_cast<std::uint8_t>(seed >> 16);
    px[i + 1] = static_cast<std::uint8_t>(seed >> 20);
    px[i + 2] = static_cast<std::uint8_t>(i * 3);
    px[i + 3] = a;
  }
  return std::make_shared<Texture>(37, 23, px);
}

struct SamplingCase {
  const char* what;
  eng::PixelRect src;
  DirectQuad quad;
  Color tint;
  bool clipped;
};

const SamplingCase kSamplingCases[] = {
    {"upright, magnified", {0, 0, 37, 23}, {{12.3f, 280.7f}, {270.1f, 0}, {0, -168.4f}}, Color::White(), false},
    {"turned a little, minified", {0, 0, 37, 23}, {{40.2f, 60.1f}, {21.5f, 3.2f}, {2.1f, -14.3f}}, Color::White(), false},
    {"turned, magnified", {0, 0, 37, 23}, {{30, 250}, {220, 60}, {-50, -200}}, Color::White(), false},
    {"flipped and turned", {0, 0, 37, 23}, {{260, 40}, {-200, 30}, {20, 210}}, Color::White(), false},
    {"sheared", {0, 0, 37, 23}, {{20, 280}, {240, 0}, {90, -230}}, Color::White(), false},
    {"a part inside the picture", {5, 3, 20, 11}, {{25, 270}, {230, 40}, {-35, -220}}, Color::White(), false},
    {"a part at the picture's right and bottom edges", {30, 17, 7, 6}, {{20, 260}, {250, -20}, {15, -230}}, Color::White(), false},
    {"one column", {11, 0, 1, 23}, {{100, 280}, {60, 10}, {-10, -260}}, Color::White(), false},
    {"one row", {0, 9, 37, 1}, {{10, 200}, {280, 30}, {-5, -60}}, Color::White(), false},
    {"one texel", {4, 4, 1, 1}, {{50, 250}, {150, 50}, {-50, -150}}, Color::White(), false},
    {"faded and tinted", {0, 0, 37, 23}, {{30, 250}, {220, 60}, {-50, -200}}, Color{0.9f, 0.6f, 1.0f, 0.7f}, false},
    {"tinted and clipped", {2, 1, 33, 21}, {{-40, 330}, {300, -80}, {70, -320}}, Color{0.5f, 1.0f, 0.25f, 1.0f}, true},
    {"bigger than the surface, turned", {0, 0, 37, 23}, {{-150, 500}, {700, -240}, {180, -620}}, Color::White(), false},
    {"nearly upright, minified to a third", {0, 0, 37, 23}, {{100.4f, 150.6f}, {12.5f, 0.05f}, {-0.03f, -7.6f}}, Color::White(), false},
};

// Every case drawn fresh over a patterned 300 x 300 surface, as one FNV-1a
// hash of its bytes.
std::uint64_t SamplingHash(const SamplingCase& c, const Texture& tex) {
  eng::ReleaseRasterCache();
  Surface dst(300, 300, 0);
  auto* p = static_cast<std::uint32_t*>(dst.s->pixels);
  for (int i = 0; i < 300 * 300; ++i) p[i] = 0xFF000000u | (static_cast<std::uint32_t>(i) * 2654435761u >> 8);
  for (int i = 0; i < 300 * 300; i += 7) p[i] &= 0x7FFFFFFFu;
  const SDL_Rect clip{35, 20, 210, 240};
  EXPECT_TRUE(eng::RasterQuad(dst.s, c.clipped ? &clip : nullptr, tex, c.src, c.quad, c.tint)) << c.what;
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint32_t v : dst.pixels()) h = (h ^ v) * 1099511628211ull;
  return h;
}

TEST(DirectRaster, SamplingGivesThePerPixelSamplersBytes) {
  const std::uint64_t expected[] = {
      0xe7fd8becbc1029efull,  // upright, magnified
      0x829b0c2bd1ff1938ull,  // turned a little, minified
      0x6765744154bc3d7eull,  // turned, magnified
      0x3ca9d382913c2f7eull,  // flipped and turned
      0xcdb5c59b864f18dfull,  // sheared
      0xe62d0b54e97c2fd6ull,  // a part inside the picture
      0xc8287b421d80aeb1ull,  // a part at the picture's right and bottom edges
      0x3f09c1d0f08994d1ull,  // one column
      0xa604300294c98c0cull,  // one row
      0x1e9e2557c48f49ceull,  // one texel
      0x0869e1d109809634ull,  // faded and tinted
      0x68817b44f550ba3dull,  // tinted and clipped
      0x53d5f152881d855aull,  // bigger than the surface, turned
      0x37cf7609b2d71526ull,  // nearly upright, minified to a third
  };
  static_assert(std::size(expected) == std::size(kSamplingCases));
  auto tex = Speckled();
  for (size_t i = 0; i < std::size(kSamplingCases); ++i)
    EXPECT_EQ(SamplingHash(kSamplingCases[i], *tex), expected[i]) << kSamplingCases[i].what;
  eng::ReleaseRasterCache();
}

// A dimming or a tinted panel blended by our own fill gives the very bytes
// SDL's software renderer gives, over every kind of pixel, within a clip,
// and for a rectangle big enough to be shared out in bands.
TEST(DirectRaster, BlendedFillMatchesTheSoftwareRendererByteForByte) {
  struct Case {
    std::uint8_t r, g, b, a;
    SDL_Rect rect;
    bool clipped;
  };
  const Case cases[] = {
      {64, 13, 77, 153, {0, 0, 600, 600}, false},    // the gallery's dimming, whole surface, in bands
      {255, 255, 255, 1, {10, 20, 300, 200}, false},  // all but clear
      {0, 0, 0, 254, {-40, -40, 100, 700}, false},    // nearly opaque, partly off the surface
      {200, 100, 50, 128, {50, 50, 500, 500}, true},  // cut by a clip
      {17, 230, 129, 77, {590, 590, 40, 40}, false},  // over the corner
  };
  const SDL_Rect clip{100, 150, 260, 90};
  for (const Case& c : cases) {
    Surface ours(600, 600, 0), theirs(600, 600, 0);
    // Every channel value, opaque and translucent pixels alike.
    for (int i = 0; i < 600 * 600; ++i) {
      const std::uint32_t v = static_cast<std::uint32_t>(i) * 2654435761u;
      static_cast<std::uint32_t*>(ours.s->pixels)[i] = v;
      static_cast<std::uint32_t*>(theirs.s->pixels)[i] = v;
    }
    ASSERT_TRUE(eng::FillRectBlended(ours.s, c.clipped ? &clip : nullptr, c.rect, c.r, c.g, c.b, c.a));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs.s);
    ASSERT_NE(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    if (c.clipped) SDL_RenderSetClipRect(sdl, &clip);
    SDL_RenderFillRect(sdl, &c.rect);
    SDL_RenderPresent(sdl);
    SDL_DestroyRenderer(sdl);
    const auto a = ours.pixels(), b = theirs.pixels();
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    EXPECT_EQ(differ, 0) << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a);
  }
  SDL_Surface* rgb565 = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
  EXPECT_FALSE(eng::FillRectBlended(rgb565, nullptr, {0, 0, 8, 8}, 1, 2, 3, 4));
  SDL_FreeSurface(rgb565);
}

// Every fill alpha over every value of every screen channel: one row per
// alpha, each with its own colour, a row of 259 pixels (the last three
// blended one at a time, the rest four at a time).
TEST(DirectRaster, BlendedFillOfEveryAlphaOverEveryScreenValueMatchesSdl) {
  constexpr int kW = 259, kH = 256;
  Surface ours(kW, kH, 0), theirs(kW, kH, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const std::uint32_t v = static_cast<std::uint32_t>(x + y) & 255;
      const std::uint32_t p = (((v * 7 + 1) & 255) << 24) | (v << 16) | ((255 - v) << 8) | ((v * 13 + 5) & 255);
      static_cast<std::uint32_t*>(ours.s->pixels)[y * (ours.s->pitch / 4) + x] = p;
      static_cast<std::uint32_t*>(theirs.s->pixels)[y * (theirs.s->pitch / 4) + x] = p;
    }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs.s);
  ASSERT_NE(sdl, nullptr);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  for (int y = 0; y < kH; ++y) {
    const auto r = static_cast<std::uint8_t>(y * 37 + 11), g = static_cast<std::uint8_t>(255 - y),
               b = static_cast<std::uint8_t>(y * 101), a = static_cast<std::uint8_t>(y);
    const SDL_Rect row{0, y, kW, 1};
    ASSERT_TRUE(eng::FillRectBlended(ours.s, nullptr, row, r, g, b, a));
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
    SDL_RenderFillRect(sdl, &row);
  }
  SDL_RenderPresent(sdl);
  SDL_DestroyRenderer(sdl);
  const auto pa = ours.pixels(), pb = theirs.pixels();
  int differ = 0;
  for (size_t i = 0; i < pa.size(); ++i) differ += pa[i] != pb[i];
  EXPECT_EQ(differ, 0);
}

}  // namespace
