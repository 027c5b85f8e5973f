#include "engine/platform/memory_peak.h"

#include <fstream>
#include <string>

namespace eng::MemoryPeak {

std::optional<double> ResidentMiB() {
#ifdef __linux__
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    try {
      return std::stod(line.substr(6)) / 1024.0;  // "VmHWM:   163840 kB"
    } catch (...) {
      return std::nullopt;
    }
  }
#endif
  return std::nullopt;
}

bool Reset() {
#ifdef __linux__
  // "5" resets the peak resident size to the current one (Linux 4.0 on).
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
#else
  return false;
#endif
}

}  // namespace eng::MemoryPeak
