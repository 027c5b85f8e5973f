// The hand picture's drawing, for the pictures that show the whole hand
// somewhere else (the hand chooser's cards). Drawn by gen_hands.cpp; the
// chooser places it with its own transform.
//
// Coordinates: hand units with y flipped, so the SVG point (x, -y) is the
// hand point (x, y); the origin is the middle of the back of the hand.
#pragma once

#include "hand_nail_shape.h"

#include <string>
#include <string_view>
#include <vector>

namespace baker::hand {

struct HandFrame {
    double left, right, bottom, top;  // the hand picture's frame, hand units (y up)
};
HandFrame hand_frame();

// Everything the hand picture of `skin` ("t1" ... "t7") draws, with its own
// <defs>. Its ids are plain words ("sil", "in", "cuff", "bed0", ...): prefix
// your own. Throws for an unknown skin.
std::string hand_art(std::string_view skin);

// The hand's outline as path data (the cast of t6 sticks out a hair past it).
std::string hand_silhouette();

// Where each nail lies, thumb first: `transform` maps nail-frame pixels
// (hand_nail_shape.h) onto the finger, as the game places the nail objects.
struct NailPlace {
    NailFinger finger;
    std::string transform;
};
std::vector<NailPlace> nail_places();

}  // namespace baker::hand
