#pragma once
// Small file helpers for everything the game keeps in its data folder
// (preferences, pictures, templates, the unpacked promotion package).
//
// The rule for writing: a file at its final name is always complete. Bytes go
// to "<name>.tmp-<random>" in the same folder, are flushed to the device and
// only then renamed over the final name, so a killed process or a power cut
// leaves either the old file or the new one, never half of one. The temporary
// name never ends with the final name's suffix, so a listing by suffix never
// sees a file that is still being written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Writes `bytes` to `file` atomically (see above). On failure logs one line,
// returns false and leaves whatever was at `file` before untouched.
// Any thread; two threads writing the same final name race (last rename wins).
bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
// Same, for text.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view text);

// The whole file, or nullopt if it is missing, not a regular file (a link, a
// folder, a FIFO: never followed, never waited on), larger than `maxBytes` or
// cannot be read. Silent: a missing file is an ordinary answer. Any thread.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                       std::uintmax_t maxBytes = UINTMAX_MAX);

// Opens `file` only if it is a regular file reached without following a link
// at its last step; with O_CREAT it is created with mode 0600 whatever the
// umask. Never blocks on a FIFO or a device. Returns the descriptor, or -1
// with errno set (ELOOP for a link, EINVAL for anything not a regular file).
int OpenRegularFile(const std::filesystem::path& file, int flags);

// Creates `dir` and any missing parents with mode 0700 (whatever the umask).
// True when `dir` is a folder afterwards; otherwise `error` says why.
bool CreatePrivateFolders(const std::filesystem::path& dir, std::string& error);

// Regular files (not links to them) directly inside `dir` whose name ends
// with `suffix`, sorted by file name; a missing or unreadable folder gives an empty list. Any thread.
std::vector<std::filesystem::path> ListFilesWithSuffix(const std::filesystem::path& dir, std::string_view suffix);

// True when `name` is a name our atomic writers give their temporary files
// for `finalName` ("<finalName>.tmp-..."); used to sweep up after a crash.
bool IsTempNameFor(std::string_view name, std::string_view finalName);

// A file written in pieces (an entry streamed out of a zip) with the same
// all-or-nothing guarantee. Nothing appears at the final name until Commit
// succeeds; destroying an uncommitted writer removes its temporary file.
// Owned by one thread at a time; not copyable.
class AtomicFileWriter {
 public:
  // Creates the temporary file next to `file`; check ok() before writing.
  explicit AtomicFileWriter(std::filesystem::path file);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False once anything has failed; the first failure has been logged.
  bool ok() const { return fd_ >= 0 && !failed_; }
  // Appends bytes; returns ok().
  bool Write(std::span<const std::uint8_t> bytes);
  // Pushes what was written so far to the device, so that a later Commit is
  // little more than the rename; returns ok().
  bool Flush();
  // Flushes, closes and renames into place; returns true on success. After
  // Commit (either way) the writer is finished and Write fails.
  bool Commit();
  // Gives up: removes the temporary file. Safe to call more than once.
  void Discard();

  const std::filesystem::path& temp_path() const { return temp_; }

 private:
  void Fail(const char* what, int err);

  std::filesystem::path final_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace eng
