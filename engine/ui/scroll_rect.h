#pragma once
// ScrollRect: drags its content inside a viewport (give the viewport a
// RectMask2D to clip). Elastic: the content follows past its edges with
// growing resistance and springs back after release; Clamped stops at the
// edges. On release it keeps moving with the finger's speed, slowing down.
// The content must be a child of the viewport; it is moved through its
// anchoredPosition. Main thread only.
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace eng {

class ScrollRect final : public Component, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // unset: this object's rect
  bool horizontal = false, vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // speed kept after one second
  // Called with normalizedPosition whenever the content moves.
  UiEvent<Vec2> onValueChanged;

  // 0..1 per axis: x 0 = left edge shown, y 1 = top edge shown. Setting it
  // moves the content at once (clamped) and stops any motion.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  bool HandlesPointer() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  // Content's and view's rects in the view's local units.
  void Bounds(Rect& contentRect, Rect& viewRect) const;
  // What must be added to the content position to bring it back in bounds.
  Vec2 OutOfBounds(Vec2 move) const;
  void MoveContentTo(Vec2 anchored);

  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_, velocity_, springSpeed_;
  double lastDragTime_ = 0;
  Vec2 prevContentPos_;
};

}  // namespace eng
