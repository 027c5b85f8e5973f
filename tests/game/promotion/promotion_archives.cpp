/*
 * Builds moreGames packages in memory for the promotion tests. Description writes the JSON, Png
 * the pictures, GoodPackage joins both into a list of entries, and Zip turns such a list into
 * archive bytes. Until Zip runs the entries are plain data, so a test can add or swap some before
 * packing. When the archive cannot be opened or read back, Zip returns an empty string instead of
 * throwing.
 */
#include "promotion_archives.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"

namespace test::promo {

// The archive's bytes.
std::string Zip(const std::vector<Entry>& entries) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("promo-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()) + ".zip");
  int err = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!zip) return {};
  for (const auto& e : entries) {
    zip_int64_t index;
    if (!e.name.empty() && e.name.back() == '/') {
      index = zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // libzip keeps only a pointer to the content and reads it in zip_close; the last argument 0
      // leaves the memory with the entry. The entries must therefore stay alive and unchanged
      // until the archive is closed.
      zip_source_t* src = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
      index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    if (index < 0) continue;
    if (e.store) zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    if (e.symlink) {
      // The Unix file mode sits in the upper 16 bits of the external attributes. With S_IFLNK
      // there, the entry's content is taken as the link's target.
      zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                       zip_uint32_t(S_IFLNK | 0777) << 16);
    }
  }
  // The archive reaches the disk only here, so the file is read back afterwards.
  zip_close(zip);
  auto bytes = eng::ReadFileBytes(file);
  std::filesystem::remove(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A small PNG of one colour.
std::string Png(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  eng::Image img;
  img.width = w;
  img.height = h;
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
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names go into the JSON unescaped, so they must hold no quotes or backslashes.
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
  for (const auto& n : names) e.push_back({"moreGames/" + n + ".png", Png(16, 16, 200, 80, 160)});
  e.push_back({"moreGames/More.png", Png(16, 16, 80, 200, 160)});
  e.push_back({"moreGames/new.png", Png(12, 6, 240, 60, 80)});
  e.push_back({"moreGames/hot.png", Png(12, 6, 250, 150, 30)});
  return e;
}

}  // namespace test::promo
