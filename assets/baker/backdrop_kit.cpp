/*
 * Builds background pictures as SVG text out of ready-made props such as walls, tables, mirrors,
 * plants and curtains. A prop registers its gradients, patterns and clip paths with the Scene,
 * refers to the returned ids in a string it assembles, and appends that string to the Scene. SVG
 * paints in document order, so the order of the prop calls decides what stands in front, and the
 * same goes for the pieces inside a prop. Random choices are drawn from a generator the caller
 * passes in. Scene::document comes last and writes the collected definitions ahead of the drawing.
 */
#include "backdrop_kit.h"

#include <algorithm>
#include <cmath>

namespace baker::backdrop {

namespace {
constexpr double kPi = 3.14159265358979;

std::string stops_text(const std::vector<Stop>& stops) {
    std::string s;
    for (const auto& st : stops) {
        s += "<stop offset=\"" + kit::num(st.at) + "\" stop-color=\"" + kit::hex(st.color) + "\"";
        // An SVG stop without this attribute is opaque, so it is written just for values below 1.
        if (st.opacity < 1) s += " stop-opacity=\"" + kit::num(st.opacity) + "\"";
        s += "/>";
    }
    return s;
}

const Rgb kWhite{255, 255, 255};

// Point on the quadratic from a to b whose middle sags by `sag`.
struct Pt {
    double x, y;
};
// The middle of a quadratic curve goes half way to its control point, so the control is put 2 *
// sag down to make the curve hang by sag. From (0, 0) to (100, 0) with sag 10 the control is (50,
// 20), and t 0.5 gives y = 2 * 0.5 * 0.5 * 20 = 10. The control's x is the midpoint, so x grows
// evenly with t.
Pt sag_point(Pt a, Pt b, double sag, double t) {
    const Pt c{(a.x + b.x) / 2, (a.y + b.y) / 2 + 2 * sag};
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}
// Has to use the same control point as sag_point: fairy_lights draws its wire with this path and
// places the bulbs with that function, and they would part if one changed alone.
std::string sag_d(Pt a, Pt b, double sag) {
    return "M" + n(a.x) + " " + n(a.y) + " Q" + n((a.x + b.x) / 2) + " " + n((a.y + b.y) / 2 + 2 * sag) + " " + n(b.x) +
           " " + n(b.y);
}
// SVG scales first and moves afterwards, so the local origin lands on (x, y) whatever the scale.
// The props that use this have their foot at y 0 and go up into negative y.
std::string tr(double x, double y, double s) {
    return "transform=\"translate(" + n(x) + " " + n(y) + ") scale(" + kit::num(s, 4) + ")\"";
}
}  // namespace

std::string c(Rgb v) { return kit::hex(v); }
// The line colour is derived from the fill, moved 0.3 towards a purple and then darkened, so
// differently coloured shapes get related outlines without the caller choosing one.
Rgb outline_of(Rgb fill) { return kit::darken(kit::mix(fill, {120, 40, 150}, 0.3), 0.35); }

// Equal gradients share one definition. The cache key is the template with @ID@ still in it,
// because the finished text holds a fresh id and would never match again. The text has to contain
// @ID@, and just the first occurrence is replaced. The result is a complete fill value, not a bare
// id.
std::string Scene::gradient(const std::string& text) {
    const auto found = ids_.find(text);
    if (found != ids_.end()) return "url(#" + found->second + ")";
    const std::string id = fresh("g");
    ids_.emplace(text, id);
    std::string def = text;
    def.replace(def.find("@ID@"), 4, id);
    defs_.push_back(def);
    return "url(#" + id + ")";
}

// No gradientUnits is written, so SVG reads the coordinates as fractions of the box of the filled
// shape. That lets shapes of different size and place share a definition. From 0, 0 to 1, 0 the
// colours run from left to right.
std::string Scene::linear(const std::vector<Stop>& stops, double x1, double y1, double x2, double y2) {
    return gradient("<linearGradient id=\"@ID@\" x1=\"" + kit::num(x1) + "\" y1=\"" + kit::num(y1) + "\" x2=\"" +
                    kit::num(x2) + "\" y2=\"" + kit::num(y2) + "\">" + stops_text(stops) + "</linearGradient>");
}

std::string Scene::radial(const std::vector<Stop>& stops, double cx, double cy, double r, double fx, double fy) {
    std::string focus;
    // A negative fx leaves out the focus, fy included, and SVG then takes the centre as the focus.
    if (fx >= 0) focus = " fx=\"" + kit::num(fx) + "\" fy=\"" + kit::num(fy) + "\"";
    return gradient("<radialGradient id=\"@ID@\" cx=\"" + kit::num(cx) + "\" cy=\"" + kit::num(cy) + "\" r=\"" +
                    kit::num(r) + "\"" + focus + ">" + stops_text(stops) + "</radialGradient>");
}

// One counter serves all prefixes, so the numbers follow the order in which definitions are
// requested.
std::string Scene::fresh(const std::string& prefix) { return prefix + std::to_string(next_++); }

// Unlike gradient, this adds a new definition on every call and returns the bare id, which the
// caller puts into url(#...). All occurrences of @ID@ are replaced. The search restarts from the
// beginning each time, so the prefix must not contain that text or the loop would not end.
std::string Scene::define(const std::string& prefix, const std::string& body) {
    const std::string id = fresh(prefix);
    std::string def = body;
    for (std::size_t pos; (pos = def.find("@ID@")) != std::string::npos;) def.replace(pos, 4, id);
    defs_.push_back(def);
    return id;
}

// Leaves the Scene unchanged. Definitions appear in the order they were added, and whatever is
// added after this call is absent from the returned text.
std::string Scene::document(const kit::Doc& doc) const {
    std::string s = kit::open_svg(doc);
    s += "<defs>\n";
    for (const auto& d : defs_) s += d + "\n";
    s += "</defs>\n";
    s += body_;
    s += kit::close_svg();
    return s;
}

// Laid out on a grid from -10 to 10 across and -9 to 9 down, then scaled by s / 20. So s is the
// width, and the height is 0.9 * s: with centre (20, 20) and s 16 the heart covers x 12 to 28 and
// y 12.8 to 27.2.
std::string heart_path(double cx, double cy, double s) {
    const double k = s / 20;
    auto p = [&](double x, double y) { return n(cx + x * k) + " " + n(cy + y * k); };
    return "M" + p(0, 9) + " C" + p(-7, 4) + " " + p(-10, 0.5) + " " + p(-10, -3.5) + " C" + p(-10, -7) + " " +
           p(-7.5, -9) + " " + p(-4.5, -9) + " C" + p(-2.3, -9) + " " + p(-1, -7.8) + " " + p(0, -6) + " C" + p(1, -7.8) +
           " " + p(2.3, -9) + " " + p(4.5, -9) + " C" + p(7.5, -9) + " " + p(10, -7) + " " + p(10, -3.5) + " C" +
           p(10, 0.5) + " " + p(7, 4) + " " + p(0, 9) + " Z";
}

// Walks points * 2 corners, at r for even i and at r * inner for odd i. The angle starts at -90
// degrees, which is straight up because y grows downwards. Five points give steps of 36 degrees;
// with r 46 and inner 0.48 the inner corners lie 22.08 from the centre.
std::string star_path(double cx, double cy, double r, double inner, int points) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -kPi / 2 + i * kPi / points;
        const double rr = i % 2 == 0 ? r : r * inner;
        d += (i == 0 ? "M" : " L") + n(cx + rr * std::cos(a)) + " " + n(cy + rr * std::sin(a));
    }
    return d + " Z";
}

namespace {
// Four tips on the axes, joined by curves that controls at 0.16 * r pull towards the centre. With
// r 10 the first curve has its middle at (3.3, -3.3), where a straight edge would have it at (5,
// -5); this makes the star thin.
std::string twinkle_path(double cx, double cy, double r) {
    const double q = r * 0.16;
    auto p = [&](double x, double y) { return n(cx + x) + " " + n(cy + y); };
    return "M" + p(0, -r) + " Q" + p(q, -q) + " " + p(r, 0) + " Q" + p(q, q) + " " + p(0, r) + " Q" + p(-q, q) + " " +
           p(-r, 0) + " Q" + p(-q, -q) + " " + p(0, -r) + " Z";
}
}  // namespace

