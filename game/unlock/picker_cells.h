#pragma once
// What the item pickers (nail decorator and hand decorator) share: a grid
// cell is a button whose child 0 shows the item and child 1 is its lock
// mark; a freed item's lock opens and flies off to the top right.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "game/core/enums.h"

namespace eng {
class Button;
class Image;
class Transform;
}  // namespace eng

namespace nail {

using CellTemplate = std::function<eng::Button*(eng::Transform* content)>;

// Empties `content` and makes one cell per item with `make`: named after the
// item, showing its picture, its lock mark on when the item is `locked`. A
// tap calls `onTap` with the cell's image while `owner` lives. The cells,
// in order.
std::vector<eng::Ref<eng::Button>> FillGrid(eng::Transform* content, const std::vector<eng::SpritePtr>& items,
                                            const CellTemplate& make, const std::vector<std::string>& locked,
                                            const eng::Object* owner, std::function<void(eng::Image*)> onTap);

eng::Image* ItemImageOf(eng::Button* cell);
eng::GameObject* LockMarkOf(eng::Button* cell);
// The name of the picture an image shows ("" for none).
std::string SpriteNameOf(const eng::Image* image);
// Half a second, the open lock and the fly sound, then the lock flies away.
eng::Routine FlyLockAway(eng::Ref<eng::Button> cell, eng::SpritePtr openLock);
// A picker's check each frame. `held` is the locked list of `type` its cells
// were marked from. When the stored list has got shorter, and no
// advertisement covers the screen (the child is to see it), `held` takes the
// new list, the unlock sound plays, and the cells showing the pending item
// are returned: their locks are to fly off. Empty otherwise.
std::vector<eng::Button*> TakeFreedCells(ItemType type, std::vector<std::string>& held,
                                         const std::vector<eng::Ref<eng::Button>>& cells);

// Moves the top edge of a picker grid's frame (the parent of its scroll
// content) down by the strip above the screen's safe area, so no cell sits
// under a notch. Its right offset stays.
void KeepGridBelowSafeTop(eng::Transform* content);

}  // namespace nail
