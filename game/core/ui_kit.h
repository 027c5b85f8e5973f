#pragma once
// Building blocks for the game's screens, laid out in reference pixels of
// the 730 x 1334 portrait screen: a position is the element's centre relative
// to an anchor of its parent (the centre unless said otherwise), y up.
#include <functional>
#include <string>

#include "engine/render/material.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"

namespace eng {
class Button;
class Canvas;
class Camera;
class Image;
class Text;
}  // namespace eng

namespace nail::ui {

// Common anchors as fractions of the parent rect (lower left = 0,0).
inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
inline constexpr eng::Vec2 kTop{0.5f, 1.0f};
inline constexpr eng::Vec2 kBottom{0.5f, 0.0f};
inline constexpr eng::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr eng::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr eng::Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr eng::Vec2 kBottomRight{1.0f, 0.0f};

// The friendly palette shared by every screen.
inline constexpr eng::Color kInk{0.36f, 0.16f, 0.42f, 1};  // deep plum text
inline constexpr eng::Color kCream{1.0f, 0.98f, 0.95f, 1};

// A canvas drawn by `camera` (nullptr: the main camera, or the screen itself
// when overlay is true).
eng::Canvas* CreateCanvas(const std::string& name, eng::Camera* camera, int sortingOrder, bool overlay = false);
// Fills the parent.
eng::GameObject* CreatePanel(eng::Transform* parent, const std::string& name);
// What a UI piece shows and where it sits, in reference pixels: name only
// what differs from the defaults, e.g.
//   ui::CreateButton(ct, "closeBtn", {.sprite = ui::Sprite("UI/common/close"), .pos = {290, 320},
//                                     .size = {100, 100}});
struct ImageSpec {
  eng::SpritePtr sprite;
  eng::Vec2 pos, size;
  eng::Vec2 anchor = kCentre;
};
struct ButtonSpec {
  eng::SpritePtr sprite;
  eng::Vec2 pos, size;
  std::function<void()> onClick;  // besides the listeners added later
  eng::Vec2 anchor = kCentre;
};
struct TextSpec {
  std::string text;
  float fontSize = 30;
  eng::Color color = kInk;
  eng::Vec2 pos, size;
  eng::Vec2 anchor = kCentre;
};
eng::Image* CreateImage(eng::Transform* parent, const std::string& name, ImageSpec spec);
eng::Button* CreateButton(eng::Transform* parent, const std::string& name, ButtonSpec spec);
eng::Text* CreateText(eng::Transform* parent, const std::string& name, TextSpec spec);

// An image that covers the whole parent, keeping its shape (cropped).
eng::Image* CreateCover(eng::Transform* parent, const std::string& name, eng::SpritePtr sprite);
// Sprite from the resource store by path (nullptr, with a log line, if missing).
eng::SpritePtr Sprite(const std::string& path);
// A new "Masked" material showing `picture` through `mask`'s shape (a plain
// one when the mask is missing), for a RawImage.
eng::MaterialPtr MaskedMaterial(eng::TexturePtr picture, const eng::SpritePtr& mask);

}  // namespace nail::ui
