// The chooser screens' pictures: the hand cards the game starts with, the
// nail shape buttons and the guide hand (chooser_kit.h has the drawing).
#include "chooser_kit.h"
#include "families.h"

#include <string>

namespace baker {

FamilyOutput generate_chooser_ui(const FamilyInput& in) {
    FamilyOutput out;
    const std::string origin = "baker/gen_chooser_ui.cpp";
    // The cards in the order the hand chooser shows them (its buttons name
    // these pictures; the skins are fixed by the game, not the catalog).
    for (const char* card : {"yellow", "white", "brown", "freckly", "black", "injury", "broken"})
        out.pictures.push_back({std::string("UI/handchooser/") + card, origin, chooser::hand_card_svg(card)});
    for (const auto& shape : in.items.at("nails").at("shapes")) {
        const std::string name = shape.get<std::string>();
        out.pictures.push_back({"UI/nailchooser/" + name, origin, chooser::nail_button_svg(name)});
    }
    out.pictures.push_back({"UI/guide/hand", origin, chooser::guide_hand_svg()});
    return out;
}

}  // namespace baker
