// The decorator's hand driven like a player: the opening, zooming onto each
// finger and back, the guide hints, and the wounds of the injured hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_data.h"
#include "game/hand/hand.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_layout.h"
#include "game/hand/hand_template.h"
#include "support/game_fixture.h"

namespace {

using nail::Finger;
using nail::Hand;
using nail::HandLayout;

// Folds an angle given in 0 to 360 into -180 to 180, so a hand tilted a hair clockwise, 359.9,
// becomes -0.1 and still compares near 0. Exactly 180 stays 180.
float AngleZ(const eng::Transform& t) {
  float z = t.eulerAngles().z;
  return z > 180 ? z - 360 : z;
}

// Drives the real scenes by taps and waits. Tests that need another screen size or hand call Boot
// first and then OpenDecorator again, because the hand's type and wounds are chosen before the
// decorator loads.
class HandTest : public test::GameFixture {
 protected:
  // Straight into the decorator, past the opening.
  void OpenDecorator(nail::HandType type = nail::HandType::YELLOW, int injuryType = 0) {
    // A failed ASSERT in a void helper returns from the helper alone, so the calling test still
    // runs its next line.
    ASSERT_TRUE(WaitForScene("home"));
    Frames(2);  // home resets the choices when it starts
    // Set between home's reset and the load: any earlier and home would wipe the choice, any later
    // and the decorator would already have opened with the old one.
    nail::GameData::Instance().setHandType(type);
    nail::GameData::Instance().injuryType = injuryType;
    eng::SceneManager::LoadSceneAsync("naildecorator");
    ASSERT_TRUE(WaitForScene("naildecorator"));
    // Long enough for the opening to end, so callers measure the hand at rest and not on its way.
    Seconds(1.7);
    ASSERT_TRUE(Hand::instance);
  }
  // Looks the hand up on each call, so after a new Boot it gives the new hand. It needs a live
  // instance.
  eng::Transform& HandT() { return Hand::instance->transform(); }
};

TEST_F(HandTest, OpeningSettlesTheWholeHandAndShowsTheMiddleFingerHintOnce) {
  OpenDecorator();
  EXPECT_NEAR(HandT().localScale().x, HandLayout::kFullHandScale, 1e-4);
  EXPECT_NEAR(HandT().position().x, 0.14f, 1e-4);
  EXPECT_NEAR(HandT().position().y, 2.76f, 1e-4);
  for (const char* b : {"ThumbNailBtn", "IndexNailBtn", "MiddleNailBtn", "RingNailBtn", "BabyNailBtn"})
    EXPECT_NE(eng::FindObject(b), nullptr) << b;
  // The stored key is "HandGuide_" followed by the hint's identity, and 1 means shown.
  EXPECT_EQ(eng::Preferences::GetInt("HandGuide_Nail_Decor_Click_Middle_Finger_Guide", 0), 1);
  eng::GameObject* guide = eng::FindObject("handGuide");
  ASSERT_NE(guide, nullptr);
  // Mirrored, below and left of the middle nail's button.
  EXPECT_NEAR(std::fabs(guide->transform().eulerAngles().y - 180), 0, 0.5);
  // The guide is placed in screen pixels and the button in world units, so the button goes through
  // the camera before the two are compared. Screen y grows upwards, so below means a smaller y.
  eng::Vec3 nail = eng::Camera::main()->WorldToScreenPoint(eng::FindObject("MiddleNailBtn")->transform().position());
  EXPECT_LT(guide->transform().position().y, nail.y);
  // A touch anywhere sends it away.
  eng::Input::FeedPointer({10, 10}, true);
  Frames(2);
  eng::Input::FeedPointer({10, 10}, false);
  Frames(2);
  EXPECT_EQ(eng::FindObject("handGuide"), nullptr);
}

// Every finger comes upright to the same place at full size, and the whole
// hand comes back exactly to its place.
TEST_F(HandTest, EachFingerZoomsUprightAndBack) {
  OpenDecorator();
  const std::pair<const char*, Finger::Type> fingers[] = {{"ThumbNailBtn", Finger::Type::THUMB},
                                                          {"IndexNailBtn", Finger::Type::INDEX},
                                                          {"MiddleNailBtn", Finger::Type::MIDDLE},
                                                          {"RingNailBtn", Finger::Type::RING},
                                                          {"BabyNailBtn", Finger::Type::BABY}};
  // All five fingers run in one session without a new Boot, so any drift left by one zoom would
  // carry into the next finger's checks.
  for (const auto& [button, finger] : fingers) {
    SCOPED_TRACE(button);
    Tap(std::string("@") + button);
    // The tap sets the active finger at once, before the zoom has run, and getActiveFingerNail
    // below relies on it.
    EXPECT_EQ(nail::GameData::Instance().activeFingerType(), finger);
    EXPECT_EQ(eng::FindObject(button), nullptr) << "the nail buttons hide while a finger is in focus";
    Seconds(3.0);
    EXPECT_NEAR(HandT().localScale().x, 1.0f, 1e-4);
    eng::GameObject* nail = nail::GameData::Instance().getActiveFingerNail();
    ASSERT_NE(nail, nullptr);
    EXPECT_NEAR(nail->transform().position().x, HandLayout::kFocusPoint.x, 0.02);
    EXPECT_NEAR(nail->transform().position().y, HandLayout::kFocusPoint.y, 0.02);
    EXPECT_NEAR(AngleZ(nail->transform()), 0, 0.5) << "the nail stands upright";
    Tap("@showHandBtn");
    Seconds(2.6);
    EXPECT_NEAR(HandT().localScale().x, HandLayout::kFullHandScale, 1e-4);
    EXPECT_NEAR(HandT().position().y, 2.76f, 1e-4);
    EXPECT_NEAR(AngleZ(HandT()), 0, 0.01);
    EXPECT_NE(eng::FindObject(button), nullptr);
  }
}

TEST_F(HandTest, WholeHandStaysInViewOnPhonesAndTablets) {
  for (auto [w, h] : {std::pair{730, 1334}, std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Boot(w, h);
    OpenDecorator();
    auto* picture = eng::FindObject("handSprite")->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(picture->sprite());
    // The sprite hangs on its pivot, which need not be its middle. With width 10, scale 0.5 and
    // pivot 0.25 the picture reaches 1.25 units left of the hand's position and 3.75 right of it.
    eng::Vec2 size = picture->sprite()->sizeInUnits();
    eng::Vec2 pivot = picture->sprite()->pivot;
    eng::Camera* cam = eng::Camera::main();
    float s = HandT().localScale().x;
    eng::Vec3 c = HandT().position();
    // orthographicSize is half the visible height, and the aspect turns it into half the width,
    // about 0.55 of it at 730x1334. The limits below run evenly either side of 0, so they hold for
    // a camera centred on the world's origin.
    float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
    EXPECT_GT(c.x - pivot.x * size.x * s, -halfW);
    EXPECT_LT(c.x + (1 - pivot.x) * size.x * s, halfW);
    EXPECT_GT(c.y - pivot.y * size.y * s, -halfH);
    EXPECT_LT(c.y + (1 - pivot.y) * size.y * s, halfH);
  }
}

TEST_F(HandTest, LeavingForTheHandDecoratorZoomsOutAndKeepsOneHand) {
  OpenDecorator();
  // Kept to compare addresses later: the same object must come through both scene changes, not an
  // equal copy.
  Hand* first = Hand::instance.get();
  Tap("@MiddleNailBtn");
  Seconds(3.0);
  // Tapped while the middle finger is still in focus, so the hand has to return to its full view
  // on the way out.
  Tap("@nextBtn");
  ASSERT_TRUE(WaitForScene("handdecorator", 4));
  EXPECT_EQ(Hand::instance.get(), first);
  EXPECT_TRUE(first->isFullHand());
  EXPECT_NEAR(HandT().localScale().x, HandLayout::kFullHandScale, 1e-4);
  Seconds(1.0);  // the back button slides in
  Tap("@backBtn");
  ASSERT_TRUE(WaitForScene("naildecorator", 4));
  Frames(3);
  EXPECT_EQ(Hand::instance.get(), first);
  // The decorator has now loaded a second time, and that must not add another hand beside the one
  // carried over.
  EXPECT_EQ(eng::FindAllWithTag("Hand").size(), 1u);
}

// The paint hint sits on the nail's screen point on small screens and 150
// pixels lower from 1334 pixels up (whole-number steps).
TEST_F(HandTest, PaintHintPlacementAndOnceOnly) {
  struct Case {
    int w, h;
    float dy;
  };
  // One case for each whole step of 1334 in the height: 1000 gives 0, 1334 gives one step of 150,
  // and 2700 gives two, 300.
  for (const Case c : {Case{600, 1000, 0}, Case{730, 1334, 150}, Case{1080, 2700, 300}}) {
    SCOPED_TRACE(std::to_string(c.h));
    Boot(c.w, c.h);
    OpenDecorator();
    // The opening's own hint has the same object name, so it must be gone before the lookup below
    // can be sure to find the paint hint. The frame after it lets the removal take effect.
    if (eng::GameObject* g = eng::FindObject("handGuide")) eng::Destroy(g);
    Frames(1);
    Hand::instance->ShowPaintHandGuilde("Nail_Decor_Paint_Guide");
    eng::GameObject* guide = eng::FindObject("handGuide");
    ASSERT_NE(guide, nullptr);
    eng::Vec3 nail = eng::Camera::main()->WorldToScreenPoint(
        nail::GameData::Instance().getActiveFingerNail()->transform().position());
    EXPECT_NEAR(guide->transform().position().y, nail.y - c.dy, 0.01);
    // The sideways shift is whole-number arithmetic, cut off before the cast: width 600 gives 164,
    // 730 gives 200 and 1080 gives 295.
    EXPECT_NEAR(guide->transform().position().x, nail.x - static_cast<float>(c.w * 200 / 730), 0.01);
    eng::Destroy(guide);
    Frames(1);
    Hand::instance->ShowPaintHandGuilde("Nail_Decor_Paint_Guide");
    EXPECT_EQ(eng::FindObject("handGuide"), nullptr) << "shown once per install";
  }
}

TEST_F(HandTest, OnlyTheInjuredHandShowsWounds) {
  for (auto type : {nail::HandType::INJURY, nail::HandType::YELLOW, nail::HandType::BROKEN}) {
    SCOPED_TRACE(nail::ToString(type));
    Boot(730, 1334);
    OpenDecorator(type);
    const bool injured = type == nail::HandType::INJURY;
    EXPECT_EQ(eng::FindObject("injury") != nullptr, injured);
    auto* picture = eng::FindObject("handSprite")->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(picture->sprite());
    // The injured hand uses the same picture as the yellow one; its wounds are separate objects
    // laid over it. Only the broken hand has a picture of its own here.
    EXPECT_EQ(picture->sprite()->name, type == nail::HandType::BROKEN ? "t6" : "t1");
    if (injured) {
      // OpenDecorator defaults to layout 0, so this is the s4 height from the first row of the
      // table in the next test.
      EXPECT_NEAR(eng::FindObject("s4")->transform().localPosition().y, 21.2f, 1e-4);
    }
  }
}

// Each layout puts the four wounds where the hand's art expects them; only
// layout 1 leaves the heart plaster off, and its bruise is turned in world
// space (a half turn about the view axis).
TEST_F(HandTest, WoundLayoutsPlaceTheFourWounds) {
  // Positions are local to each wound's parent, so the hand's scale and place do not enter into
  // them. The s4 position means nothing when s4Active is false.
  struct Case {
    int layout;
    eng::Vec2 s1, s2, s3;
    bool s4Active;
    eng::Vec2 s4;
  };
  const Case cases[] = {
      {0, {-2.5f, 3.7f}, {-7.4f, 9.8f}, {3.1f, -3.1f}, true, {0.8f, 21.2f}},
      {1, {-5.6f, -2.1f}, {-4.3f, 11.2f}, {4.2f, 2.8f}, false, {}},
      {2, {-6.45f, 11.4f}, {-5.9f, 10.9f}, {5.56f, 10.01f}, true, {-0.08f, -3.21f}},
      {3, {-3.5f, 8.1f}, {-6.4f, -0.7f}, {4.4f, 12.2f}, true, {-2.8f, 22.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.layout));
    Boot(730, 1334);
    OpenDecorator(nail::HandType::INJURY, c.layout);
    // Uses the found object without a check, so each name must be known to exist before it is
    // asked for.
    auto at = [](const char* n) { return eng::FindObject(n)->transform().localPosition().xy(); };
    for (auto [name, want] : {std::pair{"s1", c.s1}, std::pair{"s2", c.s2}, std::pair{"s3", c.s3}}) {
      ASSERT_NE(eng::FindObject(name), nullptr) << name;
      EXPECT_NEAR(at(name).x, want.x, 1e-4) << name;
      EXPECT_NEAR(at(name).y, want.y, 1e-4) << name;
    }
    EXPECT_EQ(eng::FindObject("s4") != nullptr, c.s4Active);
    if (c.s4Active) {
      EXPECT_NEAR(at("s4").y, c.s4.y, 1e-4);
    }
  }
  // Layout 1's bruise: upside down on screen whatever the hand does.
  Boot(730, 1334);
  OpenDecorator(nail::HandType::INJURY, 1);
  // This reads the world angle, unlike the local positions above, so it takes in any turn of the
  // parents.
  EXPECT_NEAR(eng::FindObject("s3")->transform().eulerAngles().z, 180, 0.1);
  // Layout 2's plaster is drawn at 0.6.
  Boot(730, 1334);
  OpenDecorator(nail::HandType::INJURY, 2);
  EXPECT_NEAR(eng::FindObject("s1")->transform().localScale().x, 0.6f, 1e-4);
}

// A hint cut short at once is still marked, and a marked hint never shows.
TEST_F(HandTest, GuideCutShortIsStillMarked) {
  ASSERT_TRUE(WaitForScene("home"));
  eng::GameObject* canvas = eng::CreateObject("guideCanvas");
  eng::GameObject* guide = nail::CreateHandGuide(&canvas->transform());
  auto* anim = guide->GetComponent<nail::HandGuideAnimation>();
  // The identity has to be set before StartAnimation, which uses it to tell whether this hint was
  // already shown.
  anim->identity = "SavePicture";
  anim->StartAnimation();
  EXPECT_TRUE(guide->activeSelf());
  // Pressed before a single frame has passed, the earliest a player could cut the hint short.
  eng::Input::FeedPointer({5, 5}, true);
  Frames(2);
  eng::Input::FeedPointer({5, 5}, false);
  Frames(1);
  EXPECT_EQ(eng::FindObject("handGuide"), nullptr);
  EXPECT_EQ(eng::Preferences::GetInt("HandGuide_SavePicture", 0), 1);
  eng::GameObject* again = nail::CreateHandGuide(&canvas->transform());
  again->GetComponent<nail::HandGuideAnimation>()->identity = "SavePicture";
  again->GetComponent<nail::HandGuideAnimation>()->StartAnimation();
  EXPECT_FALSE(again->activeSelf());
  // Clearing the stored preferences brings every hint back.
  eng::Preferences::DeleteAll();
  // The same object that just refused to show now does, so the mark is read afresh at each start
  // and not remembered by the guide.
  again->GetComponent<nail::HandGuideAnimation>()->StartAnimation();
  EXPECT_TRUE(again->activeSelf());
}

}  // namespace
