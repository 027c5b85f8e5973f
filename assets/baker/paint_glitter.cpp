/*
 * Scatters the flakes of a glitter recipe over a square tile with a seeded generator and writes
 * them out as SVG, whole or cut to a window. build_glitter comes first: it adds the gradients of
 * the layers that need them, drops flakes until a layer reaches its coverage, then adds the
 * twinkles, with place() repeating whatever crosses an edge. The flakes stay in drawing order, so
 * later layers cover earlier ones. All random values come from one generator in a fixed sequence,
 * so one more or one fewer draw changes all that follows for the same seed. Gradient fills refer
 * to ids in Glitter::defs, which glitter_tile_svg embeds and glitter_window leaves to its caller.
 */
#include "paint_glitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker::paint {

using kit::num;
using kit::Rgb;

namespace {

constexpr double kPi = std::numbers::pi;
// A layer never draws more than this many flakes, so a dense fine dust
// still rasterises quickly.
constexpr int kMaxFlakes = 3000;

// Path text in a flake's own frame: unit coordinates, rotated, scaled by the
// radius and moved to the flake's centre.
class Pen {
public:
    // The angle is in radians. With y pointing down, a positive angle turns the shape clockwise on
    // screen.
    Pen(double cx, double cy, double r, double angle) : cx_(cx), cy_(cy), r_(r), c_(std::cos(angle)), s_(std::sin(angle)) {}
    Pen& M(double x, double y) { return op("M", {x, y}); }
    Pen& L(double x, double y) { return op("L", {x, y}); }
    Pen& Q(double x1, double y1, double x, double y) { return op("Q", {x1, y1, x, y}); }
    Pen& C(double x1, double y1, double x2, double y2, double x, double y) { return op("C", {x1, y1, x2, y2, x, y}); }
    // Circular arc of unit radius `rad` to (x, y).
    Pen& A(double rad, bool large, bool sweep, double x, double y) {
        // One radius serves for both axes: a circle looks the same however the flake is turned, so
        // the arc's own rotation value can stay 0.
        const std::string radius = num(rad * r_, 2);
        d_ += 'A';
        d_ += radius;
        d_ += ' ';
        d_ += radius;
        d_ += large ? " 0 1 " : " 0 0 ";
        d_ += sweep ? "1 " : "0 ";
        point(x, y);
        return *this;
    }
    Pen& Z() {
        d_ += "Z";
        return *this;
    }
    Pen& polygon(const std::vector<std::pair<double, double>>& pts) {
        // The first point moves the pen and the rest draw lines; Z() then joins the last point
        // back to the first.
        for (std::size_t i = 0; i < pts.size(); ++i) op(i ? "L" : "M", {pts[i].first, pts[i].second});
        return Z();
    }
    const std::string& str() const { return d_; }

private:
    Pen& op(const char* cmd, std::initializer_list<double> v) {
        d_ += cmd;
        // Values are read as x, y pairs, so a list with an odd count would be read past its end.
        for (auto it = v.begin(); it != v.end(); it += 2) point(*it, *(it + 1));
        return *this;
    }
    void point(double x, double y) {
        // A space goes in only after a digit, where two numbers would otherwise run together.
        // After a command letter or an arc flag's space none is needed, so Q gives "Qx1 y1 x y".
        if (!d_.empty() && d_.back() != ' ' && std::isdigit(static_cast<unsigned char>(d_.back()))) d_ += ' ';
        // Rotate, scale, then move. With a quarter turn the unit point (1, 0) becomes (0, 1), so
        // it lands r below the centre.
        d_ += num(cx_ + r_ * (x * c_ - y * s_), 2) + " " + num(cy_ + r_ * (x * s_ + y * c_), 2);
    }
    double cx_, cy_, r_, c_, s_;
    std::string d_;
};

std::vector<std::pair<double, double>> star_points(int points, double inner) {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at -pi/2 puts the first tip at the top. Five points give ten corners 36 degrees
        // apart, tips on even steps and notches on odd ones.
        const double a = -kPi / 2 + i * kPi / points;
        const double rr = (i % 2) ? inner : 1.0;
        p.emplace_back(rr * std::cos(a), rr * std::sin(a));
    }
    return p;
}