// Paints the same rectangle twice: a gradient from top to bottom, then a repeating pattern whose
// shapes are partly transparent, so the gradient stays visible through it.
void wall(Scene& sc, Rgb top, Rgb bottom, Paper paper, Rgb accent, double W, double H) {
    sc << "<rect x=\"0\" y=\"0\" width=\"" + n(W) + "\" height=\"" + n(H) + "\" fill=\"" +
              sc.linear({{0, top}, {1, bottom}}) + "\"/>\n";
    const std::string a = c(accent);
    std::string tile;
    // Each case sets the tile size together with its shapes, and both have to be changed together:
    // the tile repeats at exactly this size, and what is drawn beyond it is cut off.
    double tw = 64, th = 64;
    switch (paper) {
    case Paper::Stripes:
        tw = 72, th = 72;
        tile = "<rect x=\"0\" y=\"0\" width=\"36\" height=\"72\" fill=\"#fff\" opacity=\"0.22\"/>"
               "<rect x=\"35\" y=\"0\" width=\"2\" height=\"72\" fill=\"" + a + "\" opacity=\"0.14\"/>"
               "<circle cx=\"54\" cy=\"18\" r=\"2.6\" fill=\"#fff\" opacity=\"0.6\"/>";
        break;
    case Paper::Dots:
        // The second dot sits half a tile further along both axes, at 45 instead of 15, which
        // turns a square grid into staggered rows.
        tw = 60, th = 60;
        tile = "<circle cx=\"15\" cy=\"15\" r=\"5\" fill=\"" + a + "\" opacity=\"0.2\"/>"
               "<circle cx=\"45\" cy=\"45\" r=\"5\" fill=\"#fff\" opacity=\"0.55\"/>";
        break;
    case Paper::Hearts:
        tw = 80, th = 80;
        tile = "<path d=\"" + heart_path(20, 20, 16) + "\" fill=\"" + a + "\" opacity=\"0.2\"/>"
               "<path d=\"" + heart_path(60, 60, 16) + "\" fill=\"#fff\" opacity=\"0.45\"/>";
        break;
    case Paper::Diamonds:
        // The diamond touches the middle of all four tile edges, so neighbouring diamonds meet at
        // their tips.
        tw = 64, th = 96;
        tile = "<path d=\"M32 0 L64 48 L32 96 L0 48 Z\" fill=\"#fff\" opacity=\"0.18\"/>"
               "<path d=\"M32 0 L64 48 L32 96 L0 48 Z\" fill=\"none\" stroke=\"" + a + "\" stroke-width=\"1.5\" opacity=\"0.2\"/>"
               "<circle cx=\"32\" cy=\"48\" r=\"2.5\" fill=\"" + a + "\" opacity=\"0.25\"/>";
        break;
    case Paper::Stars:
        tw = 96, th = 96;
        tile = "<path d=\"" + star_path(24, 26, 9, 0.45) + "\" fill=\"" + a + "\" opacity=\"0.3\"/>"
               "<circle cx=\"72\" cy=\"70\" r=\"3\" fill=\"" + a + "\" opacity=\"0.35\"/>"
               "<circle cx=\"70\" cy=\"20\" r=\"1.8\" fill=\"#fff\" opacity=\"0.5\"/>"
               "<circle cx=\"24\" cy=\"78\" r=\"1.8\" fill=\"#fff\" opacity=\"0.5\"/>";
        break;
    case Paper::Flowers: {
        tw = 88, th = 88;
        std::string petals;
        for (int i = 0; i < 4; ++i) {
            const double ang = i * kPi / 2;
            petals += "<circle cx=\"" + n(22 + 6.5 * std::cos(ang)) + "\" cy=\"" + n(22 + 6.5 * std::sin(ang)) +
                      "\" r=\"5.5\"/>";
        }
        // Opacity is set on the group, not on the petals: their centres are about 9.2 apart with
        // radius 5.5, so they overlap, and separate opacities would show darker patches there.
        tile = "<g fill=\"" + a + "\" opacity=\"0.2\">" + petals + "</g>"
               "<circle cx=\"22\" cy=\"22\" r=\"3.5\" fill=\"#fff\" opacity=\"0.7\"/>"
               "<circle cx=\"66\" cy=\"66\" r=\"3.5\" fill=\"#fff\" opacity=\"0.5\"/>";
        break;
    }
    case Paper::Scallops:
        tw = 60, th = 36;
        tile = "<path d=\"M0 36 A30 30 0 0 1 60 36\" fill=\"none\" stroke=\"" + a + "\" stroke-width=\"2\" opacity=\"0.2\"/>"
               "<path d=\"M-30 18 A30 30 0 0 1 30 18 M30 18 A30 30 0 0 1 90 18\" fill=\"none\" stroke=\"#fff\" stroke-width=\"2\" opacity=\"0.35\"/>";
        break;
    }
    // userSpaceOnUse measures the tile in scene units, so the pattern keeps its size whatever W
    // and H are.
    const std::string id = sc.define("p", "<pattern id=\"@ID@\" width=\"" + n(tw) + "\" height=\"" + n(th) +
                                              "\" patternUnits=\"userSpaceOnUse\">" + tile + "</pattern>");
    sc << "<rect x=\"0\" y=\"0\" width=\"" + n(W) + "\" height=\"" + n(H) + "\" fill=\"url(#" + id + ")\"/>\n";
}

// Lays a white haze over what is already drawn, so it belongs after the wall and before anything
// that should stay clear. The opacity falls almost evenly: 0.4 becomes 0.22 at 55 percent of the
// radius and 0 at the rim, so no edge shows.
void calm(Scene& sc, double cx, double cy, double rx, double ry, double opacity) {
    sc << "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) + "\" fill=\"" +
              sc.radial({{0, kWhite, opacity}, {0.55, kWhite, opacity * 0.55}, {1, kWhite, 0}}) + "\"/>\n";
}

// y is the upper edge of the board, which is 18 high. Shadow and brackets start at y + 16 and are
// drawn first, so the board covers their upper ends. The brackets are 20 wide and centred 34 in
// from the ends, so w has to be above 88 to keep them apart.
void shelf(Scene& sc, double x, double y, double w, Rgb wood) {
    const std::string line = c(outline_of(wood));
    std::string s;
    s += "<rect x=\"" + n(x) + "\" y=\"" + n(y + 16) + "\" width=\"" + n(w) + "\" height=\"12\" fill=\"" + c(kit::darken(wood, 0.45)) + "\" opacity=\"0.14\"/>";
    for (double bx : {x + 34, x + w - 34}) {
        s += "<path d=\"M" + n(bx - 10) + " " + n(y + 16) + " L" + n(bx + 10) + " " + n(y + 16) + " L" + n(bx + 10) + " " +
             n(y + 30) + " Q" + n(bx + 10) + " " + n(y + 48) + " " + n(bx - 6) + " " + n(y + 52) + " L" + n(bx - 10) + " " +
             n(y + 52) + " Z\" fill=\"" + c(kit::darken(wood, 0.08)) + "\" stroke=\"" + line + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    }
    s += "<rect x=\"" + n(x) + "\" y=\"" + n(y) + "\" width=\"" + n(w) + "\" height=\"18\" rx=\"8\" fill=\"" +
         sc.linear({{0, kit::lighten(wood, 0.55)}, {0.4, kit::lighten(wood, 0.2)}, {1, wood}}) + "\" stroke=\"" + line +
         "\" stroke-width=\"3\"/>";
    s += "<rect x=\"" + n(x + 10) + "\" y=\"" + n(y + 4) + "\" width=\"" + n(w - 20) + "\" height=\"4\" rx=\"2\" fill=\"#fff\" opacity=\"0.6\"/>\n";
    sc << s;
}

// Shapes are given in local units with the bottle standing on y 0. kind is taken modulo 4, so 5
// draws the same bottle as 1.
void polish_bottle(Scene& sc, double x, double base, double s, Rgb polish, Rgb cap, int kind) {
    const std::string line = c(outline_of(polish));
    const std::string shade = sc.linear({{0, {61, 26, 82}, 0.25}, {0.28, kWhite, 0}, {0.55, kWhite, 0.2}, {1, {61, 26, 82}, 0.3}}, 0, 0, 1, 0);
    const std::string capFill = sc.linear({{0, kit::lighten(cap, 0.35)}, {0.5, cap}, {1, kit::darken(cap, 0.15)}}, 0, 0, 1, 0);
    const std::string capLine = c(outline_of(cap));
    // Body and cap are plain shapes without fill or stroke and take both from the group around
    // them. That allows the body to be drawn twice, once in the polish colour and once with the
    // see-through shade.
    std::string body, capShape;
    double shineX = -16, shineY = -46, shineH = 30;
    switch (kind % 4) {
    case 0:
        capShape = "<rect x=\"-10\" y=\"-94\" width=\"20\" height=\"40\" rx=\"5\"/>";
        body = "<rect x=\"-26\" y=\"-56\" width=\"52\" height=\"56\" rx=\"14\"/>";
        break;
    case 1:
        capShape = "<rect x=\"-9\" y=\"-100\" width=\"18\" height=\"46\" rx=\"5\"/>";
        body = "<circle cx=\"0\" cy=\"-29\" r=\"29\"/>";
        shineX = -17, shineY = -44, shineH = 22;
        break;
    case 2:
        capShape = "<rect x=\"-9\" y=\"-126\" width=\"18\" height=\"50\" rx=\"5\"/>";
        body = "<rect x=\"-19\" y=\"-80\" width=\"38\" height=\"80\" rx=\"12\"/>";
        shineX = -13, shineY = -70, shineH = 48;
        break;
    default:
        capShape = "<path d=\"M-8 -92 Q0 -104 8 -92 L10 -58 L-10 -58 Z\"/>";
        body = "<path d=\"M-13 -62 L13 -62 Q31 -38 31 -17 Q31 0 13 0 L-13 0 Q-31 0 -31 -17 Q-31 -38 -13 -62 Z\"/>";
        shineX = -20, shineY = -40, shineH = 26;
        break;
    }
    std::string o = "<g " + tr(x, base, s) + ">";
    // The cap comes before the body because it reaches a little below the body's top: in the first
    // shape it ends at -54 and the body starts at -56.
    o += "<g fill=\"" + capFill + "\" stroke=\"" + capLine + "\" stroke-width=\"3\">" + capShape + "</g>";
    o += "<g fill=\"" + c(polish) + "\" stroke=\"" + line + "\" stroke-width=\"3\">" + body + "</g>";
    o += "<g fill=\"" + shade + "\">" + body + "</g>";
    o += "<rect x=\"" + n(shineX) + "\" y=\"" + n(shineY) + "\" width=\"6\" height=\"" + n(shineH) +
         "\" rx=\"3\" fill=\"#fff\" opacity=\"0.7\"/>";
    o += "</g>\n";
    sc << o;
}

