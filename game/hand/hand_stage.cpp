/*
 * Passes the focused finger and the paint switch on to the paint manager, doing nothing while none
 * exists.
 */
#include "game/hand/hand_stage.h"

#include "game/paint/paint_manager.h"

namespace nail::stage {

void SetActivePaintFinger(Finger::Type finger) {
  if (PaintManager::instance) PaintManager::instance->setActiveTexture(finger);
}

void SetPaintable(bool paintable) {
  if (PaintManager::instance) PaintManager::instance->SetPaintable(paintable);
}

}  // namespace nail::stage
