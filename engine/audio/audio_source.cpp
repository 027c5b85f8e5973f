/*
 * Keeps two records of a play: a start time and duration on the world clock, which decide when it
 * ends, and a mixer channel, which makes the sound if there is one. Play sets up both; Stop ends
 * the play but keeps the channel for the next one. The pump taken in Awake lets mixer notices
 * reach the source.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/device_internal.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// Frame times are sums of 1/60 s steps; without the slack, 30 frames would
// fall a rounding error short of a 0.5 s clip's end.
constexpr double kTimeSlack = 1e-9;

double WorldTime() {
  World* world = World::current();
  return world ? world->time().time : 0.0;
}

}  // namespace

AudioSource::~AudioSource() { ReleaseChannel(); }

void AudioSource::Awake() { pump_ = audio_internal::AttachPump(); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  ReleaseChannel();
  pump_.reset();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::Play() {
  if (!clip_) {
    log::debug("Audio source '{}' has no clip to play", name());
    return;
  }
  if (!isActiveAndEnabled()) {
    log::warn("Audio source '{}' is disabled and cannot play '{}'", name(), clip_->name());
    return;
  }
  playing_ = true;
  playingLooped_ = loop_;
  mixerFinished_ = false;
  startTime_ = WorldTime();
  playDuration_ = clip_->duration();

  if (audio_internal::Mixing() && clip_->hasSamples()) {
    if (!HasChannel()) {
      channel_ = audio_internal::AcquireChannel(this);
      channelSession_ = audio_internal::Session();
    }
    if (HasChannel()) {
      // Halting first makes the restart explicit: the channel starts over
      // from the first sample whatever it was doing.
      Mix_HaltChannel(channel_);
      // Volume belongs to the channel, which may still have another source's level, so it is set
      // before the sound starts.
      ApplyVolume();
      if (Mix_PlayChannel(channel_, clip_->chunk(), playingLooped_ ? -1 : 0) < 0)
        log::warn("Audio source '{}' could not play '{}': {}", name(), clip_->name(), Mix_GetError());
    }
  }
  audio_internal::Record(PlayEvent::Play, *this);
}

void AudioSource::Stop() {
  // Read before playing_ is cleared, so a play that already ran out logs no Stop.
  const bool wasPlaying = isPlaying();
  playing_ = false;
  if (HasChannel() && audio_internal::Mixing()) Mix_HaltChannel(channel_);
  if (wasPlaying) audio_internal::Record(PlayEvent::Stop, *this);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || mixerFinished_) return false;
  if (playingLooped_) return true;
  // A 0.5 s clip started at 2.0 plays while time + 1e-9 < 2.5; one of zero length is over at once
  // unless looped.
  return WorldTime() + kTimeSlack < startTime_ + playDuration_;
}

// After a Close the session differs, so the old number no longer counts and the next Play acquires
// a new channel.
bool AudioSource::HasChannel() const { return channel_ >= 0 && channelSession_ == audio_internal::Session(); }

void AudioSource::ApplyVolume() const {
  if (!HasChannel() || !audio_internal::Mixing()) return;
  Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioSource::ReleaseChannel() {
  audio_internal::ReleaseChannel(channel_, channelSession_);
  // Makes the second call harmless, as OnDestroy and the destructor both come here.
  channel_ = -1;
}

}  // namespace eng
