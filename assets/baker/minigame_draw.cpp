/*
 * Turns measurements and colours into SVG elements that the picture code combines. fmt() fills the
 * text patterns and an Art collects the results; gradients and clip paths go to its definitions
 * and are referred to by ids it hands out. The helpers at the end draw single shapes, while those
 * before them build larger figures from paths and layers, lower layers first because SVG paints in
 * written order. finger() and nail() also return the nail's box, which open_clip() and
 * nail_shine() need afterwards.
 */
#include "minigame_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker::mg {

// Each percent sign takes the next argument. Once they run out, further signs are copied as they
// are, and surplus arguments are dropped: with the single argument x, a%b% gives axb%. Inserted
// text is not scanned again, so a value may contain a percent sign itself.
std::string fmt(std::string_view pattern, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(pattern.size() + args.size() * 6);
    auto it = args.begin();
    for (char ch : pattern) {
        if (ch == '%' && it != args.end()) {
            out += it->s;
            ++it;
        } else {
            out += ch;
        }
    }
    return out;
}

Rgb C(std::string_view hex) { return kit::parse_hex(hex); }
// Pulls the fill towards purple before darkening it, so outlines around different colours share a
// tint.
Rgb ink(Rgb fill, double amount) { return kit::darken(kit::mix(fill, {110, 40, 140}, 0.25), amount); }
Rgb light(Rgb c, double t) { return kit::lighten(c, t); }

namespace {

std::string stops_text(const std::vector<Stop>& stops) {
    std::string s;
    for (const auto& st : stops) {
        s += fmt("<stop offset=\"%\" stop-color=\"%\"", {st.at, st.c});
        if (st.opacity < 1) s += fmt(" stop-opacity=\"%\"", {st.opacity});
        s += "/>";
    }
    return s;
}

constexpr double kPi = std::numbers::pi;

}  // namespace

// Gradients and clips draw on one counter, so their ids do not clash within a picture. They follow
// the order of calls: a new gradient early on renumbers those after it.
std::string Art::id() { return prefix_ + std::to_string(++next_); }

// The coordinates are fractions of the box of the shape being painted, SVG's default, so (0, 0) to
// (1, 0) runs left to right at any size. The returned text is a ready fill value and can serve
// several shapes.
std::string Art::lin(std::vector<Stop> stops, double x1, double y1, double x2, double y2) {
    const std::string i = id();
    defs_ += fmt("<linearGradient id=\"%\" x1=\"%\" y1=\"%\" x2=\"%\" y2=\"%\">", {i, x1, y1, x2, y2}) +
             stops_text(stops) + "</linearGradient>";
    return "url(#" + i + ")";
}

std::string Art::rad(std::vector<Stop> stops, double cx, double cy, double r, double fx, double fy) {
    const std::string i = id();
    // A negative focus stands for none given, and the gradient then starts from its centre.
    if (fx < 0) fx = cx;
    if (fy < 0) fy = cy;
    defs_ += fmt("<radialGradient id=\"%\" cx=\"%\" cy=\"%\" r=\"%\" fx=\"%\" fy=\"%\">", {i, cx, cy, r, fx, fy}) +
             stops_text(stops) + "</radialGradient>";
    return "url(#" + i + ")";
}

// Writes the shapes twice: stroked in the line colour, then in the fill alone on top. This hides
// the seams between overlapping shapes and the inner half of the stroke, which is why the width is
// doubled: 3 is stroked at 6 and shows as 3. Shapes must not carry their own fill or stroke, since
// that would override the group's.
void outlined(Art& a, const std::string& shapes, const std::string& fill, Rgb line, double width) {
    a << fmt("<g fill=\"%\" stroke=\"%\" stroke-width=\"%\" stroke-linejoin=\"round\">", {line, line, width * 2}) + shapes +
             "</g>";
    a << fmt("<g fill=\"%\">", {fill}) + shapes + "</g>\n";
}

