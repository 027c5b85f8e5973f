// First-time guides on the picture screen never cover what a child reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hand/hand_guide_animation.h"
#include "support/game_fixture.h"

namespace {

class PictureGuideTest : public test::GameFixture {};

// Screen rectangle of a UI object: min x, min y, max x, max y.
std::array<float, 4> ScreenBox(eng::GameObject* g) {
  auto c = g->GetComponent<eng::RectTransform>()->GetWorldCorners();
  std::array<float, 4> b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& p : c) {
    b[0] = std::min(b[0], p.x);
    b[1] = std::min(b[1], p.y);
    b[2] = std::max(b[2], p.x);
    b[3] = std::max(b[3], p.y);
  }
  return b;
}

TEST_F(PictureGuideTest, TheKeepGuideLeavesTheQuestionClear) {
  ASSERT_TRUE(OpenFromHome("screenshot", 2.0));
  Tap("@captureBtn");
  Seconds(1.4);
  eng::GameObject* guide = nullptr;
  for (auto* a : eng::FindObjectsOfType<nail::HandGuideAnimation>())
    if (a->identity == "SavePicture") guide = &a->gameObject();
  ASSERT_NE(guide, nullptr) << "the first picture shows the guide to yes";
  eng::GameObject* text = eng::FindObject("askText");
  ASSERT_NE(text, nullptr);
  // Over the whole of its little dance.
  for (int i = 0; i < 80; ++i) {
    const auto g = ScreenBox(guide), t = ScreenBox(text);
    // The words themselves, centred in their box.
    const eng::Vec2 words = text->GetComponent<eng::Text>()->preferredSize();
    const float scale = (t[2] - t[0]) / text->GetComponent<eng::RectTransform>()->rect().width;
    const float cx = (t[0] + t[2]) / 2, cy = (t[1] + t[3]) / 2;
    const float w = words.x * scale / 2, h = words.y * scale / 2;
    const bool overlap = g[0] < cx + w && g[2] > cx - w && g[1] < cy + h && g[3] > cy - h;
    ASSERT_FALSE(overlap) << "frame " << i << ": the guide covers \"Keep this picture?\"";
    Frames(1);
    if (!guide->activeInHierarchy()) break;
  }
}

}  // namespace
