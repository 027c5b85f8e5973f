// The gallery opening on the software screen: its big card is composed at
// its drawn size while the screen below is up, so the frame of the tap
// already shows the card exactly as the open gallery does, not a stand-in
// drawing that is swapped for the composed card a few frames later.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/graphics.h"
#include "support/game_fixture.h"

namespace {

using GalleryOpeningTest = test::ScreenReadingFixture;

TEST_F(GalleryOpeningTest, TheCardLooksOnItsFirstFrameAsItDoesSettled) {
  ASSERT_TRUE(OpenFromHome("handchooser", 1.5));
  const int W = eng::Screen::width(), H = eng::Screen::height();
  // The card's left and right borders (680 of the 730 wide screen, centred),
  // which nothing else covers, over the middle of its height.
  auto borders = [&] {
    const std::vector<std::uint8_t> screen = eng::Graphics::ReadScreen();
    std::vector<std::uint8_t> out;
    for (int y = H / 2 - 400; y < H / 2 + 400; ++y)
      for (int x : {28, 40, 52, W - 53, W - 41, W - 29})
        for (int c = 0; c < 4; ++c) out.push_back(screen[(static_cast<size_t>(y) * W + x) * 4 + c]);
    return out;
  };
  Tap("@galleryBtn");
  Frames(1);  // the frame the panel starts on and is first drawn
  const auto first = borders();
  Frames(60);
  EXPECT_EQ(first, borders());
}

}  // namespace
