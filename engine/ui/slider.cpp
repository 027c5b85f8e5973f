/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle rects. Pointer
 * input is mapped into the track's local units, turned into a fraction and passed to Set, where
 * value changes are cleaned, shown and announced.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace eng {

float Slider::Clean(float v) const {
  // The bounds are sorted because SetRange accepts them in either order, while std::clamp needs
  // low before high.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = Clean(v);
  bool changed = v != value_;
  value_ = v;
  // Visuals are updated before listeners run, and also when the value is unchanged, since the
  // range may have moved around it.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

// An empty range reads as 0 instead of dividing by zero. A reversed range works too: from 10 to 0,
// a value of 8 gives 0.2.
float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

void Slider::UpdateVisuals() {
  float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
  // Only the x anchors follow the value; the y anchors are passed back as they were.
  if (RectTransform* f = fillRect.get()) f->SetAnchors({0, f->anchorMin().y}, {t, f->anchorMax().y});
  if (RectTransform* h = handleRect.get()) h->SetAnchors({t, h->anchorMin().y}, {t, h->anchorMax().y});
}

RectTransform* Slider::Track() const {
  if (RectTransform* h = handleRect.get(); h && h->parentRectTransform()) return h->parentRectTransform();
  if (RectTransform* f = fillRect.get(); f && f->parentRectTransform()) return f->parentRectTransform();
  return gameObject().GetComponent<RectTransform>();
}

void Slider::FollowPointer(Vec2 screen) {
  RectTransform* track = Track();
  Vec2 local;
  if (!track || !track->ScreenPointToLocal(screen, local)) return;
  Rect r = track->rect();
  if (r.width <= 0) return;
  // On a track from x = -100, 200 wide, a pointer at 60 with a grab offset of 10 gives 0.75.
  SetNormalizedValue(std::clamp((local.x - grabOffset_ - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (!interactable) return;
  // Reset on each press, so a tap outside the handle does not reuse the offset of an earlier grab.
  grabOffset_ = 0;
  RectTransform* h = handleRect.get();
  RectTransform* track = Track();
  Vec2 local;
  if (h && track && h->ContainsScreenPoint(e.position) && track->ScreenPointToLocal(e.position, local))
    grabOffset_ = local.x - track->transform().InverseTransformPoint(h->WorldPointAt({0.5f, 0.5f})).x;
  FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (interactable) FollowPointer(e.position);
}

}  // namespace eng
