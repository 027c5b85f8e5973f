// What the software screen keeps between frames to stay cheap, and how the
// drawing backend is chosen: kept raster samples give exactly what sampling
// again gives and never outlive a change of the picture; steady copies are
// made only for steady pictures; a window without an accelerated renderer
// still draws, in software.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/platform/image_codec.h"
#include "engine/render/background_copy.h"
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

std::vector<std::uint32_t> Drawn(const Texture& tex, std::uint32_t background, Color tint = Color::White(),
                                 const DirectQuad& quad = kBig) {
  Surface dst(700, 700, background);
  EXPECT_TRUE(eng::RasterQuad(dst.s, nullptr, tex, {0, 0, 4, 4}, quad, tint));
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

// A big picture flying across the screen is drawn straight in while it
// moves, and kept once it stays: every frame shows exactly what a fresh draw
// shows, and one creeping to rest by less than a fiftieth of a pixel keeps
// showing where it came to rest, as it did when every frame was kept.
TEST(DrawingCaches, AFlyingPictureShowsFreshSamplesAndIsKeptWhereItComesToRest) {
  ASSERT_TRUE(eng::Graphics::Init(64, 64));  // frames are counted
  auto tex = Patchy();
  auto at = [](float dx, float dy) {
    return DirectQuad{{kBig.p00.x + dx, kBig.p00.y + dy}, kBig.ex, kBig.ey};
  };
  const DirectQuad path[] = {at(0, 0), at(7.3f, -3.1f), at(13.9f, -5.2f)};
  const DirectQuad crept[] = {at(13.91f, -5.2f), at(13.915f, -5.21f)};
  auto fresh = [&](const DirectQuad& q, std::uint32_t background) {
    eng::ReleaseRasterCache();
    return Drawn(*tex, background, Color::White(), q);
  };
  std::vector<std::vector<std::uint32_t>> freshPath;
  for (const DirectQuad& q : path) freshPath.push_back(fresh(q, 0xFF808080u));
  const auto restOverBlue = fresh(path[2], 0xFF1020F0u);
  ASSERT_NE(fresh(crept[0], 0xFF808080u), freshPath[2]) << "the creep must show for this test to mean anything";

  eng::ReleaseRasterCache();
  for (size_t i = 0; i < std::size(path); ++i) {
    eng::Graphics::RenderFrame();
    EXPECT_EQ(Drawn(*tex, 0xFF808080u, Color::White(), path[i]), freshPath[i]) << "frame " << i << " of the flight";
  }
  for (const DirectQuad& q : crept) {
    eng::Graphics::RenderFrame();
    EXPECT_EQ(Drawn(*tex, 0xFF808080u, Color::White(), q), freshPath[2]) << "creeping to rest";
  }
  eng::Graphics::RenderFrame();
  EXPECT_EQ(Drawn(*tex, 0xFF1020F0u, Color::White(), crept[1]), restOverBlue) << "kept samples over another background";
  eng::ReleaseRasterCache();
  eng::Graphics::Shutdown();
}

// Turned over about 80 x 80 pixels: a small quad, kept from its second draw.
const DirectQuad kSmall{{300, 380}, {60, 20}, {-20, -60}};

std::vector<std::uint32_t> DrawnSmall(const Texture& tex, std::uint32_t background) {
  return Drawn(tex, background, Color::White(), kSmall);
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
  for (++frame; frame < 100 + 2 * eng::kSlicedCopyFrames && !sliced; ++frame) sliced = eng::SlicedCopy(panel, layout, frame);
  ASSERT_NE(sliced, nullptr);
  EXPECT_EQ(sliced->width(), 390);
  EXPECT_EQ(sliced->height(), 260);
  panel.SetPixel(45, 45, Color::White());
  panel.MarkDirty({45, 45, 1, 1});
  EXPECT_EQ(eng::SlicedCopy(panel, layout, frame), nullptr) << "a changed panel is composed again only once steady";
  eng::ReleaseSlicedCopies();
}

// A shipped picture pulsing slowly (a button growing and shrinking a pixel
// every few frames) must not be read again for a copy at each size, only to
// have the copy thrown away; once it rests, its copy still comes.
TEST(DrawingCaches, APictureSlowlyChangingSizeIsNotReadAgainForEverySize) {
  int reads = 0;
  Texture tex(
      520, 520,
      [&reads] {
        ++reads;
        return std::vector<std::uint8_t>(520u * 520u * 4u, 200);
      },
      "pulse");
  long frame = 1;
  for (int step = 0; step < 40; ++step)
    for (int i = 0; i < 3; ++i, ++frame) EXPECT_EQ(tex.ScaledCopy(390 + step % 10, 390 + step % 10, frame), nullptr);
  EXPECT_LE(reads, 6) << "read again for " << reads << " sizes of 40";
  Texture* copy = nullptr;
  const long rested = frame;
  for (; frame < rested + 60 && !copy; ++frame) copy = tex.ScaledCopy(400, 400, frame);
  ASSERT_NE(copy, nullptr) << "a picture at rest gets its copy";
  EXPECT_EQ(copy->width(), 400);
}

// A big shipped picture held only as its file (a hand drawn from its words
// until now) gets its steady copy decoded straight at the copy's size, byte
// for byte the copy made from its full-size pixels, without reading those;
// its premultiplied words and its halving are made from the decoder's rows,
// the same as from held pixels, without a full-size copy.
TEST(DrawingCaches, AShippedPictureNotHeldIsCopiedAndHalvedWithoutKeepingItsFullPixels) {
  eng::Image art{300, 200, std::vector<std::uint8_t>(300u * 200u * 4u)};
  for (size_t i = 0; i < art.rgba.size(); ++i)
    art.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? (i / 4) % 7 * 40 : i * 13 + i / 1201);
  const std::vector<std::uint8_t> file = eng::EncodePng(art);
  int fullReads = 0;
  auto shipped = [&] {
    auto tex = std::make_shared<Texture>(
        300, 200,
        [&file, &fullReads] {
          ++fullReads;
          return eng::DecodeImage(file).rgba;
        },
        "art");
    tex->SetSizedPixelSource([file](int w, int h) { return eng::DecodeImageResized(file, w, h).rgba; });
    tex->SetLendingPixelSource([&file](const Texture::LentPixels& use) {
      return eng::LendDecodedImage(file, 300, 200, use);
    });
    return tex;
  };
  const std::vector<std::uint8_t> expected = eng::ResizeImage(eng::DecodeImage(file), 170, 110).rgba;

  auto tex = shipped();
  tex->ReleasePixels();
  Texture* copy = nullptr;
  for (long frame = 1; frame < 40 && !copy; ++frame) copy = tex->ScaledCopy(170, 110, frame);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(fullReads, 0) << "the full-size pixels were decoded for the copy";
  EXPECT_EQ(copy->pixels(), expected);
  // The copy's pixels, given back once uploaded, come again the same way.
  copy->ReleasePixels();
  EXPECT_EQ(copy->pixels(), expected);
  EXPECT_EQ(fullReads, 0);

  // Held pixels are resized as they are, the same bytes.
  auto held = shipped();
  copy = nullptr;
  for (long frame = 1; frame < 40 && !copy; ++frame) copy = held->ScaledCopy(170, 110, frame);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->pixels(), expected);

  // Premultiplied words and a halving made from the decoder's rows: the
  // same as from held pixels, and no full-size copy is made or kept.
  auto words = shipped();
  words->ReleasePixels();
  fullReads = 0;
  const std::vector<std::uint32_t> lentWords = words->PremultipliedArgb();
  EXPECT_EQ(fullReads, 0);
  EXPECT_FALSE(words->pixelsResident());
  EXPECT_EQ(lentWords, held->PremultipliedArgb());

  Surface screen(64, 64, 0);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen.s);
  ASSERT_NE(r, nullptr);
  auto far = shipped();
  far->ReleasePixels();
  // Drawn from its words while big (a hand zooming out), then halved: the
  // words go with the half made, and come back the same when it grows again.
  const std::vector<std::uint32_t> farWords = far->PremultipliedArgb();
  ASSERT_NE(far->Upload(r, 0.3f), nullptr);
  ASSERT_NE(held->Upload(r, 0.3f), nullptr);
  EXPECT_EQ(fullReads, 0);
  EXPECT_FALSE(far->pixelsResident()) << "pixels read only to halve them are kept";
  EXPECT_FALSE(far->premultipliedHeld()) << "full-size words kept beside the half drawn instead";
  EXPECT_EQ(far->PremultipliedArgb(), farWords);
  EXPECT_EQ(far->SourceFor(0.3f).width(), 150);
  EXPECT_EQ(far->SourceFor(0.3f).pixels(), held->SourceFor(0.3f).pixels());
  far.reset();
  SDL_DestroyRenderer(r);

  // Bytes that do not decode to the asked size lend nothing.
  bool used = false;
  EXPECT_FALSE(eng::LendDecodedImage(file, 301, 200, [&](const std::uint8_t*, int) { used = true; }));
  EXPECT_FALSE(eng::LendDecodedImage(std::vector<std::uint8_t>{1, 2, 3}, 300, 200,
                                     [&](const std::uint8_t*, int) { used = true; }));
  EXPECT_FALSE(used);
}

