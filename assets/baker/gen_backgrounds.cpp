// Backdrops of the two decorators and the cushions the hand rests on.
//
// Backdrops are 768 x 1366 reference pixels baked at 2x. Tall phones see all
// of it, 4:3 tablets the band y 171..1195; the pickers cover the bottom third,
// and the hand sits in the upper middle. So every scene puts its furniture
// round the edges (shelves, curtains, lights), keeps a pale haze in the
// middle and stands a table top just above the pickers.
#include "backdrop_kit.h"
#include "families.h"
#include "backdrop_cushion.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace baker {
namespace {

using namespace backdrop;
using kit::Rgb;

// Colours in the scenes are written as bare hex digits with no leading hash, and they are parsed
// each time a scene is drawn.
Rgb hx(const char* s) { return kit::parse_hex(s); }

// The output size is exactly twice the reference size: 768 x 2 = 1536 and 1366 x 2 = 2732. Every
// coordinate in the scenes below is in reference pixels, so change both pairs together to keep the
// shape. A 4:3 screen 768 wide shows 1024 of the 1366 rows; half of the 342 left over is the 171
// cut at the top, and 171 + 1024 gives the lower limit of 1195.
const kit::Doc kBackdrop{768, 1366, 1536, 2732, 200, 0.5, 0.5};

// ---- nail decorator ------------------------------------------------------

std::string nail_pink(kit::Rng& rng) {
    // The calls run from back to front: wall, haze, wall furniture, sparkles, table, then what
    // stands on the table. Keep that order when adding a piece. The same generator is handed to
    // the four bottle rows and then to the sparkles, so inserting or moving a call that takes it
    // can change the random details of the later ones, even where their own arguments stay the
    // same.
    Scene sc;
    wall(sc, hx("ffe6f2"), hx("ffd3e9"), Paper::Stripes, hx("ff8cc6"));
    calm(sc, 384, 560, 340, 400, 0.6);
    const std::vector<Rgb> polish{hx("ff5fab"), hx("b07cf2"), hx("3fd3c4"), hx("ffc93d"), hx("ff7a7a"), hx("6fb8ff"), hx("ff9ad2")};
    // Shelves of polish up both walls.
    shelf(sc, -20, 430, 232, hx("ffb3d9"));
    // A row repeats the height of its shelf, here 430, so the two must be moved together. The
    // shelf starts at -20 and runs 232 to x = 212, which hides its outer end beyond the picture,
    // while the bottles keep to 0..200. On the right the shelf runs from 556 to 788, 20 past the
    // edge, and its row stops at 768.
    bottle_row(sc, 0, 200, 430, 0.9, polish, rng);
    shelf(sc, -20, 644, 200, hx("ffb3d9"));
    bottle_row(sc, 0, 170, 644, 0.85, polish, rng);
    shelf(sc, 556, 404, 232, hx("ffb3d9"));
    bottle_row(sc, 570, 768, 404, 0.9, polish, rng);
    shelf(sc, 586, 616, 202, hx("ffb3d9"));
    bottle_row(sc, 598, 768, 616, 0.85, polish, rng);
    wall_frame(sc, 58, 196, 90, 100, hx("c59af7"), hx("fff6fb"), 0);
    wall_frame(sc, 632, 196, 86, 86, hx("ffcf5a"), hx("fff6fb"), 2);
    valance(sc, 104, 24, 5, hx("ff9fcf"), hx("c59af7"));
    sparkles(sc, rng, 26, hx("ffffff"), 0.8, 200, 220, 568, 860);
    table(sc, 884, hx("fff0f7"), hx("ffa6d2"));
    towel_stack(sc, 104, 890, 130, {hx("7fe0d3"), hx("ffffff"), hx("ff9fcf")});
    // Bottles stand at 892, 8 below the table's 884, so they rest on the top rather than on its
    // back edge. If the table moves, these heights must move by the same amount; nothing ties them
    // together in code.
    polish_bottle(sc, 600, 892, 1.0, hx("ff5fab"), hx("fff8ff"), 1);
    polish_bottle(sc, 664, 892, 1.05, hx("b07cf2"), hx("f6c85a"), 2);
    polish_bottle(sc, 724, 892, 0.95, hx("3fd3c4"), hx("fff8ff"), 0);
    return sc.document(kBackdrop);
}

std::string nail_lilac(kit::Rng& rng) {
    Scene sc;
    wall(sc, hx("f2e8ff"), hx("e4d2ff"), Paper::Diamonds, hx("a27ae8"));
    fairy_lights(sc, -20, 70, 788, 70, 34, 9, {hx("ffe066"), hx("ff8cc6"), hx("7fe0d3"), hx("b9a0ff")}, hx("8d6cc8"));
    bulb_mirror(sc, 74, 196, 620, 700, hx("d7c0ff"), hx("cfe0ff"), true);
    // The haze follows the mirror here instead of coming straight after the wall, so it is laid
    // over the glass too. Its centre is the mirror's own: 74 + 620 / 2 = 384, the middle of the
    // picture.
    calm(sc, 384, 600, 280, 340, 0.45);
    sparkles(sc, rng, 22, hx("ffffff"), 0.85, 90, 200, 680, 880);
    table(sc, 872, hx("faf3ff"), hx("c7a3f5"));
    perfume(sc, 118, 880, 1.05, hx("ff9ad2"), hx("c59af7"));
    polish_bottle(sc, 196, 880, 0.9, hx("ffc93d"), hx("fff8ff"), 3);
    const std::vector<Rgb> polish{hx("ff5fab"), hx("6fb8ff"), hx("3fd3c4"), hx("b07cf2")};
    bottle_row(sc, 560, 760, 880, 0.95, polish, rng);
    return sc.document(kBackdrop);
}

std::string nail_mint(kit::Rng& rng) {
    Scene sc;
    wall(sc, hx("e2fcf5"), hx("c9f3ea"), Paper::Dots, hx("2fc2ac"));
    window_view(sc, 244, 206, 280, 356, hx("8fdccf"));
    // As with the mirror scene, the haze comes after the large central piece. The window is
    // centred on it, 244 + 280 / 2 = 384, and the plants called afterwards are left out of the
    // haze.
    calm(sc, 384, 620, 320, 330, 0.5);
    potted_plant(sc, 226, 598, 0.5, hx("ffb0c8"), 2);
    potted_plant(sc, 542, 598, 0.5, hx("ffd36e"), 2);
    hanging_plant(sc, 96, 120, 380, hx("ff9ec4"));
    hanging_plant(sc, 676, 150, 300, hx("b99cf5"));
    shelf(sc, 600, 640, 200, hx("9fe3d6"));
    bottle_row(sc, 612, 768, 640, 0.85, {hx("3fd3c4"), hx("ff9ad2"), hx("ffc93d"), hx("6fb8ff")}, rng);
    sparkles(sc, rng, 18, hx("ffffff"), 0.8, 180, 180, 590, 860);
    table(sc, 884, hx("f0fffc"), hx("62d6c6"));
    potted_plant(sc, 96, 892, 1.05, hx("ff8fb8"), 0);
    potted_plant(sc, 676, 892, 1.0, hx("ffd36e"), 1);
    polish_bottle(sc, 200, 892, 0.85, hx("3fd3c4"), hx("fff8ff"), 1);
    polish_bottle(sc, 566, 892, 0.85, hx("ff7a7a"), hx("fff8ff"), 0);
    return sc.document(kBackdrop);
}

// ---- hand decorator (jewellery shop) --------------------------------------

std::string decor_rose(kit::Rng& rng) {
    Scene sc;
    wall(sc, hx("ffe3ec"), hx("ffcfdf"), Paper::Hearts, hx("ff6f9f"));
    calm(sc, 384, 600, 330, 420, 0.55);
    // The two curtains share every number and differ only in the side flag, so an edit to one
    // needs the same edit in the other to keep the stage symmetrical. The lights below are
    // balanced as well: 150 from the left and 768 - 618 = 150 from the right.
    curtain(sc, true, 170, 920, 620, hx("e4528c"), hx("f5c04a"));
    curtain(sc, false, 170, 920, 620, hx("e4528c"), hx("f5c04a"));
    valance(sc, 132, 30, 4, hx("d8427e"), hx("f5c04a"));
    fairy_lights(sc, 150, 250, 618, 250, 36, 8, {hx("fff0a0"), hx("ffb3d9"), hx("ffffff")}, hx("c07a3c"));
    sparkles(sc, rng, 20, hx("ffffff"), 0.85, 170, 300, 598, 880);
    tablecloth(sc, 900, hx("fff1f6"), hx("e4528c"), hx("f5c04a"));
    bust(sc, 156, 904, 0.92, hx("b13a6e"), hx("fff6ee"), 0);
    jewel_box(sc, 618, 906, 200, hx("ff8cba"), hx("a8306a"), hx("f5c04a"));
    return sc.document(kBackdrop);
}

std::string decor_plum(kit::Rng& rng) {
    Scene sc;
    wall(sc, hx("c5a8f0"), hx("a987e3"), Paper::Stars, hx("ffe27a"));
    calm(sc, 384, 580, 340, 420, 0.42);
    // A curtain of bead strings across the top, longest at the sides.
    gem_strands(sc, 0, 768, -10, 16, 90, 300, {hx("ff5fab"), hx("5fd2ff"), hx("ffd45a"), hx("b07cf2")}, rng);
    // The string runs from -20 to 788, 20 past each edge, so its ends are not seen. It follows the
    // bead strands and so hangs in front of them.
    fairy_lights(sc, -20, 150, 788, 150, 46, 10, {hx("ffe27a"), hx("fff6c9"), hx("ffb3d9")}, hx("6c48ad"), true);
    wall_frame(sc, 40, 420, 110, 130, hx("ffd45a"), hx("f4ecff"), 1);
    wall_frame(sc, 618, 300, 110, 110, hx("ffd45a"), hx("f4ecff"), 0);
    shelf(sc, 570, 520, 220, hx("e6d2ff"));
    ring_cone(sc, 620, 520, 0.8, hx("ffb3d9"), hx("5fd2ff"));
    perfume(sc, 700, 520, 0.75, hx("ffd1ef"), hx("ffd45a"));
    sparkles(sc, rng, 34, hx("fff6c9"), 0.9, 170, 260, 598, 880);
    tablecloth(sc, 900, hx("f4e9ff"), hx("7f58c6"), hx("ffd45a"));
    bust(sc, 128, 904, 0.86, hx("5b2f9b"), hx("ffd45a"), 2);
    bust(sc, 648, 904, 0.8, hx("ff8cc6"), hx("fff6ee"), 1);
    ring_cone(sc, 248, 906, 0.8, hx("c59af7"), hx("ff5fab"));
    return sc.document(kBackdrop);
}

std::string decor_teal(kit::Rng& rng) {
    Scene sc;
    wall(sc, hx("def8f7"), hx("c2eeee"), Paper::Scallops, hx("22aeb0"));
    calm(sc, 384, 600, 330, 400, 0.5);
    // A valance of pearl strings.
    for (int i = 0; i < 4; ++i) pearl_swag(sc, i * 192.0, (i + 1) * 192.0, 176, 32, 7.5, hx("fffaf2"));
    // The second row is shifted by half a swag, so each string spans from the middle of one upper
    // swag to the middle of the next: 96..288, 288..480 and 480..672. Three are enough, since the
    // four upper ones already cover 0..768 in steps of 192. Changing the 192 means changing the 96
    // and 288 too.
    for (int i = 0; i < 3; ++i) pearl_swag(sc, 96 + i * 192.0, 288 + i * 192.0, 150, 24, 6, hx("ffe1ee"));
    shelf(sc, -20, 470, 220, hx("7fe0d8"));
    jewel_box(sc, 100, 470, 130, hx("ffa3c8"), hx("24a0a6"), hx("f5c04a"));
    shelf(sc, 568, 440, 220, hx("7fe0d8"));
    perfume(sc, 620, 440, 0.8, hx("9fe9ff"), hx("ff9ad2"));
    ring_cone(sc, 700, 440, 0.8, hx("fff0f7"), hx("ff5fab"));
    wall_frame(sc, 620, 210, 100, 110, hx("ff9ad2"), hx("f2fffe"), 2);
    sparkles(sc, rng, 24, hx("ffffff"), 0.85, 190, 220, 578, 880);
    tablecloth(sc, 900, hx("f0fffe"), hx("3dbcbc"), hx("fffaf2"));
    bust(sc, 140, 904, 0.9, hx("2a9ea3"), hx("fffaf2"), 1);
    jewel_box(sc, 626, 906, 190, hx("b99cf5"), hx("2a9ea3"), hx("f5c04a"));
    return sc.document(kBackdrop);
}

std::string decor_peach(kit::Rng& rng) {
    Scene sc;
    wall(sc, hx("fff1de"), hx("ffdcc0"), Paper::Flowers, hx("ff8a5c"));
    calm(sc, 384, 600, 330, 400, 0.5);
    fairy_lights(sc, -20, 120, 788, 120, 50, 10, {hx("ffd23f"), hx("ff8a70"), hx("ffffff"), hx("7fe0d3")}, hx("d08a4a"));
    // The higher string, at 60, is called after the lower one at 120, so it lies in front wherever
    // the two overlap.
    fairy_lights(sc, -20, 60, 788, 60, 30, 9, {hx("fff2b0"), hx("ffb3d9")}, hx("d08a4a"), true);
    wall_frame(sc, 34, 250, 120, 120, hx("ff9a7a"), hx("fff8ef"), 0);
    wall_frame(sc, 60, 400, 80, 90, hx("ffd23f"), hx("fff8ef"), 1);
    wall_frame(sc, 620, 250, 112, 136, hx("7fd8cf"), hx("fff8ef"), 2);
    shelf(sc, 580, 540, 210, hx("ffc7a0"));
    perfume(sc, 626, 540, 0.8, hx("ffb37f"), hx("ffd23f"));
    polish_bottle(sc, 700, 540, 0.85, hx("ff7a7a"), hx("fff8ff"), 2);
    sparkles(sc, rng, 22, hx("ffffff"), 0.9, 170, 220, 598, 880);
    tablecloth(sc, 900, hx("fff6ea"), hx("ff9e72"), hx("ffd23f"));
    jewel_box(sc, 150, 906, 190, hx("ffd23f"), hx("ff7a7a"), hx("fff0b0"));
    bust(sc, 640, 904, 0.88, hx("ff7f6e"), hx("ffe27a"), 0);
    ring_cone(sc, 296, 906, 0.75, hx("7fd8cf"), hx("ff5fab"));
    return sc.document(kBackdrop);
}

}  // namespace