// Places bottles from left to right until the next centre would come closer than 30 * s to x1; a
// span under 62 * s gets none. s has to be positive, because the step is scaled by it and the loop
// ends by x growing.
void bottle_row(Scene& sc, double x0, double x1, double base, double s, const std::vector<Rgb>& palette, kit::Rng& rng) {
    const std::vector<Rgb> caps{{255, 250, 255}, {246, 200, 90}, {190, 150, 240}, {255, 180, 215}};
    double x = x0 + 32 * s;
    int last = -1;
    while (x <= x1 - 30 * s) {
        int kind = rng.below(4);
        // Neighbours differ in shape: a repeat moves on to the next kind, and 3 wraps to 0. last
        // starts at -1, which matches no kind, so the first draw is kept.
        if (kind == last) kind = (kind + 1) % 4;
        last = kind;
        polish_bottle(sc, x, base, s * rng.range(0.86, 1.05), rng.pick(palette), rng.pick(caps), kind);
        x += s * rng.range(60, 72);
    }
}

// The top slab is laid over the front panel, then the drawers follow. The wide pieces start at x
// -10 and are W + 20 wide, which puts their side outlines outside the picture.
void table(Scene& sc, double y, Rgb top, Rgb front, double W, double H) {
    const std::string line = c(outline_of(front));
    std::string s;
    s += "<rect x=\"0\" y=\"" + n(y - 10) + "\" width=\"" + n(W) + "\" height=\"16\" fill=\"" + c(kit::darken(front, 0.4)) + "\" opacity=\"0.12\"/>";
    s += "<rect x=\"-10\" y=\"" + n(y) + "\" width=\"" + n(W + 20) + "\" height=\"" + n(H - y + 10) + "\" fill=\"" +
         sc.linear({{0, kit::lighten(front, 0.12)}, {1, kit::darken(front, 0.08)}}) + "\"/>";
    s += "<rect x=\"-10\" y=\"" + n(y) + "\" width=\"" + n(W + 20) + "\" height=\"52\" rx=\"14\" fill=\"" +
         sc.linear({{0, kit::lighten(top, 0.6)}, {0.6, kit::lighten(top, 0.2)}, {1, top}}) + "\" stroke=\"" + line +
         "\" stroke-width=\"4\"/>";
    s += "<rect x=\"12\" y=\"" + n(y + 8) + "\" width=\"" + n(W - 24) + "\" height=\"7\" rx=\"3.5\" fill=\"#fff\" opacity=\"0.65\"/>";
    // Drawers, mostly under the pickers but they make it furniture.
    const double dy = y + 84;
    // Three drawers and four gaps of 26 fill the width. For W 768 a drawer is (768 - 104) / 3 =
    // 221.3 wide; the left edges are 26, 273.3 and 520.7, and the last drawer ends at 742, again
    // 26 from the edge.
    const double dw = (W - 4 * 26) / 3;
    for (int i = 0; i < 3; ++i) {
        const double dx = 26 + i * (dw + 26);
        s += "<rect x=\"" + n(dx) + "\" y=\"" + n(dy) + "\" width=\"" + n(dw) + "\" height=\"150\" rx=\"22\" fill=\"" +
             c(kit::lighten(front, 0.16)) + "\" stroke=\"" + line + "\" stroke-width=\"3\" opacity=\"0.9\"/>";
        s += "<circle cx=\"" + n(dx + dw / 2) + "\" cy=\"" + n(dy + 28) + "\" r=\"9\" fill=\"" + c(kit::lighten(top, 0.5)) +
             "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    }
    sc << s + "\n";
}

void tablecloth(Scene& sc, double y, Rgb top, Rgb cloth, Rgb trim, double W, double H) {
    const std::string line = c(outline_of(cloth));
    std::vector<Stop> folds;
    // Thirteen stops alternate between dark and light, which gives six light folds and dark cloth
    // at both ends.
    for (int i = 0; i <= 12; ++i) folds.push_back({i / 12.0, i % 2 == 0 ? kit::darken(cloth, 0.08) : kit::lighten(cloth, 0.14)});
    std::string s;
    s += "<rect x=\"0\" y=\"" + n(y - 10) + "\" width=\"" + n(W) + "\" height=\"16\" fill=\"" + c(kit::darken(cloth, 0.4)) + "\" opacity=\"0.12\"/>";
    s += "<rect x=\"-10\" y=\"" + n(y + 20) + "\" width=\"" + n(W + 20) + "\" height=\"" + n(H - y) + "\" fill=\"" + sc.linear(folds, 0, 0, 1, 0) + "\"/>";
    // The same rectangle once more, shaded from top to bottom. A linear gradient runs in one
    // direction, so the folds and the fall of light need a layer each.
    s += "<rect x=\"-10\" y=\"" + n(y + 20) + "\" width=\"" + n(W + 20) + "\" height=\"" + n(H - y) + "\" fill=\"" +
         sc.linear({{0, kWhite, 0.12}, {1, {40, 0, 40}, 0.18}}) + "\"/>";
    s += "<rect x=\"-10\" y=\"" + n(y) + "\" width=\"" + n(W + 20) + "\" height=\"46\" rx=\"14\" fill=\"" +
         sc.linear({{0, kit::lighten(top, 0.6)}, {0.6, kit::lighten(top, 0.2)}, {1, top}}) + "\" stroke=\"" + line + "\" stroke-width=\"4\"/>";
    s += "<rect x=\"12\" y=\"" + n(y + 8) + "\" width=\"" + n(W - 24) + "\" height=\"7\" rx=\"3.5\" fill=\"#fff\" opacity=\"0.65\"/>";
    // Scalloped trim under the edge, a bead in every scallop.
    const int count = 14;
    const double sw = W / count;
    std::string scallops = "M-10 " + n(y + 44);
    // Each arc is a half circle of radius sw / 2, and sweep flag 0 makes it bulge downwards when
    // drawn from left to right. For W 768, sw is 54.9 and the lowest point is y + 44 + 27.4; the
    // beads are centred 8 below that.
    for (int i = 0; i < count; ++i) scallops += " L" + n(i * sw) + " " + n(y + 44) + " A" + n(sw / 2) + " " + n(sw / 2) + " 0 0 0 " + n((i + 1) * sw) + " " + n(y + 44);
    scallops += " L" + n(W + 10) + " " + n(y + 44) + " Z";
    s += "<path d=\"" + scallops + "\" fill=\"" + c(trim) + "\" stroke=\"" + c(outline_of(trim)) + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    for (int i = 0; i < count; ++i)
        s += "<circle cx=\"" + n((i + 0.5) * sw) + "\" cy=\"" + n(y + 44 + sw / 2 + 8) + "\" r=\"6\" fill=\"" + c(kit::lighten(trim, 0.3)) +
             "\" stroke=\"" + c(outline_of(trim)) + "\" stroke-width=\"2\"/>";
    sc << s + "\n";
}

// Strands hang in the middle of equal slots between x0 and x1. t enters squared, so they are
// shortest in the middle and longest at the sides. With count 5, lenMin 60 and lenMax 160 the
// outer ones have t -0.8 and 0.8 and a length of 60 + 100 * 0.64 = 124, before the random change
// of up to 12 either way.
void gem_strands(Scene& sc, double x0, double x1, double y, int count, double lenMin, double lenMax, const std::vector<Rgb>& gems,
                 kit::Rng& rng) {
    const std::string pearl = sc.radial({{0, kWhite}, {0.6, {255, 244, 250}}, {1, {214, 190, 214}}}, 0.5, 0.5, 0.5, 0.35, 0.3);
    std::string s;
    for (int i = 0; i < count; ++i) {
        const double x = x0 + (x1 - x0) * (i + 0.5) / count;
        const double t = 2 * (i + 0.5) / count - 1;
        const double len = lenMin + (lenMax - lenMin) * t * t + rng.range(-12, 12);
        s += "<path d=\"M" + n(x) + " " + n(y) + " L" + n(x) + " " + n(y + len) + "\" stroke=\"#fff\" stroke-width=\"2\" opacity=\"0.8\"/>";
        // Pearls stop where the gem begins, 10 short of the end. A strand of 100 gets them at 14,
        // 33, 52 and 71; the next, at 90, is no longer below the limit.
        for (double by = y + 14; by < y + len - 10; by += 19)
            s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(by) + "\" r=\"6\" fill=\"" + pearl + "\" stroke=\"#b79bcc\" stroke-width=\"1.5\"/>";
        const Rgb g = rng.pick(gems);
        const double gy = y + len;
        s += "<path d=\"M" + n(x) + " " + n(gy - 10) + " Q" + n(x + 19) + " " + n(gy + 16) + " " + n(x) + " " + n(gy + 32) + " Q" + n(x - 19) + " " +
             n(gy + 16) + " " + n(x) + " " + n(gy - 10) + " Z\" fill=\"" + c(g) + "\" stroke=\"" + c(outline_of(g)) + "\" stroke-width=\"2\"/>";
        s += "<circle cx=\"" + n(x - 4) + "\" cy=\"" + n(gy + 12) + "\" r=\"3.5\" fill=\"#fff\"/>";
    }
    sc << s + "\n";
}

// Bulbs sit in the middle of equal steps of t, so none hangs at the ends of the wire: four bulbs
// are at 0.125, 0.375, 0.625 and 0.875. Colours repeat in the given order, and the list must not
// be empty when there are bulbs, as its size is the divisor.
void fairy_lights(Scene& sc, double x0, double y0, double x1, double y1, double sag, int bulbs,
                  const std::vector<Rgb>& colours, Rgb wire, bool stars) {
    std::string s = "<path d=\"" + sag_d({x0, y0}, {x1, y1}, sag) + "\" fill=\"none\" stroke=\"" + c(wire) +
                    "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
    for (int k = 0; k < bulbs; ++k) {
        const Pt p = sag_point({x0, y0}, {x1, y1}, sag, (k + 0.5) / bulbs);
        const Rgb col = colours[static_cast<std::size_t>(k) % colours.size()];
        const double by = p.y + 12;
        // The glow depends on the colour alone, so bulbs of one colour share a gradient through
        // the cache.
        s += "<circle cx=\"" + n(p.x) + "\" cy=\"" + n(by) + "\" r=\"34\" fill=\"" +
             sc.radial({{0, kit::lighten(col, 0.3), 0.8}, {0.45, col, 0.32}, {1, col, 0}}) + "\"/>";
        s += "<rect x=\"" + n(p.x - 4) + "\" y=\"" + n(p.y - 1) + "\" width=\"8\" height=\"8\" rx=\"2\" fill=\"" + c(wire) + "\"/>";
        if (stars)
            s += "<path d=\"" + star_path(p.x, by + 4, 14, 0.5) + "\" fill=\"" + c(kit::lighten(col, 0.2)) + "\" stroke=\"" +
                 c(kit::darken(col, 0.1)) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>";
        else
            s += "<ellipse cx=\"" + n(p.x) + "\" cy=\"" + n(by + 4) + "\" rx=\"9\" ry=\"12\" fill=\"" + c(kit::lighten(col, 0.2)) +
                 "\" stroke=\"" + c(kit::darken(col, 0.1)) + "\" stroke-width=\"2\"/>";
        s += "<circle cx=\"" + n(p.x - 3) + "\" cy=\"" + n(by) + "\" r=\"3\" fill=\"#fff\"/>";
    }
    sc << s + "\n";
}

namespace {
// Outline of a frame, square-bottomed, with a round or arched top.
std::string frame_d(double x, double y, double w, double h, bool arch, double r) {
    // With an arch the top is a half circle of radius w / 2 that touches y, and r rounds just the
    // bottom corners. The straight sides run from y + w / 2 to y + h - r, so h has to be at least
    // w / 2 + r.
    if (arch) {
        const double rr = w / 2;
        return "M" + n(x) + " " + n(y + h - r) + " L" + n(x) + " " + n(y + rr) + " A" + n(rr) + " " + n(rr) + " 0 0 1 " +
               n(x + w) + " " + n(y + rr) + " L" + n(x + w) + " " + n(y + h - r) + " Q" + n(x + w) + " " + n(y + h) + " " +
               n(x + w - r) + " " + n(y + h) + " L" + n(x + r) + " " + n(y + h) + " Q" + n(x) + " " + n(y + h) + " " + n(x) +
               " " + n(y + h - r) + " Z";
    }
    // Without an arch r rounds all four corners, by quadratic curves whose controls are the true
    // corner points.
    return "M" + n(x + r) + " " + n(y) + " L" + n(x + w - r) + " " + n(y) + " Q" + n(x + w) + " " + n(y) + " " + n(x + w) +
           " " + n(y + r) + " L" + n(x + w) + " " + n(y + h - r) + " Q" + n(x + w) + " " + n(y + h) + " " + n(x + w - r) +
           " " + n(y + h) + " L" + n(x + r) + " " + n(y + h) + " Q" + n(x) + " " + n(y + h) + " " + n(x) + " " +
           n(y + h - r) + " L" + n(x) + " " + n(y + r) + " Q" + n(x) + " " + n(y) + " " + n(x + r) + " " + n(y) + " Z";
}
}  // namespace

// The glass is inset by 26 on all sides. In the arched form both half circles then share the
// centre y + w / 2, because the inner radius is also 26 smaller, so the frame keeps an even width
// round the top. Reflections are clipped to the glass, and the bulbs go on last.
void bulb_mirror(Scene& sc, double x, double y, double w, double h, Rgb frame, Rgb glass, bool arch) {
    const std::string line = c(outline_of(frame));
    const std::string outer = frame_d(x, y, w, h, arch, 40);
    const std::string inner = frame_d(x + 26, y + 26, w - 52, h - 52, arch, 22);
    const std::string clip = sc.define("c", "<clipPath id=\"@ID@\"><path d=\"" + inner + "\"/></clipPath>");
    std::string s;
    s += "<path d=\"" + outer + "\" fill=\"" + sc.linear({{0, kit::lighten(frame, 0.45)}, {1, frame}}) + "\" stroke=\"" + line +
         "\" stroke-width=\"4\"/>";
    s += "<path d=\"" + inner + "\" fill=\"" + sc.linear({{0, kit::lighten(glass, 0.6)}, {0.6, kit::lighten(glass, 0.3)}, {1, glass}}) +
         "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    // Reflections: two soft diagonal bands.
    s += "<g clip-path=\"url(#" + clip + ")\" fill=\"#fff\">";
    s += "<path d=\"M" + n(x + w * 0.12) + " " + n(y + h) + " L" + n(x + w * 0.62) + " " + n(y) + " L" + n(x + w * 0.78) + " " +
         n(y) + " L" + n(x + w * 0.28) + " " + n(y + h) + " Z\" opacity=\"0.22\"/>";
    s += "<path d=\"M" + n(x + w * 0.34) + " " + n(y + h) + " L" + n(x + w * 0.84) + " " + n(y) + " L" + n(x + w * 0.88) + " " +
         n(y) + " L" + n(x + w * 0.38) + " " + n(y + h) + " Z\" opacity=\"0.28\"/>";
    s += "</g>";
    // Bulbs on the frame's middle line.
    std::vector<Pt> at;
    // The 13 is half the frame width of 26 and has to follow if the inset of the glass changes.
    const double fx0 = x + 13, fx1 = x + w - 13, fy1 = y + h - 13;
    const double topY = arch ? y + w / 2 : y + 13;
    // Spacing aims at about 78 units. With y 0, w 300, h 500 and an arch, topY is 150 and fy1 is
    // 487, so 337 / 78 gives 4 steps; the bulbs run from 451 up to 150, 75.25 apart, five on a
    // side.
    const int side = std::max(2, static_cast<int>((fy1 - topY) / 78));
    for (int i = 0; i <= side; ++i) {
        const double yy = fy1 - 36 - (fy1 - 36 - topY) * i / side;
        at.push_back({fx0, yy});
        at.push_back({fx1, yy});
    }
    if (arch) {
        const double r = w / 2 - 13;
        const int k = std::max(3, static_cast<int>(kPi * r / 78));
        // Angles from 180 to 360 degrees cover the upper half, as y grows downwards. Both ends are
        // left out because the side rows already have bulbs there. For w 300 the radius is 137 and
        // k is 5, which adds four bulbs 36 degrees apart.
        for (int i = 1; i < k; ++i) {
            const double a = kPi + kPi * i / k;
            at.push_back({x + w / 2 + r * std::cos(a), y + w / 2 + r * std::sin(a)});
        }
    } else {
        const int k = std::max(2, static_cast<int>((fx1 - fx0) / 78));
        // The side rows end in the top corners, so the row between them leaves out both ends.
        for (int i = 1; i < k; ++i) at.push_back({fx0 + (fx1 - fx0) * i / k, y + 13});
    }
    const Rgb warm{255, 240, 170};
    const std::string glow = sc.radial({{0, warm, 0.85}, {0.5, warm, 0.3}, {1, warm, 0}});
    // All glows come before the first bulb, so that no glow lies over a neighbouring bulb.
    for (const auto& p : at) s += "<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"26\" fill=\"" + glow + "\"/>";
    for (const auto& p : at) {
        s += "<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"10\" fill=\"#fffbe3\" stroke=\"#f0b93c\" stroke-width=\"2.5\"/>";
        s += "<circle cx=\"" + n(p.x - 3) + "\" cy=\"" + n(p.y - 3) + "\" r=\"3\" fill=\"#fff\"/>";
    }
    sc << s + "\n";
}

// x, y, w and h describe the glass. The frame reaches 18 further out, and the sill 40 further to
// both sides and down to y + h + 36.
void window_view(Scene& sc, double x, double y, double w, double h, Rgb frame) {
    const std::string line = c(outline_of(frame));
    const std::string glassD = frame_d(x, y, w, h, true, 10);
    const std::string clip = sc.define("c", "<clipPath id=\"@ID@\"><path d=\"" + glassD + "\"/></clipPath>");
    std::string s;
    s += "<path d=\"" + frame_d(x - 18, y - 18, w + 36, h + 36, true, 18) + "\" fill=\"" + c(kit::lighten(frame, 0.35)) +
         "\" stroke=\"" + line + "\" stroke-width=\"4\"/>";
    s += "<path d=\"" + glassD + "\" fill=\"" + sc.linear({{0, {186, 228, 255}}, {0.7, {226, 245, 255}}, {1, {240, 252, 255}}}) + "\"/>";
    s += "<g clip-path=\"url(#" + clip + ")\">";
    s += "<circle cx=\"" + n(x + w * 0.72) + "\" cy=\"" + n(y + h * 0.3) + "\" r=\"" + n(w * 0.12) + "\" fill=\"#fff6c4\" opacity=\"0.9\"/>";
    // Appends straight to s, so it has to be called while the clipped group is open. k scales the
    // cloud about (cx, cy).
    auto cloud = [&](double cx, double cy, double k) {
        s += "<g fill=\"#fff\" opacity=\"0.92\">";
        s += "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" rx=\"" + n(40 * k) + "\" ry=\"" + n(16 * k) + "\"/>";
        s += "<circle cx=\"" + n(cx - 14 * k) + "\" cy=\"" + n(cy - 10 * k) + "\" r=\"" + n(16 * k) + "\"/>";
        s += "<circle cx=\"" + n(cx + 10 * k) + "\" cy=\"" + n(cy - 14 * k) + "\" r=\"" + n(20 * k) + "\"/>";
        s += "</g>";
    };
    cloud(x + w * 0.3, y + h * 0.35, 1.1);
    cloud(x + w * 0.78, y + h * 0.56, 0.8);
    // The T command mirrors the last control about the point where the curves meet, so the hill
    // rises left of 0.6 * w and dips right of it without a kink. The path runs 10 units past the
    // glass, and the clip trims it.
    s += "<path d=\"M" + n(x - 10) + " " + n(y + h * 0.86) + " Q" + n(x + w * 0.3) + " " + n(y + h * 0.7) + " " + n(x + w * 0.6) +
         " " + n(y + h * 0.84) + " T" + n(x + w + 10) + " " + n(y + h * 0.8) + " L" + n(x + w + 10) + " " + n(y + h + 10) + " L" +
         n(x - 10) + " " + n(y + h + 10) + " Z\" fill=\"#bdf0d2\"/>";
    s += "<path d=\"M" + n(x - 10) + " " + n(y + h * 0.93) + " Q" + n(x + w * 0.5) + " " + n(y + h * 0.8) + " " + n(x + w + 10) +
         " " + n(y + h * 0.94) + " L" + n(x + w + 10) + " " + n(y + h + 10) + " L" + n(x - 10) + " " + n(y + h + 10) +
         " Z\" fill=\"#9fe3bd\"/>";
    s += "</g>";
    // Drawn after the group is closed; inside it the clip would cut off the outer half of the
    // line.
    s += "<path d=\"" + glassD + "\" fill=\"none\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    // Glazing bars, light so they do not fight the hand in front.
    const std::string bar = c(kit::lighten(frame, 0.5));
    s += "<rect x=\"" + n(x + w / 2 - 5) + "\" y=\"" + n(y) + "\" width=\"10\" height=\"" + n(h) + "\" fill=\"" + bar + "\" opacity=\"0.9\"/>";
    s += "<rect x=\"" + n(x) + "\" y=\"" + n(y + h * 0.55) + "\" width=\"" + n(w) + "\" height=\"10\" fill=\"" + bar + "\" opacity=\"0.9\"/>";
    // Sill.
    s += "<rect x=\"" + n(x - 40) + "\" y=\"" + n(y + h + 14) + "\" width=\"" + n(w + 80) + "\" height=\"22\" rx=\"9\" fill=\"" +
         sc.linear({{0, kit::lighten(frame, 0.55)}, {1, frame}}) + "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    sc << s + "\n";
}

// The leaves grow from y -56 and come first, so that the pot and its rim, from -66 to -48, cover
// their lower ends. kind 0 gives blades, 1 round leaves, and any other value the rosette.
void potted_plant(Scene& sc, double x, double base, double s, Rgb pot, int kind) {
    const Rgb leaf{102, 204, 120}, leafDark{52, 160, 98};
    const std::string leafFill = sc.linear({{0, {150, 234, 150}}, {1, leaf}});
    const std::string leafLine = c(kit::darken(leafDark, 0.15));
    std::string o = "<g " + tr(x, base, s) + ">";
    if (kind == 0) {  // upright pointed blades
        // ang and len belong together by index. A blade is drawn upright with its tip len above y
        // -56 and then turned about (0, -56): the middle one reaches y -276, and the first leans
        // 26 degrees to the left.
        const double ang[] = {-26, -12, 0, 13, 27};
        const double len[] = {150, 190, 220, 180, 140};
        for (int i = 0; i < 5; ++i)
            o += "<path d=\"M-10 -56 Q-22 " + n(-56 - len[i] * 0.55) + " 0 " + n(-56 - len[i]) + " Q22 " + n(-56 - len[i] * 0.55) +
                 " 10 -56 Z\" transform=\"rotate(" + n(ang[i]) + " 0 -56)\" fill=\"" + leafFill + "\" stroke=\"" + leafLine +
                 "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    } else if (kind == 1) {  // round leaves on stems
        const double lx[] = {-52, -20, 16, 50, -36, 34, 0};
        const double ly[] = {-130, -170, -182, -140, -96, -100, -120};
        // Stems are drawn before the first leaf, so none crosses a leaf. The control lies 0.3 of
        // the way across at half the height, so a stem rises steeply and then leans out: the first
        // ends at (-52, -130) with its control at (-15.6, -93).
        for (int i = 0; i < 7; ++i) {
            o += "<path d=\"M0 -56 Q" + n(lx[i] * 0.3) + " " + n((ly[i] - 56) / 2) + " " + n(lx[i]) + " " + n(ly[i]) +
                 "\" fill=\"none\" stroke=\"" + leafLine + "\" stroke-width=\"4\"/>";
        }
        for (int i = 0; i < 7; ++i) {
            // Radii cycle through 30, 27 and 24. The tilt is 0.6 degrees per unit of distance from
            // the middle, so the leaf at -52 is turned by -31.2 degrees; the vein repeats the
            // rotation to stay on its leaf.
            const double r = 30 - (i % 3) * 3;
            o += "<ellipse cx=\"" + n(lx[i]) + "\" cy=\"" + n(ly[i]) + "\" rx=\"" + n(r) + "\" ry=\"" + n(r * 0.8) + "\" transform=\"rotate(" +
                 n(lx[i] * 0.6) + " " + n(lx[i]) + " " + n(ly[i]) + ")\" fill=\"" + leafFill + "\" stroke=\"" + leafLine + "\" stroke-width=\"3\"/>";
            o += "<path d=\"M" + n(lx[i] - r * 0.6) + " " + n(ly[i]) + " L" + n(lx[i] + r * 0.6) + " " + n(ly[i]) +
                 "\" stroke=\"" + leafLine + "\" stroke-width=\"2\" opacity=\"0.5\" transform=\"rotate(" + n(lx[i] * 0.6) + " " +
                 n(lx[i]) + " " + n(ly[i]) + ")\"/>";
        }
    } else {  // succulent rosette
        for (int ring = 0; ring < 2; ++ring)
            for (int i = 0; i < 7; ++i) {
                // Seven petals are spread over the upper half circle, the first at -180 + 180 *
                // 0.5 / 7 = -167.1 degrees. A petal is drawn pointing up, which is -90, so 90 is
                // added for the rotation. The second ring is shorter, lies on top and is moved by
                // half a step.
                const double a = -180 + 180.0 * (i + 0.5 + ring * 0.5) / 7;
                const double l = ring == 0 ? 58 : 40;
                o += "<path d=\"M-9 0 Q-12 " + n(-l * 0.6) + " 0 " + n(-l) + " Q12 " + n(-l * 0.6) + " 9 0 Z\" transform=\"translate(0 -56) rotate(" +
                     n(a + 90) + ")\" fill=\"" + (ring == 0 ? leafFill : c({170, 236, 186})) + "\" stroke=\"" + leafLine + "\" stroke-width=\"3\"/>";
            }
        o += "<circle cx=\"0\" cy=\"-60\" r=\"8\" fill=\"#ffb3d1\" stroke=\"#e0709f\" stroke-width=\"2\"/>";
    }
    const std::string potLine = c(outline_of(pot));
    o += "<path d=\"M-40 -56 L40 -56 L32 -4 Q31 0 27 0 L-27 0 Q-31 0 -32 -4 Z\" fill=\"" +
         sc.linear({{0, kit::darken(pot, 0.1)}, {0.4, kit::lighten(pot, 0.3)}, {1, kit::darken(pot, 0.15)}}, 0, 0, 1, 0) +
         "\" stroke=\"" + potLine + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    o += "<rect x=\"-46\" y=\"-66\" width=\"92\" height=\"18\" rx=\"7\" fill=\"" + c(kit::lighten(pot, 0.25)) + "\" stroke=\"" + potLine + "\" stroke-width=\"3\"/>";
    o += "<path d=\"" + heart_path(0, -28, 18) + "\" fill=\"#fff\" opacity=\"0.85\"/>";
    o += "</g>\n";
    sc << o;
}

// y is the hook, and the pot's rim hangs 0.35 * len below it. Vines are measured from the rim and
// the longest is 0.95 * len, so the plant reaches 1.3 * len below the hook: 260 for len 200. The
// pot is drawn later and covers the upper ends of the vines.
void hanging_plant(Scene& sc, double x, double y, double len, Rgb pot) {
    const std::string leafLine = "#2f9a63";
    const double py = y + len * 0.35;
    std::string s;
    s += "<path d=\"M" + n(x) + " " + n(y) + " L" + n(x - 34) + " " + n(py) + " M" + n(x) + " " + n(y) + " L" + n(x + 34) + " " + n(py) +
         "\" stroke=\"#c79a6a\" stroke-width=\"3\" fill=\"none\"/>";
    // Vines.
    const double vx[] = {-30, -8, 14, 34};
    const double vl[] = {0.95, 0.7, 0.85, 0.6};
    for (int v = 0; v < 4; ++v) {
        const double x0 = x + vx[v], y0 = py + 10, y1 = py + len * vl[v];
        s += "<path d=\"M" + n(x0) + " " + n(y0) + " Q" + n(x0 + (v % 2 ? 16 : -16)) + " " + n((y0 + y1) / 2) + " " + n(x0) + " " + n(y1) +
             "\" stroke=\"" + leafLine + "\" stroke-width=\"3\" fill=\"none\"/>";
        for (double yy = y0 + 22; yy < y1; yy += 30) {
            // Leaves alternate sides: they come every 30 units starting at 22, so the quotient is
            // 0.73, 1.73, 2.73 and so on, and its remainder by 2 is below and above 1 in turn.
            const double side = std::fmod((yy - y0) / 30, 2.0) < 1 ? -1 : 1;
            const double t = (yy - y0) / (y1 - y0);
            // The x of the vine at this height, using the same bend of 16 as the path above. It
            // works because the control is at half height, which makes y even in t; half way down
            // the vine is 16 * 2 * 0.25 = 8 units aside.
            const double cx = x0 + (v % 2 ? 16 : -16) * 2 * t * (1 - t);
            s += "<ellipse cx=\"" + n(cx + side * 10) + "\" cy=\"" + n(yy) + "\" rx=\"11\" ry=\"7\" transform=\"rotate(" + n(side * 30) +
                 " " + n(cx + side * 10) + " " + n(yy) + ")\" fill=\"#86dd8e\" stroke=\"" + leafLine + "\" stroke-width=\"2\"/>";
        }
    }
    const std::string potLine = c(outline_of(pot));
    s += "<path d=\"M" + n(x - 44) + " " + n(py) + " L" + n(x + 44) + " " + n(py) + " Q" + n(x + 40) + " " + n(py + 46) + " " + n(x) + " " +
         n(py + 46) + " Q" + n(x - 40) + " " + n(py + 46) + " " + n(x - 44) + " " + n(py) + " Z\" fill=\"" +
         sc.linear({{0, kit::darken(pot, 0.1)}, {0.4, kit::lighten(pot, 0.3)}, {1, kit::darken(pot, 0.15)}}, 0, 0, 1, 0) +
         "\" stroke=\"" + potLine + "\" stroke-width=\"3\"/>";
    s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"5\" fill=\"#c79a6a\"/>";
    sc << s + "\n";
}

// Both sides use the drawing of the left curtain. For the right one x becomes 768 - x, tie-back
// included, so it lines up with the right edge of a picture 768 units wide.
void curtain(Scene& sc, bool left, double w, double h, double tie, Rgb cloth, Rgb tieColour) {
    std::vector<Stop> folds;
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        folds.push_back({t, i % 2 == 0 ? kit::darken(cloth, 0.12) : kit::lighten(cloth, 0.22)});
    }
    const std::string line = c(outline_of(cloth));
    // The inner edge goes from w at the top in to 0.46 * w at the height tie and out again to 1.02
    // * w at h.
    const std::string d = "M-10 -10 L" + n(w) + " -10 C" + n(w * 0.96) + " " + n(tie * 0.5) + " " + n(w * 0.58) + " " + n(tie * 0.86) +
                          " " + n(w * 0.46) + " " + n(tie) + " C" + n(w * 0.62) + " " + n(tie + (h - tie) * 0.35) + " " + n(w * 0.98) +
                          " " + n(h - 80) + " " + n(w * 1.02) + " " + n(h) + " L-10 " + n(h) + " Z";
    std::string s = "<g" + std::string(left ? "" : " transform=\"translate(768 0) scale(-1 1)\"") + ">";
    s += "<path d=\"" + d + "\" fill=\"" + sc.linear(folds, 0, 0, 1, 0) + "\" stroke=\"" + line + "\" stroke-width=\"4\"/>";
    s += "<path d=\"" + d + "\" fill=\"" + sc.linear({{0, kWhite, 0.18}, {0.5, kWhite, 0}, {1, {40, 0, 40}, 0.15}}) + "\"/>";
    // Tie-back: a band round the gathered cloth, a cord and a tassel.
    const double tx = w * 0.46;
    const std::string tieLine = c(outline_of(tieColour));
    s += "<rect x=\"-12\" y=\"" + n(tie - 12) + "\" width=\"" + n(tx + 20) + "\" height=\"24\" rx=\"12\" fill=\"" +
         sc.linear({{0, kit::lighten(tieColour, 0.4)}, {0.5, tieColour}, {1, kit::darken(tieColour, 0.15)}}) + "\" stroke=\"" + tieLine +
         "\" stroke-width=\"3\"/>";
    s += "<path d=\"M" + n(tx + 2) + " " + n(tie + 8) + " Q" + n(tx + 14) + " " + n(tie + 30) + " " + n(tx + 6) + " " + n(tie + 48) +
         "\" fill=\"none\" stroke=\"" + tieLine + "\" stroke-width=\"4\"/>";
    s += "<circle cx=\"" + n(tx + 6) + "\" cy=\"" + n(tie + 52) + "\" r=\"9\" fill=\"" + c(kit::lighten(tieColour, 0.2)) + "\" stroke=\"" +
         tieLine + "\" stroke-width=\"3\"/>";
    s += "<path d=\"M" + n(tx + 1) + " " + n(tie + 60) + " L" + n(tx - 8) + " " + n(tie + 100) + " Q" + n(tx + 6) + " " + n(tie + 106) + " " +
         n(tx + 20) + " " + n(tie + 100) + " L" + n(tx + 11) + " " + n(tie + 60) + " Z\" fill=\"" + c(tieColour) + "\" stroke=\"" + tieLine +
         "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    s += "</g>\n";
    sc << s;
}

