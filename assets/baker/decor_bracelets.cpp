// Bracelets lying across the wrist, seen from above: they span the picture
// from left to right on a gentle arch, things on them squeeze together as the
// band turns away at the sides. "0_<n>" are jewellery, "<n>" playful ones.
#include "decor_items.h"
#include "decor_motifs.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace baker::decor {
namespace {

// Draws one bracelet as SVG elements added to a Canvas. draw_bracelet opens a scaled group, turns
// the name into a zero-based index and hands it to draw_jewel or draw_kid; both split the index by
// 11 into a design type and a variant number, from which metals, colours and details are derived.
// Positions come from an Arch: a parameter t runs from one side of the wrist to the other, at(t)
// gives the point and squeeze(t) narrows things near the ends. Later elements cover earlier ones,
// so the order of calls is the layering: band, decoration, shade, then whatever should stay
// bright.
constexpr double kPi = 3.14159265358979323846;
using kit::darken;
using kit::lighten;
using kit::mix;

// Drawn in units 1.4 times the picture's pixels, so beads and charms read
// well on the wrist; the picture's 512 px span is kX0..kX1 after scaling
// about the centre.
constexpr double kScale = 1.4;
// 248 / 1.4 is about 177.14, so the band runs from x = 78.86 to 433.14 in drawing units. After the
// scaling in draw_bracelet these ends land on pixels 8 and 504.
constexpr double kX0 = 256 - 248 / kScale, kX1 = 256 + 248 / kScale;
// The base curve shared by the designs. A negative dy lifts it, which the charm designs use to
// make room below, and several values of dy give parallel strands.
Arch arch(double dy = 0) { return {256, 144 + dy, 250 / kScale, 16}; }

// Splits on whitespace, so an empty list gives an empty vector. draw_kid reads entry 0 and takes
// remainders by the size, so a palette needs at least one colour.
std::vector<Rgb> colours(const char* list) {
    std::vector<Rgb> out;
    std::istringstream in(list);
    std::string h;
    while (in >> h) out.push_back(kit::parse_hex(h));
    return out;
}

// Used to replace a near-white motif colour with a stronger one where it would fade against the
// band or look blank.
bool is_white(Rgb c) { return kit::luminance(c) > 0.97; }

// extra is pasted straight behind the last attribute, so it must begin with a space and hold
// complete attributes, such as " stroke-opacity=\"0.7\"".
void stroke_path(Canvas& cv, const std::string& d, const std::string& paint, double w, const char* extra = "") {
    cv.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + paint + "\" stroke-width=\"" + n(w) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + extra + "/>");
}

// A solid band (bangle, strap, ribbon) with a shine and the turn shade.
std::string solid_band(Canvas& cv, const Arch& a, double th, const Metal& m, double opacity = 1) {
    // The outline is returned so that the caller can clip patterns to it and then pass it to
    // shade. The turn shade is left to the caller because it has to go on after the decoration, or
    // stones and engraving would stay bright at the sides.
    const std::string d = band_path(a, kX0, kX1, th, th);
    // The rim grows with th but is held between 1.4 and 2.6: th 7.5 would give 1.05 and gets 1.4,
    // th 15 gives 2.1, th 20 would give 2.8 and gets 2.6. An opacity below 1 affects the fill and
    // leaves the rim solid.
    cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, m) + "\"" +
           (opacity < 1 ? " fill-opacity=\"" + kit::num(opacity) + "\"" : std::string()) + " stroke=\"" + col(m.rim) +
           "\" stroke-width=\"" + n(std::clamp(th * 0.14, 1.4, 2.6)) + "\"/>");
    // The shine stops 30 units short of both ends, so the highlight does not run into the parts
    // that turn away. Its width is at least 2, which keeps it visible on the thin stacked bands.
    stroke_path(cv, arch_line(a, kX0 + 30, kX1 - 30, -th * 0.5), "#ffffff", std::max(2.0, th * 0.18), " stroke-opacity=\"0.7\"");
    return d;
}

// Call this after everything that should darken along with the band, and before a centrepiece that
// should keep its full colour.
void shade(Canvas& cv, const std::string& d, double s = 0.45) { turn_shade(cv, d, 0, 0, s); }

// fill is a finished paint string, so a gradient from metal_ball can be passed, while stroke is a
// plain colour converted here.
void ellipse(Canvas& cv, P c, double rx, double ry, const std::string& fill, Rgb stroke, double sw) {
    cv.add("<ellipse cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) + "\" fill=\"" + fill +
           "\" stroke=\"" + col(stroke) + "\" stroke-width=\"" + n(sw) + "\"/>");
}

// Shade for things far round the side of the wrist.
void dim(Canvas& cv, P c, double rx, double ry, double t) {
    // Opacity starts at |t| = 0.45 and rises by 0.7 per unit: t = 0.6 gives 0.105 and t = 0.95
    // gives 0.35. The sign of t does not matter, so both sides darken alike.
    const double a = std::clamp((std::abs(t) - 0.45) * 0.7, 0.0, 0.4);
    // Up to about |t| = 0.464 the result is too faint to see, and no element is written for it.
    if (a > 0.01)
        cv.add("<ellipse cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) +
               "\" fill=\"#2a1030\" fill-opacity=\"" + kit::num(a) + "\"/>");
}

// The width follows sq but keeps a floor of 55 percent, so beads at the side become ovals instead
// of slivers: r = 14 with sq = 0.5 gives a half width of 14 * 0.775 = 10.85. The dim at the end
// uses the same radii, so the shadow covers exactly the bead.
void bead(Canvas& cv, P c, double r, double sq, Rgb colour, double t, bool marbled = false) {
    const Metal m = candy(colour);
    ellipse(cv, c, r * (0.55 + 0.45 * sq), r, metal_ball(cv, m), m.rim, std::max(1.0, r * 0.1));
    if (marbled)
        stroke_path(cv, "M" + pt({c.x - r * 0.5 * sq, c.y + r * 0.2}) + " Q" + pt({c.x, c.y - r * 0.3}) + " " +
                            pt({c.x + r * 0.5 * sq, c.y + r * 0.35}),
                    col(lighten(colour, 0.5)), r * 0.14, " stroke-opacity=\"0.7\"");
    dim(cv, c, r * (0.55 + 0.45 * sq), r, t);
}

// ---- chains -------------------------------------------------------------

void link(Canvas& cv, P c, double rx, double ry, double rot, const Metal& m, double w) {
    // The rotation is about the link's own centre, so c stays the place where the link sits.
    // Without a rotation the attribute is left out.
    const std::string tr = rot != 0 ? " transform=\"rotate(" + n(rot) + " " + pt(c) + ")\"" : "";
    // The same ellipse is stroked twice. The rim stroke is 2.2 wider than the metal one on top of
    // it, which leaves a 1.1 outline inside and outside the ring, and the empty fill keeps the
    // hole open.
    cv.add("<ellipse cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) +
           "\" fill=\"none\" stroke=\"" + col(m.rim) + "\" stroke-width=\"" + n(w + 2.2) + "\"" + tr + "/>");
    cv.add("<ellipse cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) +
           "\" fill=\"none\" stroke=\"" + metal_fill(cv, m) + "\" stroke-width=\"" + n(w) + "\"" + tr + "/>");
}

