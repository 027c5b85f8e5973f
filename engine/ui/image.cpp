#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/draw_calls.h"
#include "engine/render/graphics.h"

namespace eng {

namespace {

// Shown by images without a sprite. Not 1 x 1: SDL's clipped scaled blit
// works out the source part in whole pixels, and a tiny source stretched over
// a large rect then loses the clipped piece entirely.
const Sprite& WhiteSprite() {
  static SpritePtr s = [] {
    auto tex = std::make_shared<Texture>(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255), "ui-white");
    return Sprite::Create(tex, {0.5f, 0.5f}, 100, "ui-white");
  }();
  return *s;
}

Mat4 Translated(const Mat4& m, float x, float y) { return m * Mat4::TRS({x, y, 0}, Quat::Identity(), {1, 1, 1}); }

}  // namespace

void Image::SetNativeSize() {
  if (!sprite_ || sprite_->pixelsPerUnit <= 0) return;
  float k = sprite_->pixelsPerUnit / 100.0f;
  RectTransform& rt = rectTransform();
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(sprite_->rect.w) / k);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(sprite_->rect.h) / k);
}

Rect Image::drawnRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect || !sprite_ || type == Type::Sliced || sprite_->rect.h <= 0 || r.height <= 0) return r;
  float aspect = static_cast<float>(sprite_->rect.w) / static_cast<float>(sprite_->rect.h);
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void Image::DrawGraphic(RenderContext& ctx, const Mat4& m, const Rect&, Color tint) {
  const Sprite& s = sprite_ && sprite_->texture ? *sprite_ : WhiteSprite();
  Rect r = drawnRect();
  if (r.width <= 0 || r.height <= 0) return;
  if (type == Type::Filled) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
      DrawRadial(ctx, s, m, r, tint);
      return;
    }
    // Horizontal: a narrower cut of the sprite into a narrower rect, so the
    // visible part is not squeezed.
    Sprite cut = s;
    int w = std::max(1, static_cast<int>(std::lround(s.rect.w * f)));
    if (fillOrigin == FillOrigin::Right) cut.rect.x = s.rect.x + s.rect.w - w;
    cut.rect.w = w;
    float dw = r.width * f;
    float x = fillOrigin == FillOrigin::Right ? r.xMax() - dw : r.x;
    DrawSpriteQuad(ctx, cut, Translated(m, x, r.y), {dw, r.height}, {0, 0}, tint, false, 1);
    return;
  }
  // A plain colour on the screen is a filled rectangle (captures keep the
  // picture path, so saved pictures stay as they were).
  if (s.texture.get() == WhiteSprite().texture.get() && ctx.toScreen &&
      FillUprightQuad(ctx, Translated(m, r.x, r.y) * Mat4::TRS({}, Quat::Identity(), {r.width, r.height, 1}), tint))
    return;
  bool sliced = type == Type::Sliced;
  float borderScale = 100.0f / (s.pixelsPerUnit * std::max(1e-4f, pixelsPerUnitMultiplier));
  if (prepareOnly) {
    if (sliced) PrepareSlicedCopy(ctx, s, Translated(m, r.x, r.y), {r.width, r.height}, {0, 0}, borderScale);
    return;
  }
  DrawSpriteQuad(ctx, s, Translated(m, r.x, r.y), {r.width, r.height}, {0, 0}, tint, sliced, borderScale);
}

void Image::DrawRadial(RenderContext& ctx, const Sprite& s, const Mat4& m, const Rect& r, Color tint) const {
  SDL_Texture* tex = s.texture->Upload(ctx.sdl, 1.0f);
  if (!tex) return;
  float f = std::clamp(fillAmount, 0.0f, 1.0f);
  float dir = fillClockwise ? -1.0f : 1.0f;
  // Angles in the rect's normalised square, so the corners sit at 45 degrees.
  const float start = 90.0f;
  float sweep = 360.0f * f;
  std::vector<float> angles{start};
  for (float corner = 45; corner < 360; corner += 90) {
    // The corners crossed on the way, in sweep order.
    float along = std::fmod((corner - start) * dir + 720.0f, 360.0f);
    if (along > 0 && along < sweep) angles.push_back(start + along * dir);
  }
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - start) * dir < (b - start) * dir; });
  angles.push_back(start + sweep * dir);

  float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
  SDL_Color col{Color::To8(tint.r), Color::To8(tint.g), Color::To8(tint.b), Color::To8(tint.a)};
  auto vertex = [&](float nx, float ny) {  // nx, ny in [0,1] over the rect
    Vec2 p = ctx.ToPixels(m.MultiplyPoint({r.x + nx * r.width, r.y + ny * r.height, 0}));
    float u = (static_cast<float>(s.rect.x) + nx * static_cast<float>(s.rect.w)) / tw;
    float v = (static_cast<float>(s.rect.y) + (1 - ny) * static_cast<float>(s.rect.h)) / th;
    return SDL_Vertex{{p.x, p.y}, col, {u, v}};
  };
  std::vector<SDL_Vertex> verts{vertex(0.5f, 0.5f)};
  for (float a : angles) {
    float c = std::cos(a * kDeg2Rad), sn = std::sin(a * kDeg2Rad);
    float k = 1.0f / std::max(std::fabs(c), std::fabs(sn));
    verts.push_back(vertex(0.5f + 0.5f * c * k, 0.5f + 0.5f * sn * k));
  }
  std::vector<int> idx;
  for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  Graphics::CountDrawCall();
  DrawCalls::Geometry(ctx.sdl, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(texture_->width()));
  rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(texture_->height()));
}

void RawImage::DrawGraphic(RenderContext& ctx, const Mat4& m, const Rect& r, Color tint) {
  TexturePtr shown = material_ && material_->mainTexture() ? material_->DisplayTexture() : texture_;
  if (!shown || r.width <= 0 || r.height <= 0) return;
  float w = static_cast<float>(shown->width()), h = static_cast<float>(shown->height());
  SDL_Rect src{static_cast<int>(std::lround(uvRect.x * w)),
               static_cast<int>(std::lround((1 - uvRect.y - uvRect.height) * h)),
               std::max(1, static_cast<int>(std::lround(uvRect.width * w))),
               std::max(1, static_cast<int>(std::lround(uvRect.height * h)))};
  if (ctx.toScreen && src.x == 0 && src.y == 0 && src.w == shown->width() && src.h == shown->height()) {
    // The whole picture on the screen: drawn as a sprite, so a steady size
    // gets a copy made at that size instead of a stretch every frame.
    Sprite whole;
    whole.texture = shown;
    whole.rect = {0, 0, shown->width(), shown->height()};
    DrawSpriteQuad(ctx, whole, Translated(m, r.x, r.y), {r.width, r.height}, {0, 0}, tint, false, 1);
    return;
  }
  SDL_Texture* tex = shown->Upload(ctx.sdl, 1.0f);
  Mat4 quad = m * Mat4::TRS({r.x, r.y, 0}, Quat::Identity(), {r.width, r.height, 1});
  DrawTexturedQuad(ctx, tex, src, quad, tint);
}

}  // namespace eng
