#include "engine/audio/audio_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "audio_fixture.h"
#include "engine/audio/channel_signals.h"
#include "engine/core/log.h"

namespace eng {
namespace {

using testing::DeviceSession;
using testing::Tone;

// Points SDL at a driver for the lifetime of the object, whatever the
// environment the tests were started in.
class AudioDriverVariable {
 public:
  explicit AudioDriverVariable(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverVariable() {
    if (old_.empty())
      ::unsetenv("SDL_AUDIODRIVER");
    else
      ::setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
  }

 private:
  std::string old_;
};

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAfterOneLogLine) {
  AudioDriverVariable driver("no-such-driver");
  log::StartCapture();
  log::ClearCaptured();
  bool playedThrough = false;
  {
    DeviceSession session(/*headless=*/false);
    EXPECT_FALSE(session.active());
    EXPECT_EQ(AudioDevice::state(), AudioDevice::State::Silent);

    World world;
    auto clip = Tone("tap", 0.25);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->duration(), 0.25, 1e-3);
    auto* source = CreateObject("tapBtn")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(0.3f);
    source->Play();
    for (int i = 0; i < 14; ++i) world.Step(1.0 / 60);
    playedThrough = source->isPlaying();
    world.Step(1.0 / 60);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->Stop();
  }
  EXPECT_TRUE(playedThrough);
  const auto lines = log::Captured();
  log::StopCapture();
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("silent"), std::string::npos) << lines[0];
}

TEST(AudioDevice, HeadlessOpensTheDummyDriverWhateverTheEnvironmentSays) {
  AudioDriverVariable driver("no-such-driver");
  DeviceSession session(/*headless=*/true);
  if (!session.active()) GTEST_SKIP() << "SDL has no dummy audio driver";
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  EXPECT_TRUE(AudioDevice::headless());
}

// Waits (in real time) until the dummy driver's audio thread has played
// every channel out.
bool WaitForMixerToFinish() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Mix_Playing(-1) > 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(AudioDevice, MixerEndsAPlayEarlyOnlyWhenItDrivesRealSpeakers) {
  // Both runs use the dummy driver; only a windowed run trusts its mixer.
  // The world clock stands still, so only the mixer's notice can end a play.
  struct Case {
    bool headless;
    bool playingAfterMixerIsDone;
  };
  AudioDriverVariable driver("dummy");
  for (Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.headless ? "headless" : "windowed");
    DeviceSession session(c.headless);
    if (!session.active()) GTEST_SKIP() << "SDL has no dummy audio driver";
    World world;
    auto* source = CreateObject("tapBtn")->AddComponent<AudioSource>();
    source->SetClip(Tone("tap", 0.02));
    source->Play();
    ASSERT_TRUE(WaitForMixerToFinish());
    world.Step(0);
    EXPECT_EQ(source->isPlaying(), c.playingAfterMixerIsDone);
  }
}

TEST(AudioDevice, RestartingIsNotMistakenForTheMixerFinishing) {
  // A restart halts the channel, which the mixer reports as finished.
  AudioDriverVariable driver("dummy");
  DeviceSession session(/*headless=*/false);
  if (!session.active()) GTEST_SKIP() << "no dummy audio driver";
  World world;
  auto* source = CreateObject("musicPlayer")->AddComponent<AudioSource>();
  source->SetClip(Tone("theme", 1.0));
  source->SetLoop(true);
  source->Play();
  world.Step(1.0 / 60);
  source->Play();
  world.Step(1.0 / 60);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  source->Play();
  world.Step(1.0 / 60);
  EXPECT_TRUE(source->isPlaying());
}

TEST(AudioChannelSignals, DrainReportsEachRaisedChannelOnce) {
  ChannelSignals signals;
  for (int ch : {7, 3, 7, -1, ChannelSignals::kCapacity, 250}) signals.Raise(ch);
  std::vector<int> seen;
  signals.Drain(ChannelSignals::kCapacity, [&](int ch) { seen.push_back(ch); });
  EXPECT_EQ(seen, (std::vector<int>{3, 7, 250}));
  seen.clear();
  signals.Drain(ChannelSignals::kCapacity, [&](int ch) { seen.push_back(ch); });
  EXPECT_TRUE(seen.empty());
}

TEST(AudioChannelSignals, NoRaiseFromAnotherThreadIsLost) {
  // One channel, raised again the moment the previous notice was handled:
  // the raise lands while the drain is still finishing, the window where a
  // clear-after-read drain loses it. A lost raise leaves the consumer
  // waiting until the deadline.
  ChannelSignals signals;
  constexpr int kChannel = 5;
  constexpr int kRounds = 20000;
  std::atomic<int> handled{0};
  std::atomic<bool> giveUp{false};
  std::thread audio([&] {
    for (int i = 0; i < kRounds && !giveUp.load(); ++i) {
      signals.Raise(kChannel);
      while (handled.load() <= i && !giveUp.load()) {}
    }
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (handled.load() < kRounds && std::chrono::steady_clock::now() < deadline)
    signals.Drain(ChannelSignals::kCapacity, [&](int) { handled.fetch_add(1); });
  giveUp.store(true);
  audio.join();
  EXPECT_EQ(handled.load(), kRounds);
}

}  // namespace
}  // namespace eng
