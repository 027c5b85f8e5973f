// The baked data tables are read with a fall-back for every field: a table
// edited by hand into the wrong shape costs the damaged entries, never the
// game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/resource_store.h"
#include "game/core/item_catalog.h"
#include "game/hand/hand_layout.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using nail::HandLayout;
using nail::ItemCatalog;

// Damage is judged field by field. In "ring" the list given as picture reads as an empty string,
// the string given as items reads as an empty list, and free drops the 1 but keeps "r1". A lock
// type that is a number costs the whole family, which leaves two of three.
TEST(DataTables, CatalogWithWrongTypesKeepsWhatItCanRead) {
  std::optional<ItemCatalog> c;
  ASSERT_NO_THROW(c = ItemCatalog::Parse(R"({
    "families": {
      "ring": {"lockType": "Ring", "picture": ["x"], "thumb": 4, "items": "r1", "free": [1, "r1"]},
      "odd": {"lockType": 12, "picture": "p/"},
      "gem": {"lockType": "Pattern", "picture": "g/", "items": ["g1", null, "g2"]}
    },
    "colorTable": [{"name": 3, "hex": "fff"}, 7, {"name": "c1", "hex": "000000"}],
    "glitter": {"standard": false, "black": "b", "blackFor": {}}
  })"));
  ASSERT_TRUE(c);
  ASSERT_EQ(c->families().size(), 2u) << "the family with an unreadable lock type is skipped";
  const auto* ring = c->Family("ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->picture, "");
  EXPECT_TRUE(ring->items.empty());
  EXPECT_EQ(ring->free, std::vector<std::string>{"r1"});
  EXPECT_EQ(c->Family("gem")->items, (std::vector<std::string>{"g1", "g2"}));
  // Of the three entries the bare 7 is dropped, while the one whose name is a number still counts,
  // so "c1" sits at index 1.
  ASSERT_EQ(c->colorTable().size(), 2u);
  EXPECT_EQ(c->colorTable()[1].name, "c1");
  EXPECT_EQ(c->blackGlitter(), "b");
  EXPECT_EQ(c->standardGlitter(), "");
}

// Mounts a temporary folder that holds nothing but a hand table, so each test decides what
// HandLayout reads.
class HandTable : public ::testing::Test {
 protected:
  void SetUp() override { dir = test::MakeTempDir("hand-table"); }
  void TearDown() override {
    // The layout is cached and the mount is global, so both are put back before the folder goes;
    // later tests would otherwise read the damaged table.
    eng::Resources::Mount(fs::path(NS_RESOURCE_DIR));
    HandLayout::ResetForTesting();
    fs::remove_all(dir);
  }
  const HandLayout& LoadWith(const std::string& hand) {
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the folder is mounted.
    std::ofstream(dir / "index.json") << R"({"entries": {"Data/hand": {"file": "hand.json", "type": "data"}}})";
    std::ofstream(dir / "hand.json") << hand;
    eng::Resources::Mount(dir);
    HandLayout::ResetForTesting();
    return HandLayout::Get();
  }
  fs::path dir;
};

TEST_F(HandTable, WrongTypedFieldsFallBackInsteadOfThrowing) {
  // All five fingers get the same nail: a good centre, an angle of the wrong type, and a scale
  // that is a valid number but too large for a float. The centre is kept, and the other two fall
  // back to 0 and 1.
  std::string fingers;
  for (const char* f : {"thumb", "index", "middle", "ring", "baby"})
    fingers += std::string(fingers.empty() ? "" : ",") + "\"" + f +
               R"(": {"nail": {"centre": [1, 2], "angle": "x", "scale": 1e300}})";
  const HandLayout* l = nullptr;
  ASSERT_NO_THROW(l = &LoadWith("{\"fingers\": {" + fingers + "}}"));
  EXPECT_FLOAT_EQ(l->fingers[0].nailCentre.y, 2.0f);
  EXPECT_FLOAT_EQ(l->fingers[0].nailAngle, 0.0f);
  EXPECT_FLOAT_EQ(l->fingers[0].nailScale, 1.0f);

  for (const char* damaged : {R"({"fingers": 3})", R"({"fingers": {"thumb": 1}})",
                              R"({"fingers": {"thumb": {"nail": {"centre": ["a", 1]}}}})", "[1]"}) {
    SCOPED_TRACE(damaged);
    ASSERT_NO_THROW(l = &LoadWith(damaged));
    // A damaged centre read as zeros would give x = 0, so a non-zero x shows that the built-in
    // layout was used.
    EXPECT_NE(l->fingers[0].nailCentre.x, 0.0f) << "the built-in places";
  }
}

}  // namespace
