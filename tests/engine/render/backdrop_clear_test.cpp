// A camera that clears to a colour skips the clear when the first thing it
// draws is an opaque backdrop over the whole screen. Whatever falls short of
// that must still be drawn over the clear colour, never over the last frame.
// What such a backdrop hides (sorted under it) is not drawn at all.
#include <gtest/gtest.h>

#include "../anim/anim_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace eng::animtest {
namespace {

class BackdropClear : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // 2 x 2 units: exactly the 200 x 200 screen.
    backdrop = CreateObject("backdrop")->AddComponent<SpriteRenderer>();
    backdrop->SetSprite(SolidSprite(Color{1, 0, 0, 1}, kSize));
  }
  SpriteRenderer* backdrop = nullptr;
};

struct ShortOfTheScreen {
  const char* what;
  Vec2 lookAt;  // a world point the backdrop leaves uncovered (or only tints)
  std::function<void(SpriteRenderer&)> change;
  Color expected;  // at lookAt, over the black clear
};

TEST_F(BackdropClear, WhatDoesNotCoverTheScreenIsDrawnOverTheClearColour) {
  const Color green{0, 1, 0, 1};
  const std::vector<ShortOfTheScreen> cases{
      {"moved two pixels right", {-0.995f, 0}, [](SpriteRenderer& s) { s.transform().SetPosition({0.02f, 0, 0}); },
       Color::Black()},
      {"a little smaller", {-0.995f, 0.995f}, [](SpriteRenderer& s) { s.transform().SetLocalScale({0.98f, 0.98f, 1}); },
       Color::Black()},
      {"turned a degree", {0.995f, 0.995f},
       [](SpriteRenderer& s) { s.transform().SetLocalEulerAngles({0, 0, 1}); }, Color::Black()},
      {"one clear corner texel", {-0.999f, 0.999f},
       [](SpriteRenderer& s) {
         s.sprite()->texture->SetPixel(0, 0, Color{0, 0, 0, 0});
         s.sprite()->texture->MarkDirty({0, 0, 1, 1});
       },
       Color::Black()},
      {"faded to half", {0, 0}, [](SpriteRenderer& s) { s.SetColor(Color{1, 1, 1, 0.5f}); }, Color{0, 0.5f, 0, 1}},
  };
  for (const ShortOfTheScreen& c : cases) {
    SCOPED_TRACE(c.what);
    backdrop->transform().SetPosition({0, 0, 0});
    backdrop->transform().SetLocalScale({1, 1, 1});
    backdrop->transform().SetLocalEulerAngles({0, 0, 0});
    backdrop->SetColor(Color::White());
    backdrop->SetSprite(SolidSprite(Color{1, 0, 0, 1}, kSize));
    Frames(1);
    ASSERT_NEAR(PixelAt(c.lookAt).r, 1, 0.01f) << "the covering backdrop was not drawn";
    backdrop->SetSprite(SolidSprite(green, kSize));
    c.change(*backdrop);
    Frames(1);
    const Color got = PixelAt(c.lookAt);
    EXPECT_NEAR(got.r, c.expected.r, 0.02f) << "the last frame shows through";
    EXPECT_NEAR(got.g, c.expected.g, 0.02f);
    EXPECT_NEAR(got.b, c.expected.b, 0.02f);
  }
}

TEST_F(BackdropClear, ACoveringBackdropStillPaintsEveryPixel) {
  Frames(1);
  backdrop->SetSprite(SolidSprite(Color{0, 0, 1, 1}, kSize));
  Frames(1);
  const std::vector<std::uint8_t> px = Graphics::ReadScreen();
  int notBlue = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4)
    if (px[i] != 0 || px[i + 1] != 0 || px[i + 2] != 255) ++notBlue;
  EXPECT_EQ(notBlue, 0);
}

// A sprite that counts the frames it was drawn in.
class CountingSprite : public SpriteRenderer {
 public:
  void Draw(RenderContext& ctx) override {
    ++draws;
    SpriteRenderer::Draw(ctx);
  }
  int draws = 0;
};

TEST_F(BackdropClear, WhatACoveringBackdropHidesIsNotDrawnUntilItShowsAgain) {
  // A small green square under the backdrop, a small blue one over it.
  auto* under = CreateObject("under")->AddComponent<CountingSprite>();
  under->SetSprite(SolidSprite(Color{0, 1, 0, 1}, 40));
  under->SetSortingOrder(-1);
  under->transform().SetPosition({-0.5f, 0, 0});
  auto* over = CreateObject("over")->AddComponent<CountingSprite>();
  over->SetSprite(SolidSprite(Color{0, 0, 1, 1}, 40));
  over->SetSortingOrder(1);
  over->transform().SetPosition({0.5f, 0, 0});
  Frames(3);
  EXPECT_EQ(under->draws, 0) << "drawn under an opaque backdrop over the whole screen";
  EXPECT_EQ(over->draws, 3);
  EXPECT_NEAR(PixelAt({-0.5f, 0}).r, 1, 0.01f);
  EXPECT_NEAR(PixelAt({0.5f, 0}).b, 1, 0.01f);
  // Half faded, the backdrop no longer hides it: drawn again, through it.
  backdrop->SetColor(Color{1, 1, 1, 0.5f});
  Frames(1);
  EXPECT_EQ(under->draws, 1);
  const Color seen = PixelAt({-0.5f, 0});
  EXPECT_NEAR(seen.r, 0.5f, 0.02f);
  EXPECT_NEAR(seen.g, 0.5f, 0.02f);
  // Nothing covers the screen once the backdrop is off.
  backdrop->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(under->draws, 2);
  EXPECT_NEAR(PixelAt({-0.5f, 0}).g, 1, 0.01f);
}

}  // namespace
}  // namespace eng::animtest