// The catalog decides which pictures are made and in what order; the tables here only say how to
// draw a key. A scene left out of the catalog is therefore not drawn, and an empty list adds
// nothing. A missing list or an entry that is not a string throws from the JSON library. No data
// tables come from this family, so that part of the result stays empty.
FamilyOutput generate_backgrounds(const FamilyInput& in) {
    FamilyOutput out;
    const std::map<std::string, std::function<std::string(kit::Rng&)>> scenes{
        {"Sprites/nail/background/bg1", nail_pink},   {"Sprites/nail/background/bg2", nail_lilac},
        {"Sprites/nail/background/bg3", nail_mint},   {"Sprites/decor/background/bg1", decor_rose},
        {"Sprites/decor/background/bg2", decor_plum}, {"Sprites/decor/background/bg3", decor_teal},
        {"Sprites/decor/background/bg4", decor_peach},
    };
    const auto& bg = in.items.at("backgrounds");
    // Both lists look in the same table, so a key is accepted under either decorator, and a key
    // listed twice is drawn and added twice.
    for (const char* list : {"nailDecorator", "handDecorator"}) {
        for (const auto& k : bg.at(list)) {
            const std::string key = k.get<std::string>();
            const auto draw = scenes.find(key);
            // A key without a scene stops the whole family with its name in the message, rather
            // than leaving a gap in the pictures. Adding a backdrop thus takes both a catalog
            // entry and a line in the table.
            if (draw == scenes.end()) throw std::runtime_error("no backdrop drawn for " + key);
            // Each picture gets a new generator seeded from its own key. Reordering the catalog or
            // adding a backdrop leaves the others' text as it was, so they are not baked again.
            // Renaming a key changes its seed, and with it the random details.
            kit::Rng rng(kit::seed_of(key));
            out.pictures.push_back({key, "baker/gen_backgrounds.cpp: " + key, draw->second(rng)});
        }
    }
    const std::map<std::string, CushionStyle> cushions{{"Sprites/decor/background/dem1", CushionStyle::PinkSatin},
                                                       {"Sprites/decor/background/dem2", CushionStyle::PurpleVelvet},
                                                       {"Sprites/decor/background/dem3", CushionStyle::TurquoiseLace}};
    for (const auto& k : bg.at("cushions")) {
        const std::string key = k.get<std::string>();
        const auto style = cushions.find(key);
        if (style == cushions.end()) throw std::runtime_error("no cushion drawn for " + key);
        // Cushions are given a style and no generator, so unlike the backdrops a renamed key does
        // not reach the drawing.
        out.pictures.push_back({key, "baker/gen_backgrounds.cpp: " + key, cushion_svg(style->second)});
    }
    return out;
}

}  // namespace baker
