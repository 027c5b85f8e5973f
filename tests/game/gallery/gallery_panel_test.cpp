// The gallery panel over the hand chooser: the empty state, the list newest
// first, a picture that cannot be read, and deleting.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/object_locator.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/selectable.h"
#include "game/core/resource_loader.h"
#include "game/gallery/gallery_panel.h"
#include "game/gallery/picture_store.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Pictures are saved through the game's own store, and the gallery is opened afterwards, so the
// panel finds them in the data folder. The tests then compare the panel's list, newest first, with
// the cells on screen and the files on disk. The order matters: a picture must be fully written
// before the panel opens.
class GalleryPanelTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("handchooser", 0.5));
  }
  // Four bytes a pixel, all of one shade, so pictures can differ without any drawing.
  static void SavePicture(std::uint8_t shade) {
    nail::PictureStore::Save(eng::DataFolder::Path(), 558, 744, std::vector<std::uint8_t>(558 * 744 * 4, shade));
    // Saving finishes in the background; without this wait the panel could open before the files
    // are there.
    nail::PictureStore::WaitForPendingWrites();
  }
  nail::GalleryPanelManager* Open() {
    Tap("@galleryBtn");
    Frames(2);
    return eng::FindObjectOfType<nail::GalleryPanelManager>();
  }
};

// Five cells fit the row; a child with eight pictures swipes left to reach
// the oldest. The row starts at its left edge and stays there until touched.
TEST_F(GalleryPanelTest, TheRowScrollsToTheOlderPictures) {
  // The shades run from 0 to 210, which fits a byte.
  for (int i = 0; i < 8; ++i) SavePicture(static_cast<std::uint8_t>(30 * i));
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->fileInfos().size(), 8u);
  // Cells carry their picture's number as their name, which ties a list entry to its object.
  eng::GameObject* newest = eng::FindObject(std::to_string(panel->fileInfos().front().number));
  eng::GameObject* oldest = eng::FindObject(std::to_string(panel->fileInfos().back().number));
  eng::GameObject* view = eng::FindObject("galleryList");
  ASSERT_TRUE(newest && oldest && view);
  // The fixture's screen is the reference size: the 600-wide view is 600 px.
  const eng::Vec2 mid = eng::ScreenCentreOf(*view);
  // Only the left and right edges are used below; the height just completes the rectangle.
  const eng::Rect seen{mid.x - 300, mid.y - 100, 600, 200};
  const float newestAt = eng::ScreenCentreOf(*newest).x;
  Frames(30);
  EXPECT_FLOAT_EQ(eng::ScreenCentreOf(*newest).x, newestAt) << "the row does not slide by itself";
  EXPECT_GT(eng::ScreenCentreOf(*oldest).x, seen.xMax()) << "the oldest starts out of view";

  const float y = eng::ScreenCentreOf(*newest).y;
  for (int swipe = 0; swipe < 3; ++swipe) {
    for (int f = 0; f <= 20; ++f) {
      // From 20 px inside the right edge to 20 px inside the left: 600 - 40 = 560 px in 20 steps,
      // 28 px a frame. At f = 20 the finger lifts at the end point.
      eng::Input::FeedPointer({seen.xMax() - 20 - (seen.width - 40) * static_cast<float>(f) / 20, y}, f < 20);
      Frames(1);
    }
    // Lets the row glide to a stop before the next swipe takes hold of it.
    Frames(30);
  }
  const float oldestAt = eng::ScreenCentreOf(*oldest).x;
  EXPECT_GT(oldestAt, seen.x);
  EXPECT_LT(oldestAt, seen.xMax()) << "three swipes bring the oldest picture into view";
  Frames(60);
  EXPECT_NEAR(eng::ScreenCentreOf(*oldest).x, oldestAt, 1) << "the row rests at its right end";
}

TEST_F(GalleryPanelTest, EmptyGalleryHidesTheBin) {
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->fileInfos().empty());
  EXPECT_EQ(eng::FindObject("galleryDeleteBtn"), nullptr);
  Tap("@galleryBackBtn");
  Frames(2);
  EXPECT_EQ(eng::FindObjectOfType<nail::GalleryPanelManager>(), nullptr);
}

TEST_F(GalleryPanelTest, ListsNewestFirstSkipsBrokenFilesAndDeletesBothFiles) {
  SavePicture(40);
  SavePicture(200);
  // The name fits a thumbnail but the content is no image, so the file gets as far as being read
  // and is then skipped with a logged error.
  std::ofstream(eng::DataFolder::Path() / "5_small.png") << "not a picture";
  // Capture has to begin before the panel opens, since that is when the error is logged.
  eng::log::StartCapture();
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(eng::log::CapturedContains("Error loading files"));
  eng::log::StopCapture();
  ASSERT_EQ(panel->fileInfos().size(), 2u);
  // A copy, not a reference, because the deletion changes the list while the path is still needed.
  const auto newest = panel->fileInfos()[0];
  EXPECT_EQ(panel->selectedFileInfo()->number, newest.number);
  Tap("@galleryDeleteBtn");
  // The entry and its files go after a short animation.
  Seconds(1.3);
  EXPECT_FALSE(fs::exists(newest.path));
  std::string full = newest.path.string();
  // Removing the six characters of "_small" gives the full picture's name: 7_small.png becomes
  // 7.png. The search runs from the end, so a folder of a similar name is left alone.
  full.erase(full.rfind("_small"), 6);
  EXPECT_FALSE(fs::exists(full)) << "both files of a deleted picture go";
  ASSERT_EQ(panel->fileInfos().size(), 1u);
  EXPECT_EQ(panel->selectedFileInfo()->number, panel->fileInfos()[0].number) << "the newest left is selected";
  Tap("@galleryDeleteBtn");
  Seconds(1.3);
  EXPECT_TRUE(panel->fileInfos().empty());
  // Deleting the last picture leads to the same state as opening an empty gallery: no bin.
  EXPECT_EQ(eng::FindObject("galleryDeleteBtn"), nullptr);
}

}  // namespace
