#pragma once
// Players for the mini-games that touch the screen the way a child does
// (presses, drags and releases through eng::Input, one frame at a time), for
// tests and simulations.
#include <functional>

#include "engine/app/app.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace test {

// Presses at `from`, moves to `to` over `frames` frames, holds one frame
// there and lets go (screen pixels, y up).
void DragScreen(eng::App& app, eng::Vec2 from, eng::Vec2 to, int frames = 12);
// Presses and releases at a screen point (two frames).
void TapScreen(eng::App& app, eng::Vec2 at);
// Where a point of an object's own (rect or world) space shows on the screen.
eng::Vec2 ScreenOf(eng::GameObject& object, eng::Vec3 local = {});

// Drags one puzzle piece that can be seen in the tray onto the board,
// `offset` canvas units away from its place. False when none is in view.
bool DragPuzzlePiece(eng::App& app, eng::Vec2 offset);
// Drags every piece, each `offset(i)` away from its place, until none is
// left or `seconds` pass.
void SolvePuzzle(eng::App& app, const std::function<eng::Vec2(int)>& offset, double seconds = 30);

}  // namespace test
