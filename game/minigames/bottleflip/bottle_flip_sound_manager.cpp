/*
 * Starts and stops the mini-game's sounds, and builds the object that owns their audio sources.
 * The public calls are one-liners over two helpers, so the null test and the switch test each
 * stand in a single place. Create adds the component first and then fills its source fields from a
 * table; until a field is filled, calls for that sound pass silently.
 */
#include "game/minigames/bottleflip/bottle_flip_sound_manager.h"

#include "engine/core/game_object.h"
#include "game/core/singleton.h"
#include "game/core/sound_manager.h"

namespace nail {

namespace {

// The switch gates only the start: turning it off later does not reach this helper, so a running
// loop needs its stop call.
void PlayIf(bool on, const eng::Ref<eng::AudioSource>& source) {
  if (on && source) source->Play();
}

// Takes no switch, because a loop begun while music was on must still be stoppable after the
// player turns music off.
void StopSource(const eng::Ref<eng::AudioSource>& source) {
  if (source) source->Stop();
}

}  // namespace

void BottleFlipSoundManager::Awake() { BecomeSingleton(instance, this); }
void BottleFlipSoundManager::OnDestroy() { ReleaseSingleton(instance, this); }

void BottleFlipSoundManager::PlayBackgroundSound() { PlayIf(SoundManager::IsMusicOn(), backgroundSource); }
void BottleFlipSoundManager::StopBackgroundSound() { StopSource(backgroundSource); }
void BottleFlipSoundManager::PlayBottleFlySound() { PlayIf(SoundManager::IsSoundOn(), bottleFlySource); }
void BottleFlipSoundManager::StopBottleFlySound() { StopSource(bottleFlySource); }
void BottleFlipSoundManager::PlayCorrectSound() { PlayIf(SoundManager::IsSoundOn(), correctSource); }
void BottleFlipSoundManager::PlayWinSound() { PlayIf(SoundManager::IsSoundOn(), winEfxSource); }
void BottleFlipSoundManager::PlayWrongSound() { PlayIf(SoundManager::IsSoundOn(), wrongSource); }
void BottleFlipSoundManager::PlayFailSound() { PlayIf(SoundManager::IsSoundOn(), failEfxSource); }
void BottleFlipSoundManager::PlayButtonClickSound() { PlayIf(SoundManager::IsSoundOn(), buttonClickSource); }

eng::GameObject* BottleFlipSoundManager::Create(eng::Transform* parent) {
  eng::GameObject* root = eng::CreateObject("BottleFlipSoundManager", parent);
  auto* sm = root->AddComponent<BottleFlipSoundManager>();
  struct Spec {
    // A pointer to member lets one loop fill differently named fields. A new sound needs both a
    // field and a row below; without the row its field stays empty and PlayIf skips it without a
    // word.
    eng::Ref<eng::AudioSource> BottleFlipSoundManager::*field;
    const char* name;
    const char* clip;
    bool loop;
    float volume;
  };
  // Quiet enough for small ears next to the game's own music.
  static const Spec kSources[] = {
      {&BottleFlipSoundManager::winEfxSource, "winEfxSource", "Sounds/bottle_win", false, 0.75f},
      {&BottleFlipSoundManager::failEfxSource, "failEfxSource", "Sounds/bottle_fail", false, 0.7f},
      {&BottleFlipSoundManager::backgroundSource, "backgroundSource", "Sounds/bottle_music", true, 0.35f},
      {&BottleFlipSoundManager::bottleFlySource, "bottleFlySource", "Sounds/bottle_fly", false, 0.7f},
      {&BottleFlipSoundManager::correctSource, "correctSource", "Sounds/bottle_correct", false, 0.75f},
      {&BottleFlipSoundManager::wrongSource, "wrongSource", "Sounds/bottle_wrong", false, 0.6f},
      {&BottleFlipSoundManager::buttonClickSource, "buttonClickSource", "Sounds/click", false, 0.8f},
  };
  // The sources are made under root, so they share its lifetime.
  for (const Spec& s : kSources)
    sm->*(s.field) = CreateSoundSource(&root->transform(), s.name, s.clip, s.loop, s.volume);
  return root;
}

}  // namespace nail
