// The picture families drawn by code rather than kept as single SVG files.
// Each family reads the item catalog (assets/catalog/items.json) for its names
// and returns complete SVG documents, plus any data tables it derives (the
// puzzle's piece targets, the hand's nail places). An output's input hash is
// its own text, so editing one family re-bakes only what it changed.
#pragma once

#include "round_buttons.h"  // GeneratedSvg

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct GeneratedData {
    std::string key;     // resource path, e.g. "Data/puzzle"
    std::string origin;  // for messages
    std::string json;    // the document, written as <key>.json
};

struct FamilyInput {
    std::filesystem::path source;  // the assets/ folder
    nlohmann::json items;          // assets/catalog/items.json
};

struct FamilyOutput {
    std::vector<GeneratedSvg> pictures;
    std::vector<GeneratedData> data;
};

// One per family file (gen_<family>.cpp).
FamilyOutput generate_hands(const FamilyInput&);        // hands, wounds; Data/hand
FamilyOutput generate_nails(const FamilyInput&);        // nail pictures, masks, shadows
FamilyOutput generate_paints(const FamilyInput&);       // colours, glitter textures, emulsions (pattern masks)
FamilyOutput generate_patterns(const FamilyInput&);     // pattern pictures and their thumbnails
FamilyOutput generate_stickers(const FamilyInput&);     // nail stickers and workshop faces
FamilyOutput generate_decor(const FamilyInput&);        // rings, bracelets, tattoos and thumbnails
FamilyOutput generate_workshop(const FamilyInput&);     // workshop nail shapes, masks, shadows
FamilyOutput generate_backgrounds(const FamilyInput&);  // decorator backgrounds, cushions
FamilyOutput generate_minigames(const FamilyInput&);    // puzzle, memory, flying game; Data/puzzle
FamilyOutput generate_chooser_ui(const FamilyInput&);   // hand cards, shape buttons, the guide hand

}  // namespace baker
