#pragma once
// Zip archives for tests, made with libzip itself, which stores names and
// attributes exactly as given: exactly what a hostile package would contain.
#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct ZipEntry {
  std::string name;  // ending in '/' makes a folder entry
  std::string content;
  bool symlink = false;  // content is then the link target
  bool store = false;    // kept uncompressed
};

// Writes the archive to `file`; false when libzip refused an entry.
bool WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries);
// The archive's bytes.
std::string ZipBytes(const std::vector<ZipEntry>& entries);

}  // namespace test
