/*
 * Unpacks a zip in three stages that must run in order: Open, Plan, then Write. The first failure
 * ends the run and leaves its reason in error_. Plan fixes base_ and turns the archive's entries
 * into a list of cleaned relative paths with their declared sizes; Write works from that list and
 * holds the inflated data to those sizes. The archive is opened read-only, so its handle is
 * discarded, not closed with changes. ExtractZip runs one Extractor per call and passes on the
 * outcome.
 */
#include "engine/platform/zip_extract.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// What Plan hands to Write. The index reopens the entry in the archive, a trailing slash in the
// name makes it a folder, and the size is the declared one, which WriteEntry uses as a limit.
struct Entry {
  zip_uint64_t index;
  fs::path relative;  // clean, relative, inside the target
  bool folder;
  zip_uint64_t size;
};

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Returns why `name` is unsafe, or empty; fills `relative` for a safe one.
std::string CheckName(std::string_view name, fs::path& relative) {
  if (name.empty()) return "an entry has no name";
  if (name.find('\\') != std::string_view::npos) return "backslash in the name";
  if (name.find(':') != std::string_view::npos) return "drive letter or colon in the name";
  // The loop below skips empty parts, so without this test "/etc/x" would quietly become "etc/x".
  if (name.front() == '/') return "absolute path";
  relative.clear();
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part == "..") return "'..' in the path";
    // Rebuilds the path from its real parts: "a//./b/" splits into "a", "", ".", "b" and "", and
    // gives "a/b". A name such as "./" leaves nothing and is refused after the loop.
    if (!part.empty() && part != ".") relative /= fs::path(std::string(part));
    start = end + 1;
  }
  if (relative.empty()) return "the name names no file";
  return {};
}

// Compares whole path components, not characters, so "/a/bc" is not inside "/a/b". The base itself
// counts as inside. Both paths must already be resolved, since ".." and links are not interpreted
// here.
bool Inside(const fs::path& base, const fs::path& candidate) {
  auto b = base.begin();
  auto c = candidate.begin();
  for (; b != base.end(); ++b, ++c) {
    if (b->empty()) continue;  // a trailing separator on base
    if (c == candidate.end() || *b != *c) return false;
  }
  return true;
}

