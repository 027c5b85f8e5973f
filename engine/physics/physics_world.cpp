#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/world.h"

namespace eng {

struct PhysicsWorldHolder {
  std::unique_ptr<PhysicsWorld2D> instance;
};

static PhysicsWorldHolder& holder() {
  static PhysicsWorldHolder h;
  return h;
}

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {}

PhysicsWorld2D& PhysicsWorld2D::Get() {
  auto& h = holder();
  World* w = World::current();
  if (!h.instance || h.instance->owner_ != w) {
    h.instance.reset(new PhysicsWorld2D());
    h.instance->owner_ = w;
    if (w) {
      PhysicsWorld2D* self = h.instance.get();
      self->hook_ = w->AddFixedStepHook([self](double dt) {
        self->world_->Step(static_cast<float>(dt), 8, 3);
        ++self->steps_;
      });
    }
  }
  return *h.instance;
}

void PhysicsWorld2D::Reset() {
  auto& h = holder();
  if (h.instance && h.instance->owner_ == World::current() && World::current())
    World::current()->RemoveFrameHook(h.instance->hook_);
  h.instance.reset();
}

b2World& PhysicsWorld2D::box2d() { return *world_; }
void PhysicsWorld2D::SetGravity(float x, float y) { world_->SetGravity(b2Vec2(x, y)); }

}  // namespace eng
