#pragma once
// RectTransform: the rectangle of a UI element, laid out against its parent's
// rectangle. It sits next to the object's Transform, which stays the single
// source of truth for position: anchoredPosition is derived from the local
// position and the parent rect, and setting it writes the local position.
//
// Layout is eager: every setter recomputes at once (and keeps the anchored
// positions of child rects, so stretched children follow a resized parent),
// so code can read positions right after building a screen. Main thread only;
// setters must not be called from inside another RectTransform's setter.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace eng {

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Bottom, Top };

  RectTransform() { ++layoutGeneration_; }
  ~RectTransform() override { ++layoutGeneration_; }

  // Anchors and pivot are fractions of the parent rect / own rect, (0,0) at
  // the lower left. New rects are centred: anchors and pivot (0.5, 0.5),
  // size 100 x 100 canvas units.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  // Size beyond the anchored span (the full size when both anchors meet).
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s);
  // Pivot position relative to the anchor reference point (the anchors'
  // corners blended by the pivot), in the parent's local units.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Lower-left and upper-right corners relative to the anchor corners.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Fills the parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // Own rect in local units; (x, y) is the lower-left corner relative to the pivot.
  Rect rect() const;
  Vec2 size() const {
    Rect r = rect();
    return {r.width, r.height};
  }
  // The parent's rect in the parent's local units; empty when the parent is
  // not a rect (then anchors all meet at the parent's origin).
  Rect parentRect() const;
  // World corners: lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> GetWorldCorners() const;
  // World position of a point given as a fraction of the rect (0.5,0.5 = centre).
  Vec3 WorldPointAt(Vec2 fraction) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins to one parent edge: anchors on that edge, `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Where a ray through the screen point meets this rect's plane, in local
  // units; false when the canvas has no way to map the point or the plane is
  // edge-on to the view.
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  RectTransform* parentRectTransform() const;

 private:
  struct Saved;
  static void Capture(const Transform& t, std::vector<Saved>& out);
  Vec2 AnchorReference(const Rect& parent) const;
  void WriteAnchoredPosition(Vec2 p);
  // Runs a change that may move or resize this rect while keeping the
  // anchored position of every descendant rect.
  template <class F>
  void Change(F&& f);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  // Within a drawing pass a rect is asked for again and again (culling,
  // masks, drawing), each time through every rect above it: it is kept
  // until any rect changes. Bumped by every change to any rect.
  static inline unsigned long layoutGeneration_ = 1;
  mutable Rect passRect_;
  mutable unsigned long rectPass_ = 0;
  mutable unsigned long rectGeneration_ = 0;
};

// The object's RectTransform, added on first use.
RectTransform& RectOf(GameObject& go);

}  // namespace eng
