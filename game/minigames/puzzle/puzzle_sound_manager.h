/*
 * Adds the puzzle's own effect sources to the shared scene sound player and gives each a play
 * method that forwards to sound_player::PlayEffect; Create sets up the object that holds them.
 */
#pragma once
// The puzzle's own sounds (see common/sound_player.h for the rules).
#include "game/minigames/common/sound_player.h"

namespace nail {

class PuzzleSoundManager : public SceneSoundPlayer<PuzzleSoundManager> {
 public:
  eng::Ref<eng::AudioSource> touchItemEfxSource, correctSource, wrongSource, appearSource;

  void PlayAppearSound() { sound_player::PlayEffect(appearSource); }
  void PlayTouchItemSound() { sound_player::PlayEffect(touchItemEfxSource); }
  void PlayCorrectSound() { sound_player::PlayEffect(correctSource); }
  void PlayWrongSound() { sound_player::PlayEffect(wrongSource); }

  static eng::GameObject* Create(eng::Transform* parent = nullptr);
};

}  // namespace nail
