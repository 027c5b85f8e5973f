// The kept designs: the record text to the byte, reading shapes by name or
// number, deleting, the limit of fifty, whole files before records, and
// what a crash or a hand-edited record leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/preferences.h"
#include "game/workshop/workshop_store.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using nail::NailInWorkshop;
using nail::WorkshopNailType;
using nail::WorkshopStore;

// Gives each test its own data folder. The store is reached through static calls alone, so nothing
// but SetUp and TearDown keeps one test's records and pictures out of the next.
class WorkshopStoreTest : public ::testing::Test {
 protected:
  // The folder is set before the preferences are closed, so the first read or write in a test
  // works on the new folder and not on preferences opened earlier.
  void SetUp() override {
    dir = test::MakeTempDir("workshop-store");
    eng::DataFolder::ResetForTesting();
    ASSERT_TRUE(eng::DataFolder::Set(dir));
    eng::Preferences::Close();
  }
  // Save leaves work pending after it returns, so the wait must come first: a late write could
  // otherwise land in a folder that is being removed.
  void TearDown() override {
    WorkshopStore::WaitForPendingWrites();
    eng::Preferences::Close();
    eng::DataFolder::ResetForTesting();
    fs::remove_all(dir);
  }
  // Builds a 310 by 718 RGBA picture, 890,320 bytes, with red and alpha set to `shade` and green
  // and blue left at 0. Canvas(0) is therefore fully transparent.
  static std::vector<std::uint8_t> Canvas(std::uint8_t shade) {
    std::vector<std::uint8_t> px(310 * 718 * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 3] = shade;
    return px;
  }
  // Takes the error_code form of the iterator, so a folder that does not exist yet gives an empty
  // set instead of an exception.
  static std::set<std::string> Files() {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(WorkshopStore::Folder(), ec)) out.insert(e.path().filename().string());
    return out;
  }
  // Writes the raw record text past the store, which lets a test plant text that the store would
  // not write itself.
  static void Put(const std::string& text) { eng::Preferences::SetString("workshop_nail_type", text); }
  fs::path dir;
};

TEST_F(WorkshopStoreTest, TheRecordTextIsCompactAndInItsOrder) {
  // Shapes are written as numbers counted from zero: TYPE_4 becomes 3 and TYPE_20 becomes 19.
  WorkshopStore::UpdateNailInWorkshopInfo(
      {{"638400000000000001.png", "638400000000000001.png", WorkshopNailType::TYPE_4},
       {"638400000000000002.png", "638400000000000002.png", WorkshopNailType::TYPE_20}});
  EXPECT_EQ(eng::Preferences::GetString("workshop_nail_type"),
            R"([{"id":"638400000000000001.png","imageName":"638400000000000001.png","workShopNailType":3},)"
            R"({"id":"638400000000000002.png","imageName":"638400000000000002.png","workShopNailType":19}])");
  // An empty list is stored as "[]"; the key itself stays.
  WorkshopStore::UpdateNailInWorkshopInfo({});
  EXPECT_EQ(eng::Preferences::GetString("workshop_nail_type"), "[]");
}

TEST_F(WorkshopStoreTest, ShapesReadByNumberOrByName) {
  struct Case {
    const char* shape;
    WorkshopNailType read;
  };
  // A quoted number reads like a bare one. The number 20, the name TYPE_21 and null match no shape
  // and fall back to TYPE_1, and the record itself is still kept.
  const Case cases[] = {{"3", WorkshopNailType::TYPE_4},           {"\"TYPE_4\"", WorkshopNailType::TYPE_4},
                        {"\"TYPE_2\"", WorkshopNailType::TYPE_2},  {"\"3\"", WorkshopNailType::TYPE_4},
                        {"19", WorkshopNailType::TYPE_20},         {"20", WorkshopNailType::TYPE_1},
                        {"\"TYPE_21\"", WorkshopNailType::TYPE_1}, {"null", WorkshopNailType::TYPE_1}};
  for (const Case& c : cases) {
    // The shape goes in unquoted, so the quotes inside each case decide whether the JSON holds a
    // string or a number.
    Put(std::string(R"([{"id":"1.png","imageName":"1.png","workShopNailType":)") + c.shape + "}]");
    auto list = WorkshopStore::GetNailInWorkshops();
    ASSERT_EQ(list.size(), 1u) << c.shape;
    EXPECT_EQ(list[0].workShopNailType, c.read) << c.shape;
    EXPECT_EQ(list[0].imageName, "1.png");
  }
  for (const char* empty : {"", "[]"}) {
    Put(empty);
    EXPECT_TRUE(WorkshopStore::GetNailInWorkshops().empty()) << empty;
  }
  eng::Preferences::DeleteKey("workshop_nail_type");
  EXPECT_TRUE(WorkshopStore::GetNailInWorkshops().empty());
}