// style 0 cable, 1 round rolo, 2 chunky curb, 3 fine
void chain(Canvas& cv, const Arch& a, const Metal& m, int style) {
    // Link count and size belong together: fewer links need to be larger to keep touching, and the
    // fine chain needs more of them. Change one and the other has to follow.
    const int count = style == 3 ? 40 : style == 2 ? 20 : 26;
    const double size = style == 3 ? 7 : style == 2 ? 17 : 13;
    int i = 0;
    std::vector<double> ts;
    // Even steps from -0.97 to 0.97, left to right. 1.94 * k is already a double, so the division
    // keeps its fraction; for 26 links the step is 1.94 / 25 = 0.0776.
    for (int k = 0; k < count; ++k) ts.push_back(-0.97 + 1.94 * k / (count - 1));
    for (double t : ts) {
        const P p = a.at(t);
        const double sq = a.squeeze(t);
        // at and squeeze take t, but slope takes an x coordinate, hence p.x. The angle is turned
        // into degrees because the SVG rotate expects them.
        const double rot = std::atan(a.slope(p.x)) * 180 / kPi;
        if (style == 1) {
            // Round links need no rotation. The extra 1 in the width keeps a link from collapsing
            // to a line where sq gets small.
            link(cv, p, size * 0.8 * sq + 1, size * 0.8, 0, m, 5);
        } else if (style == 2) {
            // Neighbouring links tilt 22 degrees to opposite sides of the curve's direction, so
            // they overlap like a twisted curb chain.
            link(cv, p, size * sq + 1, size * 0.62, rot + (i % 2 ? 22 : -22), m, 6.5);
        } else if (i % 2 == 0) {
            // Even links are seen flat and open, odd ones edge-on as a narrow bar. That
            // alternation is what makes the row read as interlocked links.
            link(cv, p, size * 1.1 * sq + 1, size * 0.62, rot, m, style == 3 ? 2.4 : 5);
        } else {
            // The bar's half width, size * 1.1 * sq + 1, equals the rx of the open links, so both
            // kinds take up the same length along the chain.
            cv.add("<rect x=\"" + n(p.x - size * 1.1 * sq - 1) + "\" y=\"" + n(p.y - 2.4) + "\" width=\"" +
                   n(2 * size * 1.1 * sq + 2) + "\" height=\"4.8\" rx=\"2.4\" fill=\"" + metal_fill(cv, m) + "\" stroke=\"" +
                   col(m.rim) + "\" stroke-width=\"1.1\" transform=\"rotate(" + n(rot) + " " + pt(p) + ")\"/>");
        }
        // Shaded link by link, since a chain has no closed outline that could be given to shade.
        dim(cv, p, size * sq + 2, size * 0.8, t);
        ++i;
    }
}

// ---- charms -------------------------------------------------------------

enum class Charm { MetalHeart, GemHeart, MetalStar, Drop, Clover, Moon, Pearl, Coin, Flower };

void jump_ring(Canvas& cv, P top, P charm, const Metal& m) {
    // The ring hangs below top, halfway down to charm.y; charm.x plays no part. Callers draw it
    // before the charm so that the charm covers its lower end, and may pass a point above the
    // charm's centre to pull the ring up.
    link(cv, {top.x, (top.y + charm.y) / 2}, 4, 6, 0, m, 2.4);
}

void jewel_charm(Canvas& cv, Charm ch, P c, double r, const Metal& m, Rgb stone) {
    const std::string ball = metal_ball(cv, m);
    // Fills a closed outline with the metal and rims it. The cases below call it first and set a
    // smaller stone on top, so the metal that stays visible forms the setting.
    auto shape = [&](const std::string& d) {
        cv.add("<path d=\"" + d + "\" fill=\"" + metal_ball(cv, m) + "\" stroke=\"" + col(m.rim) +
               "\" stroke-width=\"1.8\" stroke-linejoin=\"round\"/>");
    };
    switch (ch) {
        case Charm::MetalHeart:
            shape(smooth(cut_outline(Cut::Heart, c, r, r * 0.95)));
            gem(cv, Cut::Round, {c.x + r * 0.2, c.y - r * 0.1}, r * 0.2, r * 0.2, stone, false);
            sparkle(cv, {c.x - r * 0.4, c.y - r * 0.35}, r * 0.35);
            break;
        case Charm::GemHeart:
            // Metal at 1.1 r under a stone of 0.85 r leaves a border of a quarter of r at the
            // sides: for r = 18 that is 19.8 against 15.3, so 4.5 units.
            shape(smooth(cut_outline(Cut::Heart, c, r * 1.1, r * 1.05)));
            gem(cv, Cut::Heart, c, r * 0.85, r * 0.8, stone);
            break;
        case Charm::MetalStar: {
            std::vector<P> s;
            // Ten corners 36 degrees apart, starting at -90 degrees, which is straight up because
            // y grows downwards. Even corners are the tips at 1.15 r, odd ones the notches at 0.5
            // r; for r = 18 that is 20.7 and 9.
            for (int i = 0; i < 10; ++i) {
                const double a = -kPi / 2 + i * kPi / 5;
                const double rr = i % 2 == 0 ? r * 1.15 : r * 0.5;
                s.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
            }
            shape(poly(s));
            gem(cv, Cut::Round, c, r * 0.3, r * 0.3, stone, false);
            break;
        }
        case Charm::Drop:
            shape(smooth(cut_outline(Cut::Pear, c, r * 0.85, r * 1.15)));
            gem(cv, Cut::Pear, c, r * 0.65, r * 0.92, stone);
            break;
        case Charm::Clover:
            // One heart-shaped leaf is drawn above the centre and turned about c to 45, 135, 225
            // and 315 degrees. Each group must be closed within its own pass, or the rotations
            // would add up.
            for (int i = 0; i < 4; ++i) {
                cv.add("<g transform=\"rotate(" + n(45 + 90.0 * i) + " " + pt(c) + ")\">");
                shape(smooth(cut_outline(Cut::Heart, {c.x, c.y - r * 0.5}, r * 0.52, r * 0.5)));
                gem(cv, Cut::Heart, {c.x, c.y - r * 0.5}, r * 0.38, r * 0.36, stone, false);
                cv.add("</g>");
            }
            break;
        case Charm::Moon:
            // The first arc goes round the outside, the second comes back to the starting point.
            // Their sweep flags differ, which makes the second arc bite into the disc and leave a
            // crescent; equal flags would give a full shape.
            shape("M" + pt({c.x + r * 0.1, c.y - r}) + " A" + n(r) + " " + n(r) + " 0 1 0 " + pt({c.x + r * 0.85, c.y + r * 0.55}) +
                  " A" + n(r * 0.78) + " " + n(r * 0.78) + " 0 1 1 " + pt({c.x + r * 0.1, c.y - r}) + " Z");
            gem(cv, Cut::Round, {c.x + r * 0.55, c.y - r * 0.35}, r * 0.22, r * 0.22, stone, false);
            break;
        case Charm::Pearl:
            // The bead is centred on the pearl's upper edge, since both use 0.8 r, and is drawn
            // first so that the pearl hides its lower half and it looks like a cap.
            metal_bead(cv, {c.x, c.y - r * 0.8}, r * 0.3, m);
            pearl(cv, c, r * 0.8);
            break;
        case Charm::Coin:
            cv.add("<circle cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" r=\"" + n(r) + "\" fill=\"" + ball + "\" stroke=\"" +
                   col(m.rim) + "\" stroke-width=\"1.8\"/>");
            cv.add("<circle cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" r=\"" + n(r * 0.78) + "\" fill=\"none\" stroke=\"" +
                   col(m.lo) + "\" stroke-width=\"1.4\"/>");
            // The coin's heart is a flat colour with a dark outline instead of a gem, so it reads
            // as enamel set into the metal.
            cv.add("<path d=\"" + smooth(cut_outline(Cut::Heart, c, r * 0.42, r * 0.4)) + "\" fill=\"" + col(stone) +
                   "\" stroke=\"" + col(darken(stone, 0.4)) + "\" stroke-width=\"1.2\"/>");
            break;
        case Charm::Flower:
            // Five stones 72 degrees apart, the first at the top. Neighbouring centres lie about
            // 0.65 r apart while a stone is 0.84 r wide, so the petals overlap; the metal bead
            // afterwards covers the gap in the middle.
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                gem(cv, Cut::Round, {c.x + r * 0.55 * std::cos(a), c.y + r * 0.55 * std::sin(a)}, r * 0.42, r * 0.42, stone, false);
            }
            metal_bead(cv, c, r * 0.3, m);
            break;
    }
}

// ---- watch faces --------------------------------------------------------

void watch_hands(Canvas& cv, P c, double r, Rgb ink, int hour) {
    // Thirty degrees per hour, less 90 so that 12 points up: hour 10 gives 210 degrees, the upper
    // left. The long hand is decoration and shows no matching time; hour * 67 % 360 merely spreads
    // it, 310 - 90 = 220 degrees for hour 10.
    const double ha = (hour * 30.0 - 90) * kPi / 180, ma = (hour * 67 % 360 - 90) * kPi / 180.0;
    stroke_path(cv, "M" + pt(c) + " L" + pt({c.x + r * 0.48 * std::cos(ha), c.y + r * 0.48 * std::sin(ha)}), col(ink), r * 0.09);
    stroke_path(cv, "M" + pt(c) + " L" + pt({c.x + r * 0.72 * std::cos(ma), c.y + r * 0.72 * std::sin(ma)}), col(ink), r * 0.06);
    cv.add("<circle cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" r=\"" + n(r * 0.08) + "\" fill=\"" + col(ink) + "\"/>");
}

