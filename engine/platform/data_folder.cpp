#include "engine/platform/data_folder.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/identity.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gFolder;

// Folders the game makes are the player's own (0700 whatever the umask).
// A folder that exists but cannot be written is said once here; the game
// goes on, keeps what is there, and each save reports its own failure.
bool CreateFolder(const std::filesystem::path& path) {
  std::string why;
  if (!CreatePrivateFolders(path, why)) {
    log::error("Cannot create data folder '{}': {}; nothing will be saved", path.string(), why);
    return false;
  }
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    log::error("Data folder '{}' cannot be written ({}); nothing new will be saved", path.string(),
               std::strerror(errno));
    return false;
  }
  return true;
}

std::filesystem::path DefaultFolder() {
  // SDL creates the folder itself and answers with a trailing separator.
  const AppIdentity& id = Identity();
  if (char* pref = SDL_GetPrefPath(id.organisation.c_str(), id.name.c_str())) {
    std::string text = pref;
    SDL_free(pref);
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
  }
  std::filesystem::path fallback = std::filesystem::absolute(id.name + "Data");
  log::warn("No per-user data folder ({}); using '{}'", SDL_GetError(), fallback.string());
  CreateFolder(fallback);
  return fallback;
}

}  // namespace

bool DataFolder::Set(const std::filesystem::path& path) {
  std::lock_guard<std::mutex> lock(gMutex);
  gFolder = path;
  return CreateFolder(path);
}

std::filesystem::path DataFolder::Path() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gFolder) gFolder = DefaultFolder();
  return *gFolder;
}

void DataFolder::ResetForTesting() {
  std::lock_guard<std::mutex> lock(gMutex);
  gFolder.reset();
}

}  // namespace eng
