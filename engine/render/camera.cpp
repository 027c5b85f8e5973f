/*
 * Maps points between world units and target pixels for an orthographic view, and looks up enabled
 * cameras; both mappings scale by the target's height alone, so each undoes the other.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target.h"

namespace eng {

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 c = transform().position();
  // With a height of 1080 and orthographicSize 5 this gives 108 pixels per unit, on x as well;
  // width only shifts the centre.
  float ppu = static_cast<float>(pixelHeight()) / (2 * orthographicSize);
  return {(world.x - c.x) * ppu + pixelWidth() * 0.5f, (world.y - c.y) * ppu + pixelHeight() * 0.5f, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 c = transform().position();
  float upp = unitsPerPixel();
  return {c.x + (screen.x - pixelWidth() * 0.5f) * upp, c.y + (screen.y - pixelHeight() * 0.5f) * upp, c.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Passing nearClip as z starts the ray that far in front of the camera.
  Vec3 p = ScreenToWorldPoint({screen.x, screen.y, nearClip});
  return {p, {0, 0, 1}};
}

Camera* Camera::main() {
  // A tagged object whose camera is absent or disabled is passed over, and the search goes on.
  for (GameObject* g : FindAllWithTag("MainCamera"))
    if (auto* c = g->GetComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cams;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) cams.push_back(c);
  // Stable, so cameras of equal depth keep the order they were found in.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

}  // namespace eng