void watch_case(Canvas& cv, P c, double r, const Metal& bezel, Rgb dial, bool gems, Rgb gem_colour) {
    // A soft shadow that fades to nothing at its edge. Its ellipse is shifted right and down and
    // is drawn first, so that just the part beyond the case shows.
    const std::string g = cv.radial(0.5, 0.5, 0.5, 0.5, 0.5, {{0, hx("3a1a2a"), 0.3}, {1, hx("3a1a2a"), 0}});
    cv.add("<ellipse cx=\"" + n(c.x + 3) + "\" cy=\"" + n(c.y + 9) + "\" rx=\"" + n(r * 1.15) + "\" ry=\"" + n(r * 1.05) + "\" fill=\"" + g + "\"/>");
    // The knob reaches from 0.92 r to 1.14 r. The case is drawn over it and hides the inner end,
    // so the two look joined.
    cv.add("<rect x=\"" + n(c.x + r * 0.92) + "\" y=\"" + n(c.y - r * 0.14) + "\" width=\"" + n(r * 0.22) + "\" height=\"" +
           n(r * 0.28) + "\" rx=\"" + n(r * 0.06) + "\" fill=\"" + metal_fill(cv, bezel) + "\" stroke=\"" + col(bezel.rim) + "\" stroke-width=\"1.4\"/>");
    cv.add("<circle cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" r=\"" + n(r) + "\" fill=\"" + metal_ball(cv, bezel) + "\" stroke=\"" +
           col(bezel.rim) + "\" stroke-width=\"2.2\"/>");
    const std::string dg = cv.radial(0.5, 0.5, 0.55, 0.4, 0.35, {{0, lighten(dial, 0.6)}, {0.7, dial}, {1, darken(dial, 0.1)}});
    cv.add("<circle cx=\"" + n(c.x) + "\" cy=\"" + n(c.y) + "\" r=\"" + n(r * 0.8) + "\" fill=\"" + dg + "\" stroke=\"" +
           col(bezel.lo) + "\" stroke-width=\"1.6\"/>");
    // Twelve marks at 0.68 r, inside the dial's 0.8 r. Angle 0 is three o'clock, so the multiples
    // of three are the quarter hours.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const P p{c.x + r * 0.68 * std::cos(a), c.y + r * 0.68 * std::sin(a)};
        // The else covers two situations: the small marks, and the quarter marks of a watch
        // without gems, which become dots of double size. For r = 48 the dots are 1.2 and 2.4.
        if (i % 3 == 0 && gems) gem(cv, Cut::Round, p, r * 0.07, r * 0.07, gem_colour, false);
        else cv.add("<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"" + n(i % 3 == 0 ? r * 0.05 : r * 0.025) + "\" fill=\"" + col(darken(dial, 0.45)) + "\"/>");
    }
}

// ---- the jewellery ------------------------------------------------------

enum class J { Bangle, Stack, Tennis, Chain, Charms, Pearls, Beads, Cuff, Pendant, Station, Watch };
// The position in this list decides which picture number shows which design, so reordering it
// changes what existing names draw. A new entry also changes the 11 used in draw_jewel and the
// count accepted in draw_bracelet.
const J kJOrder[] = {J::Bangle, J::Tennis, J::Charms, J::Pearls, J::Cuff, J::Chain, J::Beads, J::Pendant, J::Stack, J::Station, J::Watch};
// Gold stands in the list twice, so it is picked more often than the other metals.
const MetalKind kMetals[] = {MetalKind::Gold, MetalKind::Silver, MetalKind::Rose, MetalKind::Gold, MetalKind::Platinum};
const char* const kStones[] = {"eef6ff", "e8265e", "2f6fe0", "1db877", "9b5de5", "33c4f0", "ff6fae",
                               "ffc02e", "a6d93b", "6fd9e0", "5b4fd0", "ffae96", "a3173f"};
// Gemstone bead strings.
const char* const kBeadStones[] = {"9b5de5", "f7a8c4", "36c9c0", "2f4fb8", "4fbf7f", "c98a3a", "dfe6f2", "e8643c", "5a4a6e"};