// Outline of one flake shape (not Dot, Flower or Sprinkle, which draw
// themselves from circles and lines).
std::string outline(Shape shape, double cx, double cy, double r, double angle) {
    Pen p(cx, cy, r, angle);
    switch (shape) {
        case Shape::Hex: {
            std::vector<std::pair<double, double>> v;
            for (int i = 0; i < 6; ++i) v.emplace_back(std::cos(i * kPi / 3), std::sin(i * kPi / 3));
            p.polygon(v);
            break;
        }
        case Shape::Star5: p.polygon(star_points(5, 0.47)); break;
        case Shape::Star4:
            // Concave four-point glint: curves pulled in towards the middle.
            p.M(0, -1).Q(0.14, -0.14, 1, 0).Q(0.14, 0.14, 0, 1).Q(-0.14, 0.14, -1, 0).Q(-0.14, -0.14, 0, -1).Z();
            break;
        case Shape::Heart:
            p.M(0, 0.86)
                .C(-0.25, 0.62, -1, 0.2, -1, -0.28)
                .C(-1, -0.78, -0.42, -0.98, 0, -0.52)
                .C(0.42, -0.98, 1, -0.78, 1, -0.28)
                .C(1, 0.2, 0.25, 0.62, 0, 0.86)
                .Z();
            break;
        // The tips (0.3, -0.954) and (0.3, 0.954) lie on the unit circle, since 0.09 + 0.91 = 1.
        // The inner arc's larger radius bends it left to about x = -0.25, leaving a crescent about
        // 0.75 thick at its middle.
        case Shape::Moon:
            // Outer arc round the left, inner arc back: a fat crescent.
            p.M(0.3, -0.954).A(1, true, false, 0.3, 0.954).A(1.1, false, true, 0.3, -0.954).Z();
            break;
        case Shape::Diamond: p.polygon({{0, -1}, {0.64, 0}, {0, 1}, {-0.64, 0}}); break;
        case Shape::Square: p.polygon({{-0.7, -0.7}, {0.7, -0.7}, {0.7, 0.7}, {-0.7, 0.7}}); break;
        // The corners lie about 1.085 from the centre, slightly beyond the unit radius; the margin
        // that build_glitter passes to place() allows for that.
        case Shape::Confetti: p.polygon({{-1, -0.42}, {1, -0.42}, {1, 0.42}, {-1, 0.42}}); break;
        case Shape::Triangle: p.polygon({{0, -1}, {0.866, 0.5}, {-0.866, 0.5}}); break;
        case Shape::Dot:
        case Shape::Flower:
        case Shape::Sprinkle: break;
    }
    return p.str();
}

// Share of r^2 a shape covers, to turn a coverage into a flake count.
double area_factor(Shape s) {
    switch (s) {
        case Shape::Dot: return kPi;
        case Shape::Hex: return 2.6;
        case Shape::Star5: return 1.4;
        case Shape::Star4: return 0.75;
        case Shape::Heart: return 2.3;
        case Shape::Moon: return 1.3;
        // Straight-edged shapes follow from their corners: the diamond's diagonals are 2 and 1.28,
        // giving 1.28; the square is 1.4 x 1.4 = 1.96; the confetti strip is 2 x 0.84 = 1.68.
        case Shape::Diamond: return 1.28;
        case Shape::Square: return 1.96;
        case Shape::Confetti: return 1.68;
        case Shape::Triangle: return 1.3;
        case Shape::Flower: return 2.6;
        case Shape::Sprinkle: return 1.2;
    }
    return 2;
}

// Gradient ids: "gl<layer>_<colour>_<variant>"; variants 0..3 light from four
// directions, 4 is a light-catching flash.
std::string grad_id(std::size_t layer, std::size_t colour, int variant) {
    // gradients_for defines these ids and build_glitter refers to them, so both must go through
    // this function. Layer 0, colour 2, flash gives "gl0_2_4".
    return "gl" + std::to_string(layer) + "_" + std::to_string(colour) + "_" + std::to_string(variant);
}

