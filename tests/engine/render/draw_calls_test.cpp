// Taking draw calls down instead of drawing them: played back they draw
// exactly what drawing them did, two recordings compare equal only when
// every call and every piece of state it draws with is the same, and any
// change to a picture's pixels is seen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_calls.h"
#include "engine/render/texture.h"
#include "test_surface.h"

namespace {

namespace DrawCalls = eng::DrawCalls;

// A 4 x 4 picture with clear, half and opaque texels in every colour.
std::vector<std::uint8_t> Pattern() {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < 16; ++i)
    px.insert(px.end(), {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 12),
                         static_cast<std::uint8_t>(i % 3 * 120), static_cast<std::uint8_t>(i % 4 * 85)});
  return px;
}

// Everything a frame below a panel may do, with a knob to change one thing.
struct Scene {
  int alpha = 200;
  SDL_Rect clip{4, 4, 40, 30};
  float vertexX = 30;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 fillGreen = 90;
  bool swapped = false;
  double angle = 30;
};

class DrawCallsTest : public ::testing::Test {
 protected:
  test::Surface a{64, 64, 0xFF000000u}, b{64, 64, 0xFF000000u};
  SDL_Renderer* ra = SDL_CreateSoftwareRenderer(a.s);
  SDL_Renderer* rb = SDL_CreateSoftwareRenderer(b.s);
  eng::Texture pictureA{4, 4, Pattern()}, pictureB{4, 4, Pattern()};
  ~DrawCallsTest() override {
    pictureA.ReleaseGpu();
    pictureB.ReleaseGpu();
    SDL_DestroyRenderer(ra);
    SDL_DestroyRenderer(rb);
  }

  void Draw(SDL_Renderer* r, eng::Texture& picture, const Scene& s) {
    SDL_Texture* tex = picture.Upload(r);
    ASSERT_NE(tex, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 20, 40, 60, 255);
    DrawCalls::Clear(r);
    auto copy = [&] {
      SDL_SetTextureBlendMode(tex, s.blend);
      SDL_SetTextureColorMod(tex, 255, 128, 255);
      SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(s.alpha));
      const SDL_Rect dst{2, 2, 40, 40};
      DrawCalls::Copy(r, tex, nullptr, &dst);
    };
    auto fill = [&] {
      SDL_RenderSetClipRect(r, &s.clip);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, 250, s.fillGreen, 10, 120);
      const SDL_Rect rect{0, 10, 64, 20};
      DrawCalls::FillRect(r, &rect);
      SDL_RenderSetClipRect(r, nullptr);
    };
    if (s.swapped) {
      fill();
      copy();
    } else {
      copy();
      fill();
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(tex, 255);
    const SDL_Rect src{1, 1, 2, 3};
    const SDL_FRect turned{20, 20, 30, 18};
    DrawCalls::CopyEx(r, tex, &src, &turned, s.angle, SDL_FLIP_VERTICAL);
    const SDL_Vertex v[3] = {{{s.vertexX, 40}, {255, 255, 255, 255}, {0, 0}},
                             {{60, 60}, {200, 100, 255, 180}, {1, 0}},
                             {{10, 62}, {255, 255, 255, 90}, {0, 1}}};
    const int idx[3] = {0, 1, 2};
    DrawCalls::Geometry(r, tex, v, 3, idx, 3);
  }

  DrawCalls::Recording Record(SDL_Renderer* r, eng::Texture& picture, const Scene& s) {
    DrawCalls::Recording rec;
    rec.Begin();
    Draw(r, picture, s);
    rec.End();
    return rec;
  }
};

