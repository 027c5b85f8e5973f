/*
 * Writes entries into an archive on disk through libzip; ZipBytes does so in a temporary file,
 * reads it back and deletes it.
 */
#include "support/zip_builder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>

#include "engine/platform/files.h"

namespace test {

bool WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
  int err = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!zip) return false;
  bool ok = true;
  for (const auto& e : entries) {
    zip_int64_t index;
    if (!e.name.empty() && e.name.back() == '/') {
      index = zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // zip_close reads the buffers, so they must outlive this loop: the
      // entries vector does.
      zip_source_t* src = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
      index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    // A refused entry, such as a repeated name, makes the result false, but the remaining entries
    // are still added.
    if (index < 0) {
      ok = false;
      continue;
    }
    if (e.store) zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    if (e.symlink) {
      // The Unix mode sits in the upper 16 bits: 0xA1FF becomes 0xA1FF0000.
      zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
  }
  // zip_close comes first so that it runs even when `ok` is false.
  return zip_close(zip) == 0 && ok;
}

std::string ZipBytes(const std::vector<ZipEntry>& entries) {
  static std::atomic<int> counter{0};
  // Process id and counter keep parallel callers apart.
  const auto file = std::filesystem::temp_directory_path() /
                    ("zip-builder-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".zip");
  std::string bytes;
  if (WriteZip(file, entries)) {
    if (auto b = eng::ReadFileBytes(file)) bytes.assign(b->begin(), b->end());
  }
  std::filesystem::remove(file);
  return bytes;
}

}  // namespace test