std::string gradients_for(std::size_t layer, std::size_t colour, Rgb c) {
    // Each row is x1, y1, x2, y2 as fractions of the flake's bounding box: from the top left, from
    // the top right, from the top, from the left.
    static constexpr double dirs[4][4] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0.5, 0, 0.5, 1}, {0, 0.5, 1, 0.5}};
    const double lum = kit::luminance(c);
    // Light colours deepen more, so white and silver flakes keep their edges.
    const Rgb light = kit::lighten(c, 0.6), deep = kit::darken(c, lum > 0.75 ? 0.32 : 0.28);
    std::string s;
    for (int v = 0; v < 5; ++v) {
        // The flash, variant 4, wraps to row 0 and so runs from the top left.
        const double* d = dirs[v % 4];
        const Rgb a = v == 4 ? Rgb{255, 255, 255} : light;
        const Rgb m = v == 4 ? kit::lighten(c, 0.7) : c;
        // The flash ends in a lightened colour instead of the deep one, so it stays brighter than
        // the plain colour along its whole length.
        const Rgb b = v == 4 ? kit::lighten(c, 0.2) : deep;
        s += "<linearGradient id=\"" + grad_id(layer, colour, v) + "\" x1=\"" + num(d[0]) + "\" y1=\"" + num(d[1]) +
             "\" x2=\"" + num(d[2]) + "\" y2=\"" + num(d[3]) + "\"><stop offset=\"0\" stop-color=\"" + kit::hex(a) +
             "\"/><stop offset=\"0.45\" stop-color=\"" + kit::hex(m) + "\"/><stop offset=\"1\" stop-color=\"" +
             kit::hex(b) + "\"/></linearGradient>\n";
    }
    return s;
}

// A flat flake's tone: glitter catches the light unevenly, so flakes of one
// colour range from deep to nearly white.
Rgb jitter(Rgb c, kit::Rng& rng) {
    const double u = rng.uniform();
    // About one flake in eight becomes a near-white spark. This path skips the second draw, so the
    // number of values a flake uses up varies, though it still repeats for the same seed.
    if (u < 0.12) return kit::lighten(c, 0.8);
    const double t = rng.range(-1, 1);
    const double deepen = kit::luminance(c) > 0.75 ? 0.4 : 0.3;
    // The sign of t picks the direction and its size the strength: t = 0.5 lightens by 0.225, and
    // t = -0.5 darkens by 0.15, or by 0.2 for a light colour.
    return t > 0 ? kit::lighten(c, t * 0.45) : kit::darken(c, -t * deepen);
}

std::string attr_fill(const std::string& paint) { return " fill=\"" + paint + "\""; }

