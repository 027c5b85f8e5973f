/*
 * Draws the small pictures that patterns are made of, each as SVG text around the origin in a box
 * of about 100 units. The helpers at the top return attribute strings or single elements; a motif
 * function joins these from back to front, since later elements cover earlier ones, and passes the
 * result to Tile::motif, whose id it returns for use with Tile::put. The tile is changed along the
 * way: shading gradients are added to its defs and shared between motifs of the same colour.
 * Calling a function twice stores the shape twice, so callers should keep the id.
 */
#include "pattern_motifs.h"

#include <cmath>
#include <vector>

namespace baker::pattern::motif {

using kit::hex;

namespace {

constexpr double kPi = 3.14159265358979;

// Shaded fill with a darker outline of the same hue.
std::string paint(Tile& t, Rgb c, double sw = 4) {
    // The leading space matters, as this text is pasted straight after a closing quote. The stroke
    // width is in motif units and shrinks with the motif: 4 becomes 2 px when placed at size 50.
    return " fill=\"" + t.shade(c) + "\" stroke=\"" + hex(ink(c)) + "\" stroke-width=\"" + n2(sw) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}
std::string flat(Rgb c) { return " fill=\"" + hex(c) + "\""; }
std::string line(Rgb c, double w) {
    // Without fill "none" SVG would fill the area enclosed by an open curve with black.
    return " fill=\"none\" stroke=\"" + hex(c) + "\" stroke-width=\"" + n2(w) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}
// A white gloss dab.
std::string gloss(double cx, double cy, double rx, double ry, double deg, double op = 0.75) {
    // The dab turns about its own centre, so changing the angle does not move it. Negative angles
    // raise its right end.
    return "<ellipse cx=\"" + n2(cx) + "\" cy=\"" + n2(cy) + "\" rx=\"" + n2(rx) + "\" ry=\"" + n2(ry) +
           "\" transform=\"rotate(" + n2(deg) + " " + n2(cx) + " " + n2(cy) + ")\" fill=\"#fff\" opacity=\"" + n2(op) +
           "\"/>";
}
std::string circle(double cx, double cy, double r, const std::string& attrs) {
    return "<circle cx=\"" + n2(cx) + "\" cy=\"" + n2(cy) + "\" r=\"" + n2(r) + "\"" + attrs + "/>";
}
std::string path(const std::string& d, const std::string& attrs) { return "<path d=\"" + d + "\"" + attrs + "/>"; }
// The turn is about the origin, so a part drawn above the centre can be repeated around it.
std::string rotated(double deg, const std::string& svg) { return "<g transform=\"rotate(" + n2(deg) + ")\">" + svg + "</g>"; }

// Starts at the bottom tip and goes up the left side, over the notch at y = -29 and down the
// mirrored right side.
const char* kHeart =
    "M0 40 C-10 31 -47 10 -47 -14 C-47 -33 -33 -43 -19 -43 C-9 -43 -3 -37 0 -29 C3 -37 9 -43 19 -43 C33 -43 47 -33 "
    "47 -14 C47 10 10 31 0 40Z";

}  // namespace

std::string dot(Tile& t, Rgb c, bool outline) {
    // Both forms are equally large: radius 46 plus half of the 4-unit outline is 48, the radius
    // used without an outline.
    std::string s = outline ? circle(0, 0, 46, paint(t, c, 4)) : circle(0, 0, 48, " fill=\"" + t.shade(c) + "\"");
    s += gloss(-18, -20, 13, 7, -40, 0.7);
    return t.motif(s);
}

std::string heart(Tile& t, Rgb c) {
    std::string s = path(kHeart, paint(t, c, 4));
    s += gloss(-25, -22, 11, 6, -45, 0.75) + circle(-10, -32, 3, " fill=\"#fff\" opacity=\"0.75\"");
    return t.motif(s);
}

std::string star(Tile& t, Rgb c) {
    // The centre is moved down by 4 because a five-pointed star reaches further up than down. Its
    // corners then run from y = -43 to about 42.
    std::string s = path(star_points(5, 47, 22, 0, 4), paint(t, c, 6));
    s += gloss(-10, -14, 9, 5, -40, 0.7);
    return t.motif(s);
}

std::string sparkle(Tile& t, Rgb c) {
    // The control points lie close to the centre, which pulls the sides inwards between the four
    // tips at 48.
    const std::string d = "M0 -48 C4 -14 14 -4 48 0 C14 4 4 14 0 48 C-4 14 -14 4 -48 0 C-14 -4 -4 -14 0 -48Z";
    return t.motif(path(d, paint(t, c, 3.5)) + circle(-4, -6, 4, " fill=\"#fff\" opacity=\"0.8\""));
}

std::string daisy(Tile& t, Rgb petal, Rgb centre, int petals) {
    std::string s;
    // Petals reach from 6 to 48 units out and are spread evenly, eight of them 45 degrees apart.
    // The centre disc of radius 16 is drawn afterwards to hide where they meet.
    for (int i = 0; i < petals; ++i)
        s += rotated(360.0 * i / petals, "<ellipse cx=\"0\" cy=\"-27\" rx=\"12\" ry=\"21\"" + paint(t, petal, 3.5) + "/>");
    s += circle(0, 0, 16, paint(t, centre, 3.5));
    s += circle(-5, -5, 3, flat(kit::lighten(centre, 0.6))) + circle(5, 3, 2.5, flat(kit::darken(centre, 0.15))) +
         circle(-3, 6, 2.5, flat(kit::darken(centre, 0.15)));
    return t.motif(s);
}

std::string blossom(Tile& t, Rgb petal) {
    // shade() makes linear gradients, so this radial one takes its own id. It is not cached, and
    // each call adds another.
    const std::string id = t.id();
    // User-space units centre the gradient on the flower instead of on a petal's box, so each
    // turned petal is dark at its base and light at its rim.
    t.def("<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"0\" cy=\"0\" r=\"46\">"
          "<stop offset=\"0.15\" stop-color=\"" + hex(kit::darken(petal, 0.12)) + "\"/>"
          "<stop offset=\"0.6\" stop-color=\"" + hex(petal) + "\"/>"
          "<stop offset=\"1\" stop-color=\"" + hex(kit::lighten(petal, 0.5)) + "\"/></radialGradient>\n");
    const std::string p = "M0 -2 C-16 -10 -25 -28 -18 -40 C-13 -47 -5 -47 0 -40 C5 -47 13 -47 18 -40 C25 -28 16 -10 0 -2Z";
    std::string s;
    for (int i = 0; i < 5; ++i)
        s += rotated(72.0 * i, path(p, " fill=\"url(#" + id + ")\" stroke=\"" + hex(ink(petal)) +
                                          "\" stroke-width=\"3\" stroke-linejoin=\"round\""));
    const Rgb st = kit::darken(petal, 0.35);
    for (int i = 0; i < 5; ++i) {
        // The extra 36 degrees, half a petal step, puts the stamens between the petals; -90 makes
        // the count start at the top.
        const double a = (72.0 * i + 36 - 90) * kPi / 180;
        s += path("M0 0 L" + n2(14 * std::cos(a)) + " " + n2(14 * std::sin(a)), line(st, 2.2));
        // The tip sits at 15, one unit past the end of its stalk, and covers the stalk's round
        // cap.
        s += circle(15 * std::cos(a), 15 * std::sin(a), 2.8, flat(pal::yellow));
    }
    s += circle(0, 0, 5, flat(pal::yellow));
    return t.motif(s);
}

std::string retro_flower(Tile& t, Rgb petal, Rgb centre) {
    std::string s;
    for (int i = 0; i < 6; ++i) {
        // Petal centres are 27 from the middle and so also 27 from each other; with radius 20
        // neighbours overlap by 13 and leave no gaps.
        const double a = (60.0 * i - 90) * kPi / 180;
        s += circle(27 * std::cos(a), 27 * std::sin(a), 20, paint(t, petal, 3.5));
    }
    s += circle(0, 0, 19, paint(t, centre, 3.5)) + gloss(-6, -7, 6, 3.5, -40, 0.7);
    return t.motif(s);
}

std::string strawberry(Tile& t) {
    std::string s = path("M0 46 C-22 42 -40 16 -38 -6 C-36 -24 -20 -28 0 -25 C20 -28 36 -24 38 -6 C40 16 22 42 0 46Z",
                         paint(t, pal::red, 4));
    const double seeds[][2] = {{-22, -8}, {-6, -12}, {12, -10}, {26, -4}, {-26, 8}, {-12, 4}, {4, 2},
                               {20, 10}, {-16, 20}, {0, 18}, {14, 26}, {-4, 32}};
    for (const auto& p : seeds)
        s += "<ellipse cx=\"" + n2(p[0]) + "\" cy=\"" + n2(p[1]) + "\" rx=\"2.2\" ry=\"3.4\"" + flat(pal::yellow) + "/>";
    s += gloss(-22, -12, 8, 4.5, -50, 0.55);
    const Rgb g = pal::green;
    // The leaves come after the fruit, its seeds and its gloss so that they lie over the top edge;
    // the stalk goes on last.
    s += path("M0 -22 L-26 -30 L-12 -34 L-18 -46 L-4 -38 L0 -50 L4 -38 L18 -46 L12 -34 L26 -30Z", paint(t, g, 3.5));
    s += path("M0 -40 C0 -46 3 -52 7 -55", line(ink(g), 4));
    return t.motif(s);
}

std::string cherries(Tile& t, Rgb fruit) {
    const Rgb g = pal::green;
    // Both stems end at (6, -42), where the leaf starts. They are drawn first so that the leaf and
    // the cherries cover their ends.
    std::string s = path("M-20 18 C-18 -6 -8 -26 6 -42 M20 24 C18 0 12 -24 6 -42", line(kit::darken(g, 0.25), 4));
    s += path("M6 -42 C16 -52 34 -50 38 -40 C26 -32 14 -34 6 -42Z", paint(t, g, 3));
    s += circle(-20, 24, 19, paint(t, fruit, 4)) + gloss(-27, 17, 6, 4, -40, 0.75);
    s += circle(20, 30, 19, paint(t, fruit, 4)) + gloss(13, 23, 6, 4, -40, 0.75);
    return t.motif(s);
}

std::string lemon(Tile& t) {
    const Rgb y = pal::yellow;
    std::string s = path("M-47 0 C-42 -6 -36 -29 0 -29 C36 -29 42 -6 47 0 C42 6 36 29 0 29 C-36 29 -42 6 -47 0Z",
                         paint(t, y, 4));
    s += gloss(-14, -15, 14, 5, -10, 0.6);
    for (const auto& p : {Pt{14, 6}, Pt{22, -4}, Pt{4, 14}, Pt{-14, 10}}) s += circle(p.x, p.y, 1.6, flat(kit::darken(y, 0.12)));
    // Drawn last, so the leaf overlaps the lemon's upper right edge.
    s += path("M30 -22 C34 -40 48 -44 52 -40 C48 -26 40 -22 30 -22Z", paint(t, pal::green, 3));
    return t.motif(s);
}

std::string watermelon(Tile& t, Rgb flesh) {
    const auto seg = [](double r, double y0) {
        // The end points are 2r apart, so the arc is exactly half a circle. Sweep flag 0 from left
        // to right takes it through the bottom, and Z closes the flat top.
        return cmd("M", -r, y0) + " A" + n2(r) + " " + n2(r) + " 0 0 0 " + n2(r) + " " + n2(y0) + "Z";
    };
    const Rgb rind = {74, 186, 96};
    // Three half discs on the same centre are stacked: radii 48, 41 and 36 leave a rind 7 wide and
    // a pale band 5 wide around the flesh.
    std::string s = path(seg(48, -16), paint(t, rind, 4));
    s += path(seg(41, -16), flat(kit::lighten(pal::mint, 0.55)));
    s += path(seg(36, -16), " fill=\"" + t.shade(flesh) + "\"");
    // This line runs along the cut edge and covers the flat tops of all three layers.
    s += path("M-48 -16 L48 -16", line(ink(flesh), 4));
    const Rgb seed = {70, 40, 60};
    for (const auto& p : {Pt{-18, -4}, Pt{0, 2}, Pt{18, -4}, Pt{-8, 12}, Pt{9, 12}})
        s += "<ellipse cx=\"" + n2(p.x) + "\" cy=\"" + n2(p.y) + "\" rx=\"2.6\" ry=\"4.2\"" + flat(seed) + "/>";
    s += gloss(-22, -10, 7, 3, 0, 0.55);
    return t.motif(s);
}

std::string butterfly(Tile& t, Rgb wing, Rgb spot) {
    const std::string up = "M2 -6 C8 -40 42 -50 46 -28 C50 -8 28 4 2 2Z";
    const std::string low = "M2 2 C24 2 40 14 34 32 C28 46 8 38 2 10Z";
    // One side is built with its colours and outlines and then reused mirrored, so a change to the
    // right wing changes the left one too.
    std::string half = path(up, paint(t, wing, 4)) + path(low, paint(t, kit::mix(wing, spot, 0.35), 4));
    half += circle(30, -22, 7, flat(spot)) + circle(22, 24, 5, flat(kit::lighten(spot, 0.4))) +
            circle(38, -32, 3, flat(pal::white));
    std::string s = half + "<g transform=\"scale(-1 1)\">" + half + "</g>";
    const Rgb body = kit::mix(pal::plum, pal::purple, 0.3);
    // The body spans x from -5 to 5 and hides the wing roots, which start at 2 on either side.
    s += "<ellipse cx=\"0\" cy=\"2\" rx=\"5\" ry=\"26\"" + flat(body) + "/>";
    s += path("M-2 -22 C-6 -34 -12 -40 -18 -42 M2 -22 C6 -34 12 -40 18 -42", line(body, 2.6));
    s += circle(-18, -42, 3.5, flat(body)) + circle(18, -42, 3.5, flat(body));
    return t.motif(s);
}

std::string bow(Tile& t, Rgb c) {
    const std::string loop = "M2 -4 C16 -30 46 -32 46 -6 C46 20 18 18 2 4Z";
    const std::string tail = "M3 4 L22 40 L30 30 L38 36 L12 2Z";
    std::string s;
    // The bow is drawn one half at a time, the second mirrored. Within a half the slightly darker
    // tail goes under the loop.
    for (const char* m : {"", "scale(-1 1)"}) {
        std::string g = path(tail, paint(t, kit::darken(c, 0.08), 3.5)) + path(loop, paint(t, c, 4));
        g += path("M12 -6 C20 -14 30 -16 36 -10", line(ink(c), 2.5));
        s += std::string("<g transform=\"") + m + "\">" + g + "</g>";
    }
    // The knot is drawn after both halves because it has to cover their inner ends around x = 0.
    s += "<rect x=\"-9\" y=\"-11\" width=\"18\" height=\"20\" rx=\"7\"" + paint(t, c, 4) + "/>";
    // The gloss is added outside the halves, so the two dabs can be placed separately.
    s += gloss(30, -14, 7, 4, -30, 0.6) + gloss(-26, -16, 7, 4, 30, 0.6);
    return t.motif(s);
}

std::string paw(Tile& t, Rgb c) {
    std::string s = path("M0 2 C15 2 30 17 28 31 C26 43 12 41 0 41 C-12 41 -26 43 -28 31 C-30 17 -15 2 0 2Z",
                         paint(t, c, 4));
    // A row holds the toe's centre x and y, its half width and its tilt in degrees. The height is
    // 1.3 times the width, so 10 gives 13, and the outer toes lean outwards.
    const double toes[][4] = {{-32, -14, 10, -25}, {-12, -31, 11, -8}, {12, -31, 11, 8}, {32, -14, 10, 25}};
    for (const auto& o : toes)
        s += "<ellipse cx=\"" + n2(o[0]) + "\" cy=\"" + n2(o[1]) + "\" rx=\"" + n2(o[2]) + "\" ry=\"" + n2(o[2] * 1.3) +
             "\" transform=\"rotate(" + n2(o[3]) + " " + n2(o[0]) + " " + n2(o[1]) + ")\"" + paint(t, c, 4) + "/>";
    s += gloss(-10, 14, 8, 4, -30, 0.6);
    return t.motif(s);
}

std::string unicorn_horn(Tile& t) {
    // The three-colour diagonal blend does not fit shade(), so the horn defines its own gradient
    // with a fresh id.
    const std::string id = t.id();
    t.def("<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
          "<stop offset=\"0\" stop-color=\"" + hex(kit::lighten(pal::yellow, 0.3)) + "\"/>"
          "<stop offset=\"0.5\" stop-color=\"" + hex(kit::lighten(pal::pink, 0.25)) + "\"/>"
          "<stop offset=\"1\" stop-color=\"" + hex(pal::lilac) + "\"/></linearGradient>\n");
    const Rgb edge = kit::mix(pal::purple, pal::pink, 0.4);
    std::string s = path("M2 -48 C6 -30 14 0 21 34 C10 44 -8 44 -19 36 C-14 0 -6 -30 2 -48Z",
                         " fill=\"url(#" + id + ")\" stroke=\"" + hex(ink(edge)) + "\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    for (int i = 0; i < 5; ++i) {
        // The grooves widen with the horn: from y = -30 with half width 5 to y = 28 with half
        // width 18.6. Each starts 6 below y at the left and ends 4 above it at the right, which
        // gives the twist.
        const double y = -30 + i * 14.5, w = 5 + i * 3.4;
        s += path(cmd("M", -w, y + 6) + " Q2 " + n2(y + 1) + " " + n2(w + 1.5) + " " + n2(y - 4), line(kit::darken(edge, 0.1), 3));
    }
    s += path("M-4 -26 C-8 -6 -11 14 -12 30", line(pal::white, 3.5) + " opacity=\"0.7\"");
    return t.motif(s);
}

std::string moon(Tile& t, Rgb c) {
    // Both tips lie 40 from the origin, on the outer circle. They are about 67.8 apart, so the
    // inner arc needs a radius of at least 33.9; 34 just fits, and SVG would enlarge a smaller
    // one.
    std::string s = path("M38.2 11.88 A40 40 0 1 1 -5.92 -39.56 A34 34 0 1 0 38.2 11.88Z", paint(t, c, 4));
    s += gloss(-22, -10, 5, 12, 20, 0.55);
    s += path("M-20 8 q4 4 8 0", line(ink(c), 2.5)) + circle(-22, 16, 3.5, flat(kit::lighten(pal::pink, 0.2)));
    return t.motif(s);
}

std::string snowflake(Tile& t, Rgb c) {
    std::string arm = "M0 0 L0 -44 M0 -28 L-12 -38 M0 -28 L12 -38 M0 -14 L-9 -21 M0 -14 L9 -21";
    std::string d;
    // The arms carry no colour or width of their own, so they take both from the group around
    // them.
    for (int i = 0; i < 6; ++i) d += "<path d=\"" + arm + "\" transform=\"rotate(" + n2(60.0 * i) + ")\"/>";
    // The same arms are drawn twice, 10 wide in the dark tone and then 5.5 wide in the colour,
    // which leaves an outline of 2.25 on each side.
    std::string s = "<g" + line(ink(c), 10) + ">" + d + "</g>";
    s += "<g" + line(c, 5.5) + ">" + d + "</g>";
    s += circle(0, 0, 9, paint(t, c, 3.5)) + circle(-2, -3, 2.5, flat(pal::white));
    return t.motif(s);
}

std::string notes(Tile& t, Rgb c) {
    const std::string a = paint(t, c, 3.5);
    // The right note is the left one moved by (52, -8): stem, head and gloss all follow that
    // shift, as does the slant of the beam. Moving one part means moving its partner.
    std::string s = path("M-22 -28 L30 -38 L30 -24 L-22 -14Z", a);
    s += path("M-22 -24 L-22 26 M30 -34 L30 18", line(ink(c), 5.5));
    s += "<ellipse cx=\"-31\" cy=\"28\" rx=\"12\" ry=\"9\" transform=\"rotate(-20 -31 28)\"" + a + "/>";
    s += "<ellipse cx=\"21\" cy=\"20\" rx=\"12\" ry=\"9\" transform=\"rotate(-20 21 20)\"" + a + "/>";
    s += gloss(-35, 24, 4, 2.5, -20, 0.7) + gloss(17, 16, 4, 2.5, -20, 0.7);
    return t.motif(s);
}

std::string lollipop(Tile& t, Rgb candy, Rgb swirl) {
    std::string s = "<rect x=\"-4\" y=\"8\" width=\"8\" height=\"42\" rx=\"4\"" + paint(t, pal::cream, 3) + "/>";
    s += circle(0, -14, 32, paint(t, candy, 4));
    std::vector<Pt> sp;
    for (int i = 0; i <= 60; ++i) {
        // Over 61 points the spiral makes nearly three turns while its radius grows from 2 to
        // 27.2. With half the stroke added it reaches just under 30, inside the candy's radius of
        // 32.
        const double a = i * 0.3, r = 2 + i * 0.42;
        sp.push_back({r * std::cos(a), -14 + r * std::sin(a)});
    }
    s += path(polyline(sp, false), line(swirl, 5.5));
    s += gloss(-14, -28, 8, 4.5, -40, 0.7);
    return t.motif(s);
}

std::string cupcake(Tile& t, Rgb wrapper, Rgb frosting) {
    std::string s = path("M-28 6 L28 6 L20 46 L-20 46Z", paint(t, wrapper, 4));
    // The folds lean in with the wrapper: the outer ones go from x = 21 at the top to 15 at the
    // bottom, as the sides go from 28 to 20.
    for (int i = -2; i <= 2; ++i) s += path(cmd("M", i * 10.5, 10) + cmd(" L", i * 7.5, 42), line(ink(wrapper), 2.5));
    // Drawn after the wrapper and its folds, so that the frosting covers their upper ends.
    s += path("M-33 10 C-46 -2 -32 -18 -21 -14 C-24 -33 2 -40 8 -26 C20 -36 38 -22 28 -10 C44 -6 40 14 30 10 C10 14 -12 14 -33 10Z",
              paint(t, frosting, 4));
    s += gloss(-16, -14, 8, 4, -20, 0.6);
    const Rgb sc[] = {pal::yellow, pal::sky, pal::mint, pal::white};
    const double sp[][3] = {{-20, -2, 30}, {-4, -16, -40}, {14, -4, 60}, {4, 2, -10}, {22, -14, 20}};
    int k = 0;
    for (const auto& p : sp)
        s += "<rect x=\"-5\" y=\"-1.8\" width=\"10\" height=\"3.6\" rx=\"1.8\" transform=\"translate(" + n2(p[0]) + " " +
             n2(p[1]) + ") rotate(" + n2(p[2]) + ")\"" + flat(sc[k++ % 4]) + "/>";
    s += circle(6, -36, 8, paint(t, pal::red, 3)) + path("M6 -43 C8 -50 12 -53 16 -54", line(kit::darken(pal::green, 0.3), 2.5));
    return t.motif(s);
}

std::string ice_cream(Tile& t, Rgb scoop1, Rgb scoop2) {
    const Rgb cone = {236, 178, 104};
    std::string s = path("M-20 4 L20 4 L1 48 L-1 48Z", paint(t, cone, 4));
    s += path("M-12 10 L6 34 M0 10 L12 24 M12 10 L15 14 M12 10 L-6 34 M0 10 L-12 24", line(kit::darken(cone, 0.2), 2.2));
    // The upper scoop goes down before the lower one, whose wavy edge then overlaps both the upper
    // scoop and the rim of the cone.
    s += circle(0, -30, 17, paint(t, scoop2, 4));
    s += path("M-24 6 C-30 -6 -22 -22 0 -22 C22 -22 30 -6 24 6 C20 10 16 4 12 8 C8 14 4 6 0 9 C-6 13 -10 5 -14 8 C-18 11 -22 10 -24 6Z",
              paint(t, scoop1, 4));
    s += gloss(-10, -12, 7, 3.5, -20, 0.6) + gloss(-6, -37, 5, 3, -30, 0.6);
    s += circle(4, -48, 6, paint(t, pal::red, 3));
    return t.motif(s);
}

std::string donut(Tile& t, Rgb icing) {
    const Rgb dough = {238, 180, 110};
    // The arcs stop 0.01 short of a full circle, because an arc that ends at its start draws
    // nothing; Z closes the gap. The even-odd rule turns the inner ring into a hole.
    std::string s = path("M0 -44 A44 44 0 1 1 -0.01 -44Z M0 -13 A13 13 0 1 0 0.01 -13Z",
                         paint(t, dough, 4) + " fill-rule=\"evenodd\"");
    std::vector<Pt> edge;
    for (int i = 0; i < 14; ++i) {
        // The radius alternates between 37 and 33 for a wavy edge. The number of points must be
        // even, or two equal ones would meet where the outline closes.
        const double a = i * 2 * kPi / 14, r = (i % 2 ? 37 : 33);
        edge.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // The icing's hole has radius 17 against 13 in the dough, so a ring of dough shows inside it.
    s += path(smooth_closed(edge) + " M0 -17 A17 17 0 1 0 0.01 -17Z", paint(t, icing, 3.5) + " fill-rule=\"evenodd\"");
    const Rgb sc[] = {pal::yellow, pal::sky, pal::white, pal::mint, pal::purple};
    for (int i = 0; i < 11; ++i) {
        // Sprinkles sit 24 or 28 from the centre, between the icing's hole at 17 and its edge at
        // 33. Turning each by a further 67 degrees makes them look scattered.
        const double a = i * 2 * kPi / 11 + 0.3, r = (i % 2 ? 24 : 28);
        s += "<rect x=\"-5\" y=\"-1.8\" width=\"10\" height=\"3.6\" rx=\"1.8\" transform=\"translate(" +
             n2(r * std::cos(a)) + " " + n2(r * std::sin(a)) + ") rotate(" + n2(i * 67.0) + ")\"" + flat(sc[i % 5]) + "/>";
    }
    s += gloss(-20, -20, 8, 4, -45, 0.6);
    return t.motif(s);
}

std::string crown(Tile& t) {
    const Rgb gold = {255, 200, 60};
    std::string s = path("M-40 28 L-44 -20 L-22 2 L0 -32 L22 2 L44 -20 L40 28Z", paint(t, gold, 4));
    s += "<rect x=\"-41\" y=\"18\" width=\"82\" height=\"14\" rx=\"5\"" + paint(t, kit::darken(gold, 0.05), 3.5) + "/>";
    // The balls sit 2 to 3 units above the crown's three points and are drawn later to cover them,
    // so they have to move with the points.
    for (const auto& p : {Pt{-44, -22}, Pt{0, -35}, Pt{44, -22}}) s += circle(p.x, p.y, 6, paint(t, pal::pink, 3));
    s += circle(0, 25, 5, paint(t, pal::turquoise, 2.5)) + circle(-22, 25, 4, paint(t, pal::hot, 2.5)) +
         circle(22, 25, 4, paint(t, pal::hot, 2.5));
    s += gloss(-22, -2, 4, 9, -30, 0.55);
    return t.motif(s);
}

std::string mushroom(Tile& t) {
    std::string s = path("M-14 6 C-16 22 -18 34 -14 42 C-6 46 6 46 14 42 C18 34 16 22 14 6Z", paint(t, pal::cream, 4));
    // The cap follows the stem because it has to hide the stem's top.
    s += path("M-46 8 C-46 -28 -22 -42 0 -42 C22 -42 46 -28 46 8 C22 14 -22 14 -46 8Z", paint(t, pal::red, 4));
    for (const auto& c : {Pt{-24, -14}, Pt{6, -28}, Pt{26, -8}, Pt{-2, -4}, Pt{-36, 2}})
        s += circle(c.x, c.y, c.x == -2 ? 5 : 7, flat(pal::white));
    s += gloss(-18, -30, 9, 4, -30, 0.5);
    return t.motif(s);
}

std::string ladybug(Tile& t) {
    const Rgb dark = {74, 44, 70};
    // The head is drawn before the body, which covers its lower part and leaves a dark strip
    // showing at the top.
    std::string s = path("M-14 -26 A16 16 0 0 1 14 -26Z", flat(dark));
    s += path("M-6 -38 C-10 -46 -16 -48 -20 -46 M6 -38 C10 -46 16 -48 20 -46", line(dark, 3));
    s += circle(0, 6, 34, paint(t, pal::red, 4));
    // The line between the wings spans y = -28 to 40, exactly the height of the body circle, 6
    // plus or minus 34.
    s += path("M0 -28 L0 40", line(dark, 3.5));
    for (const auto& c : {Pt{-16, -8}, Pt{16, -8}, Pt{-20, 16}, Pt{20, 16}, Pt{-8, 30}, Pt{8, 30}})
        s += circle(c.x, c.y, 6, flat(dark));
    s += circle(-6, -30, 3, flat(pal::white)) + circle(6, -30, 3, flat(pal::white));
    s += gloss(-18, -12, 8, 4, -40, 0.5);
    return t.motif(s);
}

std::string drop(Tile& t, Rgb c) {
    std::string s = path("M0 -46 C12 -26 32 -6 32 14 C32 33 17 45 0 45 C-17 45 -32 33 -32 14 C-32 -6 -12 -26 0 -46Z",
                         paint(t, c, 4));
    s += gloss(-14, 12, 5, 11, 15, 0.65) + circle(-8, -4, 3, flat(pal::white));
    return t.motif(s);
}

std::string planet(Tile& t, Rgb body, Rgb ring) {
    // The ring is split so that the planet can go between its halves: this one passes above the
    // centre and is drawn first, the other passes below and is drawn last.
    const std::string back = "M-46 0 A46 13 0 0 1 46 0";
    const std::string front = "M46 0 A46 13 0 0 1 -46 0";
    // Both ring halves open with this same tag, so they share one tilt, and each has to close its
    // own group.
    std::string r = "<g transform=\"rotate(-20)\">";
    std::string s = r + path(back, line(ink(ring), 10)) + path(back, line(ring, 5)) + "</g>";
    s += circle(0, 0, 26, paint(t, body, 4));
    s += path("M-24 -6 C-10 -2 10 -2 25 -8", line(kit::darken(body, 0.12), 3) + " opacity=\"0.8\"");
    s += r + path(front, line(ink(ring), 10)) + path(front, line(ring, 5)) + "</g>";
    s += gloss(-10, -12, 7, 4, -40, 0.7);
    return t.motif(s);
}

std::string gem(Tile& t, Rgb c) {
    const Rgb k = ink(c);
    std::string s = path("M-32 -14 L-16 -32 L16 -32 L32 -14 L0 36Z", paint(t, c, 4));
    s += path("M-32 -14 L32 -14 M-16 -32 L-8 -14 L0 36 M16 -32 L8 -14 L0 36 M0 -32 L-8 -14 M0 -32 L8 -14", line(k, 2.2));
    // The pale and dark facets are half transparent and lie over the facet lines, so the lines
    // still show through, slightly tinted.
    s += path("M-16 -32 L0 -32 L-8 -14 L-26 -14Z", flat(pal::white) + " opacity=\"0.5\"");
    s += path("M8 -14 L32 -14 L0 36Z", flat(kit::darken(c, 0.15)) + " opacity=\"0.6\"");
    return t.motif(s);
}

std::string leaf(Tile& t, Rgb c) {
    std::string s = path("M0 46 C-32 22 -32 -20 0 -46 C32 -20 32 22 0 46Z", paint(t, c, 4));
    // The midrib comes first, followed by three pairs of side veins that branch off it and point
    // towards the tip.
    s += path("M0 40 L0 -36 M0 18 L-14 6 M0 18 L14 6 M0 -2 L-13 -14 M0 -2 L13 -14 M0 -20 L-8 -28 M0 -20 L8 -28",
              line(kit::lighten(c, 0.45), 2.6));
    return t.motif(s);
}

std::string citrus(Tile& t, Rgb peel, Rgb flesh) {
    std::string s = circle(0, 0, 45, paint(t, peel, 4)) + circle(0, 0, 39, flat(kit::lighten(peel, 0.7)));
    for (int i = 0; i < 8; ++i) {
        // A segment gives up 0.07 radians on either side of its 45 degrees. At radius 34 this
        // leaves gaps of about 4.8 units in which the pale disc below shows.
        const double a0 = i * kPi / 4 + 0.07, a1 = (i + 1) * kPi / 4 - 0.07, r = 34;
        const double am = (a0 + a1) / 2;
        // The inner corner lies 4 units out along the segment's middle, so the eight points do not
        // meet in the centre.
        s += path(cmd("M", 4 * std::cos(am), 4 * std::sin(am)) + " L" + n2(r * std::cos(a0)) + " " +
                      n2(r * std::sin(a0)) + " A" + n2(r) + " " + n2(r) + " 0 0 1 " + n2(r * std::cos(a1)) + " " +
                      n2(r * std::sin(a1)) + "Z",
                  " fill=\"" + t.shade(flesh) + "\" stroke=\"" + hex(kit::darken(flesh, 0.1)) + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"");
    }
    s += gloss(-16, -18, 9, 4, -45, 0.55);
    return t.motif(s);
}

std::string cloud(Tile& t) {
    const Rgb c = pal::white, edge = {150, 190, 235};
    // The outline is a fixed soft blue written out here, because paint() would derive a much
    // darker one from white.
    std::string s = path("M-38 24 C-52 24 -54 2 -38 -2 C-40 -20 -16 -28 -8 -14 C-2 -34 30 -34 28 -10 C46 -12 52 14 38 24Z",
                         " fill=\"" + t.shade(c) + "\" stroke=\"" + hex(edge) + "\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    s += circle(-22, 12, 3.5, flat(kit::lighten(pal::pink, 0.3))) + circle(14, 12, 3.5, flat(kit::lighten(pal::pink, 0.3)));
    s += path("M-12 6 q3 3 6 0 M2 6 q3 3 6 0", line(kit::darken(edge, 0.35), 2.2));
    return t.motif(s);
}

std::string rainbow(Tile& t) {
    const Rgb bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::sky, pal::purple};
    std::string s;
    double r = 42;
    for (const Rgb& c : bands) {
        s += path(cmd("M", -r, 18) + " A" + n2(r) + " " + n2(r) + " 0 0 1 " + n2(r) + " 18", " fill=\"none\" stroke=\"" + hex(c) + "\" stroke-width=\"7.5\"");
        // The step of 6.8 is less than the stroke width of 7.5, so neighbouring bands overlap by
        // 0.7 and no gap shows. Six bands take the radius from 42 down to 8.
        r -= 6.8;
    }
    const std::string puff = "M-14 6 C-22 6 -22 -6 -14 -6 C-12 -14 0 -14 2 -6 C10 -8 14 4 6 6Z";
    const Rgb edge = {150, 190, 235};
    const std::string a = " fill=\"#fff\" stroke=\"" + hex(edge) + "\" stroke-width=\"3\" stroke-linejoin=\"round\"";
    // The clouds are added after the bands to lie over the feet of the outer ones; the right cloud
    // is the left one mirrored.
    s += "<g transform=\"translate(-30 24)\">" + path(puff, a) + "</g><g transform=\"translate(34 24) scale(-1 1)\">" +
         path(puff, a) + "</g>";
    return t.motif(s);
}

std::string sun(Tile& t) {
    const Rgb y = pal::yellow, o = pal::orange;
    std::string s;
    // The rays stand on y = -30, the rim of the disc that is drawn next, which hides their base
    // lines.
    for (int i = 0; i < 10; ++i) s += rotated(36.0 * i, path("M-7 -30 L0 -47 L7 -30Z", paint(t, o, 3)));
    s += circle(0, 0, 30, paint(t, y, 4));
    const Rgb face = {140, 70, 60};
    s += circle(-10, -5, 3.5, flat(face)) + circle(10, -5, 3.5, flat(face));
    s += path("M-10 7 C-5 13 5 13 10 7", line(face, 3));
    s += circle(-18, 6, 4.5, flat(kit::lighten(pal::coral, 0.2))) + circle(18, 6, 4.5, flat(kit::lighten(pal::coral, 0.2)));
    s += gloss(-12, -18, 7, 3.5, -30, 0.6);
    return t.motif(s);
}

std::string bubble(Tile& t, Rgb c) {
    // Neither ring is filled, so the background shows through the bubble. The narrower light ring
    // on the dark one leaves 2.5 units of outline on both sides.
    std::string s = circle(0, 0, 43, line(ink(c), 10)) + circle(0, 0, 43, line(kit::lighten(c, 0.35), 5));
    s += path("M-28 -10 A30 30 0 0 1 -8 -29", line(pal::white, 7));
    s += circle(22, 20, 4, flat(pal::white));
    return t.motif(s);
}

std::string sprinkle(Tile& t, Rgb c) {
    // The corner radius of 9 is half the height, which makes the ends fully round.
    return t.motif("<rect x=\"-30\" y=\"-9\" width=\"60\" height=\"18\" rx=\"9\"" + paint(t, c, 3.5) + "/>" +
                   path("M-20 -3 L16 -3", line(pal::white, 3.5) + " opacity=\"0.65\""));
}

}  // namespace baker::pattern::motif
