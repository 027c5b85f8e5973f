#pragma once
// The bottle flip scenes' own sound player: one audio source per sound, a
// per-scene singleton reached through `instance`. The background loop plays
// only while the music switch is on, every other sound only while the sound
// switch is on (both read at every call); stopping works whatever the
// switches say. A missing source makes its operations do nothing.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace nail {

class BottleFlipSoundManager : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> winEfxSource;
  eng::Ref<eng::AudioSource> failEfxSource;
  eng::Ref<eng::AudioSource> backgroundSource;
  eng::Ref<eng::AudioSource> bottleFlySource;
  eng::Ref<eng::AudioSource> correctSource;
  eng::Ref<eng::AudioSource> wrongSource;
  eng::Ref<eng::AudioSource> buttonClickSource;
  // The scene's player; empty again once its scene is unloaded.
  static inline eng::Ref<BottleFlipSoundManager> instance;

  void PlayBackgroundSound();
  void StopBackgroundSound();
  void PlayBottleFlySound();
  void StopBottleFlySound();
  void PlayCorrectSound();
  void PlayWinSound();
  void PlayWrongSound();
  void PlayFailSound();
  void PlayButtonClickSound();

  // The player object with every source and its baked clip.
  static eng::GameObject* Create(eng::Transform* parent = nullptr);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace nail
