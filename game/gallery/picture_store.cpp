#include "game/gallery/picture_store.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "game/core/resource_loader.h"

namespace nail {

namespace {

std::mutex gMutex;
std::condition_variable gDone;
int gPending = 0;

// The top `rows` rows of a picture.
eng::Image TopRows(const eng::Image& src, int rows) {
  eng::Image out;
  out.width = src.width;
  out.height = std::min(rows, src.height);
  out.rgba.assign(src.rgba.begin(), src.rgba.begin() + static_cast<long>(out.width) * out.height * 4);
  return out;
}

}  // namespace

PictureSizes PictureSizes::ForScreen(int width, int height) {
  PictureSizes s;
  s.captureHeight = static_cast<int>(558.0 / width * height);
  s.fullHeight = std::min(778, s.captureHeight);
  s.thumbScaledHeight = static_cast<int>(201.0 / 558.0 * s.captureHeight);
  s.thumbHeight = std::min(280, s.thumbScaledHeight);
  return s;
}

std::int64_t PictureStore::TicksNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // Days from 0001-01-01 to the local date (proleptic Gregorian).
  auto days = [](long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;  // days since 1970-01-01
  };
  const long fromEpoch = days(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
  const long epochFromYear1 = 719162;  // days from 0001-01-01 to 1970-01-01
  const std::int64_t sub = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1000000000 / 100;
  const std::int64_t secondsOfDay = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  return ((fromEpoch + epochFromYear1) * 86400LL + secondsOfDay) * 10000000LL + sub;
}

void PictureStore::WriteInBackground(std::filesystem::path file, std::vector<std::uint8_t> bytes) {
  {
    std::lock_guard lock(gMutex);
    ++gPending;
  }
  std::thread([file = std::move(file), bytes = std::move(bytes)] {
    if (!eng::WriteFileAtomic(file, bytes)) eng::log::error("Picture {} could not be saved", file.filename().string());
    std::lock_guard lock(gMutex);
    --gPending;
    gDone.notify_all();
  }).detach();
}

eng::TexturePtr PictureStore::LoadPicture(const std::filesystem::path& file) {
  auto bytes = eng::ReadFileBytes(file);
  if (!bytes) return nullptr;
  eng::Image img = eng::DecodeImage(*bytes);
  if (img.empty()) return nullptr;
  return std::make_shared<eng::Texture>(img.width, img.height, std::move(img.rgba), file.filename().string());
}

void PictureStore::WaitForPendingWrites() {
  std::unique_lock lock(gMutex);
  gDone.wait(lock, [] { return gPending == 0; });
}

int PictureStore::EnforceLimit(const std::filesystem::path& folder, int keepBelow) {
  auto files = ResourceLoader::GetFilesIn(folder);
  int removed = 0;
  if (static_cast<int>(files.size()) < keepBelow) return 0;
  for (size_t i = static_cast<size_t>(keepBelow - 1); i < files.size(); ++i) {
    std::error_code ec;
    std::filesystem::remove(files[i].path, ec);
    std::string full = files[i].path.string();
    full.erase(full.rfind("_small"), 6);
    std::filesystem::remove(full, ec);  // a missing full picture is skipped
    ++removed;
  }
  return removed;
}

std::int64_t PictureStore::Save(const std::filesystem::path& folder, int width, int height,
                                std::vector<std::uint8_t> rgba) {
  eng::Image capture;
  capture.width = width;
  capture.height = height;
  capture.rgba = std::move(rgba);
  const std::int64_t t = TicksNow();
  const int fullRows = std::min(778, capture.height);
  WriteInBackground(folder / FullName(t), eng::EncodeJpeg(TopRows(capture, fullRows), 75));
  const int scaledH = static_cast<int>(201.0 / 558.0 * capture.height);
  eng::Image thumb = eng::ResizeImage(capture, 201, std::max(1, scaledH));
  std::vector<std::uint8_t> thumbBytes = eng::EncodeJpeg(TopRows(thumb, std::min(280, scaledH)), 75);
  EnforceLimit(folder);
  WriteInBackground(folder / ThumbName(t), std::move(thumbBytes));
  return t;
}

}  // namespace nail
