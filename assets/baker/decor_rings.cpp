// Rings seen on an upright finger from above: the front of the band runs
// across the picture, the top piece sits in the middle. "0_<n>" are the
// jewellery rings, "<n>" the playful ones.
#include "decor_items.h"
#include "decor_motifs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace baker::decor {
namespace {

// Draws one ring as SVG fragments appended to a Canvas. draw_ring turns the name into a row of one
// of two tables, and that row decides the band, which is drawn first, and the top piece or motif
// painted over it. Both ring families lay their bands on the same arch and centre their tops near
// the middle of the picture, so a change to those shared constants moves the two together. Later
// fragments cover earlier ones, which makes the order of calls inside each case the stacking
// order: shadow, metal, stones, then glints. The tables are indexed by ring number, so row order
// is part of the naming.
constexpr double kPi = 3.14159265358979323846;
using kit::darken;
using kit::lighten;
using kit::mix;

enum class Band { Plain, Twist, Pave, Milgrain, Double, Triple, Enamel, Beaded, Eternity };
enum class Top {
    None, Solitaire, Halo, ThreeStone, Signet, Pearl, PearlDuo, Cluster, Bow, Crown,
    HeartPave, Butterfly, Star, Moon, TwoStone, Vine, Infinity, Cocktail, Clover,
};
// The values index the colour list in stone(), so the two must keep the same order and length.
// Rainbow is also a marker: pave and eternity bands test for it and then colour stone by stone.
// Anywhere else it gives the last entry, the same colour as Pink.
enum Stone { Dia, Ruby, Sapph, Emer, Amet, Topaz, Aqua, Peri, Garnet, Pink, Citr, Morg, Tanz, Rainbow };

// Takes an int so that the rainbow cycle can pass plain numbers. Out-of-range values are clamped
// to the first or last colour; the bound 13 has to follow the list when a stone is added.
Rgb stone(int s) {
    static const char* hexes[] = {"eef6ff", "e8265e", "2f6fe0", "1db877", "9b5de5", "33c4f0", "6fd9e0",
                                  "a6d93b", "a3173f", "ff6fae", "ffc02e", "ffae96", "5b4fd0", "ff6fae"};
    return hx(hexes[std::clamp(s, 0, 13)]);
}
// Wraps any index into the seven-colour cycle. The extra + 7 is for negative input, where C++
// keeps the sign of the remainder: -1 % 7 is -1, then 6, which gives Pink.
Rgb rainbow(int i) {
    static const int cycle[] = {Ruby, Citr, Peri, Topaz, Sapph, Amet, Pink};
    return stone(cycle[((i % 7) + 7) % 7]);
}

using MK = MetalKind;
// One row of the jewellery table. What a field means depends on the top.
struct Jewel {
    MK metal;
    Band band;
    Top top;
    // Read only by Solitaire, Halo and ThreeStone; the other tops fix their own cuts, so changing
    // this in their rows has no effect.
    Cut cut;
    // Main and accent stone. Pearl uses st just to pick the pearl's tint, PearlDuo ignores both,
    // and some variants of Moon and Vine swap their roles.
    Stone st, acc;
    // Selects a variation private to each top: for Solitaire and Halo 1 means a bezel instead of
    // prongs, for Signet it picks the emblem, for Crown the centre cut and the base studs. A value
    // that a top doesn't test falls into its plain form.
    int variant;
};

// One line per ring, so neighbours differ in metal, band and top piece.
const Jewel kJewels[] = {
    {MK::Gold, Band::Plain, Top::Solitaire, Cut::Round, Dia, Dia, 0},              // 0_1
    {MK::Silver, Band::Pave, Top::Halo, Cut::Round, Sapph, Dia, 0},                 // 0_2
    {MK::Rose, Band::Plain, Top::Solitaire, Cut::Heart, Pink, Dia, 1},              // 0_3
    {MK::Gold, Band::Twist, Top::ThreeStone, Cut::Oval, Emer, Dia, 0},              // 0_4
    {MK::Platinum, Band::Plain, Top::Solitaire, Cut::Princess, Dia, Dia, 0},        // 0_5
    {MK::Gold, Band::Milgrain, Top::Signet, Cut::Cushion, Dia, Dia, 0},             // 0_6
    {MK::Silver, Band::Plain, Top::Pearl, Cut::Round, Dia, Dia, 0},                 // 0_7
    {MK::Rose, Band::Pave, Top::Cluster, Cut::Oval, Ruby, Dia, 0},                  // 0_8
    {MK::Gold, Band::Double, Top::Solitaire, Cut::Emerald, Amet, Dia, 0},           // 0_9
    {MK::Silver, Band::Twist, Top::Bow, Cut::Round, Pink, Pink, 0},                 // 0_10
    {MK::Gold, Band::Eternity, Top::None, Cut::Round, Dia, Dia, 0},                 // 0_11
    {MK::Rose, Band::Plain, Top::Halo, Cut::Cushion, Morg, Dia, 0},                 // 0_12
    {MK::Platinum, Band::Milgrain, Top::ThreeStone, Cut::Round, Dia, Sapph, 0},     // 0_13
    {MK::Gold, Band::Plain, Top::Crown, Cut::Round, Ruby, Dia, 0},                  // 0_14
    {MK::Silver, Band::Plain, Top::Solitaire, Cut::Pear, Topaz, Dia, 0},            // 0_15
    {MK::Gold, Band::Triple, Top::Solitaire, Cut::Round, Dia, Dia, 1},              // 0_16
    {MK::Rose, Band::Twist, Top::Butterfly, Cut::Pear, Aqua, Pink, 0},              // 0_17
    {MK::Silver, Band::Pave, Top::HeartPave, Cut::Heart, Dia, Dia, 0},              // 0_18
    {MK::Gold, Band::Plain, Top::Cocktail, Cut::Oval, Emer, Dia, 0},                // 0_19
    {MK::Platinum, Band::Double, Top::TwoStone, Cut::Pear, Sapph, Dia, 0},          // 0_20
    {MK::Gold, Band::Beaded, Top::Star, Cut::Round, Citr, Dia, 0},                  // 0_21
    {MK::Rose, Band::Plain, Top::Moon, Cut::Round, Dia, Citr, 0},                   // 0_22
    {MK::Silver, Band::Milgrain, Top::Solitaire, Cut::Marquise, Peri, Dia, 0},      // 0_23
    {MK::Gold, Band::Enamel, Top::Signet, Cut::Oval, Sapph, Sapph, 1},              // 0_24
    {MK::Rose, Band::Plain, Top::Pearl, Cut::Round, Pink, Dia, 1},                  // 0_25
    {MK::Silver, Band::Twist, Top::Halo, Cut::Oval, Ruby, Dia, 0},                  // 0_26
    {MK::Gold, Band::Pave, Top::Clover, Cut::Heart, Emer, Dia, 0},                  // 0_27
    {MK::Platinum, Band::Plain, Top::Solitaire, Cut::Trillion, Tanz, Dia, 1},       // 0_28
    {MK::Gold, Band::Plain, Top::Infinity, Cut::Round, Dia, Dia, 0},                // 0_29
    {MK::Silver, Band::Triple, Top::ThreeStone, Cut::Heart, Pink, Ruby, 0},         // 0_30
    {MK::Rose, Band::Milgrain, Top::Cluster, Cut::Oval, Amet, Dia, 1},              // 0_31
    {MK::Gold, Band::Twist, Top::Solitaire, Cut::Cushion, Garnet, Dia, 0},          // 0_32
    {MK::Silver, Band::Plain, Top::Bow, Cut::Round, Sapph, Sapph, 1},               // 0_33
    {MK::Gold, Band::Double, Top::PearlDuo, Cut::Round, Dia, Pink, 0},              // 0_34
    {MK::Platinum, Band::Pave, Top::Solitaire, Cut::Oval, Dia, Dia, 1},             // 0_35
    {MK::Rose, Band::Beaded, Top::Crown, Cut::Round, Pink, Dia, 1},                 // 0_36
    {MK::Gold, Band::Plain, Top::Butterfly, Cut::Pear, Amet, Topaz, 1},             // 0_37
    {MK::Silver, Band::Enamel, Top::Halo, Cut::Heart, Ruby, Dia, 1},                // 0_38
    {MK::Gold, Band::Milgrain, Top::Cocktail, Cut::Oval, Sapph, Dia, 1},            // 0_39
    {MK::Rose, Band::Twist, Top::Vine, Cut::Round, Peri, Emer, 0},                  // 0_40
    {MK::Silver, Band::Eternity, Top::None, Cut::Round, Sapph, Sapph, 1},           // 0_41
    {MK::Gold, Band::Plain, Top::Star, Cut::Round, Ruby, Dia, 1},                   // 0_42
    {MK::Platinum, Band::Plain, Top::Halo, Cut::Emerald, Emer, Dia, 0},             // 0_43
    {MK::Rose, Band::Double, Top::Solitaire, Cut::Round, Morg, Dia, 1},             // 0_44
    {MK::Gold, Band::Pave, Top::Moon, Cut::Round, Sapph, Dia, 1},                   // 0_45
    {MK::Silver, Band::Plain, Top::Signet, Cut::Cushion, Dia, Dia, 2},              // 0_46
    {MK::Gold, Band::Twist, Top::Pearl, Cut::Round, Tanz, Dia, 2},                  // 0_47
    {MK::Rose, Band::Plain, Top::ThreeStone, Cut::Princess, Aqua, Dia, 0},          // 0_48
    {MK::Silver, Band::Milgrain, Top::Clover, Cut::Heart, Pink, Dia, 0},            // 0_49
    {MK::Gold, Band::Triple, Top::Cluster, Cut::Oval, Citr, Amet, 0},               // 0_50
    {MK::Platinum, Band::Twist, Top::Solitaire, Cut::Heart, Dia, Dia, 0},           // 0_51
    {MK::Gold, Band::Plain, Top::TwoStone, Cut::Pear, Emer, Ruby, 1},               // 0_52
    {MK::Rose, Band::Pave, Top::Bow, Cut::Round, Dia, Dia, 2},                      // 0_53
    {MK::Silver, Band::Beaded, Top::Cocktail, Cut::Oval, Amet, Dia, 0},             // 0_54
    {MK::Gold, Band::Enamel, Top::Solitaire, Cut::Emerald, Dia, Emer, 1},           // 0_55
    {MK::Rose, Band::Milgrain, Top::Butterfly, Cut::Pear, Pink, Amet, 0},           // 0_56
    {MK::Silver, Band::Double, Top::Halo, Cut::Pear, Aqua, Dia, 0},                 // 0_57
    {MK::Gold, Band::Plain, Top::Crown, Cut::Round, Sapph, Dia, 2},                 // 0_58
    {MK::Platinum, Band::Eternity, Top::None, Cut::Round, Rainbow, Rainbow, 2},     // 0_59
    {MK::Rose, Band::Plain, Top::HeartPave, Cut::Heart, Ruby, Ruby, 0},             // 0_60
    {MK::Gold, Band::Twist, Top::Vine, Cut::Round, Emer, Dia, 1},                   // 0_61
    {MK::Silver, Band::Plain, Top::Star, Cut::Round, Topaz, Dia, 2},                // 0_62
};

// Plastic and Gold have no branch of their own in draw_kid_band: they are the bare body of its
// default case, which Stripes, Dots and Glitter decorate further.
enum class KidBand { Plastic, Stripes, Dots, Glitter, Rainbow, Beads, Gold, Jelly };
struct Kid {
    Motif motif;
    // Hex colour handed to motif_at as the main colour; motifs with natural colours don't show it.
    const char* colour;
    KidBand band;
    // Has no visible effect for Rainbow, Beads and Gold bands, which bring their own colours. It
    // is still converted before the band kind is looked at, so those rows carry a value too.
    const char* band_colour;
};
// Row n - 1 is the ring named n. Inserting or moving a row renumbers the rings behind it, so new
// ones belong at the end.
const Kid kKids[] = {
    {Motif::Smiley, "ffd23f", KidBand::Plastic, "5cb8ff"},      // 1
    {Motif::Strawberry, "ff5a6e", KidBand::Dots, "7ee0a8"},     // 2
    {Motif::Daisy, "ffffff", KidBand::Stripes, "ff79b0"},       // 3
    {Motif::Cat, "ffb0d0", KidBand::Glitter, "b47cff"},         // 4
    {Motif::Rainbow, "ffffff", KidBand::Jelly, "5cb8ff"},       // 5
    {Motif::Lollipop, "ff5fa8", KidBand::Rainbow, "ffffff"},    // 6
    {Motif::Heart, "ff4f7b", KidBand::Gold, "f3c24f"},          // 7
    {Motif::Star, "ffd23f", KidBand::Plastic, "b47cff"},        // 8
    {Motif::Bunny, "ffffff", KidBand::Dots, "ff79b0"},          // 9
    {Motif::Butterfly, "5cc8ff", KidBand::Beads, "ff79b0"},     // 10
    {Motif::IceCream, "ff9ac8", KidBand::Stripes, "3fd6c8"},    // 11
    {Motif::Frog, "7ed957", KidBand::Plastic, "ffd23f"},        // 12
    {Motif::Cherry, "ff4f6e", KidBand::Jelly, "ff79b0"},        // 13
    {Motif::Candy, "b47cff", KidBand::Glitter, "ffd23f"},       // 14
    {Motif::HeartEyes, "ffd23f", KidBand::Stripes, "ff5a6e"},   // 15
    {Motif::Flower, "ff8fc8", KidBand::Plastic, "7ee0a8"},      // 16
    {Motif::Bear, "c98a5a", KidBand::Dots, "5cb8ff"},           // 17
    {Motif::Donut, "ff8fc8", KidBand::Rainbow, "ffffff"},       // 18
    {Motif::Unicorn, "c39bff", KidBand::Glitter, "ff9ac8"},     // 19
    {Motif::Cloud, "d8ecff", KidBand::Jelly, "b47cff"},         // 20
    {Motif::Watermelon, "ff5a6e", KidBand::Plastic, "7ee0a8"},  // 21
    {Motif::Bow, "ff5fa8", KidBand::Gold, "f3c24f"},            // 22
    {Motif::Crown, "ffd23f", KidBand::Beads, "b47cff"},         // 23
    {Motif::Ladybug, "ff5a6e", KidBand::Stripes, "7ed957"},     // 24
    {Motif::Panda, "ffffff", KidBand::Plastic, "3fd6c8"},       // 25
    {Motif::Cupcake, "ffb3d9", KidBand::Dots, "ffa24c"},        // 26
    {Motif::Moon, "ffe066", KidBand::Glitter, "4a5bd8"},        // 27
    {Motif::Wink, "ffc83f", KidBand::Jelly, "3fd6c8"},          // 28
    {Motif::Sunflower, "ffd23f", KidBand::Plastic, "7ed957"},   // 29
    {Motif::Fish, "ff9a4c", KidBand::Stripes, "5cb8ff"},        // 30
    {Motif::Mushroom, "ff5a6e", KidBand::Dots, "ffe9a8"},       // 31
    {Motif::Owl, "b98ae8", KidBand::Beads, "3fd6c8"},           // 32
    {Motif::RingPop, "3fa4ff", KidBand::Jelly, "3fa4ff"},       // 33
    {Motif::Chick, "ffe04a", KidBand::Rainbow, "ffffff"},       // 34
    {Motif::RingPopHeart, "ff4f9a", KidBand::Jelly, "ff79b0"},  // 35
};

// The curve that bands, beads and side stones are placed on. Code that needs it higher or lower
// changes yc in a copy, as plain_band does.
const Arch kArch{128, 152, 124, 14};
// Left and right ends of the band, each 120 units from the centre at x = 128.
constexpr double kX0 = 8, kX1 = 248;
// Centre of the jewellery tops. draw_ring enlarges them about the same point, with 128 written out
// in its transform, so the two have to change together.
const P kTop{128, 128};

// One polished band of half-thickness th about the arch shifted by dy.
std::string plain_band(Canvas& cv, const Metal& m, double th, double dy = 0) {
    // Work on a copy, so that stacked bands can each be shifted without moving the shared arch.
    Arch a = kArch;
    a.yc += dy;
    const std::string d = band_path(a, kX0, kX1, th, th);
    // The rim width is a fifth of the half-thickness, held between 1.4 and 2.4. Thin bands of 5 or
    // 6.5 would get 1.0 or 1.3 and are lifted to 1.4; a band of 13 would get 2.6 and is held at
    // 2.4.
    cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, m) + "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"" +
           n(std::clamp(th * 0.2, 1.4, 2.4)) + "\"/>");
    // The highlight scales with the band and stops short of both ends, from x = 34 to 222. Its
    // width has a floor of 1.5, which thin bands reach: 5 * 0.22 is only 1.1.
    cv.add("<path d=\"" + arch_line(a, 34, 222, -th * 0.45) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.75\" stroke-width=\"" +
           n(std::max(1.5, th * 0.22)) + "\" stroke-linecap=\"round\"/>");
    // The outline goes back to the caller, who needs the same path to clip a pattern to the band
    // or to shade it.
    return d;
}

