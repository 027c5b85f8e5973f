#pragma once
// A sound's samples, shared by every source that plays it.
//
// While the mixer is open a clip holds its samples converted to the device
// format; otherwise it only knows its name and duration (read from the WAV
// header), which is all a silent run needs. Create, share and release clips on
// the main thread; the samples are freed with the last std::shared_ptr, or at
// AudioDevice::Close if the clip outlives the mixer.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;
struct SDL_RWops;

namespace eng {

class AudioClip {
 public:
  // A WAV or OGG file; the clip is named after the file without its
  // extension. Empty pointer plus one log line when it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  // The same from bytes in memory (copied; the caller keeps `bytes`).
  static std::shared_ptr<AudioClip> FromMemory(std::string name, std::span<const std::uint8_t> bytes);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds. Zero for an OGG clip loaded while the mixer was not open.
  double duration() const { return duration_; }
  // True while the clip holds samples the mixer can play.
  bool hasSamples() const;
  // The samples for Mix_PlayChannel; null when hasSamples() is false.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip(std::string name, Mix_Chunk* chunk, double duration);
  static std::shared_ptr<AudioClip> FromStream(std::string name, SDL_RWops* rw, const std::string& origin);

  std::string name_;
  Mix_Chunk* chunk_ = nullptr;
  double duration_ = 0;
};

}  // namespace eng
