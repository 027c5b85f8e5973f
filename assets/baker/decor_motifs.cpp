/*
 * Draws small cartoon pictures, such as animal faces, sweets and flowers, as stacks of SVG shapes
 * around the origin in a space reaching roughly 50 units each way. motif() picks the picture and
 * paints it from back to front with a few helpers: blob for shaded, outlined bodies, flat for
 * plain fills, line for strokes and gloss for highlights. motif_at() wraps the same drawing in a
 * group that moves, turns and scales it. The canvas is the one thing they share: blob adds its
 * gradient to defs, shapes go to body, and a later call covers an earlier one.
 */
#include "decor_motifs.h"

#include <cmath>

namespace baker::decor {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgb kInk = {74, 42, 79};  // eyes and mouths: a deep plum, never black

using kit::darken;
using kit::lighten;
using kit::mix;

// fill may be a plain colour or a "url(#id)" from a gradient. extra is pasted straight after the
// closing quote of fill, so it has to begin with a space.
void put(Canvas& cv, const std::string& d, const std::string& fill, const std::string& extra = "") {
    cv.add("<path d=\"" + d + "\" fill=\"" + fill + "\"" + extra + "/>");
}
void flat(Canvas& cv, const std::string& d, Rgb c, double opacity = 1) {
    put(cv, d, col(c), opacity < 1 ? " fill-opacity=\"" + kit::num(opacity) + "\"" : "");
}
void line(Canvas& cv, const std::string& d, Rgb c, double w) {
    // fill="none" is needed because SVG otherwise fills even an open path with black.
    cv.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + col(c) + "\" stroke-width=\"" + n(w) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
}

// The glint sits up and to the left, like the gloss on most bodies. For r = 7 the eye is 5.6 by 7
// and the glint has a radius of 2.31.
void eye(Canvas& cv, P c, double r) {
    flat(cv, ell(c, r * 0.8, r), kInk);
    flat(cv, circ({c.x - r * 0.25, c.y - r * 0.35}, r * 0.33), {255, 255, 255});
}
// Mirrors about x = 0, so dx is half the distance between the eyes. Drawings with an off-centre
// face place their features one by one.
void eyes(Canvas& cv, double dx, double y, double r) {
    eye(cv, {-dx, y}, r);
    eye(cv, {dx, y}, r);
}
void blush(Canvas& cv, double dx, double y, double r) {
    flat(cv, ell({-dx, y}, r, r * 0.6), {255, 120, 160}, 0.55);
    flat(cv, ell({dx, y}, r, r * 0.6), {255, 120, 160}, 0.55);
}
void smile(Canvas& cv, P c, double w, double depth, double sw = 3.2) {
    // A quadratic curve reaches only halfway to its control point, so a depth of 14 gives a mouth
    // that sinks 7 units.
    line(cv, "M" + pt({c.x - w / 2, c.y}) + " Q" + pt({c.x, c.y + depth}) + " " + pt({c.x + w / 2, c.y}), kInk, sw);
}
// Four cubics run from the bottom point up the left lobe to the notch and back down the right. The
// point lies 0.95 s below c and the notch 0.45 s above it.
std::string heart_d(P c, double s) {
    // Two lobes and a point, s = half width.
    return "M" + pt({c.x, c.y + s * 0.95}) + " C" + pt({c.x - s * 0.35, c.y + s * 0.65}) + " " +
           pt({c.x - s * 1.05, c.y + s * 0.2}) + " " + pt({c.x - s * 1.0, c.y - s * 0.3}) + " C" +
           pt({c.x - s * 0.95, c.y - s * 0.85}) + " " + pt({c.x - s * 0.2, c.y - s * 0.95}) + " " +
           pt({c.x, c.y - s * 0.45}) + " C" + pt({c.x + s * 0.2, c.y - s * 0.95}) + " " +
           pt({c.x + s * 0.95, c.y - s * 0.85}) + " " + pt({c.x + s * 1.0, c.y - s * 0.3}) + " C" +
           pt({c.x + s * 1.05, c.y + s * 0.2}) + " " + pt({c.x + s * 0.35, c.y + s * 0.65}) + " " +
           pt({c.x, c.y + s * 0.95}) + " Z";
}
// Returns 2k points that alternate between outer tips and inner valleys, beginning with a tip
// straight up when rot is 0. For k = 5 they are 36 degrees apart.
std::vector<P> star_pts(P c, double ro, double ri, int k = 5, double rot = 0) {
    std::vector<P> s;
    for (int i = 0; i < 2 * k; ++i) {
        const double a = -kPi / 2 + rot + i * kPi / k;
        const double r = i % 2 == 0 ? ro : ri;
        s.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return s;
}
// Star with softly rounded tips: a smooth curve through tips and pulled-in
// valleys.
std::string round_star(P c, double ro, double ri, int k = 5) {
    auto p = star_pts(c, ro, ri, k);
    // The path starts and ends each curve at the midpoint of a side and uses the star's own points
    // as control points, so it never touches them. A tip with ro = 54 and ri = 26 reaches about 46
    // units from the centre, which is why callers pass radii larger than the star they get.
    std::string d = "M" + pt({(p.back().x + p[0].x) / 2, (p.back().y + p[0].y) / 2});
    for (std::size_t i = 0; i < p.size(); ++i) {
        const P& a = p[i];
        // The wrap-around brings the last curve back to the starting midpoint, so Z closes the
        // path without a visible straight piece.
        const P& b = p[(i + 1) % p.size()];
        d += " Q" + pt(a) + " " + pt({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    return d + " Z";
}

void face_sprinkles(Canvas& cv, const std::vector<P>& at, double len) {
    const Rgb cols[] = {{255, 92, 160}, {90, 200, 250}, {255, 214, 64}, {130, 220, 150}, {190, 130, 250}, {255, 255, 255}};
    int i = 0;
    for (const auto& p : at) {
        // Angle and colour depend on the index alone, so a drawing repeats exactly. The angles run
        // 0, 67, 134, 21, 88 and so on, and the colours repeat after six.
        const double a = (i * 67) % 180;
        // The bar is centred on p and turned about p, so the given points are the middles of the
        // sprinkles.
        cv.add("<rect x=\"" + n(p.x - len / 2) + "\" y=\"" + n(p.y - 1.6) + "\" width=\"" + n(len) +
               "\" height=\"3.2\" rx=\"1.6\" fill=\"" + col(cols[i % 6]) + "\" transform=\"rotate(" + n(a) + " " +
               n(p.x) + " " + n(p.y) + ")\"/>");
        ++i;
    }
}

}  // namespace

// Two half arcs are needed, because an SVG arc whose start and end coincide draws nothing. Being
// path text and not a circle element, the result can be joined to another outline, as the donut
// does to cut its hole.
std::string circ(P c, double r) {
    return "M" + pt({c.x - r, c.y}) + " A" + n(r) + " " + n(r) + " 0 1 0 " + pt({c.x + r, c.y}) + " A" + n(r) + " " +
           n(r) + " 0 1 0 " + pt({c.x - r, c.y}) + " Z";
}
std::string ell(P c, double rx, double ry) {
    return "M" + pt({c.x - rx, c.y}) + " A" + n(rx) + " " + n(ry) + " 0 1 0 " + pt({c.x + rx, c.y}) + " A" + n(rx) +
           " " + n(ry) + " 0 1 0 " + pt({c.x - rx, c.y}) + " Z";
}

void blob(Canvas& cv, const std::string& d, Rgb c, double sw) {
    // The gradient is measured on the shape's bounding box, so the light top and darker foot fit a
    // body of any size. Each call registers a new one.
    const std::string g = cv.linear(0.2, 0, 0.5, 1, {{0, lighten(c, 0.42)}, {0.5, c}, {1, darken(c, 0.12)}});
    put(cv, d, g, " stroke=\"" + col(darken(c, 0.42)) + "\" stroke-width=\"" + n(sw) + "\" stroke-linejoin=\"round\"");
}

void gloss(Canvas& cv, P c, double rx, double ry, double rot, double opacity) {
    // Turning about the gloss's own centre changes its tilt and leaves its place alone.
    cv.add("<ellipse cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) +
           "\" transform=\"rotate(" + n(rot) + " " + n(c.x) + " " + n(c.y) + ")\" fill=\"#ffffff\" fill-opacity=\"" +
           kit::num(opacity) + "\"/>");
}

// r is half the size wanted: 50 drawing units become r, so r = 25 scales by 0.5, outlines
// included. SVG applies the list from right to left, so the motif is scaled, then turned about its
// own origin, then moved to c. The group opened here must be closed after motif() has added its
// shapes.
void motif_at(Canvas& cv, Motif m, Rgb main, P c, double r, double rotate) {
    cv.add("<g transform=\"translate(" + n(c.x) + " " + n(c.y) + ")" +
           (rotate != 0 ? " rotate(" + n(rotate) + ")" : std::string()) + " scale(" + kit::num(r / 50, 4) + ")\">");
    motif(cv, m, main);
    cv.add("</g>");
}

// Each case is a complete picture, and the order of its calls is its layering. Panda, Daisy,
// Sunflower, Strawberry, Cherry, Watermelon, Rainbow, Crown and Ladybug have fixed colours and
// ignore main. There is no default branch, so a value outside the enumerators draws nothing.
void motif(Canvas& cv, Motif m, Rgb main) {
    const Rgb white{255, 255, 255}, pink{255, 140, 190}, yellow{255, 214, 70}, green{110, 205, 100};
    switch (m) {
        case Motif::Smiley:
        case Motif::HeartEyes:
        case Motif::Wink: {
            // The three faces share the head, gloss and cheeks, and differ in eyes and mouth.
            blob(cv, circ({0, 0}, 48), main, 3.6);
            gloss(cv, {-18, -28}, 15, 8);
            blush(cv, 29, 10, 8);
            if (m == Motif::Smiley) {
                eyes(cv, 16, -8, 7);
                smile(cv, {0, 12}, 28, 14, 4);
            } else if (m == Motif::HeartEyes) {
                blob(cv, heart_d({-17, -8}, 11), {240, 50, 90}, 2);
                blob(cv, heart_d({17, -8}, 11), {240, 50, 90}, 2);
                put(cv, "M-16 12 Q0 14 16 12 Q14 32 0 32 Q-14 32 -16 12 Z", col(kInk));
                // The tongue shares the mouth's lowest point at y = 32 and has to follow the dark
                // mouth shape to be seen.
                put(cv, "M-8 27 Q0 20 8 27 Q4 32 0 32 Q-4 32 -8 27 Z", col({255, 110, 140}));
            } else {
                line(cv, "M-24 -8 Q-16 -16 -8 -8", kInk, 4);
                eye(cv, {16, -8}, 7);
                smile(cv, {0, 12}, 30, 12, 4);
                blob(cv, "M4 16 Q12 16 12 22 Q12 30 6 30 Q0 30 0 22 Z", {255, 110, 140}, 1.6);
            }
            break;
        }
        case Motif::Cat: {
            // The ears and their pink insides come before the head, which then hides their lower
            // ends.
            blob(cv, "M-44 -6 L-38 -50 L-8 -34 Z", main, 3.4);
            blob(cv, "M44 -6 L38 -50 L8 -34 Z", main, 3.4);
            flat(cv, "M-36 -14 L-34 -40 L-16 -30 Z", pink);
            flat(cv, "M36 -14 L34 -40 L16 -30 Z", pink);
            blob(cv, ell({0, 6}, 47, 40), main, 3.4);
            gloss(cv, {-20, -16}, 13, 7);
            eyes(cv, 17, 0, 7);
            blush(cv, 30, 14, 7);
            put(cv, "M-5 10 L5 10 L0 16 Z", col({255, 110, 150}));
            line(cv, "M0 16 Q-5 23 -10 19 M0 16 Q5 23 10 19", kInk, 2.6);
            line(cv, "M-24 14 L-44 10 M-24 19 L-44 22 M24 14 L44 10 M24 19 L44 22", darken(main, 0.45), 1.8);
            break;
        }
        case Motif::Bunny: {
            // The ears reach up to y = -66, beyond the usual 50 units, so a scaled bunny stands
            // taller than the r given to motif_at().
            blob(cv, ell({-15, -40}, 11, 26), main, 3.2);
            blob(cv, ell({15, -40}, 11, 26), main, 3.2);
            flat(cv, ell({-15, -38}, 5, 17), pink);
            flat(cv, ell({15, -38}, 5, 17), pink);
            blob(cv, ell({0, 14}, 40, 34), main, 3.4);
            gloss(cv, {-16, -2}, 12, 6);
            eyes(cv, 15, 10, 6);
            blush(cv, 26, 24, 7);
            put(cv, ell({0, 21}, 4.5, 3.2), col({255, 110, 150}));
            line(cv, "M0 24 L0 30 M-6 32 Q0 34 6 32", kInk, 2.4);
            break;
        }
        case Motif::Bear:
        case Motif::Panda: {
            // Both bears share one layout. The panda swaps in its own head and ear colours, leaves
            // out the inner ears, and has dark patches with white dots in place of the usual eyes.
            const bool panda = m == Motif::Panda;
            const Rgb head = panda ? Rgb{250, 250, 252} : main;
            const Rgb ear = panda ? Rgb{70, 60, 80} : main;
            blob(cv, circ({-33, -30}, 15), ear, 3.2);
            blob(cv, circ({33, -30}, 15), ear, 3.2);
            if (!panda) {
                flat(cv, circ({-33, -30}, 7), lighten(main, 0.4));
                flat(cv, circ({33, -30}, 7), lighten(main, 0.4));
            }
            blob(cv, ell({0, 4}, 44, 40), head, 3.4);
            if (panda) {
                flat(cv, "M-28 -4 Q-22 -18 -10 -10 Q-6 4 -16 10 Q-30 10 -28 -4 Z", {70, 60, 80});
                flat(cv, "M28 -4 Q22 -18 10 -10 Q6 4 16 10 Q30 10 28 -4 Z", {70, 60, 80});
                flat(cv, circ({-16, -3}, 3.5), white);
                flat(cv, circ({16, -3}, 3.5), white);
            } else {
                eyes(cv, 16, -4, 6);
            }
            gloss(cv, {-20, -18}, 12, 6);
            flat(cv, ell({0, 17}, 16, 12), panda ? Rgb{240, 236, 240} : lighten(main, 0.45));
            put(cv, ell({0, 12}, 6, 4.2), col(kInk));
            line(cv, "M0 16 L0 21 M-6 23 Q0 26 6 23", kInk, 2.4);
            blush(cv, 29, 16, 6.5);
            break;
        }
        case Motif::Frog: {
            // The eye bumps come before the head, which covers their lower parts. The whites and
            // pupils come after it, so they stay whole.
            blob(cv, circ({-24, -24}, 16), main, 3.2);
            blob(cv, circ({24, -24}, 16), main, 3.2);
            blob(cv, ell({0, 8}, 50, 36), main, 3.4);
            flat(cv, circ({-24, -25}, 10), white);
            flat(cv, circ({24, -25}, 10), white);
            eye(cv, {-24, -24}, 6);
            eye(cv, {24, -24}, 6);
            gloss(cv, {-26, 0}, 10, 5);
            smile(cv, {0, 14}, 48, 16, 3.6);
            blush(cv, 34, 12, 7);
            break;
        }
        case Motif::Owl: {
            blob(cv, "M-40 -30 L-30 -52 L-14 -38 Z", darken(main, 0.1), 3);
            blob(cv, "M40 -30 L30 -52 L14 -38 Z", darken(main, 0.1), 3);
            blob(cv, ell({0, 4}, 42, 48), main, 3.4);
            flat(cv, ell({0, 22}, 24, 24), lighten(main, 0.5));
            // Lower-case q is relative to the current point, so each scallop starts where the last
            // one ended, 10 units further right.
            line(cv, "M-10 16 q5 5 10 0 q5 5 10 0 M-14 26 q5 5 10 0 q5 5 10 0 q5 5 10 0", darken(main, 0.2), 2);
            blob(cv, circ({-17, -16}, 15), white, 2.4);
            blob(cv, circ({17, -16}, 15), white, 2.4);
            eye(cv, {-17, -15}, 8);
            eye(cv, {17, -15}, 8);
            // The white discs come within 2 units of the middle and the beak is 6 wide on each
            // side, so it has to be drawn after them.
            blob(cv, "M-6 -4 L6 -4 L0 8 Z", {255, 170, 60}, 2);
            break;
        }
        case Motif::Chick: {
            blob(cv, "M-4 -44 Q-8 -56 2 -58 Q-2 -50 4 -46 Q8 -56 16 -52 Q8 -48 8 -42 Z", main, 2.4);
            blob(cv, circ({0, 4}, 46), main, 3.4);
            blob(cv, "M-46 8 Q-58 -2 -52 20 Q-46 22 -42 18 Z", darken(main, 0.06), 2.6);
            blob(cv, "M46 8 Q58 -2 52 20 Q46 22 42 18 Z", darken(main, 0.06), 2.6);
            gloss(cv, {-18, -20}, 13, 7);
            eyes(cv, 16, -4, 6.5);
            blob(cv, "M-9 6 L9 6 L0 18 Z", {255, 150, 50}, 2);
            blush(cv, 28, 12, 7);
            break;
        }
        case Motif::Unicorn: {
            // Only the mane and forelock follow main, while the horn, ears and head keep fixed
            // colours.
            const Rgb horn{255, 210, 90};
            blob(cv, "M-8 -34 L0 -66 L8 -34 Z", horn, 2.6);
            line(cv, "M-5 -44 L5 -48 M-3 -54 L3 -57", darken(horn, 0.35), 2);
            blob(cv, "M-38 -22 L-32 -50 L-16 -36 Z", white, 3);
            blob(cv, "M38 -22 L32 -50 L16 -36 Z", white, 3);
            blob(cv, ell({0, 6}, 42, 40), {252, 248, 255}, 3.4);
            blob(cv, "M-40 -8 Q-46 -40 -14 -38 Q-28 -30 -24 -14 Q-36 -6 -30 14 Q-44 10 -40 -8 Z", main, 2.6);
            blob(cv, "M-14 -38 Q6 -46 18 -32 Q0 -34 -8 -24 Z", lighten(main, 0.2), 2.2);
            // The closed eyes, and the smile below, lie right of the centre, clear of the mane
            // that falls over the left side of the head.
            line(cv, "M-2 4 Q6 10 14 4 M18 4 Q26 10 32 4", kInk, 3);
            line(cv, "M30 4 L34 0 M14 4 L12 0", kInk, 2);
            blush(cv, 26, 18, 7);
            smile(cv, {10, 20}, 14, 7, 2.8);
            break;
        }
        case Motif::Strawberry: {
            const Rgb red{240, 60, 80};
            blob(cv, "M0 48 C-30 40 -48 10 -44 -12 C-40 -34 -16 -36 0 -30 C16 -36 40 -34 44 -12 C48 10 30 40 0 48 Z", red,
                 3.4);
            gloss(cv, {-20, -12}, 10, 6);
            const P seeds[] = {{-22, 4}, {0, -4}, {22, 4}, {-12, 20}, {12, 20}, {0, 34}, {-30, -14}, {30, -14}, {0, 14}};
            for (const auto& s : seeds) flat(cv, ell(s, 2.6, 3.8), {255, 230, 120});
            // The leaves go on last so that they overlap the dip in the berry's top edge at y =
            // -30.
            blob(cv, "M0 -28 L-22 -38 L-8 -40 L-12 -52 L0 -42 L12 -52 L8 -40 L22 -38 Z", green, 2.4);
            break;
        }
        case Motif::Cherry: {
            const Rgb red{230, 40, 80};
            // Both stems meet at (6, -42), where the leaf begins. Their lower ends lie inside the
            // fruits, which are drawn later and hide them.
            line(cv, "M-18 10 Q-14 -24 6 -42 M22 16 Q20 -20 6 -42", {90, 150, 60}, 4);
            blob(cv, "M6 -42 Q26 -58 40 -44 Q24 -34 6 -42 Z", green, 2.4);
            blob(cv, circ({-20, 22}, 22), red, 3.2);
            blob(cv, circ({22, 26}, 22), red, 3.2);
            gloss(cv, {-27, 14}, 7, 4.5);
            gloss(cv, {15, 18}, 7, 4.5);
            break;
        }
        case Motif::Watermelon: {
            // Rind, pale layer and flesh are half discs on the same flat edge at y = -16, with
            // radii 52, 45 and 40.
            blob(cv, "M-52 -16 A52 52 0 0 0 52 -16 Z", {80, 180, 90}, 3.2);
            flat(cv, "M-45 -16 A45 45 0 0 0 45 -16 Z", {235, 255, 225});
            // blob always writes an outline. A width of 0.01, the smallest that survives rounding
            // to two decimals, makes it practically vanish, so no dark line parts the flesh from
            // the pale layer.
            blob(cv, "M-40 -16 A40 40 0 0 0 40 -16 Z", {255, 90, 110}, 0.01);
            for (const P s : {P{-22, -4}, P{0, 0}, P{22, -4}, P{-11, 12}, P{11, 12}}) flat(cv, ell(s, 2.6, 4.2), kInk);
            gloss(cv, {-20, -10}, 9, 3.5, 0, 0.5);
            break;
        }
        case Motif::IceCream: {
            const Rgb cone{236, 176, 100};
            blob(cv, "M-26 4 L26 4 L0 56 Z", cone, 3);
            line(cv, "M-18 12 L8 40 M-6 6 L16 28 M18 12 L-8 40 M6 6 L-16 28", darken(cone, 0.25), 1.8);
            // The scoop follows the cone, so its wavy lower edge hangs over the cone's top at y =
            // 4.
            blob(cv, "M-34 6 Q-40 -36 0 -40 Q40 -36 34 6 Q28 14 22 6 Q14 16 6 6 Q-2 16 -10 6 Q-18 16 -26 6 Q-30 12 -34 6 Z",
                 main, 3.2);
            gloss(cv, {-14, -22}, 11, 6);
            blob(cv, circ({4, -44}, 9), {235, 40, 70}, 2.2);
            line(cv, "M6 -52 Q10 -60 16 -60", {90, 150, 60}, 2.4);
            break;
        }
        case Motif::Cupcake: {
            const Rgb wrap{120, 200, 240};
            blob(cv, "M-36 6 L36 6 L26 46 L-26 46 Z", wrap, 3);
            line(cv, "M-22 10 L-16 42 M-8 10 L-5 42 M8 10 L5 42 M22 10 L16 42", darken(wrap, 0.25), 2);
            blob(cv, "M-42 8 Q-48 -10 -30 -16 Q-30 -34 -10 -34 Q0 -48 12 -34 Q32 -34 30 -16 Q48 -10 42 8 Z", main, 3.2);
            face_sprinkles(cv, {{-24, -4}, {-8, -18}, {10, -6}, {24, -2}, {18, -22}, {-2, 0}, {-20, -20}}, 8);
            blob(cv, circ({2, -40}, 8), {235, 40, 70}, 2);
            gloss(cv, {-5, -43}, 2.5, 2);
            break;
        }
        case Motif::Donut: {
            const Rgb dough{226, 168, 100};
            // Two circles in one path with the even-odd rule leave the inner one empty, so
            // whatever lies behind the donut shows through. blob cannot pass a fill rule, which is
            // why put is called directly here and for the icing.
            put(cv, circ({0, 0}, 48) + " " + circ({0, 0}, 14), col(dough),
                " fill-rule=\"evenodd\" stroke=\"" + col(darken(dough, 0.4)) + "\" stroke-width=\"3.2\"");
            std::vector<P> icing;
            for (int i = 0; i < 20; ++i) {
                const double a = i * 2 * kPi / 20;
                // The radius alternates between 44 and 39, and smooth() turns the twenty points
                // into a wavy edge inside the dough's 48. The icing's own hole of 19 leaves a
                // 5-unit ring of dough around the hole of 14.
                const double r = 41 + (i % 2 == 0 ? 3 : -2);
                icing.push_back({r * std::cos(a), r * std::sin(a)});
            }
            const std::string g = cv.linear(0, 0, 0.4, 1, {{0, lighten(main, 0.4)}, {0.6, main}, {1, darken(main, 0.1)}});
            put(cv, smooth(icing) + " " + circ({0, 0}, 19), g,
                " fill-rule=\"evenodd\" stroke=\"" + col(darken(main, 0.35)) + "\" stroke-width=\"2.4\"");
            // These centres lie 30 to 33 units from the middle, so bars 8 long stay between the
            // icing's hole and the inner waves of its edge.
            face_sprinkles(cv, {{-28, -14}, {-8, -32}, {18, -26}, {30, -4}, {24, 20}, {0, 30}, {-24, 18}, {-32, 4}}, 8);
            gloss(cv, {-20, -24}, 10, 5);
            break;
        }
        case Motif::Lollipop: {
            blob(cv, circ({0, 0}, 48), main, 3.4);
            std::vector<P> sp;
            for (int i = 0; i <= 40; ++i) {
                // The spiral turns 0.42 radians and grows 1.08 units per step. One full turn takes
                // about 15 steps and adds some 16 units, so the 7-wide stripe leaves about 9 units
                // of the main colour between its windings. The last point is at radius 45.2, where
                // the stroke just reaches the rim.
                const double a = i * 0.42;
                const double r = 2 + i * 1.08;
                sp.push_back({r * std::cos(a), r * std::sin(a)});
            }
            // The curve must stay open, since closing it would draw a stripe from the rim back to
            // the centre.
            cv.add("<path d=\"" + smooth(sp, false) +
                   "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"7\" stroke-linecap=\"round\"/>");
            gloss(cv, {-18, -26}, 14, 7, -30, 0.55);
            break;
        }
        case Motif::Candy: {
            const Rgb w2 = lighten(main, 0.3);
            // The twisted ends start at x = 28 on either side, inside the oval's half-width of 32,
            // so the body drawn next covers their points.
            blob(cv, "M-28 0 L-54 -22 Q-48 0 -54 22 Z", w2, 3);
            blob(cv, "M28 0 L54 -22 Q48 0 54 22 Z", w2, 3);
            blob(cv, ell({0, 0}, 32, 26), main, 3.4);
            line(cv, "M-20 -18 Q-8 0 -20 18 M-2 -25 Q10 0 -2 25 M16 -20 Q26 0 16 20", white, 4.5);
            gloss(cv, {-12, -14}, 10, 5);
            break;
        }
        case Motif::Daisy:
        case Motif::Flower:
        case Motif::Sunflower: {
            const int k = m == Motif::Daisy ? 10 : m == Motif::Flower ? 5 : 14;
            const Rgb petal = m == Motif::Daisy ? Rgb{255, 255, 255} : m == Motif::Sunflower ? Rgb{255, 200, 40} : main;
            for (int i = 0; i < k; ++i) {
                const double a = i * 360.0 / k;
                // Each petal is drawn pointing up and the group turns it into place, 72 degrees
                // apart for Flower's five. The shading turns along with the petal.
                cv.add("<g transform=\"rotate(" + n(a) + ")\">");
                if (m == Motif::Flower)
                    blob(cv, circ({0, -26}, 22), petal, 3);
                else if (m == Motif::Daisy)
                    blob(cv, ell({0, -30}, 10, 20), petal, 2.4);
                else
                    blob(cv, "M0 -50 Q10 -34 0 -18 Q-10 -34 0 -50 Z", petal, 2.2);
                cv.add("</g>");
            }
            // The centre disc comes after the petals because it hides their inner ends: Daisy
            // petals reach in to radius 10 under a disc of 15, and Sunflower petals to 18 under
            // one of 22.
            if (m == Motif::Daisy) {
                blob(cv, circ({0, 0}, 15), yellow, 2.6);
            } else if (m == Motif::Flower) {
                blob(cv, circ({0, 0}, 15), yellow, 2.6);
                eyes(cv, 6, -2, 3.2);
                smile(cv, {0, 5}, 8, 4, 2);
            } else {
                blob(cv, circ({0, 0}, 22), {130, 80, 40}, 2.6);
                for (int i = 0; i < 12; ++i) {
                    const double a = i * 2 * kPi / 12;
                    flat(cv, circ({13 * std::cos(a), 13 * std::sin(a)}, 2.2), {90, 50, 25});
                }
                flat(cv, circ({0, 0}, 3), {90, 50, 25});
            }
            gloss(cv, {-5, -6}, 5, 3);
            break;
        }
        case Motif::Rainbow: {
            const Rgb bands[] = {{255, 90, 110}, {255, 170, 60}, {255, 225, 80}, {110, 210, 120}, {80, 170, 250}, {170, 110, 240}};
            for (int i = 0; i < 6; ++i) {
                // Each band is 6.5 wide and the next starts at its inner edge, so they touch
                // without gaps: the first runs from 50 to 43.5, the last from 17.5 to 11.
                const double r = 50 - i * 6.5;
                put(cv, "M" + pt({-r, 12}) + " A" + n(r) + " " + n(r) + " 0 0 1 " + pt({r, 12}) + " L" + pt({r - 6.5, 12}) +
                            " A" + n(r - 6.5) + " " + n(r - 6.5) + " 0 0 0 " + pt({-r + 6.5, 12}) + " Z",
                    col(bands[i]));
            }
            line(cv, "M-50 12 A50 50 0 0 1 50 12", darken(bands[0], 0.35), 2.4);
            for (double sx : {-1.0, 1.0}) {
                // Only the position is mirrored. Both clouds have the same shape, and they come
                // last to sit over the flat ends of the bands.
                const double x = sx * 34;
                blob(cv, "M" + pt({x - 20, 24}) + " Q" + pt({x - 26, 10}) + " " + pt({x - 12, 8}) + " Q" +
                             pt({x - 6, -2}) + " " + pt({x + 6, 6}) + " Q" + pt({x + 22, 4}) + " " + pt({x + 20, 24}) +
                             " Z",
                     white, 2.6);
            }
            break;
        }
        case Motif::Cloud: {
            blob(cv, "M-44 22 Q-58 4 -40 -6 Q-40 -30 -16 -26 Q-4 -46 18 -32 Q40 -36 40 -10 Q58 2 44 22 Z", main, 3.4);
            gloss(cv, {-18, -18}, 12, 6);
            eyes(cv, 14, 0, 5.5);
            smile(cv, {0, 9}, 14, 7, 3);
            blush(cv, 26, 10, 6);
            break;
        }
        case Motif::Heart: {
            blob(cv, heart_d({0, 2}, 48), main, 3.6);
            gloss(cv, {-22, -18}, 12, 7, -40);
            flat(cv, circ({22, -22}, 3.5), white, 0.8);
            break;
        }
        case Motif::Star: {
            // The centre is lowered to y = 4 because the top tip reaches further up than the two
            // feet reach down. With the shift the star spans about -42 to 41.
            blob(cv, round_star({0, 4}, 54, 26), main, 3.6);
            gloss(cv, {-12, -12}, 9, 5, -30, 0.55);
            eyes(cv, 10, 2, 4.5);
            smile(cv, {0, 12}, 10, 5, 2.6);
            blush(cv, 17, 12, 4.5);
            break;
        }
        case Motif::Moon: {
            // Two arcs between the same end points make the crescent. Those points are 79.6 apart,
            // more than twice the inner radius of 38, so SVG enlarges that arc to about 39.8 and
            // the inner edge becomes a half circle.
            blob(cv, "M6 -46 A46 46 0 1 0 40 26 A38 38 0 1 1 6 -46 Z", main, 3.4);
            line(cv, "M-30 4 Q-24 10 -18 4", kInk, 2.8);
            flat(cv, ell({-32, 16}, 6, 3.6), {255, 120, 160}, 0.55);
            blob(cv, round_star({28, -20}, 18, 8), {255, 240, 150}, 2.2);
            break;
        }
        case Motif::Bow: {
            // Tails first, then loops, then the knot, which covers the place where the other four
            // pieces meet.
            blob(cv, "M-6 4 L-22 44 L-10 40 L-4 48 L4 8 Z", darken(main, 0.05), 2.8);
            blob(cv, "M6 4 L22 44 L10 40 L4 48 L-4 8 Z", darken(main, 0.05), 2.8);
            blob(cv, "M-4 -2 C-20 -34 -54 -30 -50 -4 C-48 18 -20 16 -4 4 Z", main, 3.2);
            blob(cv, "M4 -2 C20 -34 54 -30 50 -4 C48 18 20 16 4 4 Z", main, 3.2);
            blob(cv, ell({0, 1}, 11, 12), lighten(main, 0.1), 3);
            gloss(cv, {-32, -14}, 9, 4.5);
            gloss(cv, {30, -14}, 9, 4.5, 30);
            break;
        }
        case Motif::Crown: {
            const Rgb gold{255, 200, 60};
            blob(cv, "M-46 30 L-50 -22 L-26 2 L0 -38 L26 2 L50 -22 L46 30 Z", gold, 3.4);
            blob(cv, "M-46 22 L46 22 L46 36 L-46 36 Z", darken(gold, 0.08), 3);
            for (const P p : {P{-50, -24}, P{0, -40}, P{50, -24}}) blob(cv, circ(p, 7), {255, 120, 170}, 2.2);
            // The sparkle is switched off for these stones. They are wider than 5 units, so gem()
            // would otherwise add one to each.
            gem(cv, Cut::Round, {0, 6}, 11, 11, {90, 170, 255}, false);
            gem(cv, Cut::Round, {-26, 14}, 7, 7, {255, 80, 130}, false);
            gem(cv, Cut::Round, {26, 14}, 7, 7, {110, 220, 140}, false);
            gloss(cv, {-30, -2}, 6, 12, 20, 0.45);
            break;
        }
        case Motif::Butterfly: {
            const Rgb lo = lighten(main, 0.25);
            blob(cv, "M-2 -4 C-20 -52 -58 -46 -50 -16 C-46 0 -20 4 -2 0 Z", main, 3);
            blob(cv, "M2 -4 C20 -52 58 -46 50 -16 C46 0 20 4 2 0 Z", main, 3);
            blob(cv, "M-2 2 C-30 4 -44 30 -26 40 C-12 46 -4 24 -2 6 Z", lo, 3);
            blob(cv, "M2 2 C30 4 44 30 26 40 C12 46 4 24 2 6 Z", lo, 3);
            for (double sx : {-1.0, 1.0}) {
                flat(cv, circ({sx * 30, -22}, 7), white, 0.8);
                flat(cv, circ({sx * 22, 24}, 5), white, 0.8);
            }
            // The body is 6 units wide to each side and comes after the wings, so it hides their
            // roots at x = 2 and x = -2.
            blob(cv, ell({0, 4}, 6, 28), {110, 70, 120}, 2);
            line(cv, "M-2 -22 Q-8 -40 -16 -44 M2 -22 Q8 -40 16 -44", {110, 70, 120}, 2.4);
            break;
        }
        case Motif::Ladybug: {
            const Rgb red{240, 55, 70};
            blob(cv, circ({0, 6}, 44), red, 3.4);
            line(cv, "M0 -30 L0 50", kInk, 3);
            for (const P p : {P{-20, -6}, P{20, -6}, P{-26, 20}, P{26, 20}, P{-10, 34}, P{10, 34}})
                flat(cv, circ(p, 7), kInk);
            // The head reaches down to about y = -22 in the middle and so covers the start of the
            // wing line at y = -30.
            blob(cv, "M-26 -26 A26 22 0 0 1 26 -26 Q0 -18 -26 -26 Z", {80, 60, 90}, 2.6);
            flat(cv, circ({-10, -36}, 4.2), white);
            flat(cv, circ({10, -36}, 4.2), white);
            flat(cv, circ({-10, -35}, 2), kInk);
            flat(cv, circ({10, -35}, 2), kInk);
            gloss(cv, {-22, -8}, 9, 5, -40);
            break;
        }
        case Motif::Fish: {
            // The fish faces left. The tail's point at x = 30 lies under the body, whose right
            // edge is at 34.
            blob(cv, "M30 0 L54 -22 Q48 0 54 22 Z", lighten(main, 0.15), 3);
            blob(cv, ell({-4, 0}, 38, 28), main, 3.4);
            blob(cv, "M-10 -24 Q4 -42 18 -22 Z", lighten(main, 0.15), 2.4);
            line(cv, "M0 -10 q6 10 0 20 M12 -10 q6 10 0 20", darken(main, 0.25), 2);
            eye(cv, {-22, -4}, 6);
            smile(cv, {-30, 10}, 8, 4, 2.4);
            gloss(cv, {-14, -14}, 10, 4, -15);
            blob(cv, circ({-38, -30}, 5), {200, 240, 255}, 1.6);
            break;
        }
        case Motif::Mushroom: {
            const Rgb cream{255, 240, 215};
            blob(cv, "M-20 8 L-16 46 Q0 52 16 46 L20 8 Z", cream, 3);
            // The cap's lower edge sags to y = 17 in the middle, which hides the stalk's top at y
            // = 8. The face goes on the stalk below it.
            blob(cv, "M-52 12 Q-52 -44 0 -46 Q52 -44 52 12 Q0 22 -52 12 Z", main, 3.4);
            for (const P p : {P{-24, -16}, P{8, -30}, P{30, -6}, P{-4, 0}}) flat(cv, ell(p, 8, 6), white);
            eyes(cv, 8, 28, 4);
            smile(cv, {0, 36}, 8, 4, 2.4);
            gloss(cv, {-24, -28}, 10, 5);
            break;
        }
        case Motif::RingPop:
        case Motif::RingPopHeart: {
            blob(cv, ell({0, 8}, 40, 30), lighten(main, 0.55), 3);
            if (m == Motif::RingPop)
                gem(cv, Cut::Round, {0, -2}, 42, 42, main);
            else
                gem(cv, Cut::Heart, {0, -2}, 46, 44, main);
            break;
        }
        case Motif::Shell: {
            const Rgb c = main;
            blob(cv, "M0 40 C-30 36 -52 6 -44 -20 C-34 -44 34 -44 44 -20 C52 6 30 36 0 40 Z", c, 3.2);
            line(cv, "M0 38 L0 -38 M0 38 L-22 -34 M0 38 L22 -34 M0 38 L-38 -16 M0 38 L38 -16", darken(c, 0.25), 2.4);
            // The ribs fan out from (0, 38), and the hinge is drawn over that point to cover where
            // they meet.
            blob(cv, "M-12 34 L12 34 L8 48 L-8 48 Z", darken(c, 0.08), 2.4);
            gloss(cv, {-18, -18}, 10, 5, -30, 0.5);
            break;
        }
        case Motif::Starfish: {
            blob(cv, round_star({0, 4}, 52, 22), main, 3.4);
            for (int i = 0; i < 5; ++i) {
                // Same starting angle and spacing as the tips in star_pts, so each row of dots
                // follows an arm. The 4 added to y matches the star's own centre, and the
                // outermost dot ends at 39.6, short of the rounded tip at about 43.
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                for (double r : {14.0, 26.0, 37.0})
                    flat(cv, circ({r * std::cos(a), 4 + r * std::sin(a)}, 2.6), lighten(main, 0.55));
            }
            break;
        }
    }
}

}  // namespace baker::decor
