// Temporary tattoos for the back of the hand: bright fills printed a little
// see-through (85 %), under a dark ink outline, with a few white glints.
#include "decor_items.h"
#include "decor_motifs.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace baker::decor {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Carries its own "#", while the colour arguments of shape, fill and tube are bare hex digits that
// get the "#" added there. Passing kInk as one of those colours would double it.
constexpr const char* kInk = "#3b2547";

// A tattoo is painted in order, each shape's colour then its ink, so nearer
// shapes cover the lines behind them; the whole print is then laid on the
// skin at 85 %, with a few white glints on top.
struct Ink {
    // Two SVG fragments grown side by side: body takes colour and ink, glints takes the white
    // highlights. They stay apart because draw_tattoo gives each its own opacity and lays glints
    // over the finished body, so a highlight shows even when later shapes cover the same spot.
    std::string body, glints;

    // Opens the same transform in both fragments, so a glint drawn inside a group moves with its
    // shapes. Each call needs a matching end() before the drawing returns, or the closing tag that
    // draw_tattoo appends would pair with this group instead.
    void group(const std::string& transform) {
        body += "<g transform=\"" + transform + "\">";
        glints += "<g transform=\"" + transform + "\">";
    }
    void end() {
        body += "</g>";
        glints += "</g>";
    }
    // The stroke is centred on the path, so half of w lies over the fill and half outside it: with
    // the default 4.5 a shape grows by 2.25 on every side.
    void shape(const std::string& d, const char* colour, double w = 4.5) {
        fill(d, colour);
        outline(d, w);
    }
    // The evenodd rule lets one path hold a hole: a second closed contour inside the first stays
    // unpainted, which is how the anchor gets its ring.
    void fill(const std::string& d, const char* colour) {
        body += "<path d=\"" + d + "\" fill=\"#" + colour + "\" fill-rule=\"evenodd\"/>";
    }
    // Sets no caps or joins here; the rounded ends come from the group that draw_tattoo wraps
    // around body.
    void outline(const std::string& d, double w = 4.5) {
        body += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kInk + "\" stroke-width=\"" + n(w) + "\"/>";
    }
    void line(const std::string& d, double w = 3) { outline(d, w); }
    // Strokes the same path twice, wide in ink and then narrower in colour, which leaves 2.5 units
    // of ink showing on each side. With w = 6 the ink is 11 wide. The inherited round caps carry
    // that border around the open ends too.
    void tube(const std::string& d, const char* colour, double w) {
        outline(d, w + 5);
        body += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#" + colour + "\" stroke-width=\"" + n(w) + "\"/>";
    }
    void dot(P c, double r) { body += "<path d=\"" + circ(c, r) + "\" fill=\"" + kInk + "\"/>"; }
    // Turns the ellipse about its own centre, so c stays put whatever rot is. The angle is in
    // degrees and, as y points down, a negative one tilts the right end upward. No fill is set
    // because the group around glints supplies white.
    void glint(P c, double rx, double ry, double rot = -30) {
        glints += "<ellipse cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) + "\" transform=\"rotate(" +
                  n(rot) + " " + pt(c) + ")\"/>";
    }
    // at.x is the middle of the word and at.y its baseline, not its top. The string goes into the
    // markup unchanged, so it has to be plain text without characters that XML reserves.
    void text(const std::string& t, P at, double size) {
        body += "<text x=\"" + n(at.x) + "\" y=\"" + n(at.y) + "\" font-family=\"Comfortaa\" font-weight=\"bold\" font-size=\"" + n(size) +
                "\" text-anchor=\"middle\" fill=\"" + kInk + "\" letter-spacing=\"2\">" + t + "</text>";
    }
};

// Mirrors an absolute path (M L C Q Z only) about x = 128.
std::string mirror(const std::string& d) {
    std::string out;
    std::size_t i = 0;
    // Counts the numbers since the last command letter: even ones are x, odd ones y. Several pairs
    // after one letter, as in a C command, keep alternating correctly.
    int k = 0;
    while (i < d.size()) {
        const char ch = d[i];
        if (std::isalpha(static_cast<unsigned char>(ch))) {
            out += ch;
            k = 0;
            ++i;
        } else if (ch == '-' || ch == '.' || std::isdigit(static_cast<unsigned char>(ch))) {
            char* end = nullptr;
            // strtod reads sign, digits and fraction in one go, and end tells where to resume. A
            // "-" or "." must therefore begin a real number, since i advances just by what was
            // consumed.
            const double v = std::strtod(d.c_str() + i, &end);
            out += n(k % 2 == 0 ? 256 - v : v);
            ++k;
            i = static_cast<std::size_t>(end - d.c_str());
        } else {
            out += ch;
            ++i;
        }
    }
    return out;
}

