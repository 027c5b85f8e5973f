// The little hurts of the injured hand: a band-aid, a scratch with a tiny
// plaster cross, a bruise and a round heart plaster. Friendly, never gory.
#pragma once

#include <string>
#include <string_view>

namespace baker::hand {

// Complete SVG for wound "s1" .. "s4" (60 px per hand unit, pivot centre).
// Throws for another name.
std::string wound_svg(std::string_view name);

}  // namespace baker::hand
