// Every name in the item catalog must have its pictures in the baked store,
// at the exact path and size the game loads: a missing or misnamed picture
// shows up as an empty picker cell or a lock that never applies.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kStore = NS_RESOURCE_DIR;

// A missing file reads as empty text, which parse rejects with an exception, so the calling test
// fails instead of running on no data.
json read_json(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

const json& entries() {
  // Holds a copy of the "entries" part, because the parsed document is a temporary that ends with
  // this statement.
  static const json j = read_json(kStore / "index.json").at("entries");
  return j;
}

const json& catalog() {
  static const json j = read_json(kStore / "Data/items.json");
  return j;
}

// Checks one picture; w or h of 0 means "any".
void expect_sprite(const std::string& key, int w = 0, int h = 0, double ppu = 0) {
  SCOPED_TRACE(key);
  // ASSERT only leaves this helper, not the test that called it, so one run can report several
  // missing pictures.
  ASSERT_TRUE(entries().contains(key)) << "missing picture " << key;
  const json& e = entries().at(key);
  ASSERT_EQ(e.at("type"), "sprite");
  if (w) {
    EXPECT_EQ(e.at("w").get<int>(), w);
  }
  if (h) {
    EXPECT_EQ(e.at("h").get<int>(), h);
  }
  // A ppu of 0, the default, accepts any scale, as with the sizes.
  if (ppu > 0) {
    EXPECT_EQ(e.at("ppu").get<double>(), ppu);
  }
}

// Throws if the value is not a list of strings, which fails the test that asked.
std::vector<std::string> names(const json& j) { return j.get<std::vector<std::string>>(); }

TEST(CatalogPictures, EveryFamilyItemHasItsPicturesAndThumbnails) {
  for (const auto& [family, f] : catalog().at("families").items()) {
    SCOPED_TRACE(family);
    const auto items = names(f.at("items"));
    ASSERT_FALSE(items.empty());
    // A set drops repeats, so a smaller set than list means a name occurs twice.
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size()) << "duplicate names";
    // One empty suffix makes a family without suffixes check each plain picture once.
    std::vector<std::string> suffixes = {""};
    if (f.contains("suffixes")) suffixes = names(f.at("suffixes"));
    for (const auto& item : items) {
      for (const auto& sfx : suffixes) expect_sprite(f.at("picture").get<std::string>() + item + sfx);
      // These are optional key prefixes. Each is joined to the bare item name, without the
      // suffixes used for the main pictures.
      for (const char* extra : {"thumb", "mask", "texture"})
        if (f.contains(extra)) expect_sprite(f.at(extra).get<std::string>() + item);
    }
  }
}

TEST(CatalogPictures, FreeItemsAreItemsOfTheirFamily) {
  for (const auto& [family, f] : catalog().at("families").items()) {
    SCOPED_TRACE(family);
    const auto items = names(f.at("items"));
    const std::set<std::string> all(items.begin(), items.end());
    // The "free" list has to exist in each family, because at() throws without it, but it may be
    // empty.
    for (const auto& free : names(f.at("free"))) EXPECT_TRUE(all.count(free)) << free;
  }
}

TEST(CatalogPictures, ColourTableNamesTheColourItemsInOrder) {
  std::vector<std::string> table;
  for (const auto& c : catalog().at("colorTable")) {
    table.push_back(c.at("name"));
    // Six characters leave no room for a leading "#". Only the length is checked, not that they
    // are hex digits.
    EXPECT_EQ(c.at("hex").get<std::string>().size(), 6u);
  }
  EXPECT_EQ(table.size(), 49u);
  // Comparing vectors checks the order as well as the names, so two swapped colours fail.
  EXPECT_EQ(table, names(catalog().at("families").at("color").at("items")));
  std::vector<std::string> glitter;
  // Builds the expected glitter list from the table, so glitter item i must be colour i with
  // "_emulsion" added.
  for (const auto& n : table) glitter.push_back(n + "_emulsion");
  EXPECT_EQ(glitter, names(catalog().at("families").at("colorGlitter").at("items")));
}

// The paint canvas lies 1:1 over the nail pictures, and pattern tiles map one
// to one onto its 718 rows.
TEST(CatalogPictures, NailsMasksAndPaintTexturesHaveCanvasSizes) {
  const auto& nails = catalog().at("nails");
  for (const auto& shape : names(nails.at("shapes"))) {
    for (const char* finger : {"thumb", "middle"}) {
      // The mask below must have the same pixels and scale as its nail picture, or the two would
      // not line up on the canvas.
      expect_sprite(std::string("Sprites/nail/") + finger + "/" + shape, 310, 718, 100);
      expect_sprite(std::string("Sprites/nail/") + finger + "/" + shape + "_mask", 310, 718, 100);
    }
    // Shadows may be any size; only their presence is checked. The second path holds the thumb's
    // own set.
    expect_sprite("Sprites/nail/shadow/" + shape + "_sd");
    expect_sprite("Sprites/nail/shadow/thumb/" + shape + "_sd");
  }
  const auto& pattern = catalog().at("families").at("pattern");
  for (const auto& item : names(pattern.at("items"))) {
    // At 742 x 742 a tile is larger than the 310 x 718 canvas in both directions, so one tile can
    // cover it without repeating.
    expect_sprite("Sprites/paint/pattern/vnt/" + item, 742, 742);
    expect_sprite("Sprites/paint/pattern/mask/" + item, 742, 742);
  }
  expect_sprite(catalog().at("glitter").at("standard"), 742, 742);
  expect_sprite(catalog().at("glitter").at("black"), 742, 742);
  // Each workshop shape needs a plain picture and a "_stroke" one, both at canvas size.
  for (const auto& shape : names(catalog().at("families").at("workshopNail").at("items")))
    for (const char* sfx : {"", "_stroke"}) expect_sprite("Sprites/Workshop/mong/" + shape + sfx, 310, 718, 100);
}

