#pragma once
// Unpacks a zip archive (the promotion package) into a folder.
//
// Entry names are checked before anything is written: one bad entry rejects
// the whole archive. Refused: absolute paths, backslashes, drive letters or
// any colon, ".." components, symbolic links, names that would land outside
// the target (also through a symbolic link already in it), a file that is
// also a folder, and archives over the caps (total size, entry count, one
// entry's size, one entry's compression ratio: a zip bomb). Each file is
// written through a temporary name and a rename, so none is ever half there.
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

struct ZipLimits {
  std::uint64_t maxTotalBytes = 200ull * 1024 * 1024;  // all entries, uncompressed
  std::size_t maxEntries = 10000;
  std::uint64_t maxEntryBytes = UINT64_MAX;  // any one entry, uncompressed
  // Uncompressed over compressed size of any one entry; 0 means no cap.
  // Real pictures and texts stay far below 100, a zip bomb goes far above.
  std::uint64_t maxCompressionRatio = 0;
};

// Extracts `zipFile` into `targetDir` (created if missing). On failure
// returns false, logs, and puts the reason in `*error` when it is not null.
// A data error in the middle (a damaged or lying entry) can leave the
// earlier, complete files in place. Any thread; not for two calls on the
// same target at once.
bool ExtractZip(const std::filesystem::path& zipFile, const std::filesystem::path& targetDir, std::string* error,
                const ZipLimits& limits = {});

}  // namespace eng
