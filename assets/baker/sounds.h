// The game's sound effects and music, each a small recipe over synth.h.
#pragma once

#include "synth.h"

#include <functional>
#include <string>
#include <vector>

namespace baker {

struct SoundRecipe {
    std::string name;  // baked to Sounds/<name>.wav
    std::function<synth::Buffer()> make;
};

const std::vector<SoundRecipe>& sound_recipes();
// The mini-games' own sounds (sounds_minigames.cpp); sound_recipes() holds them too.
const std::vector<SoundRecipe>& minigame_sound_recipes();

}  // namespace baker
