/*
 * Draws four small pictures as SVG text, picked by name. Each drawing function returns a size and
 * a body centred on (0, 0) in hand units, with its own gradients and filters in front; wound_art
 * hands that out bare, and wound_svg passes it to doc for a complete document. The plasters share
 * strip, which refers to a filter and a gradient by id, so the calling function has to put both
 * into its defs.
 */
#include "hand_wounds.h"

#include "svg_kit.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace baker::hand {
namespace {

using kit::num;

// Pixels per hand unit: the 3.6 x 1.5 band-aid comes out at 216 x 90 pixels.
constexpr double kPpu = 60;

// A picture drawn in hand units around its centre (0, 0).
std::string doc(double w, double h, const std::string& body) {
    kit::Doc d;
    d.viewW = w;
    d.viewH = h;
    // Rounded instead of cut off, so that a product landing just below a whole number does not
    // lose a pixel.
    d.pixelW = static_cast<int>(std::lround(w * kPpu));
    d.pixelH = static_cast<int>(std::lround(h * kPpu));
    d.ppu = kPpu;
    // Moves the body's (0, 0) to the middle of the view, for the band-aid to (1.8, 0.75).
    return kit::open_svg(d) + "<g transform=\"translate(" + num(w / 2) + " " + num(h / 2) + ")\">\n" + body +
           "</g>\n" + kit::close_svg();
}

// The filter region reaches 20% past the shape on each side, which leaves the blur room to spread
// beyond the edge.
const std::string kSoftShadow =
    "<filter id=\"sh\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\"><feGaussianBlur stdDeviation=\"0.05\"/></filter>\n";

// A plaster strip of length l and height h, centred, with a dotted pad.
std::string strip(double l, double h, double pad, const std::string& id, int vent_rows, bool with_pad = true) {
    // Later elements paint over earlier ones, so the order is shadow, strip, vent holes, pad,
    // gloss. The shadow sits 0.06 lower and uses the filter "sh"; id names the gradient that fills
    // the strip.
    std::string s;
    const double r = h / 2;
    s += "<rect x=\"" + num(-l / 2) + "\" y=\"" + num(-h / 2 + 0.06) + "\" width=\"" + num(l) + "\" height=\"" + num(h) +
         "\" rx=\"" + num(r) + "\" fill=\"#8a3b2c\" opacity=\"0.28\" filter=\"url(#sh)\"/>\n";
    s += "<rect x=\"" + num(-l / 2) + "\" y=\"" + num(-h / 2) + "\" width=\"" + num(l) + "\" height=\"" + num(h) +
         "\" rx=\"" + num(r) + "\" fill=\"url(#" + id + ")\" stroke=\"#d9826a\" stroke-width=\"0.07\"/>\n";
    // Vent holes on the sticky ends.
    for (int side : {-1, 1}) {
        for (int row = 0; row < vent_rows; ++row) {
            // A single row lies on the centre line and is handled apart, since vent_rows - 1 would
            // divide by zero. Two rows lie at -0.22 h and +0.22 h.
            const double y = vent_rows == 1 ? 0 : -h * 0.22 + row * h * 0.44 / (vent_rows - 1);
            for (int k = 0; k < 3; ++k) {
                const double x = side * (pad / 2 + 0.2 + k * 0.24);
                // Drops holes that would run into the rounded end. On the band-aid the limit is
                // 1.342 and all three (0.725, 0.965, 1.205) stay; on the small cross strip it is
                // about 0.6, so only the one at 0.41 does.
                if (std::abs(x) > l / 2 - r * 0.55) continue;
                s += "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"0.045\" fill=\"#e39a7e\"/>\n";
            }
        }
    }
    // The pad.
    const double ph = h * 0.72;
    // Returning here leaves out the gloss as well as the pad.
    if (!with_pad) return s;
    s += "<rect x=\"" + num(-pad / 2) + "\" y=\"" + num(-ph / 2) + "\" width=\"" + num(pad) + "\" height=\"" + num(ph) +
         "\" rx=\"0.12\" fill=\"#fff6ee\" stroke=\"#efc0aa\" stroke-width=\"0.04\"/>\n";
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // The middle row is shifted by half a column. Rows 0 and 2 begin a sixteenth of the
            // pad from its left edge and row 1 ends a sixteenth from its right, so the pattern
            // stays balanced.
            const double x = -pad / 2 + pad * (col + 0.5 + (row % 2) * 0.5 - 0.25) / 4;
            const double y = -ph / 2 + ph * (row + 0.5) / 3;
            s += "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"0.04\" fill=\"#f0b8a4\"/>\n";
        }
    // Gloss along the top.
    s += "<path d=\"M" + num(-l / 2 + r) + " " + num(-h / 2 + 0.14) + "H" + num(l / 2 - r) + "\" stroke=\"#ffffff\" "
         "stroke-width=\"0.09\" stroke-linecap=\"round\" opacity=\"0.7\"/>\n";
    return s;
}