// Runs from the bottom tip up the left side to the notch and back down the right with mirrored
// offsets. s is roughly half the width: heart({128, 112}, 86) has side points at x = 42 and 214,
// the notch at y = 73.3 and the tip at y = 193.7. Change left and right factors together to keep
// it symmetrical.
std::string heart(P c, double s) {
    return "M" + pt({c.x, c.y + s * 0.95}) + " C" + pt({c.x - s * 0.35, c.y + s * 0.65}) + " " + pt({c.x - s * 1.05, c.y + s * 0.2}) + " " +
           pt({c.x - s * 1.0, c.y - s * 0.3}) + " C" + pt({c.x - s * 0.95, c.y - s * 0.85}) + " " + pt({c.x - s * 0.2, c.y - s * 0.95}) + " " +
           pt({c.x, c.y - s * 0.45}) + " C" + pt({c.x + s * 0.2, c.y - s * 0.95}) + " " + pt({c.x + s * 0.95, c.y - s * 0.85}) + " " +
           pt({c.x + s * 1.0, c.y - s * 0.3}) + " C" + pt({c.x + s * 1.05, c.y + s * 0.2}) + " " + pt({c.x + s * 0.35, c.y + s * 0.65}) + " " +
           pt({c.x, c.y + s * 0.95}) + " Z";
}

// Ten corners 36 degrees apart, alternating between radius ro for the points and ri for the
// notches. Starting at -kPi / 2 puts the first point straight up, as y grows downwards. rot is in
// radians, unlike the degrees taken by leaf, paw and glint, and a positive value turns the star
// clockwise.
std::string star(P c, double ro, double ri, double rot = 0) {
    std::vector<P> s;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + rot + i * kPi / 5;
        const double r = i % 2 == 0 ? ro : ri;
        s.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return poly(s);
}

// A four-pointed twinkle in ink and white.
void twinkle(Ink& k, P c, double r) {
    // The control points sit close to the centre, which pulls the four sides inwards into narrow
    // rays. For r = 14 they are 3.08 away on each axis, while the tips are 14 away.
    const double q = r * 0.22;
    const std::string d = "M" + pt({c.x, c.y - r}) + " Q" + pt({c.x + q, c.y - q}) + " " + pt({c.x + r, c.y}) + " Q" + pt({c.x + q, c.y + q}) +
                          " " + pt({c.x, c.y + r}) + " Q" + pt({c.x - q, c.y + q}) + " " + pt({c.x - r, c.y}) + " Q" + pt({c.x - q, c.y - q}) +
                          " " + pt({c.x, c.y - r}) + " Z";
    // Goes into body as an ordinary shape, so it shares the print's opacity and later shapes can
    // cover it.
    k.shape(d, "fff3a0", 3);
}

// c is the point midway between the eyes, not the middle of the face, and s scales the offsets
// from it. With s = 10 the open eyes lie 8 to either side with radius 2.8 and the cheeks 14.5 out
// and 7 down. The line width stays 3 at any size.
void face(Ink& k, P c, double s, bool closed = false) {
    if (closed) {
        // The control point is below both ends, so the closed lid sags downwards like a sleeping
        // eye.
        k.line("M" + pt({c.x - s * 1.3, c.y}) + " Q" + pt({c.x - s * 0.8, c.y + s * 0.6}) + " " + pt({c.x - s * 0.3, c.y}), 3);
        k.line("M" + pt({c.x + s * 0.3, c.y}) + " Q" + pt({c.x + s * 0.8, c.y + s * 0.6}) + " " + pt({c.x + s * 1.3, c.y}), 3);
    } else {
        k.dot({c.x - s * 0.8, c.y}, s * 0.28);
        k.dot({c.x + s * 0.8, c.y}, s * 0.28);
    }
    k.line("M" + pt({c.x - s * 0.45, c.y + s * 0.8}) + " Q" + pt({c.x, c.y + s * 1.25}) + " " + pt({c.x + s * 0.45, c.y + s * 0.8}), 3);
    k.fill(ell({c.x - s * 1.45, c.y + s * 0.7}, s * 0.35, s * 0.22), "ff9ac0");
    k.fill(ell({c.x + s * 1.45, c.y + s * 0.7}, s * 0.35, s * 0.22), "ff9ac0");
}

void flower5(Ink& k, P c, double r, const char* petal) {
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        k.shape(circ({c.x + r * 0.55 * std::cos(a), c.y + r * 0.55 * std::sin(a)}, r * 0.5), petal, 3.5);
    }
    k.shape(circ(c, r * 0.32), "ffd23f", 3.5);
}

// Grows from base towards angle_deg, where 0 points right and, with y downwards, positive angles
// turn clockwise: -110 goes up and slightly left.
void leaf(Ink& k, P base, double len, double angle_deg, const char* colour = "5ccf6a") {
    const double a = angle_deg * kPi / 180;
    const P tip{base.x + len * std::cos(a), base.y + len * std::sin(a)};
    // Sideways offset of the control points, at right angles to the leaf. A quadratic curve
    // reaches half way to its control point, so len = 40 gives an offset of 14 but a half width of
    // 7.
    const P nrm{-std::sin(a) * len * 0.35, std::cos(a) * len * 0.35};
    const P mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
    k.shape("M" + pt(base) + " Q" + pt({mid.x + nrm.x, mid.y + nrm.y}) + " " + pt(tip) + " Q" + pt({mid.x - nrm.x, mid.y - nrm.y}) + " " +
                pt(base) + " Z",
            colour, 3.5);
    // The vein stops at 80 % of the length: half way to mid, then 0.6 of the remaining half. That
    // keeps it clear of the pointed tip.
    k.line("M" + pt(base) + " L" + pt({mid.x + (tip.x - mid.x) * 0.6, mid.y + (tip.y - mid.y) * 0.6}), 2.2);
}

