/*
 * Starts and stops the audio sources of the mini-game players and builds them. The switches are
 * read only when a sound starts, so turning music off does not silence a loop already playing;
 * that takes a call to Stop.
 */
#include "game/minigames/common/sound_player.h"

#include "engine/audio/audio_resources.h"
#include "engine/core/game_object.h"
#include "game/core/sound_manager.h"

namespace nail::sound_player {

void PlayLoop(const eng::Ref<eng::AudioSource>& source) {
  if (auto* s = source.get(); s && SoundManager::IsMusicOn()) s->Play();
}

void PlayEffect(const eng::Ref<eng::AudioSource>& source) {
  if (auto* s = source.get(); s && SoundManager::IsSoundOn()) s->Play();
}

void Stop(const eng::Ref<eng::AudioSource>& source) {
  if (auto* s = source.get()) s->Stop();
}

eng::AudioSource* AddSource(eng::GameObject& owner, const char* name, const char* clip, bool loop, float volume) {
  // Each source gets its own named child, so every sound keeps its own clip, loop flag and volume.
  eng::GameObject* child = eng::CreateObject(name, &owner.transform());
  auto* src = child->AddComponent<eng::AudioSource>();
  src->SetClip(eng::LoadClip(std::string("Sounds/") + clip));
  src->SetLoop(loop);
  src->SetVolume(volume);
  return src;
}

}  // namespace nail::sound_player
