/*
 * Wraps the engine's UI builders so that screens can place elements by a spec of position, size
 * and anchor. The public creators unpack the spec into a private maker, which builds the element
 * at the parent's centre and then re-pins it through Anchor. Pictures normally come from the
 * sprite loader here, which logs a missing one and returns null, and the image makers accept that
 * null sprite.
 */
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
#include "engine/ui/ui_factory.h"

namespace nail::ui {
namespace {

// The engine's builders centre an element in its parent; screens here also
// pin elements to a corner or edge.
template <class T>
T* Anchor(T* element, eng::Vec2 pos, eng::Vec2 anchor) {
  // Both anchors are set to the same point, so the element keeps its size instead of stretching
  // with the parent. With the bottom anchor, a position of {0, 240} sits 240 reference pixels
  // above the middle of the parent's lower edge.
  if (!element) return nullptr;
  eng::RectTransform& rt = eng::RectOf(element->gameObject());
  rt.SetAnchors(anchor, anchor);
  rt.SetAnchoredPosition(pos);
  return element;
}

}  // namespace

eng::SpritePtr Sprite(const std::string& path) {
  eng::SpritePtr s = eng::Resources::LoadSprite(path);
  if (!s) eng::log::warn("Picture '{}' is missing", path);
  return s;
}

eng::MaterialPtr MaskedMaterial(eng::TexturePtr picture, const eng::SpritePtr& mask) {
  // The material kind and the mask texture depend on the same test, so "Masked" is never chosen
  // without a mask to go with it.
  auto material = std::make_shared<eng::Material>(mask ? "Masked" : "Sprite");
  material->SetTexture("_MainTex", std::move(picture));
  if (mask) material->SetTexture("_MaskTex", mask->texture);
  return material;
}

eng::Canvas* CreateCanvas(const std::string& name, eng::Camera* camera, int sortingOrder, bool overlay) {
  // An overlay canvas does not use `camera`; the argument is ignored in that case.
  return overlay ? eng::ui::CreateOverlayCanvas(name, sortingOrder) : eng::ui::CreateCanvas(name, camera, sortingOrder);
}

eng::GameObject* CreatePanel(eng::Transform* parent, const std::string& name) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  eng::RectOf(*g).Stretch();
  return g;
}

static eng::Image* MakeImage(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite, eng::Vec2 pos,
                             eng::Vec2 size, eng::Vec2 anchor) {
  // Read before the sprite is moved into the builder below; afterwards the pointer would be empty
  // and bordered pictures would lose their slicing.
  bool sliced = sprite && sprite->hasBorder();
  eng::Image* img = Anchor(eng::ui::CreateImage(parent, name, std::move(sprite), {0, 0}, size), pos, anchor);
  if (img && sliced) img->type = eng::Image::Type::Sliced;
  return img;
}

eng::Image* CreateCover(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite) {
  eng::GameObject* g = eng::CreateObject(name, parent);
  eng::RectTransform& rt = eng::RectOf(*g);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // A parent without a width yet would give a cover of no size, so the full reference screen
  // stands in for it.
  eng::Vec2 area =
      rt.parentRect().width > 0 ? eng::Vec2{rt.parentRect().width, rt.parentRect().height} : eng::Vec2{730, 1334};
  eng::Vec2 size = area;
  if (sprite && sprite->rect.w > 0 && sprite->rect.h > 0) {
    // The larger ratio fills both directions: a 1000 x 1000 picture in 730 x 1334 gets 1.334 and
    // becomes 1334 x 1334, reaching 302 past each side. A missing or zero-sized picture skips
    // this, which avoids dividing by zero, and takes the area's size.
    float s = std::max(area.x / sprite->rect.w, area.y / sprite->rect.h);
    size = {sprite->rect.w * s, sprite->rect.h * s};
  }
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition({0, 0});
  auto* img = g->AddComponent<eng::Image>();
  img->SetSprite(std::move(sprite));
  // A cover can span the whole screen, so it must not catch taps meant for what lies behind it.
  img->raycastTarget = false;
  return img;
}

static eng::Button* MakeButton(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite, eng::Vec2 pos,
                               eng::Vec2 size, std::function<void()> onClick, eng::Vec2 anchor) {
  eng::Button* b =
      Anchor(eng::ui::CreateButton(parent, name, std::move(sprite), {0, 0}, size, std::move(onClick)), pos, anchor);
  if (b)
    if (auto* img = b->gameObject().GetComponent<eng::Image>()) img->preserveAspect = true;
  return b;
}

static eng::Text* MakeText(eng::Transform* parent, const std::string& name, const std::string& text, float fontSize,
                           eng::Color color, eng::Vec2 pos, eng::Vec2 size, eng::Vec2 anchor) {
  // The builder takes a rectangle, so the size is centred on the origin: 520 x 90 starts at -260,
  // -45. Anchor then moves it into place.
  eng::Rect rect{-size.x / 2, -size.y / 2, size.x, size.y};
  return Anchor(eng::ui::CreateText(parent, name, text, fontSize, color, rect), pos, anchor);
}

eng::Image* CreateImage(eng::Transform* parent, const std::string& name, ImageSpec spec) {
  return MakeImage(parent, name, std::move(spec.sprite), spec.pos, spec.size, spec.anchor);
}

eng::Button* CreateButton(eng::Transform* parent, const std::string& name, ButtonSpec spec) {
  // The spec is this function's own copy, so its sprite and callback can be moved out without
  // touching the caller's.
  return MakeButton(parent, name, std::move(spec.sprite), spec.pos, spec.size, std::move(spec.onClick), spec.anchor);
}

eng::Text* CreateText(eng::Transform* parent, const std::string& name, TextSpec spec) {
  return MakeText(parent, name, spec.text, spec.fontSize, spec.color, spec.pos, spec.size, spec.anchor);
}

}  // namespace nail::ui
