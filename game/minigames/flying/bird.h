#pragma once
// The flyer: hovers until the game starts, then falls under gravity; every
// touch stops it and lifts it with one upward force. The first crash into
// anything ends the flight ("fall"); landing on a cloud shows "die_idle".
#include "engine/core/component.h"
#include "engine/physics/contacts.h"

namespace eng {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng

namespace nail {

class Bird : public eng::Component, public eng::ContactReceiver2D {
 public:
  static constexpr const char* kSkins[3] = {"char1", "char2", "char3"};

  float upForce = 200;
  // The body's gravity scale once the flight begins.
  float gravityScale = 1;
  bool isDead = false;
  eng::Ref<eng::Rigidbody2D> rb2d;
  eng::Ref<eng::SkeletonAnimation> animation;

  void OnCollisionEnter2D(const eng::Collision2D& c) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetAnimation(const char* name, bool loop);
  bool flying_ = false;
};

}  // namespace nail
