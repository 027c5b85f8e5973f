// Drawing tools shared by the rings, bracelets and tattoos: a canvas that
// collects gradient definitions next to the shapes, shiny metals, faceted
// gems, pearls and sparkles. Everything is written in the picture's own
// drawing units; the thumbnails reuse the same drawing under a transform.
#pragma once

#include "svg_kit.h"

#include <string>
#include <utility>
#include <vector>

namespace baker::decor {

using kit::Rgb;

struct P {
    double x = 0, y = 0;
};

// Body and defs of one drawing. Gradient ids are numbered per drawing, so the
// same drawing always gives the same text.
class Canvas {
public:
    std::string defs;
    std::string body;

    std::string new_id();
    void add(const std::string& s) { body += s; }

    // Gradients return "url(#id)". Stops are (offset, colour, opacity).
    struct Stop {
        double at;
        Rgb c;
        double a = 1;
    };
    // Bounding-box gradient from (x1, y1) to (x2, y2), 0..1.
    std::string linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops);
    // Gradient in drawing units.
    std::string linear_abs(P a, P b, const std::vector<Stop>& stops);
    // Bounding-box radial gradient centred at (cx, cy) with focus (fx, fy).
    std::string radial(double cx, double cy, double r, double fx, double fy, const std::vector<Stop>& stops);

private:
    int next_ = 0;
};

// "M x y L ... Z" through the points.
std::string poly(const std::vector<P>& pts, bool closed = true);
// Smooth closed curve through the points (Catmull-Rom turned into cubics).
std::string smooth(const std::vector<P>& pts, bool closed = true);
std::string n(double v);  // kit::num with 2 decimals
std::string pt(P p);      // "x y"
std::string col(Rgb c);   // "#rrggbb"
Rgb hx(const char* hex);

// Outline points of gem cuts, centred on c, half-size w x h.
enum class Cut { Round, Oval, Princess, Emerald, Pear, Marquise, Heart, Trillion, Cushion };
std::vector<P> cut_outline(Cut cut, P c, double w, double h);

// A faceted stone: crown facets shaded from a light at the top left, a
// table, a darker outline and a sparkle.
void gem(Canvas& cv, Cut cut, P c, double w, double h, Rgb colour, bool sparkle = true);
// A smooth dome stone (cabochon, candy gem) with a gloss.
void cabochon(Canvas& cv, P c, double rx, double ry, Rgb colour);
void pearl(Canvas& cv, P c, double r, Rgb tint = {255, 250, 240});
// Four-pointed twinkle.
void sparkle(Canvas& cv, P c, double r, double opacity = 0.95);

// Metals: a light, a body, a shadow and an outline colour.
struct Metal {
    Rgb hi, base, lo, rim;
};
enum class MetalKind { Gold, Silver, Rose, Platinum, Copper };
Metal metal(MetalKind k);
// A plastic or enamel "metal" made from a colour, for the playful items.
Metal candy(Rgb c);
// Vertical band gradient for a metal: bright top edge, body, shadow below,
// a reflected light at the bottom edge.
std::string metal_fill(Canvas& cv, const Metal& m);
// Radial gradient for a round metal bead or dome.
std::string metal_ball(Canvas& cv, const Metal& m);
void metal_bead(Canvas& cv, P c, double r, const Metal& m);

// The gentle arch a band makes across a finger or wrist, seen from above:
// its centre line is y(x) = yc - arch * (1 - u^2), u = (x - cx) / half.
struct Arch {
    double cx, yc, half, arch;
    double y(double x) const;
    // Point at angle t around the limb (-1..1 maps to -90..90 degrees), and
    // the squeeze (cos) that things there get as they turn away.
    P at(double t) const;
    double squeeze(double t) const;
    double slope(double x) const;  // dy/dx
};
// Closed band path of thickness th about the arch from x0 to x1, ends rounded.
std::string band_path(const Arch& a, double x0, double x1, double th_top, double th_bottom);
// Darkens the two ends of the band as it turns away (a horizontal shade).
void turn_shade(Canvas& cv, const std::string& clip_path_d, double x0, double x1, double strength = 0.45);

// The arch's centre line from x0 to x1, moved down by off (open path).
std::string arch_line(const Arch& a, double x0, double x1, double off);
// Registers a clip path and returns "url(#id)".
std::string clip(Canvas& cv, const std::string& d);
// `count` angles (-span..span) around the limb, far ones first, so that
// nearer things drawn later overlap them.
std::vector<double> around(int count, double span);

}  // namespace baker::decor
