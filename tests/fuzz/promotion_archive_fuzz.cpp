// Any bytes as a downloaded promotion archive, through the same unpack and
// checks as the game: refused or staged, and nothing ever written outside
// the staging folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/promotion/promotion_package.h"

namespace {

namespace fs = std::filesystem;

fs::path& Root() {
  static fs::path root;
  return root;
}

std::size_t CountEntries(const fs::path& dir) {
  std::size_t n = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::SetLevel("off");
  // On a memory-backed folder when there is one: every input is a file.
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  Root() = base / ("promotion-archive-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(Root() / "data");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path dataDir = Root() / "data";
  const fs::path archive = Root() / "input.zip";
  if (!eng::WriteFileAtomic(archive, std::span<const std::uint8_t>(data, size))) return 0;
  nail::promotion::Limits limits;
  limits.zip.maxTotalBytes = 8u << 20;  // keeps each run quick; the rules are the same
  std::string error;
  auto staged = nail::promotion::Stage(archive, dataDir, limits, error);
  if (!staged && fs::exists(nail::promotion::StagingFolder(dataDir))) __builtin_trap();  // left behind
  if (staged) fs::remove_all(*staged);
  // The data folder holds nothing else, before and after: no zip-slip.
  if (CountEntries(Root()) != 2) __builtin_trap();
  return 0;
}
