#include "game/decorator/decorator_stage.h"

namespace nail::decorator_stage {

// The tool panels are not part of the game yet; until they are, the
// picker's requests have nobody to reach.
void DisablePaintToolButton() {}
void EnablePaintToolButton() {}
void ShowStickerHandGuilde(eng::GameObject*) {}
void UpdateButtonAnimation(const std::string&) {}

}  // namespace nail::decorator_stage
