#pragma once
// The engine's log: a thin layer over spdlog so that game code never names
// the logging library, and tests can read back the lines that were written.
//
//   eng::log::info("Set selected handtype:{}", name);
//
// Thread-safe (spdlog's multi-threaded sinks); file writers may log.
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace eng::log {

enum class Level { Trace, Debug, Info, Warn, Error, Off };

// Sets the lowest level that reaches the console. Names: trace, debug, info,
// warn, error, off. Returns false for an unknown name (the level is kept).
bool SetLevel(const std::string& name);
void SetLevel(Level level);

// Every line logged from now on is also kept in memory (for tests and play
// scripts); Clear empties it.
void StartCapture();
void StopCapture();
std::vector<std::string> Captured();
void ClearCaptured();
// True when a captured line contains `text`.
bool CapturedContains(const std::string& text);

template <typename... Args>
void trace(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::trace(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::debug(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  spdlog::error(fmt, std::forward<Args>(args)...);
}

}  // namespace eng::log
