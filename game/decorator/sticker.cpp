/*
 * Lets the player move, resize, turn and delete a placed item, by touch and through a shared
 * five-button panel. A press records the grip offset, flashes the item, switches the game to
 * sticker mode if needed and binds the panel to this item. Drags then add that offset to the
 * pointer's world point. The resize and turn buttons share a first step and then run relative
 * half-second tweens.
 */
#include "game/decorator/sticker.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/core/game_data.h"
#include "game/core/sound_manager.h"
#include "game/decorator/decorator_stage.h"
#include "game/decorator/item_panel.h"
#include "game/paint/paint_manager.h"

namespace nail {

namespace {

bool OverUi() {
  // Without an event system the pointer counts as off the UI, so touches still reach the sticker.
  eng::EventSystem* es = eng::EventSystem::current();
  return es && !es->RaycastAll(eng::Input::pointerPosition()).empty();
}

bool NailDecorMode() { return GameData::Instance().playMode() == PlayMode::NailDecorator; }
bool StickerMode() { return GameData::Instance().decorType() == DecorType::STICKER; }

float AlphaOf(eng::GameObject& g) {
  auto* sr = g.GetComponent<eng::SpriteRenderer>();
  return sr ? sr->color().a : 1.0f;
}

}  // namespace

eng::Vec3 PointerWorldPoint() {
  eng::Camera* cam = eng::Camera::main();
  eng::Vec2 p = eng::Input::pointerPosition();
  return cam ? cam->ScreenToWorldPoint({p.x, p.y, 10}) : eng::Vec3{p.x, p.y, 0};
}

void BlinkOnTouch(eng::GameObject& g, std::function<void()> done) {
  // Items are shown at full alpha, so a brighter flash would be clipped
  // away: the item dims by 0.7 and comes back instead.
  const float alpha = AlphaOf(g);
  auto seq = eng::tween::NewSequence();
  // An alpha of 1 dims to 0.3 and returns to 1; an alpha of 0.5 stops at 0 instead of going to
  // -0.2.
  seq->Insert(0, eng::tween::Fade(g, std::max(0.0f, alpha - 0.7f), 0.5));
  seq->Insert(0.5, eng::tween::Fade(g, alpha, 0.5));
  seq->SetTarget(&g)->OnComplete(std::move(done));
}

void Sticker::Start() {
  decorator_stage::ShowStickerToolPanel();
  animator_ = gameObject().GetComponent<eng::Animator>();
  UpdateListener();
}

void Sticker::Update() {
  if (!NailDecorMode() && animator_) animator_->SetEnabled(false);
}

void Sticker::UpdateListener() {
  eng::Ref<Sticker> self(this);
  auto on = [self](void (Sticker::*fn)()) {
    return [self, fn] {
      // The panel can still hold these callbacks after the sticker is destroyed, so each tests the
      // reference and then does nothing.
      if (self) (self.get()->*fn)();
    };
  };
  BindItemPanel({on(&Sticker::OnPlusBtnClickHandler), on(&Sticker::OnMinusButtonClickHandler),
                 on(&Sticker::OnLeftRotateButtonClickHandler), on(&Sticker::OnRightRotateButtonClickHandler),
                 on(&Sticker::OnDeleteButtonClickHandler)});
}

void Sticker::Handle() {
  PlayClick();
  if (animator_) animator_->SetEnabled(false);
  if (!resetToOriginalSize_) ResetToOriginalSize();
}

void Sticker::ResetToOriginalSize() {
  transform().SetLocalScale({1, 1, 1});
  resetToOriginalSize_ = true;
}

void Sticker::OnPlusBtnClickHandler() {
  Handle();
  // Handle has already run, so a first press measures from scale 1 and grows to 1.1. A sticker at
  // 2.0 stays as it is.
  if (maxScale > transform().localScale().x)
    eng::tween::Scale(transform(), eng::Vec3{0.1f, 0.1f, 0.1f}, 0.5)->SetRelative();
}

void Sticker::OnMinusButtonClickHandler() {
  Handle();
  if (minScale < transform().localScale().x)
    eng::tween::Scale(transform(), eng::Vec3{-0.1f, -0.1f, -0.1f}, 0.5)->SetRelative();
}

void Sticker::OnLeftRotateButtonClickHandler() {
  Handle();
  eng::tween::LocalRotate(transform(), {0, 0, 10}, 0.5)->SetRelative();
}

void Sticker::OnRightRotateButtonClickHandler() {
  Handle();
  eng::tween::LocalRotate(transform(), {0, 0, -10}, 0.5)->SetRelative();
}

void Sticker::OnDeleteButtonClickHandler() {
  PlayClick();
  eng::Destroy(&gameObject());
}

void Sticker::OnMouseDown() {
  if (OverUi() || !NailDecorMode()) return;
  // Pressing at (1, 1) on a sticker at (3, 2) stores (2, 1); dragging to (2, 1) then puts it at
  // (4, 2), so it does not jump to the finger.
  offset_ = transform().position() - PointerWorldPoint();
  PlayClick();
  // A second flash started during the first would read the dimmed alpha as the normal one and
  // leave the sticker faint.
  if (!isFading_) {
    isFading_ = true;
    eng::Ref<Sticker> self(this);
    BlinkOnTouch(gameObject(), [self] {
      if (self) self->isFading_ = false;
    });
  }
  // Touching a sticker while another tool is active selects the sticker tool and turns painting
  // off, so the drag does not paint.
  if (!StickerMode()) {
    GameData::Instance().setDecorType(DecorType::STICKER);
    decorator_stage::UpdateButtonAnimation("StickerBtn");
    if (PaintManager::instance) PaintManager::instance->SetPaintable(false);
  }
  UpdateListener();
}

void Sticker::OnMouseDrag() {
  if (OverUi() || !NailDecorMode() || !StickerMode()) return;
  if (animator_) animator_->SetEnabled(false);
  if (!resetToOriginalSize_) ResetToOriginalSize();
  eng::Vec3 p = PointerWorldPoint() + offset_;
  // Only x and y follow the finger; z keeps the sticker's depth.
  transform().SetPosition({p.x, p.y, transform().position().z});
}

void Sticker::OnMouseUp() {
  if (OverUi() || !NailDecorMode() || !StickerMode()) return;
  decorator_stage::ShowStickerToolPanelGuide();
}

void Draggable::OnMouseDown() {
  // The grip works as in Sticker, but scale, animator and play mode are left alone.
  offset_ = transform().position() - PointerWorldPoint();
  eng::log::debug("Drag offset {},{}", offset_.x, offset_.y);
}

void Draggable::OnMouseDrag() {
  eng::Vec3 p = PointerWorldPoint() + offset_;
  transform().SetPosition({p.x, p.y, transform().position().z});
  eng::log::debug("Dragged to {},{}", p.x, p.y);
}

}  // namespace nail
