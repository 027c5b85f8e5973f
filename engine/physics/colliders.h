#pragma once
// Colliders the pointer can hit.
//
// QuadCollider: a flat rectangle in its object's plane that ray casts hit,
// reporting the texture coordinate of the hit (the paint canvases use it).
// BoxCollider2D / CircleCollider2D: 2D shapes for picking world objects under
// the pointer (stickers, placed rings). Rigid bodies, forces and contacts for
// the mini-games live in physics_world.h on Box2D; these shapes carry their
// geometry so a body can be made from them there.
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

class Collider2D : public Component {
 public:
  Vec2 offset;
  bool isTrigger = false;
  // True when the world point lies inside the shape.
  virtual bool OverlapPoint(Vec2 world) const = 0;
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
