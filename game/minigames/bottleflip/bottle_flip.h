#pragma once
// The bottle flip mini-game: drag anywhere and let go, the bottle is thrown
// up and to the right with a force that grows with the drag and a fixed
// spin; coming to rest upright on top of the target wins the locked item.
// Five attempts, a 60-second countdown.
//
// BottleFlip sits on the bottle (with its Rigidbody2D). The stairs and the
// skateboard games derive from it and change only the steps they differ in
// (the virtual hooks below), so the throw, the countdown, the lives, the
// result panel and the way back are one code.
//
// Input, the throw and the landing run in FixedUpdate, one physics step at a
// time; presses and releases are latched for the step (eng::Input's
// ...ForStep), so a tap in a frame that runs no step is not lost.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {
class Button;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng

namespace nail {

class BottleFlip : public eng::Component {
 public:
  eng::Vec2 originalPosition;
  float xDefault = 100;
  float yDefault = 400;
  float xFactor = 200;
  float yFactor = 100;
  int lifeCount = 5;
  eng::Ref<eng::GameObject> firstNum;
  eng::Ref<eng::GameObject> secondNum;
  std::vector<eng::SpritePtr> numbs;
  eng::Template halloEffect;
  eng::Ref<eng::GameObject> guide;
  eng::Ref<eng::GameObject> bottleShadow;
  eng::Ref<eng::GameObject> resultPanel;
  eng::Ref<eng::GameObject> backgroundPanel;
  eng::SpritePtr congratulationSprite;
  eng::SpritePtr gameOverSprite;
  eng::Ref<eng::Rigidbody2D> body;
  bool isJumping = false;
  float initialTime = 0;
  float duration = 0;
  float rotationSpeed = 100;
  bool isMouseDown = false;
  eng::Ref<eng::GameObject> obstacle;
  eng::Template heart;
  eng::Ref<eng::GameObject> lifeContainer;
  eng::Ref<eng::ParticleSystem> fireWork;
  eng::Ref<eng::SkeletonAnimation> winFailAnimation;
  std::vector<eng::Ref<eng::GameObject>> hearts;
  eng::Vec3 pos;
  bool gameStarted = false;
  bool gameOver = false;
  int currCountdownValue = 0;

  // Scene wiring (not game state): the name the game unloads and restarts
  // itself by, and where objects made during play go (so they leave with
  // the scene, never with the host screen that stays active underneath).
  std::string sceneName = "flipbottle";
  eng::Ref<eng::GameObject> playRoot;

  bool IsBottleUp() const;
  void ShowResultPanel(bool won);
  void BackToMainGame();
  void RefreshMiniGame();
  void UnloadScene();
  bool IsPointerOverUIObject() const;

  eng::Routine StopGuide();
  eng::Routine StartCountdown(int countdownValue);
  virtual eng::Routine WonTheGame();
  eng::Routine TurnOffHalloEffect(eng::Ref<eng::GameObject> obj);
  eng::Routine ResetBottlePosition();

  // How many times ShowResultPanel(true) freed the pending item (0 or 1).
  int unlockCount() const { return unlockCount_; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // What the variants change.
  virtual double HintSeconds() const { return 2.5; }
  // The hint's end: the shadow goes.
  virtual void EndHintShadow();
  // Both speeds must be below this for the bottle to count as at rest.
  virtual float RestThreshold() const { return 0.01f; }
  // Each step of a throw, before the landing test.
  virtual void BeforeLandingTest() {}
  // The bottle has come to rest: a success, a step, or a lost attempt.
  virtual void OnRest();
  // After ResetBottlePosition has put the bottle back.
  virtual void AfterReset() {}

  // A lost attempt: one heart less; the reset, or the "Fail" result after the last.
  void LoseAttempt();
  // The halo copy at the bottle, for 1.5 s.
  void ShowHaloCopy();
  eng::Vec3 bottlePosition() const;

 private:
  void Throw();
  int unlockCount_ = 0;
};

}  // namespace nail
