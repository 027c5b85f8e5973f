// A GPU draws a nine-slice panel as one mesh instead of nine copies: every
// slice must show the same block of the picture where its copy would,
// upright, faded and turned, and when the borders overlap.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "test_surface.h"

namespace {

using eng::Color;
using eng::Mat4;
using eng::Quat;
using eng::RenderContext;
using eng::Vec2;
using eng::Vec3;

// 9 x 9 pixels in nine 3 x 3 opaque blocks of distinct colours, borders 3.
eng::Sprite Panel() {
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const int block = (y / 3) * 3 + x / 3;
      px.insert(px.end(), {static_cast<std::uint8_t>(20 + block * 25), static_cast<std::uint8_t>(240 - block * 25),
                           static_cast<std::uint8_t>(block % 2 ? 200 : 40), 255});
    }
  eng::Sprite s;
  s.texture = std::make_shared<eng::Texture>(9, 9, px);
  s.rect = {0, 0, 9, 9};
  s.pixelsPerUnit = 1;
  for (float& b : s.border) b = 3;
  return s;
}

// The panel drawn over a grey 120 x 120 surface, as one mesh or as nine copies.
std::vector<std::uint32_t> Drawn(bool mesh, const Mat4& toWorld, Vec2 size, Color tint) {
  test::Surface dst(120, 120, 0xFF808080u);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(dst.s);
  EXPECT_NE(r, nullptr) << SDL_GetError();
  eng::Sprite panel = Panel();
  RenderContext ctx;
  ctx.sdl = r;
  ctx.overlay = true;
  ctx.targetWidth = ctx.targetHeight = 120;
  ctx.accelerated = mesh;
  // Borders of 30 pixels on screen.
  eng::DrawSpriteQuad(ctx, panel, toWorld, size, {0, 0}, tint, true, 10.0f);
  SDL_RenderPresent(r);
  panel.texture.reset();  // its renderer copy goes before the renderer
  SDL_DestroyRenderer(r);
  return dst.pixels();
}

int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255); }

TEST(SlicedMesh, EverySliceLandsWhereItsCopyWould) {
  struct Case {
    const char* name;
    Mat4 toWorld;
    Vec2 size;
    Color tint;
  };
  const Case cases[] = {
      {"upright", Mat4::TRS({10, 10, 0}, Quat::Identity(), {1, 1, 1}), {100, 100}, Color::White()},
      {"wide and short", Mat4::TRS({5, 30, 0}, Quat::Identity(), {1, 1, 1}), {110, 64}, Color::White()},
      {"faded", Mat4::TRS({10, 10, 0}, Quat::Identity(), {1, 1, 1}), {100, 100}, Color{1, 0.5f, 1, 0.5f}},
      {"borders overlapping", Mat4::TRS({20, 20, 0}, Quat::Identity(), {1, 1, 1}), {40, 80}, Color::White()},
      {"turned",
       Mat4::TRS({60, 60, 0}, Quat::Euler(0, 0, 20), {1, 1, 1}) * Mat4::TRS({-40, -40, 0}, Quat::Identity(), {1, 1, 1}),
       {80, 80},
       Color::White()},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint32_t> copies = Drawn(false, c.toWorld, c.size, c.tint);
    const std::vector<std::uint32_t> mesh = Drawn(true, c.toWorld, c.size, c.tint);
    // The middle of each slice on screen (borders of 30, shrunk together
    // when they overlap), y up from the panel's lower left.
    const float bx = std::min(30.0f, c.size.x / 2), by = std::min(30.0f, c.size.y / 2);
    const float xs[3] = {bx / 2, c.size.x / 2, c.size.x - bx / 2}, ys[3] = {by / 2, c.size.y / 2, c.size.y - by / 2};
    std::vector<std::uint32_t> seen;
    for (float y : ys)
      for (float x : xs) {
        const Vec3 w = c.toWorld.MultiplyPoint({x, y, 0});
        const int px = static_cast<int>(w.x), py = 120 - 1 - static_cast<int>(w.y);
        const std::uint32_t a = copies[py * 120 + px], b = mesh[py * 120 + px];
        int worst = 0;
        for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
        EXPECT_LE(worst, 3) << c.name << " at " << x << "," << y << std::hex << ": copies 0x" << a << ", mesh 0x" << b;
        seen.push_back(a);
      }
    std::sort(seen.begin(), seen.end());
    const bool overlapping = bx < 30 || by < 30;
    EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), overlapping ? 9 - 3 : 9)
        << c.name << ": every slice shows its own block";
  }
}

}  // namespace
