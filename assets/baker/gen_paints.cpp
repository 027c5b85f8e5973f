// The paint family: flat colour swatches, their glitter variants, the two
// glitter overlay textures, the glitter tiles (emulsion top coats and pattern
// masks) and the emulsion swatches. Every picker picture is the shared
// nail-shaped plate from swatch.h.

#include "families.h"
#include "paint_glitter.h"
#include "swatch.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace baker {

namespace {

using kit::num;
using kit::Rgb;
using paint::Finish;
using paint::Layer;
using paint::Recipe;
using paint::Shape;

// Keeps the order and any repeats of the list. The digits are written without a leading hash.
std::vector<Rgb> hexes(std::initializer_list<const char*> list) {
    std::vector<Rgb> v;
    for (const char* h : list) v.push_back(kit::parse_hex(h));
    return v;
}

// Flake colour sets, each a few tones of one metal or hue.
struct Palettes {
    std::vector<Rgb> gold = hexes({"f7c948", "e8a93a", "ffe58a", "d99a2b"});
    std::vector<Rgb> silver = hexes({"e6eaf0", "c3cad6", "f7f9fc", "a4adbb"});
    std::vector<Rgb> rose = hexes({"f2ab9b", "e38f86", "ffd0c4", "cf7a78"});
    // Mixes hues instead of tones of one colour, as confetti and candy do below, so flakes drawn
    // from it look multicoloured.
    std::vector<Rgb> holo = hexes({"ffa9d6", "ffd29a", "fff39a", "b9f5b0", "9deaff", "a9c4ff", "c9b2ff", "ffc0f2"});
    std::vector<Rgb> pink = hexes({"ff79c9", "ff3ab0", "ffb3de", "ff5fb8"});
    std::vector<Rgb> lilac = hexes({"c9a7ff", "a97cf0", "e2d0ff", "b58cf5"});
    std::vector<Rgb> aqua = hexes({"43d9e8", "2bb8d9", "9ff0fa", "39c9c9"});
    std::vector<Rgb> mint = hexes({"7be8c1", "45d3a1", "bff7e2", "5fdcb4"});
    std::vector<Rgb> sunny = hexes({"ffe14d", "ffc61a", "fff08a", "ffd23b"});
    std::vector<Rgb> confetti = hexes({"ff5fa2", "ffcf3f", "45c8f0", "6fdc6f", "b07cff", "ff8a4c"});
    std::vector<Rgb> coral = hexes({"ff7f6e", "ff9b86", "ff6a5c", "ffb8a8"});
    std::vector<Rgb> sky = hexes({"7cc4ff", "5aaef5", "b3ddff", "8fd0ff"});
    std::vector<Rgb> red = hexes({"ff4d6d", "f0304f", "ff7890"});
    std::vector<Rgb> copper = hexes({"d98a4e", "c0713a", "f0ae78", "e09a60"});
    std::vector<Rgb> emerald = hexes({"2fcf86", "1fae6c", "7ff0b8"});
    std::vector<Rgb> sapphire = hexes({"3f73e8", "2c57c9", "7fa6ff", "5a8cf5"});
    std::vector<Rgb> pearl = hexes({"fff7fb", "f4ecff", "eefaff", "fff6e6"});
    std::vector<Rgb> purple = hexes({"9a5cf0", "7b3fd6", "c49cff"});
    std::vector<Rgb> charcoal = hexes({"26262c", "3a3a44", "15151a", "4c4c58"});
    std::vector<Rgb> peach = hexes({"ffb98a", "ffa070", "ffd2b0"});
    std::vector<Rgb> candy = hexes({"ff79c9", "8fd0ff", "fff08a", "9ff0c8", "c9a7ff"});
};

// Built on the first call and kept until the program ends, so the references and pointers that the
// recipes take into it stay valid.
const Palettes& pal() {
    static const Palettes p;
    return p;
}

// The first set is taken by value, so the shared palette is not altered. Repeats are kept: silver
// joined with gold gives eight entries.
std::vector<Rgb> join(std::vector<Rgb> a, const std::vector<Rgb>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fine flat flakes, used as the ground under larger shapes. Coverage comes right after the colours
// here but last in chunky and cutouts; all are doubles, so a mix-up compiles silently. The default
// list names Hex twice, so an even pick gives two hexes for each dot.
Layer dust(const std::vector<Rgb>& c, double coverage, double rmin = 3, double rmax = 6.5,
           std::vector<Shape> shapes = {Shape::Hex, Shape::Dot, Shape::Hex}) {
    return {c, std::move(shapes), rmin, rmax, coverage, Finish::Flat};
}
// Mid-sized flakes with the Shiny finish. There are no defaults, so each recipe states its shapes
// and sizes.
Layer chunky(const std::vector<Rgb>& c, std::vector<Shape> shapes, double rmin, double rmax, double coverage) {
    return {c, std::move(shapes), rmin, rmax, coverage, Finish::Shiny};
}
// Same argument order as chunky, but with the Bold finish, for shapes meant to be recognised, such
// as hearts, stars and moons.
Layer cutouts(const std::vector<Rgb>& c, std::vector<Shape> shapes, double rmin, double rmax, double coverage) {
    return {c, std::move(shapes), rmin, rmax, coverage, Finish::Bold};
}

// The twinkle colour comes after the twinkle radius, so a recipe wanting a tinted glint must also
// give the radius, even when it is the default 14. The base colour is read in generate_paints only
// for an emulsion's swatch; the two overlays pass white there.
Recipe recipe(std::vector<Layer> layers, int twinkles, const char* base, double twinkle_r = 14,
              Rgb twinkle = {255, 255, 255}) {
    Recipe r;
    r.layers = std::move(layers);
    r.twinkles = twinkles;
    r.twinkle_r = twinkle_r;
    r.twinkle = twinkle;
    r.base = kit::parse_hex(base);
    return r;
}

// The overlay of the glitter colours: white, silver and a pale shimmer of
// rainbow, so any colour under it still reads.
Recipe standard_glitter() {
    // Pale tones only, at 0.3 coverage for the dust and 0.1 for the hexes. Stronger colours or
    // much denser layers would hide the paint that this texture is laid over.
    const auto& p = pal();
    const auto iris = hexes({"ffffff", "eef1f6", "d4dae4", "ffe3f4", "e0f0ff", "e6ffe8", "fff4d6"});
    return recipe({dust(iris, 0.3, 2.6, 6), chunky(join(p.silver, hexes({"ffe9f7", "e6f4ff"})), {Shape::Hex}, 5, 9, 0.1)},
                  26, "ffffff", 14);
}

// For the white colour: charcoal flakes with a little silver.
Recipe black_glitter() {
    // Fewer twinkles than the standard overlay, 12 against 26, and tinted grey, since pure white
    // ones would not show against white paint.
    const auto& p = pal();
    return recipe({dust(p.charcoal, 0.28, 2.6, 6), chunky(p.charcoal, {Shape::Hex}, 5, 9, 0.1), dust(p.silver, 0.05, 2.4, 5)},
                  12, "ffffff", 12, kit::parse_hex("c9ced8"));
}

// The emulsion top coats 1..37, each its own look.
std::map<std::string, Recipe> emulsion_recipes() {
    // The keys are matched as text against the catalog's tile names. Having a key here is also
    // what makes generate_paints treat a tile as an emulsion, so an added entry changes that name
    // from a pattern mask to a top coat with its own swatch.
    const auto& p = pal();
    const Rgb gold_glint = kit::parse_hex("fff3c4");
    std::map<std::string, Recipe> m;
    // Read as: gold flakes of radius 3 to 6.5 at coverage 0.38, 22 twinkles, swatch base f6e2c8,
    // twinkle radius 15, warm glint.
    m["1"] = recipe({dust(p.gold, 0.38, 3, 6.5)}, 22, "f6e2c8", 15, gold_glint);
    m["2"] = recipe({dust(p.silver, 0.38, 3, 6.5)}, 24, "d9d2ea", 15);
    m["3"] = recipe({dust(p.rose, 0.36, 3, 7)}, 20, "f7d9d4", 15);
    m["4"] = recipe({chunky(p.holo, {Shape::Hex}, 4, 9, 0.4)}, 20, "e4daf6");
    // The pattern many entries below follow: small dust at moderate coverage, then a few large
    // cutouts, here hearts of radius 12 to 20 at 0.14, so the shapes stand out from the ground.
    m["5"] = recipe({dust(p.pink, 0.22, 2.6, 5.5), cutouts(join(p.pink, p.red), {Shape::Heart}, 12, 20, 0.14)}, 10, "fbdcea");
    m["6"] = recipe({dust(p.gold, 0.16, 2.6, 5), cutouts(p.gold, {Shape::Star5}, 12, 20, 0.14)}, 14, "f8e4d4", 14, gold_glint);
    // Moon is listed twice so that an even pick gives two moons for each star.
    m["7"] = recipe({dust(p.silver, 0.18, 2.6, 5),
                     cutouts(join(p.silver, p.gold), {Shape::Moon, Shape::Moon, Shape::Star5}, 11, 18, 0.13)},
                    14, "cfe2f4");
    m["8"] = recipe({chunky(p.aqua, {Shape::Hex}, 3, 7, 0.38)}, 18, "d2f0f2");
    m["9"] = recipe({chunky(p.confetti, {Shape::Confetti, Shape::Dot, Shape::Square}, 5, 10, 0.34)}, 8, "fff3e4");
    // The twinkles carry this look: 44 of radius 20 are the highest count and the largest size in
    // the table.
    m["10"] = recipe({dust(p.lilac, 0.32, 2.6, 5.5)}, 44, "e8dcf8", 20);
    m["11"] = recipe({chunky(p.mint, {Shape::Hex}, 7, 12, 0.38), dust(p.silver, 0.1, 2.6, 5)}, 12, "d8f2e6");
    m["12"] = recipe({dust(p.sunny, 0.2, 2.6, 5.5), cutouts(p.sunny, {Shape::Star4}, 13, 22, 0.09)}, 16, "fff0c8", 15, gold_glint);
    m["13"] = recipe({dust(p.silver, 0.16, 2.6, 5), chunky(p.holo, {Shape::Triangle, Shape::Diamond}, 8, 14, 0.26)}, 16, "d8f0ec");
    m["14"] = recipe({dust(p.silver, 0.2, 2.6, 5.5), cutouts(join(p.sapphire, p.aqua), {Shape::Diamond}, 11, 18, 0.14)}, 18, "dbe4f8");
    // The shape list is dust's last parameter, so both radii have to be spelled out to reach it.
    // Zero twinkles keeps the squares matt.
    m["15"] = recipe({dust(join(p.pink, join(p.lilac, p.aqua)), 0.36, 4, 7.5, {Shape::Square})}, 0, "fbe0ee");
    m["16"] = recipe({dust(p.silver, 0.24, 2.6, 5.5), cutouts(p.red, {Shape::Heart}, 11, 18, 0.13)}, 10, "f4dfe6");
    m["17"] = recipe({dust(p.gold, 0.2, 3, 6.5), dust(p.silver, 0.2, 3, 6.5)}, 20, "ece2da");
    m["18"] = recipe({dust(p.rose, 0.22, 2.6, 5.5), cutouts(p.rose, {Shape::Heart}, 11, 18, 0.13)}, 12, "f6ddd6");
    m["19"] = recipe({dust(p.pearl, 0.24, 2.6, 5.5), cutouts(p.holo, {Shape::Star5}, 11, 17, 0.14)}, 10, "e2d8f0");
    m["20"] = recipe({chunky(p.pearl, {Shape::Dot}, 6, 11, 0.34), dust(p.holo, 0.08, 2.4, 4.5)}, 8, "f3cfdc");
    m["21"] = recipe({dust(p.copper, 0.38, 3, 6.5)}, 16, "f3dccc", 14, kit::parse_hex("ffe2c8"));
    m["22"] = recipe({chunky(p.emerald, {Shape::Hex}, 4, 9, 0.38)}, 14, "d6efe0");
    m["23"] = recipe({dust(p.sapphire, 0.34, 3, 6.5), dust(p.silver, 0.06, 2.4, 4.5)}, 30, "d6e0f6", 17);
    m["24"] = recipe({dust(p.purple, 0.3, 2.6, 6), cutouts(p.silver, {Shape::Star5}, 9, 15, 0.07)}, 24, "e2d6f6", 16);
    m["25"] = recipe({chunky(p.coral, {Shape::Triangle, Shape::Diamond, Shape::Confetti}, 5, 10, 0.36)}, 10, "fcdcd2");
    m["26"] = recipe({dust(p.pearl, 0.2, 2.6, 5), cutouts(p.candy, {Shape::Flower}, 11, 18, 0.15)}, 8, "e2f0dc");
    m["27"] = recipe({dust(p.pink, 0.22, 3, 6.5), dust(p.gold, 0.16, 3, 6)}, 18, "f8dde6", 15, gold_glint);
    m["28"] = recipe({dust(p.mint, 0.22, 2.6, 5.5), cutouts(p.silver, {Shape::Moon}, 11, 17, 0.1)}, 12, "d6efe6");
    m["29"] = recipe({dust(p.sky, 0.2, 2.6, 5.5), cutouts(p.sky, {Shape::Heart}, 11, 18, 0.13)}, 10, "d8e8fa");
    m["30"] = recipe({chunky(p.gold, {Shape::Hex}, 8, 14, 0.4)}, 12, "f4e0c8", 15, gold_glint);
    m["31"] = recipe({dust(p.holo, 0.2, 2.6, 5.5), cutouts(p.holo, {Shape::Moon}, 11, 18, 0.13)}, 12, "ddd8f2");
    m["32"] = recipe({dust(p.peach, 0.18, 2.6, 5.5), chunky(join(p.peach, p.sunny), {Shape::Triangle}, 9, 15, 0.18)}, 12, "fadfcf");
    m["33"] = recipe({chunky(p.confetti, {Shape::Sprinkle}, 9, 15, 0.3)}, 0, "fde8ee");
    m["34"] = recipe({chunky(p.charcoal, {Shape::Hex}, 4, 9, 0.3), dust(p.silver, 0.18, 2.6, 5.5)}, 14, "e4dfe8");
    m["35"] = recipe({dust(p.lilac, 0.2, 2.6, 5.5), cutouts(join(p.lilac, p.pink), {Shape::Heart, Shape::Star5}, 10, 17, 0.14)},
                     12, "eddcf6");
    m["36"] = recipe({chunky(join(p.aqua, join(p.mint, p.lilac)), {Shape::Hex, Shape::Dot}, 4, 8, 0.32),
                      cutouts(p.aqua, {Shape::Moon, Shape::Diamond}, 10, 15, 0.07)},
                     16, "d2eef2");
    // Joining holo and gold gives twelve colours, and five cutout shapes share them, so this is
    // the most mixed entry.
    m["37"] = recipe({dust(join(p.holo, p.gold), 0.22, 2.6, 5.5),
                      cutouts(join(p.holo, p.gold), {Shape::Star5, Shape::Heart, Shape::Moon, Shape::Diamond, Shape::Flower}, 10, 17, 0.15)},
                     22, "ecdff6", 17);
    return m;
}

// The other tiles serve as pattern masks: built from the same ingredients,
// stepping through colour sets and shapes so neighbours differ.
Recipe mask_recipe(int index, std::string_view name) {
    // The index chooses colours and shapes, while the name seeds the amounts and sizes. Inserting
    // a name into the catalog therefore shifts the colours and shapes of the masks after it, but
    // not their drawn sizes.
    const auto& p = pal();
    const std::vector<const std::vector<Rgb>*> sets = {&p.gold,  &p.pink,  &p.aqua,    &p.lilac,  &p.holo,   &p.silver,
                                                       &p.rose,  &p.mint,  &p.sunny,   &p.coral,  &p.sky,    &p.purple,
                                                       &p.confetti, &p.emerald, &p.copper, &p.sapphire, &p.candy, &p.peach};
    // Ten entries stepped through by 3, which shares no factor with 10, so ten masks in a row get
    // ten different features: Heart, Diamond, Triangle, Hex, Moon and so on.
    const Shape features[] = {Shape::Heart, Shape::Star5,    Shape::Moon,     Shape::Diamond,  Shape::Flower,
                              Shape::Star4, Shape::Triangle, Shape::Sprinkle, Shape::Confetti, Shape::Hex};
    // Runs parallel to sets and is indexed with the same si, so both lists must keep the same
    // length and order. A colour set added without a base would read past the end.
    const char* bases[] = {"fbeee0", "fde6f1", "dff5f6", "f1e8fb", "efe6fb", "e6dff0", "fbe3e0", "e5f7ef", "fff6dc",
                           "fde9e2", "e4f0fb", "ebe2f8", "fff8ee", "e2f4ea", "f6e5da", "e0e8f8", "f7eef6", "fcebe0"};
    // Seeding from the name lets a tile be baked again with the same values. The draws below share
    // one stream, so adding or moving one changes those after it.
    kit::Rng rng(kit::seed_of(std::string(name) + "/mask"));
    // Stepping by 5 through 18 sets visits each once before repeating. The dust set is offset by 7
    // and so never equals the feature set: index 0 gives gold over mint, index 1 silver over
    // confetti.
    const std::size_t si = static_cast<std::size_t>(index * 5) % sets.size();
    const std::size_t di = static_cast<std::size_t>(index * 5 + 7) % sets.size();
    const Shape feature = features[static_cast<std::size_t>(index * 3) % std::size(features)];
    // Sugar sprinkles only look sweet in candy colours.
    const std::vector<Rgb>& feature_colours = feature == Shape::Sprinkle ? p.confetti : *sets[si];
    const double dust_cov = rng.range(0.16, 0.32);
    const std::vector<Shape> dust_shape = index % 3 == 0 ? std::vector<Shape>{Shape::Square} : std::vector<Shape>{Shape::Hex, Shape::Dot};
    std::vector<Layer> layers = {dust(*sets[di], dust_cov, 2.6, rng.range(5, 6.5), dust_shape)};
    // Seven of the ten features are recognisable figures and become cutouts. Hex, Sprinkle and
    // Confetti read as loose flakes and go through chunky.
    const bool bold = feature != Shape::Hex && feature != Shape::Sprinkle && feature != Shape::Confetti;
    // The second draw is added to the first, so the maximum is at least 5 above the minimum,
    // whatever is drawn.
    const double rmin = rng.range(9, 12), rmax = rmin + rng.range(5, 9);
    const double cov = rng.range(0.08, 0.16);
    // The chunky branch makes its flakes smaller but denser: radii of 9 and 14 become 5.4 and 9.8,
    // and coverage 0.08 becomes 0.20.
    if (bold) layers.push_back(cutouts(feature_colours, {feature}, rmin, rmax, cov));
    else layers.push_back(chunky(feature_colours, {feature}, rmin * 0.6, rmax * 0.7, cov + 0.12));
    return recipe(std::move(layers), 8 + rng.below(18), bases[si], rng.range(11, 17));
}

// A colour swatch's fill: the exact colour through the middle, a touch
// lighter at the tip and deeper at the cuticle.
std::string colour_fill(const std::string& id, Rgb c, std::string& defs) {
    // Appends the gradient to defs and returns the rectangle that uses it, so call this before
    // defs is passed on. The id has to be unique within one picture only, which is why callers can
    // reuse "paint".
    defs += "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
            "<stop offset=\"0\" stop-color=\"" + kit::hex(kit::lighten(c, 0.2)) + "\"/>"
            "<stop offset=\"0.3\" stop-color=\"" + kit::hex(c) + "\"/>"
            "<stop offset=\"0.72\" stop-color=\"" + kit::hex(c) + "\"/>"
            "<stop offset=\"1\" stop-color=\"" + kit::hex(kit::darken(c, 0.14)) + "\"/></linearGradient>\n";
    return "<rect x=\"0\" y=\"0\" width=\"" + num(kSwatchW) + "\" height=\"" + num(kSwatchH) + "\" fill=\"url(#" + id + ")\"/>";
}

// Tile pixels per swatch unit: the swatch shows a 287 x 639 window of the
// tile, a little larger than on the nail so single flakes read in the grid.
constexpr double kSwatchScale = 0.42;

// Glitter over the whole swatch box, from the tile window at (ox, oy).
std::string glitter_over_swatch(const paint::Glitter& g, double ox, double oy) {
    // The window is measured in tile pixels, so the swatch size is divided by the scale; the group
    // then shrinks it back to exactly the swatch box.
    const double w = kSwatchW / kSwatchScale, h = kSwatchH / kSwatchScale;
    return "<g transform=\"scale(" + num(kSwatchScale) + ")\">" + paint::glitter_window(g, ox, oy, w, h) + "</g>";
}

// A window start that keeps the window inside the tile, different per item
// so neighbouring glitter swatches do not look stamped.
std::pair<double, double> window_origin(std::string_view name) {
    // Subtracting the window size from the tile size keeps the far edge inside, and rounding down
    // cannot push it out. This needs a tile larger than the window. The same name gives the same
    // spot.
    kit::Rng rng(kit::seed_of(name));
    const double w = kSwatchW / kSwatchScale, h = kSwatchH / kSwatchScale;
    return {std::floor(rng.range(0, paint::kTile - w)), std::floor(rng.range(0, paint::kTile - h))};
}

// Keeps catalog order and repeats. A missing "items" list or an entry that is not a string throws.
std::vector<std::string> names_of(const nlohmann::json& family) {
    std::vector<std::string> v;
    for (const auto& n : family.at("items")) v.push_back(n.get<std::string>());
    return v;
}

}  // namespace

FamilyOutput generate_paints(const FamilyInput& in) {
    FamilyOutput out;
    const auto& items = in.items;
    const std::string origin = "baker/gen_paints.cpp";
    // Without a colour table the whole family is skipped, emulsions and pattern tiles included.
    if (!items.contains("colorTable")) return out;

    const auto& glitter_keys = items.at("glitter");
    const std::string black_for = glitter_keys.value("blackFor", "");
    // Both overlays are built once, ahead of the loop, and shared by the colours. Their tiles and
    // the swatch windows come from the same object, so a swatch shows flakes that really are in
    // the texture.
    const paint::Glitter standard = paint::build_glitter(standard_glitter(), "standard");
    const paint::Glitter black = paint::build_glitter(black_glitter(), "black");
    out.pictures.push_back({glitter_keys.at("standard").get<std::string>(), origin + ": standard glitter", paint::glitter_tile_svg(standard)});
    out.pictures.push_back({glitter_keys.at("black").get<std::string>(), origin + ": black glitter", paint::glitter_tile_svg(black)});

    // Colours and their glitter variants.
    const auto& families = items.at("families");
    const std::string colour_folder = families.at("color").at("picture").get<std::string>();
    const std::string suffix = families.at("colorGlitter").value("baseSuffix", "_emulsion");
    for (const auto& entry : items.at("colorTable")) {
        const std::string name = entry.at("name").get<std::string>();
        const Rgb c = kit::parse_hex(entry.at("hex").get<std::string>());
        std::string defs;
        const std::string fill = colour_fill("paint", c, defs);
        out.pictures.push_back({colour_folder + name, origin + ": colour " + name, swatch_svg(defs, fill, swatch_rim_for(c))});

        // Only the colour named by blackFor gets the dark overlay.
        const paint::Glitter& g = name == black_for ? black : standard;
        const auto [ox, oy] = window_origin(name);
        // A copy, because colour_fill appends this colour's gradient and the shared glitter has to
        // stay as it was for the next colour.
        std::string gdefs = g.defs;
        const std::string gfill = colour_fill("paint", c, gdefs) + "\n" + glitter_over_swatch(g, ox, oy);
        out.pictures.push_back({colour_folder + name + suffix, origin + ": glitter colour " + name, swatch_svg(gdefs, gfill, swatch_rim_for(c))});
    }

    // Glitter tiles: the emulsions first, then the rest of the pattern masks.
    const auto& emulsion = families.at("emulsion");
    const std::string tile_folder = emulsion.at("texture").get<std::string>();
    const std::string emulsion_folder = emulsion.at("picture").get<std::string>();
    const std::string mask_folder = families.at("pattern").at("mask").get<std::string>();
    // The two name lists are merged below and each tile is written once, to tile_folder. With
    // separate folders the masks would be missing from theirs.
    if (mask_folder != tile_folder) throw std::runtime_error("emulsion textures and pattern masks are expected in one folder");
    const auto recipes = emulsion_recipes();
    std::vector<std::string> tile_names = names_of(emulsion);
    // A pattern that reuses an emulsion's name adds no second tile: emulsions 1, 2 and patterns 2,
    // 3 give 1, 2, 3.
    for (const auto& n : names_of(families.at("pattern")))
        if (std::find(tile_names.begin(), tile_names.end(), n) == tile_names.end()) tile_names.push_back(n);

    int mask_index = 0;
    for (const auto& name : tile_names) {
        const auto it = recipes.find(name);
        const bool is_emulsion = it != recipes.end();
        // The counter advances only when a mask is made, so emulsions in between do not disturb
        // the stepping through colours and shapes.
        const Recipe r = is_emulsion ? it->second : mask_recipe(mask_index++, name);
        const paint::Glitter g = paint::build_glitter(r, name);
        out.pictures.push_back({tile_folder + name, origin + ": glitter tile " + name, paint::glitter_tile_svg(g)});
        // A pattern mask needs only its tile; the swatch below is for emulsions.
        if (!is_emulsion) continue;
        std::string defs = g.defs;
        const auto [ox, oy] = window_origin(name);
        // Must come before the swatch call, since building the fill is what adds its gradient to
        // defs.
        const std::string fill = colour_fill("paint", r.base, defs) + "\n" + glitter_over_swatch(g, ox, oy);
        out.pictures.push_back({emulsion_folder + name, origin + ": emulsion " + name, swatch_svg(defs, fill, swatch_rim_for(r.base))});
    }
    for (const auto& n : names_of(emulsion))
        if (!recipes.count(n)) throw std::runtime_error("emulsion " + n + " has no glitter recipe");
    return out;
}

}  // namespace baker
