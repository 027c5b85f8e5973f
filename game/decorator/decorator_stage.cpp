/*
 * Passes requests from pickers and stickers straight to the two panel managers, dropping a request
 * whose manager isn't there.
 */
#include "game/decorator/decorator_stage.h"

#include "game/decorator/decorator_panels.h"

namespace nail::decorator_stage {

void DisablePaintToolButton() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->DisablePaintToolButton();
}
void EnablePaintToolButton() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->EnablePaintToolButton();
}
void ShowStickerHandGuilde(eng::GameObject* sticker) {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->ShowStickerHandGuilde(sticker);
}
// The name must equal a tool button's object name, such as "StickerBtn", because the manager
// compares the two.
void UpdateButtonAnimation(const std::string& toolButtonName) {
  if (PaintToolManager::instance) PaintToolManager::instance->UpdateButtonAnimation(toolButtonName);
}
void ShowStickerToolPanel() {
  if (PaintToolManager::instance) PaintToolManager::instance->ShowStickerToolPanel();
}
void ShowStickerToolPanelGuide() {
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->ShowStickerToolPanelGuide();
}

}  // namespace nail::decorator_stage
