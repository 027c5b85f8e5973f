/*
 * These tests build clips from generated WAV data, in memory or through a temporary folder, and
 * check name, duration and whether samples are held. Most run twice, once with the mixer open and
 * once without, using a session object that opens the device for one pass and closes it when the
 * pass ends. The remaining one lets a clip live longer than the device that converted its samples.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "audio_fixture.h"
#include "engine/core/log.h"
#include "engine/platform/temp_folder.h"

namespace eng {
namespace {

using testing::DeviceSession;
using testing::MakeWav;

// The two ways a clip learns its duration: from the mixer's converted
// samples, or from the WAV header when no mixer is open.
enum class Mode { Mixer, NoMixer };

// The device opened headless for Mode::Mixer, left closed otherwise.
class ModeSession {
 public:
  // Constructing the session opens the device and destroying it closes it, so in the other mode
  // the optional stays empty and the device is not touched.
  explicit ModeSession(Mode mode) {
    if (mode == Mode::Mixer) session_.emplace(/*headless=*/true);
  }
  // True only when opening was tried and failed; without a mixer by choice it is false, so that
  // mode is not skipped.
  bool mixerMissing() const { return session_ && !session_->active(); }

 private:
  std::optional<DeviceSession> session_;
};

const char* NameOf(Mode mode) { return mode == Mode::Mixer ? "mixer open" : "no mixer"; }

// The string is built from a range, not a C string, so zero bytes in the WAV data do not cut it
// short.
std::filesystem::path WriteBytes(const testing::TempFolder& dir, const std::string& name,
                                 const std::vector<std::uint8_t>& bytes) {
  testing::WriteText(dir / name, std::string(bytes.begin(), bytes.end()));
  return dir / name;
}

TEST(AudioClip, DurationHoldsForEveryFormatWithOrWithoutTheMixer) {
  // Seconds are frames divided by rate: 5512 / 22050 is 0.24998, within the tolerance of 0.25.
  // Reading the 4000 bytes of the 8 kHz case at the device's 176400 bytes a second would give
  // about 0.023 instead of 0.5.
  struct Case {
    int rate, channels, bits, frames;
    double seconds;
  };
  // Formats unlike the device's (44.1 kHz stereo 16-bit) catch a duration
  // taken from the source's byte count or the wrong frame size.
  const Case cases[] = {
      {44100, 2, 16, 22050, 0.5}, {44100, 1, 16, 44100, 1.0},  {22050, 2, 16, 5512, 0.25},
      {8000, 1, 8, 4000, 0.5},    {48000, 1, 16, 1200, 0.025},
  };
  for (Mode mode : {Mode::Mixer, Mode::NoMixer}) {
    ModeSession session(mode);
    if (session.mixerMissing()) GTEST_SKIP() << "no dummy audio driver";
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << NameOf(mode) << ": " << c.rate << " Hz, " << c.channels << " ch, " << c.bits
                                        << " bit");
      auto clip = AudioClip::FromMemory("tap", MakeWav(c.rate, c.channels, c.bits, c.frames));
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->name(), "tap");
      EXPECT_NEAR(clip->duration(), c.seconds, 1e-3);
      // Without a mixer the duration is known but there are no converted samples.
      EXPECT_EQ(clip->hasSamples(), mode == Mode::Mixer);
    }
  }
}

TEST(AudioClip, FileIsNamedAfterItsStem) {
  testing::TempFolder dir;
  // 4410 frames at 44100 Hz last the 0.1 s expected below. Neither that nor the name depends on
  // the mixer, so a failed open needs no skip.
  const auto file = WriteBytes(dir, "brush_stroke.wav", MakeWav(44100, 1, 16, 4410));
  for (Mode mode : {Mode::Mixer, Mode::NoMixer}) {
    SCOPED_TRACE(NameOf(mode));
    ModeSession session(mode);
    auto clip = AudioClip::Load(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "brush_stroke");
    EXPECT_NEAR(clip->duration(), 0.1, 1e-3);
  }
}

TEST(AudioClip, UnreadableSoundIsEmptyWithOneLogLine) {
  testing::TempFolder dir;
  auto wav = MakeWav(44100, 1, 16, 4410);
  // Twenty bytes end right after the size field of the "fmt " chunk, before the rate, the channel
  // count and the data.
  const std::vector<std::uint8_t> truncated(wav.begin(), wav.begin() + 20);
  struct Case {
    const char* what;
    std::filesystem::path file;
  };
  const Case cases[] = {
      {"missing file", dir.path() / "nowhere.wav"},
      {"not a sound", WriteBytes(dir, "notes.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'})},
      {"cut short", WriteBytes(dir, "cut.wav", truncated)},
      {"empty", WriteBytes(dir, "empty.wav", {})},
  };
  log::StartCapture();
  for (Mode mode : {Mode::Mixer, Mode::NoMixer}) {
    ModeSession session(mode);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << NameOf(mode) << ": " << c.what);
      // Cleared after the session has opened and before each load, so the one line counted below
      // comes from this load alone.
      log::ClearCaptured();
      EXPECT_EQ(AudioClip::Load(c.file), nullptr);
      // An assert, because the next line indexes the first entry.
      ASSERT_EQ(log::Captured().size(), 1u);
      EXPECT_NE(log::Captured()[0].find(c.file.string()), std::string::npos) << log::Captured()[0];
    }
  }
  log::StopCapture();
}

TEST(AudioClip, OutlivingTheMixerIsSafe) {
  // Declared outside the block so that it is still held when the session closes the device.
  std::shared_ptr<AudioClip> clip;
  {
    DeviceSession session(/*headless=*/true);
    if (!session.active()) GTEST_SKIP() << "no dummy audio driver";
    clip = testing::Tone("music", 0.2);
    ASSERT_TRUE(clip->hasSamples());
  }
  // Close freed the samples; the clip still answers and its release must not
  // free them a second time.
  EXPECT_FALSE(clip->hasSamples());
  EXPECT_EQ(clip->name(), "music");
  EXPECT_NEAR(clip->duration(), 0.2, 1e-3);
  clip.reset();

  // Opening again after the late release shows that new clips still get their samples.
  DeviceSession again(/*headless=*/true);
  EXPECT_TRUE(testing::Tone("music", 0.2)->hasSamples());
}

}  // namespace
}  // namespace eng
