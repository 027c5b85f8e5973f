/*
 * Ties a Box2D world to the current World: a fixed-step hook advances it after each FixedUpdate
 * pass. Contacts found during a step are only recorded by the listener, and Deliver hands them to
 * the receivers once the step is over. One instance exists per process, and it counts as valid
 * only while its serial matches the current world's.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The receivers a collider's contacts go to: its own object's, then its
// body's object's when that is another object.
std::vector<ContactReceiver2D*> ReceiversOf(Collider2D& c) {
  std::vector<ContactReceiver2D*> out;
  auto collect = [&out](GameObject& go) {
    for (Component* comp : go.GetComponents<Component>())
      if (auto* r = dynamic_cast<ContactReceiver2D*>(comp); r && comp->isActiveAndEnabled()) out.push_back(r);
  };
  collect(c.gameObject());
  Rigidbody2D* body = c.attachedRigidbody();
  if (body && &body->gameObject() != &c.gameObject()) collect(body->gameObject());
  return out;
}

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

// Box2D locks its world during these callbacks, so bodies cannot be created or destroyed in them.
// Events are therefore stored, with Refs because a collider may be gone by the time of delivery.
struct PhysicsWorld2D::Listener final : b2ContactListener {
  struct Event {
    Ref<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
    Vec2 point, normal;  // normal from a to b
    Vec2 velocityA, velocityB;
  };
  std::vector<Event> events;

  void Record(b2Contact* contact, bool begin) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Event e;
    e.a = a;
    e.b = b;
    e.begin = begin;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Box2D computes no manifold for sensors, and point, normal and velocities are given only on
    // enter. The velocities are copied now because the solver changes them before delivery.
    if (begin && !e.trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      e.normal = ToVec(m.normal);
      if (contact->GetManifold()->pointCount > 0) e.point = ToVec(m.points[0]);
      e.velocityA = ToVec(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
      e.velocityB = ToVec(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    }
    events.push_back(std::move(e));
  }
  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  void EndContact(b2Contact* contact) override { Record(contact, false); }
};

struct PhysicsWorldHolder {
  std::unique_ptr<PhysicsWorld2D> instance;
};

static PhysicsWorldHolder& holder() {
  static PhysicsWorldHolder h;
  return h;
}

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<Listener>()) {
  world_->SetContactListener(listener_.get());
}

PhysicsWorld2D::~PhysicsWorld2D() { world_->SetContactListener(nullptr); }

// Comparing serials instead of addresses keeps an instance made for an earlier world from being
// taken for the current one's.
PhysicsWorld2D* PhysicsWorld2D::Find() {
  auto& h = holder();
  World* w = World::current();
  if (!h.instance || !w || h.instance->serial_ != w->serial()) return nullptr;
  return h.instance.get();
}

// Creates the instance on first use or when the world has changed. Without a current world no hook
// is added, so stepping is left to the caller.
PhysicsWorld2D& PhysicsWorld2D::Get() {
  if (PhysicsWorld2D* found = Find()) return *found;
  auto& h = holder();
  World* w = World::current();
  h.instance.reset(new PhysicsWorld2D());
  if (w) {
    PhysicsWorld2D* self = h.instance.get();
    self->serial_ = w->serial();
    self->hook_ = w->AddFixedStepHook([self](double dt) { self->Step(dt); });
  }
  return *h.instance;
}

void PhysicsWorld2D::Reset() {
  auto& h = holder();
  // The hook captures a plain pointer to the instance, so it has to go before the instance does.
  if (PhysicsWorld2D* found = Find()) World::current()->RemoveFrameHook(found->hook_);
  h.instance.reset();
}

b2World& PhysicsWorld2D::box2d() { return *world_; }
Vec2 PhysicsWorld2D::gravity() const { return ToVec(world_->GetGravity()); }
void PhysicsWorld2D::SetGravity(Vec2 g) { world_->SetGravity(b2Vec2(g.x, g.y)); }

std::vector<Rigidbody2D*> PhysicsWorld2D::bodies() const {
  std::vector<Rigidbody2D*> out;
  for (const auto& r : bodies_)
    if (Rigidbody2D* b = r.get()) out.push_back(b);
  return out;
}

void PhysicsWorld2D::Register(Rigidbody2D* body) { bodies_.emplace_back(body); }

void PhysicsWorld2D::Unregister(Rigidbody2D* body) {
  // Entries whose body has already been freed are dropped along the way.
  std::erase_if(bodies_, [body](const Ref<Rigidbody2D>& r) { return r == body || !r; });
}

void PhysicsWorld2D::Step(double dt) {
  const float step = static_cast<float>(dt);
  // Copy: a body made or destroyed by a callback changes the list.
  const std::vector<Rigidbody2D*> list = bodies();
  for (Rigidbody2D* b : list) b->BeforeStep(step);
  // 8 velocity and 3 position iterations. Every body's BeforeStep comes ahead of this call and
  // every AfterStep follows it, so receivers in Deliver run after all bodies have finished the
  // step.
  world_->Step(step, 8, 3);
  ++steps_;
  for (Rigidbody2D* b : list) b->AfterStep();
  Deliver();
}

void PhysicsWorld2D::Deliver() {
  // Moved out because a receiver that destroys a body makes Box2D report ended contacts; those
  // land in the emptied list and are delivered after the next step.
  auto events = std::move(listener_->events);
  listener_->events.clear();
  for (const Listener::Event& e : events) {
    for (int side = 0; side < 2; ++side) {
      Collider2D* self = (side == 0 ? e.a : e.b).get();
      Collider2D* other = (side == 0 ? e.b : e.a).get();
      // Tested for each side, since receivers of the first may have destroyed either collider; the
      // second side then hears nothing.
      if (!self || !other || self->IsDestroying() || other->IsDestroying()) break;
      Collision2D c;
      c.collider = other;
      c.otherCollider = self;
      c.rigidbody = other->attachedRigidbody();
      c.gameObject = &other->gameObject();
      c.point = e.point;
      c.normal = side == 0 ? e.normal : -e.normal;
      // Both values are seen from the receiver. With A moving at (3,0) and B at (1,0), A's side
      // gets (-2,0) and B's side (2,0).
      c.relativeVelocity = side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
      for (ContactReceiver2D* r : ReceiversOf(*self)) {
        // An earlier receiver may have destroyed this one's object.
        if (auto* comp = dynamic_cast<Component*>(r); !comp || comp->IsDestroying()) continue;
        if (e.trigger)
          e.begin ? r->OnTriggerEnter2D(other) : r->OnTriggerExit2D(other);
        else
          e.begin ? r->OnCollisionEnter2D(c) : r->OnCollisionExit2D(c);
      }
    }
  }
}

}  // namespace eng
