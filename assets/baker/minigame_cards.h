// The memory game's cards (eight nail faces and one back) and the flying
// game's obstacle columns. Names come from the catalog's "memory" and
// "flying" sections.
#pragma once

#include "round_buttons.h"  // GeneratedSvg

#include <nlohmann/json.hpp>

#include <vector>

namespace baker::mg {

void add_memory_cards(const nlohmann::json& memory, std::vector<GeneratedSvg>& out);
void add_flying_obstacles(const nlohmann::json& flying, std::vector<GeneratedSvg>& out);

}  // namespace baker::mg
