#pragma once
// Slider: a value between minValue and maxValue shown by a fill rect (its
// anchors span the fill area up to the value) and a handle rect (anchored at
// the value). Tapping the track jumps to the tapped value; dragging follows
// the finger (grabbing the handle keeps the grab offset, so it does not jump).
// Left to right only. Main thread only.
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Slider final : public Component, public DragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  bool interactable = true;
  // Called after every change of value (not when set to what it already is).
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); notifies listeners.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 protected:
  void Awake() override { UpdateVisuals(); }

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  // The rect the value runs along: the handle's parent, else the fill's
  // parent, else the slider's own rect.
  RectTransform* Track() const;
  void FollowPointer(Vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  float grabOffset_ = 0;  // track units between the pointer and the handle centre
};

}  // namespace eng
