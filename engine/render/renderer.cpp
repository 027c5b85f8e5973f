#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/direct_raster.h"
#include "engine/render/draw_calls.h"
#include "engine/render/graphics.h"
#include "engine/render/sliced_copy.h"
#include "engine/render/soft_blit.h"
#include "engine/render/texture.h"

namespace eng {

namespace SortingLayers {
namespace {
std::vector<std::string>& layers() {
  static std::vector<std::string> l{"Default"};
  return l;
}
}  // namespace
void Define(const std::vector<std::string>& names) {
  layers() = names;
  if (std::find(names.begin(), names.end(), "Default") == names.end()) layers().insert(layers().begin(), "Default");
}
int Value(const std::string& name) {
  auto& l = layers();
  auto it = std::find(l.begin(), l.end(), name);
  if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
  return static_cast<int>(it - l.begin());
}
}  // namespace SortingLayers

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerValue_ = SortingLayers::Value(name);
  sortingLayer_ = std::move(name);
}

Renderer::SortKey Renderer::sortKey() const {
  return {sortingLayerValue_, sortingOrder_, transform().position().z, false};
}

bool Renderer::VisibleTo(const Camera* camera) const {
  return camera && (camera->cullingMask & (1u << gameObject().layer()));
}

Vec2 RenderContext::ToPixels(Vec3 w) const {
  if (overlay) return {w.x, static_cast<float>(targetHeight) - w.y};
  return {(w.x - origin.x) * pixelsPerUnit + targetWidth * 0.5f,
          targetHeight * 0.5f - (w.y - origin.y) * pixelsPerUnit};
}

// Software screen only: SDL's software renderer turns and flips through a
// temporary surface it allocates on every call.
static bool RasterIntoScreen(RenderContext& ctx, const Texture& pixels, const SDL_Rect& src, Vec2 p00, Vec2 ex, Vec2 ey,
                             Color tint) {
  SDL_RenderFlush(ctx.sdl);
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(ctx.sdl) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(ctx.sdl, &clip);
  return RasterQuad(ctx.direct, clipped ? &clip : nullptr, pixels, PixelRect{src.x, src.y, src.w, src.h},
                    DirectQuad{p00, ex, ey}, tint);
}

// Software screen only: an upright copy of a streaming ARGB texture, drawn
// by Blit1to1 (1:1) or BlitStretched from the pixels its lock lends (the
// same bytes SDL's software renderer makes).
// False, with nothing drawn, for anything else.
static bool BlitIntoScreen(RenderContext& ctx, SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  if (src.x < 0 || src.y < 0 || src.x + src.w > w || src.y + src.h > h) return false;  // SDL would cut it first
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(tex, &mode);
  if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND) return false;
  BlitMods mods;
  SDL_GetTextureColorMod(tex, &mods.r, &mods.g, &mods.b);
  SDL_GetTextureAlphaMod(tex, &mods.a);
  const bool blend = mode == SDL_BLENDMODE_BLEND;
  if (!blend && mods.any()) return false;
  SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
  if ((src.w != dst.w || src.h != dst.h) &&
      (SDL_GetTextureScaleMode(tex, &scaleMode) != 0 || scaleMode != SDL_ScaleModeLinear))
    return false;
  SDL_RenderFlush(ctx.sdl);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(ctx.sdl) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(ctx.sdl, &clip);
  const bool done =
      src.w == dst.w && src.h == dst.h
          ? Blit1to1(ctx.direct, clipped ? &clip : nullptr, pixels, pitch, w, h, src, dst.x, dst.y, blend, mods)
          : BlitStretched(ctx.direct, clipped ? &clip : nullptr, pixels, pitch, w, h, src, dst, blend, mods,
                          DrawCalls::pixelsVersion() + 1);
  SDL_UnlockTexture(tex);
  return done;
}

// Whether a quad with these edges (target pixels, y down) is copied upright:
// neither sheared, turned nor flipped.
static bool CopiedUpright(Vec2 ex, Vec2 ey) {
  const float shear = (ex.x * ey.x + ex.y * ey.y) / (ex.Length() * ey.Length());
  return std::fabs(shear) < 1e-3f && std::fabs(std::atan2(ex.y, ex.x) * kRad2Deg) < 1e-3f && ey.y < 0;
}

