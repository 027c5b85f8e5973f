#pragma once
// Rigidbody2D: a Box2D body driven by the fixed physics step (0.02 s).
//
// World units are the transforms' units (metres for Box2D); angles are in
// degrees, counter-clockwise, and angular velocities in degrees per second.
// The body is made in Awake from the colliders on its object and on children
// that have no body of their own; it follows the object's active state and is
// freed with the component. After every step the transform takes the body's
// pose; a transform moved by game code between steps teleports the body
// (velocities kept) at the start of the next step.
//
// Forces and torques added with ForceMode2D::Force act during the next step
// only (velocity += force / mass * 0.02) and are then cleared; Impulse changes
// the velocity at once. Main thread only; never call from inside a Box2D
// callback (the engine delivers contacts after the step, so none reach game
// code while the world is locked).
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
 public:
  // Settings; the body reads them when it is created (Awake). The setters
  // below change a live body.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;  // kg, shared out over the colliders by density
  // Rotational inertia about the centre of mass (kg m^2); 0 takes it from
  // the shapes. A larger one turns slower under the same torque.
  float inertia = 0;
  float gravityScale = 1;  // times the world's gravity
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool canSleep = true;
  // Continuous collision against static bodies is always on; this adds it
  // against other moving bodies (fast, small objects).
  bool continuous = false;

  Vec2 position() const;
  float rotation() const;  // degrees, not wrapped
  Vec2 velocity() const;
  float angularVelocity() const;  // degrees per second; a value just set reads back exactly
  // Sets the pose at once (a teleport; the transform follows).
  void SetPosition(Vec2 p);
  void SetRotation(float degrees);
  void SetVelocity(Vec2 v);
  void SetAngularVelocity(float degreesPerSecond);
  void SetGravityScale(float scale);
  void SetMass(float kg);
  void SetBodyType(RigidbodyType2D type);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Moves the body to the pose during the next step: a kinematic body sweeps
  // there (pushing what is in the way, velocity restored afterwards); a
  // dynamic or static body is placed there at the start of the step.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  bool IsSleeping() const;
  void WakeUp();
  // Rebuilds the fixtures from the colliders (after a collider changed).
  void RefreshShapes();

  // The Box2D body, nullptr before Awake and after destruction.
  b2Body* box2dBody() const { return body_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld2D;
  void ApplyMass();
  void BeforeStep(float dt);
  void AfterStep();
  b2Body* body_ = nullptr;
  unsigned long worldSerial_ = 0;
  unsigned long syncedVersion_ = 0;
  bool hasMoveTarget_ = false, hasMoveRotation_ = false, restoreVelocity_ = false;
  Vec2 moveTarget_;
  float moveRotation_ = 0;
  Vec2 savedVelocity_;
  float savedAngular_ = 0;
  // The last angular velocity set, in both units: read back exactly as set
  // until the body's own changes (degrees to radians and back may round).
  float setAngularDegrees_ = 0, setAngularRadians_ = 0;
};

}  // namespace eng
