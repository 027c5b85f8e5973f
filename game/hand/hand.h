#pragma once
// The decorated hand: one scene-surviving object with the hand picture, five
// nails (picture, shadow, paint canvas) and five nail buttons. It moves
// between the whole hand (small, upper middle of the screen) and one finger
// brought close for painting, always by tweens.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/enums.h"

namespace nail {

class Hand : public eng::Component {
 public:
  static eng::Ref<Hand> instance;

  // Thumb, index, middle, ring, baby.
  std::array<eng::Ref<eng::GameObject>, 5> nailButtons;
  // Builds a guide hand under the given canvas.
  std::function<eng::GameObject*(eng::Transform*)> handGuidePf;
  eng::Ref<eng::GameObject> mainCanvas;

  bool isFullHand() const { return isFullHand_; }
  void setIsFullHand(bool v) { isFullHand_ = v; }

  void ShowNailButtons(bool isShow);
  void ShowFinger(const Finger::Config& config);
  // Zoom out and go on to the hand decorator.
  void ShowFullHand(bool enableButton, eng::GameObject* loadingAnimation);
  // Zoom out and stay; `config` is not used.
  void ShowFullHand(const Finger::Config& config, bool showNailButton, bool isMoveToHandDecor);
  void ShowPaintHandGuilde(const std::string& identity);

  // True while a zoom is under way.
  bool isMoving() const { return moving_ > 0; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::GameObject* NewGuide();
  void PlayOpening();
  bool isFullHand_ = false;
  bool opened_ = false;
  int moving_ = 0;
};

}  // namespace nail
