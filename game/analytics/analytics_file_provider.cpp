#include "game/analytics/analytics_file_provider.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"

namespace nail {

namespace {

// UTC, so the file does not give away the player's time zone either.
std::string UtcTimeStamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

std::string LineFor(const AnalyticsReport& report) {
  nlohmann::ordered_json line;  // time and kind first, for whoever reads the file
  line["time"] = UtcTimeStamp();
  switch (report.kind) {
    case AnalyticsReport::Kind::Screen:
      line["kind"] = "screen";
      line["screen"] = report.name;
      line["class"] = report.value;
      break;
    case AnalyticsReport::Kind::Event:
      line["kind"] = "event";
      line["name"] = report.name;
      break;
    case AnalyticsReport::Kind::ItemView:
      line["kind"] = "item_view";
      line["param"] = report.name;
      line["value"] = report.value;
      break;
  }
  // A name with broken UTF-8 is written with replacement characters rather
  // than throwing out of a button handler.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

AnalyticsFileProvider::AnalyticsFileProvider(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

AnalyticsFileProvider::~AnalyticsFileProvider() { Close(); }

std::filesystem::path AnalyticsFileProvider::backupFile() const {
  std::filesystem::path backup = file_;
  backup += ".1";
  return backup;
}

std::future<DependencyStatus> AnalyticsFileProvider::CheckAndFixDependenciesAsync() {
  std::promise<DependencyStatus> answer;
  answer.set_value(DependencyStatus::Available);
  return answer.get_future();
}

void AnalyticsFileProvider::LogScreen(const std::string& screenName, const std::string& className) {
  Report({AnalyticsReport::Kind::Screen, screenName, className});
}
void AnalyticsFileProvider::LogEvent(const std::string& name) { Report({AnalyticsReport::Kind::Event, name, {}}); }
void AnalyticsFileProvider::LogItemView(const std::string& param, const std::string& value) {
  Report({AnalyticsReport::Kind::ItemView, param, value});
}

void AnalyticsFileProvider::Report(AnalyticsReport report) {
  if (!collectionEnabled_) return;
  const std::string line = LineFor(report);
  reports_.push_back(std::move(report));
  if (reports_.size() > kKeptReports) reports_.pop_front();

  if (!out_ && !Open()) return;
  if (size_ > 0 && size_ + line.size() > maxBytes_) Rotate();
  if (!out_) return;
  if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0) {
    eng::log::error("Analytics file {} cannot be written ({}); reports are kept in memory only", file_.string(),
                    std::strerror(errno));
    Close();
    broken_ = true;
    return;
  }
  size_ += line.size();
}

bool AnalyticsFileProvider::Open() {
  if (broken_) return false;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // "a+": every write goes to the end, and the last byte can still be read.
  out_ = std::fopen(file_.c_str(), "a+b");
  if (!out_) {
    eng::log::error("Analytics file {} cannot be opened ({}); reports are kept in memory only", file_.string(),
                    std::strerror(errno));
    broken_ = true;
    return false;
  }
  size_ = 0;
  if (std::fseek(out_, 0, SEEK_END) == 0 && std::ftell(out_) > 0) {
    size_ = static_cast<std::uintmax_t>(std::ftell(out_));
    // A run that died in the middle of a line leaves it unfinished; end it
    // so that our first line is not glued onto it.
    const bool unfinished = std::fseek(out_, -1, SEEK_END) == 0 && std::fgetc(out_) != '\n';
    std::fseek(out_, 0, SEEK_END);  // a read may not be followed by a write without a seek
    if (unfinished) {
      eng::log::warn("Analytics file {} ended in the middle of a line; starting on a new one", file_.string());
      std::fputc('\n', out_);
      ++size_;
    }
  }
  return true;
}

void AnalyticsFileProvider::Rotate() {
  if (rotationBroken_) return;
  Close();
  std::error_code ec;
  std::filesystem::rename(file_, backupFile(), ec);
  if (ec) {
    eng::log::error("Analytics file {} cannot be rotated ({}); it keeps growing", file_.string(), ec.message());
    rotationBroken_ = true;
  }
  Open();
}

void AnalyticsFileProvider::Close() {
  if (out_) std::fclose(out_);
  out_ = nullptr;
}

}  // namespace nail
