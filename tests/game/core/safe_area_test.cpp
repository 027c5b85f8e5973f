// A notched phone: the pickers' grids start below the strip above the safe
// area; the desktop (no safe area set) keeps the layout as it is.
#include <gtest/gtest.h>

#include "engine/app/command_line.h"
#include "engine/core/world.h"
#include "engine/platform/safe_area.h"
#include "engine/render/graphics.h"
#include "engine/ui/rect_transform.h"
#include "game/decorator/populate_pickers.h"
#include "game/handdecor/populate_decors.h"
#include "support/game_fixture.h"

namespace {

class SafeAreaTest : public test::GameFixture {
 protected:
  // The top edge, in screen pixels, of the frame round a picker's grid.
  template <class Picker>
  float GridTop(const char* scene, std::optional<eng::Rect> safe) {
    Boot(1080, 1920);
    eng::SafeArea::SetFromTopLeft(safe);
    if (!OpenFromHome(scene, 0.5)) return -1;
    Picker* p = Picker::instance.get();
    if (!p || !p->contentPanelTransform) return -1;
    auto corners =
        p->contentPanelTransform->parent()->gameObject().template GetComponent<eng::RectTransform>()->GetWorldCorners();
    return corners[1].y;
  }
};

TEST_F(SafeAreaTest, PickerGridsMoveBelowTheNotch) {
  const eng::Rect notched{0, 132, 1080, 1920 - 132 - 60};
  const float decor = GridTop<nail::PopulatePickers>("naildecorator", std::nullopt);
  const float decorNotched = GridTop<nail::PopulatePickers>("naildecorator", notched);
  EXPECT_NEAR(decor - decorNotched, 132, 1) << "the nail decorator's picker";
  const float hand = GridTop<nail::PopulateDecors>("handdecorator", std::nullopt);
  const float handNotched = GridTop<nail::PopulateDecors>("handdecorator", notched);
  EXPECT_NEAR(hand - handNotched, 132, 1) << "the hand decorator's picker";
  EXPECT_FLOAT_EQ(eng::SafeArea::TopInset(), 132);
}

TEST(SafeAreaOption, ReadFromTheCommandLine) {
  eng::AppOptions o;
  std::string error;
  ASSERT_TRUE(eng::ParseCommandLine({"--safe-area", "0,132,1080,1728"}, o, error)) << error;
  ASSERT_TRUE(o.safeArea);
  EXPECT_EQ((*o.safeArea)[1], 132);
  for (const char* bad : {"0,132,1080", "a,b,c,d", "0,-1,10,10", "0,0,0,10", "0,0,10,10,5"}) {
    eng::AppOptions x;
    EXPECT_FALSE(eng::ParseCommandLine({"--safe-area", bad}, x, error)) << bad;
  }
  // Unset, the safe area is the whole screen.
  eng::Screen::SetSize(730, 1334);
  eng::SafeArea::SetFromTopLeft(std::nullopt);
  EXPECT_EQ(eng::SafeArea::Get(), (eng::Rect{0, 0, 730, 1334}));
  EXPECT_FLOAT_EQ(eng::SafeArea::TopInset(), 0);
}

}  // namespace
