/*
 * Runs a bottle-throwing game with a limited number of attempts and a countdown. A hint comes
 * first; a press or the hint's end starts play, and FixedUpdate then turns a press and release
 * into a throw and waits for the bottle to rest. OnRest judges the landing as a win or a lost
 * attempt, and a lost attempt leads to a reset or the end. The gameOver flag is shared by throws,
 * landing and countdown, so whichever ends the game first stops the others.
 */
#include "game/minigames/bottleflip/bottle_flip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/core/sound_manager.h"
#include "game/minigames/common/mini_game_kit.h"
#include "game/minigames/bottleflip/bottle_flip_sound_manager.h"
#include "game/unlock/mini_game.h"

namespace nail {

namespace {

BottleFlipSoundManager* Sounds() { return BottleFlipSoundManager::instance.get(); }

double Now() { return eng::World::current() ? eng::World::current()->time().time : 0; }

// A digit outside the sprite list is ignored and the old picture stays, as when the tens value of
// a number above 99 has no sprite.
void ShowDigit(const eng::Ref<eng::GameObject>& digit, const std::vector<eng::SpritePtr>& numbs, int d) {
  if (!digit || d < 0 || d >= static_cast<int>(numbs.size())) return;
  if (auto* sr = digit->GetComponent<eng::SpriteRenderer>()) sr->SetSprite(numbs[static_cast<size_t>(d)]);
}

}  // namespace

void BottleFlip::Start() {
  mini_game::Begin();
  if (Sounds()) Sounds()->PlayBackgroundSound();
  body = gameObject().GetComponent<eng::Rigidbody2D>();
  // One heart per life, 0.4 apart, so three lives stand at 0, 0.4 and 0.8. Without the heart
  // template or its container the lives still count, just without icons.
  for (int i = 0; i < lifeCount && heart && lifeContainer; ++i) {
    eng::GameObject* icon = eng::Instantiate(heart, &lifeContainer->transform());
    icon->transform().SetLocalPosition({0.4f * static_cast<float>(i), 0, 0});
    hearts.emplace_back(icon);
  }
  StartRoutine(StopGuide());
}

eng::Routine BottleFlip::StopGuide() {
  // An early press starts play at once, but the 60-second countdown begins only when the hint time
  // has passed.
  co_await eng::WaitSeconds(HintSeconds());
  if (guide) eng::Destroy(guide.get());
  gameStarted = true;
  EndHintShadow();
  StartRoutine(StartCountdown(60));
}

void BottleFlip::EndHintShadow() {
  if (bottleShadow) bottleShadow->SetActive(false);
}

void BottleFlip::Update() {
  if (eng::Input::GetPointer() && guide) {
    gameStarted = true;
    eng::Destroy(guide.get());
  }
}

void BottleFlip::FixedUpdate() {
  if (!gameStarted || gameOver) return;
  if (eng::Input::GetPointerDownForStep() && !isMouseDown) {
    if (guide) eng::Destroy(guide.get());
    isMouseDown = true;
    initialTime = static_cast<float>(Now());
    // This member first holds the press point; on release it is overwritten with the drag from
    // there to the release point.
    pos = eng::Vec3(eng::Input::pointerDownPositionForStep());
  }
  if (eng::Input::GetPointerUpForStep() && !isJumping) {
    isMouseDown = false;
    pos = eng::Vec3(eng::Input::pointerUpPositionForStep()) - pos;
    if (body) Throw();
  }
  BeforeLandingTest();
  // Spin and speed must both be below the threshold, so a bottle turning on the spot or sliding
  // upright is not yet at rest.
  if (isJumping && body && std::fabs(body->angularVelocity()) < RestThreshold() &&
      body->velocity().Length() < RestThreshold()) {
    // Cleared before the landing is judged, so each throw is judged once.
    isJumping = false;
    eng::log::info("Rotation: {}", transform().eulerAngles().z);
    OnRest();
  }
}

void BottleFlip::Throw() {
  // Capped at two seconds. In this method the time is only logged; the strength comes from the
  // drag distance.
  duration = std::min(static_cast<float>(Now()) - initialTime, 2.0f);
  eng::log::info("Duration is {}", duration);
  eng::log::info("PosX: {}", pos.x);
  eng::log::info("PosY: {}", pos.y);
  // The drag counts as a share of the screen, so the same gesture is equally strong at any
  // resolution: half the height adds half of yFactor. The absolute value makes the direction of
  // the drag irrelevant.
  const float forceY = yDefault + std::fabs(yFactor * pos.y / static_cast<float>(eng::Screen::height()));
  const float forceX = xDefault + std::fabs(xFactor * pos.x / static_cast<float>(eng::Screen::width()));
  eng::log::info("ForceY: {}", forceY);
  eng::log::info("ForceX: {}", forceX);
  // The sideways force is capped before it is scaled: 500 becomes 420 and then 126. The upward
  // force is capped at 550.
  body->AddForce({std::min(forceX, 420.0f) * 0.3f, std::min(forceY, 550.0f)});
  body->AddTorque(-rotationSpeed);
  body->SetAngularVelocity(0.1f);
  isJumping = true;
  // A release over the interface still throws the bottle but makes no flying sound.
  if (!IsPointerOverUIObject() && Sounds()) Sounds()->PlayBottleFlySound();
}

void BottleFlip::OnRest() {
  // Standing upright is not enough; the bottle must also be higher than the obstacle's position.
  // With no obstacle set, a landing counts as a lost attempt.
  if (IsBottleUp() && obstacle && bottlePosition().y > obstacle->transform().position().y) {
    ShowHaloCopy();
    eng::log::info("Won the game !!!!");
    // Set before the delayed result, so the countdown cannot end the game as a loss during the
    // wait.
    gameOver = true;
    StartRoutine(WonTheGame());
  } else {
    LoseAttempt();
  }
}

void BottleFlip::ShowHaloCopy() {
  if (!halloEffect) return;
  // A copy is shown and later destroyed, which leaves the template untouched. It takes the
  // bottle's position but not its tilt.
  eng::GameObject* copy = eng::Instantiate(halloEffect, playRoot ? &playRoot->transform() : nullptr);
  copy->transform().SetPosition(bottlePosition());
  copy->transform().SetRotation(eng::Quat::Identity());
  copy->SetActive(true);
  StartRoutine(TurnOffHalloEffect(copy));
}

void BottleFlip::LoseAttempt() {
  eng::log::info("The bottle stopped moving");
  --lifeCount;
  if (!hearts.empty()) {
    if (hearts.front()) eng::Destroy(hearts.front().get());
    // The first heart goes along with its list entry, keeping the icons in step with the lives
    // left.
    hearts.erase(hearts.begin());
  }
  if (lifeCount != 0) {
    StartRoutine(ResetBottlePosition());
  } else if (!gameOver) {
    gameOver = true;
    eng::log::info("Game Over...!");
    ShowResultPanel(false);
  }
}

bool BottleFlip::IsBottleUp() const {
  const float a = std::fabs(transform().eulerAngles().z);
  // Accepts less than 5 degrees of tilt to either side, where a slight negative tilt reads as just
  // under 360: 3 and 357 pass, 10 and 355 do not.
  return a < 5 || (a > 355 && a < 365);
}

eng::Vec3 BottleFlip::bottlePosition() const { return transform().position(); }

eng::Routine BottleFlip::StartCountdown(int countdownValue) {
  currCountdownValue = countdownValue;
  // Zero is shown for a full second as well, so a start value of 60 runs for 61 seconds and leaves
  // the loop at -1. If the game has already ended, the check below shows no second result.
  while (currCountdownValue >= 0 && !gameOver) {
    ShowDigit(firstNum, numbs, currCountdownValue / 10);
    ShowDigit(secondNum, numbs, currCountdownValue % 10);
    co_await eng::WaitSeconds(1);
    --currCountdownValue;
  }
  if (currCountdownValue <= 0 && !gameOver) {
    eng::log::info("Unload the scene");
    gameOver = true;
    ShowResultPanel(false);
  }
}

eng::Routine BottleFlip::WonTheGame() {
  if (Sounds()) Sounds()->PlayCorrectSound();
  // The same 1.5 seconds the halo stays, so the card appears as the halo goes.
  co_await eng::WaitSeconds(1.5);
  ShowResultPanel(true);
}

eng::Routine BottleFlip::TurnOffHalloEffect(eng::Ref<eng::GameObject> obj) {
  co_await eng::WaitSeconds(1.5);
  if (obj) eng::Destroy(obj.get());
}

eng::Routine BottleFlip::ResetBottlePosition() {
  if (Sounds()) Sounds()->PlayWrongSound();
  co_await eng::WaitSeconds(0.5);
  if (body) {
    body->MovePosition(originalPosition);
    body->MoveRotation(0);
    // Without clearing both velocities the bottle would carry its old motion on from the starting
    // place.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetPosition(originalPosition);
  }
  // The transform is set along with the body so the two agree, and AfterReset runs only once the
  // bottle is back.
  transform().SetPosition({originalPosition.x, originalPosition.y, 0});
  transform().SetRotation(eng::Quat::Identity());
  AfterReset();
}

void BottleFlip::ShowResultPanel(bool won) {
  // A win shows once per game, whatever calls in the same frame: a second
  // call would pop the card again and free a second item.
  if (won && unlockCount_ > 0) return;
  if (Sounds()) won ? Sounds()->PlayWinSound() : Sounds()->PlayFailSound();
  if (won) ++unlockCount_;
  mini_game::ShowResult({.resultPanel = resultPanel,
                         .backgroundPanel = backgroundPanel,
                         .winFailAnimation = winFailAnimation,
                         .fireWork = fireWork,
                         .gameOverSprite = gameOverSprite,
                         .congratulationSprite = congratulationSprite},
                        won);
  // The room's fireworks wait for the win instead of starting when shown.
  if (won && fireWork) fireWork->Play();
}

void BottleFlip::BackToMainGame() {
  if (Sounds()) Sounds()->PlayButtonClickSound();
  UnloadScene();
}

void BottleFlip::UnloadScene() {
  if (Sounds()) {
    // The sounds are stopped before the scene is left, so neither plays on into the main game.
    Sounds()->StopBackgroundSound();
    Sounds()->StopBottleFlySound();
  }
  mini_game::Return(sceneName);
}

void BottleFlip::RefreshMiniGame() {
  if (Sounds()) Sounds()->PlayButtonClickSound();
  mini_game::Replay(sceneName);
}

bool BottleFlip::IsPointerOverUIObject() const {
  eng::EventSystem* events = eng::EventSystem::current();
  // Uses the release point of the current step, which fits its call from Throw. Without an event
  // system the answer is false.
  return events && events->IsPointerOverUIObject(eng::Input::pointerUpPositionForStep());
}

}  // namespace nail