void paw(Ink& k, P c, double s, double rot) {
    // The pad and toes are drawn around the origin; SVG applies the list from right to left, so
    // they are scaled, then turned, then moved to c. Another order would scale or swing the
    // position as well. Stroke widths scale along with the shapes.
    k.group("translate(" + pt(c) + ") rotate(" + n(rot) + ") scale(" + kit::num(s, 3) + ")");
    k.shape(smooth({{-26, 10}, {-16, -8}, {0, -12}, {16, -8}, {26, 10}, {14, 26}, {0, 22}, {-14, 26}}), "ff8fc0", 5);
    for (const P t : {P{-30, -24}, P{-11, -38}, P{11, -38}, P{30, -24}}) k.shape(ell(t, 9, 12), "ff8fc0", 5);
    k.end();
}

using Draw = std::function<void(Ink&)>;

// The position in this list is the tattoo's number minus one, so a new drawing belongs at the end;
// inserting one earlier renumbers those after it. The list is built on the first call and lives
// until the program ends, which keeps the returned reference valid.
const std::vector<Draw>& drawings() {
    static const std::vector<Draw> all = {
        // 1 butterfly
        [](Ink& k) {
            const std::string up = "M124 118 C100 40 34 30 30 80 C28 118 80 132 124 128 Z";
            const std::string lo = "M124 134 C84 134 46 168 62 198 C78 222 116 196 124 148 Z";
            // The left wings are written out and the right ones mirrored. Their inner edges stop
            // at x = 124 and 132, and the body ellipse drawn later covers that gap. The spots are
            // placed by hand in pairs whose x values add up to 256, and need the same care when
            // moved.
            k.shape(up, "ff6fae"); k.shape(mirror(up), "ff6fae");
            k.shape(lo, "b47cff"); k.shape(mirror(lo), "b47cff");
            k.line("M120 122 Q84 100 58 78"); k.line(mirror("M120 122 Q84 100 58 78"));
            for (const P p : {P{66, 82}, P{190, 82}}) k.shape(circ(p, 14), "ffd23f", 3.5);
            for (const P p : {P{86, 184}, P{170, 184}}) k.shape(circ(p, 9), "5fe0d0", 3.5);
            k.shape(ell({128, 140}, 9, 46), "7a4fd0");
            k.shape(circ({128, 92}, 11), "7a4fd0");
            k.line("M123 84 Q112 56 96 46"); k.line("M133 84 Q144 56 160 46");
            k.dot({96, 46}, 5); k.dot({160, 46}, 5);
            k.glint({56, 62}, 10, 5); k.glint({74, 176}, 6, 3);
        },
        // 2 rose
        [](Ink& k) {
            // The stem comes first and starts at y = 146, inside the bloom, so the petals hide its
            // upper end.
            k.tube("M128 146 Q122 190 132 240", "4fbf5f", 6);
            leaf(k, {126, 196}, 56, 200); leaf(k, {130, 214}, 54, -20);
            k.shape(smooth({{70, 100}, {78, 62}, {110, 44}, {150, 46}, {182, 66}, {188, 104}, {170, 138}, {128, 152}, {86, 138}}), "ff4f7b");
            k.shape(smooth({{96, 94}, {108, 70}, {140, 64}, {164, 82}, {160, 108}, {128, 120}, {100, 112}}), "ff85a8");
            k.line("M112 92 Q118 74 142 80 Q156 90 146 102 Q132 110 122 98 Q120 90 130 88");
            k.line("M78 112 Q100 132 128 134"); k.line("M178 108 Q160 130 138 136");
            k.glint({100, 66}, 10, 5);
        },
        // 3 heart with banner
        [](Ink& k) {
            k.shape(heart({128, 112}, 86), "ff4f7b");
            // The ribbon ends are painted before the band, which starts at x = 36 and so covers
            // their inner edges up to x = 52, making them look folded behind it.
            k.shape("M44 140 L14 150 L28 166 L12 182 L52 174 Z", "ffc96b");
            k.shape(mirror("M44 140 L14 150 L28 166 L12 182 L52 174 Z"), "ffc96b");
            k.shape("M36 128 Q128 110 220 128 L220 166 Q128 148 36 166 Z", "fff0b8");
            k.text("LOVE", {128, 156}, 30);
            k.glint({78, 62}, 16, 8, -40);
            twinkle(k, {212, 52}, 14); twinkle(k, {40, 214}, 10);
        },
        // 4 star cluster
        [](Ink& k) {
            k.shape(star({118, 132}, 74, 34), "ffd23f", 5);
            k.shape(star({200, 60}, 32, 14, 0.2), "ff79b0");
            k.shape(star({60, 214}, 26, 12, -0.2), "5fe0d0");
            k.shape(star({206, 196}, 20, 9, 0.3), "b47cff");
            k.dot({56, 60}, 5); k.dot({220, 128}, 4); k.dot({150, 226}, 4); k.dot({36, 130}, 3.5);
            face(k, {118, 136}, 10);
            k.glint({96, 110}, 9, 5);
        },
        // 5 dolphin
        [](Ink& k) {
            k.tube("M50 228 Q72 212 94 228 Q116 244 138 228 Q160 212 182 228 Q204 244 226 228", "5cc8ff", 6);
            // Back fin and tail go down before the body, so its outline closes over their roots.
            // The flipper comes after the body and belly because it lies in front.
            k.shape("M132 66 C136 44 150 32 166 28 C160 42 160 54 164 64 Z", "3f9fe8");
            k.shape("M58 168 C40 170 24 182 18 200 C34 194 46 190 58 186 C64 200 72 212 86 218 C84 200 76 184 68 172 Z", "3f9fe8");
            k.shape(smooth({{230, 90}, {210, 68}, {184, 58}, {150, 60}, {114, 74}, {84, 100}, {62, 134}, {54, 170}, {68, 174}, {82, 144},
                            {106, 120}, {138, 106}, {170, 102}, {196, 102}, {216, 100}}),
                    "5cb8ff");
            // The belly is fill without ink, so it reads as a patch of colour on the body and not
            // as a separate part.
            k.fill(smooth({{214, 100}, {190, 103}, {158, 104}, {126, 112}, {100, 128}, {84, 150}, {100, 138}, {132, 124}, {172, 114}, {206, 108}}),
                   "d8f0ff");
            k.shape("M150 106 C148 124 138 136 122 142 C126 128 130 116 134 108 Z", "3f9fe8");
            k.dot({196, 80}, 4.5);
            k.line("M228 92 Q214 98 200 96", 3);
            k.glint({160, 72}, 14, 5, -10);
        },
        // 6 unicorn
        [](Ink& k) {
            k.shape(smooth({{132, 96}, {110, 92}, {92, 106}, {78, 128}, {70, 156}, {62, 184}, {66, 212}, {74, 236}, {100, 236}, {86, 192},
                            {92, 150}, {110, 118}}),
                    "ff9ad0");
            // This outline is left open by the false argument, and the added Z joins the last
            // point to the first with a straight line. That gives the neck a flat cut along y =
            // 236, where a closed smooth curve would round it off.
            k.shape(smooth({{96, 236}, {84, 190}, {90, 150}, {108, 118}, {132, 98}, {160, 92}, {186, 104}, {206, 124}, {214, 142}, {206, 156},
                            {190, 156}, {172, 152}, {160, 160}, {154, 180}, {160, 208}, {170, 236}},
                           false) +
                        " Z",
                    "fff4fb");
            k.shape(smooth({{118, 98}, {100, 110}, {90, 132}, {84, 160}, {80, 190}, {94, 160}, {100, 132}, {116, 112}}), "b47cff", 3.5);
            k.shape("M134 100 L126 62 L154 92 Z", "fff4fb");
            k.fill("M136 94 L131 72 L147 90 Z", "ffb8d8");
            k.shape("M150 94 L178 26 L168 100 Z", "ffd23f");
            k.line("M156 80 L171 76"); k.line("M161 64 L174 60"); k.line("M166 48 L176 45");
            k.line("M166 120 Q176 130 188 122", 3.5);
            k.line("M170 126 L166 132", 2.5); k.line("M178 129 L177 136", 2.5); k.line("M186 125 L190 131", 2.5);
            k.dot({204, 142}, 3);
            k.fill(circ({184, 142}, 8), "ff9ac0");
            twinkle(k, {216, 56}, 13); twinkle(k, {44, 60}, 9);
        },
        // 7 rainbow
        [](Ink& k) {
            const char* bands[] = {"ff5a7a", "ffa24c", "ffd23f", "5ccf6a", "5cb8ff"};
            for (int i = 0; i < 5; ++i) {
                // Outer radii run 100, 88, 76, 64, 52, and each band is 12 thick, so one band's
                // inner edge is the next one's outer edge and no gap appears.
                const double r = 100 - i * 12;
                // Goes over the outer arc from left to right, steps in by 12 and returns along the
                // inner arc with the opposite sweep flag. For r = 100 that is x = 28 to 228, then
                // 216 back to 40. The ends 116 + r and 140 - r are 128 plus and minus the inner
                // radius, so the three must change together.
                k.shape("M" + pt({128 - r, 176}) + " A" + n(r) + " " + n(r) + " 0 0 1 " + pt({128 + r, 176}) + " L" + pt({116 + r, 176}) +
                            " A" + n(r - 12) + " " + n(r - 12) + " 0 0 0 " + pt({140 - r, 176}) + " Z",
                        bands[i], 3.5);
            }
            // The clouds come after the bands to sit in front of their feet; x is the middle of
            // the flat base, 36 to either side.
            for (double x : {44.0, 212.0}) {
                k.shape("M" + pt({x - 36, 200}) + " Q" + pt({x - 44, 176}) + " " + pt({x - 22, 172}) + " Q" + pt({x - 16, 150}) + " " +
                            pt({x + 4, 160}) + " Q" + pt({x + 26, 150}) + " " + pt({x + 30, 174}) + " Q" + pt({x + 46, 182}) + " " +
                            pt({x + 36, 200}) + " Z",
                        "ffffff");
            }
            twinkle(k, {128, 48}, 14);
        },
        // 8 sun and moon
        [](Ink& k) {
            for (int i = 0; i < 12; ++i) {
                // Twelve rays 30 degrees apart, shifted by 0.26 radians, about half a step, so
                // that none points exactly up or sideways.
                const double a = i * kPi / 6 + 0.26;
                const P c{144, 112};
                const P l{c.x + 58 * std::cos(a - 0.16), c.y + 58 * std::sin(a - 0.16)};
                const P r{c.x + 58 * std::cos(a + 0.16), c.y + 58 * std::sin(a + 0.16)};
                const P t{c.x + 88 * std::cos(a), c.y + 88 * std::sin(a)};
                k.shape(poly({l, t, r}), "ffa24c", 3.5);
            }
            // Drawn after the rays: its ink reaches radius 58.25 and runs over their base edges,
            // whose corners lie at 58.
            k.shape(circ({144, 112}, 56), "ffd23f");
            face(k, {150, 106}, 12, true);
            // Both arcs bulge to the lower left, the way back less than the way out, which leaves
            // a crescent. The two ends are about 158 apart, more than twice 74, and SVG then
            // enlarges the radius until the arc fits, here to a half circle of about 79.
            k.shape("M66 88 A74 74 0 0 0 150 222 A100 100 0 0 1 66 88 Z", "b9c8ff");
            k.line("M84 170 Q92 178 100 172", 3);
            k.dot({40, 60}, 4); twinkle(k, {44, 200}, 12); twinkle(k, {222, 206}, 10);
        },
        // 9 flower vine
        [](Ink& k) {
            k.tube("M34 226 C80 206 70 146 120 132 C170 118 160 62 218 40", "4fbf5f", 6);
            leaf(k, {62, 196}, 40, -110); leaf(k, {96, 146}, 40, 160); leaf(k, {158, 112}, 40, 20); leaf(k, {176, 70}, 38, -160);
            // The flowers sit on the stem's start, its middle joint at (120, 132) and its end, so
            // moving the vine means moving them too. Being drawn last, they cover the stem there.
            flower5(k, {120, 132}, 44, "ff79b0");
            flower5(k, {218, 40}, 30, "b47cff");
            flower5(k, {34, 226}, 26, "ff9a76");
            k.glint({108, 112}, 6, 3);
        },
        // 10 paw prints
        [](Ink& k) {
            paw(k, {72, 194}, 1.05, -24);
            paw(k, {138, 128}, 1.05, -10);
            paw(k, {196, 56}, 0.9, 6);
            k.fill(heart({46, 84}, 14), "ff5a7a");
            k.outline(heart({46, 84}, 14), 3.5);
        },
        // 11 feather
        [](Ink& k) {
            k.shape(smooth({{198, 30}, {218, 60}, {208, 102}, {182, 142}, {142, 178}, {102, 202}, {70, 206}, {82, 178}, {96, 148}, {120, 108},
                            {152, 68}}),
                    "3fd6c8");
            k.fill(smooth({{198, 30}, {218, 60}, {210, 92}, {190, 86}, {172, 70}}), "b47cff");
            for (int i = 0; i < 7; ++i) {
                const double t = 0.18 + i * 0.1;
                // q steps along a straight line from (48, 232) to (200, 36), from 18 % to 78 % of
                // the way, close to the curved shaft. Each step adds one barb to either side, and
                // both get shorter towards the tip: the left one goes from (-14, -26) to (-8,
                // -14).
                const P q{48 + (200 - 48) * t, 232 - (232 - 36) * t};
                k.line("M" + pt(q) + " L" + pt({q.x + 40 - i * 2, q.y + 12 + i}), 2.5);
                k.line("M" + pt(q) + " L" + pt({q.x - 14 + i, q.y - 26 + i * 2}), 2.5);
            }
            // The shaft is drawn after the barbs so that it covers the points where they start.
            k.tube("M44 236 Q120 140 200 36", "fff4d8", 4);
            k.glint({170, 70}, 10, 4, -50);
        },
        // 12 crown
        [](Ink& k) {
            k.shape("M44 176 L30 78 L86 128 L128 52 L170 128 L226 78 L212 176 Z", "ffd23f", 5);
            k.shape("M40 166 Q128 150 216 166 L212 204 Q128 190 44 204 Z", "ffb347");
            // The balls are centred 2 units above the crown's three peaks and must follow them if
            // the outline changes.
            for (const P p : {P{30, 76}, P{128, 50}, P{226, 76}}) k.shape(circ(p, 11), "ff79b0", 3.5);
            k.shape(ell({128, 180}, 14, 11), "5cb8ff", 3.5);
            k.shape(ell({82, 184}, 9, 8), "5fe0d0", 3.5);
            k.shape(ell({174, 184}, 9, 8), "5fe0d0", 3.5);
            k.glint({70, 120}, 6, 14, 20);
            twinkle(k, {200, 34}, 12);
        },
        // 13 cherry
        [](Ink& k) {
            // Both stalks and the leaf start from (140, 56). The lower ends lie inside the circles
            // drawn later, 38 and 40 from their centres against a radius of 42, so the fruit hides
            // them.
            k.tube("M92 140 Q100 90 140 56", "5ccf6a", 5);
            k.tube("M170 146 Q168 100 140 56", "5ccf6a", 5);
            k.shape("M140 56 Q180 18 216 40 Q186 72 140 56 Z", "5ccf6a");
            k.line("M146 54 Q178 42 204 42", 2.5);
            k.shape(circ({92, 178}, 42), "ff4f6e");
            k.shape(circ({172, 186}, 42), "ff4f6e");
            k.glint({76, 160}, 12, 7); k.glint({156, 168}, 12, 7);
        },
        // 14 lightning
        [](Ink& k) {
            k.shape("M152 18 L66 142 L120 142 L94 238 L194 98 L138 98 L174 18 Z", "ffd23f", 5);
            k.fill("M150 34 L92 130 L112 130 L152 52 Z", "fff4a8");
            twinkle(k, {60, 60}, 16); twinkle(k, {206, 170}, 14); twinkle(k, {52, 200}, 9);
        },
        // 15 anchor
        [](Ink& k) {
            // Two circles in a single path: the evenodd fill leaves the inner one open and both
            // edges get ink. As two separate shapes the middle would be painted over.
            k.shape(circ({128, 46}, 24) + " " + circ({128, 46}, 11), "3f8fe0");
            k.shape("M118 70 L138 70 L138 206 L118 206 Z", "3f8fe0");
            k.shape("M78 84 Q128 76 178 84 L178 104 Q128 96 78 104 Z", "3f8fe0");
            k.shape("M34 150 L58 128 L72 166 L58 162 Q78 210 128 214 Q178 210 198 162 L184 166 L198 128 L222 150 L210 154 Q196 232 128 236 Q60 232 46 154 Z",
                    "3f8fe0");
            k.tube("M140 44 C200 60 196 128 150 146 C104 164 98 198 146 214", "ff7f6e", 5);
            k.glint({120, 120}, 3, 18, 0);
        },
        // 16 mermaid tail
        [](Ink& k) {
            k.shape("M128 172 C146 190 190 198 224 184 C206 216 164 230 128 208 C92 230 50 216 32 184 C66 198 110 190 124 172 Z", "b47cff");
            k.line("M128 200 L84 204"); k.line("M128 200 L172 204"); k.line("M126 196 L64 192"); k.line("M130 196 L192 192");
            k.shape(smooth({{96, 26}, {160, 26}, {166, 70}, {156, 120}, {144, 160}, {132, 182}, {120, 180}, {110, 152}, {98, 110}, {90, 66}}), "3fd6c8");
            std::string scales;
            for (int row = 0; row < 6; ++row) {
                // Six rows, 22 apart, narrow with the tail as half shrinks from 30 to 12.5, and
                // odd rows start 6 further right so the scales are staggered. Row 0 starts its
                // arcs at x = 98, 112, 126, 140 and 154. They are collected into one path and
                // inked in a single stroke.
                const double y = 48 + row * 22;
                const double half = 30 - row * 3.5;
                for (double x = 128 - half + (row % 2) * 6; x < 128 + half; x += 14)
                    scales += "M" + pt({x, y}) + " Q" + pt({x + 7, y + 10}) + " " + pt({x + 14, y}) + " ";
            }
            k.line(scales, 2.2);
            for (double x : {104.0, 128.0, 152.0}) k.shape(circ({x, 26}, 7), "fff4fb", 3);
            k.glint({110, 60}, 5, 14, 10);
            twinkle(k, {206, 80}, 12); twinkle(k, {48, 118}, 9);
        },
        // 17 dragon
        [](Ink& k) {
            k.shape("M150 196 C192 212 218 190 218 162 L238 170 L222 144 L204 158 C204 180 186 190 156 184 Z", "5ccf6a");
            k.shape("M94 132 C60 112 38 82 48 58 C64 76 74 70 80 58 C90 84 100 98 106 114 Z", "5fe0d0");
            k.shape("M160 126 C192 102 208 76 200 52 C188 70 176 64 170 54 C164 80 158 96 154 110 Z", "5fe0d0");
            k.shape(smooth({{96, 204}, {84, 164}, {92, 124}, {116, 104}, {144, 106}, {162, 132}, {166, 172}, {156, 206}}), "7ed957");
            k.shape(ell({126, 166}, 24, 36), "ffe9a8", 3.5);
            k.line("M108 152 Q126 158 144 152 M106 168 Q126 174 146 168 M110 184 Q126 190 142 184", 2.2);
            // p is the tip of a spike, with the base 10 below it. All the base corners fall inside
            // the head ellipse drawn next, so just the points stick out; the head has to stay
            // after this line.
            for (const P p : {P{100, 56}, P{120, 46}, P{142, 48}}) k.shape(poly({{p.x - 9, p.y + 10}, p, {p.x + 9, p.y + 10}}), "ffa24c", 3.5);
            k.shape(ell({130, 86}, 46, 38), "7ed957");
            k.shape(ell({162, 100}, 24, 18), "a8ec88", 3.5);
            k.dot({138, 78}, 6.5);
            // Tiny highlight in the eye. It belongs to glints, so it stays above the ink dot
            // whatever the order of the two calls.
            k.glint({136, 75}, 2.4, 2.4);
            k.dot({164, 94}, 2.6); k.dot({174, 96}, 2.6);
            k.line("M146 110 Q160 118 176 108", 3);
            k.fill(ell({112, 100}, 8, 5), "ff9ac0");
            k.shape(ell({104, 206}, 17, 10), "7ed957", 3.5);
            k.shape(ell({150, 208}, 17, 10), "7ed957", 3.5);
        },
        // 18 cat
        [](Ink& k) {
            // Painted from back to front: tail, body, ears, then the head, whose ellipse hides the
            // lower edges of the ears. The features of the face have to follow the head or it
            // would cover them.
            k.shape("M168 214 C218 212 228 160 200 136 C210 170 198 196 164 196 Z", "ffa24c");
            k.shape(smooth({{88, 224}, {80, 184}, {92, 144}, {112, 126}, {148, 126}, {166, 144}, {176, 184}, {168, 224}}), "ffa24c");
            k.shape(ell({128, 196}, 24, 28), "ffe2c0", 3.5);
            k.shape("M88 90 L86 36 L122 62 Z", "ffa24c");
            k.shape(mirror("M88 90 L86 36 L122 62 Z"), "ffa24c");
            k.fill("M94 74 L93 50 L110 62 Z", "ffb8d8");
            k.fill(mirror("M94 74 L93 50 L110 62 Z"), "ffb8d8");
            k.shape(ell({128, 96}, 48, 40), "ffa24c");
            k.line("M116 58 L116 70 M128 56 L128 70 M140 58 L140 70", 3);
            k.dot({110, 94}, 6); k.dot({146, 94}, 6);
            k.fill("M122 106 L134 106 L128 113 Z", "ff79b0");
            k.line("M128 113 Q122 122 114 117 M128 113 Q134 122 142 117", 2.8);
            k.line("M100 108 L66 102 M100 116 L68 122 M156 108 L190 102 M156 116 L188 122", 2.2);
            k.shape(ell({110, 226}, 14, 9), "ffa24c", 3.5);
            k.shape(ell({146, 226}, 14, 9), "ffa24c", 3.5);
        },
        // 19 bow
        [](Ink& k) {
            k.shape("M116 132 L74 222 L100 212 L112 232 L136 140 Z", "ff5fa8");
            k.shape(mirror("M116 132 L74 222 L100 212 L112 232 L136 140 Z"), "ff5fa8");
            k.shape("M118 118 C80 40 10 54 18 116 C24 164 86 160 118 136 Z", "ff79b0");
            k.shape(mirror("M118 118 C80 40 10 54 18 116 C24 164 86 160 118 136 Z"), "ff79b0");
            k.line("M108 120 Q70 86 40 96"); k.line(mirror("M108 120 Q70 86 40 96"));
            for (const P p : {P{54, 88}, P{76, 140}, P{38, 130}, P{202, 88}, P{180, 140}, P{218, 130}}) k.fill(circ(p, 7), "ffd0e6");
            // The loops end at x = 118 and, mirrored, at 138. The knot spans 106 to 150, so drawn
            // last it closes the gap and hides where loops and tails meet.
            k.shape(ell({128, 126}, 22, 25), "ff5fa8");
            k.glint({46, 80}, 12, 6); k.glint({120, 114}, 5, 3);
        },
        // 20 snowflake
        [](Ink& k) {
            std::string arms;
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3 - kPi / 2;
                const P c{128, 128};
                // Gives the point r out along the current arm and off to its side, so an arm can
                // be described as if it were straight. It reads a by reference and is used within
                // the same turn of the loop.
                auto at = [&](double r, double off) {
                    return P{c.x + r * std::cos(a) - off * std::sin(a), c.y + r * std::sin(a) + off * std::cos(a)};
                };
                arms += "M" + pt(at(20, 0)) + " L" + pt(at(100, 0)) + " ";
                for (double r : {52.0, 78.0}) {
                    // The comparison is exact because r comes straight from the list above. Inner
                    // barbs are 24 long and outer ones 16, leaving at 45 degrees: 24 gives a step
                    // of 16.8 outwards and 16.8 to each side.
                    const double l = r == 52 ? 24 : 16;
                    arms += "M" + pt(at(r, 0)) + " L" + pt(at(r + l * 0.7, l * 0.7)) + " M" + pt(at(r, 0)) + " L" + pt(at(r + l * 0.7, -l * 0.7)) + " ";
                }
            }
            // All six arms go into one tube call, so the whole ink border is laid down before any
            // blue. Separate calls would draw ink lines across the arms where the barbs join.
            k.tube(arms, "8fd8ff", 7);
            std::vector<P> hex;
            // The arms start at radius 20 and meet the hexagon at the middle of its sides, 20.8
            // from the centre, so the hexagon covers their inner ends.
            for (int i = 0; i < 6; ++i) hex.push_back({128 + 24 * std::cos(i * kPi / 3), 128 + 24 * std::sin(i * kPi / 3)});
            k.shape(poly(hex), "c8ecff");
            k.shape(circ({128, 128}, 8), "ffffff", 3);
            twinkle(k, {216, 40}, 10);
        },
        // 21 swallow
        [](Ink& k) {
            // This wing is drawn before the body and the other one after it, which puts one behind
            // the bird and one in front.
            k.shape("M100 100 C120 60 160 28 216 18 C192 50 172 82 140 114 Z", "5c8fe8");
            k.shape("M180 150 L238 146 L204 160 L236 186 L184 166 Z", "3f6fd8");
            k.shape(smooth({{50, 104}, {66, 86}, {92, 86}, {130, 108}, {172, 138}, {192, 158}, {176, 162}, {138, 150}, {98, 134}, {64, 122}}), "3f6fd8");
            k.shape(smooth({{56, 108}, {72, 110}, {100, 124}, {82, 134}, {62, 124}}), "ff7f6e", 3.5);
            k.shape("M110 128 C118 172 150 204 204 226 C192 192 172 160 150 138 Z", "5c8fe8");
            k.shape("M52 100 L32 106 L54 112 Z", "ffd23f", 3.5);
            k.dot({68, 98}, 4.5);
            k.line("M130 96 L176 50 M120 140 L168 200", 2.5);
            k.glint({84, 92}, 8, 3, 10);
        },
        // 22 shooting star
        [](Ink& k) {
            k.tube("M140 112 Q92 150 24 166", "ff79b0", 11);
            k.tube("M150 124 Q112 178 58 214", "5fe0d0", 11);
            k.tube("M134 96 Q88 110 30 112", "b47cff", 9);
            k.shape(star({180, 82}, 56, 25, 0.25), "ffd23f", 5);
            face(k, {182, 86}, 8);
            twinkle(k, {56, 58}, 12); twinkle(k, {210, 196}, 10); k.dot({96, 236}, 4); k.dot({230, 150}, 3.5);
        },
        // 23 ladybug
        [](Ink& k) {
            k.line("M112 58 Q100 30 80 26 M144 58 Q156 30 176 26", 3.5);
            k.dot({80, 26}, 6); k.dot({176, 26}, 6);
            k.shape(circ({128, 146}, 82), "ff4f5e", 5);
            k.shape("M82 80 A50 42 0 0 1 174 80 Q128 100 82 80 Z", "5a3f6e");
            k.line("M128 92 L128 228", 4);
            // Spots come in pairs mirrored about the wing line at x = 128: the x values of each
            // pair add up to 256.
            for (const P p : {P{88, 130}, P{168, 130}, P{76, 180}, P{180, 180}, P{108, 206}, P{148, 206}, P{104, 156}, P{152, 156}})
                k.dot(p, 12);
            // The eyes are white fills in body, not glints, so they keep the same opacity as the
            // rest of the print.
            k.fill(circ({110, 66}, 7), "ffffff");
            k.fill(circ({146, 66}, 7), "ffffff");
            k.glint({84, 110}, 14, 7, -40);
        },
        // 24 four-leaf clover
        [](Ink& k) {
            k.tube("M132 134 Q150 190 140 240", "4fbf5f", 7);
            const char* greens[] = {"5ccf6a", "7ed957", "5ccf6a", "7ed957"};
            for (int i = 0; i < 4; ++i) {
                // Each leaf is drawn upright above the hub and turned about (128, 122) by 45, 135,
                // 225 or 315 degrees, so the four lie on the diagonals. The heart's tip ends 6.2
                // from that point, under the hub disc of radius 8 drawn afterwards.
                k.group("rotate(" + n(45 + 90.0 * i) + " 128 122)");
                k.shape(heart({128, 74}, 44), greens[i]);
                k.line("M128 112 L128 60", 2.5);
                k.end();
            }
            k.shape(circ({128, 122}, 8), "a8ec88", 3);
            twinkle(k, {214, 44}, 12); twinkle(k, {40, 212}, 9);
        },
        // 25 mushroom
        [](Ink& k) {
            k.tube("M40 234 Q48 212 56 234 M196 234 Q206 210 214 234", "5ccf6a", 4);
            k.shape("M92 146 L84 222 Q128 238 172 222 L164 146 Z", "fff0d8");
            // The cap follows the stem to cover its top edge, and the spots and face then go on
            // the finished shapes.
            k.shape("M28 148 Q26 40 128 34 Q230 40 228 148 Q128 168 28 148 Z", "ff5a6e", 5);
            for (const P p : {P{72, 100}, P{126, 66}, P{180, 96}, P{128, 122}, P{46, 136}, P{212, 134}}) k.shape(ell(p, 15, 11), "ffffff", 3.5);
            face(k, {128, 184}, 10);
            k.glint({70, 64}, 16, 7);
        },
    };
    return all;
}

}  // namespace