// The elements of one flake at (cx, cy).
std::string draw_flake(Shape shape, Finish finish, double cx, double cy, double r, double angle, const std::string& paint,
                       Rgb base, Rgb flat) {
    std::string s;
    const bool bold = finish == Finish::Bold;
    const std::string fill = finish == Finish::Flat ? kit::hex(flat) : paint;
    // The outline grows with the flake but keeps a floor: r = 20 gives 2.2 px, while r = 5 would
    // give 0.55 and is raised to 0.8.
    const std::string stroke = bold ? " stroke=\"" + kit::hex(kit::darken(base, kit::luminance(base) > 0.75 ? 0.42 : 0.32)) +
                                          "\" stroke-width=\"" + num(std::max(0.8, r * 0.11), 2) + "\" stroke-linejoin=\"round\""
                                    : "";
    switch (shape) {
        case Shape::Dot:
            s += "<circle cx=\"" + num(cx, 2) + "\" cy=\"" + num(cy, 2) + "\" r=\"" + num(r, 2) + "\"" + attr_fill(fill) + stroke + "/>";
            break;
        case Shape::Flower: {
            Pen p(cx, cy, r, angle);
            for (int i = 0; i < 5; ++i) {
                // Petal centres sit 72 degrees apart from the top, 0.55 out; with a petal radius
                // of 0.45 the flower reaches exactly the unit radius.
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                const double px = 0.55 * std::cos(a), py = 0.55 * std::sin(a);
                // A petal is two half circles, because an SVG arc that ends where it starts draws
                // nothing. All petals turn the same way, so under the default fill rule their
                // overlaps stay filled.
                p.M(px + 0.45, py).A(0.45, true, true, px - 0.45, py).A(0.45, true, true, px + 0.45, py).Z();
            }
            s += "<path d=\"" + p.str() + "\"" + attr_fill(fill) + stroke + "/>";
            // Very light petals get a strong yellow centre, as the pale cream used for the others
            // would hardly show on them.
            const Rgb heart = kit::luminance(base) > 0.8 ? Rgb{255, 206, 84} : Rgb{255, 246, 200};
            s += "<circle cx=\"" + num(cx, 2) + "\" cy=\"" + num(cy, 2) + "\" r=\"" + num(r * 0.3, 2) + "\" fill=\"" + kit::hex(heart) + "\"/>";
            break;
        }
        case Shape::Sprinkle: {
            const double dx = std::cos(angle) * r, dy = std::sin(angle) * r;
            // len is half the line's length as a share of r, measured both ways from the centre;
            // ox and oy shift the whole line.
            const auto line = [&](double ox, double oy, double len, double w, const std::string& col) {
                return "<line x1=\"" + num(cx - dx * len + ox, 2) + "\" y1=\"" + num(cy - dy * len + oy, 2) + "\" x2=\"" +
                       num(cx + dx * len + ox, 2) + "\" y2=\"" + num(cy + dy * len + oy, 2) + "\" stroke=\"" + col +
                       "\" stroke-width=\"" + num(w, 2) + "\" stroke-linecap=\"round\"/>";
            };
            s += line(0, 0, 0.78, r * 0.5, kit::hex(flat));
            // A thin light streak along one side reads as a round sugar stick.
            s += line(-dy * 0.1 - r * 0.04, dx * 0.1 - r * 0.04, 0.55, r * 0.14, kit::hex(kit::lighten(flat, 0.6)));
            // Leaving here means a sprinkle takes its colour from flat whatever the finish, and
            // gets no gradient, outline or gloss dot.
            return s;
        }
        default: s += "<path d=\"" + outline(shape, cx, cy, r, angle) + "\"" + attr_fill(fill) + stroke + "/>"; break;
    }
    if (bold) {
        // Gloss dot at the upper left, where the light comes from.
        const double gx = cx - r * 0.32, gy = cy - r * 0.34;
        s += "<ellipse cx=\"" + num(gx, 2) + "\" cy=\"" + num(gy, 2) + "\" rx=\"" + num(r * 0.2, 2) + "\" ry=\"" +
             num(r * 0.12, 2) + "\" transform=\"rotate(-40 " + num(gx, 2) + " " + num(gy, 2) + ")\" fill=\"#fff\" fill-opacity=\"0.85\"/>";
    }
    return s;
}

std::string draw_twinkle(double cx, double cy, double r, Rgb c) {
    std::string s;
    s += "<path d=\"" + outline(Shape::Star4, cx, cy, r, 0) + "\" fill=\"" + kit::hex(c) + "\"/>";
    // The smaller star is turned by 45 degrees so that its points fall between the large ones.
    s += "<path d=\"" + outline(Shape::Star4, cx, cy, r * 0.45, kPi / 4) + "\" fill=\"" + kit::hex(c) + "\"/>";
    s += "<circle cx=\"" + num(cx, 2) + "\" cy=\"" + num(cy, 2) + "\" r=\"" + num(r * 0.16, 2) + "\" fill=\"#fff\"/>";
    return s;
}

// Adds the flake and, where it crosses an edge, its copies one tile over, so
// the tile repeats without seams.
template <class Draw>
void place(std::vector<Flake>& out, double cx, double cy, double extent, Draw draw) {
    const double T = kTile;
    for (int ix = -1; ix <= 1; ++ix) {
        for (int iy = -1; iy <= 1; ++iy) {
            const double x = cx + ix * T, y = cy + iy * T;
            // Of the nine shifted positions, those whose box meets the tile are kept. A flake at x
            // = 5 with extent 10 is kept at 5 and at 747, since 737 is inside, but not at -737.
            if (x + extent < 0 || x - extent > T || y + extent < 0 || y - extent > T) continue;
            // draw runs once per copy, so it must not take random values, or the halves on either
            // side of a seam would differ. A flake's copies are added together, which keeps the
            // stacking order equal at both edges.
            out.push_back({x - extent, y - extent, x + extent, y + extent, draw(x, y)});
        }
    }
}

}  // namespace

