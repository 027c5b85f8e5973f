// Which shipped pictures are decoded smaller on which screen: only the big
// ones drawn at most at their natural size, to exactly the size the screen
// draws them at; zoomed, painted and mini-game pictures keep every pixel,
// and no screen gets a picture bigger than its file.
#include "game/core/picture_detail.h"

#include <gtest/gtest.h>

namespace {

eng::Resources::Entry Picture(const char* path, int w, int h, float ppu) {
  eng::Resources::Entry e;
  e.path = path;
  e.type = "sprite";
  e.width = w;
  e.height = h;
  e.pixelsPerUnit = ppu;
  return e;
}

TEST(PictureDetail, ShrinksOnlyBigPicturesDrawnAtMostAtTheirNaturalSize) {
  const struct {
    const char* what;
    eng::Resources::Entry entry;
    int screenW, screenH;
    float scale;
  } cases[] = {
      // A backdrop covers the screen: the wider of the two fits decides.
      {"home backdrop, phone", Picture("UI/home/background", 1536, 2732, 200), 1080, 1920, 1080.0f / 1536},
      {"home backdrop, reference screen", Picture("UI/home/background", 1536, 2732, 200), 730, 1334, 1334.0f / 2732},
      {"decorator backdrop, phone", Picture("Sprites/nail/background/bg1", 1536, 2732, 200), 1080, 1920,
       1080.0f / 1536},
      {"hand decorator backdrop, 4:3 tablet", Picture("Sprites/decor/background/bg2", 1536, 2732, 200), 1536, 2048,
       1.0f},
      // A panel: its reference size (half its pixels at 200 a unit) times
      // the layout's scale, min(1080 / 730, 1920 / 1334).
      {"big panel, phone", Picture("UI/decorator/workshop_panel", 1280, 1800, 200), 1080, 1920, 0.5f * 1920 / 1334},
      {"big panel, huge screen", Picture("UI/decorator/workshop_panel", 1280, 1800, 200), 2920, 5336, 1.0f},
      {"small button", Picture("UI/home/play", 520, 520, 200), 1080, 1920, 1.0f},
      {"zoomed hand", Picture("Sprites/hand/t1", 1440, 2640, 60), 1080, 1920, 1.0f},
      {"mini-game backdrop", Picture("Sprites/minigames/memory/background", 1536, 2732, 200), 1080, 1920, 1.0f},
      {"no screen yet", Picture("UI/home/background", 1536, 2732, 200), 0, 0, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(nail::PictureDetail(c.entry, c.screenW, c.screenH), c.scale, 1e-5f) << c.what;
}

}  // namespace
