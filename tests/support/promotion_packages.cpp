/*
 * Builds promotion archives in memory and gives two views of their files that a test can compare.
 * GoodPackage lists the entries, with Description and Png supplying the contents, and Zip turns
 * the list into bytes. Unpacked says which files the entries stand for, while Snapshot reads what
 * is really on disk, both keyed by relative path with forward slashes.
 */
#include "support/promotion_packages.h"

#include "engine/platform/files.h"

#include "engine/platform/image_codec.h"

namespace test::promo {

std::string Zip(const std::vector<Entry>& entries) { return ZipBytes(entries); }

// A small PNG of one colour.
std::string Png(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  eng::Image img;
  img.width = w;
  img.height = h;
  // Four bytes a pixel, so 16 x 16 takes 1024; widening `w` first keeps the product out of int.
  img.rgba.resize(std::size_t(w) * h * 4);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = r;
    img.rgba[i + 1] = g;
    img.rgba[i + 2] = b;
    img.rgba[i + 3] = 255;
  }
  auto bytes = eng::EncodePng(img);
  return {bytes.begin(), bytes.end()};
}

// A description with `names` as items (icon "<name>.png", badge "new" on
// the first), the "moreGame" entry "More", in English only.
std::string Description(const std::vector<std::string>& names, int shown) {
  std::string items;
  // Names go into the JSON unescaped, so they must hold no quotes or backslashes. {"A", "B"} gives
  // A the type "new" and B an empty one.
  for (std::size_t i = 0; i < names.size(); ++i) {
    items += std::string(i ? "," : "") + R"({"name": ")" + names[i] + R"(", "type": ")" + (i == 0 ? "new" : "") +
             R"(", "iconAndroid": ")" + names[i] + R"(.png", "downloadAndroid": "market://details?id=com.tarvin.)" +
             names[i] + "\"}";
  }
  return R"({"English": {"numberOfShownItems": )" + std::to_string(shown) + R"(, "items": [)" + items +
         R"(], "moreGame": {"name": "More", "type": "", "iconAndroid": "More.png", "downloadAndroid": "https://tarvin.games/games"}}})";
}

// A whole, sound package: the description, an icon per game, both badges.
std::vector<Entry> GoodPackage(const std::vector<std::string>& names) {
  std::vector<Entry> e = {{"moreGames/", ""}, {"moreGames/moregames.json", Description(names)}};
  // The file name must match the iconAndroid value that Description writes for the same game.
  for (const auto& n : names) e.push_back({"moreGames/" + n + ".png", Png(16, 16, 200, 80, 160)});
  e.push_back({"moreGames/More.png", Png(16, 16, 80, 200, 160)});
  e.push_back({"moreGames/new.png", Png(12, 6, 240, 60, 80)});
  e.push_back({"moreGames/hot.png", Png(12, 6, 250, 150, 30)});
  return e;
}

Files Snapshot(const std::filesystem::path& dir) {
  Files files;
  // A missing folder gives the same empty map as an empty one.
  if (!std::filesystem::exists(dir)) return files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    auto bytes = eng::ReadFileBytes(e.path());
    // A file that can't be read keeps its key with empty content, so its presence still shows.
    files[std::filesystem::relative(e.path(), dir).generic_string()] =
        bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  return files;
}

Files Unpacked(const std::vector<Entry>& entries) {
  Files files;
  // Folder entries are left out, as in Snapshot; for a repeated name the last content wins.
  for (const auto& e : entries)
    if (!e.name.empty() && e.name.back() != '/') files[e.name] = e.content;
  return files;
}

}  // namespace test::promo
