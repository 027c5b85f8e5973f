#pragma once
// 2D physics for the mini-games, on Box2D: one b2World per eng::World, made
// on first use and stepped from the world's fixed-step hook (0.02 s, after
// every FixedUpdate pass). Each step: bodies take the transforms game code
// moved, Box2D steps (8 velocity, 3 position iterations), transforms take the
// bodies' poses, then contact and trigger callbacks are delivered (see
// contacts.h). Nothing runs on another thread, and the same calls in the same
// order give the same poses bit for bit, whatever the frame rate: frames only
// decide how many steps run, never their length.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class b2World;

namespace eng {

class Rigidbody2D;

class PhysicsWorld2D {
 public:
  ~PhysicsWorld2D();
  // The current World's physics, made (and hooked into its step) on first use.
  static PhysicsWorld2D& Get();
  // The current World's physics if it exists, else nullptr.
  static PhysicsWorld2D* Find();
  // Drops the physics of the current World (bodies made later start afresh).
  static void Reset();

  b2World& box2d();
  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  void SetGravity(float x, float y) { SetGravity({x, y}); }
  int stepCount() const { return steps_; }
  // Bodies in creation order (the order they are synchronised in).
  std::vector<Rigidbody2D*> bodies() const;

  // For Rigidbody2D.
  void Register(Rigidbody2D* body);
  void Unregister(Rigidbody2D* body);
  unsigned long serial() const { return serial_; }

 private:
  PhysicsWorld2D();
  void Step(double dt);
  void Deliver();
  struct Listener;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Ref<Rigidbody2D>> bodies_;
  int steps_ = 0;
  int hook_ = 0;
  unsigned long serial_ = 0;
  friend struct PhysicsWorldHolder;
};

}  // namespace eng
