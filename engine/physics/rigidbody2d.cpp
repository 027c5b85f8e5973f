/*
 * Ties a Box2D body to a game object: builds its fixtures from colliders and copies poses between
 * body and transform around each physics step. Awake creates the body and registers it with the
 * physics world, then RefreshShapes fits the fixtures and ApplyMass sets the mass over what they
 * gave. BeforeStep carries transform changes and queued moves into Box2D, and AfterStep brings the
 * resulting pose back; syncedVersion_, the transform version last matched, tells them whether the
 * transform has changed. While there is no body, calls use the transform, keep the setting or do
 * nothing.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {

b2BodyType ToBox2d(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

float ZAngle(const Transform& t) { return t.eulerAngles().z; }

// World points -> the body's own frame (Box2D bodies have no scale).
struct BodyFrame {
  Vec2 origin;
  float cosA, sinA;
  // The angle is negated because this undoes the body's rotation after taking off its origin. With
  // a body at (2, 0) turned 90 degrees, the world point (2, 1) gives d = (0, 1), cosA 0 and sinA
  // -1, hence (1, 0) in the body's frame.
  explicit BodyFrame(const Transform& t)
      : origin(t.position().xy()), cosA(std::cos(-ZAngle(t) * kDeg2Rad)), sinA(std::sin(-ZAngle(t) * kDeg2Rad)) {}
  b2Vec2 operator()(Vec3 world) const {
    Vec2 d{world.x - origin.x, world.y - origin.y};
    return {d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA};
  }
};

// Guards b2PolygonShape::Set, which asserts on too few or too many points and on flat shapes. The
// cross products add up to twice the signed area, so points along a line give 0 and fail while a
// unit square gives 2; fabs lets either winding through.
bool IsUsableHull(const std::vector<b2Vec2>& pts) {
  if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
  float area2 = 0;
  for (size_t i = 0; i < pts.size(); ++i) area2 += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
  return std::fabs(area2) > 4 * b2_linearSlop * b2_linearSlop;
}

// Adds the fixtures of one collider; false (after a log line) when its shape
// cannot be built.
bool AddFixtures(b2Body* body, const BodyFrame& frame, Collider2D& c) {
  b2FixtureDef def;
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.density = c.density;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  const Transform& t = c.transform();
  auto world = [&](Vec2 local) { return frame(t.TransformPoint({local.x + c.offset.x, local.y + c.offset.y, 0})); };
  auto polygon = [&](const std::vector<Vec2>& local) {
    std::vector<b2Vec2> pts;
    for (Vec2 p : local) pts.push_back(world(p));
    if (!IsUsableHull(pts)) return false;
    b2PolygonShape shape;
    shape.Set(pts.data(), static_cast<int32>(pts.size()));
    def.shape = &shape;
    body->CreateFixture(&def);
    return true;
  };
  if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
    const float hx = box->size.x / 2, hy = box->size.y / 2;
    return polygon({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
  }
  if (auto* poly = dynamic_cast<PolygonCollider2D*>(&c)) return polygon(poly->points);
  if (auto* circle = dynamic_cast<CircleCollider2D*>(&c)) {
    Vec3 s = t.lossyScale();
    b2CircleShape shape;
    shape.m_p = world({0, 0});
    // A circle cannot be stretched into an ellipse, so the larger axis scale counts: radius 0.5
    // under scale (2, -3) gives 1.5. fabs keeps a mirrored object's radius positive.
    shape.m_radius = circle->radius * std::max(std::fabs(s.x), std::fabs(s.y));
    if (shape.m_radius <= b2_linearSlop) return false;
    def.shape = &shape;
    body->CreateFixture(&def);
    return true;
  }
  if (auto* edge = dynamic_cast<EdgeCollider2D*>(&c)) {
    if (edge->points.size() < 2) return false;
    for (size_t i = 0; i + 1 < edge->points.size(); ++i) {
      b2EdgeShape shape;
      shape.SetTwoSided(world(edge->points[i]), world(edge->points[i + 1]));
      def.shape = &shape;
      body->CreateFixture(&def);
    }
    return true;
  }
  return false;
}

// The colliders of the body on `go`: its own and those of children without a
// body of their own, depth first.
void CollectColliders(GameObject& go, std::vector<Collider2D*>& out, bool root) {
  // The root carries a Rigidbody2D itself, hence the exemption. A child with one ends the walk
  // there, so its own children are left to it too.
  if (!root && go.GetComponent<Rigidbody2D>()) return;
  for (Collider2D* c : go.GetComponents<Collider2D>())
    if (c->enabled()) out.push_back(c);
  for (Transform* child : go.transform().children()) CollectColliders(child->gameObject(), out, false);
}

}  // namespace

// When the body has not been created yet this does nothing: the body's own Awake gathers the
// colliders, so either may wake first.
void Collider2D::Awake() {
  // A collider added after its body was made joins it.
  if (Rigidbody2D* body = attachedRigidbody(); body && body->box2dBody()) body->RefreshShapes();
}

void Rigidbody2D::Awake() {
  PhysicsWorld2D& physics = PhysicsWorld2D::Get();
  worldSerial_ = physics.serial();
  b2BodyDef def;
  def.type = ToBox2d(bodyType);
  Vec3 p = transform().position();
  def.position.Set(p.x, p.y);
  def.angle = ZAngle(transform()) * kDeg2Rad;
  def.gravityScale = gravityScale;
  def.linearDamping = linearDrag;
  def.angularDamping = angularDrag;
  def.fixedRotation = freezeRotation;
  def.allowSleep = canSleep;
  def.bullet = continuous;
  def.enabled = gameObject().activeInHierarchy();
  body_ = physics.box2d().CreateBody(&def);
  physics.Register(this);
  RefreshShapes();
}

void Rigidbody2D::RefreshShapes() {
  if (!body_) return;
  for (b2Fixture* f = body_->GetFixtureList(); f;) {
    b2Fixture* next = f->GetNext();
    body_->DestroyFixture(f);
    f = next;
  }
  std::vector<Collider2D*> colliders;
  CollectColliders(gameObject(), colliders, true);
  BodyFrame frame(transform());
  for (Collider2D* c : colliders)
    if (!AddFixtures(body_, frame, *c))
      log::warn("Collider on '{}' has no usable shape; skipped", c->gameObject().name());
  // Must follow the fixture changes, because Box2D recomputes the body's mass from densities when
  // fixtures come and go.
  ApplyMass();
  syncedVersion_ = transform().version();
}

// Keeps the mass distribution Box2D found in the shapes and rescales it: shapes of 4 kg with I = 2
// and mass = 1 end with I = 0.5. A mass of 0 or less counts as 1. A set inertia is moved from the
// centre of mass to the origin: inertia 2, 3 kg and a centre at (1, 0) give 2 + 3 * 1 = 5.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  b2MassData md;
  body_->GetMassData(&md);
  const float kg = mass > 0 ? mass : 1;
  if (md.mass > 0) {
    md.I *= kg / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = kg;
  // Box2D's inertia is about the body's origin.
  if (inertia > 0) md.I = inertia + kg * b2Dot(md.center, md.center);
  body_->SetMassData(&md);
}

void Rigidbody2D::OnEnable() {
  if (!body_) return;
  syncedVersion_ = 0;  // take the transform as it is now at the next step
  body_->SetEnabled(true);
}

// A disabled body keeps existing, but both step hooks leave its pose alone; OnEnable makes the
// next step take the transform's pose.
void Rigidbody2D::OnDisable() {
  if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  if (!body_) return;
  // The body went with its b2World when the physics was reset or remade.
  if (PhysicsWorld2D* physics = PhysicsWorld2D::Find(); physics && physics->serial() == worldSerial_) {
    physics->Unregister(this);
    physics->box2d().DestroyBody(body_);
  }
  body_ = nullptr;
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  return {body_->GetPosition().x, body_->GetPosition().y};
}
float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : ZAngle(transform()); }
Vec2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
}
float Rigidbody2D::angularVelocity() const {
  if (!body_) return 0;
  const float rad = body_->GetAngularVelocity();
  // The exact comparison is needed: after setting 90, the stored radians match and 90 comes back;
  // once a step changes them, the converted value is returned.
  return rad == setAngularRadians_ ? setAngularDegrees_ : rad * kRad2Deg;
}

void Rigidbody2D::SetPosition(Vec2 p) {
  if (!body_) {
    transform().SetPosition({p.x, p.y, transform().position().z});
    return;
  }
  body_->SetTransform({p.x, p.y}, body_->GetAngle());
  body_->SetAwake(true);
  AfterStep();
}
void Rigidbody2D::SetRotation(float degrees) {
  if (!body_) {
    transform().SetRotation(Quat::Euler(0, 0, degrees));
    return;
  }
  body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
  body_->SetAwake(true);
  AfterStep();
}
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!body_) return;
  body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  setAngularDegrees_ = degreesPerSecond;
  setAngularRadians_ = body_->GetAngularVelocity();
}
void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale = scale;
  if (body_) body_->SetGravityScale(scale);
}
void Rigidbody2D::SetMass(float kg) {
  mass = kg;
  ApplyMass();
}
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  if (!body_) return;
  body_->SetType(ToBox2d(type));
  // SetType makes Box2D recompute the mass data, so ApplyMass has to run after it to put the
  // chosen mass back.
  ApplyMass();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    body_->ApplyForceToCenter({force.x, force.y}, true);
}
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  else
    body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 p) {
  hasMoveTarget_ = true;
  moveTarget_ = p;
}
void Rigidbody2D::MoveRotation(float degrees) {
  hasMoveRotation_ = true;
  moveRotation_ = degrees;
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::BeforeStep(float dt) {
  if (!body_ || !body_->IsEnabled()) return;
  if (transform().version() != syncedVersion_) {
    Vec3 p = transform().position();
    body_->SetTransform({p.x, p.y}, ZAngle(transform()) * kDeg2Rad);
    body_->SetAwake(true);
  }
  if (!hasMoveTarget_ && !hasMoveRotation_) return;
  // Read after any teleport above, so a lone MovePosition keeps the transform's new angle and a
  // lone MoveRotation its new position.
  const b2Vec2 target = hasMoveTarget_ ? b2Vec2(moveTarget_.x, moveTarget_.y) : body_->GetPosition();
  const float angle = hasMoveRotation_ ? moveRotation_ * kDeg2Rad : body_->GetAngle();
  if (body_->GetType() == b2_kinematicBody && dt > 0) {
    savedVelocity_ = {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
    savedAngular_ = body_->GetAngularVelocity();
    restoreVelocity_ = true;
    // A velocity that covers the distance in one step: 0.5 units at dt 0.02 means 25 units per
    // second. AfterStep puts the saved velocity back, so the body does not drift on.
    body_->SetLinearVelocity((1 / dt) * (target - body_->GetPosition()));
    body_->SetAngularVelocity((angle - body_->GetAngle()) / dt);
  } else {
    body_->SetTransform(target, angle);
    body_->SetAwake(true);
  }
  hasMoveTarget_ = hasMoveRotation_ = false;
}

void Rigidbody2D::AfterStep() {
  if (!body_) return;
  if (restoreVelocity_) {
    restoreVelocity_ = false;
    body_->SetLinearVelocity({savedVelocity_.x, savedVelocity_.y});
    body_->SetAngularVelocity(savedAngular_);
  }
  if (!body_->IsEnabled()) return;
  const bool moving = body_->GetType() != b2_staticBody && body_->IsAwake();
  // A static or sleeping body normally leaves the transform alone; one whose transform was moved
  // since the last sync is still written, so both sides end equal.
  if (moving || transform().version() != syncedVersion_) {
    const b2Vec2 p = body_->GetPosition();
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    t.SetRotation(Quat::Euler(0, 0, body_->GetAngle() * kRad2Deg));
  }
  // Taken after the writes above; an older version would make BeforeStep see them as a game move,
  // and teleport and wake the body at the next step.
  syncedVersion_ = transform().version();
}

}  // namespace eng
