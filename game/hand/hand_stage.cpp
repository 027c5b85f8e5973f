#include "game/hand/hand_stage.h"

#include "game/decorator/decorator_panels.h"
#include "game/handdecor/hand_decor_ui.h"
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
void EnableDecorToolButton() {
  if (HandDecorUIManager::instance) HandDecorUIManager::instance->EnableDecorToolButton();
}

}  // namespace nail::stage
