/*
 * Builds SVG markup as text: path strings, gradients, clip paths and finished shapes such as
 * stones, pearls and metal beads. A shape function asks the canvas for a gradient, which goes into
 * defs and comes back as a "url(#id)" string, then appends the element that uses it to body, so
 * the order of calls is the stacking order. The y axis points down, so subtracting from y moves
 * up. Path builders such as poly, smooth and band_path return text and leave the canvas alone.
 */
#include "decor_kit.h"

#include <algorithm>
#include <cmath>

namespace baker::decor {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::string stops_text(const std::vector<Canvas::Stop>& stops) {
    std::string s;
    for (const auto& st : stops) {
        s += "<stop offset=\"" + kit::num(st.at, 3) + "\" stop-color=\"" + kit::hex(st.c) + "\"";
        // SVG takes a stop as opaque when it has no stop-opacity, so the attribute is written for
        // translucent stops alone.
        if (st.a < 1) s += " stop-opacity=\"" + kit::num(st.a, 3) + "\"";
        s += "/>";
    }
    return s;
}

P lerp(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

std::string n(double v) { return kit::num(v, 2); }
std::string pt(P p) { return n(p.x) + " " + n(p.y); }
std::string col(Rgb c) { return kit::hex(c); }
Rgb hx(const char* hex) { return kit::parse_hex(hex); }

// Gradients and clip paths share this counter, so their ids cannot clash within one canvas. Each
// new canvas starts again at d0, so ids repeat from one canvas to the next.
std::string Canvas::new_id() { return "d" + std::to_string(next_++); }

std::string Canvas::linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops) {
    const std::string id = new_id();
    defs += "<linearGradient id=\"" + id + "\" x1=\"" + kit::num(x1) + "\" y1=\"" + kit::num(y1) + "\" x2=\"" +
            kit::num(x2) + "\" y2=\"" + kit::num(y2) + "\">" + stops_text(stops) + "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string Canvas::linear_abs(P a, P b, const std::vector<Stop>& stops) {
    const std::string id = new_id();
    // userSpaceOnUse ties the gradient to drawing coordinates. Without it the coordinates would be
    // read as fractions of the filled shape's bounding box, as in linear().
    defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + n(a.x) + "\" y1=\"" + n(a.y) +
            "\" x2=\"" + n(b.x) + "\" y2=\"" + n(b.y) + "\">" + stops_text(stops) + "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string Canvas::radial(double cx, double cy, double r, double fx, double fy, const std::vector<Stop>& stops) {
    const std::string id = new_id();
    defs += "<radialGradient id=\"" + id + "\" cx=\"" + kit::num(cx) + "\" cy=\"" + kit::num(cy) + "\" r=\"" +
            kit::num(r) + "\" fx=\"" + kit::num(fx) + "\" fy=\"" + kit::num(fy) + "\">" + stops_text(stops) +
            "</radialGradient>\n";
    return "url(#" + id + ")";
}

// Empty input gives a lone "Z" when closed and an empty string when open.
std::string poly(const std::vector<P>& pts, bool closed) {
    std::string s;
    for (std::size_t i = 0; i < pts.size(); ++i) s += (i == 0 ? "M" : "L") + pt(pts[i]) + " ";
    if (closed) s += "Z";
    return s;
}

std::string smooth(const std::vector<P>& pts, bool closed) {
    const std::size_t k = pts.size();
    // A curve needs neighbours on both sides, so one or two points become a plain polyline.
    if (k < 3) return poly(pts, closed);
    auto at = [&](long i) {
        // In C++ the remainder of a negative index is negative, hence the extra + k: for i = -1
        // and k = 5 this gives (-1 + 5) % 5 = 4, the last point. Open curves clamp instead, which
        // repeats the end points.
        if (closed) return pts[static_cast<std::size_t>((i % static_cast<long>(k) + static_cast<long>(k)) % static_cast<long>(k))];
        return pts[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(k) - 1))];
    };
    std::string s = "M" + pt(pts[0]);
    const long segs = closed ? static_cast<long>(k) : static_cast<long>(k) - 1;
    for (long i = 0; i < segs; ++i) {
        P p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The Catmull-Rom tangent at p1 is (p2 - p0) / 2, and a cubic's handle is a third of its
        // tangent, hence the 6. With p0 = (0, 0), p1 = (6, 0) and p2 = (12, 6), c1 is (8, 1).
        P c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        P c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        s += " C" + pt(c1) + " " + pt(c2) + " " + pt(p2);
    }
    if (closed) s += " Z";
    return s;
}

