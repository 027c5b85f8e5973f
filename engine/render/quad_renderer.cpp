/*
 * Draws a material's display picture stretched over the quad's size by handing DrawSpriteQuad a
 * temporary sprite that covers the whole texture.
 */
#include "engine/render/quad_renderer.h"

#include "engine/core/game_object.h"

namespace eng {

void QuadRenderer::Draw(RenderContext& ctx) {
  if (!material) return;
  TexturePtr tex = material->DisplayTexture();
  if (!tex) return;
  Sprite s;
  s.texture = tex;
  s.rect = {0, 0, tex->width(), tex->height()};
  s.pixelsPerUnit = static_cast<float>(tex->width()) / size.x;
  DrawSpriteQuad(ctx, s, transform().localToWorld(), size, pivot, material->color, false, 1);
}

}  // namespace eng
