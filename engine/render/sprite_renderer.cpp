#include "engine/render/sprite_renderer.h"

#include <algorithm>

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
  if (flipX || flipY) m = m * Mat4::TRS({}, Quat::Identity(), {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1});
  DrawSpriteQuad(ctx, *sprite_, m, localSize(), sprite_->pivot, color_, drawMode == DrawMode::Sliced,
                 1.0f / sprite_->pixelsPerUnit);
}

}  // namespace eng
