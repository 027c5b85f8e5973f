#pragma once
// Each mini-game scene has its own sound player: one audio source per
// sound, built with the scene and gone with it. The game's main
// SoundManager is separate; the games only pause its music.
//
// The background loop plays only while "isMusicOn" reads true, every effect
// only while "isSoundOn" does (both read at each call); stops work whatever
// the switches say. A missing source makes its operations do nothing.
#include <initializer_list>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/singleton.h"

namespace nail {

namespace sound_player {
void PlayLoop(const eng::Ref<eng::AudioSource>& source);
void PlayEffect(const eng::Ref<eng::AudioSource>& source);
void Stop(const eng::Ref<eng::AudioSource>& source);

// One source of a player: the field it fills, the child object's name, the
// clip under "Sounds/", whether it loops and how loud it is.
template <class T>
struct SourceSpec {
  eng::Ref<eng::AudioSource> T::*field;
  const char* name;
  const char* clip;
  bool loop;
  float volume;
};

eng::AudioSource* AddSource(eng::GameObject& owner, const char* name, const char* clip, bool loop, float volume);

// Builds the player's object with a child per source.
template <class T>
eng::GameObject* Create(const char* objectName, std::initializer_list<SourceSpec<T>> sources, eng::Transform* parent) {
  eng::GameObject* root = eng::CreateObject(objectName, parent);
  T* player = root->AddComponent<T>();
  for (const SourceSpec<T>& s : sources) player->*(s.field) = AddSource(*root, s.name, s.clip, s.loop, s.volume);
  return root;
}
}  // namespace sound_player

// The per-scene registration every player shares: the first copy alive is
// `instance`; a later copy destroys its own object; when the registered one
// goes with its scene, the next copy of the scene registers its own.
// It also holds the four sounds every game has.
template <class T>
class SceneSoundPlayer : public eng::Component {
 public:
  static inline eng::Ref<T> instance;
  eng::Ref<eng::AudioSource> winEfxSource, failEfxSource, backgroundSource, buttonClickSource;

  void PlayBackgroundSound() { sound_player::PlayLoop(backgroundSource); }
  void StopBackgroundSound() { sound_player::Stop(backgroundSource); }
  void PlayButtonClickSound() { sound_player::PlayEffect(buttonClickSource); }
  void PlayWinSound() { sound_player::PlayEffect(winEfxSource); }
  void PlayFailSound() { sound_player::PlayEffect(failEfxSource); }

 protected:
  void Awake() override { BecomeSingleton(instance, static_cast<T*>(this)); }
  void OnDestroy() override { ReleaseSingleton(instance, static_cast<T*>(this)); }
};

}  // namespace nail
