// The nail-shaped sample plate that every paint item (colour, glitter,
// emulsion, pattern) shows in the pickers, so the paint grids read as one
// family. 241 x 536 pixels, drawn in a 120.5 x 268.2 box (the grid cell in
// reference pixels), baked at twice that for sharp UI.
#pragma once

#include "svg_kit.h"

#include <string>

namespace baker {

constexpr double kSwatchW = 120.5, kSwatchH = 268.2;

// The plate's outline as an SVG path in the 120.5 x 268.2 box.
std::string swatch_path();

// A complete document: `defs` go into <defs>; `fill` is drawn clipped to the
// plate (draw it over the whole box); then the rim (in `rim`) and a gloss
// streak go on top, with a soft shadow under the plate.
std::string swatch_svg(const std::string& defs, const std::string& fill, kit::Rgb rim);

// The rim colour that suits a base colour: a deeper shade of it, or a plum
// outline for very light colours so white still has an edge.
kit::Rgb swatch_rim_for(kit::Rgb base);

}  // namespace baker
