/*
 * Sizes and places the knob anew in every LateUpdate from the scroll position, keeping no state
 * between frames.
 */
#include "game/promotion/scrollar_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace nail {

// Replaces the initial 1 from the class; a size meant to last has to be set after Awake.
void ScrollarBar::Awake() { size = 0; }

void ScrollarBar::LateUpdate() {
  if (!scrollRect || !handle) return;
  const eng::Rect track = eng::RectOf(gameObject()).rect();
  const float width = handle->sizeDelta().x;
  const float length = std::max(width, size * track.height);
  const float travel = std::max(0.0f, track.height - length);
  // normalizedPosition.y is 1 with the top of the list shown.
  const float y = std::clamp(scrollRect->normalizedPosition().y, 0.0f, 1.0f);
  handle->SetSizeDelta({width, length});
  // Offsets count from the middle of the track: a knob 40 long on a track of 400 travels 360, from
  // 180 at the top to -180 at the bottom.
  handle->SetAnchoredPosition({0, (y - 0.5f) * travel});
}

}  // namespace nail
