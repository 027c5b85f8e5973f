#pragma once
// Selectable: an element that takes presses and shows it. A non-interactable
// one (its own flag, or a CanvasGroup above with interactable false) gets no
// clicks and is tinted with the disabled colour. While held it is tinted with
// the pressed colour and, as kids need clear feedback, scaled to
// pressedScale (1 turns that off). The tint goes to the target graphic's
// state tint, never its colour. Button adds onClick. Main thread only.
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Selectable : public Component {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.62f, 0.62f, 0.62f, 0.6f};
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  float pressedScale = 0.95f;
  // Graphic tinted by the transition; the object's own graphic when unset.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The flag and every CanvasGroup above agree.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshVisual(); }
  void OnDisable() override;
  // CanvasGroups do not announce changes; the tint catches up every frame.
  void LateUpdate() override { RefreshVisual(); }
  void RefreshVisual();

 private:
  void EndPress();
  bool interactable_ = true;
  bool pressed_ = false;
  Vec3 scaleBeforePress_{1, 1, 1};
};

class Button : public Selectable {
 public:
  // Invoked on a click while interactable. Listeners may destroy the button.
  UiEvent<> onClick;
  void OnPointerClick(const PointerEventData&) override;
  // Clicks from code (play scripts, keyboard shortcuts): same rule as a tap.
  void Press();
};

}  // namespace eng
