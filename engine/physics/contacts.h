#pragma once
// Contact and trigger callbacks. A component that also derives from
// ContactReceiver2D hears about the contacts of the colliders on its object
// (and of the body's colliders, when it sits on the body's object). Calls come
// on the main thread after the physics step that found the contact, in the
// order Box2D found them; a receiver may create, move or destroy bodies. A
// receiver destroyed by an earlier callback of the same step hears no more.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
  Collider2D* collider = nullptr;       // the other one
  Collider2D* otherCollider = nullptr;  // the receiver's own
  Rigidbody2D* rigidbody = nullptr;     // the other's body (nullptr for none)
  GameObject* gameObject = nullptr;     // the other's object
  Vec2 point;                           // a contact point in world space (enter only)
  Vec2 normal;                          // from the receiver's collider towards the other
  Vec2 relativeVelocity;                // other's velocity minus the receiver's, at enter
};

class ContactReceiver2D {
 public:
  virtual ~ContactReceiver2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
};

}  // namespace eng
