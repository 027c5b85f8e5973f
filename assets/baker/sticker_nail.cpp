// The 47 nail stickers, in catalog order ("1" is the first). Each is drawn
// by hand in the 100 x 100 sticker box; sticker_art.h has the pieces.
#include "sticker_subjects.h"

#include <array>
#include <cmath>

namespace baker::sticker {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Die-cut rim: a deep tint of the sticker's main colour.
Rgb rim(Rgb c) { return kit::darken(kit::mix(c, {120, 40, 120}, 0.18), 0.42); }

// Half ring of a rainbow band, opening downwards.
std::string arch(double cx, double cy, double outer, double inner) {
    // The outer arc runs from the left foot over the top to the right foot, a straight step goes
    // in to the inner radius, the inner arc returns the other way (sweep flag 0), and Z closes the
    // left foot. With cx 50, cy 66, outer 37 and inner 30, the feet span x 13 to 20 and x 80 to
    // 87. Equal sweep flags would bend the second arc downwards.
    return cat("M", cx - outer, " ", cy, " A", outer, " ", outer, " 0 0 1 ", cx + outer, " ", cy, " L", cx + inner, " ",
               cy, " A", inner, " ", inner, " 0 0 0 ", cx - inner, " ", cy, " Z");
}

// Small candy sprinkles scattered with the item's own random source.
void sprinkles(Art& a, kit::Rng& rng, double cx, double cy, double r0, double r1, int count, double squash = 1) {
    static const std::array<Rgb, 5> colours{col::white, col::sunny, col::sky, col::mint, col::purple};
    // A count of zero or less draws nothing, so the division by count below is never reached with
    // zero.
    for (int i = 0; i < count; ++i) {
        // The circle is cut into count equal slots, and a sprinkle strays at most 0.3 of a slot
        // from its own mark. Neighbours therefore stay at least 0.4 of a slot apart: with count 9
        // a slot is 40 degrees, the stray is up to 12 and the smallest gap is 16. Fully random
        // angles could clump.
        const double ang = (i + rng.range(-0.3, 0.3)) * 2 * kPi / count;
        const double r = rng.range(r0, r1);
        // Squash scales the vertical offset alone, turning the ring into a flat oval for icing
        // seen from the side. The default of 1 keeps it round.
        const double x = cx + r * std::cos(ang), y = cy + r * std::sin(ang) * squash;
        // The capsule is drawn centred on the origin, -2.6 to 2.6 by -0.9 to 0.9, so that its
        // random angle turns it about its own middle before it is moved to x, y. Adding or
        // removing a random draw in this loop changes the sprinkles that follow for the same seed.
        a.flat(place(rrect(-2.6, -0.9, 5.2, 1.8, 0.9), x, y, 1, rng.range(0, 180)), rng.pick(colours));
    }
}

// A round animal head's face: eyes, nose-less mouth and cheeks.
void animal_face(Art& a, double cx, double eye_y, double gap, double e, Mouth m, double mouth_y, double mouth_w,
                 double cheek_gap, Eye eye_kind = Eye::Dot) {
    // Eyes have their own height, while the cheeks hang on mouth_y, one unit below the mouth line,
    // so moving the mouth moves the cheeks too. The mouth is drawn last and stays on top where a
    // wide one meets the cheeks. Callers draw the head first, and add a nose or teeth afterwards.
    eyes(a, eye_kind, cx, eye_y, gap, e);
    cheeks(a, cx, mouth_y + 1, cheek_gap, 4.6);
    mouth(a, m, cx, mouth_y, mouth_w);
}

// An entry holds the name, the rim colour and a function that paints the sticker. Paint goes on
// from back to front, so the order of calls inside an entry is its layering: swapping two lines
// can hide a part or uncover a raw end. Position in the list gives the catalog number, so
// inserting or moving an entry renumbers those after it. A clip must be ended before parts outside
// its outline are drawn. Entries that leave the random source unnamed use fixed coordinates
// throughout.
const std::vector<Subject> kNail = {
    {"heart", rim(col::pink),
     [](Art& a, kit::Rng&) {
         a.shape(heart(50, 53, 76, 68), col::pink, 1.8);
         // The lighter heart is 20 units smaller in both sizes and partly transparent, so the pink
         // below shows through and leaves a darker border.
         a.flat(heart(50, 55, 56, 48), kit::lighten(col::pink, 0.25), 0.45);
         a.gloss(31, 36, 9, 5.5, -40, 0.85);
         a.shine(43, 30, 2.2);
         a.sparkle(69, 36, 6.5);
     }},
    {"star", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         a.shape(star(50, 54, 41, 21, 5, 5.5), col::sunny, 1.8);
         // Same inset as for the heart: radii 28 and 14 inside 41 and 21, half transparent, which
         // leaves a stronger yellow edge round the star.
         a.flat(star(50, 55, 28, 14, 5, 4), kit::lighten(col::sunny, 0.35), 0.5);
         a.gloss(38, 41, 7, 4, -35, 0.85);
         a.shine(47, 35, 1.8);
         a.sparkle(60, 58, 4.5, col::white, 0.9);
     }},
    {"rainbow", rim(col::purple),
     [](Art& a, kit::Rng&) {
         const std::array<Rgb, 4> bands{col::coral, col::sunny, col::mint, col::sky};
         // Both radii shrink by 7 a step, so the inside of one band is the outside of the next: 37
         // to 30, 30 to 23, 23 to 16, 16 to 9. A different step needs the same change in both
         // places, or gaps or overlaps appear. The loop limit must match the size of bands.
         for (int i = 0; i < 4; ++i) a.shape(arch(50, 66, 37 - 7 * i, 30 - 7 * i), bands[static_cast<std::size_t>(i)], 1.3);
         a.line("M20 60 A30 30 0 0 1 38 37", col::white, 2.2, 0.7);
         // The clouds come after the bands to hide their cut ends on the line y 66. On the left x
         // is 20, and the middle puff alone covers x 11 to 31 there, where the two outer bands end
         // at x 13 to 27. The puff offsets are added the same way on both sides, so the right
         // cloud is a copy and not a mirror image.
         for (double side : {-1.0, 1.0}) {
             const double x = 50 + side * 30;
             // Joining the puffs and the bar gives the cloud one outline; separate shapes would
             // show rims crossing its inside.
             a.merged({circle(x - 8, 72, 8), circle(x + 1, 66, 10), circle(x + 9, 73, 7.5), rrect(x - 15, 70, 30, 10, 5)},
                      col::white, 1.3);
             a.gloss(x - 2, 63, 3.5, 2, -20, 0.9);
         }
     }},
    {"unicorn", rim(col::purple),
     [](Art& a, kit::Rng&) {
         // Mane curls behind the head, on the left.
         a.shape(circle(27, 46, 10), col::purple, 1.5);
         a.shape(circle(24, 62, 9), col::pink, 1.5);
         a.shape(circle(29, 76, 8), col::turquoise, 1.5);
         // The ears are drawn before the head, whose disc then covers their lower ends near y 46
         // and gives a clean join.
         a.shape(rounded({{29, 46}, {31, 20}, {45, 34}}, 4), col::cream, 1.5);
         a.shape(rounded({{71, 46}, {69, 20}, {55, 34}}, 4), col::cream, 1.5);
         a.flat(rounded({{32, 42}, {33, 26}, {41, 35}}, 2.5), col::rose);
         a.flat(rounded({{68, 42}, {67, 26}, {59, 35}}, 2.5), col::rose);
         // The white disc also overlaps the inner sides of the mane curls, which puts them behind
         // the head.
         a.shape(circle(50, 59, 25), col::white, 1.6);
         // Golden horn with its spiral grooves.
         const std::string horn = rounded({{43, 37}, {57, 37}, {51, 8}}, 2.5);
         // The horn is filled first and then used as the clip for its grooves. They run from x 40
         // to 62, wider than the horn's base at x 43 to 57, so they reach both edges at any height
         // and the clip trims the rest.
         a.shape(horn, col::sunny, 1.5);
         a.clip_begin(horn);
         for (double y : {31.0, 23.0, 15.0}) a.line(cat("M40 ", y + 3, " L62 ", y - 3), kit::darken(col::sunny, 0.2), 1.4);
         a.clip_end();
         // Forelock.
         a.shape(circle(39, 38, 7.5), col::pink, 1.4);
         a.shape(circle(31, 44, 6.5), col::lilac, 1.4);
         eye(a, Eye::Closed, 40, 56, 3.6, true);
         eye(a, Eye::Closed, 60, 56, 3.6, false);
         // Two lashes start at the outer corner of the left eye, near x 36.4 (40 less 3.6). The
         // next line is the mirror image about x 50: 36.3 becomes 63.7 and 33.5 becomes 66.5.
         // Change them as a pair.
         a.line("M36.3 55.5 L33.5 53.5 M37.2 57.6 L34.2 57.8", col::ink, 1.4);
         a.line("M63.7 55.5 L66.5 53.5 M62.8 57.6 L65.8 57.8", col::ink, 1.4);
         cheeks(a, 50, 64, 17, 4.4);
         mouth(a, Mouth::Smile, 50, 66, 4);
         a.gloss(58, 44, 5, 3, 25, 0.9);
     }},
    {"butterfly", rim(col::purple),
     [](Art& a, kit::Rng&) {
         // Feelers go on first, so that the head disc drawn later covers their roots at y 24 and
         // the pink knobs cover their tips.
         a.band("M48 24 Q44 14 38 12", col::plum, 1.6, 0);
         a.band("M52 24 Q56 14 62 12", col::plum, 1.6, 0);
         a.shape(circle(37.5, 12, 3), col::pink, 1.1);
         a.shape(circle(62.5, 12, 3), col::pink, 1.1);
         // One pass draws the left half and one the right. The sign flips the offset and the angle
         // together: the upper wing sits at x 31 turned by 35 on the left, and at x 69 turned by
         // -35 on the right. Flipping just one of them would break the symmetry.
         for (double s : {-1.0, 1.0}) {
             a.shape(place(ellipse(0, 0, 20, 15.5), 50 + s * 19, 38, 1, s * -35), col::purple, 1.6);
             a.shape(place(ellipse(0, 0, 14, 11), 50 + s * 15, 65, 1, s * 35), col::pink, 1.6);
             a.flat(circle(50 + s * 23, 35, 6.5), kit::lighten(col::purple, 0.55));
             a.flat(circle(50 + s * 30, 45, 3), kit::lighten(col::purple, 0.55));
             a.flat(circle(50 + s * 18, 67, 4.5), kit::lighten(col::pink, 0.55));
         }
         // The body comes after the wings because their inner ends stop close to x 50; the bar
         // from x 46 to 54 hides where they meet.
         a.shape(rrect(46, 28, 8, 46, 4), {120, 84, 150}, 1.4);
         a.shape(circle(50, 26, 6.5), {120, 84, 150}, 1.4);
         a.shine(48, 24, 1.6);
         a.gloss(27, 30, 5, 3, -35, 0.8);
         a.gloss(73, 30, 5, 3, 35, 0.8);
     }},
    {"flower", rim(col::pink),
     [](Art& a, kit::Rng&) {
         for (int i = 0; i < 5; ++i) {
             // Angles start at -90 degrees, which is straight up because y grows downwards, and
             // step by 72 for five petals. For i = 1 the angle is -18, which puts the petal at
             // about 70, 44.5. Neighbouring centres are about 24.7 apart, less than two radii of
             // 15, so the petals overlap without gaps.
             const double t = (-90 + 72 * i) * kPi / 180;
             const double x = 50 + 21 * std::cos(t), y = 51 + 21 * std::sin(t);
             a.shape(circle(x, y, 15), col::pink, 1.6);
             // The highlight lies further out than the petal's centre (27 against 21) and 0.25
             // radians, about 14 degrees, back towards the petal before it, away from the next
             // petal painted on top. Its own tilt is in degrees: adding 90 lays it along the rim
             // and taking off 15 follows the shift. For i = 0 that gives -15.
             a.gloss(50 + 27 * std::cos(t - 0.25), 51 + 27 * std::sin(t - 0.25), 4, 2.4, (-90 + 72 * i) + 90 - 15, 0.7);
         }
         // Petals reach in to 6 units from the middle (21 less 15), and this disc of radius 13
         // covers the hole left there.
         a.shape(circle(50, 51, 13), col::sunny, 1.5);
         for (int i = 0; i < 6; ++i) {
             const double t = i * kPi / 3 + 0.3;
             a.flat(circle(50 + 6.5 * std::cos(t), 51 + 6.5 * std::sin(t), 1.5), kit::darken(col::sunny, 0.18));
         }
         a.gloss(46, 46, 4, 2.5, -35, 0.85);
     }},
    {"crown", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         // The three balls are painted before the crown, whose tips at y 40 and 29 then cover
         // their undersides, so the balls look set on the points.
         a.shape(circle(17, 36, 5), col::pink, 1.4);
         a.shape(circle(50, 25, 5.5), col::turquoise, 1.4);
         a.shape(circle(83, 36, 5), col::pink, 1.4);
         a.shape(rounded({{17, 40}, {34, 56}, {50, 29}, {66, 56}, {83, 40}, {77, 78}, {23, 78}}, 3), col::sunny, 1.8);
         a.shape(rrect(21, 66, 58, 15, 5), col::orange, 1.6);
         // The jewels are centred on y 73.5, the middle of the band, which runs from 66 to 81.
         // Move them with the band.
         a.shape(heart(50, 73.5, 11, 10), col::hotpink, 1.1);
         a.shape(circle(33, 73.5, 3.6), col::turquoise, 1.1);
         a.shape(circle(67, 73.5, 3.6), col::turquoise, 1.1);
         a.gloss(33, 58, 5, 2.5, -50, 0.8);
         a.gloss(50, 44, 2.5, 5, 0, 0.6);
         a.shine(16, 34, 1.5);
         a.shine(48.5, 23, 1.6);
         a.shine(82, 34, 1.5);
         a.sparkle(67, 46, 4);
     }},
    {"bow", rim(col::hotpink),
     [](Art& a, kit::Rng&) {
         // Tails first, then loops, then the knot: each layer hides the ends of the one before.
         // The left and right halves mirror each other about x 50, so an edit to one side needs x
         // replaced by 100 - x on the other.
         a.shape(rounded({{47, 50}, {31, 80}, {38, 77}, {42, 85}, {55, 54}}, 2.5), col::hotpink, 1.5);
         a.shape(rounded({{53, 50}, {69, 80}, {62, 77}, {58, 85}, {45, 54}}, 2.5), col::hotpink, 1.5);
         a.shape("M50 44 C40 26 13 20 13 41 C13 62 38 60 50 48 Z", col::pink, 1.6);
         a.shape("M50 44 C60 26 87 20 87 41 C87 62 62 60 50 48 Z", col::pink, 1.6);
         a.line("M45 44 C37 37 27 35 21 41", kit::darken(col::pink, 0.2), 1.4, 0.6);
         a.line("M55 44 C63 37 73 35 79 41", kit::darken(col::pink, 0.2), 1.4, 0.6);
         // The knot spans x 42 to 58 and y 36 to 55, which covers the seam where the loops meet
         // between y 44 and 48.
         a.shape(rrect(42, 36, 16, 19, 6), col::hotpink, 1.6);
         a.gloss(22, 32, 5, 3, -30, 0.85);
         a.gloss(76, 32, 4, 2.5, 30, 0.7);
         a.shine(46, 41, 1.7);
     }},
    {"cherry", rim(col::red),
     [](Art& a, kit::Rng&) {
         // Both stems end at 56, 20, where the leaf begins, and their lower ends lie inside the
         // cherry discs. Painting stems, leaf and then fruit hides all of those ends.
         a.band("M35 58 C37 44 45 30 56 20", col::green, 2.6, 1.1);
         a.band("M65 56 C63 44 60 30 56 20", col::green, 2.6, 1.1);
         a.shape("M56 21 C61 10 76 9 83 15 C77 24 64 27 56 21 Z", col::mint, 1.4);
         a.line("M58 20 C66 16 72 15 79 15", kit::darken(col::mint, 0.25), 1.2);
         a.shape(circle(34, 66, 16), col::red, 1.7);
         a.shape(circle(66, 63, 16), col::red, 1.7);
         a.gloss(27, 59, 5, 3, -40, 0.85);
         a.gloss(59, 56, 5, 3, -40, 0.85);
         a.shine(36, 58, 1.5);
         a.shine(68, 55, 1.5);
     }},
    {"strawberry", rim(col::red),
     [](Art& a, kit::Rng&) {
         a.shape("M50 88 C30 84 15 62 17 46 C19 32 34 28 50 31 C66 28 81 32 83 46 C85 62 70 84 50 88 Z", col::red, 1.8);
         const Pt seeds[] = {{32, 45}, {50, 43}, {68, 45}, {26, 57}, {41, 56}, {59, 56}, {74, 57},
                             {34, 68}, {50, 68}, {66, 68}, {43, 79}, {57, 79}};
         // Seeds lean outwards in step with their distance from the middle: at x 26 the angle is
         // -19.2 degrees, at x 50 it is 0 and at x 74 it is 19.2. This makes the flat outline look
         // rounded.
         for (const Pt& s : seeds) a.flat(place(ellipse(0, 0, 1.5, 2.3), s.x, s.y, 1, (s.x - 50) * 0.8), {255, 236, 160});
         a.shape(star(50, 31, 18, 7, 6, 2.5, 30), col::green, 1.4);
         a.band("M50 27 L53 14", col::green, 3, 1.1);
         a.gloss(31, 46, 5, 3, -40, 0.85);
         a.shine(40, 41, 1.5);
     }},
    {"ice cream", rim(col::pink),
     [](Art& a, kit::Rng& rng) {
         // The outline is kept in a variable because it is needed twice, as the filled cone and as
         // the clip for the waffle lines. Both uses must stay the same, or lines would spill over
         // or stop short.
         const std::string cone = rounded({{31, 52}, {69, 52}, {50, 91}}, 3);
         a.shape(cone, col::caramel, 1.6);
         a.clip_begin(cone);
         // Seven crossing pairs, centred on x 26 to 74 in steps of 8, make the waffle. The lines
         // run from y 40 to 95, past the cone's 52 to 91, so the pattern has no loose ends inside
         // it and the clip cuts off the excess.
         for (int i = -3; i <= 3; ++i) {
             const double x = 50 + i * 8;
             a.line(cat("M", x - 20, " 40 L", x + 20, " 95"), kit::darken(col::caramel, 0.2), 1.3);
             a.line(cat("M", x + 20, " 40 L", x - 20, " 95"), kit::darken(col::caramel, 0.2), 1.3);
         }
         a.clip_end();
         // The cherry's stem is painted early; its root at 53, 17 is later covered by the cherry
         // disc.
         a.band("M53 17 C55 12 58 10 61 10", col::green, 1.6, 0.9);
         const std::string scoop =
             "M28 52 C26 34 37 22 50 22 C63 22 74 34 72 52 C72 57 68 59 66 55 C64 60 58 61 56 57 C53 62 47 62 45 57 "
             "C42 61 36 60 34 55 C32 58 28 57 28 52 Z";
         // The scoop follows the cone so that its drips hang over the cone's flat top edge at y
         // 52.
         a.shape(scoop, col::rose, 1.7);
         // Radii of 6 to 14 squashed by 0.8 keep sprinkle centres within 11.2 units above or below
         // y 40, which is inside the scoop. The cherry is added afterwards and stays uncovered.
         sprinkles(a, rng, 50, 40, 6, 14, 9, 0.8);
         a.shape(circle(52, 20, 5.5), col::red, 1.3);
         a.shine(50.5, 18.5, 1.4);
         a.gloss(36, 33, 5, 3, -40, 0.85);
     }},
    {"cupcake", rim(col::turquoise),
     [](Art& a, kit::Rng& rng) {
         const std::string cup = rounded({{27, 58}, {73, 58}, {65, 88}, {35, 88}}, 3.5);
         a.shape(cup, col::turquoise, 1.6);
         a.clip_begin(cup);
         // The pleats lean inwards as the cup narrows, spaced 9.5 apart at the top and 7 at the
         // bottom: for i = 2 the line runs from x 69 to x 64. They end at y 90, below the cup's
         // base at 88, and the clip trims them.
         for (int i = -2; i <= 2; ++i)
             a.line(cat("M", 50 + i * 9.5, " 58 L", 50 + i * 7, " 90"), kit::lighten(col::turquoise, 0.45), 2.6);
         a.clip_end();
         // Four shrinking ovals join into one swirl with a single outline. It is painted over the
         // cup, and its lowest oval, y 50 to 66, hides the cup's top edge at 58.
         a.merged({ellipse(50, 58, 27, 8), ellipse(50, 48, 23, 9), ellipse(50, 38.5, 16, 8), ellipse(50, 31, 8, 5)},
                  col::pink, 1.6);
         a.line("M31 52 Q50 58 69 52", kit::darken(col::pink, 0.15), 1.3, 0.7);
         a.line("M37 43 Q50 48 63 43", kit::darken(col::pink, 0.15), 1.3, 0.7);
         // A squash of 0.45 spreads the sprinkles up to 19 units sideways but at most 8.55 up or
         // down, which suits the low, wide icing.
         sprinkles(a, rng, 50, 48, 8, 19, 10, 0.45);
         a.shape(circle(52, 26, 5.5), col::red, 1.3);
         a.band("M53 21 C54 17 57 15 60 14", col::green, 1.5, 0.8);
         a.shine(50.5, 24.5, 1.4);
         a.gloss(36, 42, 5, 2.6, -20, 0.8);
     }},
    {"donut", rim(col::caramel),
     [](Art& a, kit::Rng& rng) {
         // Both circles are in one path, so the inner one marks the hole and gets the same outline
         // as the outside. Painted separately, the small circle would be a disc on top of the
         // dough.
         a.shape(circle(50, 50, 36) + " " + circle(50, 50, 11), col::caramel, 1.7);
         // The icing's mean radii of 31 and 15 lie between the dough's 36 and 11, so a strip of
         // dough shows along both edges. The sprinkle radii of 19 to 27 on the next line keep
         // their centres on the icing.
         a.shape(wavy_ring(50, 50, 31, 2.2, 9) + " " + wavy_ring(50, 50, 15, 1, 7, 1), col::pink, 1.5);
         sprinkles(a, rng, 50, 50, 19, 27, 14);
         a.gloss(32, 32, 7, 3.5, -45, 0.8);
         a.shine(41, 26, 1.7);
     }},
    {"lollipop", rim(col::purple),
     [](Art& a, kit::Rng&) {
         a.band("M50 62 L50 90", col::cream, 5.5, 1.3);
         const std::string candy = circle(50, 38, 27);
         a.shape(candy, col::pink, 1.8);
         a.clip_begin(candy);
         std::vector<Pt> spiral;
         // The spiral is sampled at 161 points while it makes 3.3 turns. Dividing by 160.0
         // matters: an integer division would give 0 until the last step. The radius grows from 1
         // to 28, one more than the candy's 27, so the outer end leaves the disc and is clipped
         // away instead of showing a cut tip. Turns lie about 8.2 apart, leaving roughly 3.7 of
         // pink beside the 4.5 stroke.
         for (int i = 0; i <= 160; ++i) {
             const double t = i / 160.0;
             const double ang = t * 3.3 * 2 * kPi;
             const double r = 1 + 27 * t;
             spiral.push_back({50 + r * std::cos(ang), 38 + r * std::sin(ang)});
         }
         a.line(polyline(spiral), col::lilac, 4.5);
         a.clip_end();
         // Two triangles point at 50, 66 to form the ribbon, and the small disc two lines down
         // covers the point where they meet.
         a.shape(rounded({{50, 66}, {40, 60}, {40, 72}}, 1.5), col::turquoise, 1.2);
         a.shape(rounded({{50, 66}, {60, 60}, {60, 72}}, 1.5), col::turquoise, 1.2);
         a.shape(circle(50, 66, 2.8), col::turquoise, 1.1);
         a.gloss(37, 25, 7, 3.5, -40, 0.85);
         a.shine(48, 19, 1.8);
     }},
    {"kitten", rim(col::lilac),
     [](Art& a, kit::Rng&) {
         // Head and ears are merged so that no outline crosses the base of the ears. The inner
         // ears and the face must come later because this fill would cover them.
         a.merged({ellipse(50, 58, 31, 26), rounded({{20, 52}, {22, 16}, {46, 34}}, 6),
                   rounded({{80, 52}, {78, 16}, {54, 34}}, 6)},
                  col::lilac, 1.7);
         a.flat(rounded({{26, 42}, {27, 24}, {40, 35}}, 3), col::rose);
         a.flat(rounded({{74, 42}, {73, 24}, {60, 35}}, 3), col::rose);
         for (double x : {44.0, 50.0, 56.0}) a.line(cat("M", x, " 36 L", x, " 41"), kit::darken(col::lilac, 0.18), 2);
         a.line("M27 62 L18 60 M27 66 L18 67", kit::darken(col::lilac, 0.3), 1.3);
         a.line("M73 62 L82 60 M73 66 L82 67", kit::darken(col::lilac, 0.3), 1.3);
         eyes(a, Eye::Big, 50, 57, 12, 4.8);
         a.flat(rounded({{46.5, 63.5}, {53.5, 63.5}, {50, 67.5}}, 1.3), col::hotpink);
         cheeks(a, 50, 67, 21, 4.6);
         // The mouth hangs at y 67.2, just above the nose's lower tip at 67.5, so the two join.
         // Shift them together.
         mouth(a, Mouth::Cat, 50, 67.2, 4.5);
         a.gloss(34, 40, 5, 3, -40, 0.8);
     }},
    {"bunny", rim(col::pink),
     [](Art& a, kit::Rng&) {
         // Ears sit at x 37 and 63 and lean outwards by 12 degrees. The head's top edge is at y
         // 41, above the ears' lower ends, so painting it next hides them.
         for (double s : {-1.0, 1.0}) {
             a.shape(place(ellipse(0, 0, 9, 20), 50 + s * 13, 31, 1, s * 12), col::white, 1.6);
             a.flat(place(ellipse(0, 0, 4.5, 14), 50 + s * 13.3, 32, 1, s * 12), col::rose);
         }
         a.shape(ellipse(50, 64, 29, 23), col::white, 1.7);
         animal_face(a, 50, 61, 11, 4, Mouth::Cat, 69, 4.5, 19);
         // The teeth hang below the mouth line at y 69 and need the mouth to be drawn first. The
         // nose ends exactly on that line (67 plus 2).
         a.shape(rrect(47.5, 71.5, 5, 4.5, 1.2), col::white, 0.9);
         a.flat(ellipse(50, 67, 2.8, 2), col::hotpink);
         a.gloss(34, 52, 5, 3, -40, 0.9);
     }},
    {"puppy", rim(col::caramel),
     [](Art& a, kit::Rng&) {
         a.shape(ellipse(50, 55, 28, 26), col::cream, 1.7);
         // The patch goes on before the eyes because the right eye, at x 60, lies inside it and
         // would otherwise be covered.
         a.flat(ellipse(61, 49, 8, 7.5), kit::lighten(col::caramel, 0.25));
         // These ears are painted after the head, unlike the bear's or the panda's, so that they
         // flop over its sides.
         a.shape(place(ellipse(0, 0, 10, 19), 23, 52, 1, 16), col::caramel, 1.6);
         a.shape(place(ellipse(0, 0, 10, 19), 77, 52, 1, -16), col::caramel, 1.6);
         a.shape(ellipse(50, 67, 13, 9), col::white, 1.2);
         eyes(a, Eye::Dot, 50, 51, 10, 4);
         cheeks(a, 50, 63, 19, 4.2);
         mouth(a, Mouth::Tongue, 50, 66, 5);
         a.flat(ellipse(50, 61.5, 5, 3.4), col::ink);
         a.shine(48.5, 60.6, 1.1);
         a.gloss(38, 38, 5, 3, -30, 0.85);
     }},
    {"panda", rim(col::plum),
     [](Art& a, kit::Rng&) {
         a.shape(circle(26, 32, 10), col::plum, 1.4);
         a.shape(circle(74, 32, 10), col::plum, 1.4);
         a.shape(ellipse(50, 57, 32, 28), col::white, 1.7);
         a.flat(place(ellipse(0, 0, 8, 10.5), 37, 55, 1, 35), col::plum);
         a.flat(place(ellipse(0, 0, 8, 10.5), 63, 55, 1, -35), col::plum);
         // The eyes are built from discs here: a white one separates the dark pupil from the dark
         // patch, and the pupil sits half a unit lower.
         for (double x : {37.5, 62.5}) {
             a.flat(circle(x, 53.5, 3.6), col::white);
             a.flat(circle(x, 54, 2.2), col::ink);
         }
         a.flat(ellipse(50, 65, 4.2, 3), col::plum);
         cheeks(a, 50, 68, 22, 4.5);
         mouth(a, Mouth::Cat, 50, 68, 3.8);
         a.gloss(36, 38, 6, 3, -25, 0.9);
         a.shine(24, 29, 1.6, 0.6);
     }},
    {"bear", rim(col::brown),
     [](Art& a, kit::Rng&) {
         // Ear discs and their peach centres come before the head, which covers their lower inner
         // parts.
         for (double x : {27.0, 73.0}) {
             a.shape(circle(x, 32, 11), col::brown, 1.5);
             a.flat(circle(x, 32.5, 6), col::peach);
         }
         a.shape(circle(50, 57, 29), col::brown, 1.7);
         a.shape(ellipse(50, 67, 13.5, 10), col::cream, 1.2);
         eyes(a, Eye::Dot, 50, 53, 12, 4);
         cheeks(a, 50, 66, 21, 4.5);
         a.flat(ellipse(50, 62.5, 5, 3.6), col::choc);
         a.shine(48.3, 61.5, 1.2);
         // The mouth starts at y 66.2, right under the nose, whose lower edge is at 66.1 (62.5
         // plus 3.6).
         mouth(a, Mouth::Cat, 50, 66.2, 3.6);
         a.gloss(37, 38, 6, 3, -30, 0.7);
     }},
    {"fox", rim(col::orange),
     [](Art& a, kit::Rng&) {
         // This lower face is used in the merged silhouette and again in the clip for the cream
         // cheeks, so it is kept in one variable.
         const std::string head = rounded({{17, 46}, {83, 46}, {50, 85}}, 15);
         a.merged({ellipse(50, 49, 33, 18), head, rounded({{17, 48}, {22, 12}, {45, 33}}, 5),
                   rounded({{83, 48}, {78, 12}, {55, 33}}, 5)},
                  col::orange, 1.7);
         a.flat(rounded({{24, 40}, {26, 21}, {38, 33}}, 3), col::cream);
         a.flat(rounded({{76, 40}, {74, 21}, {62, 33}}, 3), col::cream);
         a.clip_begin(ellipse(50, 49, 33, 18) + " " + head);
         // Just the upper curve of this shape matters. Its sides and bottom run out to x 12, x 88
         // and y 95, beyond the face, and the clip cuts them back to the chin line.
         a.flat("M12 50 C26 55 42 57 50 66 C58 57 74 55 88 50 L88 95 L12 95 Z", col::cream);
         a.clip_end();
         eyes(a, Eye::Dot, 50, 53, 12, 3.8);
         cheeks(a, 50, 64, 20, 4);
         a.flat(ellipse(50, 78, 4.5, 3.2), col::ink);
         a.shine(48.5, 77, 1.1);
         a.gloss(36, 38, 6, 3, -20, 0.7);
     }},
    {"owl", rim(col::purple),
     [](Art& a, kit::Rng&) {
         a.shape(ellipse(42, 87, 4, 2.5), col::orange, 1.1);
         a.shape(ellipse(58, 87, 4, 2.5), col::orange, 1.1);
         a.merged({ellipse(50, 56, 28, 30), rounded({{23, 44}, {24, 18}, {42, 31}}, 3),
                   rounded({{77, 44}, {76, 18}, {58, 31}}, 3)},
                  col::purple, 1.7);
         a.flat(ellipse(50, 69, 16, 15), col::lilac);
         // The belly feathers are shallow cups 6 wide in staggered rows of two, one and two. For
         // the first point the path is M41 64 Q44 67 47 64; the control point is 3 lower, so the
         // curve itself dips 1.5.
         for (const Pt& p : {Pt{44, 64}, Pt{56, 64}, Pt{50, 71}, Pt{44, 77}, Pt{56, 77}})
             a.line(cat("M", p.x - 3, " ", p.y, " Q", p.x, " ", p.y + 3, " ", p.x + 3, " ", p.y),
                    col::purple, 1.2);
         a.shape(place(ellipse(0, 0, 7, 15), 25, 62, 1, 12), kit::darken(col::purple, 0.1), 1.3);
         a.shape(place(ellipse(0, 0, 7, 15), 75, 62, 1, -12), kit::darken(col::purple, 0.1), 1.3);
         for (double x : {38.5, 61.5}) {
             a.shape(circle(x, 45, 10), col::white, 1.3);
             // Pupils move 1.5 towards the beak, to x 40 and 60. The highlights on the next line
             // land at x 38.5 and 58.5, which is 1.5 to the left of both pupils, so the light
             // comes from one side instead of being mirrored.
             a.flat(circle(x + (x < 50 ? 1.5 : -1.5), 46, 5.5), col::ink);
             a.shine(x + (x < 50 ? 0 : -3), 44, 1.8, 1);
         }
         mouth(a, Mouth::Beak, 50, 53, 3.6);
         a.gloss(33, 30, 4, 2.5, -40, 0.8);
     }},
    {"ladybird", rim(col::red),
     [](Art& a, kit::Rng&) {
         a.band("M44 22 Q40 14 34 13", col::plum, 1.6, 0);
         a.band("M56 22 Q60 14 66 13", col::plum, 1.6, 0);
         a.shape(circle(33.5, 13, 2.8), col::plum, 0.8);
         a.shape(circle(66.5, 13, 2.8), col::plum, 0.8);
         // The head is painted before the body, whose top edge at y 30 then covers its lower half.
         // The eyes must stay near the top of the head to be seen.
         a.shape(circle(50, 31, 14), col::plum, 1.4);
         for (double x : {44.5, 55.5}) {
             a.flat(circle(x, 28, 3), col::white);
             a.flat(circle(x, 28.6, 1.7), col::ink);
         }
         const std::string body = circle(50, 59, 29);
         a.shape(body, col::red, 1.8);
         a.line("M50 32 L50 87", col::plum, 1.7);
         // The triples are x, y and radius. Naming the type on the first one lets the loop work
         // out the list's element type; the others convert to it. Spots come in pairs that mirror
         // about x 50, such as 37 and 63.
         for (const auto& s : {std::array<double, 3>{37, 46, 5.2}, {63, 46, 5.2}, {30, 62, 4.6}, {70, 62, 4.6},
                               {40, 76, 4.6}, {60, 76, 4.6}})
             a.flat(circle(s[0], s[1], s[2]), col::plum);
         a.gloss(35, 39, 6, 3, -40, 0.85);
         a.shine(44, 36, 1.5);
     }},
    {"bee", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         // Wings, feeler and sting are painted before the body, which hides their inner ends; the
         // sting's base at x 79 lies within the body's right edge at 82.
         a.shape(place(ellipse(0, 0, 10, 15), 47, 30, 1, -25), col::ice, 1.4);
         a.shape(place(ellipse(0, 0, 9, 13), 63, 31, 1, 25), col::ice, 1.4);
         a.band("M29 38 Q25 29 20 27", col::plum, 1.5, 0);
         a.shape(circle(19.5, 26.5, 2.6), col::plum, 0.8);
         a.shape(rounded({{79, 54}, {90, 59}, {79, 64}}, 1.5), col::plum, 1);
         const std::string body = ellipse(50, 59, 32, 24);
         a.shape(body, col::sunny, 1.8);
         a.clip_begin(body);
         // The stripes are plain bars from y 30 to 90, taller than the body's 35 to 83, and the
         // clip gives them its curve.
         a.flat(rrect(52, 30, 8, 60, 0), col::plum);
         a.flat(rrect(67, 30, 8, 60, 0), col::plum);
         a.clip_end();
         // Clipped stripes reach the very edge of the body and paint over part of its outline, so
         // the outline is stroked again. The same step closes several other entries that paint
         // inside a clip.
         a.line(body, edge_of(col::sunny), 1.8);
         // The face fits left of the first stripe, which starts at x 52: the right cheek is
         // centred on x 46 with radius 4.6 and ends at 50.6.
         animal_face(a, 36, 56, 7, 3.4, Mouth::Smile, 63, 3.6, 10);
         a.gloss(32, 44, 6, 3, -20, 0.8);
         a.gloss(44, 24, 3, 2, -25, 0.9);
     }},
    {"fish", rim(col::orange),
     [](Art& a, kit::Rng&) {
         // Tail and fins go first and reach into the body, which then covers their inner ends.
         a.shape(rounded({{62, 52}, {88, 33}, {86, 71}}, 5), col::orange, 1.6);
         a.shape("M34 35 C40 22 56 22 62 37 Z", col::orange, 1.5);
         a.shape("M40 68 C44 78 52 80 54 72 Z", col::orange, 1.4);
         const std::string body = ellipse(43, 52, 31, 21);
         a.shape(body, col::orange, 1.8);
         a.clip_begin(body);
         // Both stripes share the body's centre height and are taller than it, 26 against 21 from
         // the middle, so the clip ends them at the back and the belly with no rounded tips
         // showing. They carry an ink outline of their own.
         for (double x : {35.0, 54.0}) a.shape_with(ellipse(x, 52, 4.5, 26), kit::hex(col::white), col::ink, 1.1);
         a.clip_end();
         a.line(body, edge_of(col::orange), 1.8);
         eye(a, Eye::Wide, 24, 47, 4, true);
         mouth(a, Mouth::Tiny, 20, 58, 3.4);
         // A gap of 0 leaves no spread between the cheeks, so this side view shows them on one
         // spot, x 26. The whale and the dolphin do the same.
         cheeks(a, 26, 57, 0, 3.4);
         a.gloss(40, 39, 6, 2.5, -10, 0.7);
     }},
    {"whale", rim(col::sky),
     [](Art& a, kit::Rng&) {
         a.band("M36 34 C35 26 31 22 26 21", col::ice, 2.6, 1);
         a.band("M36 34 C37 26 41 22 46 21", col::ice, 2.6, 1);
         a.shape(circle(36, 19, 2.6), col::ice, 1);
         const std::string body = ellipse(42, 62, 30, 20);
         const std::string tail = "M60 74 C72 72 78 60 77 46 L83 46 C85 62 78 76 64 80 Z";
         const std::string flukes = "M80 48 C74 46 66 40 67 33 C73 33 78 37 80 42 C82 36 86 32 91 32 C91 40 86 47 80 48 Z";
         // Body, tail and flukes are separate paths merged into one silhouette, which hides their
         // overlaps. The body keeps its own variable because the pale belly below is clipped to it
         // alone and must not colour the tail.
         a.merged({body, tail, flukes}, col::sky, 1.7);
         a.clip_begin(body);
         a.flat(ellipse(42, 82, 28, 11), col::ice);
         a.clip_end();
         for (double x : {34.0, 42.0, 50.0}) a.line(cat("M", x, " 73 L", x, " 78"), kit::mix(col::ice, col::sky, 0.5), 1.2);
         eye(a, Eye::Dot, 26, 57, 3.4, true);
         cheeks(a, 26, 65, 0, 3.6);
         mouth(a, Mouth::Smile, 36, 63, 4);
         a.gloss(40, 47, 8, 3, -8, 0.7);
     }},
    {"dolphin", rim(col::turquoise),
     [](Art& a, kit::Rng&) {
         const std::string fin = "M55 29 C57 19 63 13 72 11 C70 19 70 26 72 34 Z";
         const std::string body =
             "M12 62 C12 57 16 55 21 54 C22 44 30 34 42 30 C58 24 76 32 82 48 C84 54 84 60 82 64 L89 72 "
             "C85 77 78 76 76 71 C72 76 65 76 63 71 L72 63 C70 53 63 47 54 47 C45 47 39 54 35 60 C31 66 20 68 12 62 Z";
         // The flipper goes under the body, so that the body's edge hides its root.
         a.shape(place2("M0 0 C-4 6 -4 12 0 16 C3 11 5 6 6 0 Z", 41, 52, 1, 1), kit::darken(col::turquoise, 0.08), 1.3);
         a.merged({fin, body}, col::turquoise, 1.7);
         a.clip_begin(body);
         // The belly patch spills out to x 8 and y 80 on purpose; the clip trims it, and only its
         // upper curve shows as the colour border. The outline is stroked again after it.
         a.flat("M8 60 C20 66 30 62 36 55 C42 48 50 45 58 46 L58 80 L8 80 Z", kit::lighten(col::turquoise, 0.6));
         a.clip_end();
         a.line(body, edge_of(col::turquoise), 1.7);
         eye(a, Eye::Dot, 31, 45, 3.3, true);
         cheeks(a, 33, 53, 0, 3.2);
         a.line("M17 58 Q22 60 26 57", col::ink, 1.5);
         a.gloss(58, 31, 8, 2.6, 14, 0.7);
         a.sparkle(84, 30, 5, col::sky);
     }},
    {"shell", rim(col::coral),
     [](Art& a, kit::Rng&) {
         // Scalloped fan: six bumps between seven valley points.
         const double cx = 50, cy = 60;
         std::string d = "M42 84";
         for (int i = 0; i <= 6; ++i) {
             // Seven angles from 198 to 342 degrees in steps of 24 fan out evenly about 270, which
             // is straight up. The first valley is at about 15.8, 48.9 and the last mirrors it at
             // x 84.2.
             const double t = (198 + i * 24) * kPi / 180;
             const Pt v{cx + 36 * std::cos(t), cy + 36 * std::sin(t)};
             if (i == 0) {
                 d += cat(" L", v.x, " ", v.y);
             } else {
                 // A bump curves from the previous valley to this one, with its control point
                 // halfway between them (12 degrees back) at radius 42. The curve does not touch
                 // that point: it peaks near radius 38.6, about 2.6 beyond the valleys at 36. The
                 // first valley has none before it, so a straight side leads to it from the hinge.
                 const double tm = t - 12 * kPi / 180;
                 d += cat(" Q", cx + 42 * std::cos(tm), " ", cy + 42 * std::sin(tm), " ", v.x, " ", v.y);
             }
         }
         d += " L58 84 Z";
         const Rgb shell{255, 170, 160};
         a.shape(d, shell, 1.7);
         for (int i = 0; i <= 6; ++i) {
             // The ribs repeat the valley angles and stop at radius 33, three short of the edge.
             // If the angles of the fan change, these must change too. The hinge bar drawn next
             // covers the point where the ribs meet.
             const double t = (198 + i * 24) * kPi / 180;
             a.line(cat("M50 82 L", cx + 33 * std::cos(t), " ", cy + 33 * std::sin(t)), kit::darken(shell, 0.18), 1.3);
         }
         a.shape(rrect(39, 79, 22, 9, 4), kit::darken(shell, 0.08), 1.4);
         a.gloss(34, 38, 6, 3, -40, 0.8);
         a.sparkle(68, 42, 4.5);
     }},
    {"moon", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         // Crescent: a disc with a smaller disc taken out of its upper right.
         const double ax = 46, ay = 52, ar = 35, bx = 62, by = 40, br = 29;
         // The centres are 16 across and -12 down apart, so dd is 20. It must lie between the
         // difference and the sum of the radii, here 6 and 64: otherwise the circles do not cross
         // and the square root below gets a negative number, or a zero dd is divided by.
         const double dx = bx - ax, dy = by - ay, dd = std::hypot(dx, dy);
         // Along is the distance from the big disc's centre to the line through both crossings:
         // (1225 - 841 + 400) / 40 = 19.6. By Pythagoras h, half the length of that line, is about
         // 29.
         const double along = (ar * ar - br * br + dd * dd) / (2 * dd), h = std::sqrt(ar * ar - along * along);
         const Pt m{ax + along * dx / dd, ay + along * dy / dd};
         // Stepping h both ways at right angles to the line of centres gives the two horns, about
         // 44.3, 17.0 and 79.1, 63.4.
         const Pt p1{m.x + h * dy / dd, m.y - h * dx / dd}, p2{m.x - h * dy / dd, m.y + h * dx / dd};
         // The first arc takes the long way round the big disc, and the second returns along the
         // bite. The large-arc flags of 1 and 0 fit as long as along lies between 0 and dd. It is
         // 19.6 against 20 here, so small changes to the discs can call for another flag.
         const std::string d = cat("M", p1.x, " ", p1.y, " A", ar, " ", ar, " 0 1 0 ", p2.x, " ", p2.y, " A", br, " ", br,
                                   " 0 0 1 ", p1.x, " ", p1.y, " Z");
         a.shape(d, col::lemon, 1.8);
         a.flat(circle(30, 62, 4), kit::darken(col::lemon, 0.08));
         a.flat(circle(40, 76, 2.8), kit::darken(col::lemon, 0.08));
         a.gloss(22, 46, 3, 7, 15, 0.8);
         a.shape(star(74, 68, 9, 4.2, 5, 1.6), col::sunny, 1.3);
         a.sparkle(64, 82, 4, col::sunny);
     }},
    {"sun", rim(col::orange),
     [](Art& a, kit::Rng&) {
         a.shape(star(50, 50, 39, 28, 12, 3.5), col::orange, 1.7);
         // The disc's radius of 25 is below the rays' inner radius of 28, so an orange ring at
         // least 3 wide stays visible between the rays.
         a.shape(circle(50, 50, 25), col::sunny, 1.6);
         a.flat(circle(50, 50, 19), kit::lighten(col::sunny, 0.35), 0.55);
         a.gloss(40, 39, 7, 4, -40, 0.85);
         a.shine(52, 34, 1.8);
     }},
    {"cloud", rim(col::sky),
     [](Art& a, kit::Rng&) {
         // The bar reaches down to y 72, lower than the three puffs, which gives the cloud its
         // flat base.
         a.merged({circle(33, 55, 15), circle(52, 44, 19), circle(70, 55, 14), rrect(18, 52, 66, 20, 10)}, col::ice, 1.7);
         a.gloss(44, 36, 7, 3.5, -25, 0.9);
         a.shine(27, 50, 1.8);
         a.sparkle(63, 58, 5);
     }},
    {"lightning", rim(col::orange),
     [](Art& a, kit::Rng&) {
         a.shape(rounded({{55, 10}, {75, 10}, {61, 39}, {77, 39}, {37, 90}, {47, 55}, {28, 55}}, 2.5), col::sunny, 1.8);
         a.flat(rounded({{57, 15}, {67, 15}, {55, 42}, {45, 42}}, 1.5), kit::lighten(col::sunny, 0.6), 0.7);
         a.sparkle(76, 58, 5, col::sunny);
     }},
    {"diamond", rim(col::sky),
     [](Art& a, kit::Rng&) {
         const std::string outline = rounded({{19, 38}, {33, 19}, {67, 19}, {81, 38}, {50, 85}}, 2);
         const Rgb g = col::sky;
         // The base gets no outline yet (width 0) because the facets would cover part of it. The
         // outline is stroked after them.
         a.shape(outline, g, 0);
         // Six facets tile the stone with sharp corners, so their shared edges meet. Their corners
         // recur in the neighbouring facets and in the white edge lines below, so moving one point
         // means changing it in all of them. Paler tints on the left and darker ones on the right
         // suggest light from the left.
         a.flat(rounded({{33, 19}, {67, 19}, {60, 38}, {40, 38}}, 0), kit::lighten(g, 0.5));
         a.flat(rounded({{33, 19}, {40, 38}, {19, 38}}, 0), kit::lighten(g, 0.25));
         a.flat(rounded({{67, 19}, {81, 38}, {60, 38}}, 0), kit::darken(g, 0.08));
         a.flat(rounded({{19, 38}, {40, 38}, {50, 85}}, 0), kit::lighten(g, 0.1));
         a.flat(rounded({{40, 38}, {60, 38}, {50, 85}}, 0), kit::lighten(g, 0.4));
         a.flat(rounded({{60, 38}, {81, 38}, {50, 85}}, 0), kit::darken(g, 0.12));
         a.line("M19 38 L81 38 M33 19 L40 38 L50 85 L60 38 L67 19 M50 19 L40 38 M50 19 L60 38", kit::lighten(g, 0.75), 1,
                0.8);
         a.line(outline, edge_of(g), 1.8);
         a.sparkle(33, 29, 5);
         a.sparkle(72, 60, 6.5);
     }},
    {"pearls", rim(col::lilac),
     [](Art& a, kit::Rng&) {
         const Rgb pearl{250, 228, 248};
         // A pearl is finished with all its tints before the next begins. The centres are about 30
         // apart with a radius of 16.5, so later pearls overlap earlier ones, and separate passes
         // for the tints would let colour run across a neighbour. The tint ovals stay inside the
         // circle and need no clip.
         for (const Pt& p : {Pt{50, 35}, Pt{35, 62}, Pt{65, 62}}) {
             a.shape(circle(p.x, p.y, 16.5), pearl, 1.6);
             a.flat(ellipse(p.x + 3, p.y + 6, 10, 7), col::rose, 0.5);
             a.flat(ellipse(p.x - 5, p.y + 3, 6, 9), col::ice, 0.55);
             a.flat(ellipse(p.x + 7, p.y - 3, 4, 6), col::lilac, 0.45);
             a.gloss(p.x - 6, p.y - 6, 5, 3, -40, 0.95);
             a.shine(p.x + 2, p.y - 10, 1.4);
         }
         a.sparkle(74, 26, 6, col::sunny);
     }},
    {"music notes", rim(col::purple),
     [](Art& a, kit::Rng&) {
         // Heads, stems and beam become one shape with one outline. The stems start inside the
         // beam and end at the centre height of their heads, y 74 and 66, so no gap opens at
         // either end.
         a.merged({place(ellipse(0, 0, 10.5, 8), 32, 74, 1, -20), place(ellipse(0, 0, 10.5, 8), 68, 66, 1, -20),
                   rrect(37.5, 28, 6, 46, 2), rrect(73.5, 20, 6, 46, 2),
                   rounded({{37.5, 26}, {79.5, 16}, {79.5, 28}, {37.5, 38}}, 1.5)},
                  col::purple, 1.7);
         a.gloss(28, 70, 4, 2.2, -20, 0.85);
         a.gloss(64, 62, 4, 2.2, -20, 0.85);
         a.line("M42 30 L76 22", kit::lighten(col::purple, 0.6), 1.5, 0.8);
     }},
    {"balloon", rim(col::red),
     [](Art& a, kit::Rng&) {
         a.line("M50 72 C45 77 55 81 50 86 C47 89 49 90 51 91", edge_of(col::white), 2);
         // The knot goes over the string's upper end, and the balloon, whose lowest point is y 69,
         // then covers the knot's tip at 68.
         a.shape(rounded({{45, 74}, {55, 74}, {50, 68}}, 1.5), col::red, 1.2);
         a.shape(ellipse(50, 40, 25, 29), col::red, 1.8);
         a.gloss(39, 27, 5, 9, 25, 0.8);
         a.shine(40, 45, 1.8);
     }},
    {"gift", rim(col::turquoise),
     [](Art& a, kit::Rng&) {
         a.shape(place(ellipse(0, 0, 11, 7.5), 39, 29, 1, -28), col::pink, 1.5);
         a.shape(place(ellipse(0, 0, 11, 7.5), 61, 29, 1, 28), col::pink, 1.5);
         a.shape(rrect(22, 47, 56, 39, 4), col::turquoise, 1.7);
         // The lid sticks out 5 beyond the box on both sides and overlaps its top edge by 3, from
         // y 47 to 50. Its piece of ribbon is likewise 1 wider on both sides than the piece on the
         // box, so the lid seems to stand forward.
         a.shape(rrect(17, 36, 66, 14, 4), kit::lighten(col::turquoise, 0.15), 1.7);
         a.shape(rrect(45, 49.5, 10, 35, 0), col::hotpink, 1.1);
         a.shape(rrect(44, 36.5, 12, 13, 1), col::hotpink, 1.1);
         a.shape(circle(50, 33, 5), col::hotpink, 1.3);
         a.gloss(29, 41, 5, 2, -5, 0.85);
         a.gloss(30, 58, 3, 6, 0, 0.5);
     }},
    {"candy", rim(col::purple),
     [](Art& a, kit::Rng&) {
         // The wrapper ends reach in to x 34 and 66, inside the sweet's 26 to 74, and the sweet is
         // painted over them.
         a.shape(rounded({{34, 50}, {10, 31}, {16, 50}, {10, 69}}, 3.5), col::purple, 1.6);
         a.shape(rounded({{66, 50}, {90, 31}, {84, 50}, {90, 69}}, 3.5), col::purple, 1.6);
         a.line("M26 43 L18 38 M26 57 L18 62 M74 43 L82 38 M74 57 L82 62", kit::lighten(col::purple, 0.45), 1.3, 0.8);
         const std::string c = ellipse(50, 50, 24, 20.5);
         a.shape(c, col::pink, 1.7);
         a.clip_begin(c);
         // Slanted stripes repeat every 10 units and shift 14 to the right on the way down. They
         // run from y 26 to 74, past the sweet's 29.5 to 70.5, and the clip rounds them off; its
         // outline is then stroked again.
         for (int i = -3; i <= 3; ++i)
             a.line(cat("M", 43 + i * 10, " 26 L", 57 + i * 10, " 74"), col::white, 3.8, 0.9);
         a.clip_end();
         a.line(c, edge_of(col::pink), 1.7);
         a.gloss(40, 38, 6, 3, -30, 0.9);
     }},
    {"leaf", rim(col::green),
     [](Art& a, kit::Rng&) {
         a.band("M20 80 L12 88", col::green, 3.2, 1.1);
         a.shape("M19 81 C16 48 40 20 84 16 C86 54 58 82 19 81 Z", col::mint, 1.8);
         const Rgb vein = kit::darken(col::mint, 0.22);
         a.line("M21 79 C40 60 60 38 80 20", vein, 1.8);
         // Side veins start where x plus y is about 100, such as 36, 64 or 48, 52, because the
         // main vein follows that diagonal. Keep to it when adding one, or the vein will float
         // free.
         a.line("M36 64 L33 50 M48 52 L46 37 M60 40 L60 28 M40 60 L54 63 M52 48 L66 50 M63 36 L74 38", vein, 1.3);
         a.gloss(44, 32, 7, 3, -40, 0.7);
     }},
    {"mushroom", rim(col::red),
     [](Art& a, kit::Rng&) {
         // The stalk begins at y 52, and the cap painted next covers its top down to about y 63.
         a.shape(rrect(37, 52, 26, 34, 11), col::cream, 1.7);
         const std::string cap = "M13 58 C13 32 31 15 50 15 C69 15 87 32 87 58 C87 65 13 65 13 58 Z";
         a.shape(cap, col::red, 1.8);
         a.clip_begin(cap);
         // Spots are x, y and radius. Those near the rim, such as 80, 55, can cross the cap's
         // edge, so they are clipped to it.
         for (const auto& s : {std::array<double, 3>{31, 37, 6}, {52, 26, 5}, {69, 41, 6.5}, {48, 48, 4.5}, {22, 53, 3.5},
                               {80, 55, 3}})
             a.flat(circle(s[0], s[1], s[2]), col::white);
         a.clip_end();
         a.flat(ellipse(43, 74, 2, 3), col::ink);
         a.flat(ellipse(57, 74, 2, 3), col::ink);
         a.gloss(26, 30, 5, 2.5, -45, 0.6);
     }},
    {"cactus", rim(col::green),
     [](Art& a, kit::Rng&) {
         // Each arm is an upright bar plus a short level bar that reaches 4 units into the trunk.
         // Merging removes the seams.
         a.merged({rrect(38, 22, 24, 50, 12), rrect(20, 36, 11, 22, 5.5), rrect(24, 49, 18, 9, 4.5),
                   rrect(69, 30, 11, 20, 5.5), rrect(58, 43, 18, 9, 4.5)},
                  col::mint, 1.6);
         const Rgb spine = kit::lighten(col::mint, 0.6);
         a.line("M45 34 L43 33 M55 40 L57 39 M45 50 L43 49 M55 58 L57 57 M25 44 L23 43 M74 38 L76 37", spine, 1.3);
         a.line("M50 28 L50 68", kit::darken(col::mint, 0.12), 1.4, 0.6);
         // Same layout as the flower sticker, five petals from straight up in steps of 72 degrees,
         // made small round 50, 20. The yellow centre goes on after them.
         for (int i = 0; i < 5; ++i) {
             const double t = (-90 + 72 * i) * kPi / 180;
             a.shape(circle(50 + 4 * std::cos(t), 20 + 4 * std::sin(t), 3.2), col::pink, 0.9);
         }
         a.flat(circle(50, 20, 2), col::sunny);
         // The pot covers the trunk's rounded foot at y 72, and the lip drawn next covers the
         // pot's upper edge.
         a.shape(rounded({{31, 70}, {69, 70}, {64, 90}, {36, 90}}, 3), col::coral, 1.6);
         a.shape(rrect(27, 64, 46, 10, 3.5), kit::lighten(col::coral, 0.1), 1.6);
         a.gloss(44, 30, 2, 5, 0, 0.7);
     }},
    {"planet", rim(col::purple),
     [](Art& a, kit::Rng&) {
         const std::string ring = place(ellipse(0, 0, 35, 10), 50, 52, 1, -18);
         // The whole ring is painted here, and the ball then hides its middle. The front half is
         // added again further down.
         a.band(ring, col::sunny, 4, 1.3);
         const std::string ball = circle(50, 52, 24);
         a.shape(ball, col::purple, 1.7);
         a.clip_begin(ball);
         a.flat(place(rrect(-30, -3, 60, 6, 3), 50, 44, 1, -18), kit::lighten(col::purple, 0.3));
         a.flat(place(rrect(-30, -2.5, 60, 5, 2.5), 50, 62, 1, -18), kit::lighten(col::purple, 0.3));
         a.clip_end();
         // This clip is a large rectangle whose top edge lies along the ring's long axis, with the
         // same centre and the same tilt of -18 degrees. It lets through the lower half of the
         // ring alone, so painting the ring again puts that half in front of the ball while the
         // upper half stays behind. The centre and tilt must match those in ring, or the halves
         // will not join.
         a.clip_begin(place(rrect(-50, 0, 100, 40, 0), 50, 52, 1, -18));
         a.band(ring, col::sunny, 4, 1.3);
         a.clip_end();
         a.gloss(40, 40, 6, 3.5, -40, 0.85);
         a.sparkle(77, 26, 5, col::sunny);
         a.sparkle(22, 76, 4, col::sunny);
     }},
    {"rocket", rim(col::coral),
     [](Art& a, kit::Rng&) {
         // The flame and fins come before the hull, which covers their inner ends; the flame
         // starts at y 72, just inside the hull's base at 73.
         a.shape("M41 72 C40 80 45 85 50 91 C55 85 60 80 59 72 Z", col::orange, 1.4);
         a.flat("M45 72 C45 78 48 81 50 85 C52 81 55 78 55 72 Z", col::lemon);
         a.shape(rounded({{37, 50}, {22, 66}, {24, 77}, {38, 70}}, 3), col::coral, 1.5);
         a.shape(rounded({{63, 50}, {78, 66}, {76, 77}, {62, 70}}, 3), col::coral, 1.5);
         const std::string body = "M50 10 C65 20 69 43 64 73 L36 73 C31 43 35 20 50 10 Z";
         a.shape(body, col::white, 1.7);
         a.clip_begin(body);
         // The nose and tail colours are plain rectangles wider than the hull. The clip gives them
         // its curved sides, and the outline is then stroked again over their edges.
         a.flat(rrect(20, 0, 60, 27, 0), col::coral);
         a.flat(rrect(20, 66, 60, 10, 0), col::coral);
         a.clip_end();
         a.line(body, edge_of(col::white), 1.7);
         a.shape(circle(50, 44, 10), col::lilac, 1.4);
         a.shape(circle(50, 44, 6.8), col::sky, 1.2);
         a.shine(47.5, 41.5, 2);
         a.gloss(41, 36, 2, 6, 8, 0.6);
     }},
    {"magic wand", rim(col::hotpink),
     [](Art& a, kit::Rng&) {
         a.band("M25 85 L50 51", col::purple, 6, 1.4);
         a.line("M29 80 L32 76 M36 71 L39 67 M43 62 L46 58", col::white, 2.6, 0.9);
         // The star is painted over the stick's upper end at 50, 51, and the white dashes stop
         // short of it.
         a.shape(star(60, 38, 26, 12.5, 5, 4, 12), col::pink, 1.8);
         a.gloss(52, 30, 5, 3, -30, 0.85);
         a.shine(62, 24, 1.6);
         a.sparkle(22, 30, 6, col::sunny);
         a.sparkle(82, 68, 5, col::turquoise);
     }},
    {"smiley", rim(col::sunny),
     [](Art& a, kit::Rng&) {
         a.shape(circle(50, 50, 37), col::sunny, 1.8);
         // The face gets the same centre and radius as the disc above it; change them together.
         face(a, {Eye::Dot, Eye::Dot, Mouth::Grin, true}, 50, 50, 37);
         a.gloss(34, 28, 8, 4, -35, 0.8);
     }},
    {"snowflake", rim(col::sky),
     [](Art& a, kit::Rng&) {
         const std::string arm = "M50 50 L50 14 M50 27 L42 20 M50 27 L58 20 M50 39 L44 34 M50 39 L56 34";
         std::string all;
         for (int i = 0; i < 6; ++i)
             all += xf(arm, Xf::move(-50, -50).then(Xf::turn(60 * i)).then(Xf::move(50, 50))) + " ";
         // All six arms go into one call, so that no arm's border is painted across another where
         // they meet.
         a.band(all, col::ice, 4.5, 1.5);
         a.shape(star(50, 50, 9, 6, 6, 1.5), col::sky, 1.3);
         a.shine(48, 47, 1.6);
         a.sparkle(70, 24, 4);
     }},
    {"clover", rim(col::green),
     [](Art& a, kit::Rng&) {
         a.band("M51 50 C53 64 58 76 66 88", col::green, 4, 1.3);
         // The leaf is placed above the origin, with its tip there, because the turn happens about
         // the origin: half the height of 31 is the offset of 15.5. The four copies thus share
         // their tips at 50, 46.
         const std::string leaf = heart(0, -15.5, 32, 31);
         for (int i = 0; i < 4; ++i) {
             const double ang = 45 + 90 * i;
             // Turns of 45, 135, 225 and 315 degrees alternate between the two greens, so opposite
             // leaves match and neighbours differ.
             a.shape(place(leaf, 50, 46, 1, ang), i % 2 == 0 ? col::mint : col::green, 1.6);
             a.line(place("M0 -3 L0 -20", 50, 46, 1, ang), kit::lighten(col::mint, 0.55), 1.4, 0.8);
         }
         a.gloss(33, 29, 4.5, 2.5, -45, 0.8);
     }},
    {"tulip", rim(col::coral),
     [](Art& a, kit::Rng&) {
         a.band("M50 68 L50 90", col::green, 3.8, 1.2);
         a.shape("M50 89 C36 87 28 77 25 62 C38 66 46 75 50 89 Z", col::green, 1.4);
         a.shape("M50 89 C64 87 72 77 75 62 C62 66 54 75 50 89 Z", col::mint, 1.4);
         // The bloom comes after the stem and leaves and covers the stem's top at y 68, since its
         // own base reaches y 72.
         a.shape("M29 28 L40 40 L50 24 L60 40 L71 28 C73 46 73 58 67 66 C61 74 39 74 33 66 C27 58 27 46 29 28 Z",
                 col::coral, 1.8);
         // The petal folds start at the two notches of the bloom, 40, 40 and 60, 40, and meet at
         // 50, 70. Move them with the notches.
         a.line("M40 40 C40 54 44 64 50 70 M60 40 C60 54 56 64 50 70", kit::darken(col::coral, 0.18), 1.3, 0.8);
         a.gloss(36, 48, 2.5, 7, 8, 0.8);
     }},
};

}  // namespace

// Returns the table itself and not a copy; it lives until the program ends. It is built during
// start-up, so another source file's static initialiser must not rely on it being filled yet.
const std::vector<Subject>& nail_subjects() { return kNail; }

}  // namespace baker::sticker
