/*
 * Declares two components that share the back and next buttons: HandDecorUIManager slides and
 * enables them, HandDecoratorController answers their clicks. The controller reaches the manager
 * through the static instance.
 */
#pragma once
// The hand decorator's controls (HandDecorUIManager: slides and hints) and
// its navigation (HandDecoratorController: background and cushion, back to
// the nail decorator, on to the picture).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {
class Button;
}

namespace nail {

class HandDecorUIManager : public eng::Component {
 public:
  // Taken in Awake and released in OnDestroy; test it before use, as the callers do.
  static eng::Ref<HandDecorUIManager> instance;

  eng::Ref<eng::Button> backBtn, nextBtn, ringBtn, braceletBtn, tatooBtn;
  eng::Ref<eng::GameObject> decorToolPanel, stickerToolPanel;
  // Creates a guide under the given parent; while empty, the hints are skipped.
  std::function<eng::GameObject*(eng::Transform*)> handGuidePf;
  // All start false, matching the out-of-sight places that Start moves the elements to.
  bool isNextBtnVisible = false, isBackBtnVisible = false, isDecorToolPanelVisible = false,
       isStickerToolPanelVisible = false;
  // Slide distances from Awake; each slide adds its own sign.
  float moveX = 0, moveY = 0;

  void ShowNextBtn();
  void HideNextBtn();
  void ShowBackBtn();
  void HideBackBtn();
  void ShowStickerToolPanel();
  void HideStickerToolPanel();
  void ShowDecorToolPanel(bool withGuide);
  void HideDecorToolPanel();
  void ShowDecorUI();
  void ShowUI(bool withGuide);
  void HideAll();
  void DisableDecorToolButton();
  void EnableDecorToolButton();
  void ShowHandDecorStickerHandGuilde(eng::GameObject* sticker, int amount, const std::string& identity);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowDecorToolGuide();
};

class HandDecoratorController : public eng::Component {
 public:
  eng::Ref<eng::Button> backBtn, nextBtn;
  // May be empty: Leave then loads without showing an overlay.
  eng::Ref<eng::GameObject> loadingAnimation;

  void loadHandDecorBackground();
  void HideAllButtons();
  void ClearAll();

  void Awake() override;
  void Start() override;

 private:
  // True goes on to the picture, false back to the nail decorator.
  void Leave(bool toPicture);
};

}  // namespace nail
