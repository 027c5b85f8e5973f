/*
 * Gives the five tagged buttons to one item at a time: binding removes the previous item's
 * listeners, and missing buttons are skipped.
 */
#include "game/decorator/item_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"

namespace nail {

void BindItemPanel(const std::array<std::function<void()>, 5>& handlers) {
  for (size_t i = 0; i < 5; ++i) {
    eng::GameObject* g = eng::FindWithTag(kItemPanelTags[i]);
    auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
    if (!b) continue;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(handlers[i]);
  }
}

}  // namespace nail