TEST_F(WorkshopStoreTest, ADamagedRecordTextIsKeptAsideNotOverwritten) {
  // The text stops inside a string, so it cannot parse. Reading it gives an empty list and also
  // puts the copy under the ".damaged" key.
  Put(R"([{"id":"1.png","imageName":"1.p)");
  EXPECT_TRUE(WorkshopStore::GetNailInWorkshops().empty());
  EXPECT_EQ(eng::Preferences::GetString("workshop_nail_type.damaged"), R"([{"id":"1.png","imageName":"1.p)");
  // The save starts a new list of one record, and the copy set aside must come through that write
  // unchanged.
  WorkshopStore::Save(Canvas(200), WorkshopNailType::TYPE_1);
  WorkshopStore::WaitForPendingWrites();
  EXPECT_EQ(WorkshopStore::GetNailInWorkshops().size(), 1u);
  EXPECT_EQ(eng::Preferences::GetString("workshop_nail_type.damaged"), R"([{"id":"1.png","imageName":"1.p)");
}

TEST_F(WorkshopStoreTest, ASavedDesignIsAWholeUprightPngBeforeItsRecord) {
  auto px = Canvas(0);
  // A red bottom row and a blue top row, in the canvas's bottom-first order.
  for (int x = 0; x < 310; ++x) {
    // Row 0 of the canvas is its bottom row and gets red; row 717 is its top and gets blue. Both
    // need alpha 255, since Canvas(0) starts out transparent.
    px[x * 4 + 0] = 255, px[x * 4 + 3] = 255;
    px[(717 * 310 + x) * 4 + 2] = 255, px[(717 * 310 + x) * 4 + 3] = 255;
  }
  const std::string name = WorkshopStore::Save(px, WorkshopNailType::TYPE_3);
  // Save returns the name while the file is still to be written, so the list and the folder can be
  // checked only after the wait.
  EXPECT_TRUE(WorkshopStore::HasPendingSaves());
  WorkshopStore::WaitForPendingWrites();
  EXPECT_FALSE(WorkshopStore::HasPendingSaves());
  const auto list = WorkshopStore::GetNailInWorkshops();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], (NailInWorkshop{name, name, WorkshopNailType::TYPE_3}));
  EXPECT_EQ(Files(), std::set<std::string>{name}) << "no temporary file is left";
  eng::Image img = eng::LoadImageFile(WorkshopStore::Folder() / name);
  ASSERT_EQ(img.width, 310);
  ASSERT_EQ(img.height, 718);
  // Byte 2 is the blue of the first pixel. Blue was put in the canvas's last row, so finding it
  // here proves the rows were flipped.
  EXPECT_EQ(img.rgba[2], 255) << "the canvas's top row is the picture's first";
  EXPECT_EQ(img.rgba[(717 * 310) * 4 + 0], 255);
  auto tex = WorkshopStore::GetTextureByName(name);
  EXPECT_EQ(tex->width(), 310);
  EXPECT_EQ(tex->height(), 718);
}

TEST_F(WorkshopStoreTest, FiftyOneSavesLeaveFiftyWithTheFirstGone) {
  std::vector<std::string> names;
  for (int i = 0; i < 51; ++i)
    names.push_back(WorkshopStore::Save(Canvas(static_cast<std::uint8_t>(i)), WorkshopNailType::TYPE_2));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 51u)
      << "saves within one tick get their own names";
  WorkshopStore::WaitForPendingWrites();
  const auto list = WorkshopStore::GetNailInWorkshops();
  ASSERT_EQ(list.size(), 50u);
  // Only names[0] is dropped, so the list runs from names[1] to names[50], still oldest first.
  EXPECT_EQ(list.front().imageName, names[1]);
  EXPECT_EQ(list.back().imageName, names[50]);
  const auto files = Files();
  EXPECT_EQ(files.size(), 50u);
  EXPECT_EQ(files.count(names[0]), 0u);
  // With 50 records and 50 files, finding each record's file shows that no file is left without a
  // record.
  for (const auto& r : list) EXPECT_EQ(files.count(r.imageName), 1u) << r.imageName;
}

