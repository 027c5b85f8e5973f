// The three decor families, each drawn into a canvas in its own picture size:
// rings 256 x 256, bracelets 512 x 256, tattoos 256 x 256 drawing units.
#pragma once

#include "decor_kit.h"

#include <string>

namespace baker::decor {

constexpr double kRingSize = 256;
constexpr double kBraceletW = 512, kBraceletH = 256;
constexpr double kTattooSize = 256;

// Throw std::runtime_error for a name they have no drawing for.
void draw_ring(Canvas& cv, const std::string& name);
void draw_bracelet(Canvas& cv, const std::string& name);
void draw_tattoo(Canvas& cv, const std::string& name);

}  // namespace baker::decor
