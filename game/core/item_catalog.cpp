/*
 * Turns the JSON text of the item list into an ItemCatalog and keeps one loaded copy for the whole
 * program. Get fills that copy on its first call and returns the same object afterwards, while
 * Parse never touches it and so works on any text. Damage is handled by degree: a bad document
 * gives no catalog, and a bad family is left out while the others stay.
 */
#include "game/core/item_catalog.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/json_fields.h"
#include "engine/platform/resource_store.h"

namespace nail {

namespace {

std::unique_ptr<ItemCatalog>& loaded() {
  static std::unique_ptr<ItemCatalog> c;
  return c;
}

std::vector<std::string> Strings(const nlohmann::json& j) {
  std::vector<std::string> out;
  if (j.is_array())
    for (const auto& v : j)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace

std::optional<ItemCatalog> ItemCatalog::Parse(const std::string& text) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the test below catches.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("families") || !doc["families"].is_object()) {
    eng::log::error("Item catalog is damaged; no items will be shown");
    return std::nullopt;
  }
  ItemCatalog c;
  for (const auto& [name, f] : doc["families"].items()) {
    if (!f.is_object()) continue;
    ItemFamily fam;
    fam.name = name;
    ItemType type{};
    if (!ItemTypeFromString(eng::JsonField(f, "lockType", ""), type)) {
      eng::log::warn("Item catalog: family {} has an unknown lock type; it is skipped", name);
      continue;
    }
    fam.lockType = type;
    fam.picture = eng::JsonField(f, "picture", "");
    fam.thumb = eng::JsonField(f, "thumb", "");
    // A family without these lists is kept with empty ones. Strings drops entries of another type,
    // so ["a", 3, "b"] gives a and b.
    if (auto items = f.find("items"); items != f.end()) fam.items = Strings(*items);
    if (auto free = f.find("free"); free != f.end()) fam.free = Strings(*free);
    c.families_.push_back(std::move(fam));
  }
  if (auto t = doc.find("colorTable"); t != doc.end() && t->is_array())
    for (const auto& e : *t)
      if (e.is_object()) c.colors_.push_back({eng::JsonField(e, "name", ""), eng::JsonField(e, "hex", "")});
  if (auto g = doc.find("glitter"); g != doc.end() && g->is_object()) {
    c.standardGlitter_ = eng::JsonField(*g, "standard", "");
    c.blackGlitter_ = eng::JsonField(*g, "black", "");
    c.blackGlitterFor_ = eng::JsonField(*g, "blackFor", "");
  }
  return c;
}

const ItemCatalog& ItemCatalog::Get() {
  auto& c = loaded();
  if (!c) {
    auto text = eng::Resources::LoadText("Data/items");
    std::optional<ItemCatalog> parsed;
    if (!text)
      eng::log::error("Item catalog Data/items is missing from the resource store");
    else
      parsed = Parse(*text);
    // A failed load is stored too, as an empty catalog, so later calls neither read the store nor
    // log the error again.
    c = std::make_unique<ItemCatalog>(parsed ? std::move(*parsed) : ItemCatalog{});
  }
  return *c;
}

void ItemCatalog::ResetForTesting() { loaded().reset(); }

// The pointer leads into families_, so it must not outlive the catalog.
const ItemFamily* ItemCatalog::Family(const std::string& name) const {
  for (const auto& f : families_)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace nail
