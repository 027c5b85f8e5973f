#include "engine/platform/data_folder.h"

#include <SDL.h>

#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/identity.h"

namespace eng {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gFolder;

bool CreateFolder(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path, ec)) {
    log::error("Cannot create data folder '{}': {}", path.string(),
               ec ? ec.message() : "not a folder");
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
  log::warn("No per-user data folder ({}); using '{}'", SDL_GetError(),
            fallback.string());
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