TEST_F(DrawCallsTest, PlayedBackTheCallsDrawExactlyWhatDrawingThemDid) {
  Draw(ra, pictureA, Scene{});
  const std::vector<std::uint32_t> before = b.pixels();
  DrawCalls::Recording rec = Record(rb, pictureB, Scene{});
  EXPECT_EQ(rec.calls(), 5);
  EXPECT_EQ(b.pixels(), before) << "taken down, not drawn";

  // Played with other state set, which it leaves as it found it.
  SDL_Texture* tex = pictureB.Upload(rb);
  SDL_SetTextureAlphaMod(tex, 17);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
  SDL_SetRenderDrawColor(rb, 1, 2, 3, 4);
  rec.Play(rb);
  EXPECT_EQ(b.pixels(), a.pixels());
  Uint8 alpha = 0, dr = 0, dg = 0, db = 0, da = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureAlphaMod(tex, &alpha);
  SDL_GetTextureBlendMode(tex, &blend);
  SDL_GetRenderDrawColor(rb, &dr, &dg, &db, &da);
  EXPECT_EQ(alpha, 17);
  EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
  EXPECT_EQ((std::vector<int>{dr, dg, db, da}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(SDL_RenderIsClipEnabled(rb), SDL_FALSE);
}

TEST_F(DrawCallsTest, RecordingsMatchOnlyWhenEveryCallAndItsStateAreTheSame) {
  const DrawCalls::Recording base = Record(rb, pictureB, Scene{});
  EXPECT_TRUE(Record(rb, pictureB, Scene{}) == base);
  const struct {
    const char* change;
    std::function<void(Scene&)> apply;
  } cases[] = {
      {"alpha mod", [](Scene& s) { s.alpha = 199; }},
      {"clip", [](Scene& s) { s.clip.w = 41; }},
      {"vertex", [](Scene& s) { s.vertexX = 30.25f; }},
      {"blend mode", [](Scene& s) { s.blend = SDL_BLENDMODE_NONE; }},
      {"fill colour", [](Scene& s) { s.fillGreen = 91; }},
      {"order", [](Scene& s) { s.swapped = true; }},
      {"angle", [](Scene& s) { s.angle = 30.0001; }},
  };
  for (const auto& c : cases) {
    Scene s;
    c.apply(s);
    EXPECT_FALSE(Record(rb, pictureB, s) == base) << c.change;
  }
  // Another picture at another address is another call.
  EXPECT_FALSE(Record(rb, pictureA, Scene{}) == Record(rb, pictureB, Scene{}));
}

// A still run at the frame's start is kept while what follows it changes:
// the calls two recordings begin with alike are counted up to the first
// change, and the recording played in two parts, split anywhere, draws what
// drawing it did.
TEST_F(DrawCallsTest, TheSameCallsAtTheStartAreCountedAndPlayInPartsAsAWhole) {
  const DrawCalls::Recording base = Record(rb, pictureB, Scene{});
  EXPECT_EQ(base.SameCallsAtStart(Record(rb, pictureB, Scene{})), 5);
  // The calls: clear, copy, fill, turned copy, geometry.
  const struct {
    const char* change;
    std::function<void(Scene&)> apply;
    int same;
  } cases[] = {
      {"alpha mod", [](Scene& s) { s.alpha = 199; }, 1},
      {"order", [](Scene& s) { s.swapped = true; }, 1},
      {"clip", [](Scene& s) { s.clip.w = 41; }, 2},
      {"fill colour", [](Scene& s) { s.fillGreen = 91; }, 2},
      {"angle", [](Scene& s) { s.angle = 30.0001; }, 3},
      {"vertex", [](Scene& s) { s.vertexX = 30.25f; }, 4},
  };
  for (const auto& c : cases) {
    Scene s;
    c.apply(s);
    const DrawCalls::Recording other = Record(rb, pictureB, s);
    EXPECT_EQ(base.SameCallsAtStart(other), c.same) << c.change;
    EXPECT_EQ(other.SameCallsAtStart(base), c.same) << c.change;
  }
  DrawCalls::Recording shorter;
  EXPECT_EQ(base.SameCallsAtStart(shorter), 0);

  Draw(ra, pictureA, Scene{});
  for (int split = 0; split <= 5; ++split) {
    SDL_SetRenderDrawColor(rb, 0, 0, 0, 255);
    SDL_RenderClear(rb);
    base.Play(rb, 0, split);
    base.Play(rb, split, 5);
    EXPECT_EQ(b.pixels(), a.pixels()) << "split at " << split;
  }
  // Only the calls asked for: the clear alone leaves its colour everywhere.
  base.Play(rb, 0, 1);
  EXPECT_EQ(b.pixels(), std::vector<std::uint32_t>(64 * 64, b.pixels()[0]));
}

TEST_F(DrawCallsTest, ChangedPixelsAreSeenWhenTheyGoUp) {
  pictureA.Upload(ra);
  const unsigned long first = DrawCalls::pixelsVersion();
  pictureA.Upload(ra);
  EXPECT_EQ(DrawCalls::pixelsVersion(), first) << "nothing changed, nothing went up";
  pictureA.SetPixel(1, 1, eng::Color{1, 0, 0, 1});
  pictureA.MarkDirty({1, 1, 1, 1});
  pictureA.Upload(ra);
  EXPECT_NE(DrawCalls::pixelsVersion(), first);
  const unsigned long second = DrawCalls::pixelsVersion();
  eng::Texture fresh(4, 4, Pattern());
  fresh.Upload(ra);
  EXPECT_NE(DrawCalls::pixelsVersion(), second) << "a new texture may take an old one's address";
}

}  // namespace
