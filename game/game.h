#pragma once
// The game on top of the engine: what the app calls at boot and shutdown.
#include "engine/app/app.h"

namespace nail {
// Registers scenes, sorting layers and fonts, places the frame-rate overlay
// when asked, and loads the start scene.
void Boot(eng::App& app);
void Shutdown();
}  // namespace nail
