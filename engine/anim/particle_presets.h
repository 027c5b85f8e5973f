#pragma once
// Ready-made particle effects. Each returns settings for a ParticleSystem
// (add it with AddComponent<ParticleSystem>(preset)); the sprites are passed
// in so the engine knows nothing of the game's art. `scale` multiplies sizes,
// speeds, distances and gravity together, for effects on a zoomed view.
// Pure functions; the settings share the sprites given.
#include <vector>

#include "engine/anim/particle_system.h"

namespace eng::particles {

// About a dozen soft white and pastel stars that pop out of a tap and fade,
// once, within about 0.7 s.
ParticleSettings Sparkle(SpritePtr star, float scale = 1);

// Three bursts of coloured dots and stars, spread around the emitter, falling
// as they fade; over in about 2.5 s.
ParticleSettings Fireworks(std::vector<SpritePtr> dotsAndStars, float scale = 1);

// A fan of hearts, stars and dots in candy colours thrown upwards, tumbling
// down: for an unlocked item or a changed nail shape. Over in about 2 s.
ParticleSettings ConfettiBurst(std::vector<SpritePtr> shapes, float scale = 1);

// The palettes the presets draw from, for effects made to match them.
const std::vector<Color>& PastelPalette();
const std::vector<Color>& CandyPalette();

}  // namespace eng::particles
