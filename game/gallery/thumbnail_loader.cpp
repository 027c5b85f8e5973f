#include "game/gallery/thumbnail_loader.h"

namespace nail {

ThumbnailLoader::ThumbnailLoader(std::vector<std::filesystem::path> files) : total_(static_cast<int>(files.size())) {
  worker_ = std::thread([this, files = std::move(files)] {
    for (size_t i = 0; i < files.size() && !stop_; ++i) {
      PictureStore::Pixels img = PictureStore::LoadPicturePixels(files[i]);
      std::lock_guard lock(mutex_);
      ready_.emplace_back(static_cast<int>(i), std::move(img));
    }
  });
}

ThumbnailLoader::~ThumbnailLoader() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

std::vector<std::pair<int, PictureStore::Pixels>> ThumbnailLoader::TakeReady() {
  std::vector<std::pair<int, PictureStore::Pixels>> out;
  std::lock_guard lock(mutex_);
  out.swap(ready_);
  handedOut_ += static_cast<int>(out.size());
  return out;
}

}  // namespace nail
