/*
 * Renders Text widgets with a real font and checks sharpness, alignment, outlines and caching.
 * Scan gathers the bounds of matching pixels on the screen, while other tests look at the text's
 * own texture or count how often it was made. SetUp sets the default font path before any text is
 * created. The size tests run on two screens; the rest use fixed coordinates around 365, 667.
 */
#include "ui_fixture.h"

namespace {

using eng::Color;
using eng::Text;
using eng::Vec2;

struct TextScreen {
  int w, h;
};

// Columns (screen x) of lit pixels inside a box around the screen centre.
struct Lit {
  // The start values are reversed, so the first lit pixel replaces them all. With a count of 0 the
  // bounds mean nothing, so check the count first.
  int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

class TextRender : public uitest::UiFixture, public ::testing::WithParamInterface<TextScreen> {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    eng::Font::SetDefaultPath(uitest::kFont);
  }
  // x1 and y1 are exclusive, and y grows upwards, so maxY is the top of the text.
  Lit Scan(int x0, int y0, int x1, int y1, const std::function<bool(Color)>& lit) {
    Lit l;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (lit(PixelAt(x, y))) {
          ++l.count;
          l.minX = std::min(l.minX, x);
          l.maxX = std::max(l.maxX, x);
          l.minY = std::min(l.minY, y);
          l.maxY = std::max(l.maxY, y);
        }
    return l;
  }
  // The 0.8 limit leaves out the darker, blended pixels at the edges of the letters.
  static bool White(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
};

TEST_P(TextRender, DrawsCrispTextHeadlessAtTheScreenScale) {
  UseScreen(GetParam().w, GetParam().h);
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  Text* t = eng::ui::CreateText(&canvas->transform(), "title", "Hello", 40, Color::White(), {-200, -50, 400, 100});
  Render();
  ASSERT_TRUE(t->renderedTexture());
  // The height limits below follow the scale: at a factor of 2 the texture must be 72 to 128 px
  // high, which one made for 40 px and stretched would not reach.
  float sf = canvas->scaleFactor();
  // Rendered at the real pixel size, not at 40 px and stretched.
  EXPECT_GE(t->renderedTexture()->height(), 40 * sf * 0.9f);
  EXPECT_LE(t->renderedTexture()->height(), 40 * sf * 1.6f);
  int cx = GetParam().w / 2, cy = GetParam().h / 2;
  Lit l = Scan(cx - static_cast<int>(200 * sf), cy - static_cast<int>(50 * sf), cx + static_cast<int>(200 * sf),
               cy + static_cast<int>(50 * sf), White);
  // The number of lit pixels grows with the area, so the limit is scaled in both directions.
  EXPECT_GT(l.count, 200 * sf * sf);
  EXPECT_NEAR((l.minX + l.maxX) / 2.0f, cx, 6 * sf) << "centred";
  EXPECT_NEAR((l.minY + l.maxY) / 2.0f, cy, 12 * sf);
}

INSTANTIATE_TEST_SUITE_P(Screens, TextRender, ::testing::Values(TextScreen{730, 1334}, TextScreen{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// Takes SetUp and Scan from the parameterized fixture, but its tests are plain TEST_F ones without
// a parameter and must not call GetParam().
class TextLayout : public TextRender {};

TEST_F(TextLayout, ReRendersOnlyWhenTheLookChanges) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  Text* t = eng::ui::CreateText(&canvas->transform(), "label", "Play", 30, Color::White(), {-100, -30, 200, 60});
  Render();
  Render();
  EXPECT_EQ(t->renderCount(), 1);
  t->SetAlpha(0.5f);
  t->transform().SetLocalScale({0.95f, 0.95f, 1});
  Render();
  EXPECT_EQ(t->renderCount(), 1) << "fades and press feedback reuse the texture";
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up on one text, and each must cause exactly one new render. An entry that sets
  // a value already in place would break the count.
  const Change changes[] = {
      {"text", [&] { t->text = "Stop"; }},
      {"colour",
       [&] {
         // Alpha stays at the 0.5 set above, so it is the colour alone that changes here.
         t->SetColor({1, 0, 0, 0.5f});
       }},
      {"size", [&] { t->fontSize = 31; }},
      {"outline", [&] { t->outlineWidth = 2; }},
      {"wrap width",
       [&] {
         t->rectTransform().SetSizeDelta({150, 60});
       }},
  };
  int expected = 1;
  for (const Change& c : changes) {
    c.apply();
    Render();
    EXPECT_EQ(t->renderCount(), ++expected) << c.what;
  }
}

TEST_F(TextLayout, WrapsInsideTheRectAndAligns) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  const std::string words = "Paint every nail with a new colour";
  Text* t = eng::ui::CreateText(&canvas->transform(), "help", words, 30, Color::White(), {-100, -150, 200, 300});
  Vec2 size = t->preferredSize();
  EXPECT_LE(size.x, 200);
  EXPECT_GT(size.y, 3 * 30) << "several lines";
  struct Case {
    Text::Align align;
    int expectMinX, expectMaxX;  // -1: not checked
  };
  // The rect is 200 wide around x = 365, so its sides are at 265 and 465; its top is at 667 + 150
  // = 817.
  const Case cases[] = {{Text::Align::UpperLeft, 265, -1}, {Text::Align::UpperRight, -1, 465}};
  for (const Case& c : cases) {
    t->alignment = c.align;
    Render();
    // The scanned box is larger than the text's rect on all sides, so letters running out of it
    // are seen by the last two checks.
    Lit l = Scan(200, 500, 530, 840, White);
    ASSERT_GT(l.count, 0);
    if (c.expectMinX >= 0) {
      EXPECT_NEAR(l.minX, c.expectMinX, 5);
    }
    if (c.expectMaxX >= 0) {
      EXPECT_NEAR(l.maxX, c.expectMaxX, 5);
    }
    EXPECT_NEAR(l.maxY, 667 + 150, 12) << "upper alignment starts at the top";
    EXPECT_GE(l.minX, 265 - 1);
    EXPECT_LE(l.maxX, 465 + 1);
  }
}

TEST_F(TextLayout, OutlineDrawsAroundTheLetters) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  Text* t = eng::ui::CreateText(&canvas->transform(), "score", "10", 60, Color::White(), {-100, -50, 200, 100});
  t->outlineColor = {1, 0, 0};
  t->outlineWidth = 3;
  Render();
  // Red must be nearly pure, so pixels where the outline blends into the white letter count as
  // neither red nor white.
  Lit red = Scan(265, 617, 465, 717, [](Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; });
  Lit white = Scan(265, 617, 465, 717, White);
  EXPECT_GT(red.count, 100);
  EXPECT_GT(white.count, 100);
  EXPECT_LT(red.minX, white.minX) << "the outline reaches past the letters";
}

TEST_F(TextLayout, TextsOfEverySizeShareOneFontAndDrawAsIfEachHadItsOwn) {
  eng::Canvas* canvas = eng::ui::CreateCanvas("canvas");
  struct Look {
    int size;
    float outline;
  };
  // Sizes go up and down and repeat with different outlines, so a size or outline left in the
  // shared font by one text would spoil the next.
  const Look looks[] = {{30, 0}, {60, 3}, {45, 0}, {30, 2}, {89, 0}, {60, 0}};
  std::vector<Text*> texts;
  for (const Look& l : looks) {
    Text* t = eng::ui::CreateText(&canvas->transform(), "t" + std::to_string(texts.size()), "Keep this picture?",
                                  static_cast<float>(l.size), Color::White(), {-300, -60, 600, 120});
    t->outlineColor = {1, 0, 0};
    t->outlineWidth = l.outline;
    // Switched off so that the first pass can draw one text at a time. They all share one rect,
    // which does no harm because their textures are compared, not the screen.
    t->SetEnabled(false);
    texts.push_back(t);
  }
  // Each drawn alone, with the font opened afresh at its size...
  std::vector<std::vector<std::uint8_t>> alone;
  for (Text* t : texts) {
    eng::Font::ClearCache();
    t->SetEnabled(true);
    Render();
    ASSERT_TRUE(t->renderedTexture());
    // Keeps a copy of the pixels, since the same text is rendered again below.
    alone.push_back(t->renderedTexture()->pixels());
    t->SetEnabled(false);
  }
  // ...then all re-rendered in one go, one font switching sizes between them.
  eng::Font::ClearCache();
  for (Text* t : texts) {
    // Another string forces a new render; with the old one the finished texture could simply be
    // reused. Putting the question mark back then renders all the texts once more, now with the
    // same content as in the first pass.
    t->text = "Keep this picture!";
    t->SetEnabled(true);
  }
  Render();
  for (Text* t : texts) t->text = "Keep this picture?";
  Render();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(looks[i].size);
    ASSERT_TRUE(texts[i]->renderedTexture());
    // The pixels must match byte for byte, with no tolerance.
    EXPECT_EQ(texts[i]->renderedTexture()->pixels(), alone[i]);
  }
  EXPECT_EQ(eng::Font::Get(uitest::kFont, 30), eng::Font::Get(uitest::kFont, 60)) << "one font per file";
}

}  // namespace