// Each case paints its metal and decoration and leaves in shade the outline that still needs
// turn_shade. That shading runs after the switch, so it lies over the stones and patterns too.
void draw_band(Canvas& cv, const Jewel& j) {
    const Metal m = metal(j.metal);
    std::string shade;
    switch (j.band) {
        case Band::Plain: shade = plain_band(cv, m, 13); break;
        case Band::Twist: {
            shade = plain_band(cv, m, 13);
            // The strips reach 16 above and below the arch while the band is only 13 thick each
            // way, so they have to be clipped to its outline. The overshoot hides their cut ends.
            const std::string cp = clip(cv, shade);
            std::string d;
            // Each strip is 7 wide and leans 18 to the right on its way down. Starting 30 left of
            // the band lets the slanted strips cover its left end as well.
            for (double x = kX0 - 30; x < kX1 + 10; x += 15) {
                const P a{x, kArch.y(x) - 16}, b{x + 7, kArch.y(x + 7) - 16};
                const P c{x + 25, kArch.y(x + 25) + 16}, e{x + 18, kArch.y(x + 18) + 16};
                d += poly({a, b, c, e}) + " ";
            }
            cv.add("<g clip-path=\"" + cp + "\"><path d=\"" + d + "\" fill=\"" + col(m.lo) + "\" fill-opacity=\"0.55\"/></g>");
            break;
        }
        case Band::Pave:
        case Band::Eternity: {
            // Eternity is the same row of stones as pave, but with fewer and larger ones on a
            // thicker band: 11 of radius 11 against 19 of radius 5.5.
            const bool big = j.band == Band::Eternity;
            shade = plain_band(cv, m, big ? 17 : 13);
            const double r = big ? 11 : 5.5;
            for (double t : around(big ? 11 : 19, 0.88)) {
                const P p = kArch.at(t);
                const double sq = kArch.squeeze(t);
                // The bead is 3 units larger than the stone and drawn first, so it shows as a
                // metal ring around it.
                if (big) metal_bead(cv, p, r + 3, m);
                // Turns the position along the band into a step of the colour cycle. At t = 0 the
                // value is 7, which rainbow() wraps to 0, Ruby; at t = 0.4 it is 9, which gives
                // Peri.
                const Rgb c = j.st == Rainbow ? rainbow(static_cast<int>(std::lround(t * 5 + 7))) : stone(j.st);
                // Only the horizontal radius is squeezed, so stones get narrower towards the sides
                // of the finger but keep their height.
                gem(cv, Cut::Round, p, r * sq, r, c, big && sq > 0.5);
            }
            break;
        }
        case Band::Milgrain: {
            shade = plain_band(cv, m, 12);
            for (double t : around(31, 0.94)) {
                const P p = kArch.at(t);
                for (double off : {-10.5, 10.5}) {
                    // The square root makes the beads shrink more slowly than the squeeze itself:
                    // at a squeeze of 0.25 the radius is 1.05, not 0.53, so the end beads stay
                    // visible. The upper row takes the light tint and the lower one the base
                    // colour. An offset of 10.5 keeps both rows on the band, whose half-thickness
                    // is 12.
                    cv.add("<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y + off) + "\" r=\"" + n(2.1 * std::sqrt(kArch.squeeze(t))) +
                           "\" fill=\"" + col(off < 0 ? m.hi : m.base) + "\" stroke=\"" + col(m.lo) + "\" stroke-width=\"0.7\"/>");
                }
            }
            break;
        }
        case Band::Double:
            // Bands of half-thickness 6.5 at -9 and +9 leave a gap of 5 between them. Only the
            // lower outline is kept in shade.
            plain_band(cv, m, 6.5, -9);
            shade = plain_band(cv, m, 6.5, 9);
            // The upper band is shaded here, from an outline rebuilt with the same shift and
            // thickness as in its plain_band call. Change those numbers in both places.
            turn_shade(cv, band_path([] { Arch a = kArch; a.yc -= 9; return a; }(), kX0, kX1, 6.5, 6.5), 0, 0);
            break;
        case Band::Triple: {
            const MK order[] = {MK::Gold, MK::Rose, MK::Silver, MK::Gold};
            // Picks where the three-metal sequence starts, so that the order differs with the
            // ring's metal. Platinum takes the same order as Gold.
            const int first = j.metal == MK::Silver ? 1 : j.metal == MK::Rose ? 2 : 0;
            for (int i = 0; i < 3; ++i) {
                // The fourth entry of order repeats the first, so running past the end steps back
                // by 3 rather than 4. A Rose ring starts at 2 and reads Silver, Gold, then index 4
                // becomes 1, Rose. The shifts of -12, 0 and 12 with half-thickness 5 leave 2 units
                // between bands.
                const std::string d = plain_band(cv, metal(order[first + i > 3 ? first + i - 3 : first + i]), 5, -12 + 12.0 * i);
                // Each band is shaded as it is drawn, so shade stays empty and the call after the
                // switch is skipped.
                turn_shade(cv, d, 0, 0);
            }
            break;
        }
        case Band::Enamel: {
            shade = plain_band(cv, m, 14);
            Arch a = kArch;
            // The inlay is 6 thick each way inside a band of 14 and ends 4 short at both sides,
            // which leaves a metal edge all round.
            const std::string d = band_path(a, kX0 + 4, kX1 - 4, 6, 6);
            cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, candy(stone(j.st))) + "\" stroke=\"" + col(m.lo) +
                   "\" stroke-width=\"1.2\"/>");
            for (double t : around(15, 0.85)) {
                const P p = kArch.at(t);
                // The constant 0.4 keeps a dot from vanishing where the squeeze comes close to
                // zero; at full width the radius is 2.2.
                cv.add("<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"" + n(1.8 * kArch.squeeze(t) + 0.4) +
                       "\" fill=\"" + col(m.hi) + "\"/>");
            }
            break;
        }
        case Band::Beaded:
            // There is no band under the beads, so no outline is left to shade.
            for (double t : around(21, 0.96)) metal_bead(cv, kArch.at(t), 9.5, m);
            break;
    }
    // Empty for Triple, which shades its own bands, and for Beaded, which has no band.
    if (!shade.empty()) turn_shade(cv, shade, 0, 0);
}

