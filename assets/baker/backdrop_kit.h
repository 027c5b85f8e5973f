// Pieces for the decorator backdrops and cushions: a scene that collects
// gradients once, plus furniture drawn from flat shapes and gradients only
// (no blur over big areas, so a 1536 x 2732 backdrop bakes in a moment).
// Scene coordinates are reference pixels of a 768 x 1366 backdrop.
#pragma once

#include "svg_kit.h"

#include <map>
#include <string>
#include <vector>

namespace baker::backdrop {

using kit::Rgb;

struct Stop {
    double at;
    Rgb color;
    double opacity = 1;
};

class Scene {
public:
    // Gradients are shared by their text: asking twice gives the same id.
    std::string linear(const std::vector<Stop>& stops, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 1);
    std::string radial(const std::vector<Stop>& stops, double cx = 0.5, double cy = 0.5, double r = 0.5,
                       double fx = -1, double fy = -1);
    // Raw definition (pattern, clip path) under a fresh id; returns the id.
    std::string define(const std::string& prefix, const std::string& body_with_ID);
    std::string fresh(const std::string& prefix);

    Scene& operator<<(const std::string& s) {
        body_ += s;
        return *this;
    }
    std::string document(const kit::Doc& doc) const;

private:
    std::string gradient(const std::string& text);
    std::vector<std::string> defs_;
    std::map<std::string, std::string> ids_;
    std::string body_;
    int next_ = 0;
};

std::string c(Rgb v);                      // "#rrggbb"
Rgb outline_of(Rgb fill);                  // darker, slightly purple tint for outlines
inline std::string n(double v) { return kit::num(v, 2); }

enum class Paper { Stripes, Dots, Hearts, Diamonds, Stars, Flowers, Scallops };

// Whole-wall gradient with a soft repeating motif in `accent`.
void wall(Scene&, Rgb top, Rgb bottom, Paper paper, Rgb accent, double W = 768, double H = 1366);
// A wide white haze keeping the middle calm behind the hand.
void calm(Scene&, double cx, double cy, double rx, double ry, double opacity);

void shelf(Scene&, double x, double y, double w, Rgb wood);
void polish_bottle(Scene&, double x, double base, double s, Rgb polish, Rgb cap, int kind);
// A row of bottles standing on y between x0 and x1, picked from the palette.
void bottle_row(Scene&, double x0, double x1, double base, double s, const std::vector<Rgb>& palette, kit::Rng& rng);

// Dressing table from y down to the bottom edge.
void table(Scene&, double y, Rgb top, Rgb front, double W = 768, double H = 1366);
// Dressing table under a draped velvet cloth with a scalloped trim.
void tablecloth(Scene&, double y, Rgb top, Rgb cloth, Rgb trim, double W = 768, double H = 1366);
// Bead strings hanging from y, each ending in a drop-shaped gem.
void gem_strands(Scene&, double x0, double x1, double y, int count, double lenMin, double lenMax, const std::vector<Rgb>& gems,
                 kit::Rng& rng);
void fairy_lights(Scene&, double x0, double y0, double x1, double y1, double sag, int bulbs,
                  const std::vector<Rgb>& colours, Rgb wire, bool stars = false);
void bulb_mirror(Scene&, double x, double y, double w, double h, Rgb frame, Rgb glass, bool arch);
void window_view(Scene&, double x, double y, double w, double h, Rgb frame);
void potted_plant(Scene&, double x, double base, double s, Rgb pot, int kind);
void hanging_plant(Scene&, double x, double y, double len, Rgb pot);
void curtain(Scene&, bool left, double w, double h, double tie, Rgb cloth, Rgb tieColour);
void valance(Scene&, double y, double depth, int swags, Rgb cloth, Rgb fringe, double W = 768);
void jewel_box(Scene&, double x, double base, double w, Rgb box, Rgb velvet, Rgb gold);
void bust(Scene&, double x, double base, double s, Rgb velvet, Rgb beads, int pendant);
void ring_cone(Scene&, double x, double base, double s, Rgb cone, Rgb gem);
void perfume(Scene&, double x, double base, double s, Rgb glass, Rgb cap);
void pearl_swag(Scene&, double x0, double x1, double y, double sag, double r, Rgb pearl);
void wall_frame(Scene&, double x, double y, double w, double h, Rgb frame, Rgb inner, int motif);
void towel_stack(Scene&, double x, double base, double w, const std::vector<Rgb>& colours);
// Four-point twinkles scattered outside the keep-clear box.
void sparkles(Scene&, kit::Rng& rng, int count, Rgb colour, double opacity, double clearX0, double clearY0,
              double clearX1, double clearY1, double W = 768, double H = 1366);

// Small motifs, centred on their origin.
std::string heart_path(double cx, double cy, double s);
std::string star_path(double cx, double cy, double r, double inner, int points = 5);

}  // namespace baker::backdrop
