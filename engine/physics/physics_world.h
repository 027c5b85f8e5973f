#pragma once
// 2D physics for the mini-games, on Box2D: one b2World per eng::World,
// stepped from the world's fixed-step hook (0.02 s). Rigidbody2D components
// (dynamic, kinematic, static) make their b2Body from the Collider2D shapes on
// their object; forces, torque and velocities go through them; contact and
// trigger callbacks reach components as OnCollisionEnter2D / OnTriggerEnter2D
// after the step, on the main thread.
//
// Only the world wrapper exists so far; bodies arrive with the first mini-game.
#include <memory>

class b2World;

namespace eng {

class PhysicsWorld2D {
 public:
  // Creates the Box2D world and hooks its step into the current World.
  static PhysicsWorld2D& Get();
  static void Reset();
  b2World& box2d();
  void SetGravity(float x, float y);
  int stepCount() const { return steps_; }

 private:
  PhysicsWorld2D();
  std::unique_ptr<b2World> world_;
  int steps_ = 0;
  int hook_ = 0;
  void* owner_ = nullptr;
  friend struct PhysicsWorldHolder;
};

}  // namespace eng