// Steady copies are made on background threads, yet they must show on the
// same frame however fast those threads are (headless frames are compared
// byte for byte), hold the pixels of the picture as it is when shown, and
// grid cells drawn at one size must share one copy.
TEST(DrawingCaches, SteadyCopiesShowOnAFixedFrameWithThePicturesLatestPixels) {
  std::vector<std::uint8_t> px(400 * 300 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7 + i / 997);
  Texture tex(400, 300, px);
  long frame = 10;
  Texture* copy = nullptr;
  int seen = 0;
  // Repainted on the fourth frame: the copy already under way is dropped.
  for (; !copy && seen < 40; ++frame, ++seen) {
    if (seen == 3) {
      tex.SetPixel(7, 7, Color{0, 1, 0, 1});
      tex.MarkDirty({7, 7, 1, 1});
    }
    copy = tex.ScaledCopy(333, 222, frame);
  }
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(seen, 3 + eng::kSteadyCopyFrames + 1) << "counted from the repaint, not from when the thread finished";
  eng::Image now{400, 300, tex.pixels()};
  EXPECT_EQ(copy->pixels(), eng::ResizeImage(now, 333, 222).rgba) << "made from the repainted pixels";

  // Nine-slice cells in a row: one copy for every cell of the same size.
  Texture panel(90, 90, px);
  eng::ReleaseSlicedCopies();
  auto cell = [](int x, int width) {
    return eng::SliceLayout{
        {0, 0, 90, 90}, {0, 30, 60, 90}, {0, 30, 60, 90}, {x, x + 30, x + width - 30, x + width}, {20, 50, 250, 280}};
  };
  Texture *a = nullptr, *b = nullptr, *wider = nullptr;
  for (frame = 200; frame < 200 + 2 * eng::kSlicedCopyFrames && !(a && b && wider); ++frame) {
    a = eng::SlicedCopy(panel, cell(0, 173), frame);
    b = eng::SlicedCopy(panel, cell(190, 173), frame);
    wider = eng::SlicedCopy(panel, cell(380, 174), frame);
  }
  ASSERT_TRUE(a && b && wider);
  EXPECT_EQ(a, b) << "same size, other place: the same copy";
  EXPECT_NE(a, wider);
  EXPECT_EQ(wider->width(), 174);
  eng::ReleaseSlicedCopies();
}

