#include "engine/render/graphics.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/component_cast.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/direct_raster.h"
#include "engine/render/draw_calls.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
int gWidth = 730, gHeight = 1334;
SDL_Surface* gSurface = nullptr;    // the software screen
SDL_Renderer* gRenderer = nullptr;  // draws the frames
// The accelerated screen texture. A frame goes straight into the window's
// back buffer when the window is exactly the screen's size (one GPU pass
// less each frame), else into this texture, shown fitted by Present; a
// screenshot of a frame drawn straight redraws it here to read it back.
SDL_Texture* gScreen = nullptr;
SDL_Texture* gFrameTarget = nullptr;  // where the screen is drawn now (nullptr: the window or the surface)
bool gDrawnStraight = false;          // the last frame went into the window's back buffer
SDL_Window* gWindow = nullptr;
SDL_Renderer* gPresenter = nullptr;  // software in a window: shows the surface
SDL_Texture* gFrame = nullptr;       // the surface's copy in the window
std::string gBackend;
int gDrawCalls = 0, gDrawCallsLast = 0;
unsigned long gFrameNumber = 1;
unsigned long gDrawPass = 1;
bool gDrawing = false;
// Marks a drawing pass for as long as it lives.
struct DrawingPass {
  DrawingPass() {
    ++gDrawPass;
    gDrawing = true;
  }
  ~DrawingPass() { gDrawing = false; }
};
unsigned gGeneration = 1;

bool StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error("Video could not start: {}", SDL_GetError());
    return false;
  }
  return true;
}

bool StartSoftware() {
  gSurface = SDL_CreateRGBSurfaceWithFormat(0, gWidth, gHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!gSurface) {
    log::error("Screen surface {}x{} could not be made: {}", gWidth, gHeight, SDL_GetError());
    return false;
  }
  gRenderer = SDL_CreateSoftwareRenderer(gSurface);
  if (!gRenderer) {
    log::error("Software renderer could not start: {}", SDL_GetError());
    SDL_FreeSurface(gSurface);
    gSurface = nullptr;
    return false;
  }
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
  gBackend = "software";
  ++gGeneration;
  return true;
}

int DriverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

// An accelerated renderer by SDL driver name, with its screen texture.
bool StartAccelerated(SDL_Window* window, const std::string& name) {
  const int index = DriverIndex(name);
  if (index < 0) {
    log::info("The {} renderer is not offered here", name);
    return false;
  }
  // A renderer picked by name batches its draw calls only when asked to.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* r = SDL_CreateRenderer(
      window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!r) {
    log::warn("The {} renderer could not start: {}", name, SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  SDL_Texture* screen = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gWidth, gHeight);
  if (!screen) {
    log::warn("The {} renderer has no {}x{} screen: {}", name, gWidth, gHeight, SDL_GetError());
    SDL_DestroyRenderer(r);
    return false;
  }
  SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(screen, SDL_ScaleModeLinear);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  gRenderer = r;
  gScreen = screen;
  gBackend = info.name;
  ++gGeneration;
  log::info("Drawing with the {} renderer (accelerated, textures up to {}x{})", gBackend, info.max_texture_width,
            info.max_texture_height);
  return true;
}
}  // namespace

namespace Screen {
int width() { return gWidth; }
int height() { return gHeight; }
void SetSize(int w, int h) {
  gWidth = std::max(1, w);
  gHeight = std::max(1, h);
}
}  // namespace Screen

