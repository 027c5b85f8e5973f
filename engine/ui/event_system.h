#pragma once
// The event system: one per world, created on demand by EventSystem::current()
// on a hidden object that survives scene loads, run in the world's Input frame
// phase (after LateUpdate). Each frame it reads eng::Input, ray-casts the UI
// and routes the pointer:
//   press    OnPointerDown to the first object, walking up from the topmost
//            hit graphic, with a component whose HandlesPointer() is true;
//            that object becomes currentSelectedGameObject if it is a
//            Selectable (a press anywhere else clears the selection).
//   drag     once the pointer has moved dragThreshold() screen pixels from
//            the press: OnBeginDrag, then OnDrag every frame it moves, and
//            OnEndDrag on release, to the nearest object above the hit with
//            a DragHandler component. When that is not the pressed object the
//            press is cancelled (OnPointerUp), so a scroll list's buttons let
//            go as soon as the list moves.
//   release  OnPointerUp to the pressed object, then OnPointerClick when the
//            pointer is over that same object again and no drag began.
//            Wobbling is fine: small fingers never drag on a plain button, as
//            movement only cancels a click when something is there to drag.
//   world    when no UI graphic is hit at the press, the world picker's object
//            gets OnMouseDown, OnMouseDrag every held frame, OnMouseUp.
// Topmost = drawn last: overlay canvases above camera canvases, then sorting
// layer, sorting order and hierarchy order. Hits skip inactive and disabled
// graphics, raycastTarget false, points clipped by a RectMask2D and subtrees
// under a CanvasGroup with blocksRaycasts false. Callbacks go only to active,
// enabled components not being destroyed; a callback may destroy anything.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class Graphic;

// Declares that a component takes begin-drag / drag / end-drag (C++ cannot
// see whether OnDrag is overridden). It must also return true from
// HandlesPointer().
class DragHandler {
 public:
  virtual ~DragHandler() = default;
};

// Finds the world object under a screen point for OnMouse* callbacks (the
// physics layer sets one that overlaps colliders). Empty: none. Global.
void SetWorldPicker(std::function<GameObject*(Vec2 screen)> picker);

class EventSystem final : public Component {
 public:
  // The current world's event system, made on first use; nullptr without a world.
  static EventSystem* current();

  // Whether a raycast-target UI graphic is under the pointer now.
  bool IsPointerOverUIObject() const;
  bool IsPointerOverUIObject(Vec2 screen) const;
  // Graphics under a screen point, topmost first.
  std::vector<Graphic*> RaycastAll(Vec2 screen) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }

  // Movement before a press becomes a drag: 12 reference pixels at the
  // current screen's scale, so it feels the same on phones and tablets.
  float dragThresholdReference = 12;
  float dragThreshold() const;

  // One frame of pointer routing; the Input hook calls it.
  void Process();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Press(Vec2 pos);
  void Move(Vec2 pos);
  void Release(Vec2 pos);
  PointerEventData Data(Vec2 pos) const;

  int hook_ = 0;
  bool pressing_ = false, dragging_ = false;
  Vec2 pressPos_, lastPos_;
  Ref<GameObject> pressed_, dragTarget_, worldTarget_, selected_;
};

// Shorthand for EventSystem::current()->IsPointerOverUIObject().
bool IsPointerOverUIObject();

}  // namespace eng
