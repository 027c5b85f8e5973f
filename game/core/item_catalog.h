#pragma once
// The shipped list of every decoration item: names, display order, which are
// free from the start, and where their pictures live. Read once from the
// resource store ("Data/items", baked from the same file the art is drawn
// from), so pickers and pictures can never disagree about a name.
#include <optional>
#include <string>
#include <vector>

#include "game/core/enums.h"

namespace nail {

struct ItemFamily {
  std::string name;  // "ring", "pattern", ...
  ItemType lockType = ItemType::Color;
  std::string picture;             // folder prefix of the item's picture
  std::string thumb;               // folder prefix of its picker picture ("" = the picture itself)
  std::vector<std::string> items;  // display order
  std::vector<std::string> free;   // the items that start unlocked

  std::string PicturePath(const std::string& item) const { return picture + item; }
  std::string ThumbPath(const std::string& item) const { return (thumb.empty() ? picture : thumb) + item; }
};

struct CatalogColor {
  std::string name;  // "1_hong1"
  std::string hex;   // "eecae1"
};

class ItemCatalog {
 public:
  // The catalog of the mounted store; an empty catalog (with one log line)
  // when the store has none or it is damaged.
  static const ItemCatalog& Get();
  // Parses a catalog document; nullopt (with a log line) when it is not one.
  static std::optional<ItemCatalog> Parse(const std::string& text);
  // Forgets the loaded catalog (a test that mounts another store).
  static void ResetForTesting();

  // nullptr for a name that is not a family.
  const ItemFamily* Family(const std::string& name) const;
  const std::vector<ItemFamily>& families() const { return families_; }
  const std::vector<CatalogColor>& colorTable() const { return colors_; }
  // Paths of the two glitter overlays for colour glitter variants, and the
  // colour that takes the black one.
  const std::string& standardGlitter() const { return standardGlitter_; }
  const std::string& blackGlitter() const { return blackGlitter_; }
  const std::string& blackGlitterFor() const { return blackGlitterFor_; }

 private:
  std::vector<ItemFamily> families_;
  std::vector<CatalogColor> colors_;
  std::string standardGlitter_, blackGlitter_, blackGlitterFor_;
};

}  // namespace nail
