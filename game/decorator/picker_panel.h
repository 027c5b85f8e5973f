#pragma once
// The item picker's panel (grid, close button, cell templates) and the
// unlock panel it opens for a locked item, laid out in reference pixels.
#include "engine/core/game_object.h"

namespace nail {

class PopulatePickers;

// The picker panel under `canvas`, wired into a new PopulatePickers on
// `owner`; the panel starts hidden.
PopulatePickers* CreateItemPicker(eng::Transform* canvas, eng::GameObject* owner);

// The scene-surviving canvas tagged "UnlockPanelCanvas" with its hidden
// child "UnlockPanel" (made once; later calls return the same one). Until
// the unlock flow is built the panel only says how items will be freed and
// closes again.
eng::GameObject* EnsureUnlockPanelCanvas();

// A sticker placed on a nail: a picture in the sticker layer.
eng::GameObject* CreateNailSticker(eng::Transform* nail);

}  // namespace nail
