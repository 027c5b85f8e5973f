/*
 * Resolves a UI element's canvas, sort key, visibility, hit test and clip before any picture is
 * drawn. Draw brings canvas placement and layouts up to date first, then intersects the masks,
 * culls, and hands matrix, rect and tint to the subclass's DrawGraphic. Sorting, visibility and
 * drawing share one canvas lookup, cached on the graphic by drawing pass number.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace eng {

void Graphic::Awake() { RectOf(gameObject()); }

Canvas* Graphic::canvas() const {
  if (!Graphics::drawing()) return gameObject().GetComponentInParent<Canvas>();
  // The pass number marks the cache as valid, not the pointer, so a graphic without a canvas also
  // searches only once per pass.
  if (canvasPass_ != Graphics::drawPass()) {
    passCanvas_ = gameObject().GetComponentInParent<Canvas>();
    canvasPass_ = Graphics::drawPass();
  }
  return passCanvas_;
}

Color Graphic::effectiveColor() const {
  Color c = color_ * stateTint_;
  c.a *= CanvasGroup::AlphaAt(transform());
  return c;
}

Renderer::SortKey Graphic::sortKey() const {
  Canvas* c = canvas();
  if (!c) return {sortingLayerValue(), sortingOrder(), 0, true};
  // The nearest canvas decides, not the root, so a nested canvas can sort its graphics separately.
  // The graphic's own layer and order count only without a canvas.
  return {c->sortingLayerValue(), c->sortingOrder, 0, true};
}

bool Graphic::VisibleTo(const Camera* camera) const {
  Canvas* c = canvas();
  if (!c) return false;
  // Must come before the null check: a null camera stands for the overlay pass here.
  if (c->drawnAsOverlay()) return camera == nullptr;
  if (!camera) return false;
  if (c->rootCanvas()->renderMode == Canvas::RenderMode::ScreenSpaceCamera) return camera == c->renderCamera();
  return Renderer::VisibleTo(camera);
}

bool Graphic::Raycast(Vec2 screen) const {
  return rectTransform().ContainsScreenPoint(screen) && RectMask2D::PassesAt(transform(), screen);
}

float Graphic::CanvasPixelsPerUnit(const RenderContext& ctx) const {
  Canvas* c = canvas();
  if (!c) return 1;
  const Mat4& m = c->rootCanvas()->transform().localToWorld();
  // Subtracting two projected points one unit apart cancels the canvas's position, and the length
  // stays right when it is rotated. Points landing at (100, 50) and (102, 50) give 2.
  Vec2 a = ctx.ToPixels(m.MultiplyPoint({0, 0, 0}));
  Vec2 b = ctx.ToPixels(m.MultiplyPoint({1, 0, 0}));
  return std::max(1e-4f, (b - a).Length());
}

namespace {

// Intersection of every active mask's screen box above `t`, in target pixels.
// False when something clips it away entirely.
bool MaskClip(const Transform& t, const RenderContext& ctx, bool& clipping, SDL_Rect& clip) {
  clipping = ctx.clipping;
  clip = ctx.clip;
  // Starts at `t` itself, so a mask on the graphic's own object clips it too.
  for (const Transform* p = &t; p; p = p->parent()) {
    auto* mask = p->gameObject().GetComponent<RectMask2D>();
    if (!mask || !mask->isActiveAndEnabled()) continue;
    auto* rt = p->gameObject().GetComponent<RectTransform>();
    if (!rt) continue;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec3 w : rt->GetWorldCorners()) {
      Vec2 px = ctx.ToPixels(w);
      x0 = std::min(x0, px.x);
      x1 = std::max(x1, px.x);
      y0 = std::min(y0, px.y);
      y1 = std::max(y1, px.y);
    }
    SDL_Rect r{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    // Width comes from rounded edges, not a rounded width: 10.4 to 20.6 becomes 10 to 21, width
    // 11, so neighbouring masks share an edge.
    r.w = static_cast<int>(std::lround(x1)) - r.x;
    r.h = static_cast<int>(std::lround(y1)) - r.y;
    if (clipping) {
      SDL_Rect both;
      if (!SDL_IntersectRect(&clip, &r, &both)) return false;
      clip = both;
    } else {
      clip = r;
      clipping = true;
    }
    // Catches an empty first mask, which skipped the intersection above.
    if (clip.w <= 0 || clip.h <= 0) return false;
  }
  return true;
}

// Whether the rect `r` under `m` lies wholly outside `area` (target pixels).
bool OutsideOf(const RenderContext& ctx, const Mat4& m, const Rect& r, const SDL_Rect& area) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec3 corner : {Vec3{r.x, r.y, 0}, Vec3{r.xMax(), r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0}}) {
    const Vec2 px = ctx.ToPixels(m.MultiplyPoint(corner));
    x0 = std::min(x0, px.x);
    x1 = std::max(x1, px.x);
    y0 = std::min(y0, px.y);
    y1 = std::max(y1, px.y);
  }
  // A pixel of slack: edges are rounded when drawn.
  return x1 < area.x - 1 || y1 < area.y - 1 || x0 > area.x + area.w + 1 || y0 > area.y + area.h + 1;
}

}  // namespace

void Graphic::Draw(RenderContext& ctx) {
  Canvas* c = canvas();
  if (!c) return;
  // Has to run before any matrix or corner is read, since masks, culling and drawing all use them.
  c->rootCanvas()->UpdatePlacement();
  // Children may have been added or activated since the last LateUpdate.
  LayoutGroup::EnsureAboveForDrawing(transform());
  bool clipping;
  SDL_Rect clip;
  if (!MaskClip(transform(), ctx, clipping, clip)) return;
  const Mat4& m = transform().localToWorld();
  const Rect r = rectTransform().rect();
  if (DrawsInsideRect() && OutsideOf(ctx, m, r, clipping ? clip : SDL_Rect{0, 0, ctx.targetWidth, ctx.targetHeight}))
    return;
  Color tint = effectiveColor();
  if (tint.a <= 0) return;
  if (clipping) SDL_RenderSetClipRect(ctx.sdl, &clip);
  DrawGraphic(ctx, m, r, tint);
  // Puts back the context's own clip, or none, so the next graphic does not inherit these masks.
  // The early returns above come before the clip is set and need no restoring.
  if (clipping) SDL_RenderSetClipRect(ctx.sdl, ctx.clipping ? &ctx.clip : nullptr);
}

}  // namespace eng
