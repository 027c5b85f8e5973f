#pragma once
// Pieces every mini-game screen is made of: its own camera over the screen
// underneath, the countdown or score digits, the result panel with its
// character, fireworks, home and replay buttons.
//
// A mini-game draws its world objects on kMiniGameLayer, seen only by its own
// camera, so the decorating screen's surviving objects (its camera,
// background, the shrunken hand) never show through.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/selectable.h"

namespace eng {
class Button;
class Camera;
class Image;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace eng

namespace nail::mini_game {

inline constexpr int kMiniGameLayer = 9;

// A camera drawn over every other one, clearing to `background`, that sees
// only kMiniGameLayer (and the canvases that name it).
eng::Camera* CreateCamera(const char* name, eng::Vec3 position, eng::Color background);
// Puts an object and its subtree on the mini-game layer (for objects made
// during play: cards, obstacles, halos).
void OnLayer(eng::GameObject* object);
// Every root of the scene being built, with their subtrees.
void SceneOnLayer();

// The ten digit pictures, 0 to 9.
std::vector<eng::SpritePtr> LoadDigits();
// Tens and units of value (0..99) on the two digit images; the tens digit is
// shown as 0 below ten, as on a stopwatch.
void ShowNumber(const eng::Ref<eng::Image>& firstNum, const eng::Ref<eng::Image>& secondNum,
                const std::vector<eng::SpritePtr>& numbs, int value);
struct DigitPair {
  eng::Ref<eng::GameObject> plate;
  eng::Ref<eng::Image> firstNum, secondNum;
};
// A round plate with an icon ("UI/minigames/timer" or ".../score") and the
// two digits, at pos of the parent's top edge.
DigitPair CreateDigitPlate(eng::Transform* parent, const std::string& name, const std::string& plate, eng::Vec2 pos);

// The countdown loop: shows `value` on the digits, waits a second and
// counts down, while value >= 0 and the game is not over. The caller reads
// the time-out afterwards: value <= 0 and still not over. Both are fields of
// the component that runs the routine, so they outlive it.
eng::Routine CountDown(int& value, const bool& gameOver, const eng::Ref<eng::Image>& firstNum,
                       const eng::Ref<eng::Image>& secondNum, const std::vector<eng::SpritePtr>& numbs);

// What showing the result touches (the fields every game's controller has).
struct Result {
  eng::Ref<eng::GameObject> resultPanel, backgroundPanel;
  eng::Ref<eng::SkeletonAnimation> winFailAnimation;
  eng::Ref<eng::ParticleSystem> fireWork;
  eng::SpritePtr gameOverSprite, congratulationSprite;
  eng::Ref<eng::Button> homeBtn, replayBtn;
};
// Builds the hidden result panel on a canvas (full-screen, it takes every
// touch), and the fireworks in front of it, seen by `camera`.
Result CreateResultPanel(eng::Transform* canvas, eng::Camera* camera);
// Shows the panel: on a win the fireworks and the "Win" character and the
// pending item unlocked (once per call: callers call it once per game), on a
// loss the "Fail" one; the result picture, and the card popping from 0.01 to
// full size in 0.5 s. Sounds are the caller's.
void ShowResult(const Result& r, bool won);

// The back button and the result's home button call game.BackToMainGame,
// the replay button game.RefreshMiniGame (while the game lives).
template <class Game>
void BindButtons(Game* game, const eng::Ref<eng::Button>& backBtn, const Result& r) {
  eng::Ref<Game> self(game);
  auto bind = [self](const eng::Ref<eng::Button>& b, void (Game::*f)()) {
    if (auto* button = b.get())
      button->onClick.AddListener([self, f] {
        if (self) (self.get()->*f)();
      });
  };
  bind(backBtn, &Game::BackToMainGame);
  bind(r.homeBtn, &Game::BackToMainGame);
  bind(r.replayBtn, &Game::RefreshMiniGame);
}

}  // namespace nail::mini_game