// index is 0 to 76, which keeps v between 0 and 6. Several tables below have exactly seven rows
// and are read with v unchecked, so a larger range needs longer tables first.
void draw_jewel(Canvas& cv, int index) {
    const J type = kJOrder[index % 11];
    const int v = index / 11;  // 0..6
    // The factors spread metals and stones so that neighbouring pictures differ. Index 12 is a
    // Tennis with v = 1: metal (36 + 1) % 5 = 2 is rose, stone (60 + 1) % 13 = 9.
    const Metal m = metal(kMetals[(index * 3 + v) % 5]);
    const Rgb st = hx(kStones[(index * 5 + v) % 13]);
    // Six places further in a list of thirteen is always another entry, so the accent stone
    // differs from the main one.
    const Rgb acc = hx(kStones[(index * 5 + v + 6) % 13]);
    switch (type) {
        case J::Bangle: {
            const Arch a = arch();
            const double th = v == 3 ? 15 : 20;
            const std::string d = solid_band(cv, a, th, m);
            if (v == 1 || v == 5) {  // engraved
                // The engraving uses the metal's dark tone and narrows with sq, so the pattern
                // seems to bend round the wrist with the band.
                for (double t : around(25, 0.92)) {
                    const P p = a.at(t);
                    const double sq = a.squeeze(t);
                    if (v == 1) {
                        cv.add("<path d=\"" + smooth(cut_outline(Cut::Marquise, p, 4 * sq, 11)) + "\" fill=\"" + col(m.lo) +
                               "\" fill-opacity=\"0.6\"/>");
                    } else {
                        cv.add("<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"" + n(5 * sq + 0.5) + "\" fill=\"none\" stroke=\"" +
                               col(m.lo) + "\" stroke-width=\"1.6\"/>");
                    }
                }
            } else if (v == 2 || v == 6) {
                for (double t : around(v == 2 ? 9 : 15, 0.85)) {
                    const P p = a.at(t);
                    metal_bead(cv, p, 11, m);
                    // In variant 6 the parity of t * 7 picks the colour. For negative t the
                    // remainder can be -1, which still counts as true, so the left half mirrors
                    // the right.
                    gem(cv, Cut::Round, p, 8 * a.squeeze(t), 8, v == 2 ? st : (std::lround(t * 7) % 2 ? st : acc), false);
                }
            } else if (v == 3) {
                const std::string cp = clip(cv, d);
                std::string s;
                // Slanted stripes 8 wide, one every 16 units, with each corner following the arch.
                // They lean 26 to the right, which is why the loop starts 30 before the band;
                // without that the left end would stay bare.
                for (double x = kX0 - 30; x < kX1 + 10; x += 16)
                    s += poly({{x, a.y(x) - 18}, {x + 8, a.y(x + 8) - 18}, {x + 26, a.y(x + 26) + 18}, {x + 18, a.y(x + 18) + 18}}) + " ";
                // The stripes reach 18 above and below the middle line, more than this band's
                // thickness value of 15, so the clip to the band's outline is what gives them
                // clean ends.
                cv.add("<g clip-path=\"" + cp + "\"><path d=\"" + s + "\" fill=\"" + col(m.lo) + "\" fill-opacity=\"0.5\"/></g>");
            } else if (v == 4) {
                // An enamel inlay: a narrower band in the stone's colour, 6 units shorter at both
                // ends so that metal frames it all round.
                const std::string e = band_path(a, kX0 + 6, kX1 - 6, 8, 8);
                cv.add("<path d=\"" + e + "\" fill=\"" + metal_fill(cv, candy(st)) + "\" stroke=\"" + col(m.lo) + "\" stroke-width=\"1.2\"/>");
                for (double t : around(21, 0.9)) {
                    const P p = a.at(t);
                    cv.add("<circle cx=\"" + n(p.x) + "\" cy=\"" + n(p.y) + "\" r=\"" + n(2.4 * a.squeeze(t) + 0.4) + "\" fill=\"" + col(m.hi) + "\"/>");
                }
            }
            if (v == 0) {
                // A centre knot of three stones makes the plain one a jewel.
                gem(cv, Cut::Oval, {256, a.y(256)}, 13, 17, st);
                for (double dx : {-26.0, 26.0}) gem(cv, Cut::Round, {256 + dx, a.y(256 + dx)}, 8, 8, acc, false);
            }
            // Comes after the stones and engraving of all variants, so they darken together with
            // the metal at the sides.
            shade(cv, d);
            break;
        }
        case J::Stack: {
            const MetalKind order[] = {MetalKind::Gold, MetalKind::Rose, MetalKind::Silver, MetalKind::Gold, MetalKind::Rose};
            for (int i = 0; i < 3; ++i) {
                const Arch a = arch(-20 + 20.0 * i);
                // From variant 3 on exactly one of the three bands is enamel, as v + i meets one
                // multiple of 3: the top band for v = 3 and 6, the bottom one for 4, the middle
                // one for 5.
                const bool enamel = (v + i) % 3 == 0 && v > 2;
                const Metal mm = enamel ? candy(i == 1 ? st : acc) : metal(order[(v + i) % 5]);
                const std::string d = solid_band(cv, a, 7.5, mm);
                // Odd variants put stones on the middle band, even ones put metal beads on the
                // outer two, so at least one band stays plain.
                if (i == 1 && v % 2 == 1)
                    for (double t : around(17, 0.88)) gem(cv, Cut::Round, a.at(t), 5 * a.squeeze(t), 5, st, false);
                if (i != 1 && v % 2 == 0)
                    for (double t : around(23, 0.9)) metal_bead(cv, {a.at(t).x, a.at(t).y}, 2.2, mm);
                // Shaded inside the loop, before the next band is drawn, so one band's shade
                // cannot fall on the band below it.
                shade(cv, d);
            }
            break;
        }
        case J::Tennis: {
            const Arch a = arch();
            const std::string d = band_path(a, kX0, kX1, 5, 5);
            cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, m) + "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"1.2\"/>");
            const int count = v % 2 ? 19 : 23;
            std::vector<double> ts = around(count, 0.95);
            for (double t : ts) {
                const P p = a.at(t);
                const double sq = a.squeeze(t);
                // Variant 4 is graduated: the radius grows with sq from near 9 at the sides to 15
                // where sq is 1. The others keep 11 and narrow in width alone.
                const double r = v == 4 ? 9 + 6 * sq : 11;
                // The stone's number is worked out from t, so the colour pattern does not depend
                // on the order in which around returns its values. With 23 stones the centre one,
                // t = 0, gets 22 / 1.9 = 11.58, rounded to 12.
                const int k = static_cast<int>(std::lround((t + 1) * (count - 1) / 1.9));
                Rgb c = st;
                if (v == 1 || v == 5) c = k % 2 ? st : hx("eef6ff");
                // Starting at entry 1 leaves out the pale first stone, and k % 12 runs through the
                // twelve coloured ones.
                if (v == 3) c = hx(kStones[1 + (k % 12)]);
                metal_bead(cv, p, r + 3, m);
                // The last argument is true for every third stone, and there just while sq is
                // above 0.6, so stones turned to the side go without it.
                gem(cv, v == 2 ? Cut::Princess : v == 6 ? Cut::Heart : Cut::Round, p, r * sq, r, c, sq > 0.6 && k % 3 == 0);
                dim(cv, p, (r + 3) * sq, r + 3, t);
            }
            break;
        }
        case J::Chain:
        case J::Charms:
        case J::Station:
        case J::Pendant: {
            // Designs with stones or charms on the chain start 24 units higher; a plain chain
            // stays in the middle of the picture.
            const Arch a = arch(type == J::Chain ? 0 : -24);
            // For a plain chain, variants 0 to 3 give styles 0, 1, 2 and 2. From variant 4 the
            // next line replaces this value: 4 takes the chunky style, 5 and 6 the round one.
            const int style = type == J::Chain ? (v % 4 == 3 ? 2 : v % 3) : type == J::Station ? 3 : (v % 2 ? 1 : 0);
            chain(cv, a, m, type == J::Chain && v >= 4 ? (v == 4 ? 2 : 1) : style);
            if (type == J::Chain && v >= 4) {
                // A second, finer strand for the layered look.
                chain(cv, arch(18), v == 5 ? metal(MetalKind::Rose) : m, 3);
            }
            if (type == J::Charms) {
                // One row per variant, so there must be a row for each v up to 6. All rows but the
                // last are symmetrical about the centre charm.
                const Charm sets[7][5] = {
                    {Charm::MetalHeart, Charm::MetalStar, Charm::GemHeart, Charm::MetalStar, Charm::MetalHeart},
                    {Charm::Clover, Charm::Drop, Charm::Coin, Charm::Drop, Charm::Clover},
                    {Charm::Moon, Charm::MetalStar, Charm::Pearl, Charm::MetalStar, Charm::Moon},
                    {Charm::Flower, Charm::MetalHeart, Charm::Flower, Charm::MetalHeart, Charm::Flower},
                    {Charm::Coin, Charm::GemHeart, Charm::Coin, Charm::GemHeart, Charm::Coin},
                    {Charm::Drop, Charm::Pearl, Charm::Drop, Charm::Pearl, Charm::Drop},
                    {Charm::GemHeart, Charm::Clover, Charm::MetalStar, Charm::Moon, Charm::Flower},
                };
                // Five places even in t. The charms hang 34 below the chain, and the middle one is
                // larger, 22 against 18, because it faces the viewer.
                const double ts[] = {-0.62, -0.31, 0, 0.31, 0.62};
                for (int i = 0; i < 5; ++i) {
                    const P top = a.at(ts[i]);
                    const P c{top.x, top.y + 34};
                    jump_ring(cv, top, c, m);
                    jewel_charm(cv, sets[v][i], c, i == 2 ? 22 : 18, m, i % 2 ? acc : st);
                }
            } else if (type == J::Station) {
                for (double t : around(v % 2 ? 7 : 5, 0.78)) {
                    const P p = a.at(t);
                    const double sq = a.squeeze(t);
                    metal_bead(cv, p, 13, m);
                    // Pearls stay round at the sides, while gems are narrowed by sq to look turned
                    // away.
                    if (v == 2 || v == 5) pearl(cv, p, 10);
                    else gem(cv, v == 3 ? Cut::Heart : Cut::Round, p, 10 * sq, 10, st, sq > 0.7);
                }
            } else if (type == J::Pendant) {
                const P top = a.at(0);
                const P c{top.x, top.y + 38};
                // The ring is aimed 14 above the pendant's centre, so it sits 12 below the chain
                // instead of 19 and stays visible above the pendant.
                jump_ring(cv, top, {c.x, c.y - 14}, m);
                const std::string g = cv.radial(0.5, 0.5, 0.5, 0.5, 0.5, {{0, hx("3a1a2a"), 0.28}, {1, hx("3a1a2a"), 0}});
                cv.add("<ellipse cx=\"" + n(c.x + 3) + "\" cy=\"" + n(c.y + 8) + "\" rx=\"48\" ry=\"40\" fill=\"" + g + "\"/>");
                switch (v) {
                    case 0: jewel_charm(cv, Charm::MetalHeart, c, 36, m, st); break;
                    case 1: {
                        std::vector<P> lem;
                        for (int i = 0; i < 32; ++i) {
                            // A lying figure eight: x = cos / (1 + sin²) and y = sin * cos / (1 +
                            // sin²), scaled by 50 and 36. At tt = 0 the point is 50 to the right;
                            // at a quarter and at three quarters of the round it passes through
                            // the crossing.
                            const double tt = i * 2 * kPi / 32, s = std::sin(tt), k = 1 + s * s;
                            lem.push_back({c.x + 50 * std::cos(tt) / k, c.y - 10 + 36 * s * std::cos(tt) / k});
                        }
                        // Rim first at width 13, metal over it at width 10, which leaves an
                        // outline of 1.5 on either side. The stones follow on every second sample
                        // point.
                        stroke_path(cv, smooth(lem), col(m.rim), 13);
                        stroke_path(cv, smooth(lem), metal_fill(cv, m), 10);
                        for (int i = 0; i < 32; i += 2) gem(cv, Cut::Round, lem[static_cast<std::size_t>(i)], 3.2, 3.2, st, false);
                        break;
                    }
                    case 2: {
                        // The plate spans c.y - 26 to c.y + 4, so its middle is c.y - 11, the
                        // height at which the three stones are set.
                        cv.add("<rect x=\"" + n(c.x - 56) + "\" y=\"" + n(c.y - 26) + "\" width=\"112\" height=\"30\" rx=\"15\" fill=\"" +
                               metal_fill(cv, m) + "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"2\"/>");
                        for (double dx : {-30.0, 0.0, 30.0}) gem(cv, Cut::Round, {c.x + dx, c.y - 11}, dx == 0 ? 10 : 8, dx == 0 ? 10 : 8, dx == 0 ? st : acc, dx == 0);
                        break;
                    }
                    case 3: jewel_charm(cv, Charm::Flower, c, 34, m, st); break;
                    case 4: {
                        jewel_charm(cv, Charm::Drop, c, 32, m, st);
                        break;
                    }
                    case 5: jewel_charm(cv, Charm::Clover, c, 34, m, st); break;
                    default: jewel_charm(cv, Charm::GemHeart, c, 34, m, st); break;
                }
            }
            break;
        }
        case J::Pearls: {
            const Rgb tints[] = {hx("fff8ee"), hx("ffe0ea"), hx("eef0ff"), hx("fff1d8"), hx("c8c6dc"), hx("ffe8f0"), hx("f4fff8")};
            const Rgb tint = tints[v];
            if (v == 1 || v == 5) {
                // Two strands 14 above and below the middle line. The lower one is blended halfway
                // towards pink so the rows can be told apart.
                for (double dy : {-14.0, 14.0}) {
                    const Arch a = arch(dy);
                    for (double t : around(27, 0.96)) {
                        const P p = a.at(t);
                        pearl(cv, p, 9.5, dy < 0 ? tint : mix(tint, hx("ffd6e4"), 0.5));
                        dim(cv, p, 9.5, 9.5, t);
                    }
                }
            } else {
                const Arch a = arch();
                const int count = v == 2 ? 31 : 23;
                for (double t : around(count, 0.96)) {
                    const P p = a.at(t);
                    // Turns t back into a place from 0 to count - 1, independent of the drawing
                    // order. In variant 2 the odd places are small metal beads, and with 31 places
                    // both ends are pearls.
                    const int idx = static_cast<int>(std::lround((t + 0.96) / 1.92 * (count - 1)));
                    if (v == 2 && idx % 2 == 1) metal_bead(cv, p, 5, m);
                    else {
                        // Variant 3 grows towards the middle: 9 plus 7 * sq reaches 16 where sq is
                        // 1.
                        const double r = v == 3 ? 9 + 7 * a.squeeze(t) : v == 2 ? 11 : 12.5;
                        pearl(cv, p, r, v == 6 && idx % 3 == 0 ? hx("ffd6e4") : tint);
                        dim(cv, p, r, r, t);
                    }
                }
                if (v == 4 || v == 0) {
                    // The bead at 20 below the strand bridges the space to the charm at 38, taking
                    // the place of a jump ring.
                    const P c = a.at(0);
                    metal_bead(cv, {c.x, c.y + 20}, 6, m);
                    jewel_charm(cv, v == 0 ? Charm::MetalHeart : Charm::Drop, {c.x, c.y + 38}, 18, m, st);
                }
            }
            break;
        }
        case J::Beads: {
            const Arch a = arch();
            const Rgb bc = hx(kBeadStones[(index * 2 + v) % 9]);
            // Four places further in a list of nine cannot be the same entry, so the second bead
            // colour is a different one.
            const Rgb bc2 = hx(kBeadStones[(index * 2 + v + 4) % 9]);
            const int count = 21;
            for (double t : around(count, 0.95)) {
                const P p = a.at(t);
                const double sq = a.squeeze(t);
                const int idx = static_cast<int>(std::lround((t + 0.95) / 1.9 * (count - 1)));
                // In odd variants the places 1, 4, 7 and so on take the second colour; even
                // variants stay in one colour.
                const Rgb c = (v % 2 == 1 && idx % 3 == 1) ? bc2 : bc;
                bead(cv, p, 13.5, sq, c, t, true);
                if (v >= 3 && idx % 4 == 0) metal_bead(cv, {p.x, p.y}, 6 * std::max(sq, 0.5), m);
            }
            const P c = a.at(0);
            // Three kinds of centre by v % 3: 0 sets a stone in metal over the middle bead, 2
            // hangs a charm, and 1 leaves the string as it is.
            if (v % 3 == 0) {
                metal_bead(cv, c, 16, m);
                gem(cv, Cut::Round, c, 10, 10, st);
            } else if (v % 3 == 2) {
                jump_ring(cv, c, {c.x, c.y + 30}, m);
                jewel_charm(cv, v == 2 ? Charm::MetalHeart : Charm::MetalStar, {c.x, c.y + 32}, 18, m, st);
            }
            break;
        }
        case J::Cuff: {
            const Arch a = arch();
            const std::string d = solid_band(cv, a, 34, m);
            // Two engraved border lines, 26 either side of the middle line, frame the area that
            // the variants below decorate.
            stroke_path(cv, arch_line(a, kX0 + 10, kX1 - 10, -26), col(m.lo), 1.6, " stroke-opacity=\"0.7\"");
            stroke_path(cv, arch_line(a, kX0 + 10, kX1 - 10, 26), col(m.lo), 1.6, " stroke-opacity=\"0.7\"");
            const P c = a.at(0);
            if (v == 0 || v == 4) {
                gem(cv, v == 0 ? Cut::Emerald : Cut::Oval, c, 20, 26, st);
                for (double dx : {-42.0, 42.0}) gem(cv, Cut::Round, {c.x + dx, a.y(c.x + dx)}, 11, 11, acc, false);
                // Pale stones continue the row outwards on both sides. Their height is read from
                // the arch at their own x, as the band already drops noticeably that far from the
                // centre.
                for (double dx : {-66.0, -80.0, 66.0, 80.0}) gem(cv, Cut::Round, {c.x + dx, a.y(c.x + dx)}, 5, 5, hx("eef6ff"), false);
            } else if (v == 1 || v == 5) {
                for (double t : around(v == 1 ? 7 : 11, 0.7)) {
                    const P p = a.at(t);
                    metal_bead(cv, p, 15, m);
                    gem(cv, v == 1 ? Cut::Cushion : Cut::Round, p, 11 * a.squeeze(t), 11, std::lround(t * 10) % 2 ? st : acc, true);
                }
            } else if (v == 2 || v == 6) {
                // Filigree scrolls.
                std::string s;
                // One scroll every 36 units, all collected in a single path so the two strokes
                // below can reuse it. The loop ends 30 before the edge because a scroll reaches
                // about that far right of its x.
                for (double x = kX0 + 18; x < kX1 - 30; x += 36) {
                    const double y = a.y(x);
                    s += "M" + pt({x, y + 14}) + " C" + pt({x + 4, y - 20}) + " " + pt({x + 30, y - 18}) + " " + pt({x + 26, y}) +
                         " C" + pt({x + 22, y + 10}) + " " + pt({x + 12, y + 6}) + " " + pt({x + 14, y - 2});
                }
                stroke_path(cv, s, col(m.rim), 2.6, " stroke-opacity=\"0.8\"");
                // The same lines again, thinner, lighter and shifted by a fraction of a unit: the
                // bright edge beside the dark one makes the scrolls look raised.
                stroke_path(cv, s, col(m.hi), 1, " transform=\"translate(0.8 1.2)\"");
                if (v == 6) for (double x = kX0 + 40; x < kX1 - 20; x += 36) gem(cv, Cut::Round, {x, a.y(x) + 18}, 4.5, 4.5, st, false);
                else cabochon(cv, c, 18, 15, st);
            } else {
                // Variant 3 alone gets here, which is index 37. The seed text is built from the
                // index, so the hammered dents are repeatable; adding or moving a draw from rng
                // changes all dents after it.
                kit::Rng rng(kit::seed_of("bracelet/cuff" + std::to_string(index)));
                for (int i = 0; i < 90; ++i) {
                    const double x = rng.range(kX0 + 10, kX1 - 10);
                    const double y = a.y(x) + rng.range(-26, 26);
                    cv.add("<ellipse cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" rx=\"" + n(rng.range(3, 6)) + "\" ry=\"" + n(rng.range(2, 4)) +
                           "\" fill=\"" + col(rng.below(2) ? m.hi : m.lo) + "\" fill-opacity=\"0.45\"/>");
                }
                for (double dx : {-24.0, 0.0, 24.0}) gem(cv, Cut::Round, {c.x + dx, a.y(c.x + dx)}, dx == 0 ? 12 : 8, dx == 0 ? 12 : 8, dx == 0 ? st : acc, dx == 0);
            }
            shade(cv, d, 0.5);
            break;
        }
        case J::Watch: {
            const Arch a = arch();
            // d stays empty for the metal links, which are dimmed one by one; the strap variants
            // fill it and shade it as a single shape.
            std::string d;
            if (v % 2 == 0) {  // metal links
                for (double t : around(27, 0.97)) {
                    const P p = a.at(t);
                    const double sq = a.squeeze(t);
                    // The 1.6 added to the width keeps the outermost links from vanishing when sq
                    // is small.
                    cv.add("<rect x=\"" + n(p.x - 11 * sq - 0.8) + "\" y=\"" + n(p.y - 17) + "\" width=\"" + n(22 * sq + 1.6) +
                           "\" height=\"34\" rx=\"4\" fill=\"" + metal_fill(cv, m) + "\" stroke=\"" + col(m.rim) + "\" stroke-width=\"1.2\"/>");
                    dim(cv, p, 11 * sq, 17, t);
                }
            } else {
                const Rgb straps[] = {hx("f7a8c4"), hx("8a5a3c"), hx("b9a6e8"), hx("3fb0c8")};
                d = solid_band(cv, a, 15, candy(straps[(v / 2) % 4]));
                shade(cv, d);
            }
            const Rgb dials[] = {hx("fff8ee"), hx("ffe0ea"), hx("e8f4ff"), hx("fff3c8"), hx("f0e8ff"), hx("e8fff4"), hx("ffffff")};
            const P c = a.at(0);
            // The case goes on after the strap and hides its middle. The hands get radius 40
            // instead of 48, so the longer one, 0.72 * 40 = 28.8, ends well inside the dial, which
            // has radius 38.4.
            watch_case(cv, {c.x, c.y - 4}, 48, m, dials[v], v != 1, st);
            watch_hands(cv, {c.x, c.y - 4}, 40, hx("4a2a4f"), 2 + v);
            sparkle(cv, {c.x - 24, c.y - 30}, 9);
            break;
        }
    }
}

