#pragma once
// What the item picker asks of the decorator's tool panels (the paint tool
// buttons, the sticker hint, the selection mark). Each call reaches the
// scene's panel when there is one and does nothing otherwise.
#include <string>

#include "engine/core/game_object.h"

namespace nail::decorator_stage {

void DisablePaintToolButton();
void EnablePaintToolButton();
void ShowStickerHandGuilde(eng::GameObject* sticker);
void UpdateButtonAnimation(const std::string& toolButtonName);
void ShowStickerToolPanel();
void ShowStickerToolPanelGuide();

}  // namespace nail::decorator_stage