void DrawTexturedQuad(RenderContext& ctx, SDL_Texture* tex, const SDL_Rect& src, const Mat4& quadToWorld, Color tint,
                      const Texture* pixels) {
  if ((!tex && !pixels) || src.w <= 0 || src.h <= 0) return;
  Vec2 p00 = ctx.ToPixels(quadToWorld.MultiplyPoint({0, 0, 0}));
  Vec2 p10 = ctx.ToPixels(quadToWorld.MultiplyPoint({1, 0, 0}));
  Vec2 p01 = ctx.ToPixels(quadToWorld.MultiplyPoint({0, 1, 0}));
  Vec2 ex = p10 - p00, ey = p01 - p00;
  float w = ex.Length(), h = ey.Length();
  if (w < 0.01f || h < 0.01f) return;
  // Cull what lies wholly outside the target.
  Vec2 p11 = p10 + ey;
  float minX = std::min({p00.x, p10.x, p01.x, p11.x}), maxX = std::max({p00.x, p10.x, p01.x, p11.x});
  float minY = std::min({p00.y, p10.y, p01.y, p11.y}), maxY = std::max({p00.y, p10.y, p01.y, p11.y});
  if (maxX < 0 || maxY < 0 || minX > ctx.targetWidth || minY > ctx.targetHeight) return;

  float shear = (ex.x * ey.x + ex.y * ey.y) / (w * h);
  // As the copy below decides: upright and not flipped.
  const bool axisAligned = CopiedUpright(ex, ey);
  // Without a renderer copy (a picture turned on the software screen), the
  // pixels are all there is to draw from.
  if ((!axisAligned || !tex) && ctx.direct && pixels && pixels->width() >= src.x + src.w &&
      pixels->height() >= src.y + src.h) {
    Graphics::CountDrawCall();
    if (RasterIntoScreen(ctx, *pixels, src, p00, ex, ey, tint)) return;
  }
  if (!tex) return;
  SDL_SetTextureColorMod(tex, Color::To8(tint.r), Color::To8(tint.g), Color::To8(tint.b));
  SDL_SetTextureAlphaMod(tex, Color::To8(tint.a));
  // Opaque pictures copy without blending, unless this draw fades them.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(tex, &mode);
  bool restore = mode == SDL_BLENDMODE_NONE && tint.a < 0.999f;
  if (restore) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  struct Restore {
    SDL_Texture* t;
    bool on;
    ~Restore() {
      if (on) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    }
  } restoreGuard{tex, restore};
  Graphics::CountDrawCall();

  if (std::fabs(shear) < 1e-3f) {
    float angle = std::atan2(ex.y, ex.x);
    // Where the texture's downward axis should point for this rotation.
    Vec2 down{-std::sin(angle), std::cos(angle)};
    bool flipV = (-ey.x * down.x + -ey.y * down.y) < 0;
    Vec2 c = p00 + (ex + ey) * 0.5f;
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    float deg = angle * kRad2Deg;
    if (std::fabs(deg) < 1e-3f && !flipV) {
      // Snap axis-aligned quads to whole pixels: steady edges, faster blits.
      SDL_Rect idst{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                    static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x)),
                    static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y))};
      if (!ctx.direct || !BlitIntoScreen(ctx, tex, src, idst)) DrawCalls::Copy(ctx.sdl, tex, &src, &idst);
    } else {
      DrawCalls::CopyEx(ctx.sdl, tex, &src, &dst, deg, flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  float u0 = static_cast<float>(src.x) / tw, u1 = static_cast<float>(src.x + src.w) / tw;
  float v0 = static_cast<float>(src.y) / th, v1 = static_cast<float>(src.y + src.h) / th;
  SDL_Color col{255, 255, 255, 255};
  SDL_Vertex v[4] = {{{p01.x, p01.y}, col, {u0, v0}},
                     {{p11.x, p11.y}, col, {u1, v0}},
                     {{p10.x, p10.y}, col, {u1, v1}},
                     {{p00.x, p00.y}, col, {u0, v1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  DrawCalls::Geometry(ctx.sdl, tex, v, 4, idx, 6);
}

bool FillUprightQuad(RenderContext& ctx, const Mat4& quadToWorld, Color color) {
  Vec2 p00 = ctx.ToPixels(quadToWorld.MultiplyPoint({0, 0, 0}));
  Vec2 p11 = ctx.ToPixels(quadToWorld.MultiplyPoint({1, 1, 0}));
  Vec2 p10 = ctx.ToPixels(quadToWorld.MultiplyPoint({1, 0, 0}));
  if (std::fabs(p10.y - p00.y) > 1e-3f || std::fabs(p10.x - p11.x) > 1e-3f || p11.x <= p00.x || p11.y >= p00.y)
    return false;
  if (color.A8() == 0) return true;
  const int x0 = static_cast<int>(std::lround(p00.x)), x1 = static_cast<int>(std::lround(p11.x));
  const int y0 = static_cast<int>(std::lround(p11.y)), y1 = static_cast<int>(std::lround(p00.y));
  if (x1 <= x0 || y1 <= y0) return true;
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  const bool opaque = color.a >= 0.999f;
  Graphics::CountDrawCall();
  if (!opaque && ctx.direct) {
    // SDL's own blended fill is several times slower than this one pass (a
    // full-screen dimming is the costliest draw of a frame behind a panel).
    SDL_RenderFlush(ctx.sdl);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(ctx.sdl) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(ctx.sdl, &clip);
    if (FillRectBlended(ctx.direct, clipped ? &clip : nullptr, rect, color.R8(), color.G8(), color.B8(), color.A8()))
      return true;
  }
  SDL_SetRenderDrawBlendMode(ctx.sdl, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(ctx.sdl, color.R8(), color.G8(), color.B8(), color.A8());
  DrawCalls::FillRect(ctx.sdl, &rect);
  SDL_SetRenderDrawBlendMode(ctx.sdl, SDL_BLENDMODE_BLEND);
  return true;
}

// The nine pieces of `layout` drawn straight into the software screen,
// each scaled on its own as the composed copy scales it. False when the
// screen cannot be drawn into directly.
static bool RasterSlicesIntoScreen(RenderContext& ctx, const Texture& texture, const SliceLayout& layout, Color tint) {
  SDL_RenderFlush(ctx.sdl);
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(ctx.sdl) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(ctx.sdl, &clip);
  const PixelRect& r = layout.rect;
  if (r.x < 0 || r.y < 0 || r.x + r.w > texture.width() || r.y + r.h > texture.height()) return false;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int sx0 = static_cast<int>(std::lround(layout.sx[col]));
      const int sy0 = static_cast<int>(std::lround(layout.sy[row]));
      const int sw = static_cast<int>(std::lround(layout.sx[col + 1] - layout.sx[col]));
      const int sh = static_cast<int>(std::lround(layout.sy[row + 1] - layout.sy[row]));
      const int dw = layout.px[col + 1] - layout.px[col], dh = layout.py[row + 1] - layout.py[row];
      if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
      Graphics::CountDrawCall();
      const DirectQuad quad{{static_cast<float>(layout.px[col]), static_cast<float>(layout.py[row + 1])},
                            {static_cast<float>(dw), 0},
                            {0, -static_cast<float>(dh)}};
      if (!RasterQuad(ctx.direct, clipped ? &clip : nullptr, texture, PixelRect{r.x + sx0, r.y + sy0, sw, sh}, quad,
                      tint, true))
        return false;
    }
  return true;
}

static Mat4 SubQuad(const Mat4& toWorld, float x, float y, float w, float h) {
  return toWorld * Mat4::TRS({x, y, 0}, Quat::Identity(), {w, h, 1});
}

// A GPU draws the nine slices of a panel as one mesh: a 4 x 4 grid of
// corners, one draw instead of nine (a gallery of framed cells has dozens).
// False (nothing drawn) when a slice is inverted, which the nine copies skip.
// sx, sy: source columns and rows (texture pixels of the full-size picture,
// rows from the top), scaled by kx, ky into `tex`; tx, ty: the same lines in
// world units from the pivot offset (ox, oy), rows y up.
static bool DrawSlicedGeometry(RenderContext& ctx, SDL_Texture* tex, const PixelRect& r, const float sx[4],
                               const float sy[4], float kx, float ky, const Mat4& toWorld, float ox, float oy,
                               const float tx[4], const float ty[4], Color tint) {
  for (int i = 0; i < 3; ++i)
    if (sx[i + 1] < sx[i] || sy[i + 1] < sy[i] || tx[i + 1] < tx[i] || ty[i] < ty[i + 1]) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
  const SDL_Color col{Color::To8(tint.r), Color::To8(tint.g), Color::To8(tint.b), Color::To8(tint.a)};
  if (col.a == 0) return true;
  // Upright, the slices' edges snap to whole pixels as copies do.
  const Vec2 c00 = ctx.ToPixels(toWorld.MultiplyPoint({ox, oy, 0}));
  const Vec2 c10 = ctx.ToPixels(toWorld.MultiplyPoint({ox + 1, oy, 0}));
  const Vec2 c01 = ctx.ToPixels(toWorld.MultiplyPoint({ox, oy + 1, 0}));
  const bool upright =
      std::fabs(c10.y - c00.y) < 1e-4f && std::fabs(c01.x - c00.x) < 1e-4f && c10.x > c00.x && c01.y < c00.y;
  SDL_Vertex v[16];
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c) {
      Vec2 p = ctx.ToPixels(toWorld.MultiplyPoint({ox + tx[c], oy + ty[row], 0}));
      if (upright) p = {std::round(p.x), std::round(p.y)};
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
      v[row * 4 + c] = {{p.x, p.y}, col, {(r.x + sx[c]) * kx / tw, (r.y + sy[row]) * ky / th}};
    }
  }
  if (maxX < 0 || maxY < 0 || minX > ctx.targetWidth || minY > ctx.targetHeight) return true;
  int idx[54];
  int n = 0;
  for (int row = 0; row < 3; ++row) {
    for (int c = 0; c < 3; ++c) {
      const int a = row * 4 + c;
      for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) idx[n++] = k;
    }
  }
  // Vertex colours carry the tint; a picture copied unblended fades blended.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(tex, &mode);
  const bool restore = mode == SDL_BLENDMODE_NONE && col.a < 255;
  if (restore) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  Graphics::CountDrawCall();
  DrawCalls::Geometry(ctx.sdl, tex, v, 16, idx, n);
  if (restore) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  return true;
}

// Where the nine pieces of `sprite` land when it is drawn upright and big on
// the software screen, drawn from one composed copy: false otherwise.
static bool CopiedSliceLayout(const RenderContext& ctx, const Sprite& sprite, const Mat4& toWorld, Vec2 size,
                              Vec2 pivot, float borderScale, SliceLayout& layout) {
  if (ctx.accelerated || !ctx.toScreen || !sprite.texture || !sprite.hasBorder()) return false;
  const PixelRect& r = sprite.rect;
  const float ox = -pivot.x * size.x, oy = -pivot.y * size.y;
  const float bl = sprite.border[0], bb = sprite.border[1], br = sprite.border[2], bt = sprite.border[3];
  const float sx[4] = {0, bl, r.w - br, static_cast<float>(r.w)};
  const float sy[4] = {0, bt, r.h - bb, static_cast<float>(r.h)};
  float wl = bl * borderScale, wr = br * borderScale, wb = bb * borderScale, wt = bt * borderScale;
  const float fx = (wl + wr) > size.x && wl + wr > 0 ? size.x / (wl + wr) : 1.0f;
  const float fy = (wb + wt) > size.y && wb + wt > 0 ? size.y / (wb + wt) : 1.0f;
  wl *= fx;
  wr *= fx;
  wb *= fy;
  wt *= fy;
  const float tx[4] = {0, wl, size.x - wr, size.x};
  const float ty[4] = {size.y, size.y - wt, wb, 0};
  layout.rect = r;
  bool upright = true;
  const Vec2 c0 = ctx.ToPixels(toWorld.MultiplyPoint({ox, oy, 0}));
  for (int i = 0; i < 4; ++i) {
    layout.sx[i] = sx[i];
    layout.sy[i] = sy[i];
    Vec2 cx = ctx.ToPixels(toWorld.MultiplyPoint({ox + tx[i], oy, 0}));
    Vec2 cy = ctx.ToPixels(toWorld.MultiplyPoint({ox, oy + ty[i], 0}));
    upright = upright && std::fabs(cx.y - c0.y) < 0.01f && std::fabs(cy.x - c0.x) < 0.01f;
    layout.px[i] = static_cast<int>(std::lround(cx.x));
    layout.py[i] = static_cast<int>(std::lround(cy.y));
  }
  return upright && layout.px[3] > layout.px[0] && layout.py[3] > layout.py[0] &&
         (layout.px[3] - layout.px[0]) * (layout.py[3] - layout.py[0]) > 128 * 128;
}

void PrepareSlicedCopy(RenderContext& ctx, const Sprite& sprite, const Mat4& toWorld, Vec2 size, Vec2 pivot,
                       float borderScale) {
  SliceLayout layout{};
  if (!CopiedSliceLayout(ctx, sprite, toWorld, size, pivot, borderScale, layout)) return;
  const long frame = World::current() ? World::current()->time().frameCount : 0;
  if (Texture* copy = SlicedCopy(*sprite.texture, layout, frame); copy && copy->Upload(ctx.sdl, 1.0f))
    copy->ReleasePixels();  // the renderer copy holds them
}

void DrawSpriteQuad(RenderContext& ctx, const Sprite& sprite, const Mat4& toWorld, Vec2 size, Vec2 pivot, Color tint,
                    bool sliced, float borderScale) {
  if (!sprite.texture) return;
  // On-screen size against texture size decides whether a reduced copy is used.
  Vec2 a = ctx.ToPixels(toWorld.MultiplyPoint({0, 0, 0}));
  Vec2 b = ctx.ToPixels(toWorld.MultiplyPoint({size.x, 0, 0}));
  float drawScale = sprite.rect.w > 0 ? (b - a).Length() / static_cast<float>(sprite.rect.w) : 1.0f;
  if (sliced && sprite.hasBorder()) drawScale = std::max(drawScale, borderScale * sprite.pixelsPerUnit);
  // Uploaded only when drawn from: a picture always drawn from a copy made
  // at its drawn size keeps no renderer copy of its own.
  SDL_Texture* tex = nullptr;
  float kx = 1, ky = 1;
  // Turned on the software screen, a picture is rasterised straight from its
  // pixels (at this scale): a renderer copy would go unused.
  auto pixelsOnly = [&](const Texture*& pixels) {
    pixels = &sprite.texture->PixelsFor(drawScale);
    kx = static_cast<float>(pixels->width()) / static_cast<float>(sprite.texture->width());
    ky = static_cast<float>(pixels->height()) / static_cast<float>(sprite.texture->height());
  };
  auto upload = [&] {
    tex = sprite.texture->Upload(ctx.sdl, drawScale);
    if (!tex) return false;
    // A reduced copy has half the pixels: scale the source rectangle with it,
    // on each axis (an odd side halves to one more than half).
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    kx = static_cast<float>(tw) / static_cast<float>(sprite.texture->width());
    ky = static_cast<float>(th) / static_cast<float>(sprite.texture->height());
    return true;
  };
  auto srcRect = [&](float x, float y, float w, float h) {
    return SDL_Rect{static_cast<int>(std::lround(x * kx)), static_cast<int>(std::lround(y * ky)),
                    std::max(1, static_cast<int>(std::lround(w * kx))),
                    std::max(1, static_cast<int>(std::lround(h * ky)))};
  };
  const PixelRect& r = sprite.rect;
  float ox = -pivot.x * size.x, oy = -pivot.y * size.y;
  if (!sliced || !sprite.hasBorder()) {
    Mat4 quad = SubQuad(toWorld, ox, oy, size.x, size.y);
    // A whole picture drawn upright at a steady size other than its own is
    // drawn from a copy made at that size.
    Vec2 q00 = ctx.ToPixels(quad.MultiplyPoint({0, 0, 0})), q11 = ctx.ToPixels(quad.MultiplyPoint({1, 1, 0}));
    Vec2 q10 = ctx.ToPixels(quad.MultiplyPoint({1, 0, 0}));
    bool upright = std::fabs(q10.y - q00.y) < 0.01f && q11.x > q00.x && q11.y < q00.y;
    // The size the blit will have: from the same rounded edges it snaps to.
    int pw = static_cast<int>(std::lround(q11.x)) - static_cast<int>(std::lround(q00.x));
    int ph = static_cast<int>(std::lround(q00.y)) - static_cast<int>(std::lround(q11.y));
    bool wholeTexture = r.x == 0 && r.y == 0 && r.w == sprite.texture->width() && r.h == sprite.texture->height();
    if (!ctx.accelerated && upright && wholeTexture && (pw != r.w || ph != r.h) && std::abs(pw - r.w) <= 1 &&
        std::abs(ph - r.h) <= 1) {
      // Off its own size only by the rounding of its edges (a backdrop
      // centred on a half pixel): blitted 1:1 from the rounded top left,
      // neither stretched nor copied at a size one pixel different.
      const float qw = q11.x - q00.x, qh = q00.y - q11.y;
      const float left = static_cast<float>(std::lround(q00.x)), top = static_cast<float>(std::lround(q11.y));
      quad = SubQuad(quad, (left - q00.x) / qw, (q00.y - (top + r.h)) / qh, r.w / qw, r.h / qh);
      if (!upload()) return;
      DrawTexturedQuad(ctx, tex, srcRect(r.x, r.y, r.w, r.h), quad, tint);
      sprite.texture->ReleasePixels();  // the renderer copy holds them
      return;
    }
    if (!ctx.accelerated && upright && wholeTexture && (pw != r.w || ph != r.h) && pw * ph >= 32 * 32) {
      long frame = World::current() ? World::current()->time().frameCount : 0;
      if (Texture* copy = sprite.texture->ScaledCopy(pw, ph, frame)) {
        if (SDL_Texture* ct = copy->Upload(ctx.sdl, 1.0f)) {
          copy->ReleasePixels();  // the renderer copy holds them
          DrawTexturedQuad(ctx, ct, SDL_Rect{0, 0, pw, ph}, quad, tint);
          sprite.texture->ReleaseGpuUnlessDrawnLately();
          return;
        }
      }
    }
    // A big picture turned or magnified: straight into the screen, only
    // where it shows (the renderer would first scale all of it).
    Vec2 q01 = ctx.ToPixels(quad.MultiplyPoint({0, 1, 0}));
    Vec2 qx = q10 - q00, qy = q01 - q00;
    float area = std::fabs(qx.x * qy.y - qx.y * qy.x);
    // So is one still held as premultiplied words while it shrinks (a hand
    // turning as it zooms out of a close-up), down to where its half copy
    // takes over: a renderer copy would first read its pixels again, two
    // more copies of a big picture for a few frames.
    const bool fromHeldWords =
        drawScale >= 0.5f && (!upright || pw != r.w || ph != r.h) && sprite.texture->premultipliedHeld();
    if (ctx.direct && (((!upright || drawScale > 1.05f) && drawScale >= 0.6f) || fromHeldWords) &&
        area > 200.0f * 200.0f) {
      SDL_RenderFlush(ctx.sdl);
      Graphics::CountDrawCall();
      // Masks set their clip on the renderer; the direct path keeps to it.
      SDL_Rect clip{};
      bool clipped = SDL_RenderIsClipEnabled(ctx.sdl) == SDL_TRUE;
      if (clipped) SDL_RenderGetClipRect(ctx.sdl, &clip);
      if (RasterQuad(ctx.direct, clipped ? &clip : nullptr, *sprite.texture, r, DirectQuad{q00, qx, qy}, tint)) {
        // Drawn from its premultiplied words: a big picture (a zoomed hand)
        // is not held a third time by the renderer.
        sprite.texture->ReleaseGpuUnlessDrawnLately();
        return;
      }
    }
    if (ctx.direct && !ctx.accelerated && !CopiedUpright(qx, qy)) {
      const Texture* pixels = nullptr;
      pixelsOnly(pixels);
      DrawTexturedQuad(ctx, nullptr, srcRect(r.x, r.y, r.w, r.h), quad, tint, pixels);
      return;
    }
    if (!upload()) return;
    DrawTexturedQuad(ctx, tex, srcRect(r.x, r.y, r.w, r.h), quad, tint, &sprite.texture->SourceFor(drawScale));
    return;
  }
  const float bl = sprite.border[0], bb = sprite.border[1], br = sprite.border[2], bt = sprite.border[3];
  // Source columns/rows in pixels (y down) and target in world units (y up).
  float sx[4] = {0, bl, r.w - br, static_cast<float>(r.w)};
  float sy[4] = {0, bt, r.h - bb, static_cast<float>(r.h)};  // from the top
  float wl = bl * borderScale, wr = br * borderScale, wb = bb * borderScale, wt = bt * borderScale;
  // Borders shrink together when the target is smaller than both borders.
  float fx = (wl + wr) > size.x && wl + wr > 0 ? size.x / (wl + wr) : 1.0f;
  float fy = (wb + wt) > size.y && wb + wt > 0 ? size.y / (wb + wt) : 1.0f;
  wl *= fx;
  wr *= fx;
  wb *= fy;
  wt *= fy;
  float tx[4] = {0, wl, size.x - wr, size.x};
  float ty[4] = {size.y, size.y - wt, wb, 0};  // matching sy rows, y up
  // Upright and big on the software screen: one copy composed at this size.
  SliceLayout layout{};
  if (CopiedSliceLayout(ctx, sprite, toWorld, size, pivot, borderScale, layout)) {
    long frame = World::current() ? World::current()->time().frameCount : 0;
    if (Texture* copy = SlicedCopy(*sprite.texture, layout, frame)) {
      if (SDL_Texture* ct = copy->Upload(ctx.sdl, 1.0f)) {
        copy->ReleasePixels();  // the renderer copy holds them
        DrawTexturedQuad(ctx, ct, SDL_Rect{0, 0, copy->width(), copy->height()},
                         SubQuad(toWorld, ox, oy, size.x, size.y), tint);
        sprite.texture->ReleaseGpuUnlessDrawnLately();
        return;
      }
    }
    // Until its copy is made, a big panel goes straight into the screen,
    // piece by piece on the copy's own pixel edges: SDL's software
    // renderer would stretch each blended piece through temporary surfaces.
    if (ctx.direct && drawScale >= 0.5f && RasterSlicesIntoScreen(ctx, *sprite.texture, layout, tint)) {
      sprite.texture->ReleaseGpuUnlessDrawnLately();
      return;
    }
  }
  // Turned slices go straight into the screen too (a panel spinning away).
  const Texture* pixels = nullptr;
  const Vec2 s00 = ctx.ToPixels(toWorld.MultiplyPoint({ox, oy, 0})), s10 = ctx.ToPixels(toWorld.MultiplyPoint({ox + 1, oy, 0}));
  if (ctx.direct && !ctx.accelerated && (std::fabs(s10.y - s00.y) >= 0.01f || s10.x <= s00.x)) {
    pixelsOnly(pixels);
  } else {
    if (!upload()) return;
    if (ctx.accelerated && DrawSlicedGeometry(ctx, tex, r, sx, sy, kx, ky, toWorld, ox, oy, tx, ty, tint)) return;
    pixels = &sprite.texture->SourceFor(drawScale);
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
      float tw2 = tx[col + 1] - tx[col], th2 = ty[row] - ty[row + 1];
      if (sw <= 0 || sh <= 0 || tw2 <= 0 || th2 <= 0) continue;
      DrawTexturedQuad(ctx, tex, srcRect(r.x + sx[col], r.y + sy[row], sw, sh),
                       SubQuad(toWorld, ox + tx[col], oy + ty[row + 1], tw2, th2), tint, pixels);
    }
  }
}

}  // namespace eng
