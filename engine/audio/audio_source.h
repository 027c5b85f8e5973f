#pragma once
// A component that plays one clip at a time on a mixer channel of its own.
//
// isPlaying follows the world clock: a play started at world time t lasts
// while time < t + clip duration, a looping one until stopped. So a silent or
// headless run answers exactly like one with speakers. With a real device the
// play also ends early when the mixer reports the channel done. The channel
// is taken at the first Play and given back when the source is destroyed;
// disabling, deactivating or destroying the source stops what it plays.
// Main thread only, like every component.
#include <memory>

#include "engine/core/component.h"

namespace eng {

class AudioClip;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  // Replacing the clip stops the current play. The source shares the clip.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Read at Play: changing it affects the next play, not the current one.
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  // Clamped to 0..1; heard through AudioListener's master volume.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  // A muted source keeps playing (and counts as playing) but is not heard.
  void SetMute(bool mute);
  bool mute() const { return mute_; }

  // Plays the clip from its start, also when it is already playing. Does
  // nothing without a clip; logged and ignored on a disabled source.
  void Play();
  // Stops at once; nothing happens when not playing.
  void Stop();
  bool isPlaying() const;

  // Called by the audio device's frame hook when the mixer has finished this
  // source's channel; never from the audio thread.
  void OnMixerFinished() { mixerFinished_ = true; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool HasChannel() const;
  void ApplyVolume() const;
  void ReleaseChannel();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;

  // The current play, if any.
  bool playing_ = false;
  bool playingLooped_ = false;
  bool mixerFinished_ = false;
  double startTime_ = 0;
  double playDuration_ = 0;

  int channel_ = -1;
  int channelSession_ = -1;
  std::shared_ptr<void> pump_;
};

}  // namespace eng
