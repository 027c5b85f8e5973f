#pragma once
// Graphic: the base of every UI renderer (Image, RawImage, Text). A graphic
// draws into its RectTransform's rect, sorts with its canvas's sorting layer
// and order and otherwise in hierarchy order, is clipped by RectMask2D
// ancestors and faded by CanvasGroup ancestors. Owned by its object like any
// component; main thread only.
#include "engine/core/colorable.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class Canvas;

class Graphic : public Renderer, public Colorable {
 public:
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }
  // Whether the event system can hit this graphic (invisible ones included).
  bool raycastTarget = true;

  // Multiplier owned by a Selectable's transition, kept apart from color()
  // so game code and fades never fight with press feedback.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color c) { stateTint_ = c; }
  // What is drawn: color x state tint x canvas-group alpha.
  Color effectiveColor() const;

  RectTransform& rectTransform() const { return RectOf(gameObject()); }
  // Nearest canvas above (or on) this object; nullptr outside a canvas.
  Canvas* canvas() const;

  SortKey sortKey() const override;
  bool VisibleTo(const Camera* camera) const override;
  // Rect contains the point and no RectMask2D above clips it away.
  virtual bool Raycast(Vec2 screen) const;
  // Clips, then calls DrawGraphic; not drawn outside a canvas or when fully clipped.
  void Draw(RenderContext& ctx) final;

 protected:
  void Awake() override;
  // Draws the rect `r` (local units) with `m` = localToWorld.
  virtual void DrawGraphic(RenderContext& ctx, const Mat4& m, const Rect& r, Color tint) = 0;
  // True for graphics that never draw outside their rect (pictures; not text,
  // which may overflow it): those wholly outside the clip are not drawn at
  // all, so a long scrolled row costs only the cells in view.
  virtual bool DrawsInsideRect() const { return false; }
  // Target pixels per canvas unit of the canvas this graphic belongs to: the
  // real screen scale, without the element's own scale (so text stays cached
  // through press feedback and scale tweens).
  float CanvasPixelsPerUnit(const RenderContext& ctx) const;

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  // The canvas found in the current drawing pass: sorting, culling and
  // drawing each ask for it, and the hierarchy cannot change within a pass.
  mutable Canvas* passCanvas_ = nullptr;
  mutable unsigned long canvasPass_ = 0;
};

}  // namespace eng