// A soft shadow, moved 3 right and 10 down from c. It fades to full transparency at the rim, so
// the ellipse has no visible edge. Call it before the piece that casts it, or it will darken that
// piece.
void shadow(Canvas& cv, P c, double rx, double ry) {
    const std::string g = cv.radial(0.5, 0.5, 0.5, 0.5, 0.5, {{0, hx("3a1a2a"), 0.32}, {0.7, hx("3a1a2a"), 0.12}, {1, hx("3a1a2a"), 0}});
    cv.add("<ellipse cx=\"" + n(c.x + 3) + "\" cy=\"" + n(c.y + 10) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) + "\" fill=\"" + g + "\"/>");
}

// Finds the outline point that reaches furthest in direction dir, by comparing dot products
// measured from c. Since values are only compared, dir needn't have length 1. On a tie the first
// point wins. The outline must not be empty, because o[0] is read at once.
P farthest(const std::vector<P>& o, P c, P dir) {
    P best = o[0];
    double bd = -1e9;
    for (const auto& p : o) {
        const double d = (p.x - c.x) * dir.x + (p.y - c.y) * dir.y;
        if (d > bd) bd = d, best = p;
    }
    return best;
}

// Converts one nominal size into half-width and half-height per cut, so that long and square
// stones look about equally large. With s = 40 an oval becomes 32 by 42 and a marquise 24.8 by 46.
// Cuts not listed, such as Round and Cushion, stay s by s.
void cut_size(Cut cut, double s, double& w, double& h) {
    switch (cut) {
        case Cut::Oval: w = s * 0.8, h = s * 1.05; break;
        case Cut::Emerald: w = s * 0.75, h = s * 1.0; break;
        case Cut::Pear: w = s * 0.78, h = s * 1.08; break;
        case Cut::Marquise: w = s * 0.62, h = s * 1.15; break;
        case Cut::Princess: w = h = s * 0.85; break;
        case Cut::Heart: w = s * 1.05, h = s; break;
        case Cut::Trillion: w = s * 1.05, h = s; break;
        default: w = h = s;
    }
}

