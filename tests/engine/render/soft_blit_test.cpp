// The software blits against SDL's own software renderer: every pair of
// source alpha and colour over every screen colour, with and without colour
// and alpha mods, then placement and clipping at the edges, and stretched
// copies.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/soft_blit.h"
#include "test_surface.h"

namespace {

using eng::BlitMods;
using test::Surface;

// A picture in a streaming texture of a software renderer on `screen`,
// drawn the way the renderer draws it and then read back through its lock
// (the pixels the engine's blit reads).
struct SdlPicture {
  SDL_Renderer* sdl;
  SDL_Texture* tex;
  int w, h;
  SdlPicture(SDL_Surface* screen, const std::vector<std::uint32_t>& px, int width, int height)
      : sdl(SDL_CreateSoftwareRenderer(screen)), w(width), h(height) {
    tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
  }
  ~SdlPicture() {
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(sdl);
  }
  void Draw(const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect* clip, bool blend, BlitMods m) {
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, m.r, m.g, m.b);
    SDL_SetTextureAlphaMod(tex, m.a);
    SDL_RenderSetClipRect(sdl, clip);
    SDL_RenderCopy(sdl, tex, &src, &dst);
    SDL_RenderFlush(sdl);
  }
  bool Ours(SDL_Surface* screen, const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect* clip, bool blend,
            BlitMods m) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    const bool done = src.w == dst.w && src.h == dst.h
                          ? eng::Blit1to1(screen, clip, pixels, pitch, w, h, src, dst.x, dst.y, blend, m)
                          : eng::BlitStretched(screen, clip, pixels, pitch, w, h, src, dst, blend, m);
    SDL_UnlockTexture(tex);
    return done;
  }
};

long Differing(const Surface& a, const Surface& b) {
  const auto pa = a.pixels(), pb = b.pixels();
  long n = 0;
  for (size_t i = 0; i < pa.size(); ++i) n += pa[i] != pb[i];
  return n;
}

TEST(SoftBlit, EveryAlphaAndColourOverEveryScreenColourBlendsAsSdlDoes) {
  // Pixel i: source alpha i >> 16, source colour (i >> 8) & 255, screen
  // colour i & 255; the other channels are mixed so every channel, and the
  // screen's alpha, meets every pairing too.
  constexpr int kW = 4096, kH = 4096;
  std::vector<std::uint32_t> src(static_cast<size_t>(kW) * kH);
  Surface screenOurs(kW, kH, 0), screenSdl(kW, kH, 0);
  std::vector<std::uint32_t> under(src.size());
  for (std::uint32_t i = 0; i < src.size(); ++i) {
    const std::uint32_t a = i >> 16, c = (i >> 8) & 255, d = i & 255;
    src[i] = (a << 24) | (c << 16) | (((c * 7 + 3) & 255) << 8) | (255 - c);
    under[i] = (((d * 13 + 5) & 255) << 24) | (d << 16) | (((d * 11 + 1) & 255) << 8) | (255 - d);
  }
  const BlitMods mods[] = {{},
                           {255, 255, 255, 128},
                           {255, 255, 255, 1},
                           {255, 255, 255, 254},
                           {200, 100, 50, 255},
                           {0, 255, 254, 255},
                           {200, 100, 50, 77},
                           {17, 250, 255, 3}};
  SdlPicture picture(screenSdl.s, src, kW, kH);
  const SDL_Rect all{0, 0, kW, kH};
  for (bool blend : {true, false}) {
    for (const BlitMods& m : mods) {
      if (!blend && m.any()) continue;
      std::memcpy(screenOurs.s->pixels, under.data(), under.size() * 4);
      std::memcpy(screenSdl.s->pixels, under.data(), under.size() * 4);
      picture.Draw(all, all, nullptr, blend, m);
      ASSERT_TRUE(picture.Ours(screenOurs.s, all, all, nullptr, blend, m));
      EXPECT_EQ(Differing(screenOurs, screenSdl), 0)
          << (blend ? "blend" : "copy") << " mods " << int(m.r) << "," << int(m.g) << "," << int(m.b) << ","
          << int(m.a);
    }
  }
}

// A picture of mixed alphas: clear, opaque and in between, a quarter each.
std::vector<std::uint32_t> MixedAlphas(int count, std::uint32_t seed) {
  std::vector<std::uint32_t> px(count);
  for (auto& p : px) {
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t a = (seed >> 24) % 4 == 0 ? 0 : (seed >> 24) % 4 == 1 ? 255 : (seed >> 8) & 255;
    p = (a << 24) | (seed & 0xFFFFFF);
  }
  return px;
}

