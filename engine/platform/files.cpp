#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <system_error>

#include "engine/core/log.h"

// POSIX only: the desktop build runs on Linux and Android is POSIX as well.
// A Windows port would need _commit and MoveFileExW in this one file.

namespace eng {
namespace {

constexpr std::string_view kTempMarker = ".tmp-";

std::string RandomTag() {
  // Per thread, so background writers never share a generator.
  thread_local std::mt19937_64 rng{std::random_device{}()};
  static constexpr char kHex[] = "0123456789abcdef";
  std::uint64_t bits = rng();
  std::string tag(12, '0');
  for (char& c : tag) {
    c = kHex[bits & 0xF];
    bits >>= 4;
  }
  return tag;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  auto dir = file.parent_path();
  return dir.empty() ? std::filesystem::path(".") : dir;
}

// Makes the rename itself durable; best effort, a failure here does not
// undo a write that already reached the file.
void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A full or read-only disk fails every save the same way; the first failure
// in a folder is an error, the same failure again is only a debug line
// until a write there succeeds.
std::mutex gFailMutex;
std::set<std::string> gReportedFailures;

void ReportWriteFailure(const std::filesystem::path& file, const std::string& what) {
  const std::string key = FolderOf(file).string() + '\n' + what;
  bool first = false;
  {
    std::lock_guard lock(gFailMutex);
    first = gReportedFailures.insert(key).second;
  }
  if (first) {
    log::error("Cannot write '{}': {}", file.string(), what);
  } else {
    log::debug("Cannot write '{}': {} (again)", file.string(), what);
  }
}

void ForgetWriteFailures(const std::filesystem::path& file) {
  const std::string prefix = FolderOf(file).string() + '\n';
  std::lock_guard lock(gFailMutex);
  std::erase_if(gReportedFailures, [&](const std::string& k) { return k.starts_with(prefix); });
}

}  // namespace

bool IsTempNameFor(std::string_view name, std::string_view finalName) {
  return name.size() > finalName.size() + kTempMarker.size() && name.substr(0, finalName.size()) == finalName &&
         name.substr(finalName.size(), kTempMarker.size()) == kTempMarker;
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path file) : final_(std::move(file)) {
  const std::string base = final_.filename().string();
  if (base.empty()) {
    failed_ = true;
    ReportWriteFailure(final_, "not a file name");
    return;
  }
  // O_EXCL: never adopt a file someone else is writing; retry on the
  // (unlikely) clash of random tags.
  for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
    temp_ = FolderOf(final_) / (base + std::string(kTempMarker) + RandomTag());
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    failed_ = true;
    ReportWriteFailure(final_, std::string("creating a temporary file failed: ") + std::strerror(errno));
  }
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Fail(const char* what, int err) {
  if (!failed_) {
    ReportWriteFailure(final_, std::string(what) + " failed: " + std::strerror(err));
  }
  failed_ = true;
}

bool AtomicFileWriter::Write(std::span<const std::uint8_t> bytes) {
  if (!ok()) return false;
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("write", errno);
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Flush() {
  if (ok() && ::fsync(fd_) != 0) Fail("fsync", errno);
  return ok();
}

bool AtomicFileWriter::Commit() {
  if (!ok()) {
    Discard();
    return false;
  }
  if (::fsync(fd_) != 0) Fail("fsync", errno);
  if (::close(fd_) != 0 && !failed_) Fail("close", errno);
  fd_ = -1;
  if (!failed_ && ::rename(temp_.c_str(), final_.c_str()) != 0) {
    Fail("rename", errno);
  }
  if (failed_) {
    Discard();
    return false;
  }
  temp_.clear();
  failed_ = true;  // finished: further writes are refused
  SyncFolder(FolderOf(final_));
  ForgetWriteFailures(final_);
  return true;
}

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  failed_ = true;
}

bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  AtomicFileWriter writer(file);
  return writer.Write(bytes) && writer.Commit();
}

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view text) {
  return WriteFileAtomic(
      file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int OpenRegularFile(const std::filesystem::path& file, int flags) {
  // O_NONBLOCK only for the open itself: a FIFO would otherwise wait for a
  // writer forever. It changes nothing for the regular file we keep.
  int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  if ((flags & O_CREAT) && (st.st_mode & 0077)) ::fchmod(fd, st.st_mode & 0700);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool CreatePrivateFolders(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::filesystem::path sofar;
  for (const auto& part : dir.lexically_normal()) {
    sofar /= part;
    if (part.empty() || part == "/" || part == "." || part == "..") continue;
    if (::mkdir(sofar.c_str(), 0700) == 0) {
      ::chmod(sofar.c_str(), 0700);  // mkdir applied the umask
      continue;
    }
    if (errno == EEXIST && std::filesystem::is_directory(sofar, ec)) continue;
    error = errno == EEXIST ? "'" + sofar.string() + "' is not a folder"
                            : "'" + sofar.string() + "': " + std::strerror(errno);
    return false;
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    error = "not a folder";
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  int fd = OpenRegularFile(file, O_RDONLY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {  // grew while we read
      ::close(fd);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

std::vector<std::filesystem::path> ListFilesWithSuffix(const std::filesystem::path& dir, std::string_view suffix) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    // A link is not listed even when it points at a file: nothing the game
    // reads or deletes is reached through one.
    if (!std::filesystem::is_regular_file(it->symlink_status(typeEc))) continue;
    const std::string name = it->path().filename().string();
    if (name.size() >= suffix.size() && std::string_view(name).substr(name.size() - suffix.size()) == suffix) {
      found.push_back(it->path());
    }
  }
  std::sort(found.begin(), found.end(),
            [](const std::filesystem::path& a, const std::filesystem::path& b) { return a.filename() < b.filename(); });
  return found;
}

}  // namespace eng
