#pragma once
// The promotion package on disk: the version rule, and installing a
// downloaded archive without ever leaving a half package behind.
//
// Layout in the data folder P:
//   P/CrossPromotion/moreGames/        the installed package (moregames.json,
//                                      icons, new.png, hot.png)
//   P/CrossPromotion.staging/          the next package while it unpacks
//   P/CrossPromotion.old/              the previous one during the swap
//   P/moreGames.zip.part               the archive while it is checked
// A new package is unpacked into the staging folder and checked whole; only
// then is it swapped in by two renames. Recover, at the next start, finishes
// or undoes a swap that a kill cut short and removes what an unfinished
// update left, so the installed package is always the old or the new one.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/zip_extract.h"
#include "engine/render/texture.h"

namespace nail::promotion {

constexpr const char* kInstallFolder = "CrossPromotion";
constexpr const char* kPackageFolder = "moreGames";
constexpr const char* kDescriptionFile = "moregames.json";

struct Limits {
  std::size_t maxVersionBytes = 32;
  std::chrono::seconds versionTimeout{10};
  std::size_t maxArchiveBytes = 20u << 20;
  std::chrono::seconds archiveTimeout{60};
  eng::ZipLimits zip{
      .maxTotalBytes = 50u << 20, .maxEntries = 500, .maxEntryBytes = 5u << 20, .maxCompressionRatio = 100};
  int maxPictureSide = 2048;  // pixels; a picture that claims more is refused undecoded
};

// The version file's number: blanks around one decimal integer of at most
// nine digits, nothing else. Pure function.
std::optional<int> ParseVersion(std::string_view text);

// P/CrossPromotion and P/CrossPromotion/moreGames.
std::filesystem::path InstallFolder(const std::filesystem::path& data);
std::filesystem::path PackageFolder(const std::filesystem::path& data);

// Unpacks `archive` into a fresh staging folder and checks it: every name and
// size rule of Limits::zip, a "moreGames/moregames.json" that parses as a JSON
// object, and every .png picture decodes within Limits::maxPictureSide. On
// success returns the staging folder; otherwise removes it and gives the
// reason in `error`. Any thread; touches nothing but the staging folder.
std::optional<std::filesystem::path> Stage(const std::filesystem::path& archive, const std::filesystem::path& data,
                                           const Limits& limits, std::string& error);

// The checks of Stage on an unpacked package folder (the one holding
// "moreGames"); empty when it is sound. Any thread.
std::string CheckUnpacked(const std::filesystem::path& folder, const Limits& limits);

// Puts the staged folder in place of the installed one. False (with a log
// line, the installed package kept) when a rename fails. Main thread.
bool SwapIn(const std::filesystem::path& staged, const std::filesystem::path& data);

// Finishes or undoes an interrupted swap and removes the leftovers of an
// unfinished update. Cheap when there are none. Main thread, before an
// update starts or the wall reads the package.
void Recover(const std::filesystem::path& data);

// A picture file of the installed package as a new texture; nullptr (and a
// log line) when it does not decode. Main thread (textures are). In
// promotion_picture.cpp, apart from the checks, which need no renderer.
eng::TexturePtr LoadPicture(const std::filesystem::path& file);

// The staging folder and the archive's temporary file.
std::filesystem::path StagingFolder(const std::filesystem::path& data);
std::filesystem::path ArchivePart(const std::filesystem::path& data);

}  // namespace nail::promotion
