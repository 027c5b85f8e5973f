/*
 * Works out a UI rectangle from its parent's rectangle, and turns layout edits into writes of the
 * Transform's local position. Reads climb the hierarchy: rect() asks the parent for its rect,
 * which asks its own parent in turn. Edits run downwards: each setter hands a lambda to Change,
 * which records anchored positions, applies the edit and writes the positions back. The static
 * layoutGeneration_ is shared by all rects, so an edit to one of them outdates every cached rect.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"

namespace eng {

// A node in a tree of descendant rects with the anchored positions they had before a change. The
// pointers are not owned, so those rects must outlive the Change call that captured them.
struct RectTransform::Saved {
  RectTransform* rt;
  Vec2 anchored;
  std::vector<Saved> kids;
};

RectTransform& RectOf(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return *go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

// The parent's span between the anchors plus sizeDelta gives the size. With a parent 400 wide,
// anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 180; a pivot of 0.5 then puts x at
// -90.
Rect RectTransform::rect() const {
  const bool drawing = Graphics::drawing();
  // The cached rect counts only while drawing, and only if both the pass and the generation still
  // match.
  if (drawing && rectPass_ == Graphics::drawPass() && rectGeneration_ == layoutGeneration_) return passRect_;
  Rect pr = parentRect();
  Vec2 s{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
         pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  const Rect r{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
  if (drawing) {
    passRect_ = r;
    rectPass_ = Graphics::drawPass();
    rectGeneration_ = layoutGeneration_;
  }
  return r;
}

// A parent from x = -200, 400 wide, with anchors 0 and 1 and pivot 0.25, gives lo -200, hi 200 and
// a reference of -100.
Vec2 RectTransform::AnchorReference(const Rect& pr) const {
  Vec2 lo{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
  Vec2 hi{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition().xy() - AnchorReference(parentRect());
}

void RectTransform::WriteAnchoredPosition(Vec2 p) {
  Vec2 ref = AnchorReference(parentRect());
  Vec3 lp = transform().localPosition();
  Vec3 want{ref.x + p.x, ref.y + p.y, lp.z};
  // An exact match skips the write, so rects that did not move leave their Transform alone. z is
  // carried over unchanged.
  if (!(want == lp)) transform().SetLocalPosition(want);
}

void RectTransform::Capture(const Transform& t, std::vector<Saved>& out) {
  for (Transform* c : t.children()) {
    auto* rt = c->gameObject().GetComponent<RectTransform>();
    // Rects below a plain object see an empty parent rect, so this change cannot shift their
    // reference points and the walk stops here.
    if (!rt) continue;
    Saved s{rt, rt->anchoredPosition(), {}};
    Capture(*c, s.kids);
    out.push_back(std::move(s));
  }
}

// f gets the anchored position by reference: a setter that ignores it keeps the position, and one
// that writes it moves the rect.
template <class F>
void RectTransform::Change(F&& f) {
  // Anchored positions are derived from the current layout, so they must be read before f alters
  // it.
  Vec2 ap = anchoredPosition();
  std::vector<Saved> kids;
  Capture(transform(), kids);
  f(ap);
  // Must come before the writes below, which call rect() and could otherwise get a cached size
  // from before the change.
  ++layoutGeneration_;
  WriteAnchoredPosition(ap);
  // Parents before children: each child's reference point depends on the
  // already-updated rect above it.
  std::vector<const std::vector<Saved>*> stack{&kids};
  while (!stack.empty()) {
    const std::vector<Saved>* list = stack.back();
    stack.pop_back();
    for (const Saved& s : *list) {
      s.rt->WriteAnchoredPosition(s.anchored);
      stack.push_back(&s.kids);
    }
  }
}

void RectTransform::SetAnchorMin(Vec2 a) {
  Change([&](Vec2&) { anchorMin_ = a; });
}
void RectTransform::SetAnchorMax(Vec2 a) {
  Change([&](Vec2&) { anchorMax_ = a; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change([&](Vec2&) {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vec2 p) {
  Change([&](Vec2&) { pivot_ = p; });
}
void RectTransform::SetSizeDelta(Vec2 s) {
  Change([&](Vec2&) { sizeDelta_ = s; });
}
void RectTransform::SetAnchoredPosition(Vec2 p) {
  Change([&](Vec2& ap) { ap = p; });
}

// With an anchored x of 10, a sizeDelta of 100 and a pivot of 0.5, the offsets are -40 here and 60
// in offsetMax.
Vec2 RectTransform::offsetMin() const {
  Vec2 ap = anchoredPosition();
  return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}
Vec2 RectTransform::offsetMax() const {
  Vec2 ap = anchoredPosition();
  return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  // Shrinking by d while moving the pivot by d * (1 - pivot) leaves offsetMax where it was. For d
  // = 10, size 100 and pivot 0.5, the size becomes 90 and the position gains 5.
  Change([&](Vec2& ap) {
    sizeDelta_ -= d;
    ap += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
  });
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  Change([&](Vec2& ap) {
    sizeDelta_ += d;
    ap += Vec2{d.x * pivot_.x, d.y * pivot_.y};
  });
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  // Insets of 10 left and 30 right with pivot 0.5 give a sizeDelta of -40 and a position of -10,
  // hence offsets of 10 and -30.
  Change([&](Vec2& ap) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    ap = {left - (left + right) * pivot_.x, bottom - (bottom + top) * pivot_.y};
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = parentRect();
  // A size of 200 across a full 400 span stores a sizeDelta of -200. The anchored position is
  // kept, so the rect grows or shrinks around its pivot.
  Change([&](Vec2&) {
    if (axis == Axis::Horizontal)
      sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
      sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  bool far = edge == Edge::Top || edge == Edge::Right;
  float anchor = far ? 1.0f : 0.0f;
  Change([&](Vec2& ap) {
    float& amin = vertical ? anchorMin_.y : anchorMin_.x;
    float& amax = vertical ? anchorMax_.y : anchorMax_.x;
    float& sd = vertical ? sizeDelta_.y : sizeDelta_.x;
    float& pos = vertical ? ap.y : ap.x;
    float pv = vertical ? pivot_.y : pivot_.x;
    amin = amax = anchor;
    sd = size;
    // Inset 10, size 100 and pivot 0.5 give 60 from a near edge and -60 from a far one. The other
    // axis keeps its anchors, size and position.
    pos = far ? -inset - size * (1 - pv) : inset + size * pv;
  });
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Mat4& m = transform().localToWorld();
  return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.y, 0})};
}

Vec3 RectTransform::WorldPointAt(Vec2 f) const {
  Rect r = rect();
  return transform().TransformPoint({r.x + r.width * f.x, r.y + r.height * f.y, 0});
}

// `local` is written only on success, so callers must check the result before using it.
bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!canvas) return false;
  Canvas* root = canvas->rootCanvas();
  Vec3 origin;
  if (!root->ScreenToWorld(screen, origin)) return false;
  // The view looks down +z: intersect that ray with the rect's z = 0 plane,
  // so rotated or tilted elements are hit where they are drawn.
  Mat4 inv = transform().worldToLocal();
  Vec3 o = inv.MultiplyPoint(origin);
  Vec3 d = inv.MultiplyVector({0, 0, 1});
  if (std::fabs(d.z) < 1e-6f) return false;
  float t = -o.z / d.z;
  local = {o.x + d.x * t, o.y + d.y * t};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

}  // namespace eng