void heart(Art& a, double cx, double cy, double size, const std::string& fill, Rgb line, double sw) {
    const double s = size;
    // Scales the unit box, so size is the full width: 28 at cx = 75 spans 61 to 89.
    auto P = [&](double x, double y) { return kit::num(cx + x * s, 2) + " " + kit::num(cy + y * s, 2); };
    // Two lobes and a soft point, as cubic curves in a unit box.
    static constexpr double pts[][2] = {{0, 0.38},     {-0.08, 0.3},  {-0.5, 0.06},  {-0.5, -0.16}, {-0.5, -0.38},
                                        {-0.28, -0.47}, {-0.14, -0.43}, {-0.05, -0.4}, {0, -0.32},    {0, -0.26},
                                        {0, -0.32},    {0.05, -0.4},  {0.14, -0.43}, {0.28, -0.47}, {0.5, -0.38},
                                        {0.5, -0.16},  {0.5, 0.06},   {0.08, 0.3},   {0, 0.38}};
    std::string d;
    // The 19 points are one start and six curves of three. A new C is due at i = 1, 4, 7 and so
    // on, and the last point repeats the first.
    for (int i = 0; i < 19; ++i) {
        d += i == 0 ? 'M' : (i % 3 == 1 ? 'C' : ' ');
        d += P(pts[i][0], pts[i][1]);
    }
    d += 'Z';
    if (sw > 0)
        a << fmt("<path d=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\" stroke-linejoin=\"round\"/>", {d, fill, line, sw});
    else
        a << fmt("<path d=\"%\" fill=\"%\"/>", {d, fill});
}

void star(Art& a, double cx, double cy, double r, const std::string& fill, Rgb line, double sw, double turn) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        // Starts at minus 90 degrees, which is up because y grows downwards, and moves 36 degrees
        // a step. Even steps are tips at r, odd ones notches at 0.48 r.
        const double ang = -kPi / 2 + turn + i * kPi / 5;
        const double rr = (i % 2 == 0) ? r : r * 0.48;
        d += fmt(i == 0 ? "M% %" : "L% %", {cx + rr * std::cos(ang), cy + rr * std::sin(ang)});
    }
    d += "Z";
    // With no stroke width the star is still stroked, in its own fill, to round off the tips, and
    // the line colour is ignored. At r = 17 that stroke is 2.04 wide.
    if (sw > 0)
        a << fmt("<path d=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\" stroke-linejoin=\"round\"/>", {d, fill, line, sw});
    else
        a << fmt("<path d=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\" stroke-linejoin=\"round\"/>",
                 {d, fill, fill, r * 0.12});
}

void sparkle(Art& a, double cx, double cy, double r, const std::string& fill, double opacity) {
    const double k = r * 0.16;
    a << fmt("<path d=\"M% %Q% % % %Q% % % %Q% % % %Q% % % %Z\" fill=\"%\" opacity=\"%\"/>",
             {cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy, cx - k,
              cy - k, cx, cy - r, fill, opacity});
}

void flower(Art& a, double cx, double cy, double r, Rgb petal, Rgb middle, int petals, double turn) {
    std::string shapes;
    // Petal centres lie at 0.55 r with radius 0.45 r, so petals end exactly at r before the
    // outline: for 30, 16.5 + 13.5.
    for (int i = 0; i < petals; ++i) {
        const double ang = turn + i * 2 * kPi / petals;
        shapes += fmt("<circle cx=\"%\" cy=\"%\" r=\"%\"/>",
                      {cx + 0.55 * r * std::cos(ang), cy + 0.55 * r * std::sin(ang), r * 0.45});
    }
    outlined(a, shapes, kit::hex(petal), ink(petal, 0.25), r * 0.06);
    a << fmt("<circle cx=\"%\" cy=\"%\" r=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\"/>",
             {cx, cy, r * 0.3, middle, ink(middle, 0.25), r * 0.06});
    a << fmt("<circle cx=\"%\" cy=\"%\" r=\"%\" fill=\"#fff\" opacity=\"0.6\"/>", {cx - r * 0.1, cy - r * 0.1, r * 0.09});
}

void cloud(Art& a, double cx, double cy, double s, double opacity) {
    std::string shapes = fmt(
        "<circle cx=\"%\" cy=\"%\" r=\"%\"/><circle cx=\"%\" cy=\"%\" r=\"%\"/><circle cx=\"%\" cy=\"%\" r=\"%\"/>"
        "<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\"/>",
        {cx - 22 * s, cy, 16 * s, cx + 2 * s, cy - 10 * s, 22 * s, cx + 24 * s, cy + 2 * s, 14 * s, cx - 38 * s, cy,
         76 * s, 16 * s, 8 * s});
    // The opacity sits on the group so the cloud fades as one piece; set on each shape, it would
    // let the layers underneath show through.
    a << fmt("<g opacity=\"%\">", {opacity});
    outlined(a, shapes, "#ffffff", C("c8dcff"), 2.2 * s);
    a << fmt("<ellipse cx=\"%\" cy=\"%\" rx=\"%\" ry=\"%\" fill=\"#e6f0ff\"/>", {cx + 2 * s, cy + 11 * s, 32 * s, 4 * s});
    a << "</g>";
}

