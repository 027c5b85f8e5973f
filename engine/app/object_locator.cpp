/*
 * Finds the screen point of a game object, from its sprite's bounds or else its position, and the
 * name of its sprite.
 */
#include "engine/app/object_locator.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

Vec2 ScreenCentreOf(GameObject& g) {
  Vec3 world = g.transform().position();
  if (auto* sr = g.GetComponent<SpriteRenderer>(); sr && sr->sprite()) {
    Rect b = sr->worldBounds();
    world = {b.center().x, b.center().y, world.z};
  }
  const Camera* cam = nullptr;
  bool overlay = false;
  if (auto* r = g.GetComponentInChildren<Renderer>()) {
    if (r->VisibleTo(nullptr)) overlay = true;
    // The last matching camera in the list wins; those drawing into a texture are passed over.
    for (Camera* c : Camera::allCameras())
      if (!c->targetTexture && r->VisibleTo(c)) cam = c;
  }
  // Overlay coordinates are used as screen pixels, without projection.
  if (overlay) return world.xy();
  if (!cam) cam = Camera::main();
  if (!cam) return world.xy();
  Vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

std::string SpriteNameOf(GameObject& g) {
  if (auto* sr = g.GetComponent<SpriteRenderer>(); sr && sr->sprite()) return sr->sprite()->name;
  return {};
}

}  // namespace eng
