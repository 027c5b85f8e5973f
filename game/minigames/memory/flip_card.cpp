/*
 * Turns a card by stepping its y angle in a routine and draws the back or the face by the sign of
 * that angle's cosine. The flag isAnimationProcessing stays set for the whole turn, and isFaceUp
 * changes at its end, so during a turn it still tells the side the card started from.
 */
#include "game/minigames/memory/flip_card.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace nail {

void FlipCard::Awake() {
  angle_ = isFaceUp ? FLIP_LIMIT_DEGREE : 0;
  Apply();
}

void FlipCard::FlipTheCard() {
  if (isAnimationProcessing) return;
  StartRoutine(flip());
}

eng::Routine FlipCard::flip() {
  isAnimationProcessing = true;
  bool done = false;
  while (!done) {
    const float dt = static_cast<float>(eng::World::current()->time().deltaTime);
    const float step = rotateDegreePerSecond * dt * 2 * (isFaceUp ? -1.0f : 1.0f);
    // Adding 360 wraps a step below zero to a large angle, so one test catches both ends. Going
    // down from 2 by 6 gives 356, which is over 180, and the step is undone, leaving 2.
    angle_ = std::fmod(angle_ + step + 360.0f, 360.0f);
    if (angle_ > FLIP_LIMIT_DEGREE) {
      angle_ = std::fmod(angle_ - step + 360.0f, 360.0f);
      done = true;
    }
    Apply();
    co_await eng::WaitSeconds(0.005);
  }
  isFaceUp = !isFaceUp;
  isAnimationProcessing = false;
}

void FlipCard::Apply() {
  eng::Transform& t = transform();
  t.SetLocalEulerAngles({0, angle_, 0});
  // No back-face culling in a 2D renderer: pick the side by the turn.
  const bool faceShown = std::cos(angle_ * 3.14159265f / 180.0f) < 0;
  if (t.childCount() < 2) return;
  if (auto* back = t.GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>()) back->SetEnabled(!faceShown);
  if (auto* face = t.GetChild(1)->gameObject().GetComponent<eng::SpriteRenderer>()) face->SetEnabled(faceShown);
}

}  // namespace nail