void gloss(Art& a, double cx, double cy, double rx, double ry, double opacity, double turn) {
    a << fmt("<ellipse cx=\"%\" cy=\"%\" rx=\"%\" ry=\"%\" fill=\"#ffffff\" opacity=\"%\" transform=\"rotate(% % %)\"/>",
             {cx, cy, rx, ry, opacity, turn, cx, cy});
}

void scatter(Art& a, kit::Rng& rng, Motif m, double x0, double y0, double x1, double y1, int n, double rmin,
             double rmax, Rgb c, double opacity) {
    a << fmt("<g opacity=\"%\">", {opacity});
    // A jittered grid keeps the motifs evenly spread instead of clumping.
    const int cols = std::max(1, static_cast<int>(std::lround(std::sqrt(n * (x1 - x0) / (y1 - y0)))));
    // n is a target, not an exact count: rows are rounded up to hold at least n. Ten motifs in a
    // 200 x 100 area give 4 columns and 3 rows, so 12 are drawn. The area must have a height above
    // zero, because the column count divides by it.
    const int rows = std::max(1, (n + cols - 1) / cols);
    const double cw = (x1 - x0) / cols, ch = (y1 - y0) / rows;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // Rows shift a quarter cell left and right in turn, like bricks. With the jitter a
            // centre stays between 0.05 and 0.95 of its cell. Star draws one more number for its
            // turn, so changing the motif or the order of draws moves everything after it.
            const double x = x0 + (i + 0.5 + ((j % 2) ? 0.25 : -0.25) + rng.range(-0.2, 0.2)) * cw;
            const double y = y0 + (j + 0.5 + rng.range(-0.25, 0.25)) * ch;
            const double r = rng.range(rmin, rmax);
            const std::string f = kit::hex(c);
            switch (m) {
            case Motif::Dot: a << fmt("<circle cx=\"%\" cy=\"%\" r=\"%\" fill=\"%\"/>", {x, y, r, f}); break;
            case Motif::Heart: heart(a, x, y, r * 2, f, c); break;
            case Motif::Star: star(a, x, y, r, f, c, 0, rng.range(-0.3, 0.3)); break;
            case Motif::Sparkle: sparkle(a, x, y, r, f); break;
            }
        }
    a << "</g>\n";
}

void face(Art& a, double cx, double cy, double s, bool closed_eyes, Rgb cheek) {
    const Rgb eye = {80, 40, 90};
    if (closed_eyes) {
        for (double side : {-1.0, 1.0})
            a << fmt("<path d=\"M% %Q% % % %\" fill=\"none\" stroke=\"%\" stroke-width=\"%\" stroke-linecap=\"round\"/>",
                     {cx + side * 9 * s - 5 * s, cy, cx + side * 9 * s, cy - 5 * s, cx + side * 9 * s + 5 * s, cy, eye,
                      2.4 * s});
    } else {
        for (double side : {-1.0, 1.0}) {
            a << fmt("<ellipse cx=\"%\" cy=\"%\" rx=\"%\" ry=\"%\" fill=\"%\"/>", {cx + side * 9 * s, cy, 3.6 * s, 4.6 * s, eye});
            // The glint is shifted to the same side in both eyes instead of mirrored, as if from
            // one light.
            a << fmt("<circle cx=\"%\" cy=\"%\" r=\"%\" fill=\"#fff\"/>", {cx + side * 9 * s + 1.2 * s, cy - 1.6 * s, 1.5 * s});
        }
    }
    for (double side : {-1.0, 1.0})
        a << fmt("<ellipse cx=\"%\" cy=\"%\" rx=\"%\" ry=\"%\" fill=\"%\" opacity=\"0.55\"/>",
                 {cx + side * 15 * s, cy + 6 * s, 4.5 * s, 3 * s, cheek});
    a << fmt("<path d=\"M% %Q% % % %\" fill=\"none\" stroke=\"%\" stroke-width=\"%\" stroke-linecap=\"round\"/>",
             {cx - 5 * s, cy + 6 * s, cx, cy + 11 * s, cx + 5 * s, cy + 6 * s, eye, 2.4 * s});
}

