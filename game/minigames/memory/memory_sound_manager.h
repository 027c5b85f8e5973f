#pragma once
// The memory game's own sounds (see common/sound_player.h for the rules).
#include "game/minigames/common/sound_player.h"

namespace nail {

class MemorySoundManager : public SceneSoundPlayer<MemorySoundManager> {
 public:
  eng::Ref<eng::AudioSource> winEfxSource, failEfxSource, touchItemEfxSource, correctSource, wrongSource,
      backgroundSource, buttonClickSource;

  void PlayBackgroundSound() { sound_player::PlayLoop(backgroundSource); }
  void StopBackgroundSound() { sound_player::Stop(backgroundSource); }
  void PlayButtonClickSound() { sound_player::PlayEffect(buttonClickSource); }
  void PlayWinSound() { sound_player::PlayEffect(winEfxSource); }
  void PlayFailSound() { sound_player::PlayEffect(failEfxSource); }
  void PlayTouchItemSound() { sound_player::PlayEffect(touchItemEfxSource); }
  void PlayCorrectSound() { sound_player::PlayEffect(correctSource); }
  void PlayWrongSound() { sound_player::PlayEffect(wrongSource); }

  // The player's object with every source and its clip.
  static eng::GameObject* Create(eng::Transform* parent = nullptr);
};

}  // namespace nail
