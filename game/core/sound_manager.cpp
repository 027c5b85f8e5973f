/*
 * Plays and stops the game's sounds through one audio source per sound, all held by a single
 * surviving component. Play requests go through one helper that gets the sound or music switch as
 * read at that moment, while stop requests ignore the switches. Create builds the object, its
 * sources and their clips from a table, and the play methods skip a source that is not set.
 */
#include "game/core/sound_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "game/core/singleton.h"

namespace nail {
namespace {

// A key that was never written reads as "True", so a new player starts with sound and music on.
// The comparison ignores case: "FALSE" also switches off.
bool ReadSwitch(const char* key) {
  std::string v = eng::Preferences::GetString(key, "True");
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold in a damaged string.
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
  // The game only writes "True" or "False"; anything else counts as on, so
  // a damaged value never silences the game for good.
  return v != "false";
}

void Play(const eng::Ref<eng::AudioSource>& s, bool allowed) {
  if (auto* src = s.get(); src && allowed) src->Play();
}
// Takes no switch, so a sound that began before the setting was turned off can still be stopped.
void Stop(const eng::Ref<eng::AudioSource>& s) {
  if (auto* src = s.get()) src->Stop();
}
bool Playing(const eng::Ref<eng::AudioSource>& s) {
  auto* src = s.get();
  return src && src->isPlaying();
}

}  // namespace

bool SoundManager::IsSoundOn() { return ReadSwitch("isSoundOn"); }
bool SoundManager::IsMusicOn() { return ReadSwitch("isMusicOn"); }

void SoundManager::Awake() { BecomeSurvivingSingleton(instance, this); }

// Clears `instance` only if it points at this copy, so the end of a duplicate leaves the surviving
// manager reachable.
void SoundManager::OnDestroy() { ReleaseSingleton(instance, this); }

void SoundManager::PlayButtonClickSound() { Play(buttonEfxSource, IsSoundOn()); }
void SoundManager::PlayFingerButtonClickSound() { Play(fingerbuttonEfxSource, IsSoundOn()); }
void SoundManager::PlayNailFlySound() { Play(nailFlySource, IsSoundOn()); }
void SoundManager::PlayItemUnlockedSound() { Play(itemUnlockedSource, IsSoundOn()); }
void SoundManager::PlayShowStickerSound() { Play(showStickerSource, IsSoundOn()); }
void SoundManager::PlayBrushSound() { Play(brushSource, IsSoundOn()); }
void SoundManager::StopBrushSound() { Stop(brushSource); }
bool SoundManager::isBrushSoundPlaying() const { return Playing(brushSource); }
void SoundManager::PlayEjectionSound() { Play(ejectionSource, IsSoundOn()); }
void SoundManager::StopEjectionSound() { Stop(ejectionSource); }
bool SoundManager::isEjectionSoundPlaying() const { return Playing(ejectionSource); }
void SoundManager::PlayLoadingSound() { Play(loadingSource, IsSoundOn()); }
void SoundManager::StopLoadingSound() { Stop(loadingSource); }
void SoundManager::PlayFireworkSound() { Play(fireworkSource, IsSoundOn()); }
void SoundManager::StopFireworkSound() { Stop(fireworkSource); }
void SoundManager::PlayMoveToTrashSound() { Play(moveToTrashSource, IsSoundOn()); }
void SoundManager::PlaySceenshootSound() { Play(screenshotSource, IsSoundOn()); }

void SoundManager::PlayMoveToGallerySound() {
  // The switch is checked here and again after the wait. If sound is off now, no routine starts,
  // and turning it on within the half second does not bring the sound back.
  if (moveToGallerySource && IsSoundOn()) StartRoutine(PlayDelayedClip(0.5f, moveToGallerySource));
}

// The source reference is held by value, so it stays valid as a reference across the wait, and
// Play tests it again before using it.
eng::Routine SoundManager::PlayDelayedClip(float delay, eng::Ref<eng::AudioSource> source) {
  co_await eng::WaitSeconds(delay);
  Play(source, IsSoundOn());
}

// Music and background sound share `musicSource`, so either stop method ends what either play
// method began.
void SoundManager::PlayMusicSound() { Play(musicSource, IsMusicOn()); }
void SoundManager::PlayBackgroundSound() {
  eng::log::info("*********Play background sound****************");
  Play(musicSource, IsMusicOn());
}
void SoundManager::StopMusicSound() { Stop(musicSource); }
void SoundManager::StopBackgroundSound() { Stop(musicSource); }
// Turns false as soon as the music switch is off, even if the source is still sounding; changing
// the switch does not itself stop the music here.
bool SoundManager::IsBackgroundPlaying() const { return musicSource && IsMusicOn() && Playing(musicSource); }

eng::GameObject* SoundManager::Create(eng::Transform* parent) {
  eng::GameObject* root = eng::CreateObject("SoundManager", parent);
  auto* sm = root->AddComponent<SoundManager>();
  struct Spec {
    // A pointer to member lets one loop fill every source field. A new sound needs a field in the
    // class and a row in the table; without the row its reference stays empty and its play method
    // does nothing.
    eng::Ref<eng::AudioSource> SoundManager::*field;
    const char* name;
    const char* clip;
    bool loop;
    float volume;
  };
  // The rows marked as looping (music, brush, ejection) keep sounding until their stop method is
  // called, so whoever starts one must also end it.
  static const Spec kSources[] = {
      {&SoundManager::buttonEfxSource, "buttonEfxSource", "Sounds/click", false, 0.9f},
      {&SoundManager::musicSource, "musicSource", "Sounds/music", true, 0.45f},
      {&SoundManager::fingerbuttonEfxSource, "fingerbuttonEfxSource", "Sounds/finger_click", false, 0.9f},
      {&SoundManager::brushSource, "brushSource", "Sounds/brush", true, 0.7f},
      {&SoundManager::ejectionSource, "ejectionSource", "Sounds/ejection", true, 0.7f},
      {&SoundManager::loadingSource, "loadingSource", "Sounds/loading", false, 0.8f},
      {&SoundManager::moveToGallerySource, "moveToGallerySource", "Sounds/move_to_gallery", false, 0.9f},
      {&SoundManager::moveToTrashSource, "moveToTrashSource", "Sounds/move_to_trash", false, 0.9f},
      {&SoundManager::screenshotSource, "screenshotSource", "Sounds/screenshot", false, 0.9f},
      {&SoundManager::showStickerSource, "showStickerSource", "Sounds/show_sticker", false, 0.8f},
      {&SoundManager::fireworkSource, "fireworkSource", "Sounds/firework", false, 0.8f},
      {&SoundManager::nailFlySource, "nailFlySource", "Sounds/nail_fly", false, 0.8f},
      {&SoundManager::itemUnlockedSource, "itemUnlockedSource", "Sounds/item_unlocked", false, 0.9f},
  };
  for (const Spec& s : kSources)
    sm->*(s.field) = CreateSoundSource(&root->transform(), s.name, s.clip, s.loop, s.volume);
  return root;
}

// Each source gets a child object of its own, so its clip, loop flag and volume are set
// independently of the others.
eng::AudioSource* CreateSoundSource(eng::Transform* parent, const char* name, const char* clip, bool loop,
                                    float volume) {
  eng::GameObject* child = eng::CreateObject(name, parent);
  auto* src = child->AddComponent<eng::AudioSource>();
  src->SetClip(eng::LoadClip(clip));
  src->SetLoop(loop);
  src->SetVolume(volume);
  return src;
}

// Lets any screen ask for the click without checking for a manager first; the sound switch still
// applies.
void PlayClick() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
}

}  // namespace nail
