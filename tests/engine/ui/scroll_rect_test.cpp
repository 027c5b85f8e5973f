/*
 * Drives a scroll view with simulated drags, taps and idle frames, and checks the grid layout that
 * arranges its cells. The first fixture tracks the scroll state through the content's anchored y,
 * which is 0 at the top and 100 at the bottom; the second places plain images in a grid and
 * measures their slots. Layout has to be brought up to date before positions are read, which is
 * done by a frame, an explicit Rebuild() or a raycast.
 */
#include "ui_fixture.h"

namespace {

using eng::ScrollRect;
using eng::Vec2;

// A 300 x 300 view at the screen centre over 12 cells of 100 x 100 in 3
// columns: the content is 400 tall and can scroll by 100.
class ScrollRectTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::ui::CreateCanvas("canvas");
    // Three columns of 100 x 100 cells without spacing. The grid sets the size of its children, so
    // the 10 x 10 given to the buttons below does not last.
    scroll = eng::ui::CreateScrollGrid(&canvas->transform(), "palette", {0, 0}, {300, 300}, {100, 100}, {0, 0}, 3);
    for (int i = 0; i < 12; ++i)
      cells.push_back(eng::ui::CreateButton(&scroll->content->transform(), "cell" + std::to_string(i), nullptr, {0, 0},
                                            {10, 10}, [this, i] { clicked.push_back(i); }));
    // One frame with the pointer up, so that the cells are laid out before a test asks where they
    // are.
    Frame({0, 0}, false);
  }
  float ContentY() const { return scroll->content->anchoredPosition().y; }
  // Runs frames with the pointer released, giving inertia and the spring time to act.
  void Settle(int frames = 120) {
    for (int i = 0; i < frames; ++i) Frame({0, 0}, false);
  }
  const Vec2 centre{365, 667};
  eng::Canvas* canvas = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<eng::Button*> cells;
  std::vector<int> clicked;
};

TEST_F(ScrollRectTest, ContentFitsItsCellsAndStartsAtTheTop) {
  EXPECT_EQ(scroll->content->size(), (Vec2{300, 400}));
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-5);
  Vec2 first = CentreOf(*cells[0]);
  EXPECT_NEAR(first.x, 365 - 100, 0.01);
  EXPECT_NEAR(first.y, 667 + 100, 0.01);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFinger) {
  // Without this the content could glide on after the release and would not stop at exactly 60.
  scroll->inertia = false;
  Drag(centre, centre + Vec2{0, 60}, 4);
  EXPECT_NEAR(ContentY(), 60, 0.01);
  // 1 is the top and 0 the bottom of the 100 px range, so 60 px down leaves 1 - 60 / 100 = 0.4.
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.4f, 1e-4);
  EXPECT_TRUE(clicked.empty()) << "scrolling is no tap";
  Settle();
  EXPECT_NEAR(ContentY(), 60, 0.01) << "in bounds it stays where it was left";
}

TEST_F(ScrollRectTest, PastTheEdgeItResistsAndSpringsBack) {
  struct Case {
    const char* name;
    float drag, bound;
  };
  const Case cases[] = {{"past the bottom", 250, 100}, {"past the top", -150, 0}};
  for (const Case& c : cases) {
    // Both cases start from the top, whatever the one before left behind.
    scroll->SetNormalizedPosition({0, 1});
    // The pointer stays down after this drag, so the stretched position can be read before the
    // Frame call below releases it and the spring pulls back.
    Drag(centre, centre + Vec2{0, c.drag}, 5, false);
    float over = std::fabs(ContentY() - c.bound);
    EXPECT_GT(over, 0) << c.name;
    // Without resistance both drags would overshoot by 150: 250 against a bound of 100, and -150
    // against 0.
    EXPECT_LT(over, std::fabs(c.drag - c.bound)) << c.name << ": moves less than the finger";
    Frame(centre + Vec2{0, c.drag}, false);
    Settle();
    EXPECT_NEAR(ContentY(), c.bound, 0.01) << c.name;
  }
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdge) {
  scroll->movementType = ScrollRect::Movement::Clamped;
  Drag(centre, centre + Vec2{0, 250}, 5, false);
  // Checked while the finger is still down and again after the release: clamped content neither
  // stretches nor has anything to spring back from.
  EXPECT_NEAR(ContentY(), 100, 0.01);
  Frame(centre + Vec2{0, 250}, false);
  Settle(10);
  EXPECT_NEAR(ContentY(), 100, 0.01);
}

TEST_F(ScrollRectTest, AFlingKeepsGoingThenStops) {
  Drag(centre, centre + Vec2{0, 40}, 2);
  float atRelease = ContentY();
  Settle(5);
  EXPECT_GT(ContentY(), atRelease);
  Settle(600);
  // An exact comparison, so the speed has to be set to zero in the end and not just fade towards
  // it.
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
  EXPECT_LE(ContentY(), 100.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(ContentY(), 100, 0.01);
  // Scrolled by 100, the last row fills the lowest 100 px of the view, whose bottom is 150 below
  // the centre; its middle is thus 100 below.
  EXPECT_NEAR(CentreOf(*cells[11]).y, 667 - 100, 0.01) << "last row at the bottom of the view";
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(ContentY(), 50, 0.01);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-5);
}