// The points run clockwise on screen, starting at the top edge or top point, and each cut has an
// even number of them. gem() relies on both: it alternates its facet shades by index and finds the
// upper left from the start of the list.
std::vector<P> cut_outline(Cut cut, P c, double w, double h) {
    std::vector<P> o;
    switch (cut) {
        case Cut::Round:
        case Cut::Oval:
            for (int i = 0; i < 16; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 16;
                o.push_back({c.x + w * std::cos(a), c.y + h * std::sin(a)});
            }
            break;
        case Cut::Cushion:
            for (int i = 0; i < 16; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 16;
                const double ca = std::cos(a), sa = std::sin(a);
                // Raising to 0.6 pushes the diagonals outwards: at 45 degrees 0.71 becomes 0.81,
                // while the four axis points stay put. The power is taken of the absolute value,
                // since a negative base would give NaN, and copysign restores the side.
                o.push_back({c.x + w * std::copysign(std::pow(std::abs(ca), 0.6), ca),
                             c.y + h * std::copysign(std::pow(std::abs(sa), 0.6), sa)});
            }
            break;
        case Cut::Princess:
            o = {{c.x, c.y - h}, {c.x + w, c.y - h}, {c.x + w, c.y}, {c.x + w, c.y + h},
                 {c.x, c.y + h}, {c.x - w, c.y + h}, {c.x - w, c.y}, {c.x - w, c.y - h}};
            break;
        case Cut::Emerald: {
            // The corner cut follows the shorter half-size, so w = 10, h = 20 trims 3 units each
            // way.
            const double k = 0.3 * std::min(w, h);
            o = {{c.x - w + k, c.y - h}, {c.x + w - k, c.y - h}, {c.x + w, c.y - h + k}, {c.x + w, c.y + h - k},
                 {c.x + w - k, c.y + h}, {c.x - w + k, c.y + h}, {c.x - w, c.y + h - k}, {c.x - w, c.y - h + k}};
            break;
        }
        case Cut::Pear:
            for (int i = 0; i < 20; ++i) {
                const double t = i * 2 * kPi / 20;
                // sin(t) * sin(t / 2) peaks at 0.7698, near 110 degrees, so the division makes the
                // widest part, below the middle, reach w. The outline runs from 0.9 h above c to
                // 1.1 h below it.
                o.push_back({c.x + w * std::sin(t) * std::sin(t / 2) / 0.7698, c.y - h * std::cos(t) + h * 0.1});
            }
            break;
        case Cut::Marquise:
            for (int i = 0; i <= 8; ++i) {
                const double s = -1 + i * 0.25;
                o.push_back({c.x + w * (1 - s * s), c.y + h * s});
            }
            // The left side runs from 7 to 1 because both tips are already in the list from the
            // right side.
            for (int i = 7; i >= 1; --i) {
                const double s = -1 + i * 0.25;
                o.push_back({c.x - w * (1 - s * s), c.y + h * s});
            }
            break;
        case Cut::Heart:
            for (int i = 0; i < 24; ++i) {
                const double t = i * 2 * kPi / 24;
                const double x = 16 * std::pow(std::sin(t), 3);
                const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
                // The raw curve spans about -12 to 17 in y, so subtracting 2.5 centres it and
                // dividing by 14.5 scales it to h. The notch at t = 0 has y = -5 and lands 0.52 h
                // above c.
                o.push_back({c.x + x * w / 16, c.y + (y - 2.5) * h / 14.5});
            }
            break;
        case Cut::Trillion:
            for (int i = 0; i < 6; ++i) {
                const double a = -kPi / 2 + i * kPi / 3;
                // Straight sides would put the in-between points at 0.5. With 0.62 the three sides
                // bulge outwards.
                const double r = i % 2 == 0 ? 1.0 : 0.62;
                o.push_back({c.x + w * r * std::cos(a), c.y + h * r * std::sin(a) + h * 0.12});
            }
            break;
    }
    return o;
}

