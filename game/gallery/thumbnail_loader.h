#pragma once
// Decodes the gallery's thumbnails on a worker thread, in list order, so the
// frame that opens the gallery does not wait for fifty JPEG decodes; the
// main thread picks up what is ready each frame. Destroying the loader stops
// the worker after the picture it is on.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "game/gallery/picture_store.h"

namespace nail {

class ThumbnailLoader {
 public:
  explicit ThumbnailLoader(std::vector<std::filesystem::path> files);
  ~ThumbnailLoader();
  ThumbnailLoader(const ThumbnailLoader&) = delete;
  ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

  // The pictures decoded since the last call, by their index in the list (an
  // empty Image for one that could not be read). Main thread.
  std::vector<std::pair<int, PictureStore::Pixels>> TakeReady();
  // True once every picture has been handed out.
  bool done() const { return handedOut_ == total_; }

 private:
  std::mutex mutex_;
  std::vector<std::pair<int, PictureStore::Pixels>> ready_;
  std::atomic<bool> stop_{false};
  int total_ = 0;
  int handedOut_ = 0;
  std::thread worker_;
};

}  // namespace nail