bool IsSymlinkEntry(zip_t* zip, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
  // For entries made on Unix the upper 16 bits of the attributes hold the file mode, which carries
  // the link type.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

class Extractor {
 public:
  Extractor(const fs::path& zipFile, const fs::path& target, const ZipLimits& limits)
      : zipFile_(zipFile), target_(target), limits_(limits) {}

  bool Run() { return Open() && Plan() && Write(); }
  const std::string& error() const { return error_; }

 private:
  // Returns false so that a failing check can store its reason and leave its stage in one
  // statement.
  bool Reject(std::string why) {
    error_ = std::move(why);
    return false;
  }

  bool Open() {
    int code = 0;
    zip_t* zip = zip_open(zipFile_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
      zip_error_t err;
      zip_error_init_with_code(&err, code);
      // The message belongs to err, so it is copied before zip_error_fini releases it.
      std::string why = zip_error_strerror(&err);
      zip_error_fini(&err);
      return Reject("cannot open the archive: " + why);
    }
    zip_.reset(zip);
    return true;
  }

  // Every check happens here, before the first byte is written.
  bool Plan() {
    const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
    if (count < 0) return Reject("cannot read the archive's entries");
    if (std::uint64_t(count) > limits_.maxEntries) {
      return Reject("too many entries (" + std::to_string(count) + ", at most " + std::to_string(limits_.maxEntries) +
                    ")");
    }
    std::error_code ec;
    // The target need not exist yet: weakly_canonical resolves the part that does and appends the
    // rest. Entries are resolved the same way below, which lets Inside compare the two.
    base_ = fs::weakly_canonical(fs::absolute(target_, ec), ec);
    if (ec) return Reject("cannot resolve the target folder: " + ec.message());

    std::uint64_t total = 0;
    std::set<fs::path> files, folders;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
      zip_stat_t st;
      zip_stat_init(&st);
      // libzip marks in st.valid which fields it filled in; a name or size without its mark must
      // not be used.
      if (zip_stat_index(zip_.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
        return Reject("cannot read entry " + std::to_string(i));
      }
      const std::string_view name = st.name;
      Entry entry{i, {}, !name.empty() && name.back() == '/', st.size};
      if (auto why = CheckName(name, entry.relative); !why.empty()) {
        return Reject("unsafe entry '" + std::string(name) + "': " + why);
      }
      if (IsSymlinkEntry(zip_.get(), i)) {
        return Reject("unsafe entry '" + std::string(name) + "': symbolic link");
      }
      // Resolving follows links already in the target, which the plain
      // name check cannot see.
      const fs::path resolved = fs::weakly_canonical(base_ / entry.relative, ec);
      if (ec || !Inside(base_, resolved)) {
        return Reject("unsafe entry '" + std::string(name) + "': lands outside the target");
      }
      if (auto why = CheckSize(st); !why.empty()) {
        return Reject("unsafe entry '" + std::string(name) + "': " + why);
      }
      total += entry.size;
      if (total > limits_.maxTotalBytes) {
        return Reject("the archive unpacks to more than " + std::to_string(limits_.maxTotalBytes) + " bytes");
      }
      (entry.folder ? folders : files).insert(entry.relative);
      // Parents count as folders even without an entry of their own: "a/b/c.txt" adds "a/b" and
      // "a", so a file named "a" elsewhere in the archive is caught below.
      for (fs::path p = entry.relative.parent_path(); !p.empty(); p = p.parent_path()) {
        folders.insert(p);
      }
      entries_.push_back(std::move(entry));
    }
    // Waits until all entries are known, because the file and the folder that clash may come in
    // either order.
    for (const auto& file : files) {
      if (folders.count(file)) {
        return Reject("'" + file.generic_string() + "' is both a file and a folder");
      }
    }
    return true;
  }

  // Returns the reason for refusing the entry, or an empty string. The size cap comes first, so it
  // also holds when the ratio cap is off.
  std::string CheckSize(const zip_stat_t& st) const {
    if (st.size > limits_.maxEntryBytes) {
      return "unpacks to " + std::to_string(st.size) + " bytes, more than " + std::to_string(limits_.maxEntryBytes);
    }
    if (limits_.maxCompressionRatio == 0 || st.size == 0) return {};
    // Without a compressed size the ratio cannot be trusted either way.
    if (!(st.valid & ZIP_STAT_COMP_SIZE)) return "no compressed size";
    // Multiplying avoids the rounding of a division: with a cap of 100 and 10 compressed bytes,
    // 1000 bytes pass and 1001 do not. A compressed size of 0 counts as 1.
    if (st.size > limits_.maxCompressionRatio * std::max<zip_uint64_t>(st.comp_size, 1)) {
      return "compression ratio over " + std::to_string(limits_.maxCompressionRatio) + " (a zip bomb)";
    }
    return {};
  }

  bool Write() {
    std::error_code ec;
    fs::create_directories(base_, ec);
    if (ec) return Reject("cannot create '" + base_.string() + "': " + ec.message());
    for (const Entry& entry : entries_) {
      const fs::path dest = base_ / entry.relative;
      // Many archives list files without their folders, so the parent is created for each file. A
      // folder that already exists is not an error.
      fs::create_directories(entry.folder ? dest : dest.parent_path(), ec);
      if (ec) return Reject("cannot create a folder for '" + dest.string() + "': " + ec.message());
      if (!entry.folder && !WriteEntry(entry, dest)) return false;
    }
    return true;
  }

  // Streams one entry through a 64 KB buffer, so memory use does not grow with the entry's size.
  // Every failure returns before Commit.
  bool WriteEntry(const Entry& entry, const fs::path& dest) {
    EntryFile in(zip_fopen_index(zip_.get(), entry.index, 0), &zip_fclose);
    if (!in) {
      return Reject("cannot read '" + entry.relative.generic_string() + "': " + zip_strerror(zip_.get()));
    }
    AtomicFileWriter out(dest);
    std::vector<std::uint8_t> buffer(64 * 1024);
    std::uint64_t written = 0;
    for (;;) {
      const zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
      // libzip checks the CRC when the end of the entry is reached, so damage may show only on the
      // last read. Reading on until 0 comes back therefore has to precede Commit.
      if (n < 0) {
        return Reject("damaged entry '" + entry.relative.generic_string() + "': " + zip_file_strerror(in.get()));
      }
      if (n == 0) break;
      written += std::uint64_t(n);
      // The declared sizes passed the cap; an entry that inflates past its
      // declared size is lying and is stopped here.
      if (written > entry.size) {
        return Reject("entry '" + entry.relative.generic_string() + "' is larger than the archive says");
      }
      if (!out.Write(std::span<const std::uint8_t>(buffer.data(), std::size_t(n)))) {
        return Reject("cannot write '" + dest.string() + "'");
      }
    }
    if (!out.Commit()) return Reject("cannot write '" + dest.string() + "'");
    return true;
  }

  fs::path zipFile_;
  fs::path target_;
  ZipLimits limits_;
  // Empty until Plan sets it; absolute and with links resolved, it is the root that Write joins
  // each relative path to.
  fs::path base_;
  Archive zip_{nullptr, &zip_discard};
  std::vector<Entry> entries_;
  std::string error_;
};

}  // namespace

bool ExtractZip(const fs::path& zipFile, const fs::path& targetDir, std::string* error, const ZipLimits& limits) {
  Extractor extractor(zipFile, targetDir, limits);
  if (extractor.Run()) {
    log::info("Extracted '{}' into '{}'", zipFile.string(), targetDir.string());
    if (error) error->clear();
    return true;
  }
  log::error("Cannot extract '{}': {}", zipFile.string(), extractor.error());
  // The reason is copied out because the extractor that holds it ends with this call.
  if (error) *error = extractor.error();
  return false;
}

}  // namespace eng
