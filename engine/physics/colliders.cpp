/*
 * Finds colliders at a point or along a ray by testing the active objects of the current world one
 * by one, without asking Box2D. Points are carried into the collider's local space, so each shape
 * test can ignore rotation and scale.
 */
#include "engine/physics/colliders.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

Vec2 Collider2D::LocalPoint(Vec2 world) const {
  // The object's own z is used, so for an unrotated object the local point lies in its plane at
  // any depth.
  Vec3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  return local.xy() - offset;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* body = t->gameObject().GetComponent<Rigidbody2D>()) return body;
  return nullptr;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 p = LocalPoint(world);
  return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 p = LocalPoint(world);
  return p.x * p.x + p.y * p.y <= radius * radius;
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
  // Even-odd rule: correct for any simple polygon, whatever its winding.
  Vec2 p = LocalPoint(world);
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    // The first test skips horizontal edges, so the division is never by zero. For the square
    // (0,0), (2,0), (2,2), (0,2) and the point (1,1), only the edge at x = 2 lies to the right:
    // one flip, so inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

namespace Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
  bool found = false;
  float best = maxDistance;
  for (QuadCollider* q : FindObjectsOfType<QuadCollider>()) {
    if (!q->enabled() || !(layerMask & (1u << q->gameObject().layer()))) continue;
    const Mat4& m = q->transform().localToWorld();
    Vec3 origin = m.t;
    Vec3 normal = Cross(m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}));
    float denom = Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-9f) continue;
    // The normal is not unit length, but its length cancels out here. t counts in lengths of
    // ray.direction, so it is a world distance only for a unit direction.
    float t = Dot(normal, origin - ray.origin) / denom;
    if (t < 0 || t > best) continue;
    Vec3 point = ray.origin + ray.direction * t;
    Vec3 local = m.Inverse().MultiplyPoint(point);
    float u = local.x / q->size.x + q->pivot.x;
    float v = local.y / q->size.y + q->pivot.y;
    if (u < 0 || u > 1 || v < 0 || v > 1) continue;
    // Lowering the limit rejects farther quads from here on; at equal distance the later one wins.
    // Without a hit, the caller's hit is left untouched.
    best = t;
    found = true;
    hit = {q, point, {u, v}, t};
  }
  return found;
}

}  // namespace Physics

namespace Physics2D {

std::vector<Collider2D*> OverlapPointAll(Vec2 world, unsigned layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : FindObjectsOfType<Collider2D>())
    if (c->enabled() && (layerMask & (1u << c->gameObject().layer())) && c->OverlapPoint(world)) out.push_back(c);
  return out;
}

Collider2D* OverlapPoint(Vec2 world, unsigned layerMask) {
  auto all = OverlapPointAll(world, layerMask);
  Collider2D* best = nullptr;
  for (Collider2D* c : all)
    if (!best || c->transform().position().z <= best->transform().position().z) best = c;
  return best;
}

}  // namespace Physics2D
}  // namespace eng
