/*
 * Flies the player's character from hover to crash. Update waits for the controller's gameStart to
 * turn gravity on, then answers each playfield touch with a lift, a sound and a tilt. A collision
 * sets isDead, which stops Update for good, and reports to the controller once.
 */
#include "game/minigames/flying/bird.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "game/minigames/flying/flappy_bird_sound_manager.h"
#include "game/minigames/flying/game_controller.h"

namespace nail {

void Bird::Start() {
  rb2d = gameObject().GetComponent<eng::Rigidbody2D>();
  if (transform().childCount() > 0)
    animation = transform().GetChild(0)->gameObject().GetComponent<eng::SkeletonAnimation>();
  // The upper bound is exclusive, so the draw gives 0 to 2 and must follow the size of kSkins.
  if (auto* a = animation.get()) a->SetSkin(kSkins[eng::Random::Range(0, 3)]);
  SetAnimation("fly", true);
  // Hovering: no gravity and no drift until the first touch.
  if (auto* rb = rb2d.get()) {
    rb->SetGravityScale(0);
    rb->SetVelocity({0, 0});
  }
}

void Bird::Update() {
  if (isDead) return;
  GameController* game = GameController::instance.get();
  if (!game) return;
  if (game->gameStart && !flying_) {
    flying_ = true;
    if (auto* rb = rb2d.get()) rb->SetGravityScale(gravityScale);
  }
  if (!GameController::TouchedPlayfield()) return;
  if (auto* s = FlappyBirdSoundManager::instance.get()) s->PlayScreenTouchSound();
  if (auto* rb = rb2d.get()) {
    // Clearing the speed first makes every touch lift by the same amount, however fast the fall
    // was.
    rb->SetVelocity({0, 0});
    rb->AddForce({0, upForce});
  }
  // The character tips up, then slowly down (its picture only: the body
  // keeps its rotation).
  if (transform().childCount() > 0) {
    eng::Transform& look = *transform().GetChild(0);
    // Drops the tilt still running from the last touch, or two sequences would fight over the
    // rotation. It finds it through the SetTarget call below.
    eng::tween::KillTweensOf(&look.gameObject());
    auto seq = eng::tween::NewSequence();
    seq->Append(eng::tween::LocalRotate(look, {0, 0, 10}, 1.0));
    seq->Append(eng::tween::LocalRotate(look, {0, 0, -10}, 1.0));
    seq->SetTarget(&look.gameObject());
  }
}

void Bird::OnCollisionEnter2D(const eng::Collision2D& c) {
  if (!isDead) {
    SetAnimation("fall", false);
    if (auto* rb = rb2d.get()) rb->SetVelocity({0, 0});
    isDead = true;
    if (auto* game = GameController::instance.get()) game->BirdDied();
  }
  // Outside the isDead check on purpose of order: a bird that hits a column first can still reach
  // a cloud later. If the first crash is the cloud itself, "die_idle" replaces "fall" at once.
  if (c.gameObject && (c.gameObject->name() == "cloud" || c.gameObject->name() == "cloud2"))
    SetAnimation("die_idle", true);
}

void Bird::SetAnimation(const char* name, bool loop) {
  if (auto* a = animation.get()) a->state().SetAnimation(0, name, loop);
}

}  // namespace nail
