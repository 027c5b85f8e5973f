#pragma once
// The puzzle's own sounds (see common/sound_player.h for the rules).
#include "game/minigames/common/sound_player.h"

namespace nail {

class PuzzleSoundManager : public SceneSoundPlayer<PuzzleSoundManager> {
 public:
  eng::Ref<eng::AudioSource> winEfxSource, failEfxSource, touchItemEfxSource, backgroundSource, correctSource,
      wrongSource, buttonClickSource, appearSource;

  void PlayBackgroundSound() { sound_player::PlayLoop(backgroundSource); }
  void PlayAppearSound() { sound_player::PlayEffect(appearSource); }
  void StopBackgroundSound() { sound_player::Stop(backgroundSource); }
  void PlayButtonClickSound() { sound_player::PlayEffect(buttonClickSource); }
  void PlayWinSound() { sound_player::PlayEffect(winEfxSource); }
  void PlayFailSound() { sound_player::PlayEffect(failEfxSource); }
  void PlayTouchItemSound() { sound_player::PlayEffect(touchItemEfxSource); }
  void PlayCorrectSound() { sound_player::PlayEffect(correctSource); }
  void PlayWrongSound() { sound_player::PlayEffect(wrongSource); }

  static eng::GameObject* Create(eng::Transform* parent = nullptr);
};

}  // namespace nail