// ---- the playful ones ---------------------------------------------------

enum class K { Beads, Friendship, Watch, Ribbon, Charms, Beach, Jelly, Discs, Flowers, Loom, Print };
// As with the jewellery, the position here ties picture numbers to designs; the 11 in draw_kid and
// the limit of 55 in draw_bracelet depend on its length.
const K kKOrder[] = {K::Beads, K::Friendship, K::Watch, K::Ribbon, K::Charms, K::Jelly, K::Discs, K::Beach, K::Flowers, K::Loom, K::Print};
const char* const kPalettes[] = {
    "ff6f8e ffa24c ffd23f 7ed957 5cb8ff b47cff",  // rainbow
    "ffb3d1 ffe08a b8f0c8 b5d8ff d9c2ff",         // pastel
    "2fb5e8 7fe3e0 ffffff 1f7ad1",                // ocean
    "d63a7a ff79b0 8e44ad ffc2e0",                // berry
    "ffe04a ff79b0 ffffff ffb347",                // lemonade
    "7ee0c0 8a5a3c ffffff",                       // mint chocolate
    "ff5fa8 ffffff 5cc8ff",                       // candy
    "ff7f6e ffb347 ffd23f ff5fa8",                // sunset
    "f7b6ff b8e8ff fff0a8 ffc8e0 d0b8ff",         // unicorn
    "4fbf5f ffd23f ff8c42 7a4fd0",                // jungle
    "5b4fd0 b47cff ff79d0 3fc8ff",                // galaxy
    "ff8fc8 7fd8ff ffffff b47cff",                // bubblegum
};
// The lookups into this list take the remainder by 16, its length. Keep the two in step when
// adding a motif.
const Motif kCharmMotifs[] = {Motif::Heart, Motif::Star, Motif::Strawberry, Motif::Cat, Motif::Butterfly, Motif::Cherry,
                              Motif::Flower, Motif::Bunny, Motif::Moon, Motif::IceCream, Motif::Cloud, Motif::Bow,
                              Motif::Donut, Motif::Rainbow, Motif::Ladybug, Motif::Crown};
