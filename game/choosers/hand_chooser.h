#pragma once
// The first screen after home: seven hands (skins) to pick from.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/enums.h"

namespace eng {
class Button;
class ScrollRect;
}  // namespace eng

namespace nail {

class BaseScene;

class HandChooser : public eng::Component {
 public:
  eng::Ref<eng::Button> homeBtn, galleryBtn, prevBtn, nextBtn;
  eng::Ref<eng::Button> yellowHandBtn, whiteHandBtn, frecklyHandBtn, injuryHandBtn, brownHandBtn, brokenHandBtn,
      blackHandBtn;
  eng::Ref<eng::GameObject> canvasObj;
  eng::Ref<eng::GameObject> loadingSceneAnimation;
  eng::Ref<eng::GameObject> canvas;  // the gallery panel opens under it
  // Builds the gallery panel under the canvas; unset until the gallery exists.
  std::function<eng::GameObject*(eng::Transform*)> galleryPanelPf;
  // The row of hands that prev and next page through, one card per tap
  // (`pageStep` of the row's scroll range).
  eng::Ref<eng::ScrollRect> handList;
  float pageStep = 1.0f / 6;

  HandType getSelectedHandType() const { return selectedHandType_; }
  void updateSelectedHandType(HandType handType);
  void LoadScene(const std::string& sceneName);

  void Awake() override;
  void Start() override;

 private:
  void Page(int direction);
  HandType selectedHandType_ = HandType::YELLOW;
  eng::Ref<BaseScene> base_scene_;
};

}  // namespace nail