TEST(CatalogPictures, HandsWoundsBackgroundsAndGamesExist) {
  const auto& hands = catalog().at("hands");
  for (const auto& h : names(hands.at("items"))) expect_sprite(hands.at("picture").get<std::string>() + h);
  for (const auto& w : names(hands.at("woundItems"))) expect_sprite(hands.at("wounds").get<std::string>() + w);
  for (const char* group : {"nailDecorator", "handDecorator", "cushions"})
    for (const auto& p : names(catalog().at("backgrounds").at(group))) expect_sprite(p);
  for (const char* game : {"memory", "flying"}) {
    const auto& g = catalog().at(game);
    const auto items = names(g.at("items"));
    EXPECT_GE(items.size(), 6u);
    for (const auto& i : items) expect_sprite(g.at("picture").get<std::string>() + i);
  }
  expect_sprite(catalog().at("memory").at("back"));
}

// Each puzzle folder holds exactly its pieces, and every piece has a target
// whose size is the piece's own, so a placed piece lines up with the picture.
TEST(CatalogPictures, PuzzlePiecesMatchTheirTargets) {
  const auto& puzzle = catalog().at("puzzle");
  // The catalog gives this path without its extension, so it is added here.
  const json positions = read_json(kStore / (puzzle.at("positions").get<std::string>() + ".json")).at("pieces");
  std::size_t total = 0;
  for (const auto& pic : puzzle.at("pictures")) {
    const int n = pic.at("number"), count = pic.at("pieces");
    SCOPED_TRACE("picture " + std::to_string(n));
    const std::string folder = puzzle.at("folder").get<std::string>() + std::to_string(n) + "/";
    int inFolder = 0;
    // Counting by prefix finds surplus pictures, which the loop over expected pieces would miss.
    // The slash at the end of `folder` keeps picture 1 from also counting the pieces of picture
    // 10.
    for (const auto& [key, e] : entries().items())
      if (key.rfind(folder, 0) == 0) ++inFolder;
    EXPECT_EQ(inFolder, count);
    for (int k = 1; k <= count; ++k) {
      // Pieces count from 1: the third piece of picture 2 is "m2_3". The same name is used in the
      // store folder and in the positions file.
      const std::string piece = std::string("m").append(std::to_string(n)).append("_").append(std::to_string(k));
      expect_sprite(folder + piece);
      ASSERT_TRUE(positions.contains(piece)) << piece;
      const json& t = positions.at(piece);
      const json& e = entries().at(folder + piece);
      // Turns pixels into reference units: at 200 ppu a pixel is 0.5, so a 300-pixel piece needs a
      // target 150 wide. The 0.51 tolerance leaves room for targets rounded to whole units.
      const double refPerPixel = 100.0 / e.at("ppu").get<double>();
      EXPECT_NEAR(t.at("w").get<double>(), e.at("w").get<int>() * refPerPixel, 0.51);
      EXPECT_NEAR(t.at("h").get<double>(), e.at("h").get<int>() * refPerPixel, 0.51);
      // Offsets may be negative, so the limit applies to the distance from zero on either side.
      EXPECT_LT(std::abs(t.at("x").get<double>()), 200.0);
      EXPECT_LT(std::abs(t.at("y").get<double>()), 330.0);
      ++total;
    }
    expect_sprite(puzzle.at("full").get<std::string>() + std::to_string(n));
  }
  EXPECT_EQ(total, 93u);
  // Each of the 93 pieces was found by name above, so an equal count here means no target is left
  // without a piece.
  EXPECT_EQ(positions.size(), 93u);
}

TEST(CatalogPictures, HandLayoutPlacesFiveNails) {
  const json hand = read_json(kStore / "Data/hand.json");
  for (const char* finger : {"thumb", "index", "middle", "ring", "baby"}) {
    SCOPED_TRACE(finger);
    const json& f = hand.at("fingers").at(finger);
    // The centre is a pair of coordinates; only their number is checked, not where they lie.
    EXPECT_EQ(f.at("nail").at("centre").size(), 2u);
    // Both limits are exclusive, so a scale of exactly 0.3 or 2.0 fails.
    EXPECT_GT(f.at("nail").at("scale").get<double>(), 0.3);
    EXPECT_LT(f.at("nail").at("scale").get<double>(), 2.0);
  }
}

}  // namespace
