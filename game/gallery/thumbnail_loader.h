#pragma once
// Decodes the gallery's thumbnails on a worker thread, in list order, so the
// frame that opens the gallery does not wait for fifty JPEG decodes; the
// main thread takes the next few each frame, waiting for them only if the
// worker is behind, so which thumbnails show on which frame never depends on
// the thread's speed. Destroying the loader stops the worker after the
// picture it is on.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "game/gallery/picture_store.h"

namespace nail {

class ThumbnailLoader {
 public:
  // TakeNext hands out nothing until `headStart` frames after this one.
  explicit ThumbnailLoader(std::vector<std::filesystem::path> files, long headStart = 3);
  ~ThumbnailLoader();
  ThumbnailLoader(const ThumbnailLoader&) = delete;
  ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

  // The next `count` pictures of the list (fewer at its end), by their index
  // in it (an empty Image for one that could not be read), waiting for the
  // worker if need be; nothing on the first few frames, the worker's head
  // start (so the main thread hardly ever waits). Main thread.
  std::vector<std::pair<int, PictureStore::Pixels>> TakeNext(int count);
  // True once every picture has been handed out.
  bool done() const { return handedOut_ == total_; }

 private:
  std::mutex mutex_;
  std::condition_variable decoded_;
  std::vector<std::pair<int, PictureStore::Pixels>> ready_;
  std::atomic<bool> stop_{false};
  int total_ = 0;
  long madeOnFrame_ = 0;
  long headStart_ = 3;
  int handedOut_ = 0;
  std::thread worker_;
};

}  // namespace nail
