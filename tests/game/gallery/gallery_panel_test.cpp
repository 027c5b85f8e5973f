// The gallery panel over the hand chooser: the empty state, the list newest
// first, a picture that cannot be read, and deleting.
#include <gtest/gtest.h>

#include <fstream>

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

class GalleryPanelTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("handchooser", 0.5));
  }
  static void SavePicture(std::uint8_t shade) {
    nail::PictureStore::Save(eng::DataFolder::Path(), 558, 744, std::vector<std::uint8_t>(558 * 744 * 4, shade));
    nail::PictureStore::WaitForPendingWrites();
  }
  nail::GalleryPanelManager* Open() {
    Tap("@galleryBtn");
    Frames(2);
    return eng::FindObjectOfType<nail::GalleryPanelManager>();
  }
};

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
  std::ofstream(eng::DataFolder::Path() / "5_small.png") << "not a picture";
  eng::log::StartCapture();
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(eng::log::CapturedContains("Error loading files"));
  eng::log::StopCapture();
  ASSERT_EQ(panel->fileInfos().size(), 2u);
  const auto newest = panel->fileInfos()[0];
  EXPECT_EQ(panel->selectedFileInfo()->number, newest.number);
  Tap("@galleryDeleteBtn");
  Seconds(1.3);
  EXPECT_FALSE(fs::exists(newest.path));
  std::string full = newest.path.string();
  full.erase(full.rfind("_small"), 6);
  EXPECT_FALSE(fs::exists(full)) << "both files of a deleted picture go";
  ASSERT_EQ(panel->fileInfos().size(), 1u);
  EXPECT_EQ(panel->selectedFileInfo()->number, panel->fileInfos()[0].number) << "the newest left is selected";
  Tap("@galleryDeleteBtn");
  Seconds(1.3);
  EXPECT_TRUE(panel->fileInfos().empty());
  EXPECT_EQ(eng::FindObject("galleryDeleteBtn"), nullptr);
}

}  // namespace