TEST_F(WorkshopStoreTest, DeletingDropsTheFileAndEveryRecordOfThatName) {
  const std::string a = WorkshopStore::Save(Canvas(9), WorkshopNailType::TYPE_1);
  const std::string b = WorkshopStore::Save(Canvas(8), WorkshopNailType::TYPE_5);
  WorkshopStore::WaitForPendingWrites();
  auto list = WorkshopStore::GetNailInWorkshops();
  list.push_back(list.front());  // the same name twice
  WorkshopStore::UpdateNailInWorkshopInfo(list);
  // The list is now a, b, a, so the removal has to take out both the first and the last record.
  WorkshopStore::RemoveNailInStorage(a);
  EXPECT_EQ(WorkshopStore::GetNailInWorkshops(), (std::vector<NailInWorkshop>{{b, b, WorkshopNailType::TYPE_5}}));
  EXPECT_EQ(Files(), std::set<std::string>{b});
  // A record whose file went missing still goes, and shows blank until then.
  fs::remove(WorkshopStore::Folder() / b);
  auto blank = WorkshopStore::GetTextureByName(b);
  EXPECT_EQ(blank->width(), 100);
  EXPECT_EQ(blank->height(), 235);
  WorkshopStore::RemoveNailInStorage(b);
  EXPECT_TRUE(WorkshopStore::GetNailInWorkshops().empty());
}

TEST_F(WorkshopStoreTest, RecordNamesNeverReachOutsideTheFolder) {
  eng::WriteFileAtomic(dir / "prefs-copy.json", std::string_view("keep me"));
  // Joined to the store's folder, this name climbs one level up to the file just written. The
  // lookup must give the 100-wide blank, and the removal must drop the record but spare the file.
  Put(R"([{"id":"x","imageName":"../prefs-copy.json","workShopNailType":0}])");
  EXPECT_EQ(WorkshopStore::GetTextureByName("../prefs-copy.json")->width(), 100);
  WorkshopStore::RemoveNailInStorage("../prefs-copy.json");
  EXPECT_TRUE(fs::exists(dir / "prefs-copy.json"));
  EXPECT_TRUE(WorkshopStore::GetNailInWorkshops().empty()) << "the record itself goes";
}

TEST_F(WorkshopStoreTest, AWriteThatFailsStoresNoRecord) {
  // A plain file takes the folder's own path, so no picture can be written beneath it.
  eng::WriteFileAtomic(WorkshopStore::Folder(), std::string_view("a file where the folder should be"));
  // The name still comes back, because the write fails only later. The sign of failure is the
  // missing record, not an empty name.
  EXPECT_FALSE(WorkshopStore::Save(Canvas(1), WorkshopNailType::TYPE_1).empty());
  WorkshopStore::WaitForPendingWrites();
  EXPECT_TRUE(WorkshopStore::GetNailInWorkshops().empty());
  // Three bytes cannot be a 310 by 718 RGBA picture, so this is refused at once with an empty
  // name.
  EXPECT_TRUE(WorkshopStore::Save({1, 2, 3}, WorkshopNailType::TYPE_1).empty()) << "not a canvas picture";
}

TEST_F(WorkshopStoreTest, RecoverSweepsUpHalfWrittenFilesOnly) {
  const std::string kept = WorkshopStore::Save(Canvas(3), WorkshopNailType::TYPE_1);
  WorkshopStore::WaitForPendingWrites();
  // The ".tmp-" after the picture name marks a write that never finished.
  eng::WriteFileAtomic(WorkshopStore::Folder() / "638400000000000009.png.tmp-abc", std::string_view("\x89PNG half"));
  EXPECT_EQ(WorkshopStore::Recover(), 1);
  EXPECT_EQ(Files(), std::set<std::string>{kept});
  // Recover returns how many files this call removed, so a second sweep gives 0.
  EXPECT_EQ(WorkshopStore::Recover(), 0);
}

}  // namespace