// A stone in its setting: a metal collet and prongs, or a smooth bezel.
void set_stone(Canvas& cv, Cut cut, P c, double w, double h, Rgb colour, const Metal& m, bool bezel) {
    auto o = cut_outline(cut, c, w * 1.14 + 2, h * 1.14 + 2);
    if (bezel) {
        // The bezel outline is the stone's grown by 14 percent plus 2, so a half-width of 40 gets
        // a collar out to 47.6 and even tiny stones keep a visible rim. Straight-sided cuts are
        // joined with poly, because smoothing would round off their corners.
        cv.add("<path d=\"" + (cut == Cut::Princess || cut == Cut::Emerald || cut == Cut::Trillion ? poly(o) : smooth(o)) +
               "\" fill=\"" + metal_ball(cv, m) + "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>");
        gem(cv, cut, c, w, h, colour);
        return;
    }
    gem(cv, cut, c, w, h, colour);
    const auto g = cut_outline(cut, c, w, h);
    // Prongs grow with the stone but not below 2.2: a half-size of 40 gives 5.2, while 8 would
    // give 1.04 and is raised.
    const double pr = std::max(2.2, std::max(w, h) * 0.13);
    // Cuts with points or lobes are held at top, bottom and both sides; the rest get four prongs
    // on the diagonals.
    const bool tips = cut == Cut::Pear || cut == Cut::Marquise || cut == Cut::Heart || cut == Cut::Trillion;
    std::vector<P> dirs = tips ? std::vector<P>{{0, -1}, {0, 1}, {1, 0.1}, {-1, 0.1}}
                               : std::vector<P>{{0.7, -0.7}, {-0.7, -0.7}, {0.7, 0.7}, {-0.7, 0.7}};
    // Replaces the four directions just chosen with three that are 120 degrees apart, one for each
    // corner of the triangle.
    if (cut == Cut::Trillion) dirs = {{0, -1}, {0.87, 0.5}, {-0.87, 0.5}};
    for (const auto& dir : dirs) {
        const P p = farthest(g, c, dir);
        // Each prong is pulled a fifth of its radius back towards the stone, so it grips the edge.
        // It has to be drawn after the gem to lie on top of it.
        metal_bead(cv, {p.x - dir.x * pr * 0.2, p.y - dir.y * pr * 0.2}, pr, m);
    }
}

void metal_shape(Canvas& cv, const std::string& d, const Metal& m, double sw = 2) {
    cv.add("<path d=\"" + d + "\" fill=\"" + metal_ball(cv, m) + "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"" + n(sw) +
           "\" stroke-linejoin=\"round\"/>");
}

