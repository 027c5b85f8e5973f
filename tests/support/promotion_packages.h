#pragma once
// Promotion packages for tests: sound ones, to be broken on purpose.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/zip_builder.h"

namespace test::promo {

using Entry = ZipEntry;

// The archive's bytes.
std::string Zip(const std::vector<Entry>& entries);
// A small PNG of one colour.
std::string Png(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// A description with `names` as items (icon "<name>.png", badge "new" on
// the first), the "moreGame" entry "More", in English only.
std::string Description(const std::vector<std::string>& names, int shown = 0);
// A whole, sound package: the description, an icon per game, both badges.
std::vector<Entry> GoodPackage(const std::vector<std::string>& names);

// Every file below `dir` by relative path, with its bytes.
using Files = std::map<std::string, std::string>;
Files Snapshot(const std::filesystem::path& dir);
// The files an archive of `entries` unpacks to.
Files Unpacked(const std::vector<Entry>& entries);

}  // namespace test::promo