void bottle(Art& a, double cx, double bottom, double s, const BottleStyle& st) {
    // Measured upwards from bottom, with neighbouring parts overlapping by 2 s so no gap shows.
    // With bottom = 200, s = 1 and cap_length = 1 the body starts at 134, the neck at 128 and the
    // cap at 78. obstacle_stack() depends on this sum.
    const double bw = 60 * s, bh = 66 * s;          // body
    const double nw = 22 * s * std::max(1.0, st.cap_width * 0.9), nh = 8 * s;  // neck
    const double cw = 26 * s * st.cap_width, ch = 52 * s * st.cap_length;  // cap
    const double by = bottom - bh, ny = by - nh + 2 * s, cy = ny - ch + 2 * s;
    const Rgb line = ink(st.polish);
    const double sw = 2.4 * s;
    // Cap: a tall rounded column with its own shine.
    const std::string capfill = a.lin({{0, light(st.cap, 0.3)}, {0.45, st.cap}, {1, kit::darken(st.cap, 0.2)}}, 0, 0, 1, 0);
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\"/>",
             {cx - cw / 2, cy, cw, ch, 7 * s, capfill, ink(st.cap), sw});
    // The shine is 12 s shorter than the cap, so cap_length has to stay above about 0.23 to give
    // it a positive height.
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"#fff\" opacity=\"0.45\"/>",
             {cx - cw / 2 + 4 * s, cy + 5 * s, 5 * s, ch - 12 * s, 2.5 * s});
    // Neck ring.
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\"/>",
             {cx - nw / 2, ny, nw, nh, 2 * s, light(st.polish, 0.55), line, sw});
    // Body: glass with the polish seen through it, round or square shouldered.
    const std::string body = a.lin({{0, light(st.polish, 0.35)}, {0.5, st.polish}, {1, kit::darken(st.polish, 0.18)}}, 0, 0, 1, 0.3);
    const double rr = st.rounded ? 24 * s : 10 * s;
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\"/>",
             {cx - bw / 2, by, bw, bh, rr, body, line, sw});
    // The glass rim seen from the front: a thin lighter band round the body.
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\"0.35\" stroke-width=\"%\"/>",
             {cx - bw / 2 + 4 * s, by + 4 * s, bw - 8 * s, bh - 8 * s, rr * 0.8, 2 * s});
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"#fff\" opacity=\"0.6\"/>",
             {cx - bw / 2 + 8 * s, by + 10 * s, 7 * s, bh * 0.5, 3.5 * s});
    if (st.heart_label) heart(a, cx + 4 * s, by + bh * 0.55, 20 * s, "#ffffff", line, 0);
}

// The tip is a semicircle of radius w / 2 touching top, and the lower end is flat, to be hidden by
// a clip or an edge. The nail is sized from w alone while the creases follow len, so a short
// finger would bring them under the nail.
NailBox finger(Art& a, double cx, double top, double w, double len, Rgb polish, Rgb skin) {
    const Rgb sline = ink(skin, 0.3);
    const std::string skinfill = a.lin({{0, light(skin, 0.25)}, {0.6, skin}, {1, kit::darken(skin, 0.08)}}, 0, 0, 1, 0);
    a << fmt("<path d=\"M% %L% %A% % 0 0 1 % %L% %Z\" fill=\"%\" stroke=\"%\" stroke-width=\"%\" stroke-linejoin=\"round\"/>",
             {cx - w / 2, top + len, cx - w / 2, top + w / 2, w / 2, w / 2, cx + w / 2, top + w / 2, cx + w / 2, top + len,
              skinfill, sline, w * 0.045});
    // Knuckle creases.
    for (double k : {0.62, 0.68})
        a << fmt("<path d=\"M% %Q% % % %\" fill=\"none\" stroke=\"%\" stroke-width=\"%\" stroke-linecap=\"round\" opacity=\"0.5\"/>",
                 {cx - w * 0.16, top + len * k, cx, top + len * k + w * 0.05, cx + w * 0.16, top + len * k, sline, w * 0.03});
    return nail(a, cx, top + w * 0.12, w * 0.72, w * 0.92, polish);
}