// Even-odd test: counts how many edges a ray from p to the right crosses, and an odd count means
// inside. An empty outline gives false, since the loop never runs.
bool inside(const std::vector<P>& poly_pts, P p) {
    bool in = false;
    for (std::size_t i = 0, j = poly_pts.size() - 1; i < poly_pts.size(); j = i++) {
        const P& a = poly_pts[i];
        const P& b = poly_pts[j];
        // The first condition takes only edges that pass from one side of p.y to the other. That
        // also rules out horizontal edges, so the division by b.y - a.y can't be by zero, and a
        // corner shared by two edges isn't counted wrongly.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Small stones laid on a hex grid inside an outline.
void pave_inside(Canvas& cv, const std::vector<P>& inner, Rgb c, double r) {
    // Only a stone's centre is tested against the outline, so stones may stick out by up to their
    // radius. Callers therefore pass an outline smaller than the metal beneath: the pave heart is
    // 42 by 38 on a plate of 50 by 46, with stones of 4.4.
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (const auto& p : inner) minx = std::min(minx, p.x), maxx = std::max(maxx, p.x), miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    // Centres are 2.15 radii apart along a row and rows are 1.9 apart. With every second row moved
    // by half a step, diagonal neighbours are about 2.18 radii apart, so stones come close without
    // overlapping.
    const double dx = r * 2.15, dy = r * 1.9;
    int row = 0;
    for (double y = miny + r; y <= maxy - r * 0.5; y += dy, ++row)
        for (double x = minx + r + (row % 2) * dx / 2; x <= maxx - r * 0.5; x += dx)
            if (inside(inner, {x, y})) gem(cv, Cut::Round, {x, y}, r, r, c, false);
}

// Points spaced evenly along a closed outline.
std::vector<P> along(const std::vector<P>& o, double step) {
    double len = 0;
    for (std::size_t i = 0; i < o.size(); ++i) len += std::hypot(o[(i + 1) % o.size()].x - o[i].x, o[(i + 1) % o.size()].y - o[i].y);
    // The step is only a wish: the count is rounded and the spacing then recomputed, so that the
    // last gap equals the others. A length of 100 with step 11.5 gives 9 points 11.1 apart. At
    // least 3 points are asked for, however short the outline.
    const int count = std::max(3, static_cast<int>(std::lround(len / step)));
    const double each = len / count;
    std::vector<P> out;
    double walked = 0, next = 0;
    for (std::size_t i = 0; i < o.size() && static_cast<int>(out.size()) < count; ++i) {
        const P a = o[i], b = o[(i + 1) % o.size()];
        const double seg = std::hypot(b.x - a.x, b.y - a.y);
        // One long edge can hold several points and a short one none. The count check also stops a
        // further point from landing on the starting point once the walk has gone all the way
        // round.
        while (next <= walked + seg && static_cast<int>(out.size()) < count) {
            // Repeated outline points make an edge of length zero; the test avoids dividing by it.
            const double t = seg > 0 ? (next - walked) / seg : 0;
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            next += each;
        }
        walked += seg;
    }
    return out;
}

std::string heart_outline(P c, double w, double h) { return smooth(cut_outline(Cut::Heart, c, w, h)); }

// Ten corners, 36 degrees apart, alternating between outer and inner radius and starting straight
// up. Even indices are the tips, which the star top relies on to place stones there.
std::vector<P> star5(P c, double ro, double ri) {
    std::vector<P> s;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? ro : ri;
        s.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return s;
}

// Draws the top piece around kTop at its unscaled size; draw_ring applies the enlargement. The
// half-sizes w and h are filled by cut_size in the cases that need them.
void draw_top(Canvas& cv, const Jewel& j) {
    const Metal m = metal(j.metal);
    const Rgb st = stone(j.st), acc = stone(j.acc);
    const P c = kTop;
    double w = 0, h = 0;
    switch (j.top) {
        case Top::None: break;
        case Top::Solitaire: {
            cut_size(j.cut, 40, w, h);
            shadow(cv, c, w + 8, h * 0.8);
            set_stone(cv, j.cut, c, w, h, st, m, j.variant == 1);
            break;
        }
        case Top::Halo: {
            cut_size(j.cut, 30, w, h);
            shadow(cv, c, w + 20, h + 8);
            // The layers are sized to nest: the plate reaches 16 beyond the stone, and the ring of
            // radius 5 stones is centred 9 out, so it ends at 14 and leaves a metal edge of 2.
            // Their spacing of about 11.5 is just over their width of 10.
            const auto disc = cut_outline(j.cut, c, w + 16, h + 16);
            metal_shape(cv, smooth(disc), m);
            for (const auto& p : along(cut_outline(j.cut, c, w + 9, h + 9), 11.5)) gem(cv, Cut::Round, p, 5, 5, acc, false);
            set_stone(cv, j.cut, c, w, h, st, m, j.variant == 1);
            break;
        }
        case Top::ThreeStone: {
            cut_size(j.cut, 34, w, h);
            shadow(cv, c, w + 58, h * 0.8);
            for (double sx : {-1.0, 1.0}) {
                // The side stones follow the arch rather than a straight line. A round centre
                // stone has w = 34, so they sit 54 to either side. They are drawn before the
                // centre stone, which may then overlap them.
                const double x = c.x + sx * (w + 20);
                set_stone(cv, j.cut, {x, kArch.y(x) - 4}, w * 0.6, h * 0.6, acc, m, false);
            }
            set_stone(cv, j.cut, c, w, h, st, m, false);
            break;
        }
        case Top::Signet: {
            const Cut plate = j.variant == 1 ? Cut::Oval : Cut::Cushion;
            cut_size(plate, 44, w, h);
            // cut_size leaves a cushion square, so the plate is flattened here, from 44 by 44 to
            // 44 by 39.6.
            if (plate == Cut::Cushion) h = w * 0.9;
            shadow(cv, c, w + 6, h);
            const auto o = cut_outline(plate, c, w, h);
            metal_shape(cv, smooth(o), m, 2.4);
            const auto inner = cut_outline(plate, c, w * 0.82, h * 0.82);
            cv.add("<path d=\"" + smooth(inner) + "\" fill=\"" + metal_fill(cv, m) + "\" stroke=\"" + col(m.lo) + "\" stroke-width=\"1.6\"/>");
            if (j.variant == 1) {
                cabochon(cv, c, w * 0.55, h * 0.55, st);
            } else {
                std::string d;
                // Variant 0 carries a heart and the remaining one, 2, a star that gets a small
                // stone below. Variant 1 has already been handled with a cabochon.
                if (j.variant == 0) d = heart_outline({c.x, c.y + 2}, w * 0.42, h * 0.42);
                else d = poly(star5({c.x, c.y + 2}, w * 0.5, w * 0.22));
                cv.add("<path d=\"" + d + "\" fill=\"" + col(mix(m.lo, m.base, 0.4)) + "\" stroke=\"" + col(m.rim) +
                       "\" stroke-width=\"2.4\" stroke-linejoin=\"round\"/>");
                // The same outline in a light tint, moved slightly right and down. Together with
                // the darker fill this makes the emblem look sunk into the plate.
                cv.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + col(m.hi) + "\" stroke-width=\"1\" transform=\"translate(0.8 1.4)\"/>");
                if (j.variant == 2) gem(cv, Cut::Round, {c.x, c.y + 2}, 6, 6, acc, false);
            }
            sparkle(cv, {c.x - w * 0.55, c.y - h * 0.5}, 9);
            break;
        }
        case Top::Pearl: {
            // The stone value serves only as a tint here: Pink gives a rosy pearl, Tanz a
            // grey-violet one and anything else cream.
            const Rgb tint = j.st == Pink ? hx("ffc8dc") : j.st == Tanz ? hx("a9a6c9") : hx("fff8ee");
            shadow(cv, c, 44, 34);
            for (double sx : {-1.0, 1.0}) set_stone(cv, Cut::Round, {c.x + sx * 48, kArch.y(c.x + sx * 48) - 6}, 8, 8, acc, m, false);
            metal_bead(cv, {c.x, c.y + 10}, 24, m);
            pearl(cv, c, 38, tint);
            break;
        }
        case Top::PearlDuo: {
            shadow(cv, c, 54, 32);
            metal_bead(cv, {c.x - 24, c.y + 10}, 18, m);
            metal_bead(cv, {c.x + 24, c.y - 2}, 18, m);
            // The centres are about 51 apart and the radii add up to 54, so the pearls overlap
            // slightly and the right one, drawn second, lies in front.
            pearl(cv, {c.x - 25, c.y + 6}, 27, hx("fff8ee"));
            pearl(cv, {c.x + 25, c.y - 6}, 27, hx("ffdce8"));
            gem(cv, Cut::Round, {c.x, c.y + 28}, 6, 6, stone(Dia), false);
            break;
        }
        case Top::Cluster: {
            const int k = j.variant == 1 ? 8 : 6;
            shadow(cv, c, 50, 40);
            metal_shape(cv, circ(c, 40), m);
            for (int i = 0; i < k; ++i) {
                // Each petal is drawn straight above the centre and turned into place, 60 degrees
                // apart for six or 45 for eight. Eight petals are narrower, 9.5 instead of 12, to
                // fit the same circle.
                cv.add("<g transform=\"rotate(" + n(i * 360.0 / k) + " " + pt(c) + ")\">");
                gem(cv, Cut::Oval, {c.x, c.y - 25}, k == 8 ? 9.5 : 12, 16, st, false);
                cv.add("</g>");
            }
            set_stone(cv, Cut::Round, c, 13, 13, acc, m, false);
            break;
        }
        case Top::Bow: {
            shadow(cv, c, 60, 34);
            const P o = c;
            // Lets the bow be written in its own coordinates around the centre, enlarged by 1.2.
            // The shapes run from back to front: tails, loops, decoration, and the knot stone last
            // to cover the joins.
            auto T = [&](double x, double y) { return pt({o.x + x * 1.2, o.y + y * 1.2}); };
            metal_shape(cv, "M" + T(-6, 4) + " L" + T(-24, 42) + " L" + T(-12, 38) + " L" + T(-4, 46) + " L" + T(4, 8) + " Z", m);
            metal_shape(cv, "M" + T(6, 4) + " L" + T(24, 42) + " L" + T(12, 38) + " L" + T(4, 46) + " L" + T(-4, 8) + " Z", m);
            metal_shape(cv, "M" + T(-4, -2) + " C" + T(-20, -34) + " " + T(-54, -30) + " " + T(-50, -4) + " C" + T(-48, 18) + " " + T(-20, 16) + " " + T(-4, 4) + " Z", m);
            metal_shape(cv, "M" + T(4, -2) + " C" + T(20, -34) + " " + T(54, -30) + " " + T(50, -4) + " C" + T(48, 18) + " " + T(20, 16) + " " + T(4, 4) + " Z", m);
            // Variants 1 and 2 set stones in the loops, while variant 0 gets engraved fold lines.
            // The knot below then separates the two: 1 has a princess cut, 2 a bezel.
            if (j.variant != 0) {
                for (const P p : {P{-36, -10}, P{-26, -16}, P{-40, 0}, P{-28, 2}, P{36, -10}, P{26, -16}, P{40, 0}, P{28, 2}})
                    gem(cv, Cut::Round, {o.x + p.x * 1.2, o.y + p.y * 1.2}, 4.2, 4.2, acc, false);
            } else {
                cv.add("<path d=\"M" + T(-10, -4) + " Q" + T(-34, -24) + " " + T(-42, -6) + " M" + T(10, -4) + " Q" + T(34, -24) + " " + T(42, -6) +
                       "\" fill=\"none\" stroke=\"" + col(m.lo) + "\" stroke-width=\"2\" stroke-linecap=\"round\"/>");
            }
            set_stone(cv, j.variant == 1 ? Cut::Princess : Cut::Round, {o.x, o.y + 1}, 12, 12, st, m, j.variant == 2);
            break;
        }
        case Top::Crown: {
            shadow(cv, c, 60, 36);
            const P o{c.x, c.y + 4};
            // Same idea as in the bow, but it returns a point instead of text, because gems and
            // beads need coordinates.
            auto T = [&](double x, double y) { return P{o.x + x * 1.15, o.y + y * 1.15}; };
            metal_shape(cv, poly({T(-48, 22), T(-52, -22), T(-26, 0), T(0, -40), T(26, 0), T(52, -22), T(48, 22)}), m, 2.4);
            // The base strip is drawn over the crown's lower edge. The studs at y = 23 sit in its
            // middle, between 16 and 30.
            metal_shape(cv, poly({T(-48, 16), T(48, 16), T(46, 30), T(-46, 30)}), m);
            for (const P p : {T(-52, -24), T(0, -42), T(52, -24)}) gem(cv, Cut::Round, p, 7, 7, acc, false);
            if (j.variant == 1) {
                for (double x : {-30.0, -15.0, 15.0, 30.0}) gem(cv, Cut::Round, T(x, 23), 4.5, 4.5, stone(Dia), false);
            } else {
                for (double x : {-30.0, -15.0, 15.0, 30.0}) metal_bead(cv, T(x, 23), 3.4, m);
            }
            set_stone(cv, j.variant == 2 ? Cut::Oval : Cut::Pear, T(0, 2), 13, 17, st, m, false);
            break;
        }
        case Top::HeartPave: {
            shadow(cv, c, 52, 42);
            const auto o = cut_outline(Cut::Heart, c, 50, 46);
            metal_shape(cv, smooth(o), m, 2.4);
            pave_inside(cv, cut_outline(Cut::Heart, c, 42, 38), st, 4.4);
            sparkle(cv, {c.x - 22, c.y - 18}, 14);
            break;
        }
        case Top::Butterfly: {
            shadow(cv, c, 56, 40);
            struct Wing { double x, y, rot, s; bool upper; };
            // Left and right wings mirror each other: x and the angle change sign. The upper pair
            // is full size in the main stone, the lower pair 0.7 of that in the accent stone.
            const Wing wings[] = {{-25, -16, 125, 1, true}, {25, -16, -125, 1, true}, {-19, 20, 50, 0.7, false}, {19, 20, -50, 0.7, false}};
            for (const auto& wg : wings) {
                const P p{c.x + wg.x, c.y + wg.y};
                cv.add("<g transform=\"rotate(" + n(wg.rot) + " " + pt(p) + ")\">");
                gem(cv, Cut::Pear, p, 17 * wg.s, 24 * wg.s, wg.upper ? st : acc, wg.upper);
                cv.add("</g>");
            }
            // The body comes after the wings so that it covers their inner ends.
            metal_shape(cv, ell({c.x, c.y + 2}, 6, 26), m);
            cv.add("<path d=\"M" + pt({c.x - 2, c.y - 22}) + " Q" + pt({c.x - 8, c.y - 42}) + " " + pt({c.x - 18, c.y - 46}) + " M" +
                   pt({c.x + 2, c.y - 22}) + " Q" + pt({c.x + 8, c.y - 42}) + " " + pt({c.x + 18, c.y - 46}) + "\" fill=\"none\" stroke=\"" +
                   col(m.rim) + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
            metal_bead(cv, {c.x - 18, c.y - 46}, 3.5, m);
            metal_bead(cv, {c.x + 18, c.y - 46}, 3.5, m);
            break;
        }
        case Top::Star: {
            shadow(cv, c, 52, 44);
            metal_shape(cv, poly(star5({c.x, c.y + 3}, 54, 25)), m, 3);
            if (j.variant == 1) {
                const auto s = star5({c.x, c.y + 3}, 40, 17);
                // Steps by two because the even corners of star5 are the tips. This star is
                // smaller than the metal one, 40 against 54, so the stones stay inside the points.
                for (int i = 0; i < 10; i += 2) gem(cv, Cut::Round, s[static_cast<std::size_t>(i)], 4.5, 4.5, acc, false);
            } else if (j.variant == 2) {
                pave_inside(cv, star5({c.x, c.y + 3}, 46, 19), acc, 3.6);
            }
            set_stone(cv, Cut::Round, {c.x, c.y + 3}, 15, 15, st, m, j.variant == 0);
            break;
        }
        case Top::Moon: {
            shadow(cv, c, 48, 42);
            // Two arcs between the same end points, the larger one out and the smaller one back.
            // Their opposite sweep flags make both bulge to the left, and the area between them is
            // the crescent.
            const std::string d = "M" + pt({c.x + 6, c.y - 46}) + " A46 46 0 1 0 " + pt({c.x + 40, c.y + 26}) + " A36 36 0 1 1 " + pt({c.x + 6, c.y - 46}) + " Z";
            metal_shape(cv, d, m, 2.4);
            std::vector<P> arc;
            for (int i = 0; i < 9; ++i) {
                // Nine angles from 0.62 to 1.5 pi. With y pointing down, they run from the lower
                // left, up the left side, to the top.
                const double a = kPi * (0.62 + 0.11 * i);
                arc.push_back({c.x + 36 * std::cos(a) + 2, c.y + 36 * std::sin(a) - 4});
            }
            // Stones follow the thick middle of the crescent.
            for (std::size_t i = 0; i < arc.size(); ++i) {
                // The half step makes the sizes symmetric: the first and last stones get a radius
                // of about 4.6 and the middle one 7.5.
                const double r = 4 + 3.5 * std::sin(kPi * (i + 0.5) / arc.size());
                gem(cv, Cut::Round, arc[i], r, r, j.variant == 1 ? stone(Dia) : st, false);
            }
            // Variant 1 swaps the roles: diamonds along the crescent and the main stone in its
            // opening.
            set_stone(cv, Cut::Round, {c.x + 30, c.y - 16}, 10, 10, j.variant == 1 ? st : acc, m, false);
            break;
        }
        case Top::TwoStone: {
            shadow(cv, c, 56, 40);
            const P a{c.x - 27, c.y + 5}, b{c.x + 27, c.y - 5};
            cv.add("<g transform=\"rotate(-35 " + pt(a) + ")\">");
            set_stone(cv, Cut::Pear, a, 21, 30, st, m, j.variant == 1);
            // The angles -35 and 145 are 180 degrees apart, so the two pears point in opposite
            // directions. Prongs are drawn inside the group and turn with their stone.
            cv.add("</g><g transform=\"rotate(145 " + pt(b) + ")\">");
            set_stone(cv, Cut::Pear, b, 21, 30, acc, m, j.variant == 1);
            cv.add("</g>");
            break;
        }
        case Top::Vine: {
            shadow(cv, c, 80, 22);
            for (int i = -4; i <= 4; ++i) {
                const double x = c.x + i * 19;
                // Leaves are set along the arch itself, which is why draw_ring leaves this top out
                // of the enlargement.
                const double y = kArch.y(x) - 2;
                // Leaves alternate above and below the stem. The test is against 0, so the
                // negative remainder of odd negative i also counts as below.
                const double up = (i % 2 == 0) ? -1 : 1;
                const std::string leaf = "M" + pt({x, y}) + " Q" + pt({x - 10, y + up * 10}) + " " + pt({x + 2, y + up * 22}) + " Q" +
                                         pt({x + 12, y + up * 8}) + " " + pt({x, y}) + " Z";
                metal_shape(cv, leaf, m, 1.6);
                if (j.variant == 1) {
                    cv.add("<path d=\"" + leaf + "\" fill=\"" + col(st) + "\" fill-opacity=\"0.55\"/>");
                }
            }
            for (int i = -4; i <= 4; ++i) {
                const double x = c.x + i * 19 + 9.5;
                // Nine leaves have only eight gaps between them, so the last step draws no stone.
                if (i == 4) break;
                gem(cv, Cut::Round, {x, kArch.y(x) - 1}, 5.5, 5.5, j.variant == 1 ? acc : st, false);
            }
            // Without tinted leaves the main stone fills the gaps and the accent sits in the
            // centre; variant 1 swaps the two, so that the centre matches the leaves.
            set_stone(cv, Cut::Round, {c.x, kArch.y(c.x) - 2}, 13, 13, j.variant == 1 ? st : acc, m, false);
            break;
        }
        case Top::Infinity: {
            shadow(cv, c, 56, 30);
            std::vector<P> lem;
            for (int i = 0; i < 32; ++i) {
                const double t = i * 2 * kPi / 32;
                // A lemniscate, the figure eight: t = 0 gives the right end at 52, and t = pi/2
                // gives x = 0 at the crossing. The vertical factor 40 yields loops only about 14
                // high.
                const double s = std::sin(t), k = 1 + s * s;
                lem.push_back({c.x + 52 * std::cos(t) / k, c.y + 40 * s * std::cos(t) / k});
            }
            const std::string d = smooth(lem);
            cv.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + col(m.rim) + "\" stroke-width=\"15\"/>");
            // The metal stroke of 12 over the rim stroke of 15 leaves a 1.5 wide edge on each
            // side. At the crossing no rim line cuts through, because the whole rim is drawn
            // first.
            cv.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + metal_fill(cv, m) + "\" stroke-width=\"12\"/>");
            for (const auto& p : along(lem, 9.5)) gem(cv, Cut::Round, p, 3.6, 3.6, st, false);
            sparkle(cv, {c.x - 30, c.y - 16}, 12);
            break;
        }
        case Top::Cocktail: {
            shadow(cv, c, 52, 44);
            metal_shape(cv, ell(c, 48, 42), m);
            for (const auto& p : along(cut_outline(Cut::Oval, c, 41, 35), 11)) gem(cv, Cut::Round, p, 5, 5, acc, false);
            if (j.variant == 1) cabochon(cv, c, 32, 27, st);
            else gem(cv, Cut::Cushion, c, 30, 26, st);
            break;
        }
        case Top::Clover: {
            shadow(cv, c, 50, 44);
            cv.add("<path d=\"M" + pt({c.x + 4, c.y + 10}) + " Q" + pt({c.x + 20, c.y + 40}) + " " + pt({c.x + 36, c.y + 46}) +
                   "\" fill=\"none\" stroke=\"" + col(m.rim) + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>");
            cv.add("<path d=\"M" + pt({c.x + 4, c.y + 10}) + " Q" + pt({c.x + 20, c.y + 40}) + " " + pt({c.x + 36, c.y + 46}) +
                   "\" fill=\"none\" stroke=\"" + col(m.base) + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
            for (int i = 0; i < 4; ++i) {
                // Leaves are drawn upright above the centre and turned by 45, 135, 225 and 315
                // degrees, so they lie on the diagonals. The stem was drawn before them and
                // disappears underneath.
                cv.add("<g transform=\"rotate(" + n(i * 90.0 + 45) + " " + pt(c) + ")\">");
                metal_shape(cv, heart_outline({c.x, c.y - 21}, 22, 21), m);
                gem(cv, Cut::Heart, {c.x, c.y - 21}, 17, 16, st, false);
                cv.add("</g>");
            }
            set_stone(cv, Cut::Round, c, 6, 6, acc, m, false);
            sparkle(cv, {c.x - 26, c.y - 26}, 12);
            break;
        }
    }
}

// The name is used only to seed the glitter. Each branch that reaches the end leaves the full band
// outline in d for the final shading.
void draw_kid_band(Canvas& cv, const Kid& k, const std::string& name) {
    const Rgb bc = hx(k.band_colour);
    const Metal m = k.band == KidBand::Gold ? metal(MK::Gold) : candy(bc);
    const double th = 15;
    std::string d;
    switch (k.band) {
        case KidBand::Rainbow: {
            const Rgb cols[] = {hx("ff6f8e"), hx("ffa24c"), hx("ffd23f"), hx("7ed957"), hx("5cb8ff"), hx("b47cff")};
            for (int i = 0; i < 6; ++i) {
                Arch a = kArch;
                // Six strips at -12.5 to 12.5, 5 apart and 5.2 thick, so neighbours overlap by 0.2
                // and no gaps show. Together they reach 15.1, just inside the outline of 15.2
                // drawn below.
                a.yc += -12.5 + i * 5;
                const std::string s = band_path(a, kX0, kX1, 2.6, 2.6);
                cv.add("<path d=\"" + s + "\" fill=\"" + metal_fill(cv, candy(cols[i])) + "\"/>");
            }
            d = band_path(kArch, kX0, kX1, 15.2, 15.2);
            cv.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + col(hx("a0608f")) + "\" stroke-width=\"1.6\"/>");
            cv.add("<path d=\"" + arch_line(kArch, 34, 222, -11) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
            break;
        }
        case KidBand::Beads: {
            const Rgb cols[] = {hx("ff79b0"), hx("ffd23f"), hx("3fd6c8"), hx("b47cff"), hx("ffa24c"), hx("5cb8ff")};
            for (double t : around(17, 0.95)) {
                // Numbers the beads from the left so that neighbours differ in colour: t = 0 gives
                // 8, then 8 % 6 = 2, the third colour. Unlike rainbow(), this doesn't fold
                // negative values, so t has to stay at -1 or above.
                const int idx = static_cast<int>(std::lround((t + 1) * 8));
                const Rgb c = cols[static_cast<std::size_t>(idx % 6)];
                const P p = kArch.at(t);
                cv.add("<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"12\" fill=\"" + metal_ball(cv, candy(c)) + "\" stroke=\"" +
                       col(darken(c, 0.4)) + "\" stroke-width=\"1.6\"/>");
            }
            // Leaves early because loose beads have no band outline to shade.
            return;
        }
        case KidBand::Jelly: {
            d = band_path(kArch, kX0, kX1, th, th);
            // The body is partly transparent, so what was drawn before it shows through; the two
            // highlights, strong above and faint below, add to the glassy look.
            cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, candy(bc)) + "\" fill-opacity=\"0.72\" stroke=\"" + col(darken(bc, 0.35)) +
                   "\" stroke-width=\"1.8\"/>");
            cv.add("<path d=\"" + arch_line(kArch, 30, 226, -8) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.85\" stroke-width=\"4.5\" stroke-linecap=\"round\"/>");
            cv.add("<path d=\"" + arch_line(kArch, 60, 196, 8) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.4\" stroke-width=\"2\" stroke-linecap=\"round\"/>");
            break;
        }
        default: {
            d = band_path(kArch, kX0, kX1, th, th);
            cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, m) + "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"1.8\"/>");
            const std::string cp = clip(cv, d);
            if (k.band == KidBand::Stripes) {
                std::string s;
                for (double x = kX0 - 30; x < kX1 + 10; x += 18) {
                    // The stripes reach 18 from the arch against a band of 15, and the clip trims
                    // them to its edge. Each is 8 wide, leans 14 to the right and repeats every
                    // 18.
                    s += poly({{x, kArch.y(x) - 18}, {x + 8, kArch.y(x + 8) - 18}, {x + 22, kArch.y(x + 22) + 18}, {x + 14, kArch.y(x + 14) + 18}}) + " ";
                }
                cv.add("<g clip-path=\"" + cp + "\"><path d=\"" + s + "\" fill=\"#ffffff\" fill-opacity=\"0.8\"/></g>");
            } else if (k.band == KidBand::Dots) {
                for (double t : around(13, 0.9)) {
                    const P p = kArch.at(t);
                    const double sq = kArch.squeeze(t);
                    // Only the width follows the squeeze, so the dots turn into upright ovals
                    // towards the sides.
                    cv.add("<ellipse cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" rx=\"" + n(5 * sq) + "\" ry=\"5\" fill=\"#ffffff\" fill-opacity=\"0.9\"/>");
                }
            } else if (k.band == KidBand::Glitter) {
                // The seed depends on the ring's name alone, so two glitter rings get their own
                // patterns. The order of the draws in the loop matters as well: adding or moving
                // one changes every speck that follows.
                kit::Rng rng(kit::seed_of("ring/" + name));
                for (int i = 0; i < 70; ++i) {
                    const double x = rng.range(kX0 + 4, kX1 - 4);
                    const double y = kArch.y(x) + rng.range(-12, 12);
                    const Rgb c = rng.below(3) == 0 ? hx("fff3a0") : hx("ffffff");
                    cv.add("<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"" + n(rng.range(0.8, 2)) + "\" fill=\"" + col(c) + "\" fill-opacity=\"0.9\"/>");
                }
                for (const double x : {44.0, 92.0, 168.0, 214.0}) sparkle(cv, {x, kArch.y(x) - 3}, 6);
            }
            // Comes after the pattern so that the highlight also lies over stripes, dots and
            // glitter.
            cv.add("<path d=\"" + arch_line(kArch, 34, 222, -7) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"3.2\" stroke-linecap=\"round\"/>");
        }
    }
    turn_shade(cv, d, 0, 0, 0.35);
}

