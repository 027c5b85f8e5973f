// Saving pictures: names, sizes, the background writes and the 50-picture
// limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "game/core/resource_loader.h"
#include "game/gallery/picture_store.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using nail::PictureSizes;
using nail::PictureStore;

TEST(PictureSizesTest, FollowTheScreen) {
  struct Case {
    int w, h, capture, full, thumb;
  };
  for (const Case c : {Case{1080, 1920, 992, 778, 280}, Case{1536, 2048, 744, 744, 268}, Case{730, 1334, 1019, 778, 280},
                       Case{1080, 2340, 1209, 778, 280}}) {
    PictureSizes s = PictureSizes::ForScreen(c.w, c.h);
    EXPECT_EQ(s.captureHeight, c.capture) << c.w << "x" << c.h;
    EXPECT_EQ(s.fullHeight, c.full);
    EXPECT_EQ(s.thumbHeight, c.thumb);
  }
}

TEST(PictureStoreTest, TicksAreTodaysEighteenDigitsAndGrow) {
  std::int64_t a = PictureStore::TicksNow();
  EXPECT_EQ(std::to_string(a).size(), 18u);
  // 2020-01-01 is 637134336000000000 ticks; 2100 is far off.
  EXPECT_GT(a, 637134336000000000LL);
  EXPECT_LT(a, 662000000000000000LL);
  EXPECT_GE(PictureStore::TicksNow(), a);
}

class PictureStoreFolder : public ::testing::Test {
 protected:
  void SetUp() override { dir = test::MakeTempDir("pictures"); }
  void TearDown() override { fs::remove_all(dir); }
  void Touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
  fs::path dir;
};

TEST_F(PictureStoreFolder, SavesAPairOfJpegsOfTheRightSizes) {
  std::int64_t t = PictureStore::Save(dir, 558, 992, std::vector<std::uint8_t>(558 * 992 * 4, 200));
  PictureStore::WaitForPendingWrites();
  auto full = eng::ReadFileBytes(dir / PictureStore::FullName(t));
  auto thumb = eng::ReadFileBytes(dir / PictureStore::ThumbName(t));
  ASSERT_TRUE(full && thumb);
  EXPECT_EQ((*full)[0], 0xFF);
  EXPECT_EQ((*full)[1], 0xD8) << "JPEG data under a .png name";
  eng::Image f = eng::DecodeImage(*full), s = eng::DecodeImage(*thumb);
  EXPECT_EQ(f.width, 558);
  EXPECT_EQ(f.height, 778);
  EXPECT_EQ(s.width, 201);
  EXPECT_EQ(s.height, 280);
  EXPECT_EQ(nail::ResourceLoader::GetFilesIn(dir).front().number, t);
}

TEST_F(PictureStoreFolder, KeepsTheFiftyNewest) {
  for (int i = 0; i < 55; ++i) {
    Touch(std::to_string(1000 + i) + "_small.png");
    if (i != 3) Touch(std::to_string(1000 + i) + ".png");  // one full picture already gone
  }
  Touch("notes.txt");
  std::int64_t t = PictureStore::Save(dir, 558, 744, std::vector<std::uint8_t>(558 * 744 * 4, 90));
  PictureStore::WaitForPendingWrites();
  auto files = nail::ResourceLoader::GetFilesIn(dir);
  ASSERT_EQ(files.size(), 50u);
  EXPECT_EQ(files.front().number, t);
  EXPECT_EQ(files.back().number, 1006) << "the oldest went";
  EXPECT_FALSE(fs::exists(dir / "1005.png"));
  EXPECT_TRUE(fs::exists(dir / "1006.png"));
  EXPECT_TRUE(fs::exists(dir / "notes.txt")) << "other files stay";
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << "no half-written file left";
}

}  // namespace
