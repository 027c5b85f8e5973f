#pragma once
// Stand-ins for the mini-games until each one is built: a screen with the
// game's picture, "I won" and "Not this time", and the result card with
// play again and back. They keep the full mini-game contract (music,
// unlock on a win, replay through an interstitial, the return), so the
// whole unlock road can be walked now.
#include <string>

#include "engine/core/component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace nail {

class PlaceholderMiniGame : public eng::Component {
 public:
  // The name the game unloads and restarts itself by.
  std::string sceneName;
  eng::Ref<eng::Button> winBtn, loseBtn, replayBtn, resultBackBtn, miniGameBackBtn;
  eng::Ref<eng::GameObject> playPanel, resultPanel;
  eng::Ref<eng::Text> resultText;

  void Win();
  void Lose();

  void Start() override;

 private:
  bool unlocked_ = false;
};

// Registers the three bottle flip scenes with their stand-ins.
void RegisterPlaceholderMiniGames();

}  // namespace nail