const Motif kFaces[] = {Motif::Cat, Motif::Bear, Motif::Panda, Motif::Frog, Motif::Bunny, Motif::Chick, Motif::Unicorn, Motif::Owl};

// index is 0 to 54, so v is 0 to 4. The palette is chosen by (index * 5 + v) % 12, and its first
// colour is the main one.
void draw_kid(Canvas& cv, int index) {
    const K type = kKOrder[index % 11];
    const int v = index / 11;  // 0..4
    const auto pal = colours(kPalettes[(index * 5 + v) % 12]);
    const Rgb main = pal[0];
    // Repeats the palette in both directions. Adding the size before the second remainder handles
    // negative i: with six colours, -4 % 6 is -4, plus 6 gives entry 2. The woven band and the
    // beaded cord do pass negative numbers.
    auto pc = [&](int i) { return pal[static_cast<std::size_t>(((i % static_cast<int>(pal.size())) + static_cast<int>(pal.size())) % static_cast<int>(pal.size()))]; };
    const Arch a = arch();
    switch (type) {
        case K::Beads: {
            const int count = 19;
            for (double t : around(count, 0.95)) {
                const P p = a.at(t);
                const double sq = a.squeeze(t);
                // The place of the bead counted from the left, taken from t: t = 0 gives 0.95 /
                // 1.9 * 18 = 9, the middle of 19. Colours and shapes therefore do not depend on
                // the order around returns.
                const int idx = static_cast<int>(std::lround((t + 0.95) / 1.9 * (count - 1)));
                const Rgb c = pc(idx);
                // Shaped beads shrink with sq but not below 60 percent, so hearts and stars remain
                // recognisable at the sides.
                if (v == 1 && idx % 3 == 0) motif_at(cv, Motif::Heart, c, p, 16 * std::max(0.6, sq));
                else if (v == 2 && idx % 3 == 0) motif_at(cv, Motif::Star, c, p, 17 * std::max(0.6, sq));
                else if (v == 4 && idx % 2 == 0) {
                    // White cube beads at the even places, each with a small heart or star in the
                    // palette colour; the odd places fall through to round beads.
                    const double w = 13 * sq + 3;
                    cv.add("<rect x=\"" + n(p.x - w) + "\" y=\"" + n(p.y - 14) + "\" width=\"" + n(2 * w) + "\" height=\"28\" rx=\"5\" fill=\"" +
                           metal_ball(cv, candy(hx("ffffff"))) + "\" stroke=\"" + col(hx("b8a8c8")) + "\" stroke-width=\"1.4\"/>");
                    motif_at(cv, idx % 4 == 0 ? Motif::Heart : Motif::Star, c, p, 8 * std::max(0.5, sq));
                } else bead(cv, p, 14, sq, c, t);
            }
            if (v == 3) {
                const P c = a.at(0);
                motif_at(cv, kCharmMotifs[(index + 3) % 16], main, {c.x, c.y - 2}, 34);
            }
            break;
        }
        case K::Friendship: {
            const std::string d = band_path(a, kX0, kX1, 22, 22);
            cv.add("<path d=\"" + d + "\" fill=\"" + col(pc(0)) + "\"/>");
            const std::string cp = clip(cv, d);
            std::string g = "<g clip-path=\"" + cp + "\">";
            const double step = 13;
            // Starts four columns left of the band and runs 30 past it, because the stripes lean
            // 16 sideways and would otherwise leave bare corners at the ends.
            for (int i = -4; kX0 + i * step < kX1 + 30; ++i) {
                const double x = kX0 + i * step;
                // Variants 3 and 4 give two neighbouring columns the same colour for wider
                // stripes. The division rounds towards zero, so -1, 0 and 1 share one.
                const Rgb c = pc(v >= 3 ? i / 2 : i);
                auto yy = [&](double xx) { return a.y(xx); };
                // One chevron column: "/" on top, "\" below, so the stripes read as arrows.
                const int dir = v % 2 == 0 ? 1 : -1;
                // p1 and p2 lie on the middle line; the upper and lower corners are both moved
                // sideways by dir * 16, which bends the column into a chevron. dir = -1 turns the
                // arrows the other way.
                const P p1{x, yy(x)}, p2{x + step, yy(x + step)};
                const P t1{x + dir * 16, yy(x) - 24}, t2{x + step + dir * 16, yy(x + step) - 24};
                const P b1{x + dir * 16, yy(x) + 24}, b2{x + step + dir * 16, yy(x + step) + 24};
                g += "<path d=\"" + poly({p1, p2, t2, t1}) + " " + poly({p1, p2, b2, b1}) + "\" fill=\"" + col(c) + "\"/>";
            }
            // Knot texture: little ticks of each stitch.
            std::string ticks;
            // All ticks go into one path, four to a column. Each M is absolute and follows the
            // arch, the l3 3 after it is relative, so the stitches have the same size everywhere.
            for (double x = kX0; x < kX1; x += 6.5)
                for (double off : {-14.0, -4.0, 6.0, 16.0}) ticks += "M" + pt({x, a.y(x) + off}) + " l3 3 ";
            g += "<path d=\"" + ticks + "\" stroke=\"#000000\" stroke-opacity=\"0.12\" stroke-width=\"1.4\" fill=\"none\"/>";
            g += "</g>";
            cv.add(g);
            // The outline is drawn again outside the clipped group, as the clip would cut off the
            // outer half of its stroke.
            cv.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + col(darken(pc(0), 0.4)) + "\" stroke-width=\"1.8\"/>");
            stroke_path(cv, arch_line(a, kX0 + 30, kX1 - 30, -16), "#ffffff", 3, " stroke-opacity=\"0.35\"");
            shade(cv, d, 0.4);
            if (v == 4) motif_at(cv, Motif::Heart, hx("ff4f7b"), a.at(0), 26);
            break;
        }
        case K::Watch: {
            const std::string d = solid_band(cv, a, 18, candy(main));
            // Strap holes right of the case. They are drawn before it, so the first one, at 308,
            // slips under the case, whose edge is at 256 + 54 = 310.
            for (double x : {308.0, 330.0, 352.0, 374.0}) ellipse(cv, {x, a.y(x)}, 3.5, 4.5, col(darken(main, 0.35)), darken(main, 0.5), 1);
            shade(cv, d, 0.4);
            const P c{256, a.y(256) - 4};
            const Motif face = kFaces[(index * 3) % 8];
            watch_case(cv, c, 54, candy(pc(1)), hx("ffffff"), false, main);
            // The face is put on after the dial and before the hands, so the hands stay readable
            // across it.
            motif_at(cv, face, face == Motif::Cat || face == Motif::Unicorn || face == Motif::Bunny ? main : pc(2), {c.x, c.y + 4}, 28);
            watch_hands(cv, c, 44, hx("4a2a4f"), 10 - v);
            break;
        }
        case K::Ribbon: {
            const Rgb rc = main;
            const std::string d = band_path(a, kX0, kX1, 16, 16);
            const std::string g = cv.linear(0, 0, 0, 1, {{0, lighten(rc, 0.3)}, {0.3, lighten(rc, 0.6)}, {0.55, rc}, {1, darken(rc, 0.2)}});
            cv.add("<path d=\"" + d + "\" fill=\"" + g + "\" stroke=\"" + col(darken(rc, 0.35)) + "\" stroke-width=\"1.6\"/>");
            const std::string cp = clip(cv, d);
            if (v % 3 == 1) {
                std::string dots;
                // The dots are gathered into one path and clipped to the ribbon, so a dot cannot
                // stick out over the edge.
                for (double t : around(17, 0.95)) dots += ell(a.at(t), 4.5 * a.squeeze(t), 4.5) + " ";
                cv.add("<g clip-path=\"" + cp + "\"><path d=\"" + dots + "\" fill=\"" + col(pc(1)) + "\"/></g>");
            } else if (v % 3 == 2) {
                stroke_path(cv, arch_line(a, kX0, kX1, -9), col(pc(1)), 4);
                stroke_path(cv, arch_line(a, kX0, kX1, 9), col(pc(1)), 4);
            }
            stroke_path(cv, arch_line(a, kX0 + 24, kX1 - 24, -6), "#ffffff", 3, " stroke-opacity=\"0.5\"");
            shade(cv, d, 0.4);
            // Variant 0 ties the bow in the ribbon's colour. The others use the second palette
            // colour unless that is nearly white, in which case the ribbon's colour is used again.
            motif_at(cv, Motif::Bow, v == 0 ? rc : is_white(pc(1)) ? rc : pc(1), {256, a.y(256) + 2}, 54);
            if (v >= 2) pearl(cv, {256, a.y(256) + 2}, 8);
            break;
        }
        case K::Charms: {
            const Arch ca = arch(-24);
            if (v % 2 == 0) chain(cv, ca, metal(MetalKind::Silver), 0);
            else {
                const std::string d = band_path(ca, kX0, kX1, 4, 4);
                cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, candy(main)) + "\" stroke=\"" + col(darken(main, 0.4)) + "\" stroke-width=\"1\"/>");
                // The colour number comes from t and is negative on the left side; pc wraps it
                // into the palette.
                for (double t : around(15, 0.9)) bead(cv, ca.at(t), 6, ca.squeeze(t), pc(1 + static_cast<int>(std::lround(t * 10))), t);
            }
            const double ts[] = {-0.6, -0.3, 0, 0.3, 0.6};
            for (int i = 0; i < 5; ++i) {
                const P top = ca.at(ts[i]);
                const P c{top.x, top.y + 38};
                jump_ring(cv, top, {c.x, c.y - 14}, metal(MetalKind::Silver));
                // Steps of 5 through 16 motifs give offsets 0, 5, 10, 15 and 4, so the five charms
                // on one bracelet all differ.
                motif_at(cv, kCharmMotifs[(index * 3 + i * 5 + v) % 16], pc(i + 1), c, i == 2 ? 27 : 22);
            }
            break;
        }
        case K::Beach: {
            const Arch ca = arch(-16);
            const Rgb cord = hx("d9b48a");
            const std::string d = band_path(ca, kX0, kX1, 3.5, 3.5);
            cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, candy(cord)) + "\" stroke=\"" + col(darken(cord, 0.4)) + "\" stroke-width=\"1\"/>");
            for (double t : around(17, 0.93)) {
                const int idx = static_cast<int>(std::lround((t + 0.93) / 1.86 * 16));
                // Of the 17 places, 2, 6, 10 and 14 are pearls. The pattern is symmetrical and
                // leaves a coloured bead in the middle.
                if (idx % 4 == 2) pearl(cv, ca.at(t), 8);
                else bead(cv, ca.at(t), 9, ca.squeeze(t), pc(idx), t);
            }
            const Motif beach[] = {Motif::Shell, Motif::Starfish, Motif::Shell, Motif::Fish, Motif::Starfish};
            const Rgb beach_col[] = {hx("ffc2b0"), hx("ff9a5c"), hx("ffe0ea"), hx("5cc8ff"), hx("ffb347")};
            const double ts[] = {-0.5, -0.25, 0, 0.25, 0.5};
            for (int i = 0; i < 5; ++i) {
                // One number picks both motif and colour, so the two lists must stay in the same
                // order and length. Adding v moves the sequence along by one for each variant.
                const int k = (i + v) % 5;
                const P top = ca.at(ts[i]);
                jump_ring(cv, top, {top.x, top.y + 22}, metal(MetalKind::Silver));
                // The last argument goes from -16 to 16 in steps of 8, so the outer charms are
                // turned in opposite directions and the middle one hangs straight.
                motif_at(cv, beach[k], beach_col[k], {top.x, top.y + 36}, i == 2 ? 26 : 21, (i - 2) * 8.0);
            }
            break;
        }
        case K::Jelly: {
            const int count = v % 2 ? 4 : 3;
            for (int i = 0; i < count; ++i) {
                // Centres the strands on the middle line, 18 apart: three give -18, 0 and 18, four
                // give -27, -9, 9 and 27.
                const Arch aa = arch(-(count - 1) * 9.0 + 18.0 * i);
                const Rgb c = pc(i + v);
                const std::string d = band_path(aa, kX0, kX1, 8.5, 8.5);
                cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, candy(c)) + "\" fill-opacity=\"0.78\" stroke=\"" +
                       col(darken(c, 0.3)) + "\" stroke-width=\"1.4\"/>");
                stroke_path(cv, arch_line(aa, kX0 + 24, kX1 - 24, -3.5), "#ffffff", 3, " stroke-opacity=\"0.75\"");
                if (v >= 2) {
                    // Glitter with a repeatable seed. index * 10 + i is unique because i stays
                    // below 4, so no two strands share the same seed text.
                    kit::Rng rng(kit::seed_of("bracelet/jelly" + std::to_string(index * 10 + i)));
                    for (int k = 0; k < 40; ++k) {
                        const double x = rng.range(kX0 + 10, kX1 - 10);
                        cv.add("<circle cx=\"" + n(x) + "\" cy=\"" + n(aa.y(x) + rng.range(-6, 6)) + "\" r=\"" + n(rng.range(0.8, 1.8)) +
                               "\" fill=\"#ffffff\" fill-opacity=\"0.85\"/>");
                    }
                }
                shade(cv, d, 0.35);
            }
            if (v == 4) motif_at(cv, Motif::Star, hx("ffd23f"), a.at(0), 26);
            break;
        }
        case K::Discs: {
            const int count = 44;
            for (double t : around(count, 0.97)) {
                const P p = a.at(t);
                const double sq = a.squeeze(t);
                const int idx = static_cast<int>(std::lround((t + 0.97) / 1.94 * (count - 1)));
                // Odd variants change colour after every three discs, even ones with each disc.
                const Rgb c = pc(v % 2 ? idx / 3 : idx);
                // The half width keeps a minimum of 1.5, and it also serves as the corner radius,
                // which rounds the top and bottom of the disc completely.
                const double w = 4.5 * sq + 1.5;
                cv.add("<rect x=\"" + n(p.x - w) + "\" y=\"" + n(p.y - 16) + "\" width=\"" + n(2 * w) + "\" height=\"32\" rx=\"" + n(w) +
                       "\" fill=\"" + metal_fill(cv, candy(c)) + "\" stroke=\"" + col(darken(c, 0.35)) + "\" stroke-width=\"1\"/>");
            }
            if (v >= 2) {
                const P c = a.at(0);
                motif_at(cv, kCharmMotifs[(index + v) % 16], pc(1), c, 30);
            }
            break;
        }
        case K::Flowers: {
            const std::string d = band_path(a, kX0, kX1, 4, 4);
            cv.add("<path d=\"" + d + "\" fill=\"" + metal_fill(cv, candy(hx("6cc070"))) + "\" stroke=\"" + col(hx("3f8a45")) + "\" stroke-width=\"1\"/>");
            // All leaves are drawn in a loop of their own before the first flower; in a shared
            // loop the leaves of one flower would cover its neighbour.
            for (double t : around(9, 0.85)) {
                const P p = a.at(t);
                for (double s : {-1.0, 1.0}) {
                    // The leaf's height is read from the arch at the leaf's own x, so it stays on
                    // the stem where the band curves.
                    const P l{p.x + s * 26 * a.squeeze(t), a.y(p.x + s * 26 * a.squeeze(t))};
                    cv.add("<path d=\"" + smooth(cut_outline(Cut::Marquise, l, 6, 11)) + "\" fill=\"#7ed957\" stroke=\"#3f8a45\" stroke-width=\"1.2\" transform=\"rotate(" +
                           n(s * 60) + " " + pt(l) + ")\"/>");
                }
            }
            for (double t : around(9, 0.85)) {
                const P p = a.at(t);
                const int idx = static_cast<int>(std::lround((t + 0.85) / 1.7 * 8));
                const double r = 20 * std::max(0.55, a.squeeze(t));
                // Place 4 of 0 to 8 is the middle flower and is 1.3 times as large, 26 instead of
                // 20 where sq is 1.
                motif_at(cv, v % 2 == 0 ? Motif::Flower : Motif::Daisy, pc(idx), p, idx == 4 ? r * 1.3 : r);
            }
            break;
        }
        case K::Loom: {
            const int count = 26;
            int i = 0;
            std::vector<double> ts;
            for (int k = 0; k < count; ++k) ts.push_back(-0.97 + 1.94 * k / (count - 1));
            // Drawn from left to right, so each pair of loops lies over the one before it, as in a
            // woven band.
            for (double t : ts) {
                const P p = a.at(t);
                const double sq = a.squeeze(t);
                const Rgb c = pc(v % 2 ? i / 2 : i);
                // Two loops per step, 8 above and 8 below the line and tilted 24 degrees in
                // opposite directions. The darker stroke is 2.5 wider than the coloured one over
                // it and leaves an edge of 1.25 on both sides.
                for (double s : {-1.0, 1.0}) {
                    cv.add("<ellipse cx=\"" + n(p.x) + "\" cy=\"" + n(p.y + s * 8) + "\" rx=\"" + n(13 * sq + 1) + "\" ry=\"8\" fill=\"none\" stroke=\"" +
                           col(darken(c, 0.3)) + "\" stroke-width=\"6.5\" transform=\"rotate(" + n(s * 24) + " " + pt({p.x, p.y + s * 8}) + ")\"/>");
                    cv.add("<ellipse cx=\"" + n(p.x) + "\" cy=\"" + n(p.y + s * 8) + "\" rx=\"" + n(13 * sq + 1) + "\" ry=\"8\" fill=\"none\" stroke=\"" +
                           col(c) + "\" stroke-width=\"4\" transform=\"rotate(" + n(s * 24) + " " + pt({p.x, p.y + s * 8}) + ")\"/>");
                }
                dim(cv, p, 14 * sq, 16, t);
                ++i;
            }
            if (v >= 3) motif_at(cv, v == 3 ? Motif::Heart : Motif::Star, is_white(pc(1)) ? hx("ff5fa8") : pc(1), a.at(0), 24);
            break;
        }
        case K::Print: {
            const std::string d = solid_band(cv, a, 20, candy(main));
            const std::string cp = clip(cv, d);
            const Motif prints[] = {Motif::Heart, Motif::Star, Motif::Flower, Motif::Heart, Motif::Star};
            // The group is opened here and closed after the loop by a separate add, so everything
            // added in between is clipped to the band. Nothing may leave the loop early.
            cv.add("<g clip-path=\"" + cp + "\">");
            int k = 0;
            for (double t : around(13, 0.92)) {
                const P p = a.at(t);
                // k counts in the order around returns its values, so motif, colour and the shift
                // of 5 up or down follow the drawing order, not the place on the band.
                motif_at(cv, prints[(v + k) % 5], pc(1 + k), {p.x, p.y + (k % 2 ? 5 : -5)}, 10 * std::max(0.5, a.squeeze(t)), k * 23.0);
                ++k;
            }
            cv.add("</g>");
            shade(cv, d, 0.4);
            // Comes after the shade and outside the clip, so the large face keeps its colours and
            // may reach over the band's edges.
            motif_at(cv, kFaces[(index + v) % 8], is_white(pc(2)) ? main : pc(2), {256, a.y(256) - 2}, 42);
            break;
        }
    }
}

