#pragma once
// Shared by the fuzz targets: one scratch folder per process (libFuzzer runs
// inputs one after another in one process), quiet logs, and bytes as text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace fuzz {

inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "nailsalon-fuzz-XXXXXX").string();
    std::filesystem::path made = ::mkdtemp(pattern.data());
    eng::log::SetLevel("off");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Scratch(), ec);
    });
    return made;
  }();
  return dir;
}

// A fresh, empty folder inside the scratch folder.
inline std::filesystem::path FreshFolder(const char* name) {
  const auto dir = Scratch() / name;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir;
}

inline void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
