#pragma once
// One pointer: the mouse or the first finger. The platform (or a play
// script) feeds the raw state; game code reads held / went down / went up this
// frame. Screen pixels, origin lower left, y up. Main thread only.
#include "engine/core/math.h"

namespace eng::Input {

// Raw state from the platform, applied at the start of the next frame. A press
// and release between two frames still counts as one down and one up.
void FeedPointer(Vec2 position, bool held);
// Called by the app at the start of each frame, before World::Step.
void BeginFrame();

Vec2 pointerPosition();
Vec2 pointerDelta();    // movement since the last frame
bool GetPointer();      // held now
bool GetPointerDown();  // went down this frame
bool GetPointerUp();    // went up this frame
// For FixedUpdate code. The physics steps at 50 Hz while frames come at 60,
// so some frames run no step: a press or release in such a frame stays
// latched until a step has run, so no tap is lost. Each is seen by the first
// step after it (later steps of the same frame see it no more), with the
// pointer position of the frame it happened in.
bool GetPointerDownForStep();
bool GetPointerUpForStep();
Vec2 pointerDownPositionForStep();
Vec2 pointerUpPositionForStep();
// Called by the world after every fixed step: clears the latch.
void EndFixedStep();
// Multi-touch is never tracked; kept so game code can state its intent.
void SetMultiTouchEnabled(bool enabled);
bool multiTouchEnabled();
void Reset();

}  // namespace eng::Input