// The id must be the one later given to strip, which refers to it as its fill.
std::string strip_gradient(const std::string& id) {
    return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffe0c8\"/>"
           "<stop offset=\"0.55\" stop-color=\"#ffc9a6\"/><stop offset=\"1\" stop-color=\"#f7b08e\"/></linearGradient>\n";
}

WoundArt band_aid() {
    std::string b = "<defs>" + kSoftShadow + strip_gradient("st") + "</defs>\n";
    b += strip(3.3, 1.12, 1.05, "st", 2);
    // The view is larger than the 3.3 x 1.12 strip, leaving 0.15 at each end and 0.19 above and
    // below for outline and shadow.
    return {3.6, 1.5, b};
}

WoundArt scratch() {
    std::string b = "<defs>" + kSoftShadow + strip_gradient("st") + "</defs>\n";
    // Three short scratch lines with a soft pink halo.
    const double lines[3][4] = {{-0.95, 0.45, 0.5, -0.55}, {-0.45, 0.8, 0.85, -0.25}, {-0.9, -0.1, -0.05, -0.85}};
    for (const auto& l : lines) {
        // Each row of lines holds start x, y and end x, y. The control point is the midpoint moved
        // by (0.08, 0.1), which bends the stroke slightly: the first line's midpoint (-0.225,
        // -0.05) becomes (-0.145, 0.05).
        const std::string d = std::string("M ") + num(l[0]) + " " + num(l[1]) + "Q" + num((l[0] + l[2]) / 2 + 0.08) + " " +
                              num((l[1] + l[3]) / 2 + 0.1) + " " + num(l[2]) + " " + num(l[3]);
        // The same path is stroked three times, each narrower than the last: a wide halo, the
        // scratch itself and a thin highlight moved up and to the left.
        b += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#ffb0b8\" stroke-width=\"0.36\" stroke-linecap=\"round\" opacity=\"0.7\"/>\n";
        b += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#ee5a70\" stroke-width=\"0.11\" stroke-linecap=\"round\"/>\n";
        b += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#ff8c9c\" stroke-width=\"0.05\" stroke-linecap=\"round\" "
             "transform=\"translate(-0.02 -0.03)\"/>\n";
    }
    // A tiny plaster cross over the middle of it.
    for (double angle : {-45.0, 45.0}) {
        b += "<g transform=\"translate(0.02 0.02) rotate(" + num(angle) + ")\">\n";
        // The -45 degree strip is drawn first and without a pad; the +45 degree one lies over it
        // and carries the only pad, at the crossing.
        b += strip(1.45, 0.46, 0.42, "st", 1, angle > 0);
        b += "</g>\n";
    }
    return {3.0, 3.0, b};
}

WoundArt bruise() {
    std::string b = "<defs>\n";
    b += "<radialGradient id=\"bz\"><stop offset=\"0\" stop-color=\"#8f7fd8\" stop-opacity=\"0.62\"/>"
         "<stop offset=\"0.5\" stop-color=\"#9f8fe2\" stop-opacity=\"0.45\"/>"
         "<stop offset=\"0.8\" stop-color=\"#b8a6ee\" stop-opacity=\"0.2\"/>"
         "<stop offset=\"1\" stop-color=\"#c9b8f2\" stop-opacity=\"0\"/></radialGradient>\n";
    b += "<radialGradient id=\"bc\"><stop offset=\"0\" stop-color=\"#7c6bcf\" stop-opacity=\"0.45\"/>"
         "<stop offset=\"1\" stop-color=\"#8f7fd8\" stop-opacity=\"0\"/></radialGradient>\n";
    // Clear up to 55% of the radius, strongest at 80% and clear again at the rim, so it shows as a
    // faint ring around the bruise.
    b += "<radialGradient id=\"by\"><stop offset=\"0.55\" stop-color=\"#d8e09a\" stop-opacity=\"0\"/>"
         "<stop offset=\"0.8\" stop-color=\"#d8e09a\" stop-opacity=\"0.28\"/>"
         "<stop offset=\"1\" stop-color=\"#d8e09a\" stop-opacity=\"0\"/></radialGradient>\n";
    b += "</defs>\n";
    // All three gradients fade to zero opacity at the rim, so the overlapping ellipses blend
    // without visible edges. The ring goes underneath and the dark core on top.
    b += "<ellipse cx=\"0\" cy=\"0.05\" rx=\"1.45\" ry=\"1.22\" fill=\"url(#by)\"/>\n";
    b += "<ellipse cx=\"-0.15\" cy=\"0\" rx=\"1.25\" ry=\"1.05\" fill=\"url(#bz)\" transform=\"rotate(-12)\"/>\n";
    b += "<ellipse cx=\"0.45\" cy=\"0.25\" rx=\"0.8\" ry=\"0.68\" fill=\"url(#bz)\"/>\n";
    b += "<ellipse cx=\"-0.4\" cy=\"-0.3\" rx=\"0.7\" ry=\"0.55\" fill=\"url(#bz)\"/>\n";
    b += "<ellipse cx=\"0\" cy=\"0\" rx=\"0.62\" ry=\"0.5\" fill=\"url(#bc)\" transform=\"rotate(-12)\"/>\n";
    return {3.2, 2.8, b};
}

