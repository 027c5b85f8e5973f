#include "game/gallery/picture_store.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <memory>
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

// The thumbnail of a capture (or of a full picture, which is its top): 201
// wide, scaled with the smooth filter, cut to its top 280 rows at most.
std::vector<std::uint8_t> ThumbnailJpeg(const eng::Image& picture) {
  const int scaledH = std::max(1, static_cast<int>(201.0 / 558.0 * picture.height));
  return eng::EncodeJpeg(TopRows(eng::ResizeImage(picture, 201, scaledH), std::min(280, scaledH)), 75);
}

// The two files of one save. Whichever thread finishes second renames both
// into place, the picture first, so that a listed thumbnail always has its
// complete picture beside it.
struct PendingPair {
  std::filesystem::path full, thumb;
  std::mutex m;
  std::unique_ptr<eng::AtomicFileWriter> fullWriter, thumbWriter;
  int written = 0;
  std::promise<bool> outcome;

  void Written(bool isFull, std::vector<std::uint8_t> bytes) {
    auto writer = std::make_unique<eng::AtomicFileWriter>(isFull ? full : thumb);
    writer->Write(bytes);
    writer->Flush();
    std::unique_lock lock(m);
    (isFull ? fullWriter : thumbWriter) = std::move(writer);
    if (++written == 2) {
      const bool ok = fullWriter->ok() && thumbWriter->ok() && fullWriter->Commit() && thumbWriter->Commit();
      if (ok) eng::log::info("Picture {} saved", full.filename().string());
      if (!ok) {
        eng::log::error("Picture {} could not be saved", full.filename().string());
        // A picture that did land keeps its place; Recover makes its
        // thumbnail at the next start.
        fullWriter->Discard();
        thumbWriter->Discard();
      }
      fullWriter.reset();
      thumbWriter.reset();
      outcome.set_value(ok);
      lock.unlock();
      std::lock_guard done(gMutex);
      --gPending;
      gDone.notify_all();
    }
  }
};

}  // namespace

std::filesystem::path PictureStore::FullOf(const std::filesystem::path& thumbnail) {
  std::string full = thumbnail.string();
  const auto at = full.rfind("_small");
  if (at != std::string::npos) full.erase(at, 6);
  return full;
}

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
  const long fromEpoch =
      days(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
  const long epochFromYear1 = 719162;  // days from 0001-01-01 to 1970-01-01
  const std::int64_t sub = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1000000000 / 100;
  const std::int64_t secondsOfDay = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  return ((fromEpoch + epochFromYear1) * 86400LL + secondsOfDay) * 10000000LL + sub;
}

PictureStore::Pixels PictureStore::LoadPicturePixels(const std::filesystem::path& file) {
  auto bytes = eng::ReadFileBytes(file);
  if (!bytes) return {};
  eng::Image img = eng::DecodeImageWithin(*bytes, kMaxDecodeWidth, kMaxDecodeHeight);
  return {img.width, img.height, std::move(img.rgba)};
}

eng::TexturePtr PictureStore::LoadPicture(const std::filesystem::path& file) {
  Pixels img = LoadPicturePixels(file);
  if (img.empty()) return nullptr;
  return std::make_shared<eng::Texture>(img.width, img.height, std::move(img.rgba), file.filename().string());
}

namespace {

// The size in a picture file's header. The game's JPEGs have it in their
// first kilobyte; others (with a large EXIF block first) within 64 KiB.
std::optional<eng::ImageSize> HeaderSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> head;
  for (size_t want : {size_t{4096}, size_t{64 * 1024}}) {
    const size_t had = head.size();
    head.resize(want);
    in.read(reinterpret_cast<char*>(head.data() + had), static_cast<std::streamsize>(want - had));
    head.resize(had + static_cast<size_t>(in.gcount()));
    if (auto size = eng::ReadImageSize(head)) return size;
    if (head.size() < want) break;  // the whole file was read
  }
  return std::nullopt;
}

}  // namespace

bool PictureStore::IsOwnPicture(const std::filesystem::path& thumbnail) {
  const auto thumb = HeaderSize(thumbnail);
  if (!thumb || thumb->width != 201 || thumb->height < 1 || thumb->height > 280) return false;
  std::error_code ec;
  const auto full = FullOf(thumbnail);
  if (!std::filesystem::exists(full, ec)) return true;  // half deleted: Recover finishes it
  const auto picture = HeaderSize(full);
  return picture && picture->width == 558 && picture->height >= 1 && picture->height <= 778;
}

std::vector<GalleryFile> PictureStore::ListPictures(const std::filesystem::path& folder) {
  std::vector<GalleryFile> own;
  for (auto& f : ResourceLoader::GetFilesIn(folder)) {
    if (IsOwnPicture(f.path))
      own.push_back(std::move(f));
    else
      eng::log::warn("Gallery: leaving out {}, which is not a picture the game saved", f.name);
  }
  return own;
}

