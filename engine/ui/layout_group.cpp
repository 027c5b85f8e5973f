/*
 * Arranges child rects into grids or lines and decides when that work must be redone. EnsureLayout
 * compares a fresh list of numbers describing the group with the one stored after the last build,
 * and Rebuild passes the eligible children to the subclass's Arrange, which may resize the group
 * before placing them. EnsureAbove runs this check from the root of the hierarchy downwards, using
 * pass numbers to avoid repeats while drawing.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"

namespace eng {

namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform& t) {
  std::vector<RectTransform*> out;
  for (Transform* c : t.children()) {
    GameObject& g = c->gameObject();
    // Tests the child's own flag, so children still get places while a parent is inactive. Those
    // skipped here leave no gap.
    if (!g.activeSelf() || g.IsDestroying()) continue;
    if (auto* rt = g.GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

// Upper-left anchoring, positioned so the cell's top-left corner sits at
// (left, top) below the parent's top-left corner.
void PlaceFromTopLeft(RectTransform& rt, float left, float top, Vec2 size) {
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, left, size.x);
  rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, size.y);
}

}  // namespace

// Child positions are not recorded, so moving a child by hand does not trigger a rebuild, while
// resizing or reordering it does. Index and generation together tell a new object from an old one
// whose slot it reuses.
std::vector<float> LayoutGroup::Signature() const {
  std::vector<float> s;
  for (Transform* c : transform().children()) {
    s.push_back(static_cast<float>(c->handle().index));
    s.push_back(static_cast<float>(c->handle().generation));
    s.push_back(c->gameObject().activeSelf() && !c->gameObject().IsDestroying() ? 1.0f : 0.0f);
    if (auto* rt = c->gameObject().GetComponent<RectTransform>()) {
      Vec2 sz = rt->size();
      s.push_back(sz.x);
      s.push_back(sz.y);
    }
  }
  Rect r = RectOf(gameObject()).rect();
  s.insert(s.end(), {r.width, r.height, padding.left, padding.right, padding.top, padding.bottom});
  AppendSettings(s);
  return s;
}

void LayoutGroup::EnsureLayout() {
  if (dirty_ || Signature() != signature_) Rebuild();
}

void LayoutGroup::Rebuild() {
  // Cleared before Arrange, so a MarkDirty made during the build still causes another one.
  dirty_ = false;
  Arrange(LaidOutChildren(transform()));
  // Taken after Arrange because that changes child sizes and possibly this rect. A signature from
  // before would differ at the next check and rebuild for nothing.
  signature_ = Signature();
}

void LayoutGroup::EnsureAbove(const Transform& t, unsigned long pass) {
  // Outermost first: an outer layout sizes the inner ones.
  if (const Transform* p = t.parent()) EnsureAbove(*p, pass);
  // By index: a layout may give its own object a rect transform.
  const auto& components = t.gameObject().components();
  for (size_t i = 0; i < components.size(); ++i) {
    auto* g = ComponentAs<LayoutGroup>(components[i].get());
    // Pass 0 turns the skipping off, and a dirty group is rebuilt even if this pass has already
    // checked it.
    if (!g || g->IsDestroying() || !g->isActiveAndEnabled() ||
        (pass != 0 && g->checkedInPass_ == pass && !g->dirty_))
      continue;
    g->EnsureLayout();
    g->checkedInPass_ = pass;
  }
}

void LayoutGroup::EnsureAbove(const Transform& t) { EnsureAbove(t, 0); }

void LayoutGroup::EnsureAboveForDrawing(const Transform& t) { EnsureAbove(t, Graphics::drawPass()); }

void GridLayoutGroup::GridSize(int n, int& columns, int& rows) const {
  // Counting at least one child keeps both results at 1 or more, so Arrange can divide by them.
  // The divisions below round up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  n = std::max(n, 1);
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = (n + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = (n + rows - 1) / rows;
  } else {
    float width = RectOf(gameObject()).rect().width - padding.left - padding.right;
    // The last column has no spacing after it, so one spacing is added to the width before
    // dividing: width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra
    // absorbs float error that would otherwise lose a column on an exact fit.
    columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
    rows = (n + columns - 1) / columns;
  }
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
  int n = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  // Runs before the resizing below, so a Flexible grid counts its columns from the width it had on
  // entry.
  GridSize(n, columns, rows);
  RectTransform& self = RectOf(gameObject());
  if (fitWidth)
    self.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                   padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x);
  if (fitHeight) {
    // GridSize reports one row even for no children, so an empty group is shrunk to its vertical
    // padding here. The width keeps room for one column.
    int used = n == 0 ? 0 : rows;
    self.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, padding.top + padding.bottom + used * cellSize.y +
                                                                      std::max(0, used - 1) * spacing.y);
  }
  for (int i = 0; i < n; ++i) {
    // With a vertical start axis and 2 rows, child 3 goes to column 3 / 2 = 1 and row 3 % 2 = 1.
    int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
    int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
    PlaceFromTopLeft(*children[static_cast<size_t>(i)], padding.left + col * (cellSize.x + spacing.x),
                     padding.top + row * (cellSize.y + spacing.y), cellSize);
  }
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
  // A setting that Arrange reads has to be listed here, or changing it goes unnoticed until
  // something else forces a rebuild. Padding is already added by Signature.
  out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                         static_cast<float>(constraintCount), static_cast<float>(startAxis), fitWidth ? 1.0f : 0.0f,
                         fitHeight ? 1.0f : 0.0f});
}

void LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
  RectTransform& self = RectOf(gameObject());
  float along = horizontal_ ? padding.left : padding.top;
  float total = along;
  // Spacing goes only between children: sizes 50 and 70, spacing 10 and padding 5 at both ends
  // total 5 + 50 + 10 + 70 + 5 = 140.
  for (size_t i = 0; i < children.size(); ++i)
    total += (horizontal_ ? children[i]->size().x : children[i]->size().y) + (i + 1 < children.size() ? spacing : 0);
  total += horizontal_ ? padding.right : padding.bottom;
  if (fitContent)
    self.SetSizeWithCurrentAnchors(horizontal_ ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                   total);
  Rect r = self.rect();
  for (RectTransform* c : children) {
    Vec2 sz = c->size();
    if (horizontal_) {
      float inner = r.height - padding.top - padding.bottom;
      // Centres within the padded space: height 100 with padding 10 above and 20 below leaves 70,
      // so a child 30 high starts at 10 + 20 = 30. A child larger than that space gets a negative
      // offset and sticks out equally on both sides.
      float top = padding.top + (centreAcross ? (inner - sz.y) / 2 : 0);
      PlaceFromTopLeft(*c, along, top, sz);
      along += sz.x + spacing;
    } else {
      float inner = r.width - padding.left - padding.right;
      float left = padding.left + (centreAcross ? (inner - sz.x) / 2 : 0);
      PlaceFromTopLeft(*c, left, along, sz);
      along += sz.y + spacing;
    }
  }
}

void LinearLayoutGroup::AppendSettings(std::vector<float>& out) const {
  // The direction is left out because it is fixed at construction.
  out.insert(out.end(), {spacing, centreAcross ? 1.0f : 0.0f, fitContent ? 1.0f : 0.0f});
}

}  // namespace eng
