#pragma once
// Where an object is on the screen, and what picture it shows: used by play
// scripts (tap @name) and the tree dump.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace eng {

// Centre of the object on the screen (pixels, y up): a UI element's rect,
// a sprite's bounds, or its position, seen through the camera that draws it.
Vec2 ScreenCentreOf(GameObject& g);
// Name of the sprite the object shows ("" when none).
std::string SpriteNameOf(GameObject& g);

}  // namespace eng
