#pragma once
// The saved pictures: each is a pair of files named by the tick count T of
// its local save time, "<T>.png" (the picture) and "<T>_small.png" (its
// thumbnail), both JPEG data, directly in the data folder. Files are written
// on background threads, through a temporary name and a rename, so the
// gallery never lists a half-written picture; the game waits for pending
// writes before it exits, so a picture confirmed with yes is never lost.
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/core/resource_loader.h"

namespace nail {

struct PictureSizes {
  int captureWidth = 558, captureHeight = 0;  // H = trunc(558 / W * screen height)
  int fullHeight = 0;                         // min(778, H): the top of the capture
  int thumbWidth = 201, thumbHeight = 0;      // min(280, trunc(201 / 558 * H))
  int thumbScaledHeight = 0;                  // trunc(201 / 558 * H), before the cut
  static PictureSizes ForScreen(int width, int height);
};

class PictureStore {
 public:
  static constexpr int limitNumberOfImages = 50;

  // Local time as 100-nanosecond ticks since 1 January of the year 1.
  static std::int64_t TicksNow();
  static std::string FullName(std::int64_t t) { return std::to_string(t) + ".png"; }
  static std::string ThumbName(std::int64_t t) { return std::to_string(t) + "_small.png"; }
  // The full picture beside a thumbnail: its path without "_small".
  static std::filesystem::path FullOf(const std::filesystem::path& thumbnail);

  // Saves one capture (RGBA, rows from the top): the full picture is
  // its top min(778, H) rows, the thumbnail the whole capture scaled to 201
  // wide and cut to its top rows. Deletes the oldest pictures beyond the
  // limit before the thumbnail is written. Returns T.
  static std::int64_t Save(const std::filesystem::path& folder, int width, int height, std::vector<std::uint8_t> rgba);
  // The same save, with its outcome: `done` becomes true once both files
  // are in place, false when they could not be written (a full or
  // read-only disk); the screen must not say "saved" before it is true.
  struct Saving {
    std::int64_t ticks = 0;
    std::shared_future<bool> done;
  };
  static Saving StartSave(const std::filesystem::path& folder, int width, int height, std::vector<std::uint8_t> rgba);
  // Deletes every picture from the 50th newest on. Returns how many went.
  static int EnforceLimit(const std::filesystem::path& folder, int keepBelow = limitNumberOfImages);
  // Deletes one picture given its thumbnail: the full picture first (when
  // there is one), the thumbnail last, so a crash in between leaves a
  // thumbnail without its picture, which Recover knows as half deleted.
  static void DeletePicture(const std::filesystem::path& thumbnail);
  // Run once at start-up, before any save: removes temporary files left by
  // a crash, makes the missing thumbnail of a picture whose save was cut
  // between the two renames, and finishes a deletion that was cut short (a
  // thumbnail without its picture). Returns how many files it changed.
  static int Recover(const std::filesystem::path& folder);

  // The largest picture the gallery decodes: anything bigger is no picture of
  // ours and is refused from its header, before it costs any memory.
  static constexpr int kMaxDecodeWidth = 1024, kMaxDecodeHeight = 1024;
  // A saved picture file as a texture (rows from the top); nullptr when it
  // is missing, cannot be read or is larger than the limit above.
  static eng::TexturePtr LoadPicture(const std::filesystem::path& file);
  // The same as plain pixels, for a worker thread (empty on failure).
  struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
    bool empty() const { return width <= 0 || height <= 0; }
  };
  static Pixels LoadPicturePixels(const std::filesystem::path& file);

  // Whether a thumbnail (and its picture, when there is one) has the shape
  // the game saves, 201 wide and at most 280 high (558 wide and at most 778
  // high), read from the files' headers. Pictures copied in from elsewhere
  // are not the game's: they are neither shown nor counted, nor deleted.
  static bool IsOwnPicture(const std::filesystem::path& thumbnail);
  // The game's own pictures in `folder`, newest first (a log line for each
  // picture-named file that is not one).
  static std::vector<GalleryFile> ListPictures(const std::filesystem::path& folder);

  // Blocks until every background write has finished.
  static void WaitForPendingWrites();
};

}  // namespace nail
