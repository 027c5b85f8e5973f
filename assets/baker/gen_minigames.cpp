// The mini-game family: jigsaw pictures and their pieces (plus the table of
// where each piece belongs), the memory game's cards and the flying game's
// obstacle columns. Names and counts come from the catalog.
#include "families.h"
#include "minigame_cards.h"
#include "minigame_draw.h"
#include "minigame_puzzle.h"
#include "minigame_scenes.h"

#include <stdexcept>

namespace baker {
namespace {

using namespace mg;
using mg::fmt;

// Puzzle art is reference px baked at 2x, like the rest of the UI.
constexpr double kUiPpu = 200;

void add_puzzle(const nlohmann::json& puzzle, FamilyOutput& out) {
    const std::string full = puzzle.at("full").get<std::string>();
    const std::string folder = puzzle.at("folder").get<std::string>();
    nlohmann::json targets = nlohmann::json::object();
    for (const auto& pic : puzzle.at("pictures")) {
        const int n = pic.at("number").get<int>();
        const int count = pic.at("pieces").get<int>();
        const std::string scene = puzzle_scene(n);
        const std::string origin = "baker/gen_minigames.cpp: puzzle " + std::to_string(n);

        kit::Doc doc{kPuzzleW, kPuzzleH, static_cast<int>(kPuzzleW * 2), static_cast<int>(kPuzzleH * 2), kUiPpu, 0.5, 0.5};
        out.pictures.push_back({full + std::to_string(n), origin, kit::open_svg(doc) + scene + kit::close_svg()});

        const auto pieces = cut_puzzle(n, count);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const auto& p = pieces[k];
            const int w = p.x1 - p.x0, h = p.y1 - p.y0;
            const std::string name = fmt("m%_%", {n, static_cast<int>(k + 1)});
            kit::Doc pd{double(w), double(h), w * 2, h * 2, kUiPpu, 0.5, 0.5};
            // The picture moved so the piece's box is the view, clipped to the
            // piece; a soft dark rim under a light one lets scattered pieces read.
            std::string svg = kit::open_svg(pd) + "<defs><clipPath id=\"piece\"><path d=\"" + p.outline +
                              "\"/></clipPath></defs>\n" +
                              fmt("<g transform=\"translate(% %)\"><g clip-path=\"url(#piece)\">\n", {-p.x0, -p.y0}) + scene +
                              fmt("<path d=\"%\" fill=\"none\" stroke=\"#5a2a78\" stroke-opacity=\"0.3\" stroke-width=\"6\"/>"
                                  "<path d=\"%\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.9\" stroke-width=\"2.6\"/>",
                                  {p.outline, p.outline}) +
                              "</g></g>\n" + kit::close_svg();
            out.pictures.push_back({folder + std::to_string(n) + "/" + name, origin, std::move(svg)});
            // Target: the box centre from the picture centre, y up, in reference px.
            targets[name] = {{"x", (p.x0 + p.x1) / 2.0 - kPuzzleW / 2},
                             {"y", kPuzzleH / 2 - (p.y0 + p.y1) / 2.0},
                             {"w", w},
                             {"h", h}};
        }
    }
    out.data.push_back({puzzle.at("positions").get<std::string>(), "baker/gen_minigames.cpp: puzzle targets",
                        nlohmann::json{{"pieces", targets}}.dump(1) + "\n"});
}

}  // namespace

FamilyOutput generate_minigames(const FamilyInput& in) {
    FamilyOutput out;
    if (in.items.contains("puzzle")) add_puzzle(in.items.at("puzzle"), out);
    if (in.items.contains("memory")) add_memory_cards(in.items.at("memory"), out.pictures);
    if (in.items.contains("flying")) add_flying_obstacles(in.items.at("flying"), out.pictures);
    return out;
}

}  // namespace baker