TEST_F(ScrollRectTest, CellsStillTakeTapsAndHiddenOnesDoNot) {
  Tap(CentreOf(*cells[4]));
  EXPECT_EQ(clicked, (std::vector<int>{4}));
  // Row 4 (cells 9..11) is below the view, clipped by its mask.
  Tap(CentreOf(*cells[10]));
  EXPECT_EQ(clicked, (std::vector<int>{4}));
}

class UiGridLayout : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::ui::CreateCanvas("canvas");
    content = eng::ui::CreateRect(&canvas->transform(), "content", {0, 0}, {400, 300});
    grid = content->gameObject().AddComponent<eng::GridLayoutGroup>();
    for (int i = 0; i < 5; ++i)
      items.push_back(eng::ui::CreateImage(&content->transform(), "item" + std::to_string(i), nullptr, {0, 0}, {1, 1}));
  }
  // Centre of item i relative to the content's top-left corner (y down).
  Vec2 Slot(int i) {
    // Points are given as fractions of the rect with y up, so 0, 1 is the top left. That is why y
    // is subtracted the other way round below.
    eng::Vec3 topLeft = content->WorldPointAt({0, 1});
    eng::Vec3 c = items[static_cast<size_t>(i)]->rectTransform().WorldPointAt({0.5f, 0.5f});
    float k = 1.0f / canvas->transform().localScale().x;  // world to canvas units
    return {(c.x - topLeft.x) * k, (topLeft.y - c.y) * k};
  }
  eng::Canvas* canvas = nullptr;
  eng::RectTransform* content = nullptr;
  eng::GridLayoutGroup* grid = nullptr;
  std::vector<eng::Image*> items;
};

TEST_F(UiGridLayout, PlacesChildrenInSiblingOrder) {
  using G = eng::GridLayoutGroup;
  struct Case {
    const char* name;
    G::Constraint constraint;
    int count;
    G::Axis axis;
    std::vector<Vec2> slots;  // items 0, 1, 3, 4
  };
  // Cells 100 x 50, spacing 10 x 5, padding left 7, top 3.
  const Case cases[] = {
      {"3 columns",
       G::Constraint::FixedColumnCount,
       3,
       G::Axis::Horizontal,
       {{57, 28}, {167, 28}, {57, 83}, {167, 83}}},
      {"flexible in 400: 3 fit",
       G::Constraint::Flexible,
       0,
       G::Axis::Horizontal,
       {{57, 28}, {167, 28}, {57, 83}, {167, 83}}},
      {"2 rows, down first",
       G::Constraint::FixedRowCount,
       2,
       G::Axis::Vertical,
       {{57, 28}, {57, 83}, {167, 83}, {277, 28}}},
  };
  for (const Case& c : cases) {
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding.left = 7;
    grid->padding.top = 3;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->startAxis = c.axis;
    // The settings are plain fields, so the layout is rebuilt by hand once they are all in place.
    grid->Rebuild();
    // Item 2 is not checked, so k counts the expected slots while which[k] is the item's index.
    const int which[] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
      Vec2 s = Slot(which[k]);
      EXPECT_NEAR(s.x, c.slots[static_cast<size_t>(k)].x, 1e-3) << c.name << " item " << which[k];
      EXPECT_NEAR(s.y, c.slots[static_cast<size_t>(k)].y, 1e-3) << c.name << " item " << which[k];
    }
    EXPECT_EQ(items[0]->rectTransform().size(), (Vec2{100, 50}));
  }
}

TEST_F(UiGridLayout, RelaysOutWhenChildrenComeAndGo) {
  grid->cellSize = {100, 100};
  grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->fitHeight = true;
  grid->Rebuild();
  // Five cells in 2 columns need 3 rows of 100. Hiding one leaves 4 cells and 2 rows, hence 200
  // further down.
  EXPECT_NEAR(content->size().y, 300, 1e-3);
  Vec2 firstSlot = CentreOf(*items[0]);

  items[0]->gameObject().SetActive(false);
  // No frame has run: the raycast itself brings the layout up to date.
  auto hits = eng::EventSystem::current()->RaycastAll(firstSlot);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front(), items[1]);
  EXPECT_NEAR(content->size().y, 200, 1e-3);

  eng::Image* extra = eng::ui::CreateImage(&content->transform(), "extra", nullptr, {0, 0}, {1, 1});
  // Hidden item0 takes no slot, so index 1 makes this the first visible child. With five cells
  // again the content is as tall as when firstSlot was taken, so the positions can be compared
  // directly.
  extra->transform().SetSiblingIndex(1);  // between item0 (hidden) and item1
  Frame({0, 0}, false);
  EXPECT_NEAR(CentreOf(*extra).x, firstSlot.x, 1e-3);
  EXPECT_NEAR(CentreOf(*extra).y, firstSlot.y, 1e-3);
  EXPECT_NEAR(content->size().y, 300, 1e-3);
}

}  // namespace
