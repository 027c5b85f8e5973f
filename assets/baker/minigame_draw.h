// Drawing kit for the mini-game pictures: a tiny SVG text formatter, a
// document builder that hands out gradient ids, and the candy-style shapes
// the puzzle scenes, memory cards and flying-game columns share (polish
// bottles, hearts, stars, sparkles, flowers, clouds, finger tips with nails).
// All coordinates are reference pixels with y pointing down, as in SVG.
#pragma once

#include "svg_kit.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baker::mg {

using kit::Rgb;

// One argument of fmt(): numbers go through kit::num so the text is stable.
struct Arg {
    std::string s;
    Arg(double v) : s(kit::num(v, 2)) {}
    Arg(int v) : s(std::to_string(v)) {}
    Arg(const char* v) : s(v) {}
    Arg(std::string v) : s(std::move(v)) {}
    Arg(Rgb c) : s(kit::hex(c)) {}
};
// Replaces each '%' of the pattern with the next argument.
std::string fmt(std::string_view pattern, std::initializer_list<Arg> args);

Rgb C(std::string_view hex);
// The outline colour of a fill: a deeper, slightly purple tint, never black.
Rgb ink(Rgb fill, double amount = 0.38);
Rgb light(Rgb c, double t = 0.45);

// The candy palette every mini-game picture draws from.
namespace pal {
inline const Rgb pink = {255, 126, 185}, hotpink = {255, 79, 160}, purple = {164, 107, 245}, lilac = {201, 167, 255},
                 turquoise = {63, 214, 201}, yellow = {255, 216, 77}, coral = {255, 138, 107}, sky = {108, 196, 255},
                 mint = {127, 227, 176}, white = {255, 255, 255}, cream = {255, 246, 232}, skin = {255, 214, 190},
                 gold = {255, 196, 61}, red = {255, 92, 110}, orange = {255, 166, 77}, plum = {120, 70, 170};
}

struct Stop {
    double at;
    Rgb c;
    double opacity = 1;
};

// Body text plus the definitions it refers to; ids are unique per builder.
class Art {
public:
    explicit Art(std::string prefix = "g") : prefix_(std::move(prefix)) {}
    // Gradients in bounding-box units; return "url(#id)" ready for fill=.
    std::string lin(std::vector<Stop> stops, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 1);
    std::string rad(std::vector<Stop> stops, double cx = 0.5, double cy = 0.5, double r = 0.5, double fx = -1,
                    double fy = -1);
    std::string id();  // a fresh id for a clipPath or pattern
    void def(const std::string& s) { defs_ += s; }
    Art& operator<<(const std::string& s) {
        body_ += s;
        return *this;
    }
    std::string text() const { return "<defs>" + defs_ + "</defs>\n" + body_; }

private:
    std::string prefix_;
    int next_ = 0;
    std::string defs_, body_;
};

// Shapes given as bare elements (no paint) drawn twice: fat strokes in the
// outline colour first, then the fills, so overlapping parts share one outline.
void outlined(Art& a, const std::string& shapes, const std::string& fill, Rgb line, double width);

// Simple shapes. `sw` is the outline width; 0 draws none.
void heart(Art& a, double cx, double cy, double size, const std::string& fill, Rgb line, double sw = 0);
void star(Art& a, double cx, double cy, double r, const std::string& fill, Rgb line, double sw = 0, double turn = 0);
void sparkle(Art& a, double cx, double cy, double r, const std::string& fill = "#ffffff", double opacity = 1);
void flower(Art& a, double cx, double cy, double r, Rgb petal, Rgb middle, int petals = 5, double turn = 0);
void cloud(Art& a, double cx, double cy, double s, double opacity = 1);
void gloss(Art& a, double cx, double cy, double rx, double ry, double opacity = 0.55, double turn = 0);
// A field of soft dots, hearts or stars scattered over a box.
enum class Motif { Dot, Heart, Star, Sparkle };
void scatter(Art& a, kit::Rng& rng, Motif m, double x0, double y0, double x1, double y1, int n, double rmin, double rmax,
             Rgb c, double opacity);
// A smiling face (closed or open eyes), for bottles, animals and cupcakes.
void face(Art& a, double cx, double cy, double s, bool closed_eyes = false, Rgb cheek = {255, 130, 170});

// A nail polish bottle standing on `bottom`; s = 1 is about 60 x 130 px.
struct BottleStyle {
    Rgb polish;
    Rgb cap = {120, 70, 170};
    double cap_length = 1;    // 1 = normal cap, more = the tall elegant one
    bool heart_label = true;
    bool rounded = true;      // round body (or square shoulders)
    double cap_width = 1;     // 1 = slim cap
};
void bottle(Art& a, double cx, double bottom, double s, const BottleStyle& st);

// Plain shapes with an optional outline (sw = 0: none). `fill` is a colour
// text or a url(#id).
void rect(Art& a, double x, double y, double w, double h, double rx, const std::string& fill, Rgb line = {}, double sw = 0);
void circle(Art& a, double cx, double cy, double r, const std::string& fill, Rgb line = {}, double sw = 0);
void ellipse(Art& a, double cx, double cy, double rx, double ry, const std::string& fill, Rgb line = {}, double sw = 0,
             double turn = 0);
void path(Art& a, const std::string& d, const std::string& fill, Rgb line = {}, double sw = 0);
// A stroke only, round caps.
void curve(Art& a, const std::string& d, Rgb line, double sw, double opacity = 1);
inline std::string hx(Rgb c) { return kit::hex(c); }

// A finger tip pointing up with a painted nail; the nail's box is returned so
// callers can paint a design clipped to it.
struct NailBox {
    double x, y, w, h;    // the nail's bounding box
    std::string clip;     // clip-path id of the nail shape
    std::string d;        // the nail's outline path
    Rgb line;             // and its outline colour
};
// Just the nail: rounded tip at `top`, soft curve at the cuticle.
NailBox nail(Art& a, double cx, double top, double nw, double nh, Rgb polish);
// Design helpers clipped to a nail, and the nail's final shine.
void open_clip(Art& a, const NailBox& n);
inline void close_clip(Art& a) { a << "</g>"; }
void nail_shine(Art& a, const NailBox& n);
NailBox finger(Art& a, double cx, double top, double w, double len, Rgb polish, Rgb skin = pal::skin);

}  // namespace baker::mg
