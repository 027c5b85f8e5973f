/*
 * Sets up an orthographic camera at z -10 and a backdrop at z 5 that fills its view. The backdrop
 * is scaled once from the camera's size and aspect, so those must be final before it is created.
 */
#include "game/core/scene_kit.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/core/ui_kit.h"

namespace nail {

eng::Camera* CreateSceneCamera(const char* name) {
  eng::GameObject* g = eng::CreateObject(name);
  g->transform().SetPosition({0, 0, -10});
  auto* cam = g->AddComponent<eng::Camera>();
  cam->orthographicSize = kOrthoSize;
  cam->backgroundColor = eng::Color::FromRgba8(255, 228, 240);
  return cam;
}

eng::SpriteRenderer* CreateBackdrop(eng::Camera* cam, const char* name, const std::string& sprite) {
  eng::GameObject* g = eng::CreateObject(name);
  g->transform().SetPosition({0, 0, 5});
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(ui::Sprite(sprite));
  sr->SetSortingLayerName("Background");
  sr->SetSortingOrder(-100);
  if (!sr->sprite()) return sr;
  eng::Vec2 size = sr->sprite()->sizeInUnits();
  float viewH = 2 * cam->orthographicSize, viewW = viewH * cam->aspect();
  // The larger ratio covers both directions: a 10 x 10 picture in a 6.67 x 13.34 view gets 1.334,
  // not 0.667.
  float s = std::max(viewW / size.x, viewH / size.y);
  g->transform().SetLocalScale({s, s, 1});
  return sr;
}

}  // namespace nail
