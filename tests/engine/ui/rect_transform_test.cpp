/*
 * Checks how a RectTransform's anchors, pivot, offsets and size turn into an actual rect. The
 * fixture puts a 400 x 300 panel on an overlay canvas, the tests place children in it, and
 * LocalBox reads the result back in the panel's units, where the centre is 0, 0. No frame is run:
 * each setter must show its effect on the next read.
 */
#include "ui_fixture.h"

namespace {

using eng::RectTransform;
using eng::Vec2;

class RectTransformLayout : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::ui::CreateOverlayCanvas("canvas");
    panel = eng::ui::CreateRect(&canvas->transform(), "panel", {0, 0}, {400, 300});
  }
  eng::Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
};

// Corners in the panel's local units: lower-left and upper-right.
eng::Rect LocalBox(RectTransform& child, RectTransform& in) {
  // Going from world back to local space takes out the canvas's position and scale. Two opposite
  // corners describe the box only while the child is not rotated against the panel.
  auto c = child.GetWorldCorners();
  eng::Vec3 lo = in.transform().InverseTransformPoint(c[0]), hi = in.transform().InverseTransformPoint(c[2]);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST_F(RectTransformLayout, ChildrenFollowAResizedParentByTheirAnchors) {
  RectTransform* fill = eng::ui::CreateRect(&panel->transform(), "fill", {0, 0}, {0, 0});
  // The arguments are the left, bottom, right and top margins. At 400 x 300 they give x from -190
  // to 170 and y from -130 to 110.
  fill->Stretch(10, 20, 30, 40);
  RectTransform* topRight = eng::ui::CreateRect(&panel->transform(), "topRight", {0, 0}, {50, 50});
  topRight->SetAnchors({1, 1}, {1, 1});
  topRight->SetPivot({1, 1});
  topRight->SetAnchoredPosition({-5, -5});
  RectTransform* grandChild = eng::ui::CreateRect(&fill->transform(), "dot", {0, 0}, {10, 10});
  grandChild->SetAnchors({0, 0}, {0, 0});
  grandChild->SetAnchoredPosition({15, 15});

  // The second size is wider but lower than the first, so swapped axes or a stale parent size
  // would show.
  for (Vec2 size : {Vec2{400, 300}, Vec2{600, 100}}) {
    panel->SetSizeDelta(size);
    eng::Rect f = LocalBox(*fill, *panel);
    EXPECT_NEAR(f.x, -size.x / 2 + 10, 1e-3);
    EXPECT_NEAR(f.y, -size.y / 2 + 20, 1e-3);
    EXPECT_NEAR(f.xMax(), size.x / 2 - 30, 1e-3);
    EXPECT_NEAR(f.yMax(), size.y / 2 - 40, 1e-3);
    eng::Rect tr = LocalBox(*topRight, *panel);
    EXPECT_NEAR(tr.xMax(), size.x / 2 - 5, 1e-3);
    EXPECT_NEAR(tr.yMax(), size.y / 2 - 5, 1e-3);
    EXPECT_NEAR(tr.width, 50, 1e-3);
    // Nested rects are relative to their own parent's (moved) rect.
    eng::Rect d = LocalBox(*grandChild, *panel);
    EXPECT_NEAR(d.center().x, f.x + 15, 1e-3);
    EXPECT_NEAR(d.center().y, f.y + 15, 1e-3);
  }
}

TEST_F(RectTransformLayout, TheTransformIsTheSourceOfTruth) {
  RectTransform* r = eng::ui::CreateRect(&panel->transform(), "r", {10, 20}, {30, 30});
  r->SetAnchors({0, 0}, {0, 0});  // keeps the anchored position: the rect moves
  EXPECT_TRUE(eng::NearlyEqual(r->anchoredPosition().x, 10) && eng::NearlyEqual(r->anchoredPosition().y, 20));
  // The anchor is the panel's lower-left corner at -200, -150; adding 10, 20 gives -190, -130. The
  // next step goes the other way: local position 0 lies 200, 150 from that corner.
  EXPECT_TRUE(eng::NearlyEqual(r->transform().localPosition(), {-190, -130, 0}));
  r->transform().SetLocalPosition({0, 0, 0});
  EXPECT_NEAR(r->anchoredPosition().x, 200, 1e-4);
  EXPECT_NEAR(r->anchoredPosition().y, 150, 1e-4);
}

struct EdgeCase {
  RectTransform::Edge edge;
  float inset, size;
  eng::Rect expected;  // in the panel (400 x 300, centred) local units
};

TEST_F(RectTransformLayout, InsetAndSizeFromEachEdge) {
  // Along the edge, Left starts at -200 + 10 = -190 and Right at 200 - 10 - 50 = 140; Top starts
  // at 150 - 20 - 40 = 90 and Bottom at -150 + 20 = -130. Across it, the pivot sits on the centre,
  // so the 100 long side starts at -80 in y or -30 in x.
  const EdgeCase cases[] = {
      // Across the edge the rect keeps its centred anchoring with pivot (0.3, 0.8).
      {RectTransform::Edge::Left, 10, 50, {-190, -80, 50, 100}},
      {RectTransform::Edge::Right, 10, 50, {140, -80, 50, 100}},
      {RectTransform::Edge::Top, 20, 40, {-30, 90, 100, 40}},
      {RectTransform::Edge::Bottom, 20, 40, {-30, -130, 100, 40}},
  };
  for (const EdgeCase& c : cases) {
    // A new rect for each case, so that nothing set by an earlier edge carries over.
    RectTransform* r = eng::ui::CreateRect(&panel->transform(), "r", {0, 0}, {100, 100});
    r->SetPivot({0.3f, 0.8f});  // along the edge the result must not depend on the pivot
    r->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
    eng::Rect got = LocalBox(*r, *panel);
    EXPECT_NEAR(got.x, c.expected.x, 1e-3) << static_cast<int>(c.edge);
    EXPECT_NEAR(got.y, c.expected.y, 1e-3) << static_cast<int>(c.edge);
    EXPECT_NEAR(got.width, c.expected.width, 1e-3) << static_cast<int>(c.edge);
    EXPECT_NEAR(got.height, c.expected.height, 1e-3) << static_cast<int>(c.edge);
  }
}

TEST_F(RectTransformLayout, SizeWithCurrentAnchorsAndOffsets) {
  RectTransform* r = eng::ui::CreateRect(&panel->transform(), "r", {0, 0}, {0, 0});
  r->SetAnchors({0, 0}, {0.5f, 1});
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
  EXPECT_NEAR(r->size().x, 120, 1e-4);
  // The anchors span half of the panel's 400, so sizeDelta is 120 - 200 = -80.
  EXPECT_NEAR(r->sizeDelta().x, -80, 1e-4);
  // The offsets replace the size set above: the anchored area runs from -200 to 0 and -150 to 150,
  // and each side moves in by 5.
  r->SetOffsetMin({5, 5});
  r->SetOffsetMax({-5, -5});
  eng::Rect got = LocalBox(*r, *panel);
  EXPECT_NEAR(got.x, -195, 1e-3);
  EXPECT_NEAR(got.xMax(), -5, 1e-3);
  EXPECT_NEAR(got.y, -145, 1e-3);
  EXPECT_NEAR(got.yMax(), 145, 1e-3);
}

}  // namespace
