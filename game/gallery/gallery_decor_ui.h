#pragma once
// The picture scene's four buttons sliding in and out, and its guides.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {
class Button;
}

namespace nail {

class GalleryDecorUIManager : public eng::Component {
 public:
  static eng::Ref<GalleryDecorUIManager> instance;

  eng::Ref<eng::Button> backBtn, homeBtn, galleryBtn, captureBtn;
  bool isBackBtnVisible = false, isHomeBtnVisible = false, isGalleryBtnVisible = false, isCaptureBtnVisible = false;
  float moveX = 0, moveY = 0;
  std::function<eng::GameObject*(eng::Transform*)> handGuidePf;
  eng::Ref<eng::GameObject> canvas;

  void ShowBackBtn();
  void HideBackBtn();
  void ShowHomeBtn();
  void HideHomeBtn();
  void ShowCaptureBtn();
  void HideCaptureBtn();
  void ShowGalleryBtn();
  void HideGalleryBtn();
  void ShowUI();
  void HideAll();
  void EnableAllButton();
  void DisableAllButton();

  // A pointing hand at `anchor` (guide table of the picture scene): shown
  // once per install under its identity.
  // `beside`: the guide stands level with the anchor, further out, instead of
  // above it (where it would cover what is written above the anchor).
  void ShowGuide(eng::GameObject* anchor, bool toTheRight, const char* identity, float rotX, float rotY, float moveXRef,
                 float moveYRef, bool beside = false);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace nail
