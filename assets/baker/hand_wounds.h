// The little hurts of the injured hand: a band-aid, a scratch with a tiny
// plaster cross, a bruise and a round heart plaster. Friendly, never gory.
#pragma once

#include <string>
#include <string_view>

namespace baker::hand {

// A wound's drawing in hand units around its centre (0, 0), w x h units, with
// its own <defs> (short ids such as "sh", "st": prefix them when several
// share one document). Throws for another name.
struct WoundArt {
    double w = 0, h = 0;
    std::string body;
};
WoundArt wound_art(std::string_view name);

// Complete SVG for wound "s1" .. "s4" (60 px per hand unit, pivot centre).
// Throws for another name.
std::string wound_svg(std::string_view name);

}  // namespace baker::hand