void PictureStore::WaitForPendingWrites() {
  std::unique_lock lock(gMutex);
  gDone.wait(lock, [] { return gPending == 0; });
}

int PictureStore::EnforceLimit(const std::filesystem::path& folder, int keepBelow) {
  // Only the game's own pictures count, and only they are ever deleted.
  auto files = ListPictures(folder);
  int removed = 0;
  if (static_cast<int>(files.size()) < keepBelow) return 0;
  for (size_t i = static_cast<size_t>(keepBelow - 1); i < files.size(); ++i) {
    DeletePicture(files[i].path);
    ++removed;
  }
  return removed;
}

void PictureStore::DeletePicture(const std::filesystem::path& thumbnail) {
  std::error_code ec;
  std::filesystem::remove(FullOf(thumbnail), ec);  // a missing full picture is skipped
  if (!std::filesystem::remove(thumbnail, ec) && ec)
    eng::log::error("Picture {} could not be deleted: {}", thumbnail.filename().string(), ec.message());
}

std::int64_t PictureStore::Save(const std::filesystem::path& folder, int width, int height,
                                std::vector<std::uint8_t> rgba) {
  return StartSave(folder, width, height, std::move(rgba)).ticks;
}

PictureStore::Saving PictureStore::StartSave(const std::filesystem::path& folder, int width, int height,
                                             std::vector<std::uint8_t> rgba) {
  const std::int64_t t = TicksNow();
  eng::log::info("Saving picture {}", t);
  // Making room first keeps the gallery at the limit once the new pair lands.
  EnforceLimit(folder);
  auto capture = std::make_shared<const eng::Image>(eng::Image{width, height, std::move(rgba)});
  auto pair = std::make_shared<PendingPair>();
  pair->full = folder / FullName(t);
  pair->thumb = folder / ThumbName(t);
  Saving saving{t, pair->outcome.get_future().share()};
  {
    std::lock_guard lock(gMutex);
    ++gPending;
  }
  // Each file is encoded and written on its own thread; the main thread only
  // hands the capture over.
  std::thread([capture, pair] {
    auto bytes = eng::EncodeJpeg(TopRows(*capture, std::min(778, capture->height)), 75);
    pair->Written(true, std::move(bytes));
  }).detach();
  std::thread([capture, pair] {
    auto bytes = ThumbnailJpeg(*capture);
    pair->Written(false, std::move(bytes));
  }).detach();
  return saving;
}

int PictureStore::Recover(const std::filesystem::path& folder) {
  int changed = 0;
  std::error_code ec;
  std::vector<std::filesystem::path> fulls, thumbs;
  // Only regular files the game made are touched: a folder or a link with
  // a picture's name is left alone, so a second recovery changes nothing.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!std::filesystem::is_regular_file(it->symlink_status(typeEc))) continue;
    const std::string name = it->path().filename().string();
    const auto dot = name.find('.');
    const auto lead = name.substr(0, std::min(dot, name.find('_')));
    if (lead.empty() || !std::all_of(lead.begin(), lead.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (name.find(".png.tmp-") != std::string::npos) {
      std::error_code rmEc;
      if (std::filesystem::remove(it->path(), rmEc)) {
        eng::log::warn("Removed {}, a picture file that was never finished", name);
        ++changed;
      }
    } else if (name == lead + ".png") {
      fulls.push_back(it->path());
    } else if (name == lead + "_small.png") {
      thumbs.push_back(it->path());
    }
  }
  // Whatever stands at the other name (even a dangling link) means the pair
  // is not ours to finish.
  auto present = [](const std::filesystem::path& p) {
    std::error_code statEc;
    return std::filesystem::exists(std::filesystem::symlink_status(p, statEc));
  };
  for (const auto& thumb : thumbs) {
    if (present(FullOf(thumb))) continue;
    // The picture goes first when one is deleted: this one was on its way out.
    std::error_code rmEc;
    if (!std::filesystem::remove(thumb, rmEc)) continue;
    eng::log::warn("Finished deleting picture {}", thumb.filename().string());
    ++changed;
  }
  for (const auto& full : fulls) {
    std::filesystem::path thumb = full;
    thumb.replace_filename(full.stem().string() + "_small.png");
    if (present(thumb)) continue;
    // Saved, but cut off before its thumbnail's rename: make the thumbnail
    // again from the picture (it is the capture's top, which is all the
    // thumbnail shows).
    auto bytes = eng::ReadFileBytes(full);
    eng::Image img = bytes ? eng::DecodeImageWithin(*bytes, kMaxDecodeWidth, kMaxDecodeHeight) : eng::Image{};
    if (img.empty()) {
      eng::log::error("Picture {} cannot be read; it is left as it is", full.filename().string());
      continue;
    }
    if (eng::WriteFileAtomic(thumb, ThumbnailJpeg(img))) {
      eng::log::warn("Made the missing thumbnail of picture {}", full.filename().string());
      ++changed;
    }
  }
  return changed;
}

}  // namespace nail
