#pragma once
// The drawing device, one drawing path with two backends chosen at start:
//  - headless, SDL's software renderer drawing into an off-screen screen
//    surface of the game's screen size; its frames are identical from run to
//    run (tests and benchmarks read them);
//  - in a window, an accelerated SDL renderer (OpenGL ES 2, else OpenGL)
//    drawing straight into the window when it is the screen's size, else
//    into a screen-sized target texture that is shown letterboxed;
//    pictures live in GPU textures and the renderer scales, turns, tints and
//    fades them. When no accelerated renderer starts, the software screen
//    surface is drawn as headless and copied to the window.
// Main thread only.
#include <SDL.h>

#include <cstdint>
#include <string>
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
// Headless: the software renderer into an off-screen surface.
bool Init(int width, int height);
// In `window` (which must outlive Shutdown): the first accelerated renderer
// that starts, in the order OpenGL ES 2, OpenGL, or only `forced` when it
// names one ("opengles2", "opengl", "software"); software as the last resort.
// Logs the backend in use.
bool InitWindow(SDL_Window* window, int width, int height, const std::string& forced = {});
void Shutdown();
bool ready();
// Whether frames are drawn by an accelerated renderer (no screen surface).
bool accelerated();
// The SDL name of the renderer that draws frames ("software", "opengles2", ...).
const std::string& backendName();
// Changes each time a renderer is made; textures made for an older one are
// gone with it and must be re-created, never destroyed.
unsigned generation();
SDL_Renderer* renderer();
// The software screen; nullptr when accelerated.
SDL_Surface* screenSurface();
// Draws every camera, then screen-space overlays, into the screen surface.
void RenderFrame();
// Draws one camera now (into its target), e.g. to capture a picture.
void RenderCamera(Camera& cam);
// The last frame as RGBA rows, top to bottom (read back from the GPU when
// accelerated; a frame that went straight into the window is drawn again
// into the screen texture to be read, as the world stands now).
std::vector<std::uint8_t> ReadScreen();
// Shows the last frame in the window, fitted and centred with bars around.
// Returns where the picture lies, in window points (empty when headless).
SDL_Rect Present();
// Counts frames drawn (RenderFrame calls).
unsigned long frameNumber();
// Counts drawing passes (RenderFrame and RenderCamera calls): no game code
// runs during one, so what was checked once in a pass holds for all of it.
unsigned long drawPass();
// Whether a drawing pass is under way now.
bool drawing();
// Draw calls issued in the last frame (for benchmarks).
int drawCallsLastFrame();
void CountDrawCall();
}  // namespace Graphics

}  // namespace eng