NailBox nail(Art& a, double cx, double ny, double nw, double nh, Rgb polish) {
    const double nx = cx - nw / 2;
    // The lower edge bulges towards a control point at 1.06 nh, but a quadratic curve goes only
    // halfway there, so it ends at 0.99 nh, inside the box. nh * 0.92 should be at least nw / 2,
    // or the sides would double back.
    const std::string d = fmt("M% %L% %A% % 0 0 1 % %L% %Q% % % %Z",
                              {nx, ny + nh * 0.92, nx, ny + nw / 2, nw / 2, nw / 2, nx + nw, ny + nw / 2, nx + nw,
                               ny + nh * 0.92, cx, ny + nh * 1.06, nx, ny + nh * 0.92});
    // One path serves as clip, as fill and, through the returned box, as the later rim, so the
    // edges match.
    const std::string clip = a.id();
    a.def(fmt("<clipPath id=\"%\"><path d=\"%\"/></clipPath>", {clip, d}));
    const std::string nailfill = a.lin({{0, light(polish, 0.3)}, {0.55, polish}, {1, kit::darken(polish, 0.12)}}, 0, 0, 1, 0.4);
    a << fmt("<path d=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"%\"/>", {d, nailfill, ink(polish), nw * 0.055});
    return {nx, ny, nw, nh, clip, d, ink(polish)};
}

// Leaves a group open: whatever is written before close_clip() is cut to the nail.
void open_clip(Art& a, const NailBox& n) { a << fmt("<g clip-path=\"url(#%)\">", {n.clip}); }

// Call it after close_clip(), or the rim would lose its outer half. Its stroke width must match
// the one in nail() to cover the first rim exactly.
void nail_shine(Art& a, const NailBox& n) {
    // The rim again on top of whatever design was painted inside.
    a << fmt("<path d=\"%\" fill=\"none\" stroke=\"%\" stroke-width=\"%\"/>", {n.d, n.line, n.w * 0.055});
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"#fff\" opacity=\"0.55\"/>",
             {n.x + n.w * 0.16, n.y + n.h * 0.14, n.w * 0.13, n.h * 0.42, n.w * 0.065});
    a << fmt("<circle cx=\"%\" cy=\"%\" r=\"%\" fill=\"#fff\" opacity=\"0.7\"/>", {n.x + n.w * 0.225, n.y + n.h * 0.66, n.w * 0.06});
}

namespace {
// Ends the element, so all other attributes have to be written before it. A width of 0 or less
// leaves out the stroke and ignores the line colour.
std::string paint(const std::string& fill, Rgb line, double sw) {
    if (sw <= 0) return fmt(" fill=\"%\"/>", {fill});
    return fmt(" fill=\"%\" stroke=\"%\" stroke-width=\"%\" stroke-linejoin=\"round\"/>", {fill, line, sw});
}
}  // namespace

void rect(Art& a, double x, double y, double w, double h, double rx, const std::string& fill, Rgb line, double sw) {
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\"", {x, y, w, h, rx}) + paint(fill, line, sw);
}
void circle(Art& a, double cx, double cy, double r, const std::string& fill, Rgb line, double sw) {
    a << fmt("<circle cx=\"%\" cy=\"%\" r=\"%\"", {cx, cy, r}) + paint(fill, line, sw);
}
void ellipse(Art& a, double cx, double cy, double rx, double ry, const std::string& fill, Rgb line, double sw, double turn) {
    // The rotation has to go in ahead of paint(), which closes the tag.
    a << fmt("<ellipse cx=\"%\" cy=\"%\" rx=\"%\" ry=\"%\"", {cx, cy, rx, ry}) +
             (turn != 0 ? fmt(" transform=\"rotate(% % %)\"", {turn, cx, cy}) : std::string()) + paint(fill, line, sw);
}
void path(Art& a, const std::string& d, const std::string& fill, Rgb line, double sw) {
    a << "<path d=\"" + d + "\"" + paint(fill, line, sw);
}
void curve(Art& a, const std::string& d, Rgb line, double sw, double opacity) {
    // Does not use paint(), because open lines need round caps and an optional opacity. Without
    // fill none, SVG would fill the area under the curve.
    a << fmt("<path d=\"%\" fill=\"none\" stroke=\"%\" stroke-width=\"%\" stroke-linecap=\"round\" stroke-linejoin=\"round\"",
             {d, line, sw}) +
             (opacity < 1 ? fmt(" opacity=\"%\"", {opacity}) : std::string()) + "/>";
}

}  // namespace baker::mg
