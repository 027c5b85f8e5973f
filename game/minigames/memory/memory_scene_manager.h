#pragma once
// The memory game ("memory"): 2 to 6 pairs of nail pictures dealt face up,
// shown for two seconds and turned face down; the child turns two cards at
// a time and must find every pair before the countdown runs out. A match
// pulses for a second, a mismatch turns both back after a second and blocks
// touches until then. Winning frees the pending item.
//
// Cards are world objects seen through the board's own camera and picked by
// a ray from the pointer; a touch over the screen's buttons or the result
// panel never reaches them.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/minigames/common/mini_game_kit.h"

namespace eng {
class Button;
class Camera;
class Image;
}  // namespace eng

namespace nail {

class MemorySceneManager : public eng::Component {
 public:
  static constexpr const char* kSceneName = "memory";

  // Scene set-up.
  eng::Ref<eng::Image> firstNum, secondNum;
  std::vector<eng::SpritePtr> numbs;
  eng::Template nailPf;  // child 0 the back, child 1 the face
  eng::Ref<eng::GameObject> refNail;
  std::vector<eng::SpritePtr> nails;
  eng::Ref<eng::GameObject> halloEffectContainer;
  mini_game::Result result;  // resultPanel, backgroundPanel, pictures, fireWork, winFailAnimation
  eng::Template halloEffect;
  eng::Ref<eng::Button> backBtn;
  eng::Ref<eng::Camera> memoryCamera;

  // Game state.
  int count = 0;
  int timeout = 0;
  int rowCount = 0, columnCount = 0;
  float xSpace = 0.5f, ySpace = 0.5f;
  float xStart = 0, yStart = 0;
  float scale = 1;
  float pfWidth = 0, pfHeight = 0;
  std::vector<int> skipIndexs;
  bool gameOver = false;
  std::vector<eng::Ref<eng::GameObject>> cards;
  std::vector<eng::Ref<eng::GameObject>> openedCards;
  eng::Ref<eng::GameObject> firstOpen;
  std::map<int, int> rowTime{{2, 5}, {3, 15}, {4, 20}, {5, 25}, {6, 35}};
  bool isProcessing = false;
  int currCountdownValue = 0;

  void CastRay();
  void FlipTheCard(eng::GameObject* obj);
  bool IsAnimating(eng::GameObject* obj) const;
  std::vector<eng::SpritePtr> GetRandomSprites(int pairCount);
  eng::SpritePtr GetRandomNail();
  void UpdateReferenceNail();
  void InitBoard2();
  void InitBoard3();
  void InitBoard4();
  void InitBoard5();
  void InitBoard6();
  void ShowResultPanel(bool won);
  void BackToMainGame();
  void RefreshMiniGame();
  void UnloadScene();

  // Where the card of grid cell (row, column) goes.
  eng::Vec3 CellPosition(int row, int column) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Deal();
  bool IsOpened(const eng::GameObject* obj) const;
  eng::Routine RotateBack();
  eng::Routine FlipBothCard(eng::Ref<eng::GameObject> obj1, eng::Ref<eng::GameObject> obj2);
  eng::Routine TurnOffHaloEffect(eng::Ref<eng::GameObject> halo);
  eng::Routine StartCountdown(int countdownValue);
};

// Registers the "memory" scene.
void RegisterMemoryGame();

}  // namespace nail
