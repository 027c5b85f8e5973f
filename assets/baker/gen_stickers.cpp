// Nail stickers (Sprites/paint/sticker/<n>) and the template workshop's face
// stickers (Sprites/Workshop/face/<name>). Every subject is drawn by hand in
// sticker_nail.cpp and sticker_face.cpp; this file matches them to the
// catalog's names and wraps each in its die-cut border.
#include "families.h"
#include "sticker_art.h"
#include "sticker_subjects.h"

#include <stdexcept>
#include <string>

namespace baker {
namespace {

// The number at the end of a catalog name: "17" -> 17, "face3" -> 3.
int trailing_number(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    if (i == name.size()) return 0;
    return std::stoi(name.substr(i));
}

void add_family(FamilyOutput& out, const nlohmann::json& family, const std::vector<sticker::Subject>& subjects,
                int px, double ppu, const std::string& what) {
    const std::string folder = family.at("picture").get<std::string>();
    for (const auto& item : family.at("items")) {
        const std::string name = item.get<std::string>();
        const int number = trailing_number(name);
        if (number < 1 || number > static_cast<int>(subjects.size()))
            throw std::runtime_error(what + " \"" + name + "\" has no drawing");
        const sticker::Subject& s = subjects[static_cast<std::size_t>(number - 1)];
        sticker::Art art;
        kit::Rng rng(kit::seed_of(name));
        s.draw(art, rng);
        out.pictures.push_back({folder + name, "baker/gen_stickers.cpp: " + what + " " + name + " (" + s.what + ")",
                                sticker::sticker_svg(art, px, ppu, s.outline)});
    }
}

}  // namespace

FamilyOutput generate_stickers(const FamilyInput& in) {
    FamilyOutput out;
    const auto& families = in.items.at("families");
    // Nail stickers: 300 px = 1.2 units, about half a nail plate wide.
    add_family(out, families.at("sticker"), sticker::nail_subjects(), 300, 250, "sticker");
    // Workshop stamps: 120 px = 1.2 units. The template nail is shown at one
    // unit per 100 canvas pixels and a saved design takes each stamp at its
    // own pixel size, so what the child sees is what she keeps.
    add_family(out, families.at("workshopSticker"), sticker::face_subjects(), 120, 100, "workshop sticker");
    return out;
}

}  // namespace baker
