#pragma once
// The desktop build's analytics backend: every report becomes one JSON line
// appended to a file in the data folder, e.g.
//   {"time":"2024-05-01T09:30:12.345Z","kind":"event","name":"handTypeYELLOW"}
//   {"time":"...","kind":"screen","screen":"HandChooserScene","class":"HandChooser"}
//   {"time":"...","kind":"item_view","param":"decorTypeCOLOR","value":"1_hong2"}
// Only the report itself and the UTC time are written: no device, locale,
// address or player identity. The user id and properties the manager sets are
// accepted and not recorded, and a local file has no sessions to time.
//
// When the next line would take the file past `maxBytes`, the file becomes
// "<name>.1" (replacing the previous backup) and a fresh file is started, so
// the newest lines are always in the file and at most twice `maxBytes` is
// kept. A file that cannot be opened or written costs one log line; the
// reports are still kept in memory and the game goes on.
//
// Main thread only, like every provider call. The file is opened on the first
// report and kept open; each line is flushed at once, so a crash loses none.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <vector>

#include "game/analytics/analytics_provider.h"

namespace nail {

class AnalyticsFileProvider : public AnalyticsProvider {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 256 * 1024;
  static constexpr const char* kFileName = "analytics.jsonl";
  // How many of the latest reports Reports() keeps.
  static constexpr std::size_t kKeptReports = 512;

  explicit AnalyticsFileProvider(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
  ~AnalyticsFileProvider() override;
  AnalyticsFileProvider(const AnalyticsFileProvider&) = delete;
  AnalyticsFileProvider& operator=(const AnalyticsFileProvider&) = delete;

  // Nothing to install on a desktop: answers Available at once. The manager
  // still takes the answer up on a later frame, as it would a service's.
  std::future<DependencyStatus> CheckAndFixDependenciesAsync() override;
  // Off: reports are neither written nor kept. On by default.
  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetSessionDurations(std::chrono::seconds, std::chrono::seconds) override {}
  void LogScreen(const std::string& screenName, const std::string& className) override;
  void LogEvent(const std::string& name) override;
  void LogItemView(const std::string& param, const std::string& value) override;

  // The latest reports received while collection was on, oldest first,
  // whether or not the file took them.
  std::vector<AnalyticsReport> Reports() const { return {reports_.begin(), reports_.end()}; }
  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path backupFile() const;

 private:
  void Report(AnalyticsReport report);
  bool Open();
  void Rotate();
  void Close();

  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  bool collectionEnabled_ = true;
  std::deque<AnalyticsReport> reports_;
  std::FILE* out_ = nullptr;
  std::uintmax_t size_ = 0;
  bool broken_ = false;          // could not open or write: memory only from now on
  bool rotationBroken_ = false;  // could not rename: the file grows past the limit
};

}  // namespace nail
