/*
 * Takes a downloaded archive to an installed package in two steps. Stage unpacks it into the
 * staging folder and lets CheckUnpacked look at the whole result; SwapIn then renames the staged
 * folder into place, with the previous package held in the old folder until that has worked. The
 * folders on disk are the only state, and Recover reads from them how far an interrupted run came.
 * Recover also deletes the staging folder, so it must not run while a Stage is under way.
 */
#include "game/promotion/promotion_package.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"

namespace nail::promotion {
namespace {

namespace fs = std::filesystem;

// Both folders are siblings of the install folder, so the swap is a matter of renaming and no file
// has to be copied.
constexpr const char* kStaging = "CrossPromotion.staging";
constexpr const char* kOld = "CrossPromotion.old";

fs::path OldFolder(const fs::path& data) { return data / kOld; }

// A path that does not exist is no error for remove_all, so callers need not test for it first. A
// failure is only logged and the caller carries on.
void RemoveQuietly(const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
  if (ec) eng::log::warn("Could not remove '{}': {}", p.string(), ec.message());
}

bool IsPng(const fs::path& p) {
  std::string ext = p.extension().string();
  // The lambda takes unsigned char because tolower is undefined for negative values. "ICON.PNG"
  // therefore counts as a PNG too.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png";
}

// Width and height from the PNG header, read before decoding so that a small
// file claiming a giant picture never gets its pixels allocated.
std::string CheckPicture(const fs::path& file, int maxSide) {
  auto bytes = eng::ReadFileBytes(file);
  if (!bytes) return "cannot read the picture";
  const auto& b = *bytes;
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 24 bytes are the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
  // height (4). The size test stands first because the comparisons and be32 read without bounds
  // checks.
  if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin()) ||
      !std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) {
    return "not a PNG picture";
  }
  auto be32 = [&](std::size_t at) {
    // PNG stores numbers with the highest byte first: 00 00 08 00 gives 8 << 8 = 2048. Each byte
    // is widened before the shift so that the top one does not run into the sign bit of an int.
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
  };
  const std::uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > std::uint32_t(maxSide) || h > std::uint32_t(maxSide)) {
    return "the picture claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
  }
  // The pixels are thrown away again; decoding here only proves that the picture can be shown
  // later.
  const eng::Image img = eng::DecodeImage(b);
  if (img.empty()) return "the picture does not decode";
  return {};
}

}  // namespace

std::optional<int> ParseVersion(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Nine digits give at most 999999999, which fits an int, so the loop below cannot overflow. "
  // 12\n" gives 12, while "-3" and "1.2" give nothing.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

fs::path InstallFolder(const fs::path& data) { return data / kInstallFolder; }
fs::path PackageFolder(const fs::path& data) { return InstallFolder(data) / kPackageFolder; }
fs::path StagingFolder(const fs::path& data) { return data / kStaging; }
fs::path ArchivePart(const fs::path& data) { return data / "moreGames.zip.part"; }

// Looks for the description first, then walks the whole tree and stops at the first problem, whose
// text is the result. Files that are not .png pass without a look at their content.
std::string CheckUnpacked(const fs::path& folder, const Limits& limits) {
  const fs::path description = folder / kPackageFolder / kDescriptionFile;
  auto bytes = eng::ReadFileBytes(description);
  if (!bytes) return std::string("no ") + kPackageFolder + "/" + kDescriptionFile + " in the package";
  const auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::string(kDescriptionFile) + " is not a JSON object";
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Links are tested before is_regular_file, which follows them and would report on the target
    // instead.
    if (it->is_symlink()) return "'" + fs::relative(it->path(), folder).generic_string() + "' is a link";
    if (!it->is_regular_file() || !IsPng(it->path())) continue;
    if (auto why = CheckPicture(it->path(), limits.maxPictureSide); !why.empty()) {
      return "'" + fs::relative(it->path(), folder).generic_string() + "': " + why;
    }
  }
  // A listing error also ends the loop, so it is tested here; otherwise a tree walked only halfway
  // would pass as checked.
  if (ec) return "cannot list the package: " + ec.message();
  return {};
}

std::optional<fs::path> Stage(const fs::path& archive, const fs::path& data, const Limits& limits, std::string& error) {
  const fs::path staging = StagingFolder(data);
  // Files left by an earlier attempt would mix with the new ones, so unpacking starts from
  // nothing.
  RemoveQuietly(staging);
  if (!eng::ExtractZip(archive, staging, &error, limits.zip)) {
    RemoveQuietly(staging);
    return std::nullopt;
  }
  error = CheckUnpacked(staging, limits);
  if (!error.empty()) {
    RemoveQuietly(staging);
    return std::nullopt;
  }
  return staging;
}

// The order matters: clear the old folder, move the install aside, move the staged one in, drop
// the old one. A folder cannot be renamed onto one with files in it, so the target name has to be
// free each time. On failure the staged folder is removed, and the next attempt needs a new Stage.
bool SwapIn(const fs::path& staged, const fs::path& data) {
  const fs::path install = InstallFolder(data), old = OldFolder(data);
  std::error_code ec;
  RemoveQuietly(old);
  // On a first install there is nothing to move aside, and no old folder to go back to further
  // down.
  if (fs::exists(install)) {
    fs::rename(install, old, ec);
    if (ec) {
      eng::log::error("Could not move the installed promotion aside: {}", ec.message());
      RemoveQuietly(staged);
      return false;
    }
  }
  // A kill here leaves no install but a whole old one: Recover puts it back.
  fs::rename(staged, install, ec);
  if (ec) {
    eng::log::error("Could not put the new promotion in place: {}", ec.message());
    std::error_code back;
    if (fs::exists(old)) fs::rename(old, install, back);
    RemoveQuietly(staged);
    return false;
  }
  RemoveQuietly(old);
  return true;
}

// The folders tell where a swap stopped. Old without install means it ended between the two
// renames, so the old package goes back. Old beside install means the new package was already in
// place and only the cleanup was left.
void Recover(const fs::path& data) {
  const fs::path install = InstallFolder(data), old = OldFolder(data);
  std::error_code ec;
  if (fs::exists(old)) {
    if (!fs::exists(install)) {
      fs::rename(old, install, ec);
      eng::log::info("Put back the promotion package of an update that was cut short");
    } else {
      RemoveQuietly(old);
    }
  }
  for (const fs::path& leftover : {StagingFolder(data), ArchivePart(data)}) {
    if (fs::exists(leftover, ec)) {
      eng::log::info("Removing '{}' left by an unfinished promotion update", leftover.filename().string());
      RemoveQuietly(leftover);
    }
  }
  // Temporary names of the file writer (a kill mid-write of the archive).
  for (auto it = fs::directory_iterator(data, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The prefix also matches names with something added after "part", which ArchivePart alone
    // would miss.
    if (name.starts_with("moreGames.zip.part")) RemoveQuietly(it->path());
  }
}

}  // namespace nail::promotion