struct Placement {
  SDL_Rect src, dst;
  bool clipped;
  SDL_Rect clip;
};

// Each placement, copied and blended with and without mods, by SDL and by
// us onto a `sw` x `sh` screen.
void ExpectSameAsSdl(const std::vector<std::uint32_t>& px, int pw, int ph, int sw, int sh,
                     const std::vector<Placement>& cases) {
  const BlitMods mods[] = {{}, {255, 255, 255, 90}, {120, 200, 30, 200}};
  for (const Placement& c : cases) {
    for (bool blend : {true, false}) {
      for (const BlitMods& m : mods) {
        if (!blend && m.any()) continue;
        Surface ours(sw, sh, 0x80402010u), sdl(sw, sh, 0x80402010u);
        SdlPicture picture(sdl.s, px, pw, ph);
        picture.Draw(c.src, c.dst, c.clipped ? &c.clip : nullptr, blend, m);
        ASSERT_TRUE(picture.Ours(ours.s, c.src, c.dst, c.clipped ? &c.clip : nullptr, blend, m));
        EXPECT_EQ(Differing(ours, sdl), 0) << "dst " << c.dst.x << "," << c.dst.y << " " << c.dst.w << "x" << c.dst.h
                                           << " clip " << c.clipped << " " << c.clip.x << "," << c.clip.y
                                           << " blend " << blend << " mods " << int(m.r) << "," << int(m.a);
      }
    }
  }
}

TEST(SoftBlit, PlacesAndClipsAsSdlDoesAtEveryEdge) {
  // A 37 x 23 picture (odd sizes: the edges of several pixels at a time)
  // over a 64 x 48 screen.
  constexpr int kPw = 37, kPh = 23;
  ExpectSameAsSdl(MixedAlphas(kPw * kPh, 12345), kPw, kPh, 64, 48,
                  {
                      {{0, 0, kPw, kPh}, {5, 7, kPw, kPh}, false, {}},
                      {{3, 2, 30, 17}, {-9, -4, 30, 17}, false, {}},                  // off the top-left
                      {{0, 0, kPw, kPh}, {40, 35, kPw, kPh}, false, {}},              // off the bottom-right
                      {{1, 1, 5, 3}, {0, 0, 5, 3}, false, {}},                        // narrower than one step
                      {{0, 0, kPw, kPh}, {10, 10, kPw, kPh}, true, {13, 12, 9, 15}},  // clip inside the picture
                      {{0, 0, kPw, kPh}, {10, 10, kPw, kPh}, true, {-5, 30, 100, 100}},  // clip beyond the screen
                      {{0, 0, kPw, kPh}, {10, 10, kPw, kPh}, true, {50, 0, 10, 10}},     // clip missing the picture
                  });
}

TEST(SoftBlit, StretchesAsSdlDoesGrowingShrinkingAndOffTheEdges) {
  constexpr int kPw = 41, kPh = 29;
  const std::vector<std::uint32_t> px = MixedAlphas(kPw * kPh, 777);
  ExpectSameAsSdl(px, kPw, kPh, 96, 80,
                  {
                      {{0, 0, kPw, kPh}, {7, 5, 60, 43}, false, {}},                   // grown
                      {{2, 3, 35, 24}, {20, 30, 17, 11}, false, {}},                   // shrunk, from a part
                      {{0, 0, kPw, kPh}, {3, 4, 42, 29}, false, {}},                   // one pixel wider
                      {{0, 0, kPw, kPh}, {-13, -7, 70, 50}, false, {}},                // off the top-left
                      {{0, 0, kPw, kPh}, {60, 50, 55, 40}, true, {10, 10, 70, 65}},    // off the bottom-right, clipped
                      {{0, 0, kPw, kPh}, {10, 10, 50, 40}, true, {0, 0, 96, 80}},      // a clip that leaves it whole
                  });
  // Copies bigger than the kept scratch picture get one of their own; the
  // small ones around them still find the kept one right.
  ExpectSameAsSdl(px, kPw, kPh, 640, 520,
                  {
                      {{0, 0, kPw, kPh}, {7, 5, 60, 43}, false, {}},
                      {{0, 0, kPw, kPh}, {20, 20, 600, 480}, false, {}},
                      {{2, 3, 35, 24}, {30, 10, 70, 50}, false, {}},
                  });
  // SDL clips the stretch itself when a clip cuts into a copy on the
  // screen: that is left to SDL.
  Surface screen(96, 80, 0);
  const SDL_Rect cut{20, 20, 10, 10};
  std::vector<std::uint32_t> copy = px;
  EXPECT_FALSE(eng::BlitStretched(screen.s, &cut, copy.data(), kPw * 4, kPw, kPh, {0, 0, kPw, kPh},
                                  {10, 10, 50, 40}, true));
}

