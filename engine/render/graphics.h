#pragma once
// The drawing device: one SDL software renderer drawing into an off-screen
// screen surface of the game's screen size. Windowed runs copy that surface to
// the window (letterboxed) after each frame; headless runs just keep it, and
// their frames are identical from run to run. Main thread only.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Camera;

namespace Screen {
// The game's screen in pixels (730 x 1334 until Graphics::Init says otherwise).
int width();
int height();
void SetSize(int width, int height);  // for logic-only runs and tests
}  // namespace Screen

namespace Graphics {
bool Init(int width, int height);
void Shutdown();
bool ready();
// Changes each time a renderer is made; textures made for an older one are
// gone with it and must be re-created, never destroyed.
unsigned generation();
SDL_Renderer* renderer();
SDL_Surface* screenSurface();
// Draws every camera, then screen-space overlays, into the screen surface.
void RenderFrame();
// Draws one camera now (into its target), e.g. to capture a picture.
void RenderCamera(Camera& cam);
// The last frame as RGBA rows, top to bottom.
std::vector<std::uint8_t> ReadScreen();
// Draw calls issued in the last frame (for benchmarks).
int drawCallsLastFrame();
void CountDrawCall();
}  // namespace Graphics

}  // namespace eng