Glitter build_glitter(const Recipe& recipe, std::string_view seed_name) {
    Glitter g;
    kit::Rng rng(kit::seed_of(seed_name));
    const double tile_area = double(kTile) * kTile;
    for (std::size_t li = 0; li < recipe.layers.size(); ++li) {
        const Layer& layer = recipe.layers[li];
        // Flat layers fill with plain colours, so no gradients are written for them.
        if (layer.finish != Finish::Flat)
            for (std::size_t ci = 0; ci < layer.colours.size(); ++ci) g.defs += gradients_for(li, ci, layer.colours[ci]);
        // Flakes are added until their summed area gives the coverage once
        // overlaps are counted (1 - e^-density).
        const double target = -std::log(1 - std::min(layer.coverage, 0.95)) * tile_area;
        // The cap of 0.95 keeps the logarithm finite at full coverage. A coverage of 0.3 asks for
        // 0.357 tile areas of flakes, and 0 asks for none.
        double covered = 0;
        // The limit counts flakes before wrapping. At coverage 0.3, dots of radius 1 would need
        // about 62,500, so the loop stops at 3000 and the layer stays thinner than asked.
        for (int n = 0; n < kMaxFlakes && covered < target; ++n) {
            // A layer needs at least one shape and one colour, because both are picked for each
            // flake.
            const Shape shape = rng.pick(layer.shapes);
            const std::size_t ci = static_cast<std::size_t>(rng.below(static_cast<int>(layer.colours.size())));
            const Rgb base = layer.colours[ci];
            const double r = rng.range(layer.rmin, layer.rmax);
            const double x = rng.range(0, kTile), y = rng.range(0, kTile);
            const double angle = rng.range(-kPi, kPi);
            // Hearts and flowers lean by at most 0.5 radians, about 29 degrees, so that they still
            // read as upright. The full-circle angle has been drawn by then and goes unused.
            const double upright = shape == Shape::Heart || shape == Shape::Flower ? rng.range(-0.5, 0.5) : angle;
            // 14 percent of flakes flash; the rest are spread over the four light directions.
            const int variant = rng.uniform() < 0.14 ? 4 : rng.below(4);
            // Drawn for shiny and bold flakes too, so changing a layer's finish does not shift the
            // positions that follow.
            const Rgb flat = jitter(base, rng);
            const std::string paint = "url(#" + grad_id(li, ci, variant) + ")";
            covered += area_factor(shape) * r * r;
            // The extent must enclose all that is drawn: confetti corners at 1.085 r plus half a
            // bold outline, 0.055 r, come to 1.14 r, and 1.5 px covers the minimum outline on
            // small flakes.
            place(g.flakes, x, y, r * 1.15 + 1.5, [&](double px, double py) {
                return draw_flake(shape, layer.finish, px, py, r, upright, paint, base, flat);
            });
        }
    }
    // Twinkles come after all layers so that nothing covers them. Their sizes run from 55 to 100
    // percent of twinkle_r.
    for (int i = 0; i < recipe.twinkles; ++i) {
        const double r = recipe.twinkle_r * rng.range(0.55, 1.0);
        const double x = rng.range(0, kTile), y = rng.range(0, kTile);
        place(g.flakes, x, y, r + 1, [&](double px, double py) { return draw_twinkle(px, py, r, recipe.twinkle); });
    }
    return g;
}

std::string glitter_tile_svg(const Glitter& g) {
    kit::Doc d;
    // View box and pixel size are equal, so one drawing unit is one tile pixel.
    d.viewW = d.viewH = kTile;
    d.pixelW = d.pixelH = kTile;
    d.ppu = 100;
    std::string s = kit::open_svg(d);
    s += "<defs>\n" + g.defs + "</defs>\n";
    for (const Flake& f : g.flakes) {
        // The wrapped copies that fall wholly outside the tile are still in
        // the list for windows; the tile itself needs only what it shows.
        if (f.x1 < 0 || f.x0 > kTile || f.y1 < 0 || f.y0 > kTile) continue;
        s += f.svg;
        s += '\n';
    }
    s += kit::close_svg();
    return s;
}

std::string glitter_window(const Glitter& g, double x, double y, double w, double h) {
    // Moving everything by (-x, -y) brings the window's corner to the origin.
    std::string s = "<g transform=\"translate(" + num(-x, 2) + " " + num(-y, 2) + ")\">\n";
    for (const Flake& f : g.flakes) {
        // The test uses the padded boxes, so a flake just outside may be kept. The window does not
        // wrap: any part of it beyond the tile gets no repeated flakes.
        if (f.x1 < x || f.x0 > x + w || f.y1 < y || f.y0 > y + h) continue;
        s += f.svg;
        s += '\n';
    }
    s += "</g>";
    return s;
}

}  // namespace baker::paint