WoundArt heart_plaster() {
    const double r = 1.3;
    std::string b = "<defs>" + kSoftShadow;
    b += "<radialGradient id=\"rp\" cx=\"0.42\" cy=\"0.38\" r=\"0.7\"><stop offset=\"0\" stop-color=\"#ffe3ec\"/>"
         "<stop offset=\"0.7\" stop-color=\"#ffc4d6\"/><stop offset=\"1\" stop-color=\"#f8a9c1\"/></radialGradient>\n";
    b += "<linearGradient id=\"ht\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ff7a9c\"/>"
         "<stop offset=\"1\" stop-color=\"#f0416e\"/></linearGradient>\n";
    b += "</defs>\n";
    b += "<circle cx=\"0\" cy=\"0.06\" r=\"" + num(r) + "\" fill=\"#8a2b48\" opacity=\"0.25\" filter=\"url(#sh)\"/>\n";
    b += "<circle cx=\"0\" cy=\"0\" r=\"" + num(r) + "\" fill=\"url(#rp)\" stroke=\"#df7f9d\" stroke-width=\"0.07\"/>\n";
    // A ring of vent holes.
    for (int k = 0; k < 16; ++k) {
        // Sixteen holes 22.5 degrees apart on a circle of radius 0.8 * 1.3 = 1.04. As y points
        // down, k=4 is the lowest one.
        const double a = k * 2 * 3.14159265358979 / 16;
        b += "<circle cx=\"" + num(std::cos(a) * r * 0.8) + "\" cy=\"" + num(std::sin(a) * r * 0.8) +
             "\" r=\"0.045\" fill=\"#ee9fb6\"/>\n";
    }
    // Starts at the bottom tip, climbs the left side to the dip at (0, -0.44) and returns down the
    // right. The right half mirrors the left with x negated, so a change to one side needs the
    // same change on the other.
    const std::string heart = "M0 0.62C-0.2 0.44 -0.72 0.12 -0.72 -0.24C-0.72 -0.5 -0.52 -0.66 -0.32 -0.66"
                              "C-0.16 -0.66 -0.05 -0.56 0 -0.44C0.05 -0.56 0.16 -0.66 0.32 -0.66"
                              "C0.52 -0.66 0.72 -0.5 0.72 -0.24C0.72 0.12 0.2 0.44 0 0.62Z";
    b += "<path d=\"" + heart + "\" fill=\"url(#ht)\" stroke=\"#c92e5a\" stroke-width=\"0.06\" stroke-linejoin=\"round\"/>\n";
    b += "<path d=\"M-0.46 -0.3C-0.46 -0.44 -0.36 -0.5 -0.26 -0.5\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.09\" "
         "stroke-linecap=\"round\" opacity=\"0.85\"/>\n";
    b += "<path d=\"M-0.82 -0.62A1.02 1.02 0 0 1 -0.2 -1.0\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.1\" "
         "stroke-linecap=\"round\" opacity=\"0.7\"/>\n";
    return {2.9, 2.9, b};
}

}  // namespace

WoundArt wound_art(std::string_view name) {
    if (name == "s1") return band_aid();
    if (name == "s2") return scratch();
    if (name == "s3") return bruise();
    if (name == "s4") return heart_plaster();
    throw std::runtime_error("no drawing for wound " + std::string(name));
}

std::string wound_svg(std::string_view name) {
    const WoundArt a = wound_art(name);
    return doc(a.w, a.h, a.body);
}

}  // namespace baker::hand
