#include "game/gallery/gallery_decor_ui.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "game/core/ui_slides.h"
#include "game/hand/hand_guide_animation.h"

namespace nail {

eng::Ref<GalleryDecorUIManager> GalleryDecorUIManager::instance;

void GalleryDecorUIManager::Awake() {
  if (instance && instance.get() != this) {
    eng::Destroy(&gameObject());
    return;
  }
  instance = this;
  moveX = static_cast<float>(eng::Screen::width()) / 730.0f * 300.0f;
  moveY = static_cast<float>(eng::Screen::height()) / 1334.0f * 300.0f;
}

void GalleryDecorUIManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void GalleryDecorUIManager::Start() {
  DisableAllButton();
  auto seq = eng::tween::NewSequence();
  auto at0 = [&](eng::GameObject* g, eng::Vec3 by) {
    if (g) seq->Insert(0, eng::tween::Move(g->transform(), by, 0)->SetRelative());
  };
  at0(ui::ObjectOf(galleryBtn), {0, -moveY, 0});
  at0(ui::ObjectOf(captureBtn), {0, -moveY, 0});
  at0(ui::ObjectOf(backBtn), {-moveX, 0, 0});
  at0(ui::ObjectOf(homeBtn), {moveX, 0, 0});
  eng::Ref<GalleryDecorUIManager> self(this);
  seq->SetTarget(&gameObject())->OnComplete([self] {
    if (!self) return;
    self->EnableAllButton();
    self->ShowUI();
  });
}

void GalleryDecorUIManager::ShowBackBtn() {
  if (isBackBtnVisible) return;
  isBackBtnVisible = true;
  ui::SlideBy(ui::ObjectOf(backBtn), {moveX, 0, 0});
}
void GalleryDecorUIManager::HideBackBtn() {
  if (!isBackBtnVisible) return;
  isBackBtnVisible = false;
  ui::SlideBy(ui::ObjectOf(backBtn), {-moveX, 0, 0});
}
void GalleryDecorUIManager::ShowHomeBtn() {
  if (isHomeBtnVisible) return;
  isHomeBtnVisible = true;
  ui::SlideBy(ui::ObjectOf(homeBtn), {-moveX, 0, 0});
}
void GalleryDecorUIManager::HideHomeBtn() {
  if (!isHomeBtnVisible) return;
  isHomeBtnVisible = false;
  ui::SlideBy(ui::ObjectOf(homeBtn), {moveX, 0, 0});
}
void GalleryDecorUIManager::ShowCaptureBtn() {
  if (isCaptureBtnVisible) return;
  isCaptureBtnVisible = true;
  eng::Ref<GalleryDecorUIManager> self(this);
  if (auto t = ui::SlideBy(ui::ObjectOf(captureBtn), {0, moveY, 0}))
    t->OnComplete([self] {
      if (!self) return;
      eng::log::info("*********************Show guide");
      self->ShowGuide(ui::ObjectOf(self->captureBtn), false, "Gallery_TextPicture", 180, 180, -50, -50);
    });
}
void GalleryDecorUIManager::HideCaptureBtn() {
  if (!isCaptureBtnVisible) return;
  isCaptureBtnVisible = false;
  ui::SlideBy(ui::ObjectOf(captureBtn), {0, -moveY, 0});
}
void GalleryDecorUIManager::ShowGalleryBtn() {
  if (isGalleryBtnVisible) return;
  isGalleryBtnVisible = true;
  ui::SlideBy(ui::ObjectOf(galleryBtn), {0, moveY, 0});
}
void GalleryDecorUIManager::HideGalleryBtn() {
  if (!isGalleryBtnVisible) return;
  isGalleryBtnVisible = false;
  ui::SlideBy(ui::ObjectOf(galleryBtn), {0, -moveY, 0});
}

void GalleryDecorUIManager::ShowUI() {
  ShowBackBtn();
  ShowHomeBtn();
  ShowCaptureBtn();
  ShowGalleryBtn();
}

void GalleryDecorUIManager::HideAll() {
  HideBackBtn();
  HideHomeBtn();
  HideGalleryBtn();
  HideCaptureBtn();
}

void GalleryDecorUIManager::EnableAllButton() {
  for (auto* b : {backBtn.get(), homeBtn.get(), captureBtn.get(), galleryBtn.get()})
    if (b) b->SetInteractable(true);
}

void GalleryDecorUIManager::DisableAllButton() {
  for (auto* b : {backBtn.get(), homeBtn.get(), captureBtn.get(), galleryBtn.get()})
    if (b) b->SetInteractable(false);
}

void GalleryDecorUIManager::ShowGuide(eng::GameObject* anchor, bool toTheRight, const char* identity, float rotX,
                                      float rotY, float moveXRef, float moveYRef) {
  if (!handGuidePf || !canvas || !anchor) return;
  eng::GameObject* guide = handGuidePf(&canvas->transform());
  if (!guide) return;
  const float s = static_cast<float>(eng::Screen::width()) / 730.0f, t = static_cast<float>(eng::Screen::height()) / 1334.0f;
  const eng::Vec2 size = GuideSizeOf(guide);
  const eng::Vec3 at = anchor->transform().position();
  const float dx = (toTheRight ? 1 : -1) * (size.x / 2 * s + 50 * s);
  guide->transform().SetPosition({at.x + dx, at.y + size.y / 2 * t + 50 * t, 0});
  guide->transform().SetEulerAngles({rotX, rotY, 0});
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = identity;
    a->moveX = moveXRef;
    a->moveY = moveYRef;
    a->StartAnimation();
  }
}

}  // namespace nail
