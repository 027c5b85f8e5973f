#pragma once
// The engine's log: formatting is checked at compile time ({fmt}'s light
// core header); the sinks (spdlog) live in log.cpp alone, so the many files
// that log never compile the logging library. Tests can read back the lines
// that were written.
//
//   eng::log::info("Set selected handtype:{}", name);
//
// Thread-safe; file writers may log.
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::log {

enum class Level { Trace, Debug, Info, Warn, Error, Off };

// Sets the lowest level that reaches the console. Names: trace, debug, info,
// warn, error, off. Returns false for an unknown name (the level is kept).
bool SetLevel(const std::string& name);
void SetLevel(Level level);
// The logger's name (the program's identity sets it).
void SetName(const std::string& name);

// Every line logged from now on is also kept in memory (for tests and play
// scripts); Clear empties it.
void StartCapture();
void StopCapture();
std::vector<std::string> Captured();
void ClearCaptured();
// True when a captured line contains `text`.
bool CapturedContains(const std::string& text);

// Writes one formatted line at `level` (any thread).
void Write(Level level, std::string_view line);
// Whether a line at `level` goes anywhere (the console's level, or capture).
bool Enabled(Level level);

namespace detail {
template <typename... Args>
void Log(Level level, fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled(level)) Write(level, fmt::vformat(format, fmt::make_format_args(args...)));
}
}  // namespace detail

template <typename... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(Level::Trace, format, std::forward<Args>(args)...);
}
template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(Level::Debug, format, std::forward<Args>(args)...);
}
template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(Level::Info, format, std::forward<Args>(args)...);
}
template <typename... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(Level::Warn, format, std::forward<Args>(args)...);
}
template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  detail::Log(Level::Error, format, std::forward<Args>(args)...);
}

}  // namespace eng::log