// Shrinks the outline towards its centre to get the table, fills one quadrilateral facet per
// outline edge between the two, then lays the table, the edge lines, a highlight and the rim on
// top. The pieces are gathered in one group, and the sparkle follows it so that it lies above the
// stone.
void gem(Canvas& cv, Cut cut, P c, double w, double h, Rgb colour, bool with_sparkle) {
    const auto o = cut_outline(cut, c, w, h);
    P centre{0, 0};
    for (const auto& p : o) centre = {centre.x + p.x / o.size(), centre.y + p.y / o.size()};
    if (cut == Cut::Heart) centre.y -= h * 0.08;
    const double table = (cut == Cut::Emerald || cut == Cut::Princess) ? 0.58 : 0.5;
    std::vector<P> t;
    for (const auto& p : o) t.push_back(lerp(centre, p, table));
    // Very pale stones take their facet colours from a fixed set of cool tones, with lilac and
    // mint tints on some facets, instead of shades of the colour itself.
    const bool clear = kit::luminance(colour) > 0.82;
    const Rgb rim = clear ? hx("7d8fb0") : kit::darken(colour, 0.5);
    const double size = std::max(w, h);

    std::string s = "<g>";
    // The base keeps the outline free of the hairline gaps between facets.
    s += "<path d=\"" + poly(o) + "\" fill=\"" + col(kit::darken(colour, 0.2)) + "\"/>";
    const P light{-0.55, -0.83};
    for (std::size_t i = 0; i < o.size(); ++i) {
        const std::size_t j = (i + 1) % o.size();
        P mid{(o[i].x + o[j].x) / 2 - centre.x, (o[i].y + o[j].y) / 2 - centre.y};
        // The floor avoids a division by zero when an edge's midpoint falls on the centre, as it
        // does with zero sizes.
        const double len = std::max(1e-6, std::hypot(mid.x, mid.y));
        // Close to the cosine between the facet's outward direction and the light, then nudged by
        // index so that neighbours differ. An odd facet facing right gets -0.55 - 0.12 = -0.67, so
        // a coloured stone is darkened there by 0.42 * 0.67 = 0.28.
        double d = (mid.x * light.x + mid.y * light.y) / len;
        d += (i % 2 == 0 ? 0.18 : -0.12);
        Rgb f;
        if (clear) {
            f = d > 0 ? kit::mix(hx("f4fbff"), hx("ffffff"), d) : kit::mix(hx("dce8f7"), hx("8fa3c7"), -d);
            if (i % 4 == 1) f = kit::mix(f, hx("e8d8ff"), 0.5);
            if (i % 5 == 3) f = kit::mix(f, hx("d8fff4"), 0.5);
        } else {
            f = d > 0 ? kit::lighten(colour, 0.5 * d) : kit::darken(colour, 0.42 * -d);
        }
        s += "<path d=\"" + poly({o[i], o[j], t[j], t[i]}) + "\" fill=\"" + col(f) + "\"/>";
    }
    const std::string tf = cv.linear(0, 0, 1, 1,
                                     {{0, kit::lighten(colour, clear ? 0.9 : 0.45)},
                                      {0.55, clear ? hx("e6f0fb") : colour},
                                      {1, kit::darken(colour, clear ? 0.1 : 0.15)}});
    s += "<path d=\"" + poly(t) + "\" fill=\"" + tf + "\"/>";
    // Facet edges and the girdle.
    std::string edges;
    for (std::size_t i = 0; i < o.size(); ++i) edges += "M" + pt(o[i]) + "L" + pt(t[i]);
    s += "<path d=\"" + edges + poly(t) + "\" fill=\"none\" stroke=\"" + col(kit::mix(colour, rim, 0.5)) +
         "\" stroke-opacity=\"0.45\" stroke-width=\"" + n(std::max(0.5, size * 0.025)) + "\"/>";
    // A window of light across the table.
    if (t.size() >= 4) {
        // A quarter of the points back from the top is the left side: with 16 points q is 4, and
        // t[12] is the leftmost one.
        const std::size_t q = t.size() / 4;
        s += "<path d=\"" + poly({t[t.size() - q], t[0], lerp(centre, t[t.size() - q], 0.2)}) +
             "\" fill=\"#ffffff\" fill-opacity=\"0.55\"/>";
    }
    s += "<path d=\"" + poly(o) + "\" fill=\"none\" stroke=\"" + col(rim) + "\" stroke-width=\"" +
         n(std::max(0.8, size * 0.06)) + "\" stroke-linejoin=\"round\"/>";
    s += "</g>";
    cv.add(s);
    if (with_sparkle && size > 5) sparkle(cv, {c.x - w * 0.3, c.y - h * 0.35}, size * 0.42);
}

