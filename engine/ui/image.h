#pragma once
// Image: a sprite drawn into its rect (a plain coloured rect without one).
// RawImage: a whole texture or a part of it, e.g. a painted picture.
// Both hold shared pointers to what they show; main thread only.
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Radial360 };
  // Horizontal fills grow from the left (or the right); radial fills sweep
  // clockwise from the top (or counter-clockwise).
  enum class FillOrigin { Left, Right, Top };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  Type type = Type::Simple;
  // Simple and Filled: fit the sprite's shape inside the rect, centred.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0..1
  // Sliced: sprite border pixels per canvas unit are pixelsPerUnit/100 times this.
  float pixelsPerUnitMultiplier = 1;
  // Sliced: draws nothing, only keeps ready the composed copy the software
  // screen draws the same picture from at this place and size (a panel about
  // to open then draws from it on its first frame).
  bool prepareOnly = false;

  // Rect size = sprite pixels / (pixelsPerUnit / 100), in canvas units.
  void SetNativeSize();
  // The part of the rect the sprite is drawn into (preserveAspect applied).
  Rect drawnRect() const;

 protected:
  void DrawGraphic(RenderContext& ctx, const Mat4& m, const Rect& r, Color tint) override;
  bool DrawsInsideRect() const override { return true; }

 private:
  void DrawRadial(RenderContext& ctx, const Sprite& s, const Mat4& m, const Rect& r, Color tint) const;
  SpritePtr sprite_;
};

class RawImage final : public Graphic {
 public:
  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr t) { texture_ = std::move(t); }
  // With a material, what it displays is drawn instead of the texture (a
  // "Masked" material shows its "_MainTex" through its "_MaskTex").
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
  // Part of the texture shown, as fractions with (0,0) at the lower left.
  Rect uvRect{0, 0, 1, 1};
  // Rect size = texture pixels, in canvas units.
  void SetNativeSize();

 protected:
  void DrawGraphic(RenderContext& ctx, const Mat4& m, const Rect& r, Color tint) override;
  bool DrawsInsideRect() const override { return true; }

 private:
  TexturePtr texture_;
  MaterialPtr material_;
};

}  // namespace eng
