/*
 * Turns WAV or OGG bytes into a clip, from a file or from memory, both through one stream path.
 * With the mixer open the decoded chunk is kept and its slot registered with the device, which may
 * free it first; otherwise the samples are dropped once their length is known. A failed load logs
 * one line and gives an empty pointer.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <limits>

#include "engine/audio/device_internal.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Bytes over frame size over rate: 176400 bytes of 16-bit stereo at 44100 Hz are 4 bytes a frame,
// so 44100 frames, so 1 second. A zero rate or frame size gives 0 instead of a division by zero.
double SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frameBytes <= 0 || frequency <= 0) return 0;
  return static_cast<double>(bytes) / frameBytes / frequency;
}

bool StartsWithOggMagic(SDL_RWops* rw, Sint64 at) {
  char magic[4] = {};
  if (SDL_RWseek(rw, at, RW_SEEK_SET) < 0) return false;
  return SDL_RWread(rw, magic, 1, sizeof magic) == sizeof magic && std::memcmp(magic, "OggS", sizeof magic) == 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double duration)
    : name_(std::move(name)), chunk_(chunk), duration_(duration) {
  // The device keeps the address of chunk_, not its value, so a clip must stay where it was built.
  if (chunk_) audio_internal::TrackChunk(&chunk_);
}

AudioClip::~AudioClip() {
  // A null chunk here means Close already freed it, or there never was one.
  if (!chunk_) return;
  audio_internal::UntrackChunk(&chunk_);
  Mix_FreeChunk(chunk_);
}

bool AudioClip::hasSamples() const { return chunk_ && chunk_->alen > 0; }

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  return FromStream(file.stem().string(), SDL_RWFromFile(file.string().c_str(), "rb"), file.string());
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string name, std::span<const std::uint8_t> bytes) {
  SDL_RWops* rw = nullptr;
  if (bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max()))
    rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return FromStream(std::move(name), rw, "memory");
}

std::shared_ptr<AudioClip> AudioClip::FromStream(std::string name, SDL_RWops* rw, const std::string& origin) {
  auto fail = [&] {
    log::warn("Audio clip '{}' not loaded from {}: {}", name, origin, SDL_GetError());
    return std::shared_ptr<AudioClip>();
  };
  if (!rw) return fail();

  if (audio_internal::Mixing()) {
    // The 1 makes the mixer close rw, on failure too, so this branch must not.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return fail();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The chunk is already converted, so its bytes are measured in the device's format, not the
    // file's.
    Mix_QuerySpec(&frequency, &format, &channels);
    double seconds = SecondsOf(chunk->alen, frequency, format, channels);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, seconds));
  }

  // No mixer to convert the samples for: only the duration is worth keeping.
  const Sint64 start = SDL_RWtell(rw);
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The 0 keeps rw open after a failure for the OGG check; both outcomes close it below.
  if (SDL_LoadWAV_RW(rw, 0, &spec, &samples, &length)) {
    SDL_FreeWAV(samples);
    SDL_RWclose(rw);
    double seconds = SecondsOf(length, spec.freq, spec.format, spec.channels);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, seconds));
  }
  // Saved because the check and the close may overwrite SDL's error text before it is logged.
  std::string error = SDL_GetError();
  const bool ogg = StartsWithOggMagic(rw, start);
  SDL_RWclose(rw);
  // Reading an OGG's length needs its decoder, which only runs with the
  // mixer open; a silent run does without it.
  if (ogg) return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, 0));
  SDL_SetError("%s", error.c_str());
  return fail();
}

}  // namespace eng
