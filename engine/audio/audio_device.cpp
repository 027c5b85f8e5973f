#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/channel_signals.h"
#include "engine/audio/device_internal.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;  // ~23 ms: short enough for taps to feel immediate
constexpr int kFirstChannelBatch = 8;

struct DeviceState {
  AudioDevice::State state = AudioDevice::State::Closed;
  bool headless = false;
  int session = 0;
  float master = 1.0f;
  bool warnedChannelLimit = false;
  std::vector<PlayLogEntry> playLog;
  std::vector<Ref<AudioSource>> channelOwners;  // index = mixer channel
  std::vector<Mix_Chunk**> chunks;
};

DeviceState& Device() {
  static DeviceState state;
  return state;
}

// Written by the mixer's audio thread, read by the main thread's pump.
ChannelSignals gFinished;

void SDLCALL OnChannelFinished(int channel) { gFinished.Raise(channel); }

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

double WorldTime() {
  World* world = World::current();
  return world ? world->time().time : 0.0;
}

// Runs in the world's input phase, before game callbacks see the frame.
void PumpMixerNotices() {
  DeviceState& d = Device();
  gFinished.Drain(static_cast<int>(d.channelOwners.size()), [&](int channel) {
    // Headless runs follow the world clock alone, so that tests give the
    // same answer however slowly the dummy driver's thread happens to run.
    if (d.state != AudioDevice::State::Active || d.headless) return;
    // The notice may be stale: a restart halts the channel (which notifies)
    // and plays it again at once.
    if (Mix_Playing(channel)) return;
    if (AudioSource* source = d.channelOwners[channel].get()) source->OnMixerFinished();
  });
}

class Pump {
 public:
  explicit Pump(World* world) : world_(world), hook_(world->AddFrameHook(FramePhase::Input, PumpMixerNotices)) {}
  ~Pump() {
    // Sources let go of the pump while their world frees them, so the world
    // is still current here unless a source outlived it.
    if (World::current() == world_) world_->RemoveFrameHook(hook_);
  }
  Pump(const Pump&) = delete;
  Pump& operator=(const Pump&) = delete;
  World* world() const { return world_; }

 private:
  World* world_;
  int hook_;
};

std::weak_ptr<Pump> gPump;

bool OpenMixer(bool headless) {
  if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("No audio device ({}); the game runs silent", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) != 0) {
    log::warn("No audio device ({}); the game runs silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // OGG support is optional at run time; WAV needs no decoder library.
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(0);
  Mix_ChannelFinished(OnChannelFinished);
  Mix_MasterVolume(MixerVolume(Device().master));
  log::info("Audio open on '{}' ({} Hz, {} channels)", SDL_GetCurrentAudioDriver(), kFrequency, kChannels);
  return true;
}

}  // namespace

bool AudioDevice::Open(bool headless) {
  Close();
  DeviceState& d = Device();
  d.headless = headless;
  d.playLog.clear();
  d.warnedChannelLimit = false;
  d.state = OpenMixer(headless) ? State::Active : State::Silent;
  return d.state == State::Active;
}

void AudioDevice::Close() {
  DeviceState& d = Device();
  if (d.state == State::Active) {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (Mix_Chunk** slot : d.chunks) {
      Mix_FreeChunk(*slot);
      *slot = nullptr;
    }
    d.chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (d.headless) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  gFinished.Clear();
  d.channelOwners.clear();
  ++d.session;
  d.state = State::Closed;
  d.headless = false;
}

AudioDevice::State AudioDevice::state() { return Device().state; }
bool AudioDevice::headless() { return Device().headless; }
const std::vector<PlayLogEntry>& AudioDevice::PlayLog() { return Device().playLog; }
void AudioDevice::ClearPlayLog() { Device().playLog.clear(); }

void AudioListener::SetVolume(float volume) {
  DeviceState& d = Device();
  d.master = std::clamp(volume, 0.0f, 1.0f);
  if (d.state == AudioDevice::State::Active) Mix_MasterVolume(MixerVolume(d.master));
}

float AudioListener::volume() { return Device().master; }

namespace audio_internal {

bool Mixing() { return Device().state == AudioDevice::State::Active; }
int Session() { return Device().session; }
float MasterVolume() { return Device().master; }

int AcquireChannel(AudioSource* owner) {
  DeviceState& d = Device();
  if (d.state != AudioDevice::State::Active) return -1;
  auto& owners = d.channelOwners;
  auto free = std::find_if(owners.begin(), owners.end(), [](const Ref<AudioSource>& r) { return !r; });
  int channel = static_cast<int>(free - owners.begin());
  if (free == owners.end()) {
    const int count = static_cast<int>(owners.size());
    if (count >= ChannelSignals::kCapacity) {
      if (!d.warnedChannelLimit) log::warn("All {} audio channels are taken; '{}' plays silent", count, owner->name());
      d.warnedChannelLimit = true;
      return -1;
    }
    const int grown = std::min(ChannelSignals::kCapacity, std::max(kFirstChannelBatch, count * 2));
    Mix_AllocateChannels(grown);
    owners.resize(grown);
  }
  // A source freed without releasing its channel may have left it playing.
  Mix_HaltChannel(channel);
  owners[channel] = owner;
  return channel;
}

void ReleaseChannel(int channel, int session) {
  DeviceState& d = Device();
  if (channel < 0 || session != d.session || channel >= static_cast<int>(d.channelOwners.size())) return;
  if (d.state == AudioDevice::State::Active) Mix_HaltChannel(channel);
  d.channelOwners[channel].reset();
}

void Record(PlayEvent event, const AudioSource& source) {
  DeviceState& d = Device();
  if (!d.headless || !source.clip()) return;
  const float heard = source.mute() ? 0.0f : source.volume() * d.master;
  d.playLog.push_back({WorldTime(), source.clip()->name(), source.name(), event, heard});
}

void TrackChunk(Mix_Chunk** slot) { Device().chunks.push_back(slot); }

void UntrackChunk(Mix_Chunk** slot) { std::erase(Device().chunks, slot); }

std::shared_ptr<void> AttachPump() {
  World* world = World::current();
  if (!world) return nullptr;
  if (auto pump = gPump.lock(); pump && pump->world() == world) return pump;
  auto pump = std::make_shared<Pump>(world);
  gPump = pump;
  return pump;
}

}  // namespace audio_internal
}  // namespace eng
