/*
 * Asks the event system which element lies under a screen point and compares the front hit with
 * the expected one. The fixture stacks a 100 x 100 image on a 300 x 300 one at the screen centre,
 * and the tests hide, reorder, rotate or clip elements around them. Nothing is rendered: queries
 * see changes at once, except that a destroyed component needs a frame to go away.
 */
#include "recorder.h"
#include "ui_fixture.h"

namespace {

using eng::Image;
using eng::Vec2;

class UiRaycast : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::ui::CreateCanvas("canvas");
    back = eng::ui::CreateImage(&canvas->transform(), "back", nullptr, {0, 0}, {300, 300});
    front = eng::ui::CreateImage(&canvas->transform(), "front", nullptr, {0, 0}, {100, 100});
  }
  // RaycastAll lists the frontmost hit first. The cast is unchecked, so it holds only while
  // everything that can be hit in these tests is an Image; no hit gives nullptr.
  Image* Top(Vec2 p) {
    auto hits = eng::EventSystem::current()->RaycastAll(p);
    return hits.empty() ? nullptr : static_cast<Image*>(hits.front());
  }
  const Vec2 centre{365, 667};
  eng::Canvas* canvas = nullptr;
  Image* back = nullptr;
  Image* front = nullptr;
};

TEST_F(UiRaycast, LaterSiblingIsOnTopAndHiddenOnesLetThePointerThrough) {
  EXPECT_EQ(Top(centre), front);
  // 100 to the right is past the front image's edge at 50 but within the back one's at 150.
  EXPECT_EQ(Top(centre + Vec2{100, 0}), back) << "outside the small one";
  EXPECT_EQ(Top({10, 10}), nullptr);

  struct Hide {
    const char* what;
    std::function<void(Image&)> hide, show;
  };
  const Hide ways[] = {
      {"inactive", [](Image& i) { i.gameObject().SetActive(false); }, [](Image& i) { i.gameObject().SetActive(true); }},
      {"disabled", [](Image& i) { i.SetEnabled(false); }, [](Image& i) { i.SetEnabled(true); }},
      {"not a target", [](Image& i) { i.raycastTarget = false; }, [](Image& i) { i.raycastTarget = true; }},
      {"group lets through", [](Image& i) { i.gameObject().AddComponent<eng::CanvasGroup>()->blocksRaycasts = false; },
       [](Image& i) { eng::Destroy(i.gameObject().GetComponent<eng::CanvasGroup>()); }},
  };
  // Each way must be undone before the next, since every round starts from front being on top; the
  // last check of the round proves that it is.
  for (const Hide& w : ways) {
    w.hide(*front);
    EXPECT_EQ(Top(centre), back) << w.what;
    w.show(*front);
    Frame({0, 0}, false);  // lets a destroyed group go
    EXPECT_EQ(Top(centre), front) << w.what;
  }
}

TEST_F(UiRaycast, DrawOrderDecidesAcrossCanvases) {
  eng::Canvas* above = eng::ui::CreateCanvas("above", nullptr, 5);
  Image* popup = eng::ui::CreateImage(&above->transform(), "popup", nullptr, {0, 0}, {50, 50});
  // Earlier in the hierarchy than `front`'s canvas would not matter: order wins.
  above->transform().SetAsFirstSibling();
  EXPECT_EQ(Top(centre), popup);
  // The popup's canvas now sorts below the one holding front, and the next query already follows
  // the new order without a frame.
  above->sortingOrder = -1;
  EXPECT_EQ(Top(centre), front);
  eng::Canvas* hud = eng::ui::CreateOverlayCanvas("hud", -100);
  Image* toast = eng::ui::CreateImage(&hud->transform(), "toast", nullptr, {0, 0}, {50, 50});
  EXPECT_EQ(Top(centre), toast) << "overlays are drawn after every camera";
  (void)toast;
}

// Upright, the bar reaches 200 above the centre and only 10 to each side. The scale works on its
// own x axis, which now points up, so halving it brings the end down to 100: 90 hits and 110
// misses.
TEST_F(UiRaycast, RotatedAndScaledElementsAreHitWhereTheyAreDrawn) {
  // A long thin bar turned 90 degrees: it now stands upright.
  Image* bar = eng::ui::CreateImage(&canvas->transform(), "bar", nullptr, {0, 0}, {400, 20});
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Top(centre + Vec2{0, 180}), bar);
  EXPECT_NE(Top(centre + Vec2{180, 0}), bar);
  bar->transform().SetLocalScale({0.5f, 1, 1});
  EXPECT_EQ(Top(centre + Vec2{0, 90}), bar);
  EXPECT_NE(Top(centre + Vec2{0, 110}), bar);
}

TEST_F(UiRaycast, RectMaskHidesClippedPartsFromThePointer) {
  eng::RectTransform* view = eng::ui::CreateRect(&canvas->transform(), "view", {0, 0}, {100, 100});
  view->gameObject().AddComponent<eng::RectMask2D>();
  Image* inside = eng::ui::CreateImage(&view->transform(), "long", nullptr, {0, 0}, {100, 400});
  EXPECT_EQ(Top(centre + Vec2{0, 40}), inside);
  EXPECT_EQ(Top(centre + Vec2{0, 100}), back) << "the part outside the mask is not there";
  // The clipped image is not there, but back reaches 150 below and above the centre and still
  // counts as UI.
  EXPECT_TRUE(eng::EventSystem::current()->IsPointerOverUIObject(centre + Vec2{0, 100}));
  EXPECT_FALSE(eng::EventSystem::current()->IsPointerOverUIObject({5, 5}));
}

}  // namespace