void cabochon(Canvas& cv, P c, double rx, double ry, Rgb colour) {
    const std::string f = cv.radial(0.5, 0.5, 0.55, 0.36, 0.3,
                                    {{0, kit::lighten(colour, 0.65)}, {0.45, colour}, {1, kit::darken(colour, 0.35)}});
    cv.add("<ellipse cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) + "\" fill=\"" + f +
           "\" stroke=\"" + col(kit::darken(colour, 0.45)) + "\" stroke-width=\"" + n(std::max(0.8, std::max(rx, ry) * 0.07)) +
           "\"/>");
    // The gloss turns about its own centre. Any other pivot would also shift it across the stone.
    cv.add("<ellipse cx=\"" + n(c.x - rx * 0.3) + "\" cy=\"" + n(c.y - ry * 0.42) + "\" rx=\"" + n(rx * 0.38) + "\" ry=\"" +
           n(ry * 0.2) + "\" transform=\"rotate(-25 " + n(c.x - rx * 0.3) + " " + n(c.y - ry * 0.42) +
           ")\" fill=\"#ffffff\" fill-opacity=\"0.7\"/>");
}

void pearl(Canvas& cv, P c, double r, Rgb tint) {
    const std::string f = cv.radial(0.5, 0.5, 0.55, 0.35, 0.3,
                                    {{0, hx("ffffff")},
                                     {0.35, tint},
                                     {0.75, kit::mix(tint, hx("c4abc0"), 0.55)},
                                     {1, kit::mix(tint, hx("9a8296"), 0.7)}});
    cv.add("<circle cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" r=\"" + n(r) + "\" fill=\"" + f + "\" stroke=\"" +
           col(kit::mix(tint, hx("7a6276"), 0.7)) + "\" stroke-width=\"" + n(std::max(0.8, r * 0.08)) + "\"/>");
    cv.add("<circle cx=\"" + n(c.x - r * 0.35) + "\" cy=\"" + n(c.y - r * 0.38) + "\" r=\"" + n(r * 0.2) +
           "\" fill=\"#ffffff\" fill-opacity=\"0.9\"/>");
}

void sparkle(Canvas& cv, P c, double r, double opacity) {
    // The control points sit close to the centre, 1.6 units off on each axis for r = 10, which
    // pulls the sides inwards and leaves four thin points.
    const double k = r * 0.16;
    std::string d = "M" + pt({c.x, c.y - r}) + " Q" + pt({c.x + k, c.y - k}) + " " + pt({c.x + r, c.y}) + " Q" +
                    pt({c.x + k, c.y + k}) + " " + pt({c.x, c.y + r}) + " Q" + pt({c.x - k, c.y + k}) + " " +
                    pt({c.x - r, c.y}) + " Q" + pt({c.x - k, c.y - k}) + " " + pt({c.x, c.y - r}) + " Z";
    cv.add("<path d=\"" + d + "\" fill=\"#ffffff\" fill-opacity=\"" + kit::num(opacity) + "\"/>");
}

