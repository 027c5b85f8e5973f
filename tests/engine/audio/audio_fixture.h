#pragma once
// Sounds made on the spot and a world with the audio device open around it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

// Readable failures for play log comparisons.
inline void PrintTo(const PlayLogEntry& e, std::ostream* os) {
  *os << "{" << e.time << ", " << e.clip << ", " << e.source << ", " << (e.event == PlayEvent::Play ? "play" : "stop")
      << ", " << e.volume << "}";
}

namespace testing {

// A PCM WAV file of `frames` frames of silence.
inline std::vector<std::uint8_t> MakeWav(int rate, int channels, int bits, int frames) {
  const auto frameBytes = static_cast<std::uint32_t>(channels * bits / 8);
  const auto dataBytes = frameBytes * static_cast<std::uint32_t>(frames);
  constexpr std::size_t kHeader = 44;
  std::vector<std::uint8_t> out(kHeader + dataBytes, bits == 8 ? 0x80 : 0x00);
  std::size_t at = 0;
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(s[i]);
  };
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  text("RIFF");
  put(36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate) * frameBytes, 4);
  put(frameBytes, 2);
  put(static_cast<std::uint32_t>(bits), 2);
  text("data");
  put(dataBytes, 4);
  return out;
}

// A mono 44.1 kHz clip lasting `seconds`.
inline std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds) {
  return AudioClip::FromMemory(name, MakeWav(44100, 1, 16, static_cast<int>(seconds * 44100)));
}

// Opens the device for the lifetime of the object.
class DeviceSession {
 public:
  explicit DeviceSession(bool headless) : active_(AudioDevice::Open(headless)) {}
  ~DeviceSession() {
    AudioDevice::Close();
    AudioListener::SetVolume(1.0f);
  }
  DeviceSession(const DeviceSession&) = delete;
  DeviceSession& operator=(const DeviceSession&) = delete;
  bool active() const { return active_; }

 private:
  bool active_;
};

// A headless device (SDL's dummy driver) and a world stepped by hand. The
// world goes before the device, as it does when the game shuts down.
class AudioTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  AudioSource* MakeSource(const std::string& objectName, std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* source = CreateObject(objectName)->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    return source;
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  DeviceSession device{/*headless=*/true};
  World world;
};

}  // namespace testing
}  // namespace eng
