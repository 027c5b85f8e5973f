#pragma once
// A flat rectangular mesh drawn with a material (the paint canvases use a
// masked one). The quad spans `size` world units around its pivot.
#include "engine/core/colorable.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace eng {

class QuadRenderer : public Renderer, public Colorable {
 public:
  MaterialPtr material = std::make_shared<Material>();
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Color color() const override { return material ? material->color : Color::White(); }
  void SetColor(Color c) override {
    if (material) material->color = c;
  }
  void Draw(RenderContext& ctx) override;
};

}  // namespace eng