// swags has to be at least 1, since the width is divided by it. The tails are drawn last to cover
// the joints between swags.
void valance(Scene& sc, double y, double depth, int swags, Rgb cloth, Rgb fringe, double W) {
    const std::string line = c(outline_of(cloth));
    const double sw = W / swags;
    std::string s;
    std::vector<Stop> pleats;
    // Six steps for each swag keep the total even, so both ends are dark: 4 swags give 25 stops.
    for (int i = 0; i <= swags * 6; ++i)
        pleats.push_back({static_cast<double>(i) / (swags * 6), i % 2 == 0 ? kit::darken(cloth, 0.1) : kit::lighten(cloth, 0.18)});
    s += "<rect x=\"-10\" y=\"-10\" width=\"" + n(W + 20) + "\" height=\"" + n(y + 10) + "\" fill=\"" + sc.linear(pleats, 0, 0, 1, 0) + "\"/>";
    s += "<rect x=\"-10\" y=\"" + n(y - 22) + "\" width=\"" + n(W + 20) + "\" height=\"18\" fill=\"" + c(kit::lighten(cloth, 0.3)) +
         "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    for (int i = 0; i < swags; ++i) {
        const double x0 = i * sw, x1 = x0 + sw;
        const std::string d = "M" + n(x0) + " " + n(y - 4) + " Q" + n((x0 + x1) / 2) + " " + n(y + 2 * depth) + " " + n(x1) + " " + n(y - 4);
        s += "<path d=\"" + d + " Z\" fill=\"" + sc.linear({{0, cloth}, {0.7, kit::lighten(cloth, 0.25)}, {1, kit::darken(cloth, 0.05)}}) +
             "\" stroke=\"" + line + "\" stroke-width=\"4\"/>";
        s += "<path d=\"M" + n(x0 + sw * 0.15) + " " + n(y + depth * 0.15) + " Q" + n((x0 + x1) / 2) + " " + n(y + depth * 1.2) + " " +
             n(x1 - sw * 0.15) + " " + n(y + depth * 0.15) + "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"4\" opacity=\"0.35\" stroke-linecap=\"round\"/>";
        // k leaves out 0 and 12, where the tails of the next loop will hang. The beads are set 7
        // below the curve so that they hang from the edge of the swag.
        for (int k = 1; k < 12; ++k) {
            const Pt p = sag_point({x0, y - 4}, {x1, y - 4}, depth, k / 12.0);
            s += "<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y + 7) + "\" r=\"6\" fill=\"" + c(fringe) + "\" stroke=\"" + c(outline_of(fringe)) +
                 "\" stroke-width=\"2\"/>";
        }
    }
    // Runs up to and including swags: four swags have five tails, at the three joints and at both
    // sides of the picture.
    for (int i = 0; i <= swags; ++i) {
        const double x = i * sw;
        s += "<path d=\"M" + n(x - 8) + " " + n(y) + " L" + n(x - 13) + " " + n(y + 48) + " L" + n(x + 13) + " " + n(y + 48) + " L" + n(x + 8) +
             " " + n(y) + " Z\" fill=\"" + c(fringe) + "\" stroke=\"" + c(outline_of(fringe)) + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
        s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y - 2) + "\" r=\"12\" fill=\"" + c(kit::lighten(fringe, 0.25)) + "\" stroke=\"" +
             c(outline_of(fringe)) + "\" stroke-width=\"3\"/>";
    }
    sc << s + "\n";
}

