#pragma once
// The picture puzzle ("puzzle"): a random picture cut into 5, 6 or 8
// pieces. The outline (shadow) of every piece flies to its place on the
// board, the pieces drop into the scrolling tray in random order, and the
// child drags each one onto its place before the countdown runs out. All
// pieces placed frees the pending item.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/minigames/common/mini_game_kit.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace nail {

class PuzzleGameManager : public eng::Component {
 public:
  static constexpr const char* kSceneName = "puzzle";
  static inline eng::Ref<PuzzleGameManager> instance;

  // Scene set-up.
  eng::Ref<eng::GameObject> holder, scrollerContent;
  eng::Template imagePartPf, shadowPf;
  eng::Ref<eng::Image> firstNum, secondNum;
  eng::Ref<eng::Button> backBtn;
  mini_game::Result result;  // resultPanel, backgroundPanel, pictures, fireWork, winFailAnimation
  std::vector<eng::SpritePtr> numbs;
  eng::Ref<eng::GameObject> mainCanvas;
  // A piece in the tray fits this box (canvas units); on the board it has
  // its own size.
  eng::Vec2 trayCell{130, 230};

  // Game state.
  bool gameOver = false;
  std::vector<eng::SpritePtr> items;
  int timeout = 30;
  int numberOfPieces = 0;
  int numberOfFinishedPieces = 0;
  std::map<std::string, eng::Vec2> positionMap;
  std::map<int, int> timeoutMap{{5, 17}, {6, 20}, {8, 25}, {12, 25}};
  int currCountdownValue = 0;
  int pictureNumber = 0;

  std::vector<eng::SpritePtr> initSprites();
  void PieceMatched() { ++numberOfFinishedPieces; }
  void BackToMainGame();
  void RefreshMiniGame();
  void UnloadScene();
  void ClearTextures();
  // The board position of a piece ((0, 0) for an unknown name).
  eng::Vec2 TargetOf(const std::string& piece) const;

  // The picture numbers in the order a draw of 1 to 15 picks them.
  static const std::vector<int>& PictureNumbers();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadPositions();
  eng::Routine InitShadow();
  eng::Routine StartCountdown(int countdownValue);
  eng::Routine ShowResultPanel(bool won);
};

// Registers the "puzzle" scene.
void RegisterPuzzleGame();

}  // namespace nail