// Turns a one-based picture number into a zero-based index, so "7" gives 6. Signs, blanks and
// letters are refused, as are an empty text, 0 and numbers above count. name goes into the error
// message, because s may already have lost its prefix.
int parse_index(const std::string& s, int count, const std::string& name) {
    int v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') throw std::runtime_error("no bracelet drawing for " + name);
        v = v * 10 + (ch - '0');
    }
    if (s.empty() || v < 1 || v > count) throw std::runtime_error("no bracelet drawing for " + name);
    return v - 1;
}

}  // namespace

// The transforms apply from right to left: move the centre to the origin, enlarge, move back. A
// point at x ends up at 256 + 1.4 * (x - 256), and the centre stays where it is.
void draw_bracelet(Canvas& cv, const std::string& name) {
    cv.add("<g transform=\"translate(256 128) scale(" + kit::num(kScale) + ") translate(-256 -128)\">\n");
    // rfind with position 0 tests the start of the name only. The limits are 7 and 5 variants of
    // 11 designs, 77 and 55, and keep v inside the tables of the two drawing functions. "0_12"
    // becomes index 11, the second variant of the first design.
    if (name.rfind("0_", 0) == 0) draw_jewel(cv, parse_index(name.substr(2), 77, name));
    else draw_kid(cv, parse_index(name, 55, name));
    cv.add("</g>");
}

}  // namespace baker::decor
