#pragma once
// The item picker's panel (grid, close button, cell templates), laid out in
// reference pixels.
#include "engine/core/game_object.h"

namespace nail {

class PopulatePickers;

// The picker panel under `canvas`, wired into a new PopulatePickers on
// `owner`; the panel starts hidden.
PopulatePickers* CreateItemPicker(eng::Transform* canvas, eng::GameObject* owner);

// A sticker placed on a nail: a picture in the sticker layer.
eng::GameObject* CreateNailSticker(eng::Transform* nail);

}  // namespace nail
