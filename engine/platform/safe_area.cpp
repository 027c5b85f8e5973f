/*
 * Keeps one optional rectangle measured from the top left and, on each query, clips it to the
 * current screen and flips it to y-up, so a new screen size needs no new call.
 */
#include "engine/platform/safe_area.h"

#include <algorithm>

#include "engine/render/graphics.h"

namespace eng::SafeArea {
namespace {
std::optional<Rect> gArea;  // from the top left, as set
}  // namespace

Rect Get() {
  const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
  if (!gArea) return {0, 0, W, H};
  // Each far edge is clamped from its near edge, not from 0, so a rectangle wholly off screen
  // gives size 0, never a negative one.
  const float x0 = std::clamp(gArea->x, 0.0f, W), x1 = std::clamp(gArea->xMax(), x0, W);
  const float top = std::clamp(gArea->y, 0.0f, H), bottom = std::clamp(gArea->yMax(), top, H);
  return {x0, H - bottom, x1 - x0, bottom - top};
}

void SetFromTopLeft(std::optional<Rect> area) { gArea = area; }

float TopInset() {
  const Rect r = Get();
  return static_cast<float>(Screen::height()) - r.yMax();
}

}  // namespace eng::SafeArea
