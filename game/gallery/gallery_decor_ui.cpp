/*
 * Slides the four buttons of the picture scene in and out and places pointing-hand guides near
 * them. Awake has to run before the slides, as it works out the travel distances they use. Start
 * disables the buttons, queues their opening offsets and, once that sequence completes, enables
 * them and slides them in. Each button has its own visibility flag, which is passed to the slide
 * helper for both directions.
 */
#include "game/gallery/gallery_decor_ui.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "engine/ui/reference_space.h"
#include "game/core/ui_slides.h"
#include "game/hand/hand_guide_animation.h"
#include "game/core/singleton.h"

namespace nail {

eng::Ref<GalleryDecorUIManager> GalleryDecorUIManager::instance;

void GalleryDecorUIManager::Awake() {
  if (!BecomeSingleton(instance, this)) return;
  moveX = ui::AcrossScreen(300);
  moveY = ui::UpScreen(300);
}

void GalleryDecorUIManager::OnDestroy() { ReleaseSingleton(instance, this); }

void GalleryDecorUIManager::Start() {
  DisableAllButton();
  auto seq = eng::tween::NewSequence();
  // These offsets are the reverse of those in the Show methods: the back button leaves by -moveX
  // and returns by +moveX. Change both together, or the buttons will not come back to their
  // laid-out places.
  ui::MoveAtStart(seq, ui::ObjectOf(galleryBtn), {0, -moveY, 0});
  ui::MoveAtStart(seq, ui::ObjectOf(captureBtn), {0, -moveY, 0});
  ui::MoveAtStart(seq, ui::ObjectOf(backBtn), {-moveX, 0, 0});
  ui::MoveAtStart(seq, ui::ObjectOf(homeBtn), {moveX, 0, 0});
  eng::Ref<GalleryDecorUIManager> self(this);
  seq->SetTarget(&gameObject())->OnComplete([self] {
    if (!self) return;
    self->EnableAllButton();
    self->ShowUI();
  });
}

void GalleryDecorUIManager::ShowBackBtn() {
  ui::SlideInOut(isBackBtnVisible, true, ui::ObjectOf(backBtn), {moveX, 0, 0});
}
void GalleryDecorUIManager::HideBackBtn() {
  ui::SlideInOut(isBackBtnVisible, false, ui::ObjectOf(backBtn), {moveX, 0, 0});
}
void GalleryDecorUIManager::ShowHomeBtn() {
  ui::SlideInOut(isHomeBtnVisible, true, ui::ObjectOf(homeBtn), {-moveX, 0, 0});
}
void GalleryDecorUIManager::HideHomeBtn() {
  ui::SlideInOut(isHomeBtnVisible, false, ui::ObjectOf(homeBtn), {-moveX, 0, 0});
}
void GalleryDecorUIManager::ShowCaptureBtn() {
  eng::Ref<GalleryDecorUIManager> self(this);
  // The guide waits for the button to arrive. When no tween is returned there is nothing to wait
  // for, and no guide appears.
  if (auto t = ui::SlideInOut(isCaptureBtnVisible, true, ui::ObjectOf(captureBtn), {0, moveY, 0}))
    t->OnComplete([self] {
      if (!self) return;
      eng::log::info("*********************Show guide");
      self->ShowGuide(ui::ObjectOf(self->captureBtn), false, "Gallery_TextPicture", 180, 180, -50, -50);
    });
}
void GalleryDecorUIManager::HideCaptureBtn() {
  ui::SlideInOut(isCaptureBtnVisible, false, ui::ObjectOf(captureBtn), {0, moveY, 0});
}
void GalleryDecorUIManager::ShowGalleryBtn() {
  ui::SlideInOut(isGalleryBtnVisible, true, ui::ObjectOf(galleryBtn), {0, moveY, 0});
}
void GalleryDecorUIManager::HideGalleryBtn() {
  ui::SlideInOut(isGalleryBtnVisible, false, ui::ObjectOf(galleryBtn), {0, moveY, 0});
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
                                      float rotY, float moveXRef, float moveYRef, bool beside) {
  // The factory, canvas and anchor are all needed; if one is unset, no guide is made.
  if (!handGuidePf || !canvas || !anchor) return;
  eng::GameObject* guide = handGuidePf(&canvas->transform());
  if (!guide) return;
  const eng::Vec2 size = GuideSizeOf(guide);
  const eng::Vec3 at = anchor->transform().position();
  const float gap = beside ? 90.0f : 50.0f;
  // The offset is in reference pixels, converted to screen units. A guide 100 wide stands 50 + 50
  // = 100 from the anchor, or 50 + 90 = 140 when beside it, and the sign picks the side.
  const float dx = (toTheRight ? 1 : -1) * eng::ReferenceToScreenX(size.x / 2 + gap);
  const float dy = beside ? eng::ReferenceToScreenY(-25) : eng::ReferenceToScreenY(size.y / 2 + 50);
  guide->transform().SetPosition({at.x + dx, at.y + dy, 0});
  guide->transform().SetEulerAngles({rotX, rotY, 0});
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    // The identity and travel are filled in before StartAnimation so that they are in place when
    // it runs.
    a->identity = identity;
    a->moveX = moveXRef;
    a->moveY = moveYRef;
    a->StartAnimation();
  }
}

}  // namespace nail
