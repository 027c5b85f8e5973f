#pragma once
// A puzzle piece. Dragged out of the tray it moves onto the board and
// follows the finger; let go within 50 canvas units of its place it snaps
// there for good, otherwise it goes back to the front of the tray.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_system.h"

namespace nail {

class DragableUIObject : public eng::Component, public eng::DragHandler {
 public:
  static constexpr float kSnapDistance = 50;

  // Found at start by their tags.
  eng::Ref<eng::GameObject> holder, scrollerContent;
  bool isDraggable = true;
  // The piece's size while it waits in the tray (on the board it has its
  // native size).
  eng::Vec2 traySize{100, 100};

  eng::Vec2 correctPos() const { return correctPos_; }
  void SetCorrectPos(eng::Vec2 p) { correctPos_ = p; }

  bool HandlesPointer() const override { return true; }
  void OnBeginDrag(const eng::PointerEventData& e) override;
  void OnDrag(const eng::PointerEventData& e) override;
  void OnEndDrag(const eng::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  void FindPlaces();
  eng::Vec2 correctPos_;
};

}  // namespace nail
