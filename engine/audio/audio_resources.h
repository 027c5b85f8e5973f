#pragma once
// Sound clips from the resource store, loaded once and shared.
#include <memory>
#include <string>

namespace eng {
class AudioClip;
// nullptr (and a log line) when nothing playable is stored at `path`.
std::shared_ptr<AudioClip> LoadClip(const std::string& path);
}  // namespace eng
