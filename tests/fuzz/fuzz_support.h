#pragma once
// Shared by the fuzz targets (each is one source file that includes this
// once): quiet logs, one scratch folder per process (libFuzzer runs inputs
// one after another in one process), and bytes as text.
//
// The scratch folder is on a memory-backed file system when there is one
// (/dev/shm): the stores sync every file they write, which on a disk costs
// milliseconds an input, on tmpfs nothing. The code under test is the same.
// NAILSALON_FUZZ_SCRATCH names another parent folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace fuzz {

inline std::filesystem::path ScratchParent() {
  if (const char* env = std::getenv("NAILSALON_FUZZ_SCRATCH"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (ScratchParent() / "nailsalon-fuzz-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();  // nowhere to work: say so at once, not as a crash in the store
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Scratch(), ec);
    });
    return std::filesystem::path(made);
  }();
  return dir;
}

// An empty folder inside the scratch folder: made once, then emptied for
// each input (only what the last input left in it is removed).
inline std::filesystem::path FreshFolder(const char* name) {
  const auto dir = Scratch() / name;
  std::error_code ec;
  if (std::filesystem::create_directory(dir, ec)) return dir;
  std::vector<std::filesystem::path> left;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    left.push_back(it->path());
  for (const auto& path : left) std::filesystem::remove_all(path, ec);
  return dir;
}

inline void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

// libFuzzer calls this once, before the first input. Logs off: a store that
// logs a line for every odd input would spend its time writing them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::SetLevel("off");
  return 0;
}
