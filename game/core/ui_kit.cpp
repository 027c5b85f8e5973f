#include "game/core/ui_kit.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/resource_store.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace nail::ui {
namespace {

eng::RectTransform* Place(eng::GameObject* g, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 anchor) {
  eng::RectTransform& rt = eng::RectOf(*g);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return &rt;
}

}  // namespace

eng::SpritePtr Sprite(const std::string& path) {
  eng::SpritePtr s = eng::Resources::LoadSprite(path);
  if (!s) eng::log::warn("Picture '{}' is missing", path);
  return s;
}

eng::Canvas* CreateCanvas(const std::string& name, eng::Camera* camera, int sortingOrder, bool overlay) {
  eng::GameObject* g = eng::CreateObject(name);
  auto* c = g->AddComponent<eng::Canvas>();
  c->renderMode = overlay ? eng::Canvas::RenderMode::ScreenSpaceOverlay : eng::Canvas::RenderMode::ScreenSpaceCamera;
  c->worldCamera = camera;
  c->sortingOrder = sortingOrder;
  c->UpdatePlacement();
  return c;
}

eng::GameObject* CreatePanel(eng::Transform* parent, const std::string& name) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  eng::RectOf(*g).Stretch();
  return g;
}

eng::Image* CreateImage(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite, eng::Vec2 pos,
                        eng::Vec2 size, eng::Vec2 anchor) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  Place(g, pos, size, anchor);
  auto* img = g->AddComponent<eng::Image>();
  if (sprite && sprite->hasBorder()) img->type = eng::Image::Type::Sliced;
  img->SetSprite(std::move(sprite));
  return img;
}

eng::Image* CreateCover(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  eng::RectTransform& rt = eng::RectOf(*g);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  eng::Vec2 area = rt.parentRect().width > 0 ? eng::Vec2{rt.parentRect().width, rt.parentRect().height}
                                             : eng::Vec2{730, 1334};
  eng::Vec2 size = area;
  if (sprite && sprite->rect.w > 0 && sprite->rect.h > 0) {
    float s = std::max(area.x / sprite->rect.w, area.y / sprite->rect.h);
    size = {sprite->rect.w * s, sprite->rect.h * s};
  }
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition({0, 0});
  auto* img = g->AddComponent<eng::Image>();
  img->SetSprite(std::move(sprite));
  img->raycastTarget = false;
  return img;
}

eng::Button* CreateButton(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite, eng::Vec2 pos,
                          eng::Vec2 size, std::function<void()> onClick, eng::Vec2 anchor) {
  eng::Image* img = CreateImage(parent, name, std::move(sprite), pos, size, anchor);
  img->preserveAspect = true;
  auto* b = img->gameObject().AddComponent<eng::Button>();
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

eng::Text* CreateText(eng::Transform* parent, const std::string& name, const std::string& text, float fontSize,
                      eng::Color color, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 anchor) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  Place(g, pos, size, anchor);
  auto* t = g->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->SetColor(color);
  return t;
}

}  // namespace nail::ui
