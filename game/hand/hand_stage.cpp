#include "game/hand/hand_stage.h"

#include "game/paint/paint_manager.h"

namespace nail::stage {

void SetActivePaintFinger(Finger::Type finger) {
  if (PaintManager::instance) PaintManager::instance->setActiveTexture(finger);
}

void SetPaintable(bool paintable) {
  if (PaintManager::instance) PaintManager::instance->SetPaintable(paintable);
}

// The decorator's panels are not part of the game yet; until they are, these
// requests have nobody to reach.
void ShowAFingerBtns() {}
void ShowAFingerUI() {}
void ShowFullHandUI() {}
void EnablePaintToolButton() {}
void DisablePaintToolButton() {}
void ShowPaintToolGuide() {}
void EnableDecorToolButton() {}

}  // namespace nail::stage
