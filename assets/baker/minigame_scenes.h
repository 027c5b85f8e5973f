// The fifteen puzzle pictures: little salon-world scenes drawn in the
// 340 x 620 reference px box (y down). Each returns <defs> plus the drawing,
// ready to be wrapped whole (the full picture) or clipped (a piece).
#pragma once

#include <string>

namespace baker::mg {

// Throws std::runtime_error for a picture number without a scene.
std::string puzzle_scene(int number);

}  // namespace baker::mg
