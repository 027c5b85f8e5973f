/*
 * Draws one cushion as a complete SVG text in one of three styles. A single closed contour is the
 * base: its path text serves as body shape, clip path and seam stroke, so these line up without
 * further measuring. The helpers return SVG fragments and register the gradients and filters they
 * need with the Scene passed to them. Fragments are joined in painting order, shadow first,
 * because later SVG elements cover earlier ones. The joined text goes into the Scene at the end,
 * and then the document is written.
 */
#include "backdrop_cushion.h"

#include "backdrop_kit.h"
#include "workshop_path.h"

#include <cmath>

namespace baker::backdrop {
namespace {

using shape::Contour;
using shape::P;

constexpr double kPi = 3.14159265358979;

// Corners pulled in far enough for tassels and lace to fit in the picture;
// the edges bow in between them the way a stuffed pillow's seams do.
const P kTL{64, 70}, kTR{536, 70}, kBR{546, 362}, kBL{54, 362};

// Runs clockwise from the top left corner and closes on its start. The controls lie inside the
// straight lines between corners, so the edges curve inwards: the top edge has its ends at y 70
// and both controls at y 100, which puts its middle at 0.25 * 70 + 0.75 * 100 = 92.5.
Contour pillow() {
    Contour c(kTL);
    c.cubic({200, 100}, {400, 100}, kTR);
    c.cubic({512, 160}, {514, 272}, kBR);
    c.cubic({400, 334}, {200, 334}, kBL);
    c.cubic({86, 272}, {88, 160}, kTL);
    return c;
}

struct Cloth {
    Rgb light, base, dark;
};

// Body with its volume: lit from the upper left, darker into the seams and
// underneath, a broad soft highlight on the top face.
std::string body(Scene& sc, const std::string& d, const Cloth& k, const std::string& clip) {
    // One filter serves the three blurred shapes below; define puts its id in place of @ID@.
    const std::string soft = sc.define("f", "<filter id=\"@ID@\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\">"
                                            "<feGaussianBlur stdDeviation=\"16\"/></filter>");
    const Rgb deep = kit::darken(k.dark, 0.3);
    std::string s;
    s += "<path d=\"" + d + "\" fill=\"" +
         sc.radial({{0, k.light}, {0.5, k.base}, {1, k.dark}}, 0.46, 0.4, 0.66, 0.42, 0.3) + "\"/>";
    // Blurred shapes spread past the outline, so they are kept in this clipped group. The 60 wide
    // stroke is centred on the outline, and the clip leaves its inner 30 units as the dark border.
    s += "<g clip-path=\"url(#" + clip + ")\">";
    // Stuffing pushes the middle up: dark where the cloth dives into the seam,
    // a broad light top face, the lower front in shade.
    s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + c(deep) + "\" stroke-opacity=\"0.42\" stroke-width=\"60\" filter=\"url(#" + soft + ")\"/>";
    s += "<ellipse cx=\"300\" cy=\"366\" rx=\"300\" ry=\"70\" fill=\"" + c(deep) + "\" opacity=\"0.3\" filter=\"url(#" + soft + ")\"/>";
    s += "<ellipse cx=\"282\" cy=\"168\" rx=\"170\" ry=\"62\" fill=\"#fff\" opacity=\"0.32\" filter=\"url(#" + soft + ")\"/>";
    s += "</g>";
    return s;
}

// Centred at y 384, below the bottom corners at 362, so it has to be drawn before the cushion that
// covers its upper part. The gradient fades to opacity 0 at the rim, which gives a soft edge
// without a filter.
std::string shadow(Scene& sc) {
    return "<ellipse cx=\"300\" cy=\"384\" rx=\"272\" ry=\"42\" fill=\"" +
           sc.radial({{0, {70, 20, 80}, 0.42}, {0.7, {70, 20, 80}, 0.18}, {1, {70, 20, 80}, 0}}) + "\"/>";
}

// A dark round dent with four creases running out along the diagonals, each a dark line with a
// white one beside it. The caller draws a button over the middle afterwards.
std::string tuft(Scene& sc, double x, double y, const Cloth& k) {
    std::string s;
    const std::string dent = c(kit::darken(k.dark, 0.2));
    s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"34\" fill=\"" +
         sc.radial({{0, kit::darken(k.dark, 0.2), 0.35}, {1, kit::darken(k.dark, 0.2), 0}}) + "\"/>";
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        const double ca = std::cos(a), sa = std::sin(a);
        // Start and end lie along (ca, sa); the control is also pushed 6 units along (-sa, ca), at
        // right angles to it, which bends the crease. For x 300, y 165 and i 0 the line runs from
        // about (309.9, 174.9) to (333.9, 197.5) with its control at (318.4, 191.9).
        s += "<path d=\"M" + n(x + 14 * ca) + " " + n(y + 14 * sa) + " Q" + n(x + 32 * ca - 6 * sa) + " " + n(y + 32 * sa + 6 * ca) + " " +
             n(x + 48 * ca) + " " + n(y + 46 * sa) + "\" fill=\"none\" stroke=\"" + dent + "\" stroke-width=\"4\" opacity=\"0.3\" stroke-linecap=\"round\"/>";
        s += "<path d=\"M" + n(x + 16 * ca - 3) + " " + n(y + 16 * sa - 3) + " Q" + n(x + 32 * ca - 9 * sa - 3) + " " +
             n(y + 32 * sa + 6 * ca - 3) + " " + n(x + 46 * ca - 3) + " " + n(y + 44 * sa - 3) +
             "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"3\" opacity=\"0.3\" stroke-linecap=\"round\"/>";
    }
    return s;
}

std::string button(Scene& sc, double x, double y, double r, Rgb col) {
    std::string s;
    s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"" + n(r) + "\" fill=\"" +
         sc.radial({{0, kit::lighten(col, 0.6)}, {0.6, col}, {1, kit::darken(col, 0.2)}}, 0.5, 0.5, 0.5, 0.35, 0.3) + "\" stroke=\"" +
         c(outline_of(col)) + "\" stroke-width=\"2.5\"/>";
    s += "<circle cx=\"" + n(x - r * 0.35) + "\" cy=\"" + n(y - r * 0.35) + "\" r=\"" + n(r * 0.25) + "\" fill=\"#fff\" opacity=\"0.8\"/>";
    return s;
}

// Drawn round its own origin with the knot at the top and the threads hanging towards positive y,
// then scaled, turned and moved to the corner. Angle 0 hangs straight down and positive angles
// turn clockwise, so 37 swings the threads down and to the left.
std::string tassel(Scene& sc, P at, double angleDeg, Rgb gold) {
    const std::string line = c(outline_of(gold));
    const std::string fill = sc.linear({{0, kit::darken(gold, 0.1)}, {0.45, kit::lighten(gold, 0.45)}, {1, kit::darken(gold, 0.18)}}, 0, 0, 1, 0);
    std::string s = "<g transform=\"translate(" + n(at.x) + " " + n(at.y) + ") rotate(" + n(angleDeg) + ") scale(0.78)\">";
    s += "<path d=\"M-6 14 Q-24 50 -20 72 Q0 80 20 72 Q24 50 6 14 Z\" fill=\"" + fill + "\" stroke=\"" + line +
         "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    for (int i = -2; i <= 2; ++i)
        s += "<path d=\"M" + n(i * 3.0) + " 26 L" + n(i * 6.5) + " 70\" stroke=\"" + line + "\" stroke-width=\"1.8\" opacity=\"0.55\"/>";
    s += "<rect x=\"-11\" y=\"16\" width=\"22\" height=\"10\" rx=\"4\" fill=\"" + c(kit::lighten(gold, 0.25)) + "\" stroke=\"" + line + "\" stroke-width=\"2.5\"/>";
    s += "<circle cx=\"0\" cy=\"4\" r=\"13\" fill=\"" + fill + "\" stroke=\"" + line + "\" stroke-width=\"3\"/>";
    s += "<circle cx=\"-4\" cy=\"0\" r=\"3.5\" fill=\"#fff\" opacity=\"0.8\"/>";
    s += "</g>";
    return s;
}

}  // namespace