// A panel's copy is cut from the texture's own pixels on a background
// thread: lent pixels are neither dropped nor idled away until the thread
// gives them back, and the copy (here 1:1, so the cut itself) is exact,
// also when its words come swizzled from the thread for the upload.
TEST(DrawingCaches, SlicedCopiesAreCutFromLentPixelsAndUploadAsSwizzled) {
  std::vector<std::uint8_t> px(90 * 90 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 13 + i / 360);
  Texture shipped(90, 90, [px] { return px; }, "shipped");
  shipped.SetPixelSource([px] { return px; });
  const std::uint8_t* lent = shipped.LendPixels();
  shipped.ReleasePixels();
  Texture::TrimIdle(0, 0);
  EXPECT_TRUE(shipped.pixelsResident()) << "dropped while a thread reads them";
  EXPECT_EQ(static_cast<const Texture&>(shipped).data(), lent);
  shipped.ReturnLentPixels();
  shipped.ReleasePixels();
  EXPECT_FALSE(shipped.pixelsResident()) << "given back: droppable again";

  eng::ReleaseSlicedCopies();
  const eng::SliceLayout same{{0, 0, 90, 90}, {0, 30, 60, 90}, {0, 30, 60, 90}, {5, 35, 65, 95}, {7, 37, 67, 97}};
  Texture* copy = nullptr;
  for (long frame = 300; frame < 300 + 2 * eng::kSlicedCopyFrames && !copy; ++frame)
    copy = eng::SlicedCopy(shipped, same, frame);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->pixels(), px);
  Texture plain(90, 90, px);
  auto drawn = [](Texture& t) {
    Surface dst(90, 90, 0xff203040u);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(dst.s);
    SDL_RenderCopy(r, t.Upload(r), nullptr, nullptr);
    SDL_RenderPresent(r);
    auto out = dst.pixels();
    t.ReleaseGpu();
    SDL_DestroyRenderer(r);
    return out;
  };
  EXPECT_EQ(drawn(*copy), drawn(plain)) << "the thread's swizzled words upload as the main thread's would";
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
