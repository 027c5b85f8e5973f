// Placed rings, bracelets and tattoos after the child leaves the hand
// decorator: they are looked at, not touched.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/handdecor/hand_decor.h"
#include "game/handdecor/populate_decors.h"
#include "support/game_fixture.h"

namespace {

using nail::HandDecor;

class HandDecorTouchTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("handdecorator", 1.8));
  }
  HandDecor* PlaceRing() {
    nail::PopulateDecors::instance->OnClickRingButtonListener();
    Frames(1);
    eng::FindObject("0_3")->GetComponent<eng::Button>()->onClick.Invoke();
    Seconds(1.5);
    auto items = eng::FindObjectsOfType<HandDecor>();
    return items.size() == 1 ? items[0] : nullptr;
  }
};

TEST_F(HandDecorTouchTest, BackInTheNailDecoratorARingLetsTheMiddleNailBeTapped) {
  HandDecor* ring = PlaceRing();
  ASSERT_NE(ring, nullptr);
  Tap("@backBtn");
  ASSERT_TRUE(WaitForScene("naildecorator", 6));
  Seconds(2.5);
  ASSERT_EQ(eng::FindObjectsOfType<HandDecor>().size(), 1u) << "the ring stays on the hand";
  nail::GameData::Instance().setActiveFingerType(nail::Finger::Type::THUMB);
  Tap("@MiddleNailBtn");
  Seconds(0.2);
  EXPECT_EQ(nail::GameData::Instance().activeFingerType(), nail::Finger::Type::MIDDLE)
      << "the ring took the touch meant for the nail";
}

TEST_F(HandDecorTouchTest, ATouchedRingBlinks) {
  HandDecor* ring = PlaceRing();
  ASSERT_NE(ring, nullptr);
  auto* sr = ring->gameObject().GetComponent<eng::SpriteRenderer>();
  EXPECT_LT(LowestAlphaAfterTouch(ring->gameObject()), 0.5f);
  Seconds(1);
  EXPECT_FLOAT_EQ(sr->color().a, 1.0f);
}

// With a ring on the hand its edit panel is out; opening another picker
// puts the panel away (its "+" no longer peeks out by the picker's close
// button) and leaves the close button on top, uncovered, and working.
TEST_F(HandDecorTouchTest, AnOpenPickersCloseButtonIsNeverCovered) {
  ASSERT_NE(PlaceRing(), nullptr);
  for (auto open :
       {&nail::PopulateDecors::OnClickBraceletButtonListener, &nail::PopulateDecors::OnClickTatooButtonListener}) {
    (nail::PopulateDecors::instance.get()->*open)();
    Seconds(0.6);

    if (eng::GameObject* plus = eng::FindObject("StickerPlusBtn")) {
      // No part of it is the topmost thing anywhere on it.
      auto* rt = plus->GetComponent<eng::RectTransform>();
      for (float fy : {0.15f, 0.5f, 0.85f})
        for (float fx : {0.15f, 0.5f, 0.85f}) {
          eng::Vec3 p = rt->WorldPointAt({fx, fy});
          if (p.x < 0 || p.x >= eng::Screen::width() || p.y < 0 || p.y >= eng::Screen::height())
            continue;  // out of sight
          auto hits = eng::EventSystem::current()->RaycastAll({p.x, p.y});
          EXPECT_TRUE(hits.empty() || !hits.front()->transform().IsChildOf(&plus->transform()))
              << "the edit panel's + shows by the open picker (" << fx << ", " << fy << ")";
        }
    }
    eng::GameObject* close = eng::FindObject("closeBtn");
    ASSERT_NE(close, nullptr);
    std::string why;
    auto at = app->ResolveTarget("@closeBtn", why);
    ASSERT_TRUE(at) << why;
    // Every corner of the button as well as its centre.
    auto corners = close->GetComponent<eng::RectTransform>()->GetWorldCorners();
    std::vector<eng::Vec2> points = {*at};
    for (const auto& c : corners) points.push_back({(c.x * 3 + at->x) / 4, (c.y * 3 + at->y) / 4});
    for (eng::Vec2 p : points) {
      auto hits = eng::EventSystem::current()->RaycastAll(p);
      ASSERT_FALSE(hits.empty());
      EXPECT_TRUE(hits.front()->transform().IsChildOf(&close->transform()))
          << hits.front()->gameObject().name() << " lies over the close button";
    }
    Tap("@closeBtn");
    Seconds(0.3);
    EXPECT_FALSE(eng::FindObject("closeBtn") && eng::FindObject("closeBtn")->activeInHierarchy()) << "it closes";
  }
}

}  // namespace
