#pragma once
// What clips and sources need from the device and game code never should.
// Main thread only, like the device itself.
#include <memory>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace eng {
class AudioSource;
}

namespace eng::audio_internal {

// True while the mixer is open and plays what it is given.
bool Mixing();
// Changes on every Close, so a channel number kept from an earlier open is
// recognised as stale.
int Session();

// A free mixer channel for `owner`, growing the mixer's channel count when
// all are taken; -1 when not mixing or at the channel limit (logged once).
int AcquireChannel(AudioSource* owner);
// Halts the channel and makes it free. Ignores stale or negative channels.
void ReleaseChannel(int channel, int session);

// Adds an entry to the play log when the device was opened headless.
void Record(PlayEvent event, const AudioSource& source);
// Master volume, 0..1.
float MasterVolume();

// Close frees the samples behind every registered slot with Mix_FreeChunk and
// nulls it, so a clip that outlives the mixer never frees its chunk late.
void TrackChunk(Mix_Chunk** slot);
void UntrackChunk(Mix_Chunk** slot);

// Keeps the current world's frame hook that hands mixer notices to sources;
// the hook goes when the last holder lets go. Empty without a world.
std::shared_ptr<void> AttachPump();

}  // namespace eng::audio_internal
