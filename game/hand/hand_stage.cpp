#include "game/hand/hand_stage.h"

#include "game/decorator/decorator_panels.h"
#include "game/paint/paint_manager.h"

namespace nail::stage {

void SetActivePaintFinger(Finger::Type finger) {
  if (PaintManager::instance) PaintManager::instance->setActiveTexture(finger);
}

void SetPaintable(bool paintable) {
  if (PaintManager::instance) PaintManager::instance->SetPaintable(paintable);
}

void ShowAFingerBtns() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->ShowAFingerBtns();
}
void ShowAFingerUI() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->ShowAFingerUI();
}
void ShowFullHandUI() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->ShowFullHandUI();
}
void EnablePaintToolButton() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->EnablePaintToolButton();
}
void DisablePaintToolButton() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->DisablePaintToolButton();
}
void ShowPaintToolGuide() {
  if (PaintToolManager::instance) PaintToolManager::instance->ShowPaintToolGuide();
}
// The hand decorator's panel arrives with that screen.
void EnableDecorToolButton() {}

}  // namespace nail::stage
