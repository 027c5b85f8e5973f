/*
 * Tests how the game turns its enums and item names into picture paths, loads those pictures, and
 * lists the saved ones. Path functions are checked as plain text first, then the loaders against
 * the shipped resources, so a failure tells a wrong path from a missing file. The gallery tests
 * work on a temporary folder with made-up file names. The last test reads the shipped item catalog
 * and then feeds damaged text to its parser. Mounted resources, the cached catalog and the data
 * folder are global, so tests set or reset them before relying on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/resource_store.h"
#include "game/core/item_catalog.h"
#include "game/core/resource_loader.h"

namespace {

namespace fs = std::filesystem;
using nail::DecorType;
using nail::Finger;
using nail::HandDecorType;
using nail::HandType;
using nail::NailType;
using nail::ResourceLoader;
using nail::WorkshopNailType;

// The resources are mounted once for the whole suite, since its tests read them without changing
// the mount.
class ResourceLoaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(eng::Resources::Mount(NS_RESOURCE_DIR)); }
};

// Each row pairs a computed path with the expected one, and out-of-range values must land on a
// usable picture instead of an empty path. Fingers other than the thumb share the "middle" folder
// for nails, while their shadows lie directly in the shadow folder. An injured hand uses the same
// picture as the yellow one.
TEST_F(ResourceLoaderTest, PathTablesAndTheirFallBacks) {
  struct Case {
    std::string got, want;
  };
  // The argument only supplies the enum type; the result is 99 in that type, a value none of the
  // tables knows. This lets one helper serve each enum below.
  const auto bad = [](auto e) { return static_cast<decltype(e)>(99); };
  // In the last rows 20 is not TYPE_20, which gives "mong20", but a value outside the table. It
  // falls back to "mong1" just as -1 does, so both ends of the range are covered.
  const Case cases[] = {
      {ResourceLoader::HandSpritePath(HandType::YELLOW), "Sprites/hand/t1"},
      {ResourceLoader::HandSpritePath(HandType::WHITE), "Sprites/hand/t2"},
      {ResourceLoader::HandSpritePath(HandType::BROWN), "Sprites/hand/t3"},
      {ResourceLoader::HandSpritePath(HandType::FRECKLY), "Sprites/hand/t4"},
      {ResourceLoader::HandSpritePath(HandType::INJURY), "Sprites/hand/t1"},
      {ResourceLoader::HandSpritePath(HandType::BROKEN), "Sprites/hand/t6"},
      {ResourceLoader::HandSpritePath(HandType::BLACK), "Sprites/hand/t7"},
      {ResourceLoader::HandSpritePath(bad(HandType::BLACK)), "Sprites/hand/t1"},
      {ResourceLoader::NailSpritePath(NailType::SQUARE, Finger::Type::RING, true), "Sprites/nail/middle/square_mask"},
      {ResourceLoader::NailSpritePath(NailType::ROUND, Finger::Type::BABY, true), "Sprites/nail/middle/round_mask"},
      {ResourceLoader::NailSpritePath(NailType::MONG5, Finger::Type::THUMB, false), "Sprites/nail/thumb/mong5"},
      {ResourceLoader::NailSpritePath(NailType::SQUOVAL, Finger::Type::INDEX, false), "Sprites/nail/middle/squoval"},
      {ResourceLoader::NailSpritePath(bad(NailType::OVAL), bad(Finger::Type::BABY), false), "Sprites/nail/middle/oval"},
      {ResourceLoader::ShadowSpritePath(NailType::OVAL, Finger::Type::THUMB), "Sprites/nail/shadow/thumb/oval_sd"},
      {ResourceLoader::ShadowSpritePath(NailType::ROUND, Finger::Type::MIDDLE), "Sprites/nail/shadow/round_sd"},
      {ResourceLoader::ShadowSpritePath(NailType::MONG6, Finger::Type::BABY), "Sprites/nail/shadow/mong6_sd"},
      {ResourceLoader::ShadowSpritePath(bad(NailType::OVAL), Finger::Type::THUMB), "Sprites/nail/shadow/thumb/oval_sd"},
      {ResourceLoader::PilowPath(4), "Sprites/decor/background/dem1"},
      {ResourceLoader::PilowPath(2), "Sprites/decor/background/dem2"},
      {ResourceLoader::PaintFolder(DecorType::COLOR, true), "/color/"},
      {ResourceLoader::PaintFolder(DecorType::EMULSION, false), "/emulsion/"},
      {ResourceLoader::PaintFolder(DecorType::PATTERN, true), "/pattern/vnt/"},
      {ResourceLoader::PaintFolder(DecorType::PATTERN, false), "/pattern/mask/"},
      {ResourceLoader::PaintFolder(DecorType::STICKER, false), "/sticker/"},
      {ResourceLoader::PaintFolder(DecorType::EASER, true), "/color/"},
      {ResourceLoader::PaintFolder(bad(DecorType::COLOR), false), "/color/"},
      {ResourceLoader::DecorFolder(HandDecorType::Ring), "/ring/"},
      {ResourceLoader::DecorFolder(HandDecorType::Bracelet), "/bracelet/"},
      {ResourceLoader::DecorFolder(HandDecorType::Tatoo), "/tatoo/"},
      {ResourceLoader::DecorFolder(bad(HandDecorType::Ring)), "/tatoo/"},
      {ResourceLoader::GetWorkshopNailName(WorkshopNailType::TYPE_1), "mong1"},
      {ResourceLoader::GetWorkshopNailName(WorkshopNailType::TYPE_20), "mong20"},
      {ResourceLoader::GetWorkshopNailName(static_cast<WorkshopNailType>(20)), "mong1"},
      {ResourceLoader::GetWorkshopNailName(static_cast<WorkshopNailType>(-1)), "mong1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// The loaders hand back the stored picture at the table's path.
TEST_F(ResourceLoaderTest, LoadersFindTheShippedPictures) {
  // Sprites are compared by pointer: two hand types with the same path must get the very same
  // stored picture, not two copies of it.
  EXPECT_EQ(ResourceLoader::GetHandSprite(HandType::INJURY), ResourceLoader::GetHandSprite(HandType::YELLOW));
  EXPECT_NE(ResourceLoader::GetHandSprite(HandType::BLACK), ResourceLoader::GetHandSprite(HandType::YELLOW));
  struct Case {
    eng::SpritePtr sprite;
    const char* name;
  };
  // Capture has to begin before the table, because the loaders run while its rows are being built
  // and the log lines checked further down are written then.
  eng::log::StartCapture();
  // A sprite's name is just the last part of its path, so "square_sd" does not tell the thumb's
  // folder from the shared one. The path table above covers the folders.
  const Case cases[] = {
      {ResourceLoader::GetHandSprite(HandType::BROKEN), "t6"},
      {ResourceLoader::GetNailSprite(NailType::MONG4, Finger::Type::INDEX, true), "mong4_mask"},
      {ResourceLoader::GetShadowSprite(NailType::SQUARE, Finger::Type::THUMB), "square_sd"},
      {ResourceLoader::GetNailDecoratorBackground(3), "bg3"},
      {ResourceLoader::GetHandDecoratorBackground(4), "bg4"},
      {ResourceLoader::GetPilow(4), "dem1"},
      {ResourceLoader::GetPaintSprite("1_hong1_emulsion", DecorType::COLOR, true), "1_hong1_emulsion"},
      {ResourceLoader::GetPaintSprite("12", DecorType::PATTERN, false), "12"},
      {ResourceLoader::GetPaintSprite("47", DecorType::STICKER, true), "47"},
      {ResourceLoader::GetHandDecorSprite("0_62", HandDecorType::Ring), "0_62"},
      {ResourceLoader::GetHandDecorSprite("53", HandDecorType::Bracelet), "53"},
      {ResourceLoader::GetFaceSprite("face10"), "face10"},
      {ResourceLoader::GetWorkshopNailSprite(WorkshopNailType::TYPE_20), "mong20"},
      {ResourceLoader::GetWorkshopNailMask(WorkshopNailType::TYPE_3), "mong3_stroke"},
      {ResourceLoader::GetWorkshopNailFrontShadow(WorkshopNailType::TYPE_3), "mong3_b"},
      {ResourceLoader::GetWorkshopNailBackgroundShadow("mong7"), "mong7_sd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stops here on a missing picture, because the next line reads through the pointer.
    ASSERT_TRUE(c.sprite);
    EXPECT_EQ(c.sprite->name, c.name);
  }
  // Patterns and faces are logged with the same "hand sprite" wording, so the path at the end is
  // what identifies the load. The pattern was asked for with false, hence the mask folder.
  EXPECT_TRUE(eng::log::CapturedContains("Load hand sprite at: Sprites/paint/pattern/mask/12"));
  EXPECT_TRUE(eng::log::CapturedContains("Load hand sprite at: Sprites/Workshop/face/face10"));
  eng::log::StopCapture();

  // An unknown item or a background number without a picture gives a null pointer, not a
  // substitute. This differs from the enum paths, which fall back to a default.
  EXPECT_EQ(ResourceLoader::GetPaintSprite("no-such-item", DecorType::STICKER, false), nullptr);
  EXPECT_EQ(ResourceLoader::GetNailDecoratorBackground(0), nullptr);
  EXPECT_EQ(ResourceLoader::GetHandDecorSprite("0_99", HandDecorType::Tatoo), nullptr);
}

TEST_F(ResourceLoaderTest, PuzzleFoldersHoldTheirPiecesInOrder) {
  struct Case {
    int type;
    size_t pieces;
  };
  // Types 11 and 0 have no pieces and must give an empty list. For the others the first piece has
  // to be number 1, for example "m30_1" at the front of the eight pieces of type 30.
  for (const Case c : {Case{1, 5}, Case{5, 6}, Case{8, 5}, Case{30, 8}, Case{11, 0}, Case{0, 0}}) {
    auto pieces = ResourceLoader::GetPuzzleSprites(c.type);
    ASSERT_EQ(pieces.size(), c.pieces) << c.type;
    if (!pieces.empty()) {
      EXPECT_EQ(pieces.front()->name, std::string("m").append(std::to_string(c.type)).append("_1"));
    }
  }
}

// Gives each test an empty folder with one subfolder. The process id in its name keeps test
// programs running side by side apart, and the first remove_all clears what an earlier run with
// the same id may have left.
class GalleryListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gallery_listing_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
  }
  void TearDown() override { fs::remove_all(dir); }
  // The content is no picture at all, which is enough because the listing goes by file names.
  void Touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    // The order is kept as returned, since the tests compare it too.
    for (const auto& f : ResourceLoader::GetFilesIn(dir)) out.push_back(f.name);
    return out;
  }
  fs::path dir;
};

// Order follows the number and not the text: 100 comes before 99, although "99" would sort higher
// as a string. Full-size pictures, other file types, unfinished temporary files and the contents
// of subfolders are left out.
TEST_F(GalleryListingTest, NewestFirstAndOnlyThumbnailsOfSavedPictures) {
  for (const char* n : {"100_small.png", "100.png", "250_small.png", "250.png", "639012345678901234_small.png",
                        "99_small.png", "sub/999_small.png", "notes.txt", "7_small.png.tmp-ab12"})
    Touch(n);
  EXPECT_EQ(Names(), (std::vector<std::string>{"639012345678901234_small.png", "250_small.png", "100_small.png",
                                               "99_small.png"}));
  // The number needs 64 bits; in 32 bits it would be cut off and the newest picture could end up
  // anywhere in the list.
  EXPECT_EQ(ResourceLoader::GetFilesIn(dir).front().number, 639012345678901234);
}

// What stands before "_small.png" must be digits alone and fit the number type. That rules out a
// word, nothing at all, a sign and an exponent, as well as twenty nines, which exceed the 64-bit
// maximum of about 9.2e18. One bad name must not cost the good ones around it.
TEST_F(GalleryListingTest, ForeignNamesAreSkippedWithALogLine) {
  for (const char* n : {"12_small.png", "holiday_small.png", "_small.png", "-5_small.png", "1e3_small.png",
                        "99999999999999999999_small.png", "3_small.png"})
    Touch(n);
  eng::log::StartCapture();
  EXPECT_EQ(Names(), (std::vector<std::string>{"12_small.png", "3_small.png"}));
  EXPECT_TRUE(eng::log::CapturedContains("holiday_small.png"));
  EXPECT_TRUE(eng::log::CapturedContains("99999999999999999999_small.png"));
  eng::log::StopCapture();
}

TEST_F(GalleryListingTest, EmptyOrMissingFolderGivesNothing) {
  EXPECT_TRUE(ResourceLoader::GetFilesIn(dir).empty());
  EXPECT_TRUE(ResourceLoader::GetFilesIn(dir / "missing").empty());
  // GetFiles takes its folder from the global DataFolder, so this is set for the one check and
  // reset afterwards; TearDown deletes the folder it points to.
  eng::DataFolder::Set(dir);
  Touch("5_small.png");
  ASSERT_EQ(ResourceLoader::GetFiles().size(), 1u);
  eng::DataFolder::ResetForTesting();
}

TEST(ItemCatalogTest, ReadsTheShippedCatalogAndRejectsDamage) {
  ASSERT_TRUE(eng::Resources::Mount(NS_RESOURCE_DIR));
  // Drops a catalog cached by an earlier test, so that Get reads the one just mounted.
  nail::ItemCatalog::ResetForTesting();
  const auto& c = nail::ItemCatalog::Get();
  const auto* rings = c.Family("ring");
  ASSERT_NE(rings, nullptr);
  EXPECT_EQ(rings->lockType, nail::ItemType::Ring);
  EXPECT_EQ(rings->items.size(), 97u);
  // Each family has its own thumbnail folder: rings use one made for thumbnails, while stickers
  // point into the paint folder.
  EXPECT_EQ(rings->ThumbPath("0_1"), "Sprites/decor/thumb/ring/0_1");
  EXPECT_EQ(c.Family("sticker")->ThumbPath("3"), "Sprites/paint/sticker/3");
  EXPECT_EQ(c.Family("workshopNail")->lockType, nail::ItemType::WorkshopNail);
  EXPECT_EQ(c.colorTable().size(), 49u);
  EXPECT_EQ(c.blackGlitterFor(), "7_den1");
  EXPECT_EQ(c.Family("nothing"), nullptr);

  eng::log::StartCapture();
  // Two kinds of damage give no catalog at all: text that breaks off, and valid JSON whose top
  // level is a list instead of an object.
  EXPECT_FALSE(nail::ItemCatalog::Parse("{\"families\": [").has_value());
  EXPECT_FALSE(nail::ItemCatalog::Parse("[]").has_value());
  EXPECT_TRUE(eng::log::CapturedContains("Item catalog is damaged"));
  // Smaller damage costs just the part it touches. "Shoe" is no known lock type, so family "x" is
  // dropped, while "y" loses its 3 and keeps "a" and "b".
  auto odd = nail::ItemCatalog::Parse(R"({"families": {"x": {"lockType": "Shoe", "items": ["a"]},
                                                       "y": {"lockType": "Tatoo", "items": ["a", 3, "b"]}}})");
  ASSERT_TRUE(odd.has_value());
  EXPECT_EQ(odd->Family("x"), nullptr);
  EXPECT_EQ(odd->Family("y")->items, (std::vector<std::string>{"a", "b"}));
  eng::log::StopCapture();
}

}  // namespace