void pearl_swag(Scene& sc, double x0, double x1, double y, double sag, double r, Rgb pearl) {
    const std::string fill = sc.radial({{0, kWhite}, {0.6, pearl}, {1, kit::darken(pearl, 0.18)}}, 0.5, 0.5, 0.5, 0.35, 0.3);
    // An estimate of the string's length, not the exact value. A span of 100 with sag 26 gives
    // 112.7 * 1.05 + 5 = 123.3. Pearls of radius 6 are to be 2.15 * 6 = 12.9 apart, which makes 9
    // steps and 10 pearls. r has to be above 0.
    const double len = std::hypot(x1 - x0, 2 * sag) * 1.05 + std::abs(x1 - x0) * 0.05;
    const int count = std::max(3, static_cast<int>(len / (2.15 * r)));
    std::string s;
    // Both ends count, so there is one pearl more than steps and never fewer than four. Steps are
    // equal in x, which spreads the pearls more widely where the string is steep.
    for (int k = 0; k <= count; ++k) {
        const Pt p = sag_point({x0, y}, {x1, y}, sag, static_cast<double>(k) / count);
        s += "<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"" + n(r) + "\" fill=\"" + fill + "\" stroke=\"" +
             c(kit::darken(pearl, 0.3)) + "\" stroke-width=\"1.5\"/>";
    }
    sc << s + "\n";
}