Metal metal(MetalKind k) {
    switch (k) {
        case MetalKind::Gold: return {hx("fff5c4"), hx("f3c24f"), hx("b57f1c"), hx("8a5a10")};
        case MetalKind::Silver: return {hx("ffffff"), hx("d9dce3"), hx("959cab"), hx("6c7282")};
        case MetalKind::Rose: return {hx("ffe8de"), hx("f0ad96"), hx("b9705d"), hx("8e4d40")};
        case MetalKind::Platinum: return {hx("f6fbff"), hx("c6d4e6"), hx("7c8fab"), hx("56667f")};
        case MetalKind::Copper: return {hx("ffe0c4"), hx("e0925a"), hx("a45a2c"), hx("7a3f1c")};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

Metal candy(Rgb c) { return {kit::lighten(c, 0.62), c, kit::darken(c, 0.22), kit::darken(c, 0.42)}; }

std::string metal_fill(Canvas& cv, const Metal& m) {
    return cv.linear(0, 0, 0, 1,
                     {{0, kit::mix(m.base, m.hi, 0.5)},
                      {0.22, m.hi},
                      {0.5, m.base},
                      {0.82, m.lo},
                      {1, kit::mix(m.lo, m.base, 0.6)}});
}

std::string metal_ball(Canvas& cv, const Metal& m) {
    return cv.radial(0.5, 0.5, 0.55, 0.36, 0.3, {{0, kit::lighten(m.hi, 0.5)}, {0.3, m.hi}, {0.65, m.base}, {1, m.lo}});
}

// Registers a fresh gradient for each bead, so defs grows with the number of beads.
void metal_bead(Canvas& cv, P c, double r, const Metal& m) {
    cv.add("<circle cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" r=\"" + n(r) + "\" fill=\"" + metal_ball(cv, m) +
           "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"" + n(std::max(0.6, r * 0.12)) + "\"/>");
}

// Highest at cx and down to yc at both ends. With cx = 128, yc = 150, half = 100 and arch = 20, y
// is 130 at x = 128, 135 at 178 and 150 at 228. half must not be zero.
double Arch::y(double x) const {
    const double u = (x - cx) / half;
    return yc - arch * (1 - u * u);
}
double Arch::slope(double x) const { return 2 * arch * (x - cx) / (half * half); }
P Arch::at(double t) const {
    // The sine bunches equal steps of t towards the ends, as on a round limb seen from one side: t
    // = 0.5 already lies 0.71 of the way out.
    const double x = cx + half * std::sin(t * kPi / 2);
    return {x, y(x)};
}
// The cosine falls to 0 at t = 1, and the floor of 0.12 keeps a sliver of width there.
double Arch::squeeze(double t) const { return std::max(0.12, std::cos(t * kPi / 2)); }

std::string band_path(const Arch& a, double x0, double x1, double th_top, double th_bottom) {
    // A parabola is exactly one quadratic Bezier: the control point is where
    // the end tangents meet, halfway across.
    const double xm = (x0 + x1) / 2;
    // With the arch from the example at y() and x0 = 28, x1 = 228, the control height is 150 - 0.4
    // * 100 = 110. The curve's middle is then (150 + 2 * 110 + 150) / 4 = 130, matching y(128).
    auto ctrl = [&](double off) { return P{xm, a.y(x0) + a.slope(x0) * (xm - x0) + off}; };
    const P tl{x0, a.y(x0) - th_top}, tr{x1, a.y(x1) - th_top};
    const P bl{x0, a.y(x0) + th_bottom}, br{x1, a.y(x1) + th_bottom};
    // ry is half the height of the band's end, so each arc is exactly half an ellipse, and sweep
    // flag 1 makes both bulge outwards.
    const double rx = (th_top + th_bottom) * 0.22, ry = (th_top + th_bottom) / 2;
    return "M" + pt(tl) + " Q" + pt(ctrl(-th_top)) + " " + pt(tr) + " A" + n(rx) + " " + n(ry) + " 0 0 1 " + pt(br) +
           " Q" + pt(ctrl(th_bottom)) + " " + pt(bl) + " A" + n(rx) + " " + n(ry) + " 0 0 1 " + pt(tl) + " Z";
}

void turn_shade(Canvas& cv, const std::string& d, double, double, double strength) {
    // The gradient spans the path's own bounding box, so the shade stays within the outer fifth at
    // each side whatever the width.
    const std::string g = cv.linear(0, 0, 1, 0,
                                    {{0, hx("2a1030"), strength},
                                     {0.2, hx("2a1030"), 0},
                                     {0.8, hx("2a1030"), 0},
                                     {1, hx("2a1030"), strength}});
    cv.add("<path d=\"" + d + "\" fill=\"" + g + "\"/>");
}

std::string arch_line(const Arch& a, double x0, double x1, double off) {
    const double xm = (x0 + x1) / 2;
    return "M" + pt({x0, a.y(x0) + off}) + " Q" + pt({xm, a.y(x0) + a.slope(x0) * (xm - x0) + off}) + " " +
           pt({x1, a.y(x1) + off});
}

std::string clip(Canvas& cv, const std::string& d) {
    const std::string id = cv.new_id();
    cv.defs += "<clipPath id=\"" + id + "\"><path d=\"" + d + "\"/></clipPath>\n";
    return "url(#" + id + ")";
}

std::vector<double> around(int count, double span) {
    std::vector<double> t;
    // Dividing by count - 1 would fail for a single item, which goes to the middle instead. Zero
    // or a negative count gives an empty list.
    for (int i = 0; i < count; ++i) t.push_back(count == 1 ? 0 : -span + 2 * span * i / (count - 1));
    // Five angles over a span of 1 come out as -1, 1, -0.5, 0.5, 0. The stable sort keeps the left
    // one first in each equal pair.
    std::stable_sort(t.begin(), t.end(), [](double a, double b) { return std::abs(a) > std::abs(b); });
    return t;
}

}  // namespace baker::decor
