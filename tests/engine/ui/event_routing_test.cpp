/*
 * Checks which object gets a pointer event, using recorders that write each call into a shared
 * log. The fixture nests three images on one centre, icon in item in list, so a touch there hits
 * the icon and climbs to whichever recorder the test has put above it. World objects come into
 * play only where no UI is hit.
 */
#include "recorder.h"
#include "ui_fixture.h"

namespace {

using eng::Vec2;
using uitest::DragRecorder;
using uitest::Log;
using uitest::PressRecorder;

class EventRouting : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::ui::CreateCanvas("canvas");
    list = eng::ui::CreateImage(&canvas->transform(), "list", nullptr, {0, 0}, {400, 400});
    item = eng::ui::CreateImage(&list->transform(), "item", nullptr, {0, 0}, {100, 100});
    icon = eng::ui::CreateImage(&item->transform(), "icon", nullptr, {0, 0}, {50, 50});
  }
  const Vec2 centre{365, 667};
  eng::Canvas* canvas = nullptr;
  eng::Image *list = nullptr, *item = nullptr, *icon = nullptr;
  Log log;
};

TEST_F(EventRouting, PressGoesToTheNearestHandlerAboveTheHitGraphic) {
  item->gameObject().AddComponent<PressRecorder>(&log);
  list->gameObject().AddComponent<PressRecorder>(&log);
  Tap(centre);  // hits the icon, which handles nothing
  // The list has a recorder too but gets nothing: the climb stops at the first handler.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"item:down", "item:up", "item:click"}));
}

TEST_F(EventRouting, DragGoesToTheDragHandlerAboveAndCancelsThePress) {
  item->gameObject().AddComponent<PressRecorder>(&log);
  auto* drag = list->gameObject().AddComponent<DragRecorder>(&log);
  // 60 pixels is past the drag threshold, so the item gets its up without a click before the
  // list's drag begins.
  Drag(centre, centre + Vec2{0, 60}, 3);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"item:down", "item:up", "list:begin", "list:drag", "list:drag",
                                                 "list:drag", "list:end"}));
  ASSERT_FALSE(drag->dragPositions.empty());
  EXPECT_EQ(drag->dragPositions.back(), (centre + Vec2{0, 60}));
}

TEST_F(EventRouting, SmallMovesStayAPress) {
  item->gameObject().AddComponent<PressRecorder>(&log);
  list->gameObject().AddComponent<DragRecorder>(&log);
  float threshold = eng::EventSystem::current()->dragThreshold();
  EXPECT_NEAR(threshold, 12, 1e-4) << "12 reference pixels at the reference screen";
  // One pixel short of the threshold, so the list's drag handler never starts and the item keeps
  // its click.
  Drag(centre, centre + Vec2{threshold - 1, 0}, 2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"item:down", "item:up", "item:click"}));
}

TEST_F(EventRouting, WorldObjectsGetMouseCallbacksOnlyWhenNoUiIsHit) {
  eng::GameObject* nail = eng::CreateObject("nail");
  nail->AddComponent<PressRecorder>(&log);
  int asked = 0;
  eng::SetWorldPicker([&](Vec2) {
    ++asked;
    return nail;
  });
  Drag(centre, centre + Vec2{5, 0}, 1);
  EXPECT_EQ(asked, 0) << "the UI list covers the centre";
  EXPECT_TRUE(log.lines.empty());

  // The list covers x from 165 to 565, so this drag misses it. The picker is asked once, on the
  // press, and its answer serves the moves and the release.
  Drag({20, 20}, {40, 20}, 2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"nail:mouseDown", "nail:mouseDrag", "nail:mouseDrag", "nail:mouseUp"}));
  EXPECT_FALSE(eng::IsPointerOverUIObject());
}

TEST_F(EventRouting, DestroyingTheTargetDuringAPressIsSafe) {
  item->gameObject().AddComponent<PressRecorder>(&log);
  Frame(centre, true);
  eng::Destroy(&item->gameObject());
  // The press is still held with its target gone; neither this frame nor the release may add an up
  // or a click to the log.
  Frame(centre, true);
  Frame(centre, false);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"item:down"}));
}

}  // namespace
