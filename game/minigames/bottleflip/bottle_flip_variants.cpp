/*
 * Changes the rules for what happens once the bottle comes to rest in two variants of the bottle
 * flip. In both, OnRest is the judge: a failed test goes to LoseAttempt and returns, while a pass
 * carries on towards WonTheGame. The stairs can pass many times before winning, moving the start
 * point up each time, whereas the skateboard wins on its first pass and has a target that must be
 * put back after a loss.
 */
#include "game/minigames/bottleflip/bottle_flip_variants.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "game/minigames/bottleflip/bottle_flip_sound_manager.h"

namespace nail {

namespace {

BottleFlipSoundManager* Sounds() { return BottleFlipSoundManager::instance.get(); }

void DestroyShadow(eng::Ref<eng::GameObject>& shadow) {
  if (shadow) eng::Destroy(shadow.get());
}

}  // namespace

void BottleFlipStair::EndHintShadow() { DestroyShadow(bottleShadow); }

void BottleFlipStair::BeforeLandingTest() {
  // Clears the halo of the previous step once the bottle is in the air again, without waiting for
  // StopHalloEffect.
  if (isJumping && halloEffect) halloEffect->SetActive(false);
}

void BottleFlipStair::OnRest() {
  // A missing obstacle counts as a loss, since there is no height to compare with.
  if (!(IsBottleUp() && obstacle && bottlePosition().y > obstacle->transform().position().y)) {
    LoseAttempt();
    return;
  }
  const eng::Vec3 at = bottlePosition();
  if (halloEffect) {
    halloEffect->transform().SetPosition(at);
    halloEffect->SetActive(true);
    StartRoutine(StopHalloEffect());
  }
  // The step becomes the new start before the win test, so a later failed flip goes on from here.
  originalPosition = at.xy();
  if (Sounds()) Sounds()->PlayCorrectSound();
  if (at.y > 0.9f) {
    eng::log::info("Won the game !!!!");
    // Set at once, while the panel waits 1.5 s in WonTheGame, so the game already counts as over
    // during the pause.
    gameOver = true;
    StartRoutine(WonTheGame());
  }
}

eng::Routine BottleFlipStair::WonTheGame() {
  co_await eng::WaitSeconds(1.5);
  ShowResultPanel(true);
}

eng::Routine BottleFlipStair::StopHalloEffect() {
  co_await eng::WaitSeconds(1.5);
  if (halloEffect) halloEffect->SetActive(false);
}

void BottleFlipSkateBoard::Start() {
  skateBoardOriginalPosition = {1.28f, -3.02f};
  BottleFlip::Start();
}

void BottleFlipSkateBoard::EndHintShadow() { DestroyShadow(bottleShadow); }

void BottleFlipSkateBoard::OnRest() {
  // With the board at its start height of -3.02 the bottle has to rest above about -2.72.
  const bool high = obstacle && static_cast<double>(bottlePosition().y) >
                                    static_cast<double>(obstacle->transform().position().y) + 0.3;
  if (!(IsBottleUp() && high)) {
    LoseAttempt();
    return;
  }
  ShowHaloCopy();
  gameOver = true;
  StartRoutine(WonTheGame());
  eng::log::info("Won the game !!!!");
}

void BottleFlipSkateBoard::AfterReset() {
  if (!obstacle) return;
  if (auto* board = obstacle->GetComponent<eng::Rigidbody2D>()) {
    // The board may still be rolling or spinning, so its motion is cleared before it is moved;
    // otherwise it would drift off from the start position.
    board->SetVelocity({0, 0});
    board->SetAngularVelocity(0);
    board->SetPosition(skateBoardOriginalPosition);
    board->SetRotation(0);
  }
  obstacle->transform().SetPosition({skateBoardOriginalPosition.x, skateBoardOriginalPosition.y, 0});
  obstacle->transform().SetRotation(eng::Quat::Identity());
}

}  // namespace nail
