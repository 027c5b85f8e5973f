#include "hand_nail_shape.h"

#include "svg_kit.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace baker::hand {
namespace {

using kit::num;

struct Pt {
    double x, y;
};
// One cubic segment of the left half; the start is the previous segment's end.
struct Cubic {
    Pt c1, c2, p;
};

struct ShapeSpec {
    const char* name;
    double top;  // topmost point, for the long fingers (the thumb's sits lower)
};

// Free-edge length differs per shape; the square is the shortest, the
// stiletto the longest. Tops are for the long fingers' frame (apex at 200).
constexpr std::array<ShapeSpec, 7> kShapes{{
    {"oval", 84},
    {"squoval", 140},
    {"round", 126},
    {"square", 158},
    {"mong4", 34},   // almond
    {"mong5", 8},    // stiletto
    {"mong6", 40},   // coffin / ballerina
}};

const ShapeSpec& spec(std::string_view shape) {
    for (const auto& s : kShapes)
        if (shape == s.name) return s;
    throw std::runtime_error("unknown nail shape " + std::string(shape));
}

constexpr double kApexMiddle = 200, kApexThumb = 300;

// The thumb's plate is shorter in the same frame, so everything above the
// bed moves down by the apex difference.
double shift(NailFinger f) { return f == NailFinger::Thumb ? kApexThumb - kApexMiddle : 0.0; }

// Left half from the bottom centre up to the top centre.
std::vector<Cubic> left_half(std::string_view shape, NailFinger f, Pt& start) {
    const double cx = kNailCx, yb = kCuticleY;
    const double wb = f == NailFinger::Thumb ? 134 : 126;  // half-width at the cuticle corners
    const double wt = kPlateHalfW;
    const double kb = 112;                                   // height of the rounded cuticle end
    const double y1 = yb - kb;
    const double top = spec(shape).top + shift(f);
    const std::string_view s = shape;

    // Where the sides stop running straight and the tip begins.
    double ys = 0;
    if (s == "square") ys = top + 16;
    else if (s == "squoval") ys = top + 64;
    else if (s == "round") ys = top + wt;
    else if (s == "oval") ys = top + wt * 1.5;
    else if (s == "mong4") ys = top + 300;
    else if (s == "mong5") ys = top + 320;
    else ys = top + 300;  // mong6
    ys = std::min(ys, 340 + shift(f));

    start = {cx, yb};
    std::vector<Cubic> c;
    // Rounded cuticle end, then the sides widening a little towards the tip.
    c.push_back({{cx - wb * 0.62, yb}, {cx - wb, yb - kb * 0.42}, {cx - wb, y1}});
    // The sides are the same for every shape up to y_side, so the bed (the
    // part on the finger) is shared; each tip starts from there.
    const double y_side = 340 + shift(f);
    c.push_back({{cx - wb - (wt - wb) * 0.35, y1 - (y1 - y_side) * 0.34}, {cx - wt, y1 - (y1 - y_side) * 0.72},
                 {cx - wt, y_side}});
    if (ys < y_side) c.push_back({{cx - wt, y_side - (y_side - ys) / 3}, {cx - wt, ys + (y_side - ys) / 3}, {cx - wt, ys}});

    const double L = cx - wt;
    if (s == "square") {
        c.push_back({{L, top + 7}, {L + 6, top}, {L + 16, top}});
        c.push_back({{L + 60, top}, {cx - 40, top - 0.6}, {cx, top - 0.6}});
    } else if (s == "squoval") {
        c.push_back({{L, top + 30}, {L + 24, top + 3}, {L + 66, top + 0.5}});
        c.push_back({{L + 100, top - 1.5}, {cx - 36, top - 3}, {cx, top - 3}});
    } else if (s == "round") {
        c.push_back({{L, top + wt * 0.45}, {cx - wt * 0.55, top}, {cx, top}});
    } else if (s == "oval") {
        c.push_back({{L, top + wt * 1.5 * 0.5}, {cx - wt * 0.52, top}, {cx, top}});
    } else if (s == "mong4") {  // almond: a soft, rounded point
        c.push_back({{L, top + 170}, {cx - 56, top + 34}, {cx - 16, top + 5}});
        c.push_back({{cx - 9, top + 0.5}, {cx - 4, top}, {cx, top}});
    } else if (s == "mong5") {  // stiletto: long taper to a sharp point
        c.push_back({{L, top + 180}, {cx - 34, top + 64}, {cx, top}});
    } else {  // mong6, coffin: tapered sides and a flat, narrow tip
        const double tw = 62;
        c.push_back({{L, top + 200}, {cx - tw - 10, top + 70}, {cx - tw, top + 14}});
        c.push_back({{cx - tw + 1, top + 4}, {cx - tw + 6, top}, {cx - tw + 14, top}});
        c.push_back({{cx - 30, top}, {cx - 15, top}, {cx, top}});
    }
    return c;
}

std::string fmt(Pt p) { return num(p.x, 2) + " " + num(p.y, 2); }
Pt mirror(Pt p) { return {kNailW - p.x, p.y}; }

}  // namespace

double apex_y(NailFinger f) { return f == NailFinger::Thumb ? kApexThumb : kApexMiddle; }

double plate_top(std::string_view shape, NailFinger f) { return spec(shape).top + shift(f); }

std::string nail_outline(std::string_view shape, NailFinger f) {
    Pt start{};
    const auto half = left_half(shape, f, start);
    std::string d = "M";
    d += fmt(start);
    for (const auto& c : half) {
        d += 'C';
        d += fmt(c.c1) + " " + fmt(c.c2) + " " + fmt(c.p);
    }
    // Back down the right side: the same segments mirrored and reversed.
    for (std::size_t i = half.size(); i-- > 0;) {
        const Pt end = i == 0 ? start : half[i - 1].p;
        d += 'C';
        d += fmt(mirror(half[i].c2)) + " " + fmt(mirror(half[i].c1)) + " " + fmt(mirror(end));
    }
    return d + "Z";
}

std::string bed_region(NailFinger f) {
    const double r = kTipRadiusPx - kBedInset;
    const double cy = apex_y(f) + kTipRadiusPx;
    const double cx = kNailCx;
    // Two quarter arcs over the top of the dome, then the box below its centre.
    std::string d = "M";
    return d + num(cx - r, 2) + " " + num(cy, 2) + "A" + num(r, 2) + " " + num(r, 2) + " 0 0 1 " + num(cx, 2) + " " +
           num(cy - r, 2) + "A" + num(r, 2) + " " + num(r, 2) + " 0 0 1 " + num(cx + r, 2) + " " + num(cy, 2) +
           "H" + std::to_string(kNailW) + "V" + std::to_string(kNailH) + "H0V" + num(cy, 2) + "Z";
}

}  // namespace baker::hand
