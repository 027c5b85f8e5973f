/*
 * Checks that sounds obey the stored sound and music switches at the moment they are due. The
 * fixture builds a SoundManager with three sources holding silent clips, steps the world by fixed
 * frames, and counts starts in the audio device's play log. Tests flip a switch by writing the
 * preference directly, so the manager has to read it again each time.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/core/sound_manager.h"

namespace {

using nail::SoundManager;

// Builds a WAV file in memory: a 44-byte header followed by two bytes per sample. For 0.2 seconds
// that is 8820 samples, or 17640 bytes of sound.
std::shared_ptr<eng::AudioClip> Tone(const std::string& name, double seconds) {
  // Silence in 16-bit mono PCM: only timing matters here.
  const int rate = 44100;
  const uint32_t samples = static_cast<uint32_t>(rate * seconds);
  std::vector<std::uint8_t> wav(44 + samples * 2, 0);
  // WAV numbers are stored low byte first, so the bytes are written one by one and do not depend
  // on the machine's own order.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) wav[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    wav[at] = static_cast<std::uint8_t>(v);
    wav[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  auto tag = [&](size_t at, const char* t) {
    for (size_t i = 0; t[i]; ++i) wav[at + i] = static_cast<std::uint8_t>(t[i]);
  };
  tag(0, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 gives 36, plus the
  // sound data.
  put32(4, 36 + samples * 2);
  tag(8, "WAVEfmt ");
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, rate);
  put32(28, rate * 2);
  put16(32, 2);
  put16(34, 16);
  tag(36, "data");
  put32(40, samples * 2);
  return eng::AudioClip::FromMemory(name, wav);
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stored switches would outlive a test, and the default for a switch never written can be
    // tested on empty preferences alone.
    eng::Preferences::DeleteAll();
    eng::AudioDevice::Open(true);
    eng::GameObject* g = eng::CreateObject("SoundManager");
    sm = g->AddComponent<SoundManager>();
    auto source = [&](const char* name, double seconds, bool loop) {
      auto* s = eng::CreateObject(name, &g->transform())->AddComponent<eng::AudioSource>();
      s->SetClip(Tone(name, seconds));
      s->SetLoop(loop);
      return s;
    };
    sm->buttonEfxSource = source("click", 0.2, false);
    sm->moveToGallerySource = source("gallery", 0.5, false);
    sm->musicSource = source("music", 10, true);
  }
  void TearDown() override { eng::AudioDevice::Close(); }
  int Plays(const std::string& clip) {
    int n = 0;
    // The log names clips, not sources, so the name given to Tone is what gets counted.
    for (const auto& e : eng::AudioDevice::PlayLog()) n += e.clip == clip && e.event == eng::PlayEvent::Play;
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
  }
  eng::World world;
  SoundManager* sm = nullptr;
};

TEST_F(SoundManagerTest, EffectsFollowTheSoundSwitchWithOnAsDefault) {
  sm->PlayButtonClickSound();
  EXPECT_EQ(Plays("click"), 1) << "never written means on";
  eng::Preferences::SetString("isSoundOn", "False");
  sm->PlayButtonClickSound();
  EXPECT_EQ(Plays("click"), 1);
  eng::Preferences::SetString("isSoundOn", "true");  // letter case ignored
  sm->PlayButtonClickSound();
  EXPECT_EQ(Plays("click"), 2);
}

// At 60 frames a second the half-second delay ends on frame 30, so frame 29 must still be silent.
// In the second round the switch goes off at frame 10 and frame 40 is well past the delay, which
// shows that the switch is read when the sound is due.
TEST_F(SoundManagerTest, GallerySoundComesHalfASecondLaterOnlyIfSoundIsStillOn) {
  sm->PlayMoveToGallerySound();
  Frames(29);
  EXPECT_EQ(Plays("gallery"), 0);
  Frames(1);
  EXPECT_EQ(Plays("gallery"), 1);

  sm->PlayMoveToGallerySound();
  Frames(10);
  eng::Preferences::SetString("isSoundOn", "False");
  Frames(30);
  EXPECT_EQ(Plays("gallery"), 1) << "switched off during the delay";
}

TEST_F(SoundManagerTest, MusicOffHidesPlayingMusicAndBlocksRestart) {
  sm->PlayBackgroundSound();
  EXPECT_TRUE(sm->IsBackgroundPlaying());
  eng::Preferences::SetString("isMusicOn", "False");
  EXPECT_FALSE(sm->IsBackgroundPlaying()) << "the source may still play, but music counts as off";
  // Stopping the source first means that if it were playing at the end, PlayMusicSound must have
  // restarted it.
  sm->StopMusicSound();
  sm->PlayMusicSound();
  EXPECT_FALSE(sm->musicSource->isPlaying());
}

}  // namespace
