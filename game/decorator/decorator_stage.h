#pragma once
// What the item pickers and stickers announce to the decorator's tool panels
// (the paint tool buttons, the sticker hint, the selection mark). The panels
// listen; without them (a picker on its own, in a test) nothing happens.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/signal.h"

namespace nail::decorator_stage {

inline eng::Signal<bool> paintToolEnabled;               // true: enabled
inline eng::Signal<eng::GameObject*> stickerGuideAsked;  // first sticker placed
inline eng::Signal<std::string> toolButtonSelected;      // by the tool button's name
inline eng::Signal<> stickerToolPanelAsked;
inline eng::Signal<> stickerToolPanelGuideAsked;

inline void DisablePaintToolButton() { paintToolEnabled.Raise(false); }
inline void EnablePaintToolButton() { paintToolEnabled.Raise(true); }
inline void ShowStickerHandGuilde(eng::GameObject* sticker) { stickerGuideAsked.Raise(sticker); }
inline void UpdateButtonAnimation(const std::string& toolButtonName) { toolButtonSelected.Raise(toolButtonName); }
inline void ShowStickerToolPanel() { stickerToolPanelAsked.Raise(); }
inline void ShowStickerToolPanelGuide() { stickerToolPanelGuideAsked.Raise(); }

}  // namespace nail::decorator_stage
