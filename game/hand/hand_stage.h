#pragma once
// What the hand asks of the screen it is on: the decorator's paint canvases
// and tool panels. Each call reaches the scene's own object when there is one
// and does nothing otherwise (the choosers and the hand decorator have no
// paint tools).
#include "game/core/enums.h"

namespace nail::stage {

void SetActivePaintFinger(Finger::Type finger);
void SetPaintable(bool paintable);
void ShowAFingerBtns();
void ShowAFingerUI();
void ShowFullHandUI();
void EnablePaintToolButton();
void DisablePaintToolButton();
void ShowPaintToolGuide();
void EnableDecorToolButton();

}  // namespace nail::stage
