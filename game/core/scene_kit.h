#pragma once
// Pieces every screen's layout starts from: the scene camera (one world unit
// is 100 reference pixels on every screen) and a backdrop that covers it.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace eng {
class SpriteRenderer;
}

namespace nail {

inline constexpr float kOrthoSize = 6.67f;

eng::Camera* CreateSceneCamera(const char* name);
// A world-space backdrop scaled to cover the camera's whole view; nullptr
// for the renderer's sprite when the picture is missing.
eng::SpriteRenderer* CreateBackdrop(eng::Camera* cam, const char* name, const std::string& sprite);

}  // namespace nail
