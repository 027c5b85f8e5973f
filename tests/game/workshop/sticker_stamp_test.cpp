// Stamping stickers into a saved design, against pictures written out pixel
// by pixel: a letter is a sticker's pixel, '.' the canvas as it was. Rows are
// written top first, as you would draw them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/workshop/sticker_stamp.h"

namespace {

using nail::StickerStamp;

// A canvas of w x h, every pixel (0, 0, 0, 9): "untouched".
std::vector<std::uint8_t> Blank(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 9;
  return px;
}

// A solid sticker whose pixels carry `letter` in red and green, 255 alpha.
std::vector<std::uint8_t> Solid(char letter, int w, int h) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = px[i + 1] = static_cast<std::uint8_t>(letter);
    px[i + 2] = 7;
    px[i + 3] = 255;
  }
  return px;
}

// The canvas drawn as text, top row first; a pixel that is not a whole
// sticker pixel (all four bytes) or the untouched canvas shows as '?'.
std::vector<std::string> Draw(const std::vector<std::uint8_t>& px, int w, int h) {
  std::vector<std::string> rows;
  for (int y = h - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 9)
        row += '.';
      else if (p[0] == p[1] && p[2] == 7 && p[3] >= 5)
        row += static_cast<char>(p[0]);
      else
        row += '?';
    }
    rows.push_back(row);
  }
  return rows;
}

struct Case {
  const char* what;
  std::vector<std::string> expected;
  std::vector<StickerStamp> stamps;
};

TEST(StickerStampTest, StampsMatchTheDrawnPictures) {
  auto a = Solid('a', 3, 3), b = Solid('b', 3, 3), c = Solid('c', 3, 3), d = Solid('d', 2, 2), e = Solid('e', 2, 2),
       f = Solid('f', 3, 1), g = Solid('g', 1, 1);
  // b's two bottom-left pixels: alpha 4 leaves the canvas, 5 covers it.
  b[3] = 4;
  b[7] = 5;
  // clang-format off
  const Case cases[] = {
      {"the later sticker covers the earlier; alpha 4 is clear, 5 is not",
       {"........",
        "..aaa...",
        "..aabbb.",
        "..aabbb.",
        ".....bb.",
        "........"},
       {{a.data(), 3, 3, -1, 0}, {b.data(), 3, 3, 1, -1}}},
      {"past the left, top and right edges it is cut; on the bottom edge it stays; below it, it is left out",
       {"cc......",
        "cc......",
        "....g...",
        "........",
        "......dd",
        "......dd"},
       {{c.data(), 3, 3, -4, 2},
        {d.data(), 2, 2, 3, -2},
        {e.data(), 2, 2, 0, -3},
        {f.data(), 3, 1, 5.9f, 0.9f},
        {g.data(), 1, 1, -0.9f, -0.9f}}},
  };
  // clang-format on
  for (const Case& k : cases) {
    auto canvas = Blank(8, 6);
    nail::StampStickers(canvas, 8, 6, k.stamps);
    EXPECT_EQ(Draw(canvas, 8, 6), k.expected) << k.what;
  }
}

TEST(StickerStampTest, AScaledTurnedStickerIsSavedUprightAtItsOwnSize) {
  eng::World world;
  // The nail picture: 8 canvas pixels wide at 4 pixels a unit.
  auto nailTex = std::make_shared<eng::Texture>(8, 6, "nail");
  eng::GameObject* nail = eng::CreateObject("nail");
  nail->transform().SetPosition({10, 20, 0});
  nail->transform().SetLocalScale({3, 3, 1});  // shown large on screen
  nail->AddComponent<eng::SpriteRenderer>()->SetSprite(eng::Sprite::Create(nailTex, {0.5f, 0.5f}, 4));
  // A 3 x 2 sticker, top row 'h', bottom row 'l', turned and grown.
  auto pixels = Solid('h', 3, 2);
  for (int x = 0; x < 3; ++x) pixels[(3 + x) * 4] = pixels[(3 + x) * 4 + 1] = 'l';
  auto stickerTex = std::make_shared<eng::Texture>(3, 2, std::move(pixels), "sticker");
  eng::GameObject* sticker = eng::CreateObject("sticker", &nail->transform());
  sticker->transform().SetLocalPosition({0.5f, 0.25f, -0.5f});  // 2 right, 1 up in canvas pixels
  sticker->transform().SetLocalEulerAngles({0, 0, 40});
  sticker->transform().SetLocalScale({1.7f, 1.7f, 1});
  sticker->AddComponent<eng::SpriteRenderer>()->SetSprite(eng::Sprite::Create(stickerTex, {0.5f, 0.5f}, 100));
  auto out = nail::AddStickerTexture(Blank(8, 6), 8, 6, *nail, {eng::Ref<eng::GameObject>(sticker)});
  // Centre row trunc(1) + 6 / 2 = 4, bottom row 4 - 2 / 2 = 3; left column
  // 2 - 3 / 2 + 8 / 2 = 5.
  // clang-format off
  EXPECT_EQ(Draw(out, 8, 6), (std::vector<std::string>{"........",
                                                        ".....hhh",
                                                        ".....lll",
                                                        "........",
                                                        "........",
                                                        "........"}));
  // clang-format on
}

}  // namespace
