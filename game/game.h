#pragma once
// The game on top of the engine: what the app calls at boot and shutdown.
#include "engine/app/app.h"
#include "engine/core/identity.h"

namespace nail {
// The game's name as the engine uses it (data folder, NAILSALON_* switches,
// window title, usage text, log, user agent). Set before anything starts.
eng::AppIdentity GameIdentity();
// Registers scenes, sorting layers and fonts, places the frame-rate overlay
// when asked, and loads the start scene.
void Boot(eng::App& app);
void Shutdown();
}  // namespace nail
