// Which pictures the gallery shows and how: only the game's own, each in
// its own shape, the thumbnails arriving over the first frames, four a
// frame whatever the decoding thread's pace.
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/gallery/gallery_panel.h"
#include "game/gallery/picture_store.h"
#include "game/gallery/thumbnail_loader.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

class GalleryPicturesTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("handchooser", 0.5));
  }
  // A capture as the game makes it on a screen of this shape (558 wide).
  static void SavePicture(int captureHeight) {
    nail::PictureStore::Save(eng::DataFolder::Path(), 558, captureHeight,
                             std::vector<std::uint8_t>(558 * static_cast<size_t>(captureHeight) * 4, 150));
    nail::PictureStore::WaitForPendingWrites();
  }
  static void Foreign(const std::string& name, int width, int height) {
    auto bytes = eng::EncodeJpeg({width, height, std::vector<std::uint8_t>(size_t(width) * height * 4, 60)}, 75);
    ASSERT_TRUE(eng::WriteFileAtomic(eng::DataFolder::Path() / name, bytes));
  }
  nail::GalleryPanelManager* Open() {
    Tap("@galleryBtn");
    Frames(1);
    return eng::FindObjectOfType<nail::GalleryPanelManager>();
  }
  // Frames until the worker has delivered everything (it runs at its own
  // pace, so this waits on the clock too); false after five seconds.
  bool Settle(nail::GalleryPanelManager* panel) {
    for (int i = 0; i < 5000 && panel->loadingThumbnails(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !panel->loadingThumbnails();
  }
  static float Aspect(eng::GameObject* g) {
    eng::Vec2 s = g->GetComponent<eng::RectTransform>()->sizeDelta();
    return s.x / s.y;
  }
};

TEST_F(GalleryPicturesTest, ForeignPicturesAreNeitherShownNorCountedNorDeleted) {
  Foreign("123_small.png", 300, 300);  // a square photo copied in by hand
  Foreign("123.png", 300, 300);
  // Only a header saying 11000 x 11000: never decoded.
  std::vector<std::uint8_t> huge = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x2A, 0xF8, 0x2A, 0xF8, 0x03,
                                    0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
  ASSERT_TRUE(eng::WriteFileAtomic(eng::DataFolder::Path() / "124_small.png", huge));
  for (int i = 0; i < 50; ++i) SavePicture(744);
  EXPECT_EQ(nail::PictureStore::ListPictures(eng::DataFolder::Path()).size(), 50u);
  EXPECT_TRUE(fs::exists(eng::DataFolder::Path() / "123_small.png")) << "another's file is never deleted";
  EXPECT_TRUE(fs::exists(eng::DataFolder::Path() / "123.png"));
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->fileInfos().size(), 50u);
  for (const auto& f : panel->fileInfos()) EXPECT_NE(f.number, 123) << "the foreign picture is shown";
}

TEST_F(GalleryPicturesTest, ThumbnailsAndTheViewerKeepThePicturesShape) {
  SavePicture(744);   // a 3:4 tablet's picture: 558 x 744, thumbnail 201 x 268
  SavePicture(1019);  // a tall phone's: 558 x 778, thumbnail 201 x 280
  auto* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->loadingThumbnails()) << "thumbnails are decoded after the gallery opens";
  ASSERT_TRUE(Settle(panel));
  ASSERT_EQ(panel->fileInfos().size(), 2u);
  const float thumbAspects[2] = {201.0f / 280, 201.0f / 268};  // newest first
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* cell = eng::FindObject(std::to_string(panel->fileInfos()[static_cast<size_t>(i)].number));
    ASSERT_NE(cell, nullptr);
    EXPECT_NEAR(Aspect(&cell->transform().GetChild(0)->gameObject()), thumbAspects[i], 0.01f) << "thumbnail " << i;
  }
  eng::GameObject* viewer = eng::FindObject("galleryImage");
  EXPECT_NEAR(Aspect(viewer), 558.0f / 778, 0.01f);
  Tap("@" + std::to_string(panel->fileInfos()[1].number));
  ASSERT_TRUE(Settle(panel));
  EXPECT_NEAR(Aspect(viewer), 558.0f / 744, 0.01f) << "the tablet's picture is not stretched";
}

