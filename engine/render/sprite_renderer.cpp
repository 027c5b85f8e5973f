/*
 * Places a sprite's quad in the world through its object's transform, for drawing, for bounds and
 * for telling whether it hides the whole target. All three take the quad's size from localSize()
 * and measure its corners from the pivot, which sits at the local origin.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace eng {

Vec2 SpriteRenderer::localSize() const {
  if (drawMode == DrawMode::Sliced) return size;
  return sprite_ ? sprite_->sizeInUnits() : Vec2{};
}

Rect SpriteRenderer::worldBounds() const {
  if (!sprite_) return {};
  Vec2 s = localSize();
  Vec2 pv = sprite_->pivot;
  const Mat4& m = transform().localToWorld();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (float cx : {0.0f, 1.0f})
    for (float cy : {0.0f, 1.0f}) {
      // With s.x = 2 and pv.x = 0.5, local x runs from -1 to 1. All four corners are needed, since
      // a rotation can make any one the extreme.
      Vec3 p = m.MultiplyPoint({(cx - pv.x) * s.x, (cy - pv.y) * s.y, 0});
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!sprite_ || color_.a <= 0) return;
  Mat4 m = transform().localToWorld();
  // Multiplied on the right, the mirroring happens in local space, before the object's own
  // rotation and position.
  if (flipX || flipY) m = m * Mat4::TRS({}, Quat::Identity(), {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1});
  DrawSpriteQuad(ctx, *sprite_, m, localSize(), sprite_->pivot, color_, drawMode == DrawMode::Sliced,
                 1.0f / sprite_->pixelsPerUnit);
}

bool SpriteRenderer::CoversTarget(const RenderContext& ctx) const {
  if (!sprite_ || !sprite_->texture || color_.a < 0.999f || flipX || flipY || drawMode == DrawMode::Sliced) return false;
  const Texture& tex = *sprite_->texture;
  const PixelRect& r = sprite_->rect;
  // opaque() speaks for the whole texture, so the sprite must use all of it; it comes last because
  // it may scan every pixel.
  if (r.x != 0 || r.y != 0 || r.w != tex.width() || r.h != tex.height() || !tex.opaque()) return false;
  // Upright, and its snapped edges (as the blit rounds them) reach every side.
  const Mat4& m = transform().localToWorld();
  const Vec2 s = localSize(), pv = sprite_->pivot;
  const Vec2 p00 = ctx.ToPixels(m.MultiplyPoint({-pv.x * s.x, -pv.y * s.y, 0}));
  const Vec2 p10 = ctx.ToPixels(m.MultiplyPoint({(1 - pv.x) * s.x, -pv.y * s.y, 0}));
  const Vec2 p11 = ctx.ToPixels(m.MultiplyPoint({(1 - pv.x) * s.x, (1 - pv.y) * s.y, 0}));
  // Pixel y grows downwards, so the top corner p11 has the smaller y; quarter and half turns fail
  // here.
  const bool upright = std::fabs(p10.y - p00.y) < 0.01f && std::fabs(p10.x - p11.x) < 0.01f && p11.x > p00.x &&
                       p11.y < p00.y;
  // A left edge at 0.4 rounds to 0 and covers; at 0.5 it rounds to 1 and leaves a column bare.
  return upright && std::lround(p00.x) <= 0 && std::lround(p11.y) <= 0 && std::lround(p11.x) >= ctx.targetWidth &&
         std::lround(p00.y) >= ctx.targetHeight;
}

}  // namespace eng
