/*
 * These tests play sources on a headless device and move a world by fixed frames of 1/60 s, so
 * each play ends at a predictable frame. Results are read from the source's own playing state,
 * from the play log and, where the mixer opened, from the number of busy channels. The play log
 * and the master volume belong to the device and listener rather than to a source, so tests that
 * run several cases through them clear or set them for each case.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/core/log.h"

namespace eng {
namespace {

using testing::AudioTest;
using testing::Tone;

// The default volume fits a source and a master volume both left at full.
PlayLogEntry Entry(double time, const char* clip, const char* source, PlayEvent event, float volume = 1.0f) {
  return {time, clip, source, event, volume};
}

// Log entries with times compared to the nearest microsecond.
void ExpectLog(const std::vector<PlayLogEntry>& want) {
  const auto& got = AudioDevice::PlayLog();
  // The sizes must match before the loop indexes both lists. A failed assert leaves only this
  // helper; the calling test carries on.
  ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "entry " << i);
    EXPECT_NEAR(got[i].time, want[i].time, 1e-6);
    EXPECT_EQ(got[i].clip, want[i].clip);
    EXPECT_EQ(got[i].source, want[i].source);
    EXPECT_EQ(got[i].event, want[i].event);
    EXPECT_FLOAT_EQ(got[i].volume, want[i].volume);
  }
}

TEST_F(AudioTest, PlayingFollowsTheWorldClock) {
  struct Case {
    double seconds;
    bool loop;
    int frames;
    bool playing;
  };
  // Half a second is 30 frames, so the play is on at frame 29 and over at 30. The looping clip is
  // still on after 600 frames, twenty times its length.
  const Case cases[] = {
      {0.5, false, 0, true}, {0.5, false, 29, true}, {0.5, false, 30, false}, {0.5, false, 31, false},
      {0.5, true, 30, true}, {0.5, true, 600, true}, {0.0, false, 0, false},  // an empty clip is over as soon as it
                                                                              // starts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s, loop " << c.loop << ", " << c.frames << " frames");
    auto* source = MakeSource("jar", Tone("pop", c.seconds), c.loop);
    source->Play();
    StepFrames(c.frames);
    EXPECT_EQ(source->isPlaying(), c.playing);
    // Destruction waits for the end of the frame, so one more step removes this source before the
    // next case makes its own.
    Destroy(&source->gameObject());
    StepFrames(1);
  }
}

TEST_F(AudioTest, PlayAgainStartsOverFromTheBeginning) {
  auto* source = MakeSource("brush", Tone("stroke", 0.5));
  source->Play();
  StepFrames(20);
  source->Play();  // a third of a second later
  StepFrames(20);
  EXPECT_TRUE(source->isPlaying()) << "the first play would have ended at frame 30";
  // The second play began at frame 20 and must last until frame 50: 20 + 20 + 9 is 49, still
  // playing, and one more step ends it.
  StepFrames(9);
  EXPECT_TRUE(source->isPlaying());
  StepFrames(1);
  EXPECT_FALSE(source->isPlaying());
  // Two starts and no stop: neither a restart nor running out writes a Stop entry.
  ExpectLog({Entry(0, "stroke", "brush", PlayEvent::Play), Entry(20 * kFrame, "stroke", "brush", PlayEvent::Play)});
}

TEST_F(AudioTest, PlayLogRecordsWhatWasHeard) {
  // The log holds source volume times master volume, so the music at 0.8 is logged as 0.4 and the
  // tap at full as 0.5. The fixture puts the master back to 1 when it closes the device.
  AudioListener::SetVolume(0.5f);
  auto* music = MakeSource("musicPlayer", Tone("theme", 2.0), /*loop=*/true);
  auto* tap = MakeSource("ColorBtn", Tone("tap", 0.1));
  music->SetVolume(0.8f);
  music->Play();
  StepFrames(3);
  tap->Play();
  // Muting after Play leaves the entry already written at 0.5; the next Play logs 0.
  tap->SetMute(true);
  StepFrames(3);
  tap->Play();
  music->Stop();
  music->Stop();  // nothing left to stop: no second entry
  // The tap lasts 0.1 s, or 6 frames, so after 30 it has run out.
  StepFrames(30);
  tap->Stop();  // ended by itself long ago: nothing to log
  ExpectLog({Entry(0, "theme", "musicPlayer", PlayEvent::Play, 0.4f),
             Entry(3 * kFrame, "tap", "ColorBtn", PlayEvent::Play, 0.5f),
             Entry(6 * kFrame, "tap", "ColorBtn", PlayEvent::Play, 0.0f),
             Entry(6 * kFrame, "theme", "musicPlayer", PlayEvent::Stop, 0.4f)});

  AudioDevice::ClearPlayLog();
  EXPECT_TRUE(AudioDevice::PlayLog().empty());
}

TEST_F(AudioTest, SourceWithoutAClipStaysQuiet) {
  log::StartCapture();
  // The failed load returns null and the source is given that null clip, so Play and Stop below
  // must cope without one.
  auto* source = MakeSource("sticker", AudioClip::Load("no/such/sound.wav"));
  EXPECT_TRUE(log::CapturedContains("no/such/sound.wav"));
  log::StopCapture();
  ASSERT_EQ(source->clip(), nullptr);
  source->Play();
  StepFrames(1);
  EXPECT_FALSE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(AudioDevice::PlayLog().empty());
}

