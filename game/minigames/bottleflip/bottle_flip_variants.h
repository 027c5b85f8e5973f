#pragma once
// The two other bottle flips, each the plain game with a few steps changed.
//
// BottleFlipStair ("flipbottlestair"): every upright landing above the
// reference object's origin is a step reached: the halo shows, the bottle
// starts from there from now on, no attempt is lost; resting upright above
// y = 0.9 wins. A looser rest test (0.1) since steps are narrow.
//
// BottleFlipSkateBoard ("flipbottleskateboard"): the target is a skateboard
// that rolls when hit; the bottle must rest upright more than 0.3 above the
// board's origin, and the board goes back to its start with the bottle after
// each lost attempt.
#include "game/minigames/bottleflip/bottle_flip.h"

namespace nail {

class BottleFlipStair : public BottleFlip {
 public:
  // The scene's one halo, moved and shown at each step (hides the plain
  // game's halo template of the same name).
  eng::Ref<eng::GameObject> halloEffect;

  eng::Routine WonTheGame() override;
  eng::Routine StopHalloEffect();

 protected:
  double HintSeconds() const override { return 3; }
  void EndHintShadow() override;
  float RestThreshold() const override { return 0.1f; }
  void BeforeLandingTest() override;
  void OnRest() override;
};

class BottleFlipSkateBoard : public BottleFlip {
 public:
  eng::Vec2 skateBoardOriginalPosition;

 protected:
  void Start() override;
  double HintSeconds() const override { return 3; }
  void EndHintShadow() override;
  void OnRest() override;
  void AfterReset() override;
};

}  // namespace nail
