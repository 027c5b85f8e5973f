// Drawing tools for the nail-pattern tiles: a tile under construction (its
// <defs>, its body and how its thumbnail is dressed), placement that wraps
// motifs across the tile's edges so the 742 px tile repeats without seams,
// evenly spread point sets on the torus, and smooth blob outlines.
#pragma once

#include "svg_kit.h"

#include <map>
#include <string>
#include <vector>

namespace baker::pattern {

constexpr double kTile = 742;  // tile size in pixels; the tile repeats every kTile

struct Pt {
    double x = 0, y = 0;
};

// Fixed-precision number for SVG text (two decimals are plenty at 742 px).
inline std::string n2(double v) { return kit::num(v, 2); }
// A path command with one point, "M12 34": built by appending, since GCC 12
// warns falsely about a one-letter literal glued to a temporary string.
inline std::string cmd(const char* c, double x, double y) {
    std::string s(c);
    s.append(n2(x)).append(" ").append(n2(y));
    return s;
}

// The candy palette every pattern draws from.
namespace pal {
inline const kit::Rgb pink{255, 121, 201}, hot{255, 58, 160}, bubble{255, 182, 222}, lilac{198, 164, 255},
    purple{157, 108, 240}, turquoise{47, 211, 197}, mint{134, 236, 192}, sky{108, 199, 255}, yellow{255, 216, 61},
    coral{255, 126, 110}, red{255, 74, 107}, orange{255, 165, 61}, green{98, 207, 110}, white{255, 255, 255},
    cream{255, 246, 230}, navy{58, 45, 122}, choc{138, 90, 68}, plum{92, 48, 96};
}

// Outline colour for a fill: a deeper, slightly plum tint of it, never black.
kit::Rgb ink(kit::Rgb c);

// One tile while it is being drawn. Coordinates are tile pixels, y down.
class Tile {
public:
    explicit Tile(std::uint64_t seed) : rng(seed) {}

    kit::Rng rng;
    bool opaque = false;         // an all-over print with its own background
    kit::Rgb base = pal::white;  // the background (opaque) or the thumbnail's pale base
    kit::Rgb rim = pal::pink;    // the colour the thumbnail's rim is derived from
    double thumb_scale = 0.34;   // tile pixels -> thumbnail units
    bool mirrored = false;       // draw the body flipped left to right

    // Adds a shape group to <defs> and returns its id.
    std::string motif(const std::string& svg);
    // A top-to-bottom shading gradient for a fill (lighter at the top), cached per colour.
    std::string shade(kit::Rgb c);
    // Any extra <defs> content (gradients); `id()` hands out unique ids.
    void def(const std::string& svg) { defs_ += svg; }
    std::string id() { return "pt" + std::to_string(next_id_++); }

    // Paints the whole tile (and beyond its edges) in one colour.
    void background(kit::Rgb c);
    // Raw body text, drawn in tile pixels.
    void add(const std::string& svg) { body_ += svg; }
    // Places a motif drawn in a 100 x 100 box around its origin, at (x, y) wrapped
    // into the tile, `size` px across, turned by `deg`, optionally mirrored. Copies
    // are added across every edge the motif reaches (`reach` = box radius it may use).
    void put(const std::string& motif_id, double x, double y, double size, double deg = 0, bool flip = false,
             double reach = 72);
    // Draws raw shape text at (x, y) and its wrapped copies; `r` is its radius.
    void put_raw(const std::string& svg, double x, double y, double r);

    // Where put() placed motifs (centre and radius), for framing the thumbnail.
    struct Placed {
        double x, y, r;
    };
    const std::vector<Placed>& placed() const { return placed_; }

    const std::string& defs() const { return defs_; }
    const std::string& body() const { return body_; }

private:
    std::string defs_, body_;
    std::map<std::string, std::string> shades_;
    std::vector<Placed> placed_;
    int next_id_ = 0;
};

// Evenly spread points on the torus (best-candidate sampling): each new point is
// the farthest of `tries` random candidates from those placed so far.
std::vector<Pt> spread(kit::Rng& rng, int count, int tries = 24);
// A lattice of nx x ny points filling the tile; `stagger` shifts odd rows by half a step.
std::vector<Pt> lattice(int nx, int ny, bool stagger, double ox = 0, double oy = 0);
// Wrapped distance on the torus.
double torus_distance(Pt a, Pt b);

// A closed smooth outline through the points (Catmull-Rom turned into Beziers).
std::string smooth_closed(const std::vector<Pt>& pts);
// An irregular round blob around (cx, cy): `irr` 0 is a circle.
std::string blob(kit::Rng& rng, double cx, double cy, double r, double irr, int points = 8, double squash = 1);
// A polyline path through the points ("M x y L ...").
std::string polyline(const std::vector<Pt>& pts, bool closed);

// Regular star outline (points tips, inner radius ratio), centred on the origin.
std::string star_points(int points, double r_out, double r_in, double cx = 0, double cy = 0, double deg = -90);

}  // namespace baker::pattern
