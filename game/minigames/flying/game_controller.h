#pragma once
// The flying game ("FlappyBird"; the unlock panel loads it as "Flappybird",
// it reloads itself as "FlappyBird": scene names ignore letter case). The
// flyer hovers with a tap hint until the first touch; then it falls, every
// touch lifts it, and pairs of obstacles scroll in with a gap at a random
// height. Each gap passed scores; the first crash ends the flight and 1.5 s
// later the result shows: won with 10 points or more.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/minigames/common/mini_game_kit.h"

namespace eng {
class Button;
class Image;
class ParticleSystem;
}  // namespace eng

namespace nail {

class GameController : public eng::Component {
 public:
  static constexpr const char* kSceneName = "FlappyBird";
  static inline eng::Ref<GameController> instance;

  float scrollSpeed = -1.5f;
  int score = 0;
  int targetScore = 10;
  eng::Ref<eng::GameObject> lifeContainer;
  eng::Template heart;
  eng::Ref<eng::GameObject> guide;
  mini_game::Result result;  // resultPanel, backgroundPanel, pictures, fireWork, winFailAnimation
  eng::Ref<eng::Image> firstNum, secondNum;
  std::vector<eng::SpritePtr> numbs;
  eng::Ref<eng::GameObject> scoreBoard;
  eng::Ref<eng::ParticleSystem> particleSystem;
  std::vector<eng::Ref<eng::GameObject>> hearts;
  int lifeCount = 3;
  bool gameOver = false;
  bool gameStart = false;
  eng::Ref<eng::Button> backBtn;

  void BirdScored();
  void BirdDied();
  void ShowResultPanel(bool won);
  void BackToMainGame();
  void RefreshMiniGame();
  void UnloadScene();

  // A touch the game takes: a press this frame that is not on a button.
  static bool TouchedPlayfield();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  eng::Routine Dying();
};

// Registers the flying game's scene.
void RegisterFlyingGame();

}  // namespace nail