namespace Graphics {

namespace {
void ReleaseKeptBelow();
}  // namespace

bool Init(int width, int height) {
  Shutdown();
  Screen::SetSize(width, height);
  return StartVideo() && StartSoftware();
}

bool InitWindow(SDL_Window* window, int width, int height, const std::string& forced) {
  Shutdown();
  Screen::SetSize(width, height);
  if (!StartVideo() || !window) return false;
  gWindow = window;
  if (forced != "software") {
    const std::vector<std::string> order =
        forced.empty() ? std::vector<std::string>{"opengles2", "opengl"} : std::vector<std::string>{forced};
    for (const std::string& name : order)
      if (StartAccelerated(window, name)) return true;
  }
  // The last resort: frames drawn in software, shown through the window's
  // own software renderer.
  if (!StartSoftware()) return false;
  gPresenter = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (gPresenter)
    gFrame = SDL_CreateTexture(gPresenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, gWidth, gHeight);
  if (!gPresenter || !gFrame) {
    log::error("The window cannot show frames: {}", SDL_GetError());
    return false;
  }
  log::info("Drawing with the software renderer (no accelerated renderer{})",
            forced == "software" ? " asked for" : " started");
  return true;
}

void Shutdown() {
  ReleaseKeptBelow();
  ++gGeneration;
  if (gFrame) SDL_DestroyTexture(gFrame);
  if (gPresenter) SDL_DestroyRenderer(gPresenter);
  if (gScreen) SDL_DestroyTexture(gScreen);
  if (gRenderer) SDL_DestroyRenderer(gRenderer);
  if (gSurface) SDL_FreeSurface(gSurface);
  gFrame = nullptr;
  gPresenter = nullptr;
  gScreen = nullptr;
  gFrameTarget = nullptr;
  gDrawnStraight = false;
  gRenderer = nullptr;
  gSurface = nullptr;
  gWindow = nullptr;
  gBackend.clear();
}

bool ready() { return gRenderer != nullptr; }
bool accelerated() { return gScreen != nullptr; }
const std::string& backendName() { return gBackend; }
unsigned generation() { return gGeneration; }
SDL_Renderer* renderer() { return gRenderer; }
SDL_Surface* screenSurface() { return gSurface; }
int drawCallsLastFrame() { return gDrawCallsLast; }
unsigned long frameNumber() { return gFrameNumber; }
unsigned long drawPass() { return gDrawPass; }
bool drawing() { return gDrawing; }
void CountDrawCall() { ++gDrawCalls; }

namespace {

struct Entry {
  Renderer* renderer;
  Renderer::SortKey key;
  int index;
  // Whether it draws in each pass, asked once a frame (each pass looks
  // through the list three times: for the clear, the backdrop and drawing).
  mutable std::uint64_t asked = 0, shown = 0;
  mutable signed char active = -1;
  bool Shown(size_t pass, const Camera* cam) const {
    if (active < 0) active = renderer->isActiveAndEnabled() ? 1 : 0;
    if (!active) return false;
    if (pass >= 64) return renderer->VisibleTo(cam);
    const std::uint64_t bit = std::uint64_t{1} << pass;
    if (!(asked & bit)) {
      asked |= bit;
      if (renderer->VisibleTo(cam)) shown |= bit;
    }
    return (shown & bit) != 0;
  }
};

std::vector<Entry> CollectRenderers() {
  std::vector<Entry> list;
  World* w = World::current();
  if (!w) return list;
  int index = 0;
  w->ForEachObject(
      [&](GameObject& g) {
        for (const auto& c : g.components())
          if (auto* r = ComponentAs<Renderer>(c.get()); r && r->enabled() && !r->IsDestroying())
            list.push_back({r, r->sortKey(), index++});
      },
      true);
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    if (!a.key.ui && !b.key.ui && a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
    return a.index < b.index;
  });
  return list;
}

// Starts a camera's pass: its target, its context and its clear; `from` is
// the first entry it draws.
RenderContext BeginCamera(const Camera& cam, size_t pass, const std::vector<Entry>& list, size_t& from) {
  SDL_Texture* target = cam.targetTexture ? cam.targetTexture->texture(gRenderer) : nullptr;
  // What a camera draws into its target is read as a picture later.
  if (target) DrawCalls::NotePixelsChanged();
  SDL_SetRenderTarget(gRenderer, target ? target : gFrameTarget);
  SDL_RenderSetClipRect(gRenderer, nullptr);
  RenderContext ctx;
  ctx.sdl = gRenderer;
  ctx.direct = target ? nullptr : gSurface;
  ctx.toScreen = target == nullptr;
  ctx.accelerated = gScreen != nullptr;
  ctx.camera = &cam;
  ctx.targetWidth = cam.pixelWidth();
  ctx.targetHeight = cam.pixelHeight();
  ctx.origin = cam.transform().position().xy();
  ctx.pixelsPerUnit = static_cast<float>(ctx.targetHeight) / (2 * cam.orthographicSize);
  if (cam.clearFlags == Camera::Clear::SolidColor) {
    // On the screen, an opaque backdrop drawn first paints over all of it.
    const Entry* first = nullptr;
    for (const Entry& e : list)
      if (e.Shown(pass, &cam)) {
        first = &e;
        break;
      }
    if (!ctx.toScreen || !first || !first->renderer->CoversTarget(ctx)) {
      Color c = cam.backgroundColor;
      SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(gRenderer, c.R8(), c.G8(), c.B8(), c.A8());
      DrawCalls::Clear(gRenderer);
      SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
    }
  }
  // On the screen, nothing sorted under the last opaque backdrop shows.
  from = 0;
  if (ctx.toScreen)
    for (size_t i = list.size(); i-- > 0;)
      if (list[i].Shown(pass, &cam) && list[i].renderer->CoversTarget(ctx)) {
        from = i;
        break;
      }
  return ctx;
}

// The overlay pass: screen-space renderers, in screen pixels.
RenderContext BeginOverlay() {
  SDL_SetRenderTarget(gRenderer, gFrameTarget);
  RenderContext ctx;
  ctx.sdl = gRenderer;
  ctx.direct = gSurface;
  ctx.toScreen = true;
  ctx.accelerated = gScreen != nullptr;
  ctx.overlay = true;
  ctx.targetWidth = gWidth;
  ctx.targetHeight = gHeight;
  return ctx;
}

void DrawCamera(const Camera& cam, const std::vector<Entry>& list) {
  size_t from = 0;
  RenderContext ctx = BeginCamera(cam, 0, list, from);
  for (size_t i = from; i < list.size(); ++i)
    if (list[i].Shown(0, &cam)) list[i].renderer->Draw(ctx);
  SDL_RenderSetClipRect(gRenderer, nullptr);
}

// What a frame drew below a modal panel, kept as one picture: the longest
// run of draws from the frame's start that stayed the same from one frame
// to the next, while no picture changed. A button pulsing under the panel
// then costs only the draws from it up to the panel.
struct KeptBelow {
  DrawCalls::Recording calls, last;  // this frame's draws and the last frame's
  int keptCalls = 0;                 // how many of them the picture holds
  unsigned long pixels = 0;          // the pixels version the picture was made at
  unsigned long lastPixels = 0;      // ... and the one the last frame ended at
  // More still draws than the picture holds, over this many frames in a
  // row: the fewest of them (a pulse that stands still at its turns for a
  // frame does not make the picture again).
  int moreStillFrames = 0, moreStill = 0;
  SDL_Texture* picture = nullptr;
  unsigned generation = 0;
  void Release() {
    if (picture && generation == gGeneration) SDL_DestroyTexture(picture);
    picture = nullptr;
    keptCalls = 0;
    moreStillFrames = 0;
    last.Reset();
  }
} gKept;

// Fewer still draws than this are drawn as they are: one full-screen copy
// would cost about as much.
constexpr int kFewestKept = 3;
// Draws are taken into the picture only once they have been still this
// many frames in a row (a sixth of a second).
constexpr int kFramesBeforeMore = 10;

void ReleaseKeptBelow() { gKept.Release(); }

// Where the frame's last panel that keeps what is below draws (it is kept
// with what is below, a dimming over it included): the pass
// (a camera's index, or the overlays after them) and its place in the
// list. Only on an accelerated screen whose cameras all draw into it.
struct KeptSplit {
  size_t pass = 0, entry = 0;
  bool found = false;
};

KeptSplit FindKeptSplit(const std::vector<Entry>& list, const std::vector<Camera*>& cams) {
  KeptSplit split;
  if (!gScreen) return split;
  for (Camera* c : cams)
    if (c->targetTexture) return split;
  for (size_t i = 0; i < list.size(); ++i) {
    Renderer* r = list[i].renderer;
    if (!r->keepsBelow || !r->isActiveAndEnabled()) continue;
    for (size_t p = 0; p <= cams.size(); ++p)
      if (r->VisibleTo(p < cams.size() ? cams[p] : nullptr)) {
        // The earliest pass it draws in; of them all, the one drawn last
        // (a gate over a wall), as whatever changes below is drawn anyway.
        if (!split.found || p > split.pass || (p == split.pass && i > split.entry)) split = {p, i, true};
        break;
      }
  }
  return split;
}

// A frame starts black where nothing clears it.
void ClearToBlack() {
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
  SDL_RenderClear(gRenderer);
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
}

// Ends taking down the draws up to the panel's dimming and draws them: the
// still ones from the kept picture (made again first when more of them
// stayed the same, or when any of them or any picture changed), the rest
// as they were taken down.
void DrawKeptBelow(int drawCallsBefore) {
  gKept.calls.End();
  gDrawCalls = drawCallsBefore;
  const unsigned long version = DrawCalls::pixelsVersion();
  const int same = gKept.calls.SameCallsAtStart(gKept.last);
  const bool pictureHolds = gKept.picture && gKept.generation == gGeneration && gKept.pixels == version &&
                            gKept.keptCalls > 0 && same >= gKept.keptCalls;
  // A picture is made only of draws that stayed as they were over a frame
  // with no picture changed: what changes every frame is never kept.
  const bool stillSinceLast = gKept.lastPixels == version && same >= kFewestKept;
  if (!pictureHolds) gKept.keptCalls = 0;
  int keep = 0;
  if (stillSinceLast && same > gKept.keptCalls) {
    gKept.moreStill = gKept.moreStillFrames > 0 ? std::min(gKept.moreStill, same) : same;
    ++gKept.moreStillFrames;
    if (gKept.moreStillFrames >= kFramesBeforeMore) keep = gKept.moreStill;
  } else {
    gKept.moreStillFrames = 0;
  }
  if (keep > gKept.keptCalls) {
    gKept.moreStillFrames = 0;
    if (!gKept.picture || gKept.generation != gGeneration) {
      if (gKept.picture && gKept.generation == gGeneration) SDL_DestroyTexture(gKept.picture);
      gKept.picture =
          SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gWidth, gHeight);
      gKept.generation = gGeneration;
      if (gKept.picture) {
        SDL_SetTextureBlendMode(gKept.picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(gKept.picture, SDL_ScaleModeNearest);
      }
    }
    if (gKept.picture) {
      SDL_SetRenderTarget(gRenderer, gKept.picture);
      SDL_RenderSetClipRect(gRenderer, nullptr);
      ClearToBlack();
      gKept.calls.Play(gRenderer, 0, keep);
      gDrawCalls += keep;
      SDL_SetRenderTarget(gRenderer, gFrameTarget);
      gKept.keptCalls = keep;
      gKept.pixels = version;
    }
  }
  SDL_RenderSetClipRect(gRenderer, nullptr);
  if (gKept.keptCalls > 0) {
    SDL_SetTextureColorMod(gKept.picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(gKept.picture, 255);
    Graphics::CountDrawCall();
    SDL_RenderCopy(gRenderer, gKept.picture, nullptr, nullptr);
  } else {
    ClearToBlack();
  }
  gKept.calls.Play(gRenderer, gKept.keptCalls, gKept.calls.calls());
  gDrawCalls += gKept.calls.calls() - gKept.keptCalls;
  std::swap(gKept.calls, gKept.last);
  gKept.lastPixels = DrawCalls::pixelsVersion();
}

// Draws every camera, then the overlays, into gFrameTarget. Up to a modal
// panel's renderer that keeps what is below (accelerated only), the draws
// are first taken down, then drawn from the picture of them kept from the
// last frame when they are the same.
void DrawFrame() {
  DrawingPass pass;
  auto list = CollectRenderers();
  auto cams = Camera::allCameras();
  const KeptSplit split = FindKeptSplit(list, cams);
  if (!split.found) gKept.Release();
  const int drawCallsBefore = gDrawCalls;
  if (split.found) gKept.calls.Begin();
  bool screenCleared = false;
  for (Camera* c : cams)
    if (!c->targetTexture && c->clearFlags == Camera::Clear::SolidColor) screenCleared = true;
  if (!screenCleared) {
    SDL_SetRenderTarget(gRenderer, gFrameTarget);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    DrawCalls::Clear(gRenderer);
  }
  for (size_t p = 0; p <= cams.size(); ++p) {
    const Camera* cam = p < cams.size() ? cams[p] : nullptr;
    size_t from = 0;
    RenderContext ctx = cam ? BeginCamera(*cam, p, list, from) : BeginOverlay();
    for (size_t i = from; i < list.size(); ++i) {
      const Entry& e = list[i];
      if (e.Shown(p, cam)) e.renderer->Draw(ctx);
      if (split.found && p == split.pass && i == split.entry) DrawKeptBelow(drawCallsBefore);
    }
    SDL_RenderSetClipRect(gRenderer, nullptr);
  }
  if (gKept.calls.recording()) DrawKeptBelow(drawCallsBefore);  // the panel went in its own drawing
}

// Whether the window's drawable is exactly the screen's size, so a frame can
// go straight into it.
bool WindowIsScreenSized() {
  SDL_Texture* current = SDL_GetRenderTarget(gRenderer);
  if (current) SDL_SetRenderTarget(gRenderer, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(gRenderer, &ow, &oh);
  return ow == gWidth && oh == gHeight;
}

}  // namespace

void RenderFrame() {
  if (!gRenderer) return;
  ++gFrameNumber;
  gDrawCallsLast = gDrawCalls;
  gDrawCalls = 0;
  gDrawnStraight = gScreen && WindowIsScreenSized();
  gFrameTarget = gDrawnStraight ? nullptr : gScreen;
  DrawFrame();
  // The accelerated screen is shown by Present; the software one is done.
  if (!gScreen) SDL_RenderPresent(gRenderer);
  // Pixels and renderer copies that no recent frame used go back.
  Texture::TrimIdle();
  ReleaseIdleRasterLayers();
  if (gFrameNumber % 120 == 0 && log::Enabled(log::Level::Debug)) Texture::LogLargest();
}

void RenderCamera(Camera& cam) {
  if (!gRenderer) return;
  DrawingPass pass;
  DrawCamera(cam, CollectRenderers());
  SDL_SetRenderTarget(gRenderer, gFrameTarget);
}

std::vector<std::uint8_t> ReadScreen() {
  std::vector<std::uint8_t> out;
  if (gScreen) {
    out.resize(static_cast<size_t>(gWidth) * gHeight * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(gRenderer);
    if (gDrawnStraight) {
      // The window's back buffer is gone once shown: the same frame again,
      // into the screen texture (no game code ran since, so it is the same).
      const int drawCalls = gDrawCalls;
      gFrameTarget = gScreen;
      DrawFrame();
      gFrameTarget = nullptr;
      gDrawCalls = drawCalls;
    }
    SDL_SetRenderTarget(gRenderer, gScreen);
    if (SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), gWidth * 4) != 0) {
      log::error("The screen could not be read: {}", SDL_GetError());
      out.clear();
    }
    SDL_SetRenderTarget(gRenderer, previous);
    return out;
  }
  if (!gSurface) return out;
  out.resize(static_cast<size_t>(gWidth) * gHeight * 4);
  SDL_ConvertPixels(gWidth, gHeight, gSurface->format->format, gSurface->pixels, gSurface->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.data(), gWidth * 4);
  return out;
}

SDL_Rect Present() {
  SDL_Renderer* r = gScreen ? gRenderer : gPresenter;
  if (!gWindow || !r) return {};
  if (gDrawnStraight) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderPresent(r);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(gWindow, &ww, &wh);
    return {0, 0, ww, wh};
  }
  SDL_Texture* picture = gScreen;
  if (!gScreen) {
    SDL_UpdateTexture(gFrame, nullptr, gSurface->pixels, gSurface->pitch);
    picture = gFrame;
  }
  SDL_SetRenderTarget(r, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  // Keep the picture's shape: fit and centre it, bars around.
  const float scale = std::min(ow / static_cast<float>(gWidth), oh / static_cast<float>(gHeight));
  const int w = static_cast<int>(gWidth * scale), h = static_cast<int>(gHeight * scale);
  const SDL_Rect dst{(ow - w) / 2, (oh - h) / 2, w, h};
  SDL_SetRenderDrawColor(r, 24, 16, 32, 255);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, picture, nullptr, &dst);
  SDL_RenderPresent(r);
  if (gScreen) SDL_SetRenderTarget(r, gScreen);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(gWindow, &ww, &wh);
  const float k = ow > 0 ? static_cast<float>(ww) / ow : 1.0f;  // high-DPI: output pixels -> window points
  return {static_cast<int>(dst.x * k), static_cast<int>(dst.y * k), static_cast<int>(dst.w * k),
          static_cast<int>(dst.h * k)};
}

}  // namespace Graphics
}  // namespace eng
