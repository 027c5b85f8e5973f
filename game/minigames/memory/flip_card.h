#pragma once
// One memory card. It lies face up when its y rotation is 180 degrees and
// face down at 0; a turn sweeps 360 degrees a second and stops at the last
// step that stays within 0..180, so it takes about half a second. The card
// shows its back or its face (children 0 and 1) by the side that faces the
// camera.
#include "engine/core/component.h"

namespace nail {

class FlipCard : public eng::Component {
 public:
  static constexpr float FLIP_LIMIT_DEGREE = 180.0f;
  float rotateDegreePerSecond = 180;
  bool isFaceUp = true;
  bool isAnimationProcessing = false;

  bool isAnimating() const { return isAnimationProcessing; }
  // Starts a turn (ignored while one runs).
  void FlipTheCard();
  // The card's turn, 0 (back shown) to 180 (face shown).
  float yAngle() const { return angle_; }

 protected:
  void Awake() override;

 private:
  eng::Routine flip();
  void Apply();
  float angle_ = 180;
};

}  // namespace nail