// Turns a 1-based number into a table index: "12" gives 11. Empty text, zero, a number above count
// or any character other than a digit throws; leading zeros are accepted. The full name is passed
// in only for the message.
int parse_index(const std::string& s, int count, const std::string& name) {
    int v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') throw std::runtime_error("no ring drawing for " + name);
        v = v * 10 + (ch - '0');
    }
    if (s.empty() || v < 1 || v > count) throw std::runtime_error("no ring drawing for " + name);
    return v - 1;
}

}  // namespace

void draw_ring(Canvas& cv, const std::string& name) {
    // The prefix has to be tested first, since parse_index rejects the underscore. "0_12" selects
    // the twelfth jewellery ring and "12" the twelfth playful one. Parsing comes before any
    // drawing, so an unknown name throws with nothing added to the canvas.
    if (name.rfind("0_", 0) == 0) {
        const Jewel& j = kJewels[parse_index(name.substr(2), static_cast<int>(std::size(kJewels)), name)];
        draw_band(cv, j);
        // Tops are drawn to the band's scale and then enlarged a little, so
        // they read at a glance on a small hand.
        const bool grow = j.top != Top::Vine && j.top != Top::None;
        // Scales about the centre of the top, so that it grows in place: a point 50 to the right
        // moves to 59. Vine would lose its fit to the arch, and None has nothing to enlarge.
        if (grow) cv.add("<g transform=\"translate(128 128) scale(1.18) translate(-128 -128)\">");
        draw_top(cv, j);
        // Must depend on the same condition as the opening tag, or the SVG groups no longer match.
        if (grow) cv.add("</g>");
        return;
    }
    const Kid& k = kKids[parse_index(name, static_cast<int>(std::size(kKids)), name)];
    draw_kid_band(cv, k, name);
    if (k.motif != Motif::Rainbow && k.motif != Motif::Moon) shadow(cv, {128, 124}, 56, 48);
    // A radius of 58 means the motif is drawn at 1.16 times its own size. It is centred 6 above
    // the middle of the picture.
    motif_at(cv, k.motif, hx(k.colour), {128, 122}, 58);
}

}  // namespace baker::decor
