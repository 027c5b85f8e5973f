#pragma once
// The home screen's controller: resets the player's choices and waits for Play.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Button;
}

namespace nail {

class HomeManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> canvasObj;
  eng::Ref<eng::GameObject> loadingSceneAnimation;
  eng::Ref<eng::Button> playBtn;

  void OnPlayButtonClick();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace nail
