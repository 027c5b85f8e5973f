/*
 * Decodes a picture file and hands its pixels to a new texture named after the file, without its
 * folder.
 */
#include "engine/platform/image_codec.h"
#include "game/promotion/promotion_package.h"

namespace nail::promotion {

eng::TexturePtr LoadPicture(const std::filesystem::path& file) {
  eng::Image img = eng::LoadImageFile(file);
  if (img.empty()) return nullptr;
  const int w = img.width, h = img.height;
  return std::make_shared<eng::Texture>(w, h, std::move(img.rgba), file.filename().string());
}

}  // namespace nail::promotion
