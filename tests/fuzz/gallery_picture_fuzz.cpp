// A picture of any bytes in the gallery's folder without its thumbnail (a
// save cut off before the thumbnail's rename): recovery decodes it within
// the size limit and makes the thumbnail through the resizer, a second
// recovery changes nothing. Then the picture as the gallery reads it is
// resized to a size taken from the input's first two bytes through both
// forms of the resizer (copying and in place) and decoded straight to that
// size (as the resource store decodes art drawn smaller), which must agree.
#include "engine/platform/image_codec.h"
#include "fuzz_support.h"
#include "game/gallery/picture_store.h"

using nail::PictureStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = 1 + data[0], height = 1 + data[1];
  const auto dir = fuzz::FreshFolder("pictures");
  const auto picture = dir / "638000000000000000.png";
  fuzz::WriteBytes(picture, data + 2, size - 2);
  PictureStore::Recover(dir);
  if (PictureStore::Recover(dir) != 0) __builtin_trap();
  (void)PictureStore::ListPictures(dir);

  const auto pixels = PictureStore::LoadPicturePixels(picture);
  if (pixels.empty()) return 0;
  if (pixels.width > PictureStore::kMaxDecodeWidth || pixels.height > PictureStore::kMaxDecodeHeight)
    __builtin_trap();  // decoded past the limit its header was checked against
  eng::Image image;
  image.width = pixels.width;
  image.height = pixels.height;
  image.rgba = pixels.rgba;
  const eng::Image copied = eng::ResizeImage(image, width, height);
  const eng::Image moved = eng::ResizeImage(std::move(image), width, height);
  if (copied.width != width || copied.height != height || copied.rgba != moved.rgba) __builtin_trap();
  const eng::Image direct = eng::DecodeImageResized(std::span<const std::uint8_t>(data + 2, size - 2), width, height);
  if (direct.width != width || direct.height != height || direct.rgba != copied.rgba) __builtin_trap();
  return 0;
}
