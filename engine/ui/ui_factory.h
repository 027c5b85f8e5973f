#pragma once
// Building screens in code. Each helper makes one object named as given (play
// scripts find objects by name) under `parent`, with anchors and pivot at the
// centre of the parent unless said otherwise, and returns its main component.
// Positions and sizes are canvas units; layout is done on return, so
// positions can be read at once. The scene owns what is made; main thread.
#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace eng::ui {

// A ScreenSpaceCamera canvas drawn by `camera` (the main camera when null).
Canvas* CreateCanvas(const std::string& name, Camera* camera = nullptr, int sortingOrder = 0);
Canvas* CreateOverlayCanvas(const std::string& name, int sortingOrder = 0);

// A bare rect, e.g. a panel to group others or a layout target.
RectTransform* CreateRect(Transform* parent, const std::string& name, Vec2 anchoredPos, Vec2 size);
Image* CreateImage(Transform* parent, const std::string& name, SpritePtr sprite, Vec2 anchoredPos, Vec2 size);
// An image with a Button; `onClick` (if any) is its first listener.
Button* CreateButton(Transform* parent, const std::string& name, SpritePtr sprite, Vec2 anchoredPos, Vec2 size,
                     std::function<void()> onClick = {});
// `rect`: lower-left corner relative to the parent's centre, and size.
Text* CreateText(Transform* parent, const std::string& name, const std::string& text, float fontSize, Color colour,
                 Rect rect);

// A scroll view: `name` holds the ScrollRect and a RectMask2D (it is its own
// viewport); its child "Content" is pinned to the top edge, full width, and
// carries a GridLayoutGroup that grows it downwards to fit its children.
ScrollRect* CreateScrollGrid(Transform* parent, const std::string& name, Vec2 anchoredPos, Vec2 size, Vec2 cellSize,
                             Vec2 spacing, int columns);

// A horizontal slider: background track image, "Fill Area/Fill" and
// "Handle Slide Area/Handle" (handle `handleSize` square).
Slider* CreateSlider(Transform* parent, const std::string& name, Vec2 anchoredPos, Vec2 size, float handleSize,
                     SpritePtr track = nullptr, SpritePtr fill = nullptr, SpritePtr handle = nullptr);

}  // namespace eng::ui
