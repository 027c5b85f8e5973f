#pragma once
// Steady copies (a picture resized to the size it is drawn at, a nine-slice
// panel composed at its size) are made on background threads: a full-screen
// backdrop or a big card takes a good filter 100 ms and more, a frame's
// budget several times over. The work starts as soon as a picture has been
// drawn the same way twice and is handed over on the frame the copy is first
// used, which stays the same fixed number of frames later as if it were made
// there and then (waiting for it if it is late), so what is drawn on any
// frame does not depend on how fast the threads were.
#include <functional>
#include <memory>

#include "engine/platform/image_codec.h"

namespace eng {

// Frames a picture is drawn unchanged at one size before its copy is used,
// and the frame of those on which the copy is started.
constexpr int kSteadyCopyFrames = 8;
constexpr int kStartCopyAfter = 1;
// A nine-slice panel's copy (a big card takes the threads longest, and the
// frames of a panel opening come fast): used this many frames after.
constexpr int kSlicedCopyFrames = 20;

class BackgroundCopy {
 public:
  // Runs make() on a background thread. `make` must own everything it reads.
  explicit BackgroundCopy(std::function<Image()> make);
  // A copy given up before it was made is not made (or is thrown away).
  ~BackgroundCopy();
  BackgroundCopy(const BackgroundCopy&) = delete;
  BackgroundCopy& operator=(const BackgroundCopy&) = delete;

  // The made picture, waiting for it if need be. Once only.
  Image Take();

  struct Job;

 private:
  std::shared_ptr<Job> job_;
};

}  // namespace eng
