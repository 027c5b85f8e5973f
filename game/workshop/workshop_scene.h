#pragma once
// The workshop layer's layout: what an editor would store for it, in
// reference pixels of the 730 x 1334 screen. The root object is named
// "Workshop"; it holds the world side (a backdrop that also keeps touches
// off the decorator underneath, the big nail with its canvas, shadows and
// stickers) and the interface canvas (tabs, tools, item panel, slider,
// save, the list of kept designs).
#include "engine/core/game_object.h"
#include "game/workshop/workshop_manager.h"

namespace nail {

// Builds and opens the workshop over the active scene. `applyDesign` puts
// a saved or chosen design on the nail in focus.
eng::GameObject* CreateWorkshop(WorkshopManager::DesignReceiver applyDesign);

}  // namespace nail