// The main sizes follow from w: with w 200 the body is 84 high and the sides of the lid rise 100
// above it. Painting goes from back to front, and the body comes after the velvet to hide its
// lower half.
void jewel_box(Scene& sc, double x, double base, double w, Rgb box, Rgb velvet, Rgb gold) {
    const double h = w * 0.42, lidH = w * 0.5;
    const double l = x - w / 2, r = x + w / 2, top = base - h;
    const std::string line = c(outline_of(box));
    const std::string goldFill = sc.linear({{0, kit::lighten(gold, 0.45)}, {0.5, gold}, {1, kit::darken(gold, 0.2)}});
    const std::string goldLine = c(outline_of(gold));
    std::string s;
    s += "<ellipse cx=\"" + n(x) + "\" cy=\"" + n(base + 4) + "\" rx=\"" + n(w * 0.56) + "\" ry=\"10\" fill=\"#3b1846\" opacity=\"0.15\"/>";
    // Open lid leaning back, with a little mirror.
    s += "<path d=\"M" + n(l + 6) + " " + n(top) + " L" + n(l + 16) + " " + n(top - lidH) + " Q" + n(x) + " " + n(top - lidH - 30) + " " +
         n(r - 16) + " " + n(top - lidH) + " L" + n(r - 6) + " " + n(top) + " Z\" fill=\"" +
         sc.linear({{0, kit::lighten(box, 0.25)}, {1, box}}) + "\" stroke=\"" + line + "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>";
    s += "<path d=\"M" + n(l + 24) + " " + n(top - 8) + " L" + n(l + 32) + " " + n(top - lidH + 12) + " Q" + n(x) + " " + n(top - lidH - 12) +
         " " + n(r - 32) + " " + n(top - lidH + 12) + " L" + n(r - 24) + " " + n(top - 8) + " Z\" fill=\"" +
         sc.linear({{0, {240, 250, 255}}, {1, {200, 225, 250}}}) + "\" stroke=\"" + goldLine + "\" stroke-width=\"3\"/>";
    s += "<path d=\"M" + n(l + 44) + " " + n(top - 14) + " L" + n(x - 4) + " " + n(top - lidH + 4) + "\" stroke=\"#fff\" stroke-width=\"8\" opacity=\"0.6\" stroke-linecap=\"round\"/>";
    // Velvet inside, treasures peeping out.
    s += "<rect x=\"" + n(l + 8) + "\" y=\"" + n(top - 12) + "\" width=\"" + n(w - 16) + "\" height=\"26\" rx=\"10\" fill=\"" + c(velvet) + "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    const Rgb gems[] = {{255, 92, 160}, {90, 200, 250}, {255, 214, 80}, {160, 110, 240}};
    for (int i = 0; i < 4; ++i) {
        const double gx = l + w * (0.2 + 0.2 * i), gy = top - 14 - (i % 2) * 8;
        if (i % 2 == 0)
            s += "<path d=\"M" + n(gx) + " " + n(gy - 12) + " L" + n(gx + 11) + " " + n(gy) + " L" + n(gx) + " " + n(gy + 12) + " L" + n(gx - 11) +
                 " " + n(gy) + " Z\" fill=\"" + c(gems[i]) + "\" stroke=\"" + c(outline_of(gems[i])) + "\" stroke-width=\"2.5\"/>";
        else
            s += "<circle cx=\"" + n(gx) + "\" cy=\"" + n(gy) + "\" r=\"10\" fill=\"" + c(gems[i]) + "\" stroke=\"" + c(outline_of(gems[i])) + "\" stroke-width=\"2.5\"/>";
        s += "<circle cx=\"" + n(gx - 3) + "\" cy=\"" + n(gy - 3) + "\" r=\"2.5\" fill=\"#fff\"/>";
    }
    // Box body.
    s += "<rect x=\"" + n(l) + "\" y=\"" + n(top) + "\" width=\"" + n(w) + "\" height=\"" + n(h) + "\" rx=\"12\" fill=\"" +
         sc.linear({{0, kit::lighten(box, 0.2)}, {1, kit::darken(box, 0.1)}}) + "\" stroke=\"" + line + "\" stroke-width=\"4\"/>";
    s += "<rect x=\"" + n(l) + "\" y=\"" + n(top + 8) + "\" width=\"" + n(w) + "\" height=\"10\" fill=\"" + goldFill + "\" stroke=\"" + goldLine + "\" stroke-width=\"2\"/>";
    s += "<rect x=\"" + n(x - 13) + "\" y=\"" + n(top + 4) + "\" width=\"26\" height=\"30\" rx=\"6\" fill=\"" + goldFill + "\" stroke=\"" + goldLine + "\" stroke-width=\"2.5\"/>";
    s += "<path d=\"" + heart_path(x, top + h * 0.64, 22) + "\" fill=\"#fff\" opacity=\"0.6\"/>";
    for (double fx : {l + 14, r - 14})
        s += "<circle cx=\"" + n(fx) + "\" cy=\"" + n(base + 2) + "\" r=\"8\" fill=\"" + goldFill + "\" stroke=\"" + goldLine + "\" stroke-width=\"2\"/>";
    // The box has to reach the scene before the next call, because pearl_swag appends to the scene
    // on its own; the other way round the box would cover the pearls.
    sc << s + "\n";
    // A pearl string spilling over the front edge.
    pearl_swag(sc, l + w * 0.3, l + w * 0.72, top - 4, 26, 6, {250, 244, 236});
}

