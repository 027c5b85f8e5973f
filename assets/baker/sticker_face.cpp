// The template workshop's stamp stickers, in catalog order: ten kawaii face
// expressions on soft shapes ("face1".."face10"), then 25 little characters
// ("11".."35") in the same style: sweets and fruit with faces, animal faces,
// sparkles and bows. Drawn in the 100 x 100 sticker box like the nail
// stickers, but every one of them smiles back.
#include "sticker_subjects.h"

#include <array>
#include <cmath>

namespace baker::sticker {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Blends the colour with a violet before darkening it, so the rims of all the rows lean toward the
// same hue instead of being plain dark versions of each fill.
Rgb rim(Rgb c) { return kit::darken(kit::mix(c, {120, 40, 120}, 0.18), 0.42); }

// The soft shapes the expressions sit on.
std::string round_shape() { return circle(50, 50, 37); }
// Corners of 28 on a side of 72 leave just 16 units of straight edge per side, which is what makes
// it read as a soft cushion rather than a box.
std::string squircle() { return rrect(14, 14, 72, 72, 28); }
std::string soft_oval() { return ellipse(50, 51, 38, 34); }

// A face sticker: shape, gloss, features, extras.
void face_on(Art& a, const std::string& base, Rgb c, const Face& f, double r = 43) {
    // The order is paint order: the base goes down first, the two highlights lie on it, and the
    // features come last so no gloss covers an eye. The radius handed to face() is a layout size,
    // not the outline: the default of 43 is larger than the 37 of round_shape(), which spreads the
    // features wide.
    a.shape(base, c, 1.9);
    a.gloss(33, 27, 8, 4.2, -35, 0.8);
    a.shine(45, 21, 2);
    face(a, f, 50, 52, r);
}

void zee(Art& a, double x, double y, double s) {
    // One stroke through four corners of an s by s square whose top left is (x, y): for (64, 20,
    // 9) it runs 64,20 to 73,20 to 64,29 to 73,29. Stroke and edge widths scale with s (2.52 and
    // 1.08 here), so a smaller letter keeps the same weight.
    a.band(cat("M", x, " ", y, " L", x + s, " ", y, " L", x, " ", y + s, " L", x + s, " ", y + s), col::white,
           0.28 * s, 0.12 * s);
}

void tear(Art& a, double x, double y, double s, double deg) {
    // The drop is drawn around the origin with its tip at (0, -1) and its round end at 1.1, so s
    // is roughly half its height. The edge is passed separately because place() scales only the
    // path, not the stroke; tying it to s keeps small drops from looking heavy.
    a.shape(place("M0 -1 C0.4 -0.3 0.7 0.1 0.7 0.45 C0.7 0.85 0.35 1.1 0 1.1 C-0.35 1.1 -0.7 0.85 -0.7 0.45 "
                  "C-0.7 0.1 -0.4 -0.3 0 -1 Z",
                  x, y, s, deg),
            col::sky, 0.12 * s);
}

// Rows are positional: the first ten are the expressions and the characters start at index 10, so
// inserting or moving a row shifts the place of every later one. Each row holds a name, a rim
// colour and a function that draws into the Art it is given. Within a function later calls paint
// over earlier ones. Only the cookie uses the random generator; the other rows draw the same thing
// whatever its state.
const std::vector<Subject> kFaces = {
    // ---- expressions -------------------------------------------------------
    {"smile", rim(col::sunny), [](Art& a, kit::Rng&) { face_on(a, round_shape(), col::sunny, {Eye::Dot, Eye::Dot, Mouth::Smile}); }},
    {"wink", rim(col::pink),
     [](Art& a, kit::Rng&) {
         face_on(a, squircle(), col::pink, {Eye::Dot, Eye::Happy, Mouth::Grin});
         a.sparkle(76, 30, 6);
     }},
    {"tongue out", rim(col::mint),
     [](Art& a, kit::Rng&) { face_on(a, round_shape(), col::mint, {Eye::Wink, Eye::Dot, Mouth::Tongue}); }},
    {"blushing", rim(col::peach),
     [](Art& a, kit::Rng&) {
         // The last field turns off the standard cheeks, because the next line draws larger and
         // stronger ones; leaving it on would put two pairs on top of each other.
         face_on(a, soft_oval(), col::peach, {Eye::Shy, Eye::Shy, Mouth::Wavy, false});
         cheeks(a, 50, 60, 23, 8, 0.75);
         // 27 and 73 are 50 minus and plus the cheek gap of 23. Each pass draws three short
         // slanted strokes, for x = 27 starting at 23, 27 and 31 and each rising 3 units to the
         // right.
         for (double x : {27.0, 73.0})
             a.line(cat("M", x - 4, " 61 L", x - 2, " 58 M", x, " 61 L", x + 2, " 58 M", x + 4, " 61 L", x + 6, " 58"),
                    kit::darken(col::blush, 0.15), 1.2);
         a.shape(heart(76, 24, 10, 9), col::hotpink, 1.1);
     }},
    {"starry eyes", rim(col::purple),
     [](Art& a, kit::Rng&) {
         face_on(a, round_shape(), col::purple, {Eye::Star, Eye::Star, Mouth::Open});
         a.sparkle(24, 36, 4);
         a.sparkle(77, 70, 4.5);
     }},
    {"sleepy", rim(col::sky),
     [](Art& a, kit::Rng&) {
         face_on(a, squircle(), col::sky, {Eye::Closed, Eye::Closed, Mouth::O});
         zee(a, 64, 20, 9);
         zee(a, 76, 32, 6);
     }},
    {"surprised", rim(col::turquoise),
     [](Art& a, kit::Rng&) {
         face_on(a, round_shape(), col::turquoise, {Eye::Wide, Eye::Wide, Mouth::O, false});
         // Two brows mirrored about x = 50 (31 pairs with 69, 41 with 59). The control point at y
         // 31 lifts the middle of each curve only to 32.75, as a quadratic does not reach its
         // control point.
         a.line("M31 35 Q36 31 41 34 M59 34 Q64 31 69 35", col::ink, 1.8);
         cheeks(a, 50, 60, 22, 4.5);
     }},
    {"kiss", rim(col::coral),
     [](Art& a, kit::Rng&) {
         face_on(a, squircle(), col::coral, {Eye::Happy, Eye::Happy, Mouth::Kiss});
         a.shape(heart(68, 68, 11, 10), col::hotpink, 1.1);
         a.shape(heart(77, 58, 7, 6.5), col::hotpink, 0.9);
     }},
    {"laughing", rim(col::lemon),
     [](Art& a, kit::Rng&) {
         face_on(a, round_shape(), col::lemon, {Eye::Wink, Eye::Wink, Mouth::Laugh});
         // Minus 30 turns the left drop anticlockwise, so its tip leans outward to the left; plus
         // 30 mirrors that on the right. Drawn after face_on() so the drops lie over the face.
         tear(a, 22, 46, 4.5, -30);
         tear(a, 78, 46, 4.5, 30);
     }},
    {"heart eyes", rim(col::rose),
     [](Art& a, kit::Rng&) {
         face_on(a, soft_oval(), col::rose, {Eye::Heart, Eye::Heart, Mouth::Grin});
         a.shape(heart(78, 22, 9, 8), col::hotpink, 1);
     }},

    // ---- little characters -------------------------------------------------
    {"heart with a face", rim(col::hotpink),
     [](Art& a, kit::Rng&) {
         a.shape(heart(50, 53, 78, 70), col::hotpink, 1.9);
         a.gloss(31, 35, 8, 5, -40, 0.85);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Smile}, 50, 52, 33);
     }},
    {"star with a face", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         // A five-pointed star reaches 42 up but only 42 * cos(36), about 34, down. Centring it at
         // y 54 therefore gives 12 to 88 before rounding, which is even in the box.
         a.shape(star(50, 54, 42, 22, 5, 6), col::sunny, 1.9);
         a.gloss(39, 40, 6, 3.5, -35, 0.85);
         face(a, {Eye::Happy, Eye::Happy, Mouth::Open}, 50, 57, 26);
     }},
    {"cloud with a face", rim(col::sky),
     [](Art& a, kit::Rng&) {
         // The bar fills the gaps under the three puffs and gives a flat base at y 74. Its ends,
         // 16 and 86, match the outer sides of the left and right circles; changing one without
         // the other leaves a step in the outline.
         a.merged({circle(32, 56, 16), circle(52, 44, 21), circle(71, 56, 15), rrect(16, 52, 70, 22, 11)}, col::white, 1.8);
         a.gloss(44, 32, 7, 3.5, -20, 0.9);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Tiny}, 51, 56, 27);
         a.shape(twinkle(80, 30, 6), col::sunny, 0.9);
     }},
    {"apple", rim(col::red),
     [](Art& a, kit::Rng&) {
         // The stem starts at y 32, just below the notch of the body at y 31, so the body drawn
         // later hides its foot.
         a.band("M50 32 C50 24 52 19 56 14", col::choc, 3, 1.1);
         a.shape("M56 22 C60 13 72 11 78 15 C74 23 63 26 56 22 Z", col::mint, 1.4);
         a.shape("M50 31 C40 23 17 25 17 50 C17 72 33 87 50 83 C67 87 83 72 83 50 C83 25 60 23 50 31 Z", col::red, 1.9);
         a.gloss(30, 40, 6, 3.5, -50, 0.85);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Smile}, 50, 57, 27);
     }},
    {"peach", rim(col::peach),
     [](Art& a, kit::Rng&) {
         a.shape(place(ellipse(0, 0, 11, 6), 38, 22, 1, -25), col::green, 1.3);
         a.shape(place(ellipse(0, 0, 10, 5.5), 59, 20, 1, 30), col::mint, 1.3);
         const std::string body = "M50 28 C30 22 15 36 15 55 C15 75 31 87 50 87 C69 87 85 75 85 55 C85 36 70 22 50 28 Z";
         // A two-colour blend has no single fill to take an edge from, so the edge colour is given
         // by hand. The same path goes to vertical() and shape_with() so that the blend spans
         // exactly the piece it paints.
         a.shape_with(body, a.vertical(body, {255, 212, 160}, {255, 140, 160}), edge_of(col::peach), 1.9);
         a.line("M50 30 C44 40 43 50 46 58", kit::darken(col::peach, 0.2), 1.5, 0.7);
         a.gloss(28, 42, 5, 3, -50, 0.85);
         // The face is set right of centre and low, beside the crease that curves left to x 46.
         face(a, {Eye::Happy, Eye::Happy, Mouth::Cat}, 54, 62, 24);
     }},
    {"pineapple", rim(col::orange),
     [](Art& a, kit::Rng&) {
         // The two side leaves go first and the lighter middle one over them. All their bases lie
         // below the top of the body, which is drawn afterwards and covers the cut ends.
         a.shape(rounded({{44, 36}, {36, 12}, {50, 26}}, 2), col::green, 1.3);
         a.shape(rounded({{56, 36}, {64, 12}, {50, 26}}, 2), col::green, 1.3);
         a.shape(rounded({{43, 38}, {50, 10}, {57, 38}}, 2), col::mint, 1.3);
         const std::string body = ellipse(50, 61, 25, 27);
         a.shape(body, col::sunny, 1.9);
         // The lattice lines run well past the fruit, the first from x -20 to 40, so the clip
         // trims them to its outline. It must be closed before the gloss and face, which are not
         // meant to be cut.
         a.clip_begin(body);
         for (int i = -4; i <= 4; ++i) {
             // x is where both diagonals of this pass cross, at y 64. Steps of 10 from 10 to 90
             // carry the lattice over the whole body, which spans 25 to 75.
             const double x = 50 + i * 10;
             a.line(cat("M", x - 30, " 34 L", x + 30, " 94"), kit::darken(col::sunny, 0.15), 1.3);
             a.line(cat("M", x + 30, " 34 L", x - 30, " 94"), kit::darken(col::sunny, 0.15), 1.3);
         }
         a.clip_end();
         a.gloss(36, 48, 4, 6, 20, 0.7);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Open}, 50, 64, 24);
     }},
    {"watermelon", rim(col::green),
     [](Art& a, kit::Rng&) {
         a.shape("M12 34 L88 34 C88 62 71 84 50 84 C29 84 12 62 12 34 Z", col::green, 1.9);
         a.flat("M17 34 L83 34 C83 58 68 78 50 78 C32 78 17 58 17 34 Z", col::cream);
         // The triangle is just a short path with the same bounding box as the flesh, 21 to 79 by
         // 34 to 73. glossy() uses only the box, so the highlight lands as it would with the full
         // path; if the flesh is resized, the triangle must follow.
         a.shape_with("M21 34 L79 34 C79 56 66 73 50 73 C34 73 21 56 21 34 Z",
                      a.glossy("M21 34 L79 34 L50 73 Z", col::red), edge_of(col::red), 1.2);
         // The tilt grows with distance from the middle: the seed at x 30 turns by 24 degrees, the
         // one at 70 by -24, and the one at 50 stays upright. The tops lean inward, following the
         // taper of the slice.
         for (const Pt& p : {Pt{30, 43}, Pt{70, 43}, Pt{38, 62}, Pt{62, 62}, Pt{50, 68}})
             a.flat(place(ellipse(0, 0, 1.5, 2.6), p.x, p.y, 1, (p.x - 50) * -1.2), col::ink);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Tongue}, 50, 46, 22);
         a.gloss(30, 38, 6, 2, 0, 0.6);
     }},
    {"avocado", rim(col::green),
     [](Art& a, kit::Rng&) {
         const std::string skin = "M50 12 C63 12 69 28 73 42 C79 58 81 87 50 88 C19 87 21 58 27 42 C31 28 37 12 50 12 Z";
         a.shape(skin, col::green, 1.9);
         // The flesh is drawn around the origin and scaled to sit inside the skin: its height of
         // -34 to 33 becomes about 23 to 85, against 12 to 88 for the skin, leaving a thicker
         // green band at the top.
         a.flat(place2("M0 -34 C11 -34 16 -20 20 -8 C25 6 27 32 0 33 C-27 32 -25 6 -20 -8 C-16 -20 -11 -34 0 -34 Z", 50,
                       54.5, 0.9, 0.93),
                {214, 240, 140});
         a.shape(circle(50, 68, 12.5), col::brown, 1.4);
         a.gloss(46, 64, 4, 2.5, -35, 0.8);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Smile}, 50, 42, 19);
     }},
    {"lemon", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         a.shape(place(ellipse(0, 0, 9, 5), 70, 20, 1, -30), col::mint, 1.3);
         // The end nubs sit at offsets of (-33, 12) and (33, -12) from the centre, a slope of
         // about 20 degrees, so they lie on the long axis of the body turned by -20. Turning the
         // lemon means moving both nubs as well. Merging them avoids an outline across each join.
         a.merged({place(ellipse(0, 0, 35, 26), 50, 54, 1, -20), place(ellipse(0, 0, 6, 5), 17, 66, 1, -20),
                   place(ellipse(0, 0, 6, 5), 83, 42, 1, -20)},
                  col::lemon, 1.9);
         a.gloss(34, 42, 7, 3.5, -30, 0.85);
         face(a, {Eye::Closed, Eye::Dot, Mouth::Grin}, 50, 55, 25);
     }},
    {"macaron", rim(col::mint),
     [](Art& a, kit::Rng&) {
         // Stacked from the bottom up: the filling overlaps the lower shell, and the upper shell,
         // reaching down to y 55, covers most of the filling except toward the sides.
         a.shape(ellipse(50, 66, 34, 15), col::mint, 1.8);
         a.shape(rrect(17, 47, 66, 11, 5.5), col::cream, 1.5);
         a.shape(ellipse(50, 38, 35, 17), col::mint, 1.8);
         a.line("M19 47 Q24 44 28 47 Q33 44 38 47 Q43 44 48 47 Q53 44 58 47 Q63 44 68 47 Q73 44 78 47 Q81 45 82 46",
                kit::lighten(col::mint, 0.5), 1.4);
         a.gloss(34, 30, 8, 3.5, -12, 0.85);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Smile}, 50, 37, 24);
     }},
    {"pudding", rim(col::caramel),
     [](Art& a, kit::Rng&) {
         a.shape(ellipse(50, 82, 36, 7.5), col::ice, 1.6);
         a.shape(rounded({{29, 40}, {71, 40}, {78, 80}, {22, 80}}, 7), col::lemon, 1.8);
         a.shape("M29 38 C29 30 71 30 71 38 L73 50 C69 55 65 48 60 53 C55 58 49 50 44 55 C38 58 33 49 27 52 Z",
                 col::choc, 1.5);
         // The cherry reaches down to y 34.5 while the top of the sauce peaks at 32, so drawing it
         // after the sauce makes it rest on the pudding instead of floating above.
         a.shape(circle(50, 28, 6.5), col::red, 1.3);
         a.shine(48, 26, 1.6);
         a.gloss(36, 37, 5, 2, -10, 0.6);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Cat}, 50, 64, 23);
     }},
    {"cookie", rim(col::brown),
     [](Art& a, kit::Rng& rng) {
         a.shape(wavy_ring(50, 50, 36, 1.2, 11), col::caramel, 1.9);
         // Chocolate chips round the rim, away from the face.
         for (int i = 0; i < 9; ++i) {
             // Nine slots of 40 degrees, each chip shifted by at most a quarter slot, or 10
             // degrees. Neighbours stay at least 20 degrees apart, which at the smallest radius of
             // 25 is about 8.7 units, more than a chip's widest span of under 8, so chips do not
             // touch.
             const double t = (i + rng.range(-0.25, 0.25)) * 2 * kPi / 9;
             // A chip reaches about 3.9 from its centre, so even at 29 it ends near 33, inside the
             // dough, whose wavy edge dips to 34.8.
             const double r = rng.range(25, 29);
             // Angle, distance and turn are drawn in that order for each chip. Only one random
             // call sits in this argument list, since the order in which arguments are evaluated
             // is not fixed and two could swap between compilers.
             a.flat(place(rounded({{-3, -2}, {3, -2.5}, {2, 2.5}, {-2.5, 2}}, 1.5), 50 + r * std::cos(t),
                          50 + r * std::sin(t), 1, rng.range(0, 90)),
                    col::choc);
         }
         a.gloss(34, 30, 7, 3.5, -40, 0.6);
         face(a, {Eye::Happy, Eye::Happy, Mouth::Grin}, 50, 51, 26);
     }},
    {"bubble tea", rim(col::purple),
     [](Art& a, kit::Rng&) {
         // The straw's foot at y 32 is hidden by the lid, which spans 28 to 37 and is drawn last
         // of the cup's parts; the lid also covers the cup's top edge.
         a.band("M56 32 L67 9", col::hotpink, 5, 1.3);
         const std::string cup = rounded({{25, 33}, {75, 33}, {68, 89}, {32, 89}}, 5);
         a.shape_with(cup, a.vertical(cup, {236, 214, 255}, {200, 160, 245}), edge_of(col::lilac), 1.8);
         for (const Pt& p : {Pt{38, 80}, Pt{47, 83}, Pt{56, 81}, Pt{63, 78}, Pt{42, 73}, Pt{52, 75}})
             a.shape(circle(p.x, p.y, 3.6), col::choc, 0.8);
         a.shape(rrect(21, 28, 58, 9, 4.5), col::white, 1.5);
         a.gloss(32, 46, 2.5, 8, 5, 0.7);
         face(a, {Eye::Dot, Eye::Dot, Mouth::Smile}, 50, 55, 23);
     }},
    {"sparkles", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         a.shape(twinkle(43, 56, 32), col::sunny, 1.9);
         a.shape(twinkle(74, 27, 13), col::pink, 1.5);
         a.shape(twinkle(76, 75, 9), col::turquoise, 1.3);
         a.gloss(38, 49, 3, 6, 40, 0.85);
         a.shine(71, 24, 1.5);
     }},
    {"polka-dot bow", rim(col::purple),
     [](Art& a, kit::Rng&) {
         a.shape(rounded({{46, 56}, {33, 84}, {46, 79}, {52, 58}}, 2.5), col::purple, 1.5);
         a.shape(rounded({{54, 56}, {67, 84}, {54, 79}, {48, 58}}, 2.5), col::purple, 1.5);
         for (double s : {-1.0, 1.0}) {
             // s is -1 for the left loop and 1 for the right, mirroring centre, tilt and dots
             // together: a dot offset of 14 lands at x 36 or 64. Dots near the edge, such as (10,
             // 12), are cut by the clip, so the pattern looks like printed cloth.
             const std::string loop = place(ellipse(0, 0, 21, 16), 50 + s * 21, 45, 1, s * 15);
             a.shape(loop, col::lilac, 1.7);
             a.clip_begin(loop);
             for (const Pt& p : {Pt{14, 0}, Pt{24, -8}, Pt{24, 9}, Pt{34, 1}, Pt{8, -11}, Pt{10, 12}})
                 a.flat(circle(50 + s * p.x, 45 + p.y, 2.6), col::white);
             a.clip_end();
         }
         a.shape(circle(50, 48, 9), col::purple, 1.6);
         // Cheeks are off because the knot is only 9 in radius and has no room for them.
         face(a, {Eye::Dot, Eye::Dot, Mouth::Tiny, false}, 50, 48, 11);
     }},
    {"frog", rim(col::green),
     [](Art& a, kit::Rng&) {
         a.merged({ellipse(50, 61, 35, 25), circle(32, 38, 13), circle(68, 38, 13)}, col::mint, 1.9);
         for (double x : {32.0, 68.0}) {
             a.flat(circle(x, 38, 8.5), col::white);
             a.flat(circle(x, 39, 5), col::ink);
             // The shine is shifted to the left on both eyes rather than mirrored, so the light
             // comes from the same side.
             a.shine(x - 1.8, 36.8, 1.7);
         }
         cheeks(a, 50, 64, 24, 5.5);
         a.line("M34 61 Q50 74 66 61", col::ink, 2);
         a.gloss(30, 50, 5, 3, -30, 0.7);
     }},
    {"chick", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         a.shape(place(ellipse(0, 0, 4, 7), 47, 19, 1, -20), col::lemon, 1.3);
         a.shape(place(ellipse(0, 0, 4, 7), 54, 19, 1, 20), col::lemon, 1.3);
         a.shape(circle(50, 50, 31), col::lemon, 1.9);
         a.shape(place(ellipse(0, 0, 6, 10), 20, 54, 1, 30), col::sunny, 1.5);
         a.shape(place(ellipse(0, 0, 6, 10), 80, 54, 1, -30), col::sunny, 1.5);
         // The eggshell comes after body and wings so its zigzag rim overlaps them. The rim's
         // peaks are at y 56, which keeps it just below the cheeks, centred at 51 with radius 4.5.
         a.shape("M16 62 L26 56 L34 64 L42 56 L50 64 L58 56 L66 64 L74 56 L84 62 C82 78 68 88 50 88 C32 88 18 78 16 62 Z",
                 col::white, 1.7);
         eyes(a, Eye::Dot, 50, 44, 10, 3.8);
         cheeks(a, 50, 51, 19, 4.5);
         mouth(a, Mouth::Beak, 50, 49, 3.6);
         a.gloss(36, 31, 6, 3, -35, 0.8);
     }},
    {"piglet", rim(col::pink),
     [](Art& a, kit::Rng&) {
         a.shape(rounded({{17, 44}, {21, 18}, {40, 30}}, 4), col::rose, 1.6);
         a.shape(rounded({{83, 44}, {79, 18}, {60, 30}}, 4), col::rose, 1.6);
         a.shape(ellipse(50, 56, 34, 28), col::rose, 1.9);
         a.shape(ellipse(50, 64, 12, 8.5), col::pink, 1.4);
         a.flat(ellipse(46, 64, 1.8, 2.8), kit::darken(col::pink, 0.35));
         a.flat(ellipse(54, 64, 1.8, 2.8), kit::darken(col::pink, 0.35));
         eyes(a, Eye::Dot, 50, 50, 14, 3.8);
         cheeks(a, 50, 66, 24, 4.5);
         a.gloss(33, 40, 6, 3, -30, 0.8);
     }},
    {"penguin", rim(col::plum),
     [](Art& a, kit::Rng&) {
         a.shape(circle(50, 52, 35), col::plum, 1.9);
         // Two circles and an ellipse merged into one white mask; separate shapes would show
         // outlines between the eyes and the belly.
         a.merged({circle(39, 55, 15), circle(61, 55, 15), ellipse(50, 66, 21, 14)}, col::white, 0.8);
         eyes(a, Eye::Dot, 50, 52, 10, 3.6);
         cheeks(a, 50, 61, 19, 4);
         mouth(a, Mouth::Beak, 50, 57, 3.8);
         a.gloss(32, 32, 7, 3.5, -35, 0.5);
     }},
    {"koala", rim(col::plum),
     [](Art& a, kit::Rng&) {
         const Rgb fur{184, 180, 210};
         for (double x : {22.0, 78.0}) {
             a.shape(circle(x, 36, 14), fur, 1.6);
             a.flat(circle(x, 37, 8), col::rose);
         }
         a.shape(ellipse(50, 57, 31, 28), fur, 1.9);
         a.shape(ellipse(50, 61, 7, 9), col::plum, 1.2);
         a.shine(48, 57, 1.6);
         // Eyes, cheeks and mouth are placed one by one instead of through face(), because the
         // large nose needs the mouth pushed down to y 72, below its lower edge at 70.
         eyes(a, Eye::Dot, 50, 53, 15, 3.6);
         cheeks(a, 50, 67, 21, 4.5);
         mouth(a, Mouth::Tiny, 50, 72, 4);
         a.gloss(36, 40, 5, 3, -30, 0.6);
     }},
    {"hamster", rim(col::caramel),
     [](Art& a, kit::Rng&) {
         const Rgb fur{250, 196, 140};
         a.shape(circle(28, 30, 8.5), fur, 1.5);
         a.shape(circle(72, 30, 8.5), fur, 1.5);
         a.flat(circle(28, 31, 4.5), col::rose);
         a.flat(circle(72, 31, 4.5), col::rose);
         a.shape(ellipse(50, 56, 35, 30), fur, 1.9);
         a.flat(ellipse(50, 66, 22, 17), col::cream);
         eyes(a, Eye::Dot, 50, 52, 13, 3.8);
         a.flat(ellipse(50, 60, 2.8, 2), col::hotpink);
         mouth(a, Mouth::Cat, 50, 61.5, 4);
         cheeks(a, 50, 64, 24, 6, 0.7);
         a.gloss(34, 38, 6, 3, -30, 0.8);
     }},
    {"tiger", rim(col::orange),
     [](Art& a, kit::Rng&) {
         for (double x : {26.0, 74.0}) {
             a.shape(circle(x, 31, 10), col::orange, 1.6);
             a.flat(circle(x, 32, 5.5), col::cream);
         }
         const std::string head = ellipse(50, 57, 33, 28);
         a.shape(head, col::orange, 1.9);
         // The side stripes begin outside the head, at x 14 where the head starts at 17, and are
         // trimmed here so they run right up to its outline.
         a.clip_begin(head);
         for (const auto& s : std::array<const char*, 6>{"M44 29 L50 40 L56 29 Z", "M36 31 L42 38 L40 30 Z",
                                                        "M64 31 L58 38 L60 30 Z", "M14 52 L26 56 L14 60 Z",
                                                        "M86 52 L74 56 L86 60 Z", "M15 64 L24 66 L16 70 Z"})
             a.flat(s, col::plum);
         // Mirror of the last stripe in the array (15 becomes 85, 24 becomes 76). It must stay
         // before clip_end() to be trimmed like the others.
         a.flat("M85 64 L76 66 L84 70 Z", col::plum);
         a.clip_end();
         a.shape(ellipse(50, 67, 14, 9.5), col::cream, 1.2);
         a.flat(rounded({{45.5, 61}, {54.5, 61}, {50, 66}}, 1.8), col::hotpink);
         eyes(a, Eye::Dot, 50, 52, 13, 3.8);
         cheeks(a, 50, 65, 23, 4.2);
         mouth(a, Mouth::Cat, 50, 66, 4);
         a.gloss(34, 42, 5, 2.5, -30, 0.7);
     }},
    {"sleepy moon", rim(col::purple),
     [](Art& a, kit::Rng&) {
         // The crescent is circle a with circle b bitten out of it. The circles have to cross, so
         // the distance between centres, about 22.8, must lie between ar - br = 8 and ar + br =
         // 64; otherwise the square root below gets a negative number and the path fills with NaN.
         const double ax = 54, ay = 50, ar = 36, bx = 72, by = 36, br = 28;
         const double dx = bx - ax, dy = by - ay, dd = std::hypot(dx, dy);
         // along is the distance from centre a to the line through both crossing points, and h is
         // half the length of that line: here about 22.63 and 28.0.
         const double along = (ar * ar - br * br + dd * dd) / (2 * dd), h = std::sqrt(ar * ar - along * along);
         const Pt m{ax + along * dx / dd, ay + along * dy / dd};
         // The crossing points come out near (54.7, 14.0) and (89.1, 58.2), the two horns of the
         // moon.
         const Pt p1{m.x + h * dy / dd, m.y - h * dx / dd}, p2{m.x - h * dy / dd, m.y + h * dx / dd};
         // The first arc takes the long way round the left of circle a; the second returns along
         // b, bulging into a. That one spans just under 180 degrees, so its large-arc flag is 0
         // only while along is less than dd; past that the flag must become 1. Arcs are usable
         // here because the path goes straight to shape(), not through place().
         a.shape(cat("M", p1.x, " ", p1.y, " A", ar, " ", ar, " 0 1 0 ", p2.x, " ", p2.y, " A", br, " ", br, " 0 0 1 ",
                     p1.x, " ", p1.y, " Z"),
                 col::lilac, 1.9);
         a.gloss(28, 44, 3, 8, 15, 0.8);
         // The eyes are placed singly, the right one 10 lower, so the face tilts along the
         // crescent and clears the bite.
         eye(a, Eye::Closed, 34, 54, 3.4, true);
         eye(a, Eye::Closed, 50, 64, 3.4, false);
         a.flat(ellipse(33, 63, 4.5, 2.8), col::blush, 0.7);
         mouth(a, Mouth::Tiny, 40, 67, 4.2);
         a.shape(star(78, 72, 8, 3.8, 5, 1.5), col::sunny, 1.2);
         a.sparkle(82, 56, 4, col::sunny);
     }},
    {"sunflower", rim(col::orange),
     [](Art& a, kit::Rng&) {
         for (int i = 0; i < 12; ++i) {
             const double deg = i * 30;
             // The petal is offset by -27 before place() turns it, so each turn swings it round
             // the flower's centre. It spans radius 15 to 39, and the disc of radius 22 drawn next
             // hides the inner ends. An even number of petals keeps the two colours alternating
             // where the ring closes.
             a.shape(place(ellipse(0, -27, 7.5, 12), 50, 50, 1, deg), i % 2 == 0 ? col::sunny : col::lemon, 1.4);
         }
         a.shape(circle(50, 50, 22), col::caramel, 1.6);
         a.gloss(42, 38, 5, 2.5, -35, 0.7);
         face(a, {Eye::Happy, Eye::Happy, Mouth::Smile}, 50, 50, 21);
     }},
    {"octopus", rim(col::pink),
     [](Art& a, kit::Rng&) {
         a.merged({ellipse(50, 42, 29, 27), rrect(22, 44, 56, 26, 10), ellipse(23, 70, 7.5, 12), ellipse(37, 74, 7.5, 13),
                   ellipse(50, 76, 7.5, 13), ellipse(63, 74, 7.5, 13), ellipse(77, 70, 7.5, 12)},
                  col::pink, 1.9);
         a.flat(circle(38, 26, 3.5), kit::lighten(col::pink, 0.4));
         a.flat(circle(62, 24, 2.5), kit::lighten(col::pink, 0.4));
         a.flat(circle(70, 32, 2), kit::lighten(col::pink, 0.4));
         // Each sucker sits 6 below the centre of its arm: 70 gives 76, 74 gives 80, 76 gives 82.
         // The exact comparisons work because x takes only the whole-number values listed; a new
         // or moved arm needs its own case here.
         for (double x : {23.0, 37.0, 50.0, 63.0, 77.0}) a.flat(circle(x, x == 50 ? 82 : (x == 37 || x == 63 ? 80 : 76), 1.8), col::rose);
         a.gloss(32, 32, 6, 3, -40, 0.8);
         face(a, {Eye::Big, Eye::Big, Mouth::Smile}, 50, 50, 25);
     }},
};

}  // namespace

// Returns a reference to the one table, which lives as long as the program. The table is built
// during static initialisation, so a global initialiser in another source file must not rely on it
// being filled yet.
const std::vector<Subject>& face_subjects() { return kFaces; }

}  // namespace baker::sticker
