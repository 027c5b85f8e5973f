#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
int gWidth = 730, gHeight = 1334;
SDL_Surface* gSurface = nullptr;
SDL_Renderer* gRenderer = nullptr;
int gDrawCalls = 0, gDrawCallsLast = 0;
unsigned gGeneration = 1;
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

bool Init(int width, int height) {
  Shutdown();
  Screen::SetSize(width, height);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error("Video could not start: {}", SDL_GetError());
    return false;
  }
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
  ++gGeneration;
  return true;
}

void Shutdown() {
  ++gGeneration;
  if (gRenderer) SDL_DestroyRenderer(gRenderer);
  if (gSurface) SDL_FreeSurface(gSurface);
  gRenderer = nullptr;
  gSurface = nullptr;
}

bool ready() { return gRenderer != nullptr; }
unsigned generation() { return gGeneration; }
SDL_Renderer* renderer() { return gRenderer; }
SDL_Surface* screenSurface() { return gSurface; }
int drawCallsLastFrame() { return gDrawCallsLast; }
void CountDrawCall() { ++gDrawCalls; }

namespace {

struct Entry {
  Renderer* renderer;
  Renderer::SortKey key;
  int index;
};

std::vector<Entry> CollectRenderers() {
  std::vector<Entry> list;
  World* w = World::current();
  if (!w) return list;
  int index = 0;
  w->ForEachObject(
      [&](GameObject& g) {
        for (const auto& c : g.components())
          if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled() && !r->IsDestroying())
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

void DrawCamera(const Camera& cam, const std::vector<Entry>& list) {
  SDL_Texture* target = cam.targetTexture ? cam.targetTexture->texture(gRenderer) : nullptr;
  SDL_SetRenderTarget(gRenderer, target);
  SDL_RenderSetClipRect(gRenderer, nullptr);
  if (cam.clearFlags == Camera::Clear::SolidColor) {
    Color c = cam.backgroundColor;
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderClear(gRenderer);
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
  }
  RenderContext ctx;
  ctx.sdl = gRenderer;
  ctx.direct = target ? nullptr : gSurface;
  ctx.camera = &cam;
  ctx.targetWidth = cam.pixelWidth();
  ctx.targetHeight = cam.pixelHeight();
  ctx.origin = cam.transform().position().xy();
  ctx.pixelsPerUnit = static_cast<float>(ctx.targetHeight) / (2 * cam.orthographicSize);
  for (const Entry& e : list)
    if (e.renderer->isActiveAndEnabled() && e.renderer->VisibleTo(&cam)) e.renderer->Draw(ctx);
  SDL_RenderSetClipRect(gRenderer, nullptr);
}

}  // namespace

void RenderFrame() {
  if (!gRenderer) return;
  gDrawCallsLast = gDrawCalls;
  gDrawCalls = 0;
  auto list = CollectRenderers();
  auto cams = Camera::allCameras();
  bool screenCleared = false;
  for (Camera* c : cams)
    if (!c->targetTexture && c->clearFlags == Camera::Clear::SolidColor) screenCleared = true;
  if (!screenCleared) {
    SDL_SetRenderTarget(gRenderer, nullptr);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
  }
  for (Camera* c : cams) DrawCamera(*c, list);
  // Screen-space overlays last, in screen pixels.
  SDL_SetRenderTarget(gRenderer, nullptr);
  RenderContext ctx;
  ctx.sdl = gRenderer;
  ctx.direct = gSurface;
  ctx.overlay = true;
  ctx.targetWidth = gWidth;
  ctx.targetHeight = gHeight;
  for (const Entry& e : list)
    if (e.renderer->isActiveAndEnabled() && e.renderer->VisibleTo(nullptr)) e.renderer->Draw(ctx);
  SDL_RenderSetClipRect(gRenderer, nullptr);
  SDL_RenderPresent(gRenderer);
}

void RenderCamera(Camera& cam) {
  if (!gRenderer) return;
  DrawCamera(cam, CollectRenderers());
  SDL_SetRenderTarget(gRenderer, nullptr);
}

std::vector<std::uint8_t> ReadScreen() {
  std::vector<std::uint8_t> out;
  if (!gSurface) return out;
  out.resize(static_cast<size_t>(gWidth) * gHeight * 4);
  SDL_ConvertPixels(gWidth, gHeight, gSurface->format->format, gSurface->pixels, gSurface->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.data(), gWidth * 4);
  return out;
}

}  // namespace Graphics
}  // namespace eng