// A picture at rest is stretched once and its copy blitted again while its
// pixels keep their version; new pixels under a new version, a copy whose
// size changes, or one blended with other mods still give SDL's bytes.
TEST(SoftBlit, KeepsTheStretchOfAPictureAtRestUntilItsPixelsChange) {
  constexpr int kPw = 41, kPh = 29, kSw = 120, kSh = 100;
  std::vector<std::uint32_t> px = MixedAlphas(kPw * kPh, 99);
  const SDL_Rect whole{0, 0, kPw, kPh};
  struct Step {
    SDL_Rect dst;
    unsigned long version;
    BlitMods mods;
    bool repaint;  // new pixels before this draw
  };
  const Step steps[] = {
      {{5, 6, 60, 43}, 7, {}, false},
      {{30, 20, 60, 43}, 7, {}, false},                   // moved, same size: the kept copy
      {{30, 20, 60, 43}, 7, {255, 255, 255, 100}, false},  // faded
      {{30, 20, 60, 43}, 8, {}, true},                     // repainted
      {{30, 20, 61, 44}, 8, {}, false},                    // growing
      {{30, 20, 62, 45}, 8, {}, false},
      {{30, 20, 62, 45}, 8, {}, false},
      {{0, 0, 30, 20}, 0, {}, true},                       // unnamed pixels
  };
  std::uint32_t seed = 1;
  for (const Step& st : steps) {
    if (st.repaint) {  // in place: the same address, new pixels
      const std::vector<std::uint32_t> next = MixedAlphas(kPw * kPh, ++seed);
      std::memcpy(px.data(), next.data(), next.size() * 4);
    }
    Surface ours(kSw, kSh, 0x80402010u), sdl(kSw, kSh, 0x80402010u);
    SdlPicture picture(sdl.s, px, kPw, kPh);
    picture.Draw(whole, st.dst, nullptr, true, st.mods);
    ASSERT_TRUE(eng::BlitStretched(ours.s, nullptr, px.data(), kPw * 4, kPw, kPh, whole, st.dst, true, st.mods,
                                   st.version));
    EXPECT_EQ(Differing(ours, sdl), 0) << "dst " << st.dst.x << "," << st.dst.y << " " << st.dst.w << "x" << st.dst.h
                                       << " version " << st.version;
  }
  // Pixels changed under the same version are not looked at again: the
  // copy kept from the last stretch at this size is what is drawn.
  const SDL_Rect part{1, 2, 30, 20}, dst{10, 10, 50, 35};
  Surface first(kSw, kSh, 0), second(kSw, kSh, 0);
  ASSERT_TRUE(eng::BlitStretched(first.s, nullptr, px.data(), kPw * 4, kPw, kPh, part, dst, false, {}, 9));
  std::vector<std::uint32_t> changed = px;
  for (auto& p : changed) p ^= 0x00FFFFFFu;
  std::memcpy(px.data(), changed.data(), changed.size() * 4);
  ASSERT_TRUE(eng::BlitStretched(second.s, nullptr, px.data(), kPw * 4, kPw, kPh, part, dst, false, {}, 9));
  EXPECT_EQ(Differing(first, second), 0);
  eng::ReleaseStretchedCopies();
}

TEST(SoftBlit, LeavesToSdlWhatItDoesNotReproduce) {
  std::vector<std::uint32_t> px(4 * 4, 0xFF102030u);
  Surface screen(8, 8, 0xFF000000u);
  // A plain copy with mods, and a screen in another format.
  EXPECT_FALSE(eng::Blit1to1(screen.s, nullptr, px.data(), 16, 4, 4, {0, 0, 4, 4}, 0, 0, false, {255, 255, 255, 100}));
  SDL_Surface* rgb565 = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
  EXPECT_FALSE(eng::Blit1to1(rgb565, nullptr, px.data(), 16, 4, 4, {0, 0, 4, 4}, 0, 0, true));
  SDL_FreeSurface(rgb565);
  EXPECT_EQ(screen.at(0, 0), 0xFF000000u) << "nothing drawn when refused";
}

}  // namespace
