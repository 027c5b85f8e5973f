/*
 * Sends log lines through one spdlog logger to two sinks: a coloured console on stderr and a
 * memory buffer for capture. Each sink filters for itself, so changing the console level does not
 * affect what is captured. The setup is a function static, built on first use from any entry point
 * that needs it.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace eng::log {
namespace {

class MemorySink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> Lines() {
    // The base class holds this same mutex while it calls sink_it_, so the copy is never taken
    // halfway through an append.
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  void ClearLines() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
  }
  // Atomic because it is switched and read outside the sink's mutex.
  std::atomic<bool> enabled{false};

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (!enabled) return;
    // The payload is the bare message without the time and level pattern, copied because the view
    // belongs to the log call.
    lines_.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

struct LogSetup {
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
      std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  std::shared_ptr<MemorySink> memory = std::make_shared<MemorySink>();
  LogSetup() {
    auto logger = std::make_shared<spdlog::logger>("log", spdlog::sinks_init_list{console, memory});
    // The logger itself lets everything through, otherwise trace and debug lines would be dropped
    // before the memory sink saw them.
    logger->set_level(spdlog::level::trace);
    console->set_level(spdlog::level::info);
    memory->set_level(spdlog::level::trace);
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
  }
};

LogSetup& Setup() {
  static LogSetup setup;
  return setup;
}

// Indexed by the value of Level, so the order here must follow that enum.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::trace, spdlog::level::debug, spdlog::level::info,
                                                 spdlog::level::warn,  spdlog::level::err,   spdlog::level::off};
spdlog::level::level_enum ToSpd(Level level) { return kLevels[static_cast<int>(level)]; }

// Installed before main so that the very first line goes through our sinks.
[[maybe_unused]] const bool kInstalled = (Setup(), true);

}  // namespace

bool SetLevel(const std::string& name) {
  static const std::pair<const char*, Level> kNames[] = {{"trace", Level::Trace}, {"debug", Level::Debug},
                                                         {"info", Level::Info},   {"warn", Level::Warn},
                                                         {"error", Level::Error}, {"off", Level::Off}};
  for (const auto& [text, level] : kNames) {
    if (name == text) {
      SetLevel(level);
      return true;
    }
  }
  // An unknown name, or one in another case such as "Info", leaves the level unchanged.
  return false;
}

void SetLevel(Level level) { Setup().console->set_level(ToSpd(level)); }

void SetName(const std::string& name) {
  Setup();
  // The clone shares the same sinks, so the console level and any captured lines survive the
  // renaming.
  spdlog::set_default_logger(spdlog::default_logger()->clone(name));
}

bool Enabled(Level level) {
  if (level == Level::Off) return false;
  LogSetup& s = Setup();
  // While capturing, every level counts as enabled, even those the console would drop.
  return s.memory->enabled || s.console->should_log(ToSpd(level));
}

void Write(Level level, std::string_view line) {
  if (level == Level::Off) return;
  // The line is passed as an argument, not as the format, so braces in it are printed as they are.
  spdlog::default_logger_raw()->log(ToSpd(level), "{}", line);
}

// Lines from an earlier capture stay in the buffer until ClearCaptured is called.
void StartCapture() { Setup().memory->enabled = true; }
void StopCapture() { Setup().memory->enabled = false; }
std::vector<std::string> Captured() { return Setup().memory->Lines(); }
void ClearCaptured() { Setup().memory->ClearLines(); }
bool CapturedContains(const std::string& text) {
  auto lines = Captured();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace eng::log
