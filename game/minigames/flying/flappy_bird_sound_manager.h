/*
 * Adds three effects to the shared per-scene player, all started through the sound switch. The
 * crash sound can also be cut short, which the other two have no call for.
 */
#pragma once
// The flying game's own sounds (see common/sound_player.h for the rules).
#include "game/minigames/common/sound_player.h"

namespace nail {

class FlappyBirdSoundManager : public SceneSoundPlayer<FlappyBirdSoundManager> {
 public:
  eng::Ref<eng::AudioSource> screenTouchSource, passColumnSource, crashSource;

  void PlayScreenTouchSound() { sound_player::PlayEffect(screenTouchSource); }
  void PlayPassColumnSound() { sound_player::PlayEffect(passColumnSource); }
  void PlayCrashSound() { sound_player::PlayEffect(crashSource); }
  void StopCrashSound() { sound_player::Stop(crashSource); }

  static eng::GameObject* Create(eng::Transform* parent = nullptr);
};

}  // namespace nail
