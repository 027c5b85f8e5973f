/*
 * Turns the raw text of a wall description into a WallContent. ReadDescription parses the text,
 * settles on one section and sends its entries through ToItem, which reads each member with Text.
 * Values of the wrong type become empty strings, zero or skipped entries, so a caller has only
 * `ok` to test. Icon names come out as written; IsPlainFileName is a separate check for whoever
 * turns them into paths.
 */
#include "game/promotion/promotion_description.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace nail::promotion {
namespace {

using json = nlohmann::json;

// A missing key and a value of another type both give "". The type test has to come first, because
// get throws on a value that is not a string.
std::string Text(const json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ItemPromotionalWall ToItem(const json& entry) {
  ItemPromotionalWall item;
  item.Name = Text(entry, "name");
  item.Type = Text(entry, "type");
  item.IconAndroid = Text(entry, "iconAndroid");
  item.DownloadAndroid = Text(entry, "downloadAndroid");
  if (item.Name.empty() || item.IconAndroid.empty() || item.DownloadAndroid.empty()) {
    eng::log::warn("Problem with one of the elements.");
  }
  return item;
}

}  // namespace

WallContent ReadDescription(std::string_view text, const std::string& language) {
  WallContent content;
  // With exceptions off, broken text gives a discarded value, which is not an object, so the tests
  // below cover it as well.
  const json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  std::string name = language;
  if (!root.is_object() || !root.contains(name)) {
    eng::log::info("The language: {} was not found. English is now default.", name);
    name = "English";
  }
  // `root` is const, and operator[] on a const json must not be given a missing key, so contains
  // is asked first.
  if (!root.is_object() || !root.contains(name) || !root[name].is_object()) {
    eng::log::error("Invalid JSON file");
    return content;
  }
  const json& section = root[name];
  content.ok = true;
  content.language = name;
  if (auto n = section.find("numberOfShownItems"); n != section.end() && n->is_number_integer()) {
    // Far out values behave like 0 or "all", so clamping keeps their meaning.
    constexpr auto kMax = std::uint64_t(std::numeric_limits<int>::max());
    // The parser stores non-negative integers as unsigned, so 5000000000 becomes 2147483647 here,
    // while -7 takes the signed branch and becomes -1.
    content.numberOfShownItems = n->is_number_unsigned()
                                     ? static_cast<int>(std::min(n->get<std::uint64_t>(), kMax))
                                     : static_cast<int>(std::clamp<std::int64_t>(n->get<std::int64_t>(), -1, 0));
  }
  if (auto items = section.find("items"); items != section.end() && items->is_array()) {
    for (const json& entry : *items) {
      if (entry.is_object()) content.items.push_back(ToItem(entry));
    }
  }
  if (auto more = section.find("moreGame"); more != section.end() && more->is_object() && more->contains("name")) {
    content.moreGame = ToItem(*more);
  }
  return content;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
    // characters; the cast keeps accented names allowed.
    auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
  });
}

}  // namespace nail::promotion
