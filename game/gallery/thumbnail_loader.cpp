/*
 * A worker thread decodes the files and appends each result, with its list index, to a queue under
 * the mutex. The main thread takes pictures off the front in batches, so list order holds from end
 * to end.
 */
#include "game/gallery/thumbnail_loader.h"

#include <algorithm>
#include <iterator>

#include "engine/core/world.h"

namespace nail {

namespace {
long FrameNow() { return eng::World::current() ? eng::World::current()->time().frameCount : 0; }
}  // namespace

ThumbnailLoader::ThumbnailLoader(std::vector<std::filesystem::path> files, long headStart)
    : total_(static_cast<int>(files.size())), madeOnFrame_(FrameNow()), headStart_(headStart) {
  worker_ = std::thread([this, files = std::move(files)] {
    for (size_t i = 0; i < files.size() && !stop_; ++i) {
      PictureStore::Pixels img = PictureStore::LoadPicturePixels(files[i]);
      {
        std::lock_guard lock(mutex_);
        ready_.emplace_back(static_cast<int>(i), std::move(img));
      }
      decoded_.notify_one();
    }
  });
}

ThumbnailLoader::~ThumbnailLoader() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

std::vector<std::pair<int, PictureStore::Pixels>> ThumbnailLoader::TakeNext(int count) {
  if (FrameNow() < madeOnFrame_ + headStart_ && eng::World::current()) return {};
  // The clamp keeps the wait below from lasting forever: with 50 files and 48 handed out, a count
  // of 8 becomes 2, which the worker still delivers. A negative count becomes 0 and does not wait.
  const size_t wanted = static_cast<size_t>(std::clamp(count, 0, total_ - handedOut_));
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [&] { return ready_.size() >= wanted; });
  std::vector<std::pair<int, PictureStore::Pixels>> out(std::make_move_iterator(ready_.begin()),
                                                         std::make_move_iterator(ready_.begin() + wanted));
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(wanted));
  handedOut_ += static_cast<int>(wanted);
  return out;
}

}  // namespace nail
