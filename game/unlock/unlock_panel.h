#pragma once
// The unlock panel's screens, laid out in reference pixels: the offer (a
// video or a game), the mini-game chooser and the message card.
#include "engine/core/game_object.h"

namespace nail {

// The scene-surviving canvas tagged "UnlockPanelCanvas" with its
// UnlockManager and its hidden panels, the offer named "UnlockPanel" (made
// once; later calls return the same canvas).
eng::GameObject* EnsureUnlockPanelCanvas();

}  // namespace nail
