#pragma once
// Colliders: shapes for the pointer and for 2D physics.
//
// QuadCollider: a flat rectangle in its object's plane that ray casts hit,
// reporting the texture coordinate of the hit (the paint canvases use it).
// BoxCollider2D / CircleCollider2D / PolygonCollider2D / EdgeCollider2D: 2D
// shapes in the object's local space (scaled by its lossy scale). Alone they
// serve picking world objects under the pointer (stickers, placed rings); on
// an object with a Rigidbody2D (or under one that has none of its own) they
// also become that body's Box2D fixtures when the body is created. Shape,
// material and trigger fields are read at that moment; call
// Rigidbody2D::RefreshShapes after changing them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace eng {

class QuadCollider final : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
};

struct RaycastHit {
  QuadCollider* collider = nullptr;
  Vec3 point;
  Vec2 textureCoord;  // (0,0) lower left .. (1,1) upper right
  float distance = 0;
};

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vec2 offset;
  // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and never pushes.
  bool isTrigger = false;
  // Surface material: Coulomb friction (0 = ice) and bounciness (0 = none, 1 = full).
  float friction = 0.4f;
  float bounciness = 0;
  // Relative weight of this shape when the body's mass is shared out.
  float density = 1;

  // True when the world point lies inside the shape.
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // The body this collider belongs to (its own object's, else the nearest
  // parent's); nullptr when it is not part of any body.
  Rigidbody2D* attachedRigidbody() const;

 protected:
  void Awake() override;
  // Local point (the object's own space, offset applied) of a world point.
  Vec2 LocalPoint(Vec2 world) const;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};
  bool OverlapPoint(Vec2 world) const override;
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(Vec2 world) const override;
};

// A convex polygon of 3 to 8 points in either winding; Box2D makes the hull.
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;
  bool OverlapPoint(Vec2 world) const override;
};

// A line strip (floors, walls, slopes); one-sided in neither direction.
// Never contains a point, so it is never picked.
class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;
  bool OverlapPoint(Vec2) const override { return false; }
};

namespace Physics {
// Nearest quad hit by the ray among active colliders on `layerMask` layers.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e9f, unsigned layerMask = ~0u);
}  // namespace Physics

namespace Physics2D {
// The topmost (last in hierarchy order, nearest z) active collider at the point.
Collider2D* OverlapPoint(Vec2 world, unsigned layerMask = ~0u);
std::vector<Collider2D*> OverlapPointAll(Vec2 world, unsigned layerMask = ~0u);
}  // namespace Physics2D

}  // namespace eng
