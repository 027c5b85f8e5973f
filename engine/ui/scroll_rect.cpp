/*
 * Moves content under a pointer and keeps it moving after release. OnBeginDrag records where
 * pointer and content started, and OnDrag derives each target from those two points. LateUpdate
 * measures the speed while the drag lasts, then applies the spring or inertia once it ends. Both
 * take their edge corrections from OutOfBounds and finish in MoveContentTo, which holds locked
 * axes still and notifies listeners.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/layout_group.h"

namespace eng {

namespace {

double Dt() {
  World* w = World::current();
  return w ? w->time().deltaTime : 1.0 / 60;
}

// Resistance past an edge: the content moves less the farther it is pulled.
float RubberBand(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but never reaches it: with a view of 400, a pull of 400 past the
  // edge shows as about 142.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring step towards `target` (Game Programming Gems 4).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step reached or crossed the target from either side; snapping there prevents
  // overshoot and swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

bool LocalPoint(const RectTransform& rt, Vec2 screen, Vec2& local) { return rt.ScreenPointToLocal(screen, local); }

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

// Content and View() must both be non-null, since they are dereferenced unchecked.
void ScrollRect::Bounds(Rect& c, Rect& v) const {
  RectTransform* view = View();
  RectTransform* ct = content.get();
  v = view->rect();
  Rect r = ct->rect();
  // The content is a child of the view: its local rect offset by its position.
  Vec2 p = ct->transform().localPosition().xy();
  Vec3 s = ct->transform().localScale();
  c = {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

// `move` is a trial offset, so a step can be tested before it is written. If the view's top is at
// 200 and tall content has its top there too, a move of -50 in y returns +50. A locked axis gets
// no correction.
Vec2 ScrollRect::OutOfBounds(Vec2 move) const {
  Rect c, v;
  Bounds(c, v);
  c.x += move.x;
  c.y += move.y;
  Vec2 off;
  if (horizontal) {
    if (c.width <= v.width)
      off.x = v.x - c.x;  // short content rests on the left edge
    else if (c.x > v.x)
      off.x = v.x - c.x;
    else if (c.xMax() < v.xMax())
      off.x = v.xMax() - c.xMax();
  }
  if (vertical) {
    if (c.height <= v.height)
      off.y = v.yMax() - c.yMax();  // short content rests on the top edge
    else if (c.yMax() < v.yMax())
      off.y = v.yMax() - c.yMax();
    else if (c.y > v.y)
      off.y = v.y - c.y;
  }
  return off;
}

void ScrollRect::MoveContentTo(Vec2 anchored) {
  RectTransform* ct = content.get();
  Vec2 old = ct->anchoredPosition();
  // Locked axes are restored before the comparison, so a drag along a locked axis alone raises no
  // event.
  if (!horizontal) anchored.x = old.x;
  if (!vertical) anchored.y = old.y;
  if (anchored == old) return;
  ct->SetAnchoredPosition(anchored);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!content || !View()) return;
  LayoutGroup::EnsureAbove(content->transform());
  // Starting from the press position counts the travel made before the drag was recognised. If the
  // point cannot be mapped, no drag starts.
  if (!LocalPoint(*View(), e.pressPosition, pointerStart_)) return;
  dragging_ = true;
  contentStart_ = content->anchoredPosition();
  prevContentPos_ = contentStart_;
  velocity_ = springSpeed_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vec2 local;
  if (!LocalPoint(*View(), e.position, local)) return;
  // Measured from the start of the drag, not the last event, so edge resistance does not build up
  // from one event to the next.
  Vec2 target = contentStart_ + (local - pointerStart_);
  Vec2 cur = content->anchoredPosition();
  Vec2 off = OutOfBounds(target - cur);
  if (movementType == Movement::Clamped) {
    target += off;
  } else if (movementType == Movement::Elastic) {
    Rect v = View()->rect();
    // Adding off puts the content on the edge, and subtracting the damped amount lets it out
    // again. In a view 400 wide, a target 100 too far right ends about 48 past the edge.
    if (off.x != 0) target.x = target.x + off.x - RubberBand(off.x, v.width);
    if (off.y != 0) target.y = target.y + off.y - RubberBand(off.y, v.height);
  }
  MoveContentTo(target);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (!content || !View()) return;
  float dt = static_cast<float>(Dt());
  // The drag branch divides by dt.
  if (dt <= 0) return;
  Vec2 pos = content->anchoredPosition();
  if (dragging_) {
    // Finger speed, smoothed so the last jittery frame does not decide the fling.
    Vec2 v = (pos - prevContentPos_) / dt;
    // At dt = 0.02 the new speed counts for a fifth; from 0.1 seconds up it replaces the old one.
    velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
    prevContentPos_ = pos;
    return;
  }
  Vec2 off = OutOfBounds({});
  Vec2 next = pos;
  for (int axis = 0; axis < 2; ++axis) {
    float& p = axis == 0 ? next.x : next.y;
    float& vel = axis == 0 ? velocity_.x : velocity_.y;
    float& spring = axis == 0 ? springSpeed_.x : springSpeed_.y;
    float o = axis == 0 ? off.x : off.y;
    // Outside the bounds the spring takes over and fling speed is dropped, so the two never act on
    // an axis in the same frame.
    if (movementType == Movement::Elastic && o != 0) {
      vel = 0;
      p = SmoothDamp(p, p + o, spring, elasticity, dt);
    } else if (inertia) {
      // The power makes the slowdown independent of frame rate: at 0.135, half a second keeps
      // about 0.37 of the speed. Below 1 unit per second the motion ends.
      vel *= std::pow(decelerationRate, dt);
      if (std::fabs(vel) < 1) vel = 0;
      p += vel * dt;
    } else {
      vel = 0;
    }
  }
  if (movementType == Movement::Clamped) {
    // Tests the finished step, so a fast fling lands exactly on the edge and loses its speed on
    // that axis.
    Vec2 c = OutOfBounds(next - pos);
    if (c.x != 0) velocity_.x = 0;
    if (c.y != 0) velocity_.y = 0;
    next += c;
  }
  prevContentPos_ = next;
  MoveContentTo(next);
}

Vec2 ScrollRect::normalizedPosition() const {
  if (!content || !View()) return {};
  Rect c, v;
  Bounds(c, v);
  Vec2 n;
  // Content 1000 wide in a 400 view can travel 600, so 150 hidden on the left reads 0.25. Content
  // that fits reports its resting edge, left or top, which also avoids dividing by zero.
  n.x = c.width > v.width ? (v.x - c.x) / (c.width - v.width) : 0;
  n.y = c.height > v.height ? (v.y - c.y) / (c.height - v.height) : 1;
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  if (!content || !View()) return;
  LayoutGroup::EnsureAbove(content->transform());
  Rect c, v;
  Bounds(c, v);
  n = {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
  Vec2 move;
  if (c.width > v.width) move.x = (v.x - n.x * (c.width - v.width)) - c.x;
  if (c.height > v.height) move.y = (v.y - n.y * (c.height - v.height)) - c.y;
  velocity_ = springSpeed_ = {};
  // On an axis where the content fits, move stays zero and OutOfBounds supplies the shift to the
  // resting edge.
  MoveContentTo(content->anchoredPosition() + move + OutOfBounds(move));
}

}  // namespace eng
