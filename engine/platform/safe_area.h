#pragma once
// The part of the screen clear of notches, camera cut-outs and rounded
// corners, where controls can be reached and read. The whole screen on the
// desktop; a phone's system reports its own; `--safe-area` sets one for
// tests. Main thread only.
#include <optional>

#include "engine/core/math.h"

namespace eng::SafeArea {

// Screen pixels, x from the left and y up from the bottom (as pointer
// positions): the whole screen unless set, and always within the screen.
Rect Get();
// A rectangle given from the top left, as a screenshot reads; clipped to the
// screen. nullopt: the whole screen again.
void SetFromTopLeft(std::optional<Rect> area);
// The height of the strip above the safe area, in screen pixels.
float TopInset();

}  // namespace eng::SafeArea
