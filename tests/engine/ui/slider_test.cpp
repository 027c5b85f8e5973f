#include "ui_fixture.h"

namespace {

using eng::Slider;
using eng::Vec2;

// 400 x 40 at the centre with a 40 px handle: the value runs over 360 px,
// from x = 185 to 545.
class SliderTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::ui::CreateCanvas("canvas");
    slider = eng::ui::CreateSlider(&canvas->transform(), "brushSize", {0, 0}, {400, 40}, 40);
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  float TrackX(float t) const { return 185 + 360 * t; }
  eng::Canvas* canvas = nullptr;
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, TappingTheTrackSetsTheValue) {
  struct Case {
    float min, max;
    bool whole;
    float tapX;
    float value;
  };
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 0.75f, 0.75f},
      {0, 1, false, 1.05f, 1},  // past the end of the track, still on the slider
      {0, 10, true, 0.33f, 3},  // whole numbers round
      {5, 15, false, 0.5f, 10},
  };
  for (const Case& c : cases) {
    slider->SetRange(c.min, c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValueWithoutNotify(c.min);
    changes.clear();
    Tap({TrackX(c.tapX), 667});
    EXPECT_NEAR(slider->value(), c.value, 1e-3);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], c.value, 1e-3);
    float t = (c.value - c.min) / (c.max - c.min);
    EXPECT_NEAR(slider->fillRect->anchorMax().x, t, 1e-4);
    EXPECT_NEAR(CentreOf(*slider->handleRect).x, TrackX(t), 0.01) << "the handle sits at the value";
  }
}

TEST_F(SliderTest, DraggingTheHandleKeepsTheGrip) {
  slider->SetValue(0.5f);
  changes.clear();
  Vec2 grip = CentreOf(*slider->handleRect) + Vec2{10, 0};  // a bit right of the handle's centre
  Frame(grip, true);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4) << "pressing the handle does not make it jump";
  EXPECT_TRUE(changes.empty());
  Drag(grip, grip + Vec2{90, 0}, 3);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3);
  EXPECT_NEAR(changes.back(), 0.75f, 1e-3);
}

}  // namespace