// Turns the name, a decimal number from 1 to the size of the list, into a drawing and adds two
// layers to the canvas. A bad name throws before anything is added.
void draw_tattoo(Canvas& cv, const std::string& name) {
    char* end = nullptr;
    const long v = std::strtol(name.c_str(), &end, 10);
    const auto& all = drawings();
    // end must reach the end of the string, so "12a" is refused, as are "0" and "26". Numbers too
    // large for long come back as its limits and fail the range check. strtol skips leading blanks
    // and accepts a plus sign or leading zeros, so "07" selects drawing 7.
    if (name.empty() || *end != '\0' || v < 1 || v > static_cast<long>(all.size()))
        throw std::runtime_error("no tattoo drawing for " + name);
    Ink k;
    all[static_cast<std::size_t>(v - 1)](k);
    // The opacity is set on the group, so the shapes are first combined as if solid and then faded
    // together; set on each path, it would let hidden ink lines show through. The round caps and
    // joins are inherited by the strokes inside.
    cv.add("<g opacity=\"0.86\" stroke-linecap=\"round\" stroke-linejoin=\"round\">" + k.body + "</g>\n");
    // Added after the body so the highlights lie on top, with the fill that glint leaves out.
    cv.add("<g fill=\"#ffffff\" opacity=\"0.75\">" + k.glints + "</g>\n");
}

}  // namespace baker::decor
