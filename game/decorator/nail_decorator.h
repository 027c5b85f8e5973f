#pragma once
// The nail decorator's controller: the scene's shared state, the background,
// the navigation (on to the hand decorator, back to the nail chooser, back
// from a finger to the whole hand) and the hand-over of a workshop design
// onto the nail in focus.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/core/enums.h"

namespace eng {
class Button;
}

namespace nail {

class BaseScene;

class NailDecorator : public eng::Component {
 public:
  eng::Ref<eng::Button> showHandBtn, backBtn, nextBtn, backToNailChooserBtn, colorPaintBtn;
  std::vector<eng::Ref<eng::Button>> allButtons;
  eng::Ref<eng::GameObject> confirmationPanel, loadingSceneAnimation;
  std::string workshopShader = "Masked";
  // Builds the workshop design overlay under a nail: a sprite renderer with
  // a child 0 that shows the design through its material.
  std::function<eng::GameObject*(eng::Transform* nail)> workshopNailTemplate;
  eng::Ref<eng::GameObject> babyFingerCanvas, ringFingerCanvas, middleFingerCanvas, indexFingerCanvas,
      thumbFingerCanvas;

  PlayMode GetCurrentPlayMode() const { return currentPlayMode_; }
  bool isStickerToolPanelVisible() const { return stickerPanelVisible_; }
  void setIsStickerToolPanelVisible(bool v) { stickerPanelVisible_ = v; }
  const Finger::Config& wholeHandConfig() const { return wholeHand_; }

  void UpdateNailFromWorkshop(eng::TexturePtr texture, eng::TexturePtr maskTexture, WorkshopNailType type);
  void UpdateActiveFingerCanvas(eng::TexturePtr texture, eng::TexturePtr maskTexture);
  void InitHand(const Finger::Config& config, bool showNailButton);
  void DisalbeAllButton();
  void EnableAllButton();
  void Cleanup();
  void loadNailDecorBackground();

  void Awake() override;
  void Start() override;

 private:
  void OnNext();
  void OnBackToNailChooser();
  void OnShowHand();
  PlayMode currentPlayMode_ = PlayMode::NailDecorator;
  bool isFullHand_ = true;
  bool stickerPanelVisible_ = false;
  Finger::Config wholeHand_;
  eng::Ref<BaseScene> base_scene_;
};

}  // namespace nail
