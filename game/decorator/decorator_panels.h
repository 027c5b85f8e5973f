#pragma once
// The nail decorator's controls: NailDecorUIManager slides the navigation,
// the paint tool panel and the whole-hand and eraser buttons between the two
// layouts (whole hand: next and back only; one finger: the painting
// controls); PaintToolManager owns the six tool buttons, their selection
// marks and the brush-type and sticker panels; ConfirmationDialog answers
// "leave for the nail chooser?".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {
class Button;
}

namespace nail {

class BaseScene;
class PopulatePickers;

using GuideTemplate = std::function<eng::GameObject*(eng::Transform*)>;

class NailDecorUIManager : public eng::Component {
 public:
  static eng::Ref<NailDecorUIManager> instance;

  eng::Ref<eng::Button> showFullHandBtn, nextBtn, backBtn, earseBtn;
  eng::Ref<eng::Button> colorPaintBtn, emulsionPaintBtn, patternPaintBtn, stickerBtn;
  GuideTemplate handGuidePf;
  eng::Ref<eng::GameObject> canvasObj;
  eng::Ref<eng::Button> plusBtn, stickerRemoveBtn;
  eng::Ref<eng::GameObject> paintToolPanel, paintTypePanel;
  float moveX = 0, moveY = 0;

  bool isShowFullhandBtnVisible = false, isNextBtnVisible = false, isBackBtnVisible = false,
       isPaintToolPanelVisible = false, isEarserBtnVisible = false;

  void DisablePaintToolButton();
  void EnablePaintToolButton();
  void ShowAFingerBtns();
  void ShowFullHandUI();
  void ShowAFingerUI();
  void HideAll();
  void ShowPaintToolPanel();
  void HidePaintToolPanel();
  void ShowFullHandBtn();
  void HideFullHandBtn();
  void ShowEaserBtn();
  void HideEaserBtn();
  void ShowNextBtn();
  void HideNextBtn();
  void ShowBackBtn();
  void HideBackBtn();
  void ShowStickerHandGuilde(eng::GameObject* sticker);
  void ShowStickerToolPanelGuide();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

class PaintToolManager : public eng::Component {
 public:
  static eng::Ref<PaintToolManager> instance;

  eng::Ref<eng::Button> colorBtn, emulsionBtn, patternBtn, stickerBtn, easerBtn, workshopBtn;
  std::vector<eng::Ref<eng::Button>> paintToolBtns;
  eng::Ref<eng::GameObject> paintTypeChooserPanel;
  eng::Ref<eng::GameObject> paintTypePanel, stickerToolPanel;
  eng::Ref<PopulatePickers> populatePickers;
  GuideTemplate handGuidePf;
  eng::Ref<eng::GameObject> mainCanvas;
  // Builds the workshop screen (a stand-in until the workshop exists).
  std::function<eng::GameObject*()> workshopTemplate;
  float moveX = 0, moveY = 0;
  bool isStickerToolPanelVisible = false, isPaintTYpeToolPanelVisible = false;
  float stickerXPos = 0, paintTypeXPos = 0;

  void OnPaintTypeBtnClicked(const std::string& name);
  void UpdateButtonAnimation(const std::string& name);
  void ShowPaintTypeToolPanel();
  void HidePaintTypeToolPanel();
  void ShowStickerToolPanel();
  void HideStickerToolPanel();
  void ShowPaintToolGuide();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SlidePanel(eng::GameObject* panel, float toX, bool* flag, bool value);
  eng::Ref<BaseScene> base_scene_;
};

class ConfirmationDialog : public eng::Component {
 public:
  eng::Ref<eng::Button> yesBtn, noBtn;
  eng::Ref<eng::GameObject> canvasObj, confirmationPanel, loadingSceneAnimation;
  void Start() override;
};

}  // namespace nail