TEST_F(AudioTest, ReplacingTheClipStopsThePlay) {
  auto* source = MakeSource("brush", Tone("stroke", 1.0));
  source->Play();
  // The Stop entry carries the old clip's name, and the new clip does not start by itself.
  source->SetClip(Tone("splash", 1.0));
  EXPECT_FALSE(source->isPlaying());
  ExpectLog({Entry(0, "stroke", "brush", PlayEvent::Play), Entry(0, "stroke", "brush", PlayEvent::Stop)});
}

TEST_F(AudioTest, EndingTheSourceStopsItsSoundAndChannel) {
  struct Case {
    const char* how;
    void (*end)(AudioSource*);
    int framesUntilSilent;  // destruction waits for the end of the frame
  };
  const Case cases[] = {
      {"Stop", [](AudioSource* s) { s->Stop(); }, 0},
      {"deactivate the object", [](AudioSource* s) { s->gameObject().SetActive(false); }, 0},
      {"disable the component", [](AudioSource* s) { s->SetEnabled(false); }, 0},
      {"destroy the object", [](AudioSource* s) { Destroy(&s->gameObject()); }, 1},
      {"destroy the component", [](AudioSource* s) { Destroy(s); }, 1},
      {"destroy the parent", [](AudioSource* s) { Destroy(&s->transform().parent()->gameObject()); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The cases share one device, so entries left by the previous case would break the exact
    // comparison below.
    AudioDevice::ClearPlayLog();
    // A Ref, because the last case destroys the panel and the cleanup must then read null instead
    // of a dangling pointer.
    Ref<GameObject> panel = CreateObject("panel");
    auto* source = MakeSource("loopPlayer", Tone("bubbles", 0.5), /*loop=*/true);
    source->transform().SetParent(&panel->transform(), false);
    Ref<AudioSource> ref = source;
    // The world runs on through all the cases, so expected times count from here and not from
    // zero.
    const double start = world.time().time;
    source->Play();
    StepFrames(2);
    if (device.active()) {
      ASSERT_EQ(Mix_Playing(-1), 1);
    }
    c.end(source);
    StepFrames(c.framesUntilSilent);
    // In the destroy cases the source is gone by now, so it is asked only through the Ref.
    if (ref) {
      EXPECT_FALSE(ref->isPlaying());
    }
    if (device.active()) {
      EXPECT_EQ(Mix_Playing(-1), 0);
    }
    // A direct stop is logged 2 frames after the start, a destruction 3 frames after, when the
    // frame it waited for ends.
    const double stop = start + (2 + c.framesUntilSilent) * kFrame;
    ExpectLog({Entry(start, "bubbles", "loopPlayer", PlayEvent::Play),
               Entry(stop, "bubbles", "loopPlayer", PlayEvent::Stop)});
    Destroy(panel.get());  // null when the case destroyed it
    // Lets the panel and its child source go before the next case counts busy channels.
    StepFrames(1);
  }
}

TEST_F(AudioTest, DisabledSourceDoesNotPlay) {
  auto* source = MakeSource("hiddenBtn", Tone("tap", 0.5));
  source->SetEnabled(false);
  // Playing a disabled source is not silent in the log: a line must name its object.
  log::StartCapture();
  log::ClearCaptured();
  source->Play();
  EXPECT_TRUE(log::CapturedContains("hiddenBtn"));
  log::StopCapture();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioDevice::PlayLog().empty());
}

TEST_F(AudioTest, EverySourceHasAChannelOfItsOwnAndFreedOnesAreReused) {
  if (!device.active()) GTEST_SKIP() << "no dummy audio driver";
  auto clip = Tone("hum", 0.5);
  std::vector<AudioSource*> sources;
  // All of them loop, so no channel falls idle by itself while they are being counted.
  for (const char* name : {"a", "b", "c"}) sources.push_back(MakeSource(name, clip, true));
  for (AudioSource* s : sources) s->Play();
  sources[1]->Play();  // a restart keeps its own channel
  EXPECT_EQ(Mix_Playing(-1), 3);
  // With -1 the mixer only reports its channel count. If that were 8, two would be busy after the
  // destroy below, six new sources would fill all 8, and the next would need a ninth.
  const int allocated = Mix_AllocateChannels(-1);

  Destroy(&sources[0]->gameObject());
  StepFrames(1);
  EXPECT_EQ(Mix_Playing(-1), 2);
  // Exactly enough new sources to fill the channels we have, the freed one
  // included; one more makes the mixer grow.
  for (int i = 0; i < allocated - 2; ++i) MakeSource("more", clip, true)->Play();
  EXPECT_EQ(Mix_Playing(-1), allocated);
  EXPECT_EQ(Mix_AllocateChannels(-1), allocated);
  MakeSource("one more", clip, true)->Play();
  EXPECT_EQ(Mix_Playing(-1), allocated + 1);
  EXPECT_GT(Mix_AllocateChannels(-1), allocated);
}

TEST_F(AudioTest, MasterVolumeIsClampedAndKeptAcrossReopening) {
  struct Case {
    float set, kept;
  };
  // Values outside 0 to 1 are pulled to the nearer end: -2 is kept as 0 and 3 as 1.
  const Case cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f, 0.0f}, {3.0f, 1.0f}, {1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    AudioListener::SetVolume(c.set);
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.kept);
    // The volume must survive both the close and the new open, so it cannot live only in the
    // mixer.
    AudioDevice::Close();
    AudioDevice::Open(/*headless=*/true);
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.kept);
    if (device.active()) {
      // With -1 the mixer reports its master volume without changing it. On its scale of 128, a
      // volume of 0.5 reads as 64.
      EXPECT_EQ(Mix_MasterVolume(-1), static_cast<int>(c.kept * MIX_MAX_VOLUME));
    }
  }
}

}  // namespace
}  // namespace eng