std::string cushion_svg(CushionStyle style) {
    Scene sc;
    const Contour outline = pillow();
    const std::string d = outline.d();
    const std::string clip = sc.define("c", "<clipPath id=\"@ID@\"><path d=\"" + d + "\"/></clipPath>");
    std::string s = shadow(sc);
    switch (style) {
    case CushionStyle::PinkSatin: {
        const Cloth k{kit::parse_hex("ffd9ec"), kit::parse_hex("ff9fcf"), kit::parse_hex("e2629f")};
        s += body(sc, d, k, clip);
        // Satin sheen: two long diagonal glints.
        s += "<g clip-path=\"url(#" + clip + ")\">";
        s += "<ellipse cx=\"250\" cy=\"210\" rx=\"260\" ry=\"26\" transform=\"rotate(-24 250 210)\" fill=\"" +
             sc.radial({{0, {255, 255, 255}, 0.38}, {1, {255, 255, 255}, 0}}) + "\"/>";
        s += "<ellipse cx=\"380\" cy=\"250\" rx=\"200\" ry=\"16\" transform=\"rotate(-24 380 250)\" fill=\"" +
             sc.radial({{0, {255, 255, 255}, 0.4}, {1, {255, 255, 255}, 0}}) + "\"/>";
        s += "</g>";
        // Tufts are drawn before the buttons, over the same grid of two rows and three columns, so
        // that a button covers the point where its creases meet.
        for (double y : {165.0, 268.0})
            for (double x : {180.0, 300.0, 420.0}) s += tuft(sc, x, y, k);
        for (double y : {165.0, 268.0})
            for (double x : {180.0, 300.0, 420.0}) s += button(sc, x, y, 12, kit::parse_hex("ffffff"));
        // Piping round the seam.
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#c94d8a\" stroke-width=\"15\" stroke-linejoin=\"round\"/>";
        // Narrower strokes on the same path build up the piping: 10 over 15 leaves a dark rim of
        // 2.5 units on both sides.
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#ffc4e1\" stroke-width=\"10\" stroke-linejoin=\"round\"/>";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"3\" opacity=\"0.7\" stroke-linejoin=\"round\" transform=\"translate(-1.5 -2)\"/>";
        // A satin bow at the top right corner.
        const std::string bow = "#ff7fbf", bowLine = "#c94d8a";
        s += "<g transform=\"translate(520 84) rotate(18)\">";
        s += "<path d=\"M0 0 L-18 44 L-4 38 L2 52 L12 6 Z\" fill=\"" + bow + "\" stroke=\"" + bowLine + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>";
        s += "<path d=\"M0 0 C-30 -34 -58 -8 -44 10 C-34 22 -14 10 0 0 Z\" fill=\"" + bow + "\" stroke=\"" + bowLine + "\" stroke-width=\"3\"/>";
        s += "<path d=\"M0 0 C30 -34 58 -8 44 10 C34 22 14 10 0 0 Z\" fill=\"" + bow + "\" stroke=\"" + bowLine + "\" stroke-width=\"3\"/>";
        s += "<circle cx=\"0\" cy=\"0\" r=\"9\" fill=\"#ffa6d4\" stroke=\"" + bowLine + "\" stroke-width=\"3\"/>";
        s += "<path d=\"M-36 -2 Q-26 -16 -12 -6\" stroke=\"#fff\" stroke-width=\"3\" fill=\"none\" opacity=\"0.7\" stroke-linecap=\"round\"/>";
        s += "</g>";
        break;
    }
    case CushionStyle::PurpleVelvet: {
        const Cloth k{kit::parse_hex("c89cf5"), kit::parse_hex("9159d6"), kit::parse_hex("56269a")};
        s += body(sc, d, k, clip);
        // Velvet catches light along its edges.
        s += "<g clip-path=\"url(#" + clip + ")\">";
        // Moved down by 8, the light line falls inside the cushion along the top edge and outside
        // it along the bottom, where the clip removes it.
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#e6ccff\" stroke-opacity=\"0.35\" stroke-width=\"10\" transform=\"translate(0 8)\"/>";
        s += "</g>";
        // A gold star embroidered in the middle, with dotted stitching round it.
        s += "<path d=\"" + star_path(300, 212, 46, 0.48) + "\" fill=\"#f5c84e\" stroke=\"#b98320\" stroke-width=\"3\" stroke-linejoin=\"round\" opacity=\"0.9\"/>";
        s += "<ellipse cx=\"300\" cy=\"214\" rx=\"150\" ry=\"92\" fill=\"none\" stroke=\"#f5c84e\" stroke-width=\"3.5\" stroke-dasharray=\"2 11\" stroke-linecap=\"round\" opacity=\"0.85\"/>";
        // Twisted gold cord.
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#9c6a16\" stroke-width=\"16\" stroke-linejoin=\"round\"/>";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#f5c04a\" stroke-width=\"11\" stroke-linejoin=\"round\"/>";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#b98320\" stroke-width=\"11\" stroke-dasharray=\"4 9\" stroke-linejoin=\"round\" opacity=\"0.6\"/>";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#fff3c0\" stroke-width=\"2.5\" stroke-dasharray=\"5 8\" stroke-linejoin=\"round\" transform=\"translate(-1 -2)\"/>";
        const Rgb gold = kit::parse_hex("f5c04a");
        // Tassels point out along the diagonals, tipped a little downwards.
        const std::pair<P, double> corners[] = {{kTL, 130}, {kTR, -130}, {kBR, -37}, {kBL, 37}};
        for (const auto& [corner, a] : corners) s += tassel(sc, corner, a, gold);
        break;
    }
    case CushionStyle::TurquoiseLace: {
        const Cloth k{kit::parse_hex("c2f6f1"), kit::parse_hex("62d8cf"), kit::parse_hex("259fa3")};
        // Lace frill first, so the body covers its inner half.
        std::string lace, holes;
        for (const auto& smp : outline.even_samples(58)) {
            // Circles of radius 21 centred 12 units along the normal reach 33 units out and 9
            // units in from the outline, so the body overlaps them without a gap. The holes, at 22
            // units, lie in the part that stays visible.
            const P o = smp.at + smp.normal * 12;
            lace += "<circle cx=\"" + n(o.x) + "\" cy=\"" + n(o.y) + "\" r=\"21\"/>";
            const P h = smp.at + smp.normal * 22;
            holes += "<circle cx=\"" + n(h.x) + "\" cy=\"" + n(h.y) + "\" r=\"4.2\"/>";
        }
        s += "<g fill=\"#fffdfa\" stroke=\"#bfe3e6\" stroke-width=\"3\">" + lace + "</g>";
        // The same circles again without a stroke: their fills cover the lines that cross
        // neighbouring circles, which leaves just the scalloped outer edge.
        s += "<g fill=\"#fffdfa\">" + lace + "</g>";
        s += "<g fill=\"#c7eaec\">" + holes + "</g>";
        s += body(sc, d, k, clip);
        // Quilted diamonds with small pearls where the stitches cross.
        std::string quilt, pearls;
        for (int i = -6; i <= 10; ++i) {
            const double x = 60 + i * 64.0;
            quilt += "<path d=\"M" + n(x) + " 40 L" + n(x + 340) + " 380\"/><path d=\"M" + n(x) + " 380 L" + n(x + 340) + " 40\"/>";
        }
        for (int r = 0; r < 3; ++r)
            for (int q = 0; q < 7; ++q) {
                const double x = 92 + q * 64.0 + (r % 2) * 32, y = 124 + r * 64.0 * 0.94;
                // Odd rows are shifted by 32, half a step. The last place of the middle row would
                // be at 124 + 6 * 64 = 508 and is dropped; the other rows end at 476.
                if (x > 500) continue;
                pearls += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y + 4) + "\" r=\"6\"/>";
            }
        s += "<g clip-path=\"url(#" + clip + ")\">";
        s += "<g fill=\"none\" stroke=\"#1f8c90\" stroke-width=\"3\" stroke-dasharray=\"9 7\" opacity=\"0.35\">" + quilt + "</g>";
        s += "<g fill=\"none\" stroke=\"#fff\" stroke-width=\"2\" stroke-dasharray=\"9 7\" opacity=\"0.45\" transform=\"translate(0 -2)\">" + quilt + "</g>";
        // The fill is set on the group, but SVG measures the gradient on the box of each circle,
        // so one definition shades all pearls alike.
        s += "<g fill=\"" + sc.radial({{0, {255, 255, 255}}, {0.6, {255, 246, 236}}, {1, {214, 200, 190}}}, 0.5, 0.5, 0.5, 0.35, 0.3) +
             "\" stroke=\"#b7a9a0\" stroke-width=\"1.5\">" + pearls + "</g>";
        s += "</g>";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#1f8c90\" stroke-width=\"12\" stroke-linejoin=\"round\"/>";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"8\" stroke-linejoin=\"round\"/>";
        break;
    }
    }
    sc << s + "\n";
    return sc.document({600, 450, 1200, 900, 200, 0.5, 0.5});
}

}  // namespace baker::backdrop
