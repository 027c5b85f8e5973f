/*
 * Moves one surviving hand between the full view and a finger close-up with timed tween sequences.
 * Each move raises moving_ when it starts and lowers it in its completion callback, and the paint
 * tool button is disabled in between. The callbacks hold a Ref and test it first, because the hand
 * may be destroyed before the sequence ends.
 */
#include "game/hand/hand.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_space.h"
#include "game/core/game_data.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/singleton.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_layout.h"
#include "game/hand/hand_stage.h"

namespace nail {

eng::Ref<Hand> Hand::instance;

namespace {

// A missing object or camera gives (0, 0), which callers cannot tell from a real point in the
// screen's corner.
eng::Vec2 ScreenPointOf(const eng::GameObject* g) {
  eng::Camera* cam = eng::Camera::main();
  if (!g || !cam) return {};
  eng::Vec3 s = cam->WorldToScreenPoint(g->transform().position());
  return {s.x, s.y};
}

}  // namespace

void Hand::Awake() { BecomeSurvivingSingleton(instance, this); }

void Hand::OnDestroy() { ReleaseSingleton(instance, this); }

void Hand::Start() {
  // A second hand that did not become the instance must not play the opening, and opened_ keeps
  // the surviving one from playing it twice.
  if (instance.get() != this || opened_) return;
  opened_ = true;
  PlayOpening();
}

void Hand::ShowNailButtons(bool isShow) {
  for (auto& b : nailButtons)
    if (b) b->SetActive(isShow);
}

eng::GameObject* Hand::NewGuide() {
  if (!mainCanvas || !handGuidePf) return nullptr;
  return handGuidePf(&mainCanvas->transform());
}

void Hand::PlayOpening() {
  stage::DisablePaintToolButton();
  isFullHand_ = false;
  ShowNailButtons(false);
  ++moving_;
  eng::Ref<Hand> self(this);
  auto seq = eng::tween::NewSequence();
  seq->Insert(0, eng::tween::Scale(transform(), HandLayout::kFullHandScale, 1.5));
  seq->Insert(0, eng::tween::Move(transform(), HandLayout::kFullHandPosition, 1.5));
  seq->SetTarget(&gameObject())->OnComplete([self] {
    if (!self) return;
    Hand* h = self.get();
    --h->moving_;
    h->ShowNailButtons(true);
    stage::EnablePaintToolButton();
    // The canvas has to be found before NewGuide, which returns null without one and so ends the
    // callback with no hint.
    h->mainCanvas = eng::FindWithTag("MainCanvas");
    eng::GameObject* guide = h->NewGuide();
    if (!guide) return;
    eng::Vec2 size = GuideSizeOf(guide);
    eng::Vec2 at = ScreenPointOf(h->nailButtons[2].get());
    // The guide goes down and left of the middle finger's button by half its size plus 50
    // reference pixels. A 150 x 170 guide is shifted by 125 and 135 reference pixels, scaled to
    // the screen.
    at.x += eng::ReferenceToScreenX(-0.5f * size.x - 50);
    at.y += eng::ReferenceToScreenY(-0.5f * size.y - 50);
    guide->transform().SetPosition({at.x, at.y, 0});
    if (auto* anim = guide->GetComponent<HandGuideAnimation>()) {
      anim->identity = "Nail_Decor_Click_Middle_Finger_Guide";
      anim->isLeft = false;
      anim->StartAnimation();
    }
  });
}

// The steps follow one another: slide until 0.7 s, turn until 1.4 s, then grow and move together
// until 2.9 s. Painting is enabled in the callback, when the nail has come to rest.
void Hand::ShowFinger(const Finger::Config& config) {
  GameData::Instance().setActiveFingerType(config.fingerType);
  stage::SetActivePaintFinger(config.fingerType);
  stage::ShowAFingerBtns();
  ShowNailButtons(false);
  ++moving_;
  eng::Ref<Hand> self(this);
  auto seq = eng::tween::NewSequence();
  seq->Insert(0, eng::tween::Move(transform(), {config.firstMoveX, config.firstMoveY, 0}, 0.7));
  seq->Insert(0.7, eng::tween::Rotate(transform(), {0, 0, config.rotate}, 0.7));
  seq->Insert(1.4, eng::tween::Scale(transform(), 1.0f, 1.5));
  seq->Insert(1.4, eng::tween::Move(transform(), {config.secondMoveX, config.secondMoveY, 0}, 1.5));
  seq->SetTarget(&gameObject())->OnComplete([self] {
    if (!self) return;
    --self->moving_;
    self->isFullHand_ = false;
    stage::SetPaintable(true);
    stage::ShowAFingerBtns();
    stage::EnablePaintToolButton();
    stage::ShowPaintToolGuide();
  });
  // These two calls run at once, while the sequence is still ahead; the callback enables the
  // button again.
  stage::ShowAFingerUI();
  stage::DisablePaintToolButton();
}

// The hand shrinks and rises to y 10.76 in 0.7 s, turns back to 0 degrees by 1.0 s and sinks to
// its resting place by 1.7 s. The next scene starts loading after that, in a routine run on the
// hand itself.
void Hand::ShowFullHand(bool enableButton, eng::GameObject* /*loadingAnimation*/) {
  stage::ShowFullHandUI();
  stage::DisablePaintToolButton();
  ++moving_;
  eng::Ref<Hand> self(this);
  auto seq = eng::tween::NewSequence();
  seq->Insert(0, eng::tween::Scale(transform(), HandLayout::kFullHandScale, 0.7));
  seq->Insert(0, eng::tween::Move(transform(), {0.14f, 10.76f, 0}, 0.7));
  seq->Insert(0.7, eng::tween::Rotate(transform(), {0, 0, 0}, 0.3));
  seq->Insert(1.0, eng::tween::Move(transform(), HandLayout::kFullHandPosition, 0.7));
  seq->SetTarget(&gameObject())->OnComplete([self, enableButton] {
    if (!self) return;
    --self->moving_;
    eng::log::info("Completed tween");
    self->ShowNailButtons(enableButton);
    stage::EnablePaintToolButton();
    self->isFullHand_ = true;
    self->StartRoutine(SceneLoadingManager::LoadAsyncScene("handdecorator"));
  });
}

// Same path as the other overload but slower, 2.5 s in all, and it loads no scene. Painting is
// switched off first, so no strokes land while the hand moves. isMoveToHandDecor only decides
// whether the full-hand UI is shown.
void Hand::ShowFullHand(const Finger::Config& /*config*/, bool showNailButton, bool isMoveToHandDecor) {
  stage::SetPaintable(false);
  stage::DisablePaintToolButton();
  ++moving_;
  eng::Ref<Hand> self(this);
  auto seq = eng::tween::NewSequence();
  seq->Insert(0, eng::tween::Scale(transform(), HandLayout::kFullHandScale, 1.0));
  seq->Insert(0, eng::tween::Move(transform(), {0.14f, 10.76f, 0}, 1.0));
  seq->Insert(1.0, eng::tween::Rotate(transform(), {0, 0, 0}, 0.5));
  seq->Insert(1.5, eng::tween::Move(transform(), HandLayout::kFullHandPosition, 1.0));
  if (!isMoveToHandDecor) stage::ShowFullHandUI();
  seq->SetTarget(&gameObject())->OnComplete([self, showNailButton] {
    if (!self) return;
    --self->moving_;
    self->ShowNailButtons(showNailButton);
    stage::EnablePaintToolButton();
    stage::EnableDecorToolButton();
  });
}

void Hand::ShowPaintHandGuilde(const std::string& identity) {
  eng::GameObject* guide = NewGuide();
  if (!guide) return;
  eng::Vec2 nail = ScreenPointOf(GameData::Instance().getActiveFingerNail());
  // Integer division truncates: a 1080 x 1920 screen gives dx = 216000 / 730 = 295 and dy = 150 *
  // 1 = 150, while a height of 2668 doubles dy to 300.
  const int W = eng::Screen::width(), H = eng::Screen::height();
  // Whole-number steps, as the layouts were tuned with: the drop is 0 on
  // screens under 1334 pixels high.
  const int dx = W * 200 / 730, dy = 150 * (H / 1334);
  guide->transform().SetPosition({nail.x - static_cast<float>(dx), nail.y - static_cast<float>(dy), 0});
  if (auto* anim = guide->GetComponent<HandGuideAnimation>()) {
    anim->identity = identity;
    // moveX matches the 200 in dx, so the first half of the tap carries the guide back across to
    // the nail's x. These fields must be set before StartAnimation, which reads them straight
    // away.
    anim->moveX = 200;
    anim->moveY = 200;
    anim->isLeft = false;
    anim->StartAnimation();
  }
}

}  // namespace nail
