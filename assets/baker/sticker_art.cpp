/*
 * Builds stickers as SVG text on a canvas of 100 by 100 units. Shape helpers return path data as
 * strings, and Art turns these into painted elements, gathering drawing in body_ and gradients and
 * clip paths in defs_. Later calls paint over earlier ones, so faces and highlights are drawn
 * after the body they sit on. The path walker underlies both measuring a shape for its gradient
 * and transforming it, which is why path data has to stay within the commands it accepts. At the
 * end sticker_svg joins both texts and adds the die-cut border around the whole drawing.
 */
#include "sticker_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace baker::sticker {
namespace {

using kit::num;

constexpr double kPi = 3.14159265358979323846;

std::string n(double v) { return num(v, 2); }
std::string pt(Pt p) { return n(p.x) + " " + n(p.y); }
std::string pt(double x, double y) { return n(x) + " " + n(y); }

// Walks path data command by command; `point` gets every coordinate pair of
// the supported commands (arcs report their end point only).
template <class OnCommand, class OnPoint, class OnArc>
void walk(std::string_view d, OnCommand on_command, OnPoint on_point, OnArc on_arc) {
    std::size_t i = 0;
    char cmd = 0;
    std::vector<double> nums;
    // Handles the command whose numbers have just been collected. It runs when the next letter
    // appears and once more at the end of the data, because a command's numbers come after its
    // letter.
    const auto flush = [&] {
        // No command has been seen yet, as on the first letter of the path.
        if (cmd == 0) return;
        if (cmd == 'Z' || cmd == 'z') {
            on_command(cmd);
            return;
        }
        if (cmd == 'A') {
            // An arc takes seven numbers: two radii, rotation, two flags, then the end point at
            // indexes 5 and 6.
            if (nums.size() % 7 != 0) throw std::runtime_error("sticker path: bad arc");
            on_command(cmd);
            for (std::size_t k = 0; k < nums.size(); k += 7) on_arc(&nums[k]);
            return;
        }
        // Apart from z, lowercase (relative) commands are refused, since their numbers are offsets
        // and not positions. H and V are refused too, as they carry single values and not pairs.
        if (std::string_view("MLCQST").find(cmd) == std::string_view::npos)
            throw std::runtime_error(std::string("sticker path: unsupported command ") + cmd);
        if (nums.size() % 2 != 0) throw std::runtime_error("sticker path: odd coordinate count");
        on_command(cmd);
        // A command may carry several pairs: L with four numbers reports one command and two
        // points.
        for (std::size_t k = 0; k < nums.size(); k += 2) on_point(Pt{nums[k], nums[k + 1]});
    };
    while (i < d.size()) {
        const char ch = d[i];
        // The letter e can belong to a number's exponent, so it does not start a command.
        if (std::isalpha(static_cast<unsigned char>(ch)) && ch != 'e' && ch != 'E') {
            flush();
            cmd = ch;
            nums.clear();
            ++i;
        } else if (ch == '-' || ch == '.' || std::isdigit(static_cast<unsigned char>(ch))) {
            std::size_t used = 0;
            // The number ends where stod stops, so no separator is needed before a minus sign: 1-2
            // is read as 1 and then -2. The copy is limited to 32 characters to avoid copying the
            // rest of the path for each number.
            nums.push_back(std::stod(std::string(d.substr(i, 32)), &used));
            i += used;
        } else {
            // Spaces, commas and a leading plus sign are skipped.
            ++i;
        }
    }
    flush();
}

// Starts inside out, so the first point added sets all four sides. A box that is still inside out
// has received no point, which box_of checks.
struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(Pt p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

// Control points count as well as end points, so the box can be larger than the curve: M0 0 Q5 10
// 10 0 measures 10 high although the curve peaks at 5. That is enough for placing a gradient, but
// not for exact alignment.
Box box_of(std::string_view d) {
    Box b;
    walk(d, [](char) {}, [&](Pt p) { b.add(p); },
         [&](const double* a) {
             // End point, padded by the radii: good enough to light a shape.
             b.add({a[5] - a[0], a[6] - a[1]});
             b.add({a[5] + a[0], a[6] + a[1]});
         });
    // A path without points gets the full canvas, so gradients still receive a usable box.
    if (b.x1 < b.x0) b = {0, 0, 100, 100};
    return b;
}

}  // namespace

// Very pale colours take most of their outline from a fixed muted purple, while others get a
// darkened version of themselves, so a white shape still has a coloured edge.
Rgb edge_of(Rgb c) {
    if (kit::luminance(c) > 0.86) return kit::mix(c, {150, 112, 170}, 0.62);
    return kit::darken(kit::mix(c, {120, 40, 110}, 0.12), 0.36);
}

Xf Xf::move(double x, double y) { return {1, 0, 0, 1, x, y}; }
Xf Xf::scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
// The y axis points down, so positive degrees turn clockwise on screen: 90 sends (1, 0) to (0, 1).
Xf Xf::turn(double deg) {
    const double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}
// The result applies this transform first and o second, so order matters. Scaling by 2 and then
// moving by 10 sends x = 1 to 12; moving first would give 22.
Xf Xf::then(const Xf& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d, o.a * e + o.c * f + o.e,
            o.b * e + o.d * f + o.f};
}
Pt Xf::operator()(Pt p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

// Moving the end and control points is enough for lines and Bézier curves, because an affine
// transform of the points gives the transformed curve. Arcs throw, since their radii and rotation
// would have to change as well.
std::string xf(std::string_view d, const Xf& m) {
    std::string out;
    walk(
        d, [&](char c) { out += c; },
        [&](Pt p) {
            out += pt(m(p));
            out += ' ';
        },
        [](const double*) { throw std::runtime_error("sticker path: arcs cannot be transformed"); });
    return out;
}

// Scaling and turning happen about the origin and the move comes last, so d should be drawn around
// (0, 0) for x and y to be its centre.
std::string place(std::string_view d, double x, double y, double s, double deg) {
    return xf(d, Xf::scale(s, s).then(Xf::turn(deg)).then(Xf::move(x, y)));
}

// Stretching comes before turning, so sx and sy follow the shape's own axes and not the canvas.
std::string place2(std::string_view d, double x, double y, double sx, double sy, double deg) {
    return xf(d, Xf::scale(sx, sy).then(Xf::turn(deg)).then(Xf::move(x, y)));
}

// Four cubic curves run from the leftmost point over the top and back. The factor 0.5523 is the
// usual handle length for a quarter circle, so radius 10 has handles of 5.523. With curves in
// place of arc commands, the result can go through xf().
std::string ellipse(double cx, double cy, double rx, double ry) {
    const double k = 0.5523;
    const double kx = rx * k, ky = ry * k;
    return "M" + pt(cx - rx, cy) + " C" + pt(cx - rx, cy - ky) + " " + pt(cx - kx, cy - ry) + " " + pt(cx, cy - ry) +
           " C" + pt(cx + kx, cy - ry) + " " + pt(cx + rx, cy - ky) + " " + pt(cx + rx, cy) + " C" +
           pt(cx + rx, cy + ky) + " " + pt(cx + kx, cy + ry) + " " + pt(cx, cy + ry) + " C" + pt(cx - kx, cy + ry) +
           " " + pt(cx - rx, cy + ky) + " " + pt(cx - rx, cy) + " Z";
}

std::string circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

// Replaces each corner with a quadratic curve whose control point is the corner itself.
// Neighbouring points must differ, because the side lengths are used as divisors.
std::string rounded(const std::vector<Pt>& p, double r) {
    std::string s;
    const std::size_t cnt = p.size();
    for (std::size_t i = 0; i < cnt; ++i) {
        // Adding cnt before subtracting keeps the unsigned index from wrapping at i = 0.
        const Pt prev = p[(i + cnt - 1) % cnt], cur = p[i], next = p[(i + 1) % cnt];
        const double d1 = std::hypot(prev.x - cur.x, prev.y - cur.y);
        const double d2 = std::hypot(next.x - cur.x, next.y - cur.y);
        // A cut takes at most half of either side, so the cuts at both ends of a side cannot
        // overlap: with sides of 4, a radius of 3 becomes 2.
        const double rr = std::min({r, d1 * 0.5, d2 * 0.5});
        const Pt a{cur.x + (prev.x - cur.x) * rr / d1, cur.y + (prev.y - cur.y) * rr / d1};
        const Pt b{cur.x + (next.x - cur.x) * rr / d2, cur.y + (next.y - cur.y) * rr / d2};
        s += (i == 0 ? "M" : " L") + pt(a) + " Q" + pt(cur) + " " + pt(b);
    }
    return s + " Z";
}

std::string rrect(double x, double y, double w, double h, double r) {
    // Limiting the radius keeps opposite corners from crossing: a 20 by 10 box with radius 8 gets
    // 5, which makes a pill.
    r = std::min({r, w / 2, h / 2});
    // Measured from the corner inwards, unlike the handles in ellipse(), which are measured from
    // the centre lines.
    const double k = r * 0.4477;  // 1 - 0.5523
    return "M" + pt(x + r, y) + " L" + pt(x + w - r, y) + " C" + pt(x + w - k, y) + " " + pt(x + w, y + k) + " " +
           pt(x + w, y + r) + " L" + pt(x + w, y + h - r) + " C" + pt(x + w, y + h - k) + " " + pt(x + w - k, y + h) +
           " " + pt(x + w - r, y + h) + " L" + pt(x + r, y + h) + " C" + pt(x + k, y + h) + " " + pt(x, y + h - k) +
           " " + pt(x, y + h - r) + " L" + pt(x, y + r) + " C" + pt(x, y + k) + " " + pt(x + k, y) + " " +
           pt(x + r, y) + " Z";
}

// Tips and notches alternate, giving twice count points. Five tips put a point every 36 degrees,
// and the -90 makes the first tip point straight up when deg is 0.
std::string star(double cx, double cy, double outer, double inner, int count, double round, double deg) {
    std::vector<Pt> p;
    for (int i = 0; i < count * 2; ++i) {
        const double a = (deg - 90 + 180.0 * i / count) * kPi / 180;
        const double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return rounded(p, round);
}

std::string heart(double cx, double cy, double w, double h) {
    // Drawn in a unit box around the origin: full round lobes, a soft tip.
    static const std::string unit =
        "M0 0.5 C-0.16 0.38 -0.5 0.16 -0.5 -0.14 C-0.5 -0.37 -0.35 -0.5 -0.2 -0.5 C-0.09 -0.5 -0.03 -0.44 0 -0.36 "
        "C0.03 -0.44 0.09 -0.5 0.2 -0.5 C0.35 -0.5 0.5 -0.37 0.5 -0.14 C0.5 0.16 0.16 0.38 0 0.5 Z";
    // The unit heart is 1 wide and 1 high, so w and h serve directly as scale factors.
    return place2(unit, cx, cy, w, h);
}

// Control points only 0.16 r from the centre on each axis pull the sides inwards, which leaves
// four thin tips.
std::string twinkle(double cx, double cy, double r) {
    const double k = r * 0.16;
    return "M" + pt(cx, cy - r) + " Q" + pt(cx + k, cy - k) + " " + pt(cx + r, cy) + " Q" + pt(cx + k, cy + k) + " " +
           pt(cx, cy + r) + " Q" + pt(cx - k, cy + k) + " " + pt(cx - r, cy) + " Q" + pt(cx - k, cy - k) + " " +
           pt(cx, cy - r) + " Z";
}

// Leaves the path open; a caller that wants a closed shape adds the Z itself.
std::string polyline(const std::vector<Pt>& p) {
    std::string s;
    for (std::size_t i = 0; i < p.size(); ++i) s += (i == 0 ? "M" : " L") + pt(p[i]);
    return s;
}

// The radius swings between r - amp and r + amp. Since waves is a whole number, the end meets the
// start without a step. The 96 straight pieces are shared among the waves, so 12 waves get 8
// points each and many more would look angular.
std::string wavy_ring(double cx, double cy, double r, double amp, int waves, double phase) {
    std::vector<Pt> p;
    for (int i = 0; i < 96; ++i) {
        const double t = i * 2 * kPi / 96;
        const double rr = r + amp * std::sin(waves * t + phase);
        p.push_back({cx + rr * std::cos(t), cy + rr * std::sin(t)});
    }
    return polyline(p) + " Z";
}

// ---- Art ----------------------------------------------------------------

std::string Art::id(std::string_view prefix) { return std::string(prefix) + std::to_string(next_++); }

// Lights the shape from the upper left: the gradient's focus sits above and to the left of its
// centre. A box from 0 to 100 gets centre (42, 38), radius 70 and focus (30, 22). Coordinates are
// in canvas units, so several paths can share one continuous light.
std::string Art::glossy(std::string_view d, Rgb c) {
    const Box b = box_of(d);
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    const std::string body = "gradientUnits=\"userSpaceOnUse\" cx=\"" + n(b.x0 + 0.42 * w) + "\" cy=\"" +
                             n(b.y0 + 0.38 * h) + "\" r=\"" + n(0.7 * std::max(w, h)) + "\" fx=\"" +
                             n(b.x0 + 0.3 * w) + "\" fy=\"" + n(b.y0 + 0.22 * h) + "\"><stop offset=\"0\" stop-color=\"" +
                             kit::hex(kit::lighten(c, 0.55)) + "\"/><stop offset=\"0.5\" stop-color=\"" + kit::hex(c) +
                             "\"/><stop offset=\"1\" stop-color=\"" + kit::hex(kit::darken(c, 0.12)) + "\"/>";
    // The gradient text without its id is the key, so the same box and colour reuse one
    // definition. The id is created, and the definition written, just for a new entry.
    auto [it, fresh] = cache_.try_emplace(body);
    if (fresh) {
        it->second = id("g");
        defs_ += "<radialGradient id=\"" + it->second + "\" " + body + "</radialGradient>\n";
    }
    return "url(#" + it->second + ")";
}

std::string Art::vertical(std::string_view d, Rgb top, Rgb bottom) {
    const Box b = box_of(d);
    const std::string body = "gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + n(b.y0) + "\" x2=\"0\" y2=\"" + n(b.y1) +
                             "\"><stop offset=\"0\" stop-color=\"" + kit::hex(top) +
                             "\"/><stop offset=\"1\" stop-color=\"" + kit::hex(bottom) + "\"/>";
    // Shares the cache with glossy(). The keys cannot clash, because this text has x1 where the
    // radial one has cx.
    auto [it, fresh] = cache_.try_emplace(body);
    if (fresh) {
        it->second = id("v");
        defs_ += "<linearGradient id=\"" + it->second + "\" " + body + "</linearGradient>\n";
    }
    return "url(#" + it->second + ")";
}

void Art::shape(std::string_view d, Rgb c, double w) { shape_with(d, glossy(d, c), edge_of(c), w); }

// Paint is any SVG fill value, such as a gradient reference or a hex colour. The stroke is centred
// on the path, so half of w lies outside the shape; a width of 0 or less leaves the outline out.
void Art::shape_with(std::string_view d, const std::string& paint, Rgb edge, double w) {
    body_ += "<path d=\"" + std::string(d) + "\" fill=\"" + paint + "\"";
    if (w > 0)
        body_ += " stroke=\"" + kit::hex(edge) + "\" stroke-width=\"" + n(w) + "\" stroke-linejoin=\"round\"";
    body_ += "/>\n";
}

// Makes overlapping parts look like one piece. All outlines are drawn before all fills, so the
// fills hide the lines where parts meet and w remains visible around the joint silhouette.
void Art::merged(const std::vector<std::string>& parts, Rgb c, double w) {
    std::string all;
    // The parts are joined for measuring, so one gradient spans them all.
    for (const auto& p : parts) all += p + " ";
    const std::string paint = glossy(all, c);
    // Outline pass at double width; the fill pass covers its inner half.
    body_ += "<g fill=\"" + paint + "\" stroke=\"" + kit::hex(edge_of(c)) + "\" stroke-width=\"" + n(2 * w) +
             "\" stroke-linejoin=\"round\">";
    for (const auto& p : parts) body_ += "<path d=\"" + p + "\"/>";
    body_ += "</g>\n<g fill=\"" + paint + "\">";
    for (const auto& p : parts) body_ += "<path d=\"" + p + "\"/>";
    body_ += "</g>\n";
}

void Art::flat(std::string_view d, Rgb c, double opacity) {
    body_ += "<path d=\"" + std::string(d) + "\" fill=\"" + kit::hex(c) + "\"";
    if (opacity < 1) body_ += " opacity=\"" + n(opacity) + "\"";
    body_ += "/>\n";
}

void Art::line(std::string_view d, Rgb c, double w, double opacity) {
    body_ += "<path d=\"" + std::string(d) + "\" fill=\"none\" stroke=\"" + kit::hex(c) + "\" stroke-width=\"" + n(w) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) body_ += " opacity=\"" + n(opacity) + "\"";
    body_ += "/>\n";
}

// The wider line underneath shows as an outline: w = 4 and edge = 1 draw 6 and then 4, leaving 1
// on each side.
void Art::band(std::string_view d, Rgb c, double w, double edge) {
    line(d, edge_of(c), w + 2 * edge);
    line(d, c, w);
}

void Art::gloss(double cx, double cy, double rx, double ry, double deg, double opacity) {
    // The ellipse is built at the origin so that it turns about its own centre before being moved.
    flat(place(ellipse(0, 0, rx, ry), cx, cy, 1, deg), col::white, opacity);
}

void Art::shine(double cx, double cy, double r, double opacity) { flat(circle(cx, cy, r), col::white, opacity); }

void Art::sparkle(double cx, double cy, double r, Rgb c, double opacity) {
    body_ += "<path d=\"" + twinkle(cx, cy, r) + "\" fill=\"" + kit::hex(c) + "\"";
    if (opacity < 1) body_ += " opacity=\"" + n(opacity) + "\"";
    body_ += "/>\n";
}

// Opens a group that stays open until clip_end(). The calls must be paired, or the group tags in
// the body no longer balance.
void Art::clip_begin(std::string_view d) {
    const std::string cid = id("c");
    defs_ += "<clipPath id=\"" + cid + "\"><path d=\"" + std::string(d) + "\"/></clipPath>\n";
    body_ += "<g clip-path=\"url(#" + cid + ")\">\n";
}

void Art::clip_end() { body_ += "</g>\n"; }

// Appended unchanged, so the text has to be well-formed SVG on its own.
void Art::raw(std::string_view s) { body_ += s; }

// ---- Faces --------------------------------------------------------------

void eye(Art& a, Eye kind, double x, double y, double e, bool left) {
    const Rgb ink = col::ink;
    // The floor keeps lines visible on small faces; it applies while e is below 3.
    const double lw = std::max(1.5, 0.5 * e);
    switch (kind) {
        case Eye::Dot:
            // Ink goes first and the white highlights after it, or they would be hidden.
            a.flat(ellipse(x, y, 0.8 * e, e), ink);
            a.shine(x - 0.28 * e, y - 0.38 * e, 0.34 * e, 1);
            a.shine(x + 0.3 * e, y + 0.38 * e, 0.15 * e, 1);
            break;
        case Eye::Big:
            a.flat(ellipse(x, y, 1.02 * e, 1.28 * e), ink);
            a.flat(ellipse(x, y + 0.55 * e, 0.7 * e, 0.5 * e), kit::mix(ink, col::purple, 0.55), 0.9);
            a.shine(x - 0.34 * e, y - 0.5 * e, 0.44 * e, 1);
            a.shine(x + 0.38 * e, y + 0.42 * e, 0.2 * e, 1);
            break;
        case Eye::Happy:
            // The ends sit lower than the control point, so the line arches up, as y grows
            // downwards. Closed does the opposite and sags.
            a.line("M" + pt(x - e, y + 0.4 * e) + " Q" + pt(x, y - 0.95 * e) + " " + pt(x + e, y + 0.4 * e), ink, lw);
            break;
        case Eye::Closed:
            a.line("M" + pt(x - e, y - 0.2 * e) + " Q" + pt(x, y + 0.85 * e) + " " + pt(x + e, y - 0.2 * e), ink, lw);
            break;
        case Eye::Star:
            a.shape(star(x, y, 1.55 * e, 0.72 * e, 5, 0.3 * e), col::lemon, std::max(1.0, 0.3 * e));
            a.shine(x - 0.35 * e, y - 0.35 * e, 0.25 * e, 1);
            break;
        case Eye::Heart:
            a.shape(heart(x, y, 2.6 * e, 2.3 * e), col::hotpink, std::max(1.0, 0.3 * e));
            a.gloss(x - 0.55 * e, y - 0.45 * e, 0.35 * e, 0.22 * e, -35, 0.9);
            break;
        case Eye::Wide:
            a.shape_with(circle(x, y, 1.1 * e), kit::hex(col::white), ink, std::max(1.2, 0.32 * e));
            a.flat(circle(x, y + 0.12 * e, 0.58 * e), ink);
            a.shine(x - 0.18 * e, y - 0.1 * e, 0.2 * e, 1);
            break;
        case Eye::Wink: {
            // Squeezed shut: ">" on the left, "<" on the right.
            const double s = left ? 1 : -1;
            // The sign s mirrors the x offsets, so the point of each squeezed eye faces the middle
            // of the face.
            a.line("M" + pt(x - 0.7 * e * s, y - 0.8 * e) + " L" + pt(x + 0.75 * e * s, y) + " L" +
                       pt(x - 0.7 * e * s, y + 0.8 * e),
                   ink, lw);
            break;
        }
        case Eye::Cross:
            a.line("M" + pt(x - 0.7 * e, y - 0.7 * e) + " L" + pt(x + 0.7 * e, y + 0.7 * e) + " M" +
                       pt(x + 0.7 * e, y - 0.7 * e) + " L" + pt(x - 0.7 * e, y + 0.7 * e),
                   ink, lw);
            break;
        case Eye::Shy:
            a.flat(ellipse(x, y + 0.2 * e, 0.6 * e, 0.72 * e), ink);
            a.shine(x - 0.2 * e, y - 0.08 * e, 0.24 * e, 1);
            break;
    }
}

// The gap is measured from the centre to each eye, so the eyes are 2 * gap apart.
void eyes(Art& a, Eye kind, double cx, double cy, double gap, double e) {
    eye(a, kind, cx - gap, cy, e, true);
    eye(a, kind, cx + gap, cy, e, false);
}

void mouth(Art& a, Mouth kind, double x, double y, double m) {
    const Rgb ink = col::ink;
    const Rgb inside{150, 48, 86};
    const double lw = std::max(1.5, 0.3 * m);
    switch (kind) {
        case Mouth::Smile:
            a.line("M" + pt(x - m, y) + " Q" + pt(x, y + 1.1 * m) + " " + pt(x + m, y), ink, lw);
            break;
        case Mouth::Tiny:
            a.line("M" + pt(x - 0.55 * m, y) + " Q" + pt(x, y + 0.6 * m) + " " + pt(x + 0.55 * m, y), ink, lw);
            break;
        case Mouth::Cat:
            a.line("M" + pt(x - m, y) + " Q" + pt(x - 0.5 * m, y + 0.9 * m) + " " + pt(x, y + 0.12 * m) + " Q" +
                       pt(x + 0.5 * m, y + 0.9 * m) + " " + pt(x + m, y),
                   ink, lw);
            break;
        case Mouth::Wavy:
            // The two control points lie 0.55 m above and below the line's ends, which gives an
            // even S shape.
            a.line("M" + pt(x - m, y + 0.3 * m) + " Q" + pt(x - 0.5 * m, y - 0.25 * m) + " " + pt(x, y + 0.3 * m) +
                       " Q" + pt(x + 0.5 * m, y + 0.85 * m) + " " + pt(x + m, y + 0.3 * m),
                   ink, lw);
            break;
        case Mouth::Grin:
        case Mouth::Open:
        case Mouth::Laugh: {
            // The three open mouths share one outline and differ in size: with m = 10, half-widths
            // are 13 for Laugh, 11 for Grin and 8.5 for Open.
            const double w = kind == Mouth::Laugh ? 1.3 * m : kind == Mouth::Grin ? 1.1 * m : 0.85 * m;
            const double h = kind == Mouth::Laugh ? 1.45 * w : 1.25 * w;
            const std::string d = "M" + pt(x - w, y) + " Q" + pt(x, y + 0.22 * w) + " " + pt(x + w, y) + " C" +
                                  pt(x + w, y + 0.75 * h) + " " + pt(x - w, y + 0.75 * h) + " " + pt(x - w, y) + " Z";
            a.shape_with(d, kit::hex(inside), ink, lw * 0.8);
            // The tongue reaches down to 0.92 h, but the mouth's lower edge is at about 0.56 h, so
            // the clip trims it to the opening.
            a.clip_begin(d);
            a.flat(ellipse(x, y + 0.62 * h, 0.62 * w, 0.3 * h), col::coral);
            a.clip_end();
            break;
        }
        case Mouth::Tongue: {
            const std::string t = "M" + pt(x - 0.42 * m, y + 0.4 * m) + " C" + pt(x - 0.46 * m, y + 1.55 * m) + " " +
                                  pt(x + 0.46 * m, y + 1.55 * m) + " " + pt(x + 0.42 * m, y + 0.4 * m) + " Z";
            a.shape_with(t, kit::hex(col::coral), kit::darken(col::coral, 0.3), lw * 0.6);
            a.line("M" + pt(x, y + 0.6 * m) + " L" + pt(x, y + 1.0 * m), kit::darken(col::coral, 0.25), lw * 0.5);
            // Drawn last so that the smile lies across the top edge of the tongue.
            a.line("M" + pt(x - m, y) + " Q" + pt(x, y + 1.1 * m) + " " + pt(x + m, y), ink, lw);
            break;
        }
        case Mouth::O:
            a.shape_with(ellipse(x, y + 0.45 * m, 0.42 * m, 0.55 * m), kit::hex(inside), ink, lw * 0.8);
            break;
        case Mouth::Kiss:
            // Two bulges to the right, shaped like a 3.
            a.line("M" + pt(x - 0.1 * m, y - 0.1 * m) + " Q" + pt(x + 0.7 * m, y) + " " + pt(x + 0.05 * m, y + 0.4 * m) +
                       " Q" + pt(x + 0.7 * m, y + 0.8 * m) + " " + pt(x - 0.1 * m, y + 0.9 * m),
                   ink, lw);
            break;
        case Mouth::Beak:
            a.shape(rounded({{x - 0.9 * m, y}, {x + 0.9 * m, y}, {x, y + 1.1 * m}}, 0.35 * m), col::orange, lw * 0.6);
            break;
    }
}

void cheeks(Art& a, double cx, double cy, double gap, double r, double opacity) {
    a.flat(ellipse(cx - gap, cy, r, 0.62 * r), col::blush, opacity);
    a.flat(ellipse(cx + gap, cy, r, 0.62 * r), col::blush, opacity);
}

// Sizes and offsets are fractions of r, so a face scales as a whole. With r = 50 the eyes have
// size 6.5 and sit 18 to either side and 3 above the centre, and the mouth starts 8 below it.
void face(Art& a, const Face& f, double cx, double cy, double r) {
    const double e = 0.13 * r, gap = 0.36 * r;
    eye(a, f.left, cx - gap, cy - 0.06 * r, e, true);
    eye(a, f.right, cx + gap, cy - 0.06 * r, e, false);
    if (f.cheeks) cheeks(a, cx, cy + 0.2 * r, 0.6 * r, 0.14 * r);
    mouth(a, f.mouth, cx, cy + 0.16 * r, 0.17 * r);
}

// ---- Document -----------------------------------------------------------

std::string sticker_svg(const Art& art, int px, double ppu, Rgb outline) {
    // The die-cut: the art's own silhouette, softened and cut again at two
    // levels, gives a rounded white border that follows every shape (and
    // bridges small gaps, like a real cut sticker), then a thin darker rim
    // outside it so the sticker reads on pale and dark nails alike.
    const std::string filter =
        "<filter id=\"diecut\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"100\" height=\"100\" "
        "color-interpolation-filters=\"sRGB\">\n"
        "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"2.2\" result=\"soft\"/>\n"
        "<feComponentTransfer in=\"soft\" result=\"cut\"><feFuncA type=\"linear\" slope=\"22\" "
        "intercept=\"-2.6\"/></feComponentTransfer>\n"
        "<feComponentTransfer in=\"soft\" result=\"rim\"><feFuncA type=\"linear\" slope=\"60\" "
        "intercept=\"-1.7\"/></feComponentTransfer>\n"
        "<feFlood flood-color=\"" +
        kit::hex(outline) +
        "\"/><feComposite in2=\"rim\" operator=\"in\" result=\"rimPaint\"/>\n"
        "<feFlood flood-color=\"#ffffff\"/><feComposite in2=\"cut\" operator=\"in\" result=\"cutPaint\"/>\n"
        "<feMerge><feMergeNode in=\"rimPaint\"/><feMergeNode in=\"cutPaint\"/><feMergeNode "
        "in=\"SourceGraphic\"/></feMerge>\n</filter>\n";
    // In the filter above, each alpha is multiplied by the slope, shifted by the intercept and
    // clamped to 0 to 1. The white cut therefore begins where the blurred alpha passes 2.6 / 22,
    // about 0.12, and the rim at 1.7 / 60, about 0.03. The lower threshold lies further out, so
    // the rim shows beyond the white.
    kit::Doc doc;
    // Matches the filter region of 100 by 100; px changes the pixel size and not the drawing's
    // coordinates.
    doc.viewW = doc.viewH = 100;
    doc.pixelW = doc.pixelH = px;
    doc.ppu = ppu;
    // The filter sits on the group around the whole body, so the border follows the joint
    // silhouette and not each path. The even-odd rule is inherited by the paths, so a subpath
    // inside another cuts a hole.
    return kit::open_svg(doc) + "<defs>\n" + filter + art.defs() + "</defs>\n<g filter=\"url(#diecut)\" fill-rule=\"evenodd\">\n" +
           art.body() + "</g>\n" + kit::close_svg();
}

}  // namespace baker::sticker
