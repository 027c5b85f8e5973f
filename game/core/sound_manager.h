#pragma once
// The game's music and shared sound effects. A scene-surviving singleton
// holding one audio source per sound; every caller goes through `instance`.
// Effects play only while "isSoundOn" reads true and the music only while
// "isMusicOn" does; both switches are read from the preferences at every
// call, so a change in the settings counts from the next call.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace nail {

class SoundManager : public eng::Component {
 public:
  static inline eng::Ref<SoundManager> instance;

  eng::Ref<eng::AudioSource> buttonEfxSource;
  eng::Ref<eng::AudioSource> musicSource;
  eng::Ref<eng::AudioSource> fingerbuttonEfxSource;
  eng::Ref<eng::AudioSource> brushSource;
  eng::Ref<eng::AudioSource> ejectionSource;
  eng::Ref<eng::AudioSource> loadingSource;
  eng::Ref<eng::AudioSource> moveToGallerySource;
  eng::Ref<eng::AudioSource> moveToTrashSource;
  eng::Ref<eng::AudioSource> screenshotSource;
  eng::Ref<eng::AudioSource> showStickerSource;
  eng::Ref<eng::AudioSource> fireworkSource;
  eng::Ref<eng::AudioSource> nailFlySource;
  eng::Ref<eng::AudioSource> itemUnlockedSource;

  static bool IsSoundOn();
  static bool IsMusicOn();

  void PlayButtonClickSound();
  void PlayFingerButtonClickSound();
  void PlayNailFlySound();
  void PlayItemUnlockedSound();
  void PlayShowStickerSound();
  void PlayBrushSound();
  void StopBrushSound();
  bool isBrushSoundPlaying() const;
  void PlayEjectionSound();
  void StopEjectionSound();
  bool isEjectionSoundPlaying() const;
  void PlayLoadingSound();
  void StopLoadingSound();
  void PlayFireworkSound();
  void StopFireworkSound();
  // Sounds 0.5 s after the call, and only if sound is still on then.
  void PlayMoveToGallerySound();
  void PlayMoveToTrashSound();
  void PlaySceenshootSound();
  void PlayMusicSound();
  void PlayBackgroundSound();
  void StopMusicSound();
  void StopBackgroundSound();
  bool IsBackgroundPlaying() const;

  eng::Routine PlayDelayedClip(float delay, eng::Ref<eng::AudioSource> source);

  // Builds the sound manager object with every source and its clip (the
  // start scene's template).
  static eng::GameObject* Create(eng::Transform* parent = nullptr);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// The button click, when there is a sound manager.
void PlayClick();

// One audio source object named `name` under `parent`, with the baked clip
// at `clip` (the scenes' sound players are made of these).
eng::AudioSource* CreateSoundSource(eng::Transform* parent, const char* name, const char* clip, bool loop,
                                    float volume);

}  // namespace nail