// Whichever frame the worker finishes on, each frame after its head start
// gets the next four in list order, even asked before the worker can have
// decoded them all.
TEST_F(GalleryPicturesTest, ThumbnailsAreHandedOutFourAFrameInOrderWhateverTheWorkersPace) {
  for (int i = 0; i < 9; ++i) SavePicture(744);
  std::vector<fs::path> files;
  for (const auto& f : nail::PictureStore::ListPictures(eng::DataFolder::Path())) files.push_back(f.path);
  ASSERT_EQ(files.size(), 9u);
  nail::ThumbnailLoader loader(files);
  for (int frame = 0; frame < 3; ++frame, Frames(1))
    EXPECT_TRUE(loader.TakeNext(4).empty()) << "the worker's head start, frame " << frame;
  std::vector<int> order;
  for (size_t expected : {4u, 4u, 1u}) {
    auto next = loader.TakeNext(4);
    ASSERT_EQ(next.size(), expected);
    Frames(1);
    for (auto& [index, image] : next) {
      order.push_back(index);
      EXPECT_EQ(image.width, 201);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(loader.done());
  EXPECT_TRUE(loader.TakeNext(4).empty());
}

// Opening the gallery with all fifty pictures: the tap's frame makes only the
// cells in view (the rest follow over the next frames, each an empty frame
// until its thumbnail is in), and no frame takes the viewer's picture and
// thumbnails at once.
TEST_F(GalleryPicturesTest, OpeningSpreadsTheCellsAndTheBigArrivalsOverFrames) {
  for (int i = 0; i < 50; ++i) SavePicture(744);
  auto* panel = Open();  // the frame the panel starts on
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->fileInfos().size(), 50u) << "the whole list is known at once";
  eng::Transform* content = &eng::FindObject("galleryList")->GetComponent<eng::ScrollRect>()->content->transform();
  const int onTap = content->childCount();
  EXPECT_GE(onTap, 5) << "the cells in view are there from the first frame";
  EXPECT_LE(onTap, 8) << "not all fifty on the tap's frame";
  // A picture in place is fitted to its shape (3:4 here), unlike its empty box.
  auto fitted = [](eng::GameObject& g) {
    const eng::Vec2 size = g.GetComponent<eng::RectTransform>()->sizeDelta();
    return std::fabs(size.x / size.y - 0.75f) < 0.01f;
  };
  auto shown = [&] {
    int n = 0;
    for (int i = 0; i < content->childCount(); ++i) n += fitted(content->GetChild(i)->GetChild(0)->gameObject());
    return n;
  };
  eng::GameObject* viewer = eng::FindObject("galleryImage");
  auto viewerIn = [&] { return fitted(*viewer); };
  int thumbs = shown(), frame = 0;
  bool viewerShown = viewerIn();
  for (; frame < 60 && (thumbs < 50 || !viewerShown); ++frame) {
    Frames(1);
    EXPECT_LE(content->childCount(), onTap + 8 * (frame + 1)) << "cells a frame, frame " << frame;
    const int nowThumbs = shown();
    const bool nowViewer = viewerIn();
    EXPECT_FALSE(nowViewer && !viewerShown && nowThumbs > thumbs)
        << "the viewer's picture and thumbnails arrived together on frame " << frame;
    EXPECT_LE(nowThumbs - thumbs, 4) << "frame " << frame;
    thumbs = nowThumbs;
    viewerShown = nowViewer;
  }
  EXPECT_EQ(content->childCount(), 50);
  EXPECT_EQ(thumbs, 50);
  EXPECT_TRUE(viewerShown);
}

}  // namespace
