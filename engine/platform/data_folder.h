#pragma once
// The folder where the game keeps what it writes: preferences, pictures,
// templates, the unpacked promotion. By default the per-user data folder
// (SDL_GetPrefPath with the identity's organisation and name); --data-dir
// replaces it.
#include <filesystem>

namespace eng {

class DataFolder {
 public:
  // Uses `path` from now on and creates it (with its parents). Returns false
  // and logs if it cannot be created; the folder is still used, so the first
  // write reports the real problem. Call before anything reads Path().
  // Any thread (guarded), but meant for start-up.
  static bool Set(const std::filesystem::path& path);

  // The folder, created. Falls back to "./<name>Data" with a log line if
  // the system gives no per-user folder. Any thread; the answer is cached.
  static std::filesystem::path Path();

  // Forgets both the set folder and the cached default, so a test can watch
  // the default being looked up again. Tests only.
  static void ResetForTesting();
};

}  // namespace eng
