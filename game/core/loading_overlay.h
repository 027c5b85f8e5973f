#pragma once
// The loading animation every screen shows while the next one loads: a
// full-screen backdrop with a nail-polish bottle whose brush paints drops.
// Built inactive on its own canvas above the screen's UI.
#include "engine/core/game_object.h"

namespace eng {
class Camera;
}

namespace nail {
// Returns the root (named "loadingSceneAnimation"), inactive.
eng::GameObject* CreateLoadingOverlay(eng::Camera* camera);
}  // namespace nail
