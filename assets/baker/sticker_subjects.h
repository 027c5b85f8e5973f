// The hand-drawn subjects of the two sticker families, in catalog order.
#pragma once

#include "sticker_art.h"

#include <vector>

namespace baker::sticker {

struct Subject {
    const char* what;       // for messages and code readers
    Rgb outline;            // the die-cut rim colour
    void (*draw)(Art&, kit::Rng&);
};

// Nail stickers 1..47.
const std::vector<Subject>& nail_subjects();
// Workshop stickers face1..face10, then 11..35.
const std::vector<Subject>& face_subjects();

}  // namespace baker::sticker
