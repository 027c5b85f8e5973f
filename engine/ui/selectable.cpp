/*
 * Tracks one press at a time and shows it through the object's scale and the target graphic's
 * state tint. OnPointerDown saves the scale and shrinks the object; release, disabling and loss of
 * interactability all go through EndPress, which restores it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  RefreshVisual();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) EndPress();
  RefreshVisual();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(transform()); }

void Selectable::RefreshVisual() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (transition == Transition::None) {
    g->SetStateTint(Color::White());
    return;
  }
  g->SetStateTint(!IsInteractable() ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  // A second press while held must be ignored, or the shrunken scale would be saved as the
  // original and 0.95 would become 0.9025.
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  scaleBeforePress_ = transform().localScale();
  if (pressedScale != 1)
    transform().SetLocalScale(
        {scaleBeforePress_.x * pressedScale, scaleBeforePress_.y * pressedScale, scaleBeforePress_.z});
  RefreshVisual();
}

void Selectable::OnPointerUp(const PointerEventData&) { EndPress(); }

void Selectable::EndPress() {
  // Makes repeated calls harmless, so a release after a disable does not write the scale again.
  if (!pressed_) return;
  pressed_ = false;
  if (pressedScale != 1) transform().SetLocalScale(scaleBeforePress_);
  RefreshVisual();
}

void Selectable::OnDisable() {
  EndPress();
  if (Graphic* g = targetGraphic.get()) g->SetStateTint(Color::White());
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || IsDestroying() || !IsInteractable()) return;
  // Nothing may touch members after this call, because a listener can destroy the button.
  onClick.Invoke();
}

}  // namespace eng
