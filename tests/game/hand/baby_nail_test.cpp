// The baby nail is smaller only through its layout: what sits on it (its
// shadow, paint canvas, stickers) is at the nail's own size, as on the
// other nails, so no grey rim shows round it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/decorator/populate_pickers.h"
#include "game/decorator/sticker.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "support/game_fixture.h"

namespace {

using nail::Finger;

class BabyNailTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("naildecorator", 1.8));
  }
  static eng::GameObject* Nail(Finger::Type f) {
    nail::GameData::Instance().setActiveFingerType(f);
    return nail::GameData::Instance().getActiveFingerNail();
  }
  static eng::Transform* Child(eng::GameObject* nail, const char* name) { return nail->transform().Find(name); }
  // Width in world units (before the nail's turn) of a sprite or a quad.
  static float WorldWidth(eng::Transform* t) {
    if (auto* sr = t->gameObject().GetComponent<eng::SpriteRenderer>(); sr && sr->sprite())
      return sr->sprite()->sizeInUnits().x * std::fabs(t->lossyScale().x);
    if (auto* q = t->gameObject().GetComponent<eng::QuadRenderer>()) return q->size.x * std::fabs(t->lossyScale().x);
    return 0;
  }
};

TEST_F(BabyNailTest, ShadowCanvasAndStickersSitAtTheNailsOwnSize) {
  for (Finger::Type f : {Finger::Type::RING, Finger::Type::BABY}) {
    SCOPED_TRACE(static_cast<int>(f));
    eng::GameObject* nail = Nail(f);
    ASSERT_NE(nail, nullptr);
    eng::Transform* picture = Child(nail, "NailBackground");
    const float nailWidth = WorldWidth(picture);
    ASSERT_GT(nailWidth, 0);
    EXPECT_NEAR(Child(nail, "nailShadow")->lossyScale().x, picture->lossyScale().x, 1e-4) << "the shadow's size";
    EXPECT_NEAR(WorldWidth(Child(nail, "canvasObj")), nailWidth, nailWidth * 0.01f) << "the canvas covers the nail";
    const float layoutScale = nail::HandLayout::Get().finger(f).nailScale;
    EXPECT_NEAR(picture->lossyScale().x / nail::Hand::instance->transform().lossyScale().x, layoutScale, 1e-3)
        << "the nail looks its layout size";
  }
  // A sticker is as big on the baby nail as on the ring nail (the same
  // share of the hand).
  auto stickerScale = [&](Finger::Type f) {
    nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(f));
    Seconds(3);
    nail::PopulatePickers::instance->PopulateGrid("StickerBtn");
    Frames(1);
    eng::FindObject("1")->GetComponent<eng::Button>()->onClick.Invoke();
    Seconds(0.2);
    float s = 0;
    for (auto* st : eng::FindObjectsOfType<nail::Sticker>())
      if (st->transform().parent() == &Nail(f)->transform())
        s = st->transform().lossyScale().x / nail::Hand::instance->transform().lossyScale().x;
    return s;
  };
  const float ring = stickerScale(Finger::Type::RING);
  const float baby = stickerScale(Finger::Type::BABY);
  ASSERT_GT(ring, 0);
  const float ringNail = nail::HandLayout::Get().finger(Finger::Type::RING).nailScale;
  const float babyNail = nail::HandLayout::Get().finger(Finger::Type::BABY).nailScale;
  EXPECT_NEAR(baby / ring, babyNail / ringNail, 0.02f) << "stickers follow the nails' own sizes";
}

}  // namespace