// The stand is drawn in local units through the transform, the necklace afterwards in scene units,
// so its positions are local ones multiplied by s. If the neck moves in the path, the 224 below
// has to move with it.
void bust(Scene& sc, double x, double base, double s, Rgb velvet, Rgb beads, int pendant) {
    const std::string line = c(outline_of(velvet));
    std::string o = "<g " + tr(x, base, s) + ">";
    o += "<ellipse cx=\"0\" cy=\"2\" rx=\"64\" ry=\"12\" fill=\"#3b1846\" opacity=\"0.15\"/>";
    o += "<path d=\"M-46 0 Q-46 -18 0 -20 Q46 -18 46 0 Z\" fill=\"" + sc.linear({{0, kit::lighten(velvet, 0.3)}, {1, velvet}}) +
         "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    o += "<rect x=\"-8\" y=\"-100\" width=\"16\" height=\"82\" fill=\"" + c(kit::darken(velvet, 0.1)) + "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    o += "<path d=\"M-22 -300 Q-22 -312 0 -312 Q22 -312 22 -300 L24 -232 Q26 -214 58 -206 Q96 -198 100 -176 Q100 -150 74 -126 Q44 -100 0 -98 Q-44 -100 -74 -126 Q-100 -150 -100 -176 Q-96 -198 -58 -206 Q-26 -214 -24 -232 Z\" fill=\"" +
         sc.radial({{0, kit::lighten(velvet, 0.4)}, {0.7, velvet}, {1, kit::darken(velvet, 0.15)}}, 0.42, 0.4, 0.62) + "\" stroke=\"" + line +
         "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>";
    o += "<ellipse cx=\"0\" cy=\"-306\" rx=\"18\" ry=\"5\" fill=\"" + c(kit::lighten(velvet, 0.3)) + "\"/>";
    o += "<path d=\"M-12 -292 L-13 -240 M-66 -192 Q-86 -182 -84 -162\" stroke=\"#fff\" stroke-width=\"6\" opacity=\"0.35\" stroke-linecap=\"round\" fill=\"none\"/>";
    o += "</g>\n";
    sc << o;
    // Necklace drawn in scene units so the beads stay round.
    const Pt a{x - 25 * s, base - 224 * s}, b{x + 25 * s, base - 224 * s};
    const double sag = 30 * s;
    const std::string bead = sc.radial({{0, kit::lighten(beads, 0.7)}, {0.6, beads}, {1, kit::darken(beads, 0.2)}}, 0.5, 0.5, 0.5, 0.35, 0.3);
    std::string nk;
    for (int k = 0; k <= 12; ++k) {
        const Pt p = sag_point(a, b, sag, k / 12.0);
        nk += "<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"" + n(5.2 * s) + "\" fill=\"" + bead + "\" stroke=\"" +
              c(outline_of(beads)) + "\" stroke-width=\"1.5\"/>";
    }
    // The lowest bead hangs sag below the ends, and the pendant is centred 14 * s below that, so
    // at base - 180 * s in all.
    const double px = x, py = base - 224 * s + sag + 14 * s;
    // 0 is a pink heart, 1 a blue diamond and any other value a purple star. Colour and shape are
    // chosen in separate places and have to agree.
    const Rgb gem = pendant == 0 ? Rgb{255, 90, 150} : pendant == 1 ? Rgb{90, 200, 250} : Rgb{160, 110, 240};
    const std::string gemLine = c(outline_of(gem));
    if (pendant == 0)
        nk += "<path d=\"" + heart_path(px, py, 26 * s) + "\" fill=\"" + c(gem) + "\" stroke=\"" + gemLine + "\" stroke-width=\"2.5\"/>";
    else if (pendant == 1)
        nk += "<path d=\"M" + n(px) + " " + n(py - 14 * s) + " L" + n(px + 12 * s) + " " + n(py) + " L" + n(px) + " " + n(py + 16 * s) + " L" +
              n(px - 12 * s) + " " + n(py) + " Z\" fill=\"" + c(gem) + "\" stroke=\"" + gemLine + "\" stroke-width=\"2.5\"/>";
    else
        nk += "<path d=\"" + star_path(px, py, 15 * s, 0.5) + "\" fill=\"" + c(gem) + "\" stroke=\"" + gemLine + "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>";
    nk += "<circle cx=\"" + n(px - 3 * s) + "\" cy=\"" + n(py - 3 * s) + "\" r=\"" + n(2.5 * s) + "\" fill=\"#fff\"/>";
    sc << nk + "\n";
}

