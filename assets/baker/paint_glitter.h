// Glitter drawn as SVG flakes: the overlay textures of the glitter colours and
// the emulsion top coats. A glitter is a recipe (layers of flakes: colours,
// shapes, sizes, how much of the tile they cover) turned into a list of
// flakes on a seamless 742 x 742 tile. The same flakes draw the full tile and,
// scaled down, the picker swatch, so the swatch shows the real top coat.
#pragma once

#include "svg_kit.h"

#include <string>
#include <string_view>
#include <vector>

namespace baker::paint {

// Tiles repeat every 742 pixels on the 310 x 718 nail canvas.
constexpr int kTile = 742;

enum class Shape { Dot, Hex, Star5, Star4, Heart, Moon, Diamond, Square, Confetti, Triangle, Flower, Sprinkle };

// How a flake is coloured.
enum class Finish {
    Flat,   // one tone per flake (light-catching jitter): fine dust
    Shiny,  // a light-to-deep gradient across the flake: chunky glitter
    Bold,   // gradient, a darker outline and a gloss dot: cut-out shapes
};

struct Layer {
    std::vector<kit::Rgb> colours;  // each flake picks one
    std::vector<Shape> shapes;      // each flake picks one (repeat an entry to weight it)
    double rmin = 2, rmax = 4;      // flake radius in tile pixels
    double coverage = 0.3;          // share of the tile this layer alone covers, 0..1
    Finish finish = Finish::Flat;
};

struct Recipe {
    std::vector<Layer> layers;   // drawn in order, later ones on top
    int twinkles = 0;            // four-point star glints on top
    double twinkle_r = 14;       // their largest radius in tile pixels
    kit::Rgb twinkle{255, 255, 255};
    kit::Rgb base{246, 228, 222};  // the swatch's soft base under the glitter
};

// One drawn flake: its SVG elements and its extent in tile pixels.
struct Flake {
    double x0, y0, x1, y1;
    std::string svg;
};

struct Glitter {
    std::string defs;           // gradients the flakes use (ids start with "gl")
    std::vector<Flake> flakes;  // including the wrapped copies across the edges
};

// Deterministic for the same recipe and seed name.
Glitter build_glitter(const Recipe& r, std::string_view seed_name);

// The 742 x 742 tile document, ppu 100, transparent between flakes.
std::string glitter_tile_svg(const Glitter& g);

// The flakes that reach into the tile box [x, x + w) x [y, y + h), as
// elements placed so that box's corner lands at the origin; wrap in a scale to
// fit a picture. Flakes outside the box are left out, so small pictures stay
// cheap to draw.
std::string glitter_window(const Glitter& g, double x, double y, double w, double h);

}  // namespace baker::paint
