#include "game/hand/hand_stage.h"

namespace nail::stage {

// The paint canvases and the decorator's panels are not part of the game
// yet; until they are, the hand's requests have nobody to reach.
void SetActivePaintFinger(Finger::Type) {}
void SetPaintable(bool) {}
void ShowAFingerBtns() {}
void ShowAFingerUI() {}
void ShowFullHandUI() {}
void EnablePaintToolButton() {}
void DisablePaintToolButton() {}
void ShowPaintToolGuide() {}
void EnableDecorToolButton() {}

}  // namespace nail::stage
