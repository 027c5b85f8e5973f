#pragma once
// The reference frame our layouts and play scripts are written in: a 730 x
// 1334 portrait screenshot read the way a person reads it (origin top left,
// y down). Screen pixels have their origin bottom left, y up. Pure functions.
#include "engine/core/math.h"

namespace eng {

constexpr float kReferenceWidth = 730.0f;
constexpr float kReferenceHeight = 1334.0f;

// Each axis scales on its own (x by W/730, y by H/1334), so a point named on
// the reference screenshot lands on the same spot of the picture whatever the
// screen's shape. The overloads without a size use the current Screen.
Vec2 ReferenceToScreen(Vec2 ref, int screenWidth, int screenHeight);
Vec2 ScreenToReference(Vec2 screen, int screenWidth, int screenHeight);
Vec2 ReferenceToScreen(Vec2 ref);
Vec2 ScreenToReference(Vec2 screen);

// Distances on the current Screen (no flip of the y axis): a slide or an
// offset of `d` reference pixels across (X) or up (Y) the screen, in screen
// pixels, and back.
float ReferenceToScreenX(float d);
float ReferenceToScreenY(float d);
float ScreenToReferenceX(float d);
float ScreenToReferenceY(float d);

}  // namespace eng
