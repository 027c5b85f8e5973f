// Saving pictures: names, sizes, the background writes and the 50-picture
// limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/log.h"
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
  for (const Case c : {Case{1080, 1920, 992, 778, 280}, Case{1536, 2048, 744, 744, 268},
                       Case{730, 1334, 1019, 778, 280}, Case{1080, 2340, 1209, 778, 280}}) {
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
  // A file shaped like one the game saves (its header is what tells).
  void Jpeg(const std::string& name, int width, int height) {
    static std::map<std::pair<int, int>, std::vector<std::uint8_t>> made;
    auto& bytes = made[{width, height}];
    if (bytes.empty())
      bytes = eng::EncodeJpeg({width, height, std::vector<std::uint8_t>(size_t(width) * height * 4, 120)}, 75);
    ASSERT_TRUE(eng::WriteFileAtomic(dir / name, bytes));
  }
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
  // Pictures already stored (some copied in by hand beyond the limit) and
  // which is the oldest left after one more save.
  struct Case {
    int stored, oldestLeft;
  };
  for (const Case c : {Case{49, 1000}, Case{50, 1001}, Case{55, 1006}, Case{60, 1011}}) {
    SCOPED_TRACE(c.stored);
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int i = 0; i < c.stored; ++i) {
      Jpeg(std::to_string(1000 + i) + "_small.png", 201, 280);
      if (i != 3) Jpeg(std::to_string(1000 + i) + ".png", 558, 778);  // one full picture already gone
    }
    Touch("notes.txt");
    std::int64_t t = PictureStore::Save(dir, 558, 744, std::vector<std::uint8_t>(558 * 744 * 4, 90));
    PictureStore::WaitForPendingWrites();
    auto files = nail::ResourceLoader::GetFilesIn(dir);
    ASSERT_EQ(files.size(), 50u);
    EXPECT_EQ(files.front().number, t);
    EXPECT_EQ(files.back().number, c.oldestLeft);
    const int gone = c.oldestLeft - 1000;
    if (gone > 0) {
      EXPECT_FALSE(fs::exists(dir / (std::to_string(c.oldestLeft - 1) + ".png"))) << "both files of the oldest go";
      EXPECT_FALSE(fs::exists(dir / (std::to_string(c.oldestLeft - 1) + "_small.png")));
    }
    EXPECT_TRUE(fs::exists(dir / (std::to_string(c.oldestLeft) + ".png")));
    EXPECT_TRUE(fs::exists(dir / "notes.txt")) << "other files stay";
    for (const auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << "no half-written file left";
  }
}

// What a crash can leave behind, and what the next start makes of it.
TEST_F(PictureStoreFolder, RecoverFinishesWhatACrashCutShort) {
  // A complete pair, untouched.
  const std::int64_t kept = PictureStore::Save(dir, 558, 992, std::vector<std::uint8_t>(558 * 992 * 4, 120));
  // A save cut between the two renames: the picture without its thumbnail.
  const std::int64_t cut = PictureStore::Save(dir, 558, 744, std::vector<std::uint8_t>(558 * 744 * 4, 60));
  PictureStore::WaitForPendingWrites();
  fs::remove(dir / PictureStore::ThumbName(cut));
  // A deletion cut after the picture went: its thumbnail alone.
  Touch("1234_small.png");
  // Files still being written when the process died.
  Touch("5678.png.tmp-0123456789ab");
  Touch("5678_small.png.tmp-ba9876543210");
  // A damaged picture without thumbnail, and files that are not pictures.
  Touch("42.png");
  Touch("notes.txt");
  Touch("holiday.png.tmp-1");
  Touch("prefs.json.tmp-0123456789ab");

  EXPECT_EQ(PictureStore::Recover(dir), 4);
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
  const std::set<std::string> expected{PictureStore::FullName(kept),
                                       PictureStore::ThumbName(kept),
                                       PictureStore::FullName(cut),
                                       PictureStore::ThumbName(cut),
                                       "42.png",
                                       "notes.txt",
                                       "holiday.png.tmp-1",
                                       "prefs.json.tmp-0123456789ab"};
  EXPECT_EQ(left, expected);
  auto thumb = eng::ReadFileBytes(dir / PictureStore::ThumbName(cut));
  ASSERT_TRUE(thumb);
  eng::Image img = eng::DecodeImage(*thumb);
  EXPECT_EQ(img.width, 201);
  EXPECT_EQ(img.height, 268) << "the thumbnail the save would have written";
  EXPECT_EQ(PictureStore::Recover(dir), 0) << "nothing more to do";
}

TEST_F(PictureStoreFolder, RecoverTouchesOnlyRegularFilesItMadeAndSettlesAtOnce) {
  const std::int64_t kept = PictureStore::Save(dir, 558, 992, std::vector<std::uint8_t>(558 * 992 * 4, 120));
  PictureStore::WaitForPendingWrites();
  // A good thumbnail whose picture is a dangling link: not a half deletion.
  const fs::path thumb = dir / PictureStore::ThumbName(kept);
  fs::remove(dir / PictureStore::FullName(kept));
  fs::create_symlink(dir / "gone.png", dir / PictureStore::FullName(kept));
  // A folder with a thumbnail's name, and one with a temporary file's name.
  for (const char* folder : {"1234_small.png", "5678.png.tmp-0123456789ab"}) {
    fs::create_directory(dir / folder);
    std::ofstream(dir / folder / "inside") << "x";
  }
  // A link with a thumbnail's name whose picture is missing.
  std::ofstream(dir / "target.txt") << "mine";
  fs::create_symlink(dir / "target.txt", dir / "999_small.png");

  eng::log::StartCapture();
  eng::log::ClearCaptured();
  EXPECT_EQ(PictureStore::Recover(dir), 0);
  EXPECT_EQ(PictureStore::Recover(dir), 0);
  EXPECT_FALSE(eng::log::CapturedContains("Finished deleting"));
  eng::log::StopCapture();
  EXPECT_TRUE(fs::is_regular_file(thumb));
  EXPECT_TRUE(fs::is_directory(dir / "1234_small.png"));
  EXPECT_TRUE(fs::is_directory(dir / "5678.png.tmp-0123456789ab"));
  EXPECT_TRUE(fs::is_symlink(dir / "999_small.png"));
  EXPECT_TRUE(fs::exists(dir / "target.txt"));
}

}  // namespace
