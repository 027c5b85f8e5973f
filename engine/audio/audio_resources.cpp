/*
 * Looks in a cache of weak pointers before the resource store, so a clip is shared while someone
 * holds it and loaded again after that.
 */
#include "engine/audio/audio_resources.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/platform/resource_store.h"

namespace eng {

std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
  static std::map<std::string, std::weak_ptr<AudioClip>> cache;
  if (auto it = cache.find(path); it != cache.end())
    if (auto clip = it->second.lock()) return clip;
  auto entry = Resources::Find(path);
  if (!entry || entry->type != "audio") {
    log::warn("No sound stored at '{}'", path);
    return nullptr;
  }
  auto clip = AudioClip::Load(Resources::FileOf(path));
  // A failed load is not cached, so the next call tries again.
  if (clip) cache[path] = clip;
  return clip;
}

}  // namespace eng
