#pragma once
// What the item pickers (nail decorator and hand decorator) share: a grid
// cell is a button whose child 0 shows the item and child 1 is its lock
// mark; a freed item's lock opens and flies off to the top right.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace nail {

eng::Image* ItemImageOf(eng::Button* cell);
eng::GameObject* LockMarkOf(eng::Button* cell);
// The name of the picture an image shows ("" for none).
std::string SpriteNameOf(const eng::Image* image);
// Half a second, the open lock and the fly sound, then the lock flies away.
eng::Routine FlyLockAway(eng::Ref<eng::Button> cell, eng::SpritePtr openLock);

}  // namespace nail
