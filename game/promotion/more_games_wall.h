#pragma once
// The screen of the promotion wall: a "More games" button for the home
// screen, out of the child's way in a corner, and the wall panel it opens
// over the canvas ("moreGamesPanel": the scrolling "PromotionalWall", its
// scroll bar and `closeWallBtn`). Main thread only.
#include "engine/core/game_object.h"

namespace eng {
class Button;
}  // namespace eng

namespace nail {

class PromotionalWall;

// The round button `moreGamesBtn` in the lower right corner of `canvas`.
eng::Button* CreateMoreGamesButton(eng::Transform* canvas);

// Opens the wall over `canvas`; the open one when there is one already.
PromotionalWall* OpenMoreGamesWall(eng::Transform* canvas);

// One wall entry as the wall's `item` template builds it: the tile button,
// its "LogoImg" icon (a placeholder until the package's icon replaces it),
// the hidden "TypeImg" badge on the icon, and the "NameText" label.
eng::GameObject* CreateWallEntry(eng::Transform* parent);

}  // namespace nail
