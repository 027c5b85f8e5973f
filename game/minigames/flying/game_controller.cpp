/*
 * Runs one flight from the first touch to the result. The scene builder fills in the references,
 * Start shows the lives and a zero score, and Update waits for the touch that sets gameStart. From
 * then on the flight reports in through BirdScored and BirdDied, and Dying sets gameOver after a
 * pause and picks the result by comparing score with targetScore.
 */
#include "game/minigames/flying/game_controller.h"

#include "engine/anim/particle_system.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/singleton.h"
#include "game/minigames/flying/flappy_bird_sound_manager.h"
#include "game/unlock/mini_game.h"

namespace nail {

namespace {

FlappyBirdSoundManager* Sounds() { return FlappyBirdSoundManager::instance.get(); }

}  // namespace

bool GameController::TouchedPlayfield() {
  if (!eng::Input::GetPointerDown()) return false;
  auto* es = eng::EventSystem::current();
  // Without an event system there is no UI to ask, so any press counts.
  return !(es && es->IsPointerOverUIObject());
}

void GameController::Awake() { BecomeSingleton(instance, this); }

void GameController::OnDestroy() { ReleaseSingleton(instance, this); }

void GameController::Start() {
  score = 0;
  mini_game::Begin();
  if (auto* s = Sounds()) s->PlayBackgroundSound();
  // With no template or container the loop ends at once and the game runs without hearts.
  for (int i = 0; i < lifeCount && heart && lifeContainer; ++i) {
    eng::GameObject* h = eng::Instantiate(heart, &lifeContainer->transform());
    h->transform().SetLocalPosition({0.4f * static_cast<float>(i), 0, 0});
    mini_game::OnLayer(h);
    hearts.emplace_back(h);
  }
  mini_game::ShowNumber(firstNum, secondNum, numbs, score);
  mini_game::BindButtons(this, backBtn, result);
}

void GameController::Update() {
  if (gameStart || !TouchedPlayfield()) return;
  if (guide) guide->SetActive(false);
  gameStart = true;
}

void GameController::BirdScored() {
  if (gameOver) return;
  if (auto* s = Sounds()) s->PlayPassColumnSound();
  ++score;
  mini_game::ShowNumber(firstNum, secondNum, numbs, score);
  // Tests for equality, so the celebration plays once, at the tenth gap; later gaps just add to
  // the score.
  if (score != targetScore) return;
  if (auto* p = particleSystem.get()) p->Play();
  if (auto* board = scoreBoard.get()) {
    eng::Ref<eng::ParticleSystem> burst = particleSystem;
    auto seq = eng::tween::NewSequence();
    seq->Insert(0, eng::tween::Scale(board->transform(), 1.0f, 0.7));
    seq->Insert(0.5, eng::tween::Scale(board->transform(), 0.8f, 0.7));
    seq->SetTarget(board);
    // The sequence ends at 0.5 + 0.7 = 1.2 s and then stops the confetti. The lambda holds a Ref,
    // which yields null if the particles are gone by then.
    seq->OnComplete([burst] {
      if (auto* p = burst.get()) p->Stop();
    });
  }
}

void GameController::BirdDied() {
  eng::log::info("Game over!...");
  if (gameOver) return;
  if (auto* s = Sounds()) s->PlayCrashSound();
  StartRoutine(Dying());
}

eng::Routine GameController::Dying() {
  co_await eng::WaitSeconds(1.5);
  if (auto* s = Sounds()) s->StopCrashSound();
  gameOver = true;
  if (score < targetScore) {
    score = 0;
    ShowResultPanel(false);
  } else {
    ShowResultPanel(true);
  }
}

void GameController::ShowResultPanel(bool won) {
  if (auto* s = Sounds()) won ? s->PlayWinSound() : s->PlayFailSound();
  eng::log::info("FlappyBird: {}", won ? "won" : "lost");
  mini_game::ShowResult(result, won);
}

void GameController::BackToMainGame() {
  if (auto* s = Sounds()) s->PlayButtonClickSound();
  UnloadScene();
}

void GameController::UnloadScene() {
  if (auto* s = Sounds()) {
    s->StopBackgroundSound();
    // The player may leave during the 1.5 s in which Dying has not yet stopped this sound.
    s->StopCrashSound();
  }
  mini_game::Return(kSceneName);
}

void GameController::RefreshMiniGame() {
  if (auto* s = Sounds()) s->PlayButtonClickSound();
  mini_game::Replay(kSceneName);
}

}  // namespace nail
