/*
 * Converts points and distances between the reference frame and screen pixels, scaling each axis
 * separately and flipping y for points only.
 */
#include "engine/ui/reference_space.h"

#include "engine/render/graphics.h"

namespace eng {

// On a 1460 x 2668 screen both scales are 2, so (100, 200) becomes (200, 2268).
Vec2 ReferenceToScreen(Vec2 ref, int w, int h) {
  float sx = static_cast<float>(w) / kReferenceWidth, sy = static_cast<float>(h) / kReferenceHeight;
  return {ref.x * sx, static_cast<float>(h) - ref.y * sy};
}

// Undoes the flip before the scaling. Width and height must not be zero, because the scales are
// divisors here.
Vec2 ScreenToReference(Vec2 screen, int w, int h) {
  float sx = static_cast<float>(w) / kReferenceWidth, sy = static_cast<float>(h) / kReferenceHeight;
  return {screen.x / sx, (static_cast<float>(h) - screen.y) / sy};
}

Vec2 ReferenceToScreen(Vec2 ref) { return ReferenceToScreen(ref, Screen::width(), Screen::height()); }
Vec2 ScreenToReference(Vec2 screen) { return ScreenToReference(screen, Screen::width(), Screen::height()); }

float ReferenceToScreenX(float d) { return static_cast<float>(Screen::width()) / kReferenceWidth * d; }
float ReferenceToScreenY(float d) { return static_cast<float>(Screen::height()) / kReferenceHeight * d; }
float ScreenToReferenceX(float d) { return d / static_cast<float>(Screen::width()) * kReferenceWidth; }
float ScreenToReferenceY(float d) { return d / static_cast<float>(Screen::height()) * kReferenceHeight; }

}  // namespace eng
