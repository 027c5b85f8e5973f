#pragma once
// Components: the behaviours and parts attached to a GameObject.
//
// Lifecycle. The engine calls these and never otherwise, in this order:
//   1. Awake       when the component is created on an active object (or, for
//                  objects built by a scene builder or a template, once the
//                  whole tree is built; for an inactive object, the first time
//                  it becomes active in the hierarchy)
//   2. OnEnable    right after Awake, and whenever it becomes active again
//   3. Start       once, before its first Update (at the next frame's start)
//   then every frame, for active and enabled components:
//   4. Update
//   5. FixedUpdate zero or more times, one per 0.02 s physics step
//      (routines waiting for time or the next frame resume here)
//   6. LateUpdate
//   7. pointer and button callbacks (OnPointerDown, OnClick listeners, ...)
//   8. tween updates and their completion callbacks
//      (the frame is drawn, then routines waiting for the end of the frame)
//   9. OnDisable when deactivated; OnDestroy once, at the end of the frame in
//      which Destroy was called, children first. From the Destroy call on,
//      the object gets no more per-frame or pointer calls.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/pointer_event.h"
#include "engine/routine/routine.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  // A disabled component gets no per-frame or pointer calls. Changing it calls
  // OnEnable/OnDisable when the object is active.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component; it runs at once up to its first
  // wait. Logged and dropped when the object is inactive.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Pointer callbacks. UI elements get them through the event system, world
  // objects with a collider get the Mouse ones when no UI element is hit.
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  // True when the component wants pointer events at all (UI raycasts skip others).
  virtual bool HandlesPointer() const { return false; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The engine stops calling a per-frame function its component does not
  // override: these empty ones note, when first called, that there is
  // nothing to call. So an override never calls the base's empty one.
  virtual void Update() { idlePhases_ |= kIdleUpdate; }
  virtual void FixedUpdate() { idlePhases_ |= kIdleFixedUpdate; }
  virtual void LateUpdate() { idlePhases_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable was the last of OnEnable/OnDisable
  bool destroyedCalled_ = false;
  // The per-frame functions found not overridden (bits below).
  enum : unsigned char { kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4 };
  unsigned char idlePhases_ = 0;
  // Components awoken and maybe not yet started (gone or started ones are
  // dropped as found): while none of them could start, a frame need not walk
  // the hierarchy for Starts to call.
  static inline std::vector<Ref<Component>> awaitingStart_;
  void MarkAwoken() {
    awoken_ = true;
    if (!started_) awaitingStart_.emplace_back(this);
  }
};

}  // namespace eng