void ring_cone(Scene& sc, double x, double base, double s, Rgb cone, Rgb gem) {
    const std::string line = c(outline_of(cone));
    std::string o = "<g " + tr(x, base, s) + ">";
    o += "<ellipse cx=\"0\" cy=\"0\" rx=\"36\" ry=\"9\" fill=\"" + c(kit::darken(cone, 0.1)) + "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    o += "<path d=\"M-24 -4 L-4 -96 Q0 -104 4 -96 L24 -4 Z\" fill=\"" +
         sc.linear({{0, kit::darken(cone, 0.1)}, {0.4, kit::lighten(cone, 0.35)}, {1, kit::darken(cone, 0.12)}}, 0, 0, 1, 0) +
         "\" stroke=\"" + line + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    for (double ry : {-34.0, -62.0}) {
        // The cone's half width goes from 24 at y -4 to 4 at y -96, so it shrinks by 20 over 92
        // units; the extra 4 lets the ring stand clear of it. This gives 21.5 at -34 and 15.4 at
        // -62.
        const double hw = 24 - (-ry - 4) * 20 / 92 + 4;
        o += "<ellipse cx=\"0\" cy=\"" + n(ry) + "\" rx=\"" + n(hw) + "\" ry=\"5\" fill=\"none\" stroke=\"#f2c14e\" stroke-width=\"5\"/>";
        o += "<ellipse cx=\"0\" cy=\"" + n(ry) + "\" rx=\"" + n(hw) + "\" ry=\"5\" fill=\"none\" stroke=\"#fff3c2\" stroke-width=\"1.5\"/>";
    }
    o += "<path d=\"M0 -48 L9 -39 L0 -28 L-9 -39 Z\" fill=\"" + c(gem) + "\" stroke=\"" + c(outline_of(gem)) + "\" stroke-width=\"2\"/>";
    o += "<circle cx=\"0\" cy=\"-76\" r=\"7\" fill=\"" + c(kit::lighten(gem, 0.3)) + "\" stroke=\"" + c(outline_of(gem)) + "\" stroke-width=\"2\"/>";
    o += "</g>\n";
    sc << o;
}

// Pieces overlap so that no gap shows: the stopper ends at -82 over a neck that starts at -86, and
// the glass starts at -72 over a neck that ends at -70. The bottle is 120 * s high.
void perfume(Scene& sc, double x, double base, double s, Rgb glass, Rgb cap) {
    const std::string line = c(outline_of(glass));
    std::string o = "<g " + tr(x, base, s) + ">";
    o += "<rect x=\"-10\" y=\"-86\" width=\"20\" height=\"16\" rx=\"3\" fill=\"#f2c14e\" stroke=\"#b07a1e\" stroke-width=\"2.5\"/>";
    o += "<path d=\"M0 -120 L16 -100 L0 -82 L-16 -100 Z\" fill=\"" + c(cap) + "\" stroke=\"" + c(outline_of(cap)) + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    o += "<path d=\"M-12 -72 L12 -72 Q40 -64 40 -34 Q40 0 0 0 Q-40 0 -40 -34 Q-40 -64 -12 -72 Z\" fill=\"" +
         sc.linear({{0, kit::lighten(glass, 0.6)}, {1, glass}}) + "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    o += "<path d=\"M-32 -30 Q0 -40 32 -30 Q32 -6 0 -6 Q-32 -6 -32 -30 Z\" fill=\"" + c(kit::darken(glass, 0.08)) + "\" opacity=\"0.6\"/>";
    o += "<ellipse cx=\"-18\" cy=\"-44\" rx=\"6\" ry=\"14\" fill=\"#fff\" opacity=\"0.7\" transform=\"rotate(20 -18 -44)\"/>";
    o += "<path d=\"M-6 -100 L0 -108\" stroke=\"#fff\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
    o += "</g>\n";
    sc << o;
}

void wall_frame(Scene& sc, double x, double y, double w, double h, Rgb frame, Rgb inner, int motif) {
    const std::string line = c(outline_of(frame));
    std::string s;
    s += "<rect x=\"" + n(x) + "\" y=\"" + n(y) + "\" width=\"" + n(w) + "\" height=\"" + n(h) + "\" rx=\"" + n(std::min(w, h) * 0.2) + "\" fill=\"" +
         sc.linear({{0, kit::lighten(frame, 0.45)}, {1, frame}}) + "\" stroke=\"" + line + "\" stroke-width=\"4\"/>";
    s += "<rect x=\"" + n(x + 12) + "\" y=\"" + n(y + 12) + "\" width=\"" + n(w - 24) + "\" height=\"" + n(h - 24) + "\" rx=\"" + n(std::min(w, h) * 0.12) +
         "\" fill=\"" + c(inner) + "\" stroke=\"" + line + "\" stroke-width=\"2.5\"/>";
    // k is the shorter side of the inner field, and the motifs are sized from it, so they fit wide
    // and tall frames alike. A frame of 120 by 90 has k 66, which gives a heart 36.3 wide or a
    // star of radius 21.1. Both sides have to exceed 24.
    const double cx = x + w / 2, cy = y + h / 2, k = std::min(w, h) - 24;
    const Rgb m = outline_of(inner);
    if (motif == 0)
        s += "<path d=\"" + heart_path(cx, cy, k * 0.55) + "\" fill=\"#ff7fb6\" stroke=\"" + c(m) + "\" stroke-width=\"2.5\"/>";
    else if (motif == 1)
        s += "<path d=\"" + star_path(cx, cy + 2, k * 0.32, 0.48) + "\" fill=\"#ffd45a\" stroke=\"#d09a1c\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>";
    else {
        for (int i = 0; i < 5; ++i) {
            // The first petal points up. Petals are centred 0.16 * k out with radius 0.13 * k, so
            // they overlap, and the middle is drawn last to cover where they meet.
            const double a = -kPi / 2 + i * 2 * kPi / 5;
            s += "<circle cx=\"" + n(cx + k * 0.16 * std::cos(a)) + "\" cy=\"" + n(cy + k * 0.16 * std::sin(a)) + "\" r=\"" + n(k * 0.13) +
                 "\" fill=\"#ff9ccc\" stroke=\"#d9669f\" stroke-width=\"2\"/>";
        }
        s += "<circle cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" r=\"" + n(k * 0.1) + "\" fill=\"#ffe27a\" stroke=\"#d09a1c\" stroke-width=\"2\"/>";
    }
    sc << s + "\n";
}

// Builds upwards from base, so the first colour is the lowest towel and the stack is 26 high per
// colour. Every second towel is 8 narrower. An empty list adds no towels.
void towel_stack(Scene& sc, double x, double base, double w, const std::vector<Rgb>& colours) {
    std::string s;
    double y = base;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Rgb col = colours[i];
        const double ww = w - 8.0 * static_cast<double>(i % 2);
        s += "<rect x=\"" + n(x - ww / 2) + "\" y=\"" + n(y - 26) + "\" width=\"" + n(ww) + "\" height=\"26\" rx=\"12\" fill=\"" +
             sc.linear({{0, kit::lighten(col, 0.35)}, {1, col}}) + "\" stroke=\"" + c(outline_of(col)) + "\" stroke-width=\"3\"/>";
        s += "<path d=\"M" + n(x - ww / 2 + 14) + " " + n(y - 9) + " L" + n(x + ww / 2 - 14) + " " + n(y - 9) + "\" stroke=\"#fff\" stroke-width=\"3\" opacity=\"0.6\" stroke-dasharray=\"2 7\" stroke-linecap=\"round\"/>";
        y -= 26;
    }
    sc << s + "\n";
}

// The clear rectangle is avoided by trying again, at most 20 times. If all tries land in it the
// last one is used anyway, so sparkles may appear there when it fills most of the picture. The
// margins of 20 and 30 exceed the largest radius of 14, which keeps stars from being cut at the
// border.
void sparkles(Scene& sc, kit::Rng& rng, int count, Rgb colour, double opacity, double clearX0, double clearY0,
              double clearX1, double clearY1, double W, double H) {
    std::string s = "<g fill=\"" + c(colour) + "\">";
    for (int i = 0; i < count; ++i) {
        double x = 0, y = 0;
        for (int tries = 0; tries < 20; ++tries) {
            x = rng.range(20, W - 20);
            y = rng.range(30, H - 30);
            // Just the centre is tested, so a star beside the clear rectangle can reach into it
            // with its tips.
            if (x < clearX0 || x > clearX1 || y < clearY0 || y > clearY1) break;
        }
        const double r = rng.range(6, 14);
        s += "<path d=\"" + twinkle_path(x, y, r) + "\" opacity=\"" + kit::num(opacity * rng.range(0.6, 1.0)) + "\"/>";
    }
    sc << s + "</g>\n";
}

}  // namespace baker::backdrop
