#pragma once
// The loading animation every screen shows while the next one loads: a
// full-screen backdrop with a nail-polish bottle whose brush paints drops.
// Built inactive on its own canvas above the screen's UI.
#include <string>

#include "engine/core/game_object.h"

namespace eng {
class Camera;
}

namespace nail {
// Returns the root, inactive. The decorating screens name theirs
// kDecoratingLoadingName: a mini-game's return switches every root of the
// screen back on except that one.
inline constexpr const char* kDecoratingLoadingName = "LoadingSceneVexel";
eng::GameObject* CreateLoadingOverlay(eng::Camera* camera, const std::string& name = "loadingSceneAnimation");
}  // namespace nail
