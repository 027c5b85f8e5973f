/*
 * Declares the component that holds the screen's object handles and the current shape. The scene
 * builder fills the public handles, Awake looks up the nails and the hand by tag, and the private
 * helpers serve the button callbacks.
 */
#pragma once
// The nail chooser: the chosen hand with five nails and seven shapes to try.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/enums.h"

namespace eng {
class Button;
class ParticleSystem;
}  // namespace eng

namespace nail {

class BaseScene;

class NailChooser : public eng::Component {
 public:
  eng::Ref<eng::GameObject> canvasObj;
  eng::Ref<eng::GameObject> babyNail, ringNail, middleNail, indexNail, thumbNail;
  eng::Ref<eng::GameObject> hand;
  eng::Ref<eng::Button> ovalNailBtn, squovalNailBtn, roundNailBtn, squareNailBtn, mong4NailBtn, mong5NailBtn,
      mong6NailBtn;
  eng::Ref<eng::GameObject> nailChooserToolPanel;
  eng::Ref<eng::GameObject> loadingSceneAnimation;
  eng::Ref<eng::Button> backBtn, nextBtn;
  std::vector<eng::Ref<eng::ParticleSystem>> particles;
  // Makes a guide hand under the given parent. It may be empty, in which case no guide is shown; a
  // null result is also handled.
  std::function<eng::GameObject*(eng::Transform*)> handGuidePf;
  // Vertical travel of the tool panel in screen units, set in Awake and used in Start.
  float moveY = 0;

  HandType handType() const { return handType_; }
  NailType GetSelectedNailType() const { return selectedNailType_; }
  void UpdateNailType(NailType nailType);

  void Awake() override;
  void Start() override;

 private:
  eng::Button* ButtonOf(NailType t) const;
  void ShowToolGuide();
  void Leave(const char* scene);
  HandType handType_ = HandType::YELLOW;
  // Must agree with the value Awake stores in GameData and the button it highlights.
  NailType selectedNailType_ = NailType::OVAL;
  eng::Ref<BaseScene> base_scene_;
};

}  // namespace nail
