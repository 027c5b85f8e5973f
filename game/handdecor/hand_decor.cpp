/*
 * Lets a placed item be dragged, resized, turned and deleted. Start and each accepted press bind
 * the shared panel to this item, so the buttons act on the one bound last. The first resize, turn
 * or drag stops the idle animation and sets the working size once; later steps build on the size
 * reached.
 */
#include "game/handdecor/hand_decor.h"

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/core/sound_manager.h"
#include "game/decorator/item_panel.h"
#include "game/decorator/sticker.h"
#include "game/handdecor/hand_decor_ui.h"

namespace nail {

namespace {

bool HandDecorMode() { return GameData::Instance().playMode() == PlayMode::HandDecorator; }

}  // namespace

bool HandDecor::IsPointerOverUIObject() {
  eng::EventSystem* es = eng::EventSystem::current();
  return es && !es->RaycastAll(eng::Input::pointerPosition()).empty();
}

void HandDecor::Start() {
  if (HandDecorUIManager::instance) HandDecorUIManager::instance->ShowStickerToolPanel();
  animator_ = gameObject().GetComponent<eng::Animator>();
  UpdateListener();
}

// Outside the hand decorator a placed item is only looked at: its collider
// would win touches meant for the nail under it and then ignore them.
void HandDecor::Update() {
  const bool live = HandDecorMode();
  // Only switched off here: coming back to the hand decorator does not restart the animation.
  if (!live && animator_) animator_->SetEnabled(false);
  for (eng::Collider2D* c : gameObject().GetComponents<eng::Collider2D>())
    if (c->enabled() != live) c->SetEnabled(live);
}

void HandDecor::UpdateListener() {
  eng::Ref<HandDecor> self(this);
  // Still bound after a delete: the press only clicks until another item
  // takes the panel.
  auto on = [self](void (HandDecor::*fn)()) {
    // The item is looked up when the button is pressed, not when it is bound.
    return [self, fn] {
      if (self)
        (self.get()->*fn)();
      else
        PlayClick();
    };
  };
  BindItemPanel({on(&HandDecor::OnPlusBtnClickHandler), on(&HandDecor::OnMinusButtonClickHandler),
                 on(&HandDecor::OnLeftRotateButtonClickHandler), on(&HandDecor::OnRightRotateButtonClickHandler),
                 on(&HandDecor::OnDeleteButtonClickHandler)});
}

void HandDecor::ResetToOriginalSize() {
  transform().SetLocalScale({workingSize, workingSize, 1});
  // Keeps this a one-time step for Handle and OnMouseDrag; repeating it would undo earlier plus
  // and minus steps.
  resetToOriginalSize_ = true;
}

void HandDecor::Handle() {
  PlayClick();
  if (animator_) animator_->SetEnabled(false);
  if (!resetToOriginalSize_) ResetToOriginalSize();
}

void HandDecor::OnPlusBtnClickHandler() {
  Handle();
  // The limit is tested before the step: 6.7 grows by ones to 11.7, still passes, and ends at
  // 12.7, where the test fails.
  if (maxScale > transform().localScale().x) eng::tween::Scale(transform(), eng::Vec3{1, 1, 1}, 0.5)->SetRelative();
}

void HandDecor::OnMinusButtonClickHandler() {
  Handle();
  if (minScale < transform().localScale().x) eng::tween::Scale(transform(), eng::Vec3{-1, -1, -1}, 0.5)->SetRelative();
}

void HandDecor::OnLeftRotateButtonClickHandler() {
  Handle();
  // Relative, so each press adds 10 degrees to the angle reached; 36 finished presses make a full
  // turn.
  eng::tween::LocalRotate(transform(), {0, 0, 10}, 0.5)->SetRelative();
}

void HandDecor::OnRightRotateButtonClickHandler() {
  Handle();
  eng::tween::LocalRotate(transform(), {0, 0, -10}, 0.5)->SetRelative();
}

void HandDecor::OnDeleteButtonClickHandler() {
  PlayClick();
  eng::Destroy(&gameObject());
}

void HandDecor::OnMouseDown() {
  if (IsPointerOverUIObject() || !HandDecorMode()) return;
  if (HandDecorUIManager::instance) HandDecorUIManager::instance->ShowStickerToolPanel();
  // Keeps the grabbed point under the finger: an item at x 2.0 pressed at 2.3 stores -0.3, and a
  // drag to 3.0 puts it at 2.7.
  offset_ = transform().position() - PointerWorldPoint();
  PlayClick();
  // One blink at a time; further presses still bind the panel but start no second blink until the
  // callback clears the flag.
  if (!isFading_) {
    isFading_ = true;
    eng::Ref<HandDecor> self(this);
    BlinkOnTouch(gameObject(), [self] {
      if (self) self->isFading_ = false;
    });
  }
  UpdateListener();
}

void HandDecor::OnMouseDrag() {
  if (IsPointerOverUIObject() || !HandDecorMode()) return;
  if (animator_) animator_->SetEnabled(false);
  if (!resetToOriginalSize_) ResetToOriginalSize();
  eng::Vec3 p = PointerWorldPoint() + offset_;
  // Keeps the item's own depth; only x and y follow the pointer.
  transform().SetPosition({p.x, p.y, transform().position().z});
}

}  // namespace nail
