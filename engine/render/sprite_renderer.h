#pragma once
// Draws a sprite in the world at its object's transform.
#include "engine/core/colorable.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

class SpriteRenderer : public Renderer, public Colorable {
 public:
  enum class DrawMode { Simple, Sliced };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }
  bool flipX = false, flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};  // world size when Sliced

  // World-space size of what is drawn (before the transform's scale).
  Vec2 localSize() const;
  // World-space bounds (axis aligned) of the drawn quad.
  Rect worldBounds() const;
  void Draw(RenderContext& ctx) override;
  bool CoversTarget(const RenderContext& ctx) const override;

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
};

}  // namespace eng
