#pragma once
// The memory game's own sounds (see common/sound_player.h for the rules).
#include "game/minigames/common/sound_player.h"

namespace nail {

class MemorySoundManager : public SceneSoundPlayer<MemorySoundManager> {
 public:
  eng::Ref<eng::AudioSource> touchItemEfxSource, correctSource, wrongSource;

  void PlayTouchItemSound() { sound_player::PlayEffect(touchItemEfxSource); }
  void PlayCorrectSound() { sound_player::PlayEffect(correctSource); }
  void PlayWrongSound() { sound_player::PlayEffect(wrongSource); }

  // The player's object with every source and its clip.
  static eng::GameObject* Create(eng::Transform* parent = nullptr);
};

}  // namespace nail
