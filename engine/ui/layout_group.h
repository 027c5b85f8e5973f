#pragma once
// Layout groups place their active child rects in sibling order. The engine
// core does not announce child changes, so a group notices them itself: it
// keeps a signature of its children (which, in what order, active or not)
// and of its own settings and rect, and rebuilds when that changes. Checked
// in LateUpdate, before raycasts and before its subtree is drawn; MarkDirty
// forces a rebuild, Rebuild runs one now. Main thread only.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Padding padding;

  void MarkDirty() { dirty_ = true; }
  // Rebuilds when anything it depends on changed since the last build.
  void EnsureLayout();
  void Rebuild();
  // Runs EnsureLayout on every group on `t` and above it, outermost first.
  static void EnsureAbove(const Transform& t);
  // The same while drawing: a group checked already in this drawing pass is
  // not checked again for each of its fifty cells' pictures.
  static void EnsureAboveForDrawing(const Transform& t);

 protected:
  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { EnsureLayout(); }
  virtual void Arrange(const std::vector<RectTransform*>& children) = 0;
  // Settings that change the result, appended to the signature.
  virtual void AppendSettings(std::vector<float>& out) const = 0;

 private:
  static void EnsureAbove(const Transform& t, unsigned long pass);  // pass 0: whatever was checked before
  std::vector<float> Signature() const;
  std::vector<float> signature_;
  bool dirty_ = true;
  unsigned long checkedInPass_ = 0;
};

// Cells of one size in rows and columns from the upper-left corner; with
// fitWidth/fitHeight the group's rect grows or shrinks to hold them all (put
// its pivot and anchors on the top edge to grow downwards).
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };  // which way consecutive children go first

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Axis startAxis = Axis::Horizontal;
  bool fitWidth = false, fitHeight = false;

  // Columns and rows for `n` children with the current rect.
  void GridSize(int n, int& columns, int& rows) const;

 protected:
  void Arrange(const std::vector<RectTransform*>& children) override;
  void AppendSettings(std::vector<float>& out) const override;
};

// Children one after another along an axis at their own sizes, centred (or
// aligned to the start) across it; fitContent resizes the group along the axis.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool centreAcross = true;  // false: top (horizontal) or left (vertical)
  bool fitContent = false;

 protected:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}
  void Arrange(const std::vector<RectTransform*>& children) override;
  void AppendSettings(std::vector<float>& out) const override;

 private:
  bool horizontal_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace eng
