// The nail patterns: one 742 x 742 tile per catalog item, painted onto the nail
// with a finger (pixels with alpha above 5 are copied), and its picker thumbnail
// on the shared swatch plate. Half the patterns are all-over prints with their
// own background; the others are motifs on a clear background that land on
// whatever colour the nail already has. Every tile wraps at its edges, since
// the painter repeats it and anchors it at the top (decorator) or the bottom
// (workshop) of the 310 x 718 nail canvas.
#include "families.h"
#include "pattern_kit.h"
#include "pattern_motifs.h"
#include "swatch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace baker {
namespace {

using kit::Rgb;
using pattern::kTile;
using pattern::cmd;
using pattern::n2;
using pattern::Pt;
using pattern::Tile;
namespace pal = pattern::pal;
namespace mo = pattern::motif;

constexpr double kPi = 3.14159265358979;

// The default t of 0.82 gives a strong tint; the patterns pass their own t, from 0.15 up to 0.74.
Rgb pale(Rgb c, double t = 0.82) { return kit::lighten(c, t); }
Rgb rgb(const char* hex) { return kit::parse_hex(hex); }

// ---- building blocks --------------------------------------------------------

struct Band {
    // Bands need not fill the period. What they leave open shows the background: in candy_stripes
    // the stretches from 0.46 to 0.58 and from 0.7 to 1 stay white.
    double from, to;  // fraction of one period
    Rgb colour;
    // Below 1 the stripe lets what lies under it show, which is how two crossing sets build extra
    // tones.
    double opacity = 1;
};

// Straight stripes along the whole-number wave vector (kx, ky): the stripe
// pattern then meets itself across every tile edge.
void stripes(Tile& t, int kx, int ky, const std::vector<Band>& bands, double phase = 0) {
    // A step of one tile along x moves the phase by exactly kx periods, and one along y by ky,
    // which is why both must be whole numbers. For (3, 3) the length is 4.243 and the period 742 /
    // 4.243 = 174.9. They must not both be 0, since len is a divisor.
    const double len = std::hypot(kx, ky), period = kTile / len;
    const double deg = std::atan2(ky, kx) * 180 / kPi;
    // Projects the four corners of the tile, widened by 20 on each side, onto the wave direction.
    // The smallest and largest results bound the stripes that can touch the tile at any angle.
    double lo = 1e9, hi = -1e9;
    for (double x : {-20.0, kTile + 20})
        for (double y : {-20.0, kTile + 20}) {
            const double u = (x * kx + y * ky) / len;
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
    std::string s = "<g transform=\"rotate(" + n2(deg) + ")\">";
    // One extra period is drawn before the lowest corner, so a phase between 0 and 1, which pushes
    // bands forward, leaves no bare strip. For (3, 3) the corners span about -0.16 to 6.16 periods
    // and m runs from -2 to 7.
    for (int m = static_cast<int>(std::floor(lo / period)) - 1; m <= static_cast<int>(std::ceil(hi / period)); ++m)
        for (const Band& b : bands) {
            // Stripes are plain upright rectangles in the rotated frame, so only x depends on the
            // band. The height from -1200 to 1200 outreaches the tile's diagonal of about 1049 at
            // any rotation.
            const double x0 = (m + b.from + phase) * period, w = (b.to - b.from) * period;
            s += "<rect x=\"" + n2(x0) + "\" y=\"-1200\" width=\"" + n2(w) + "\" height=\"2400\" fill=\"" +
                 kit::hex(b.colour) + "\"" + (b.opacity < 1 ? " opacity=\"" + n2(b.opacity) + "\"" : "") + "/>";
        }
    t.add(s + "</g>\n");
}

// A curve across the tile, y = f(x), sampled finely enough to look smooth.
std::vector<Pt> curve(const std::function<double(double)>& f, double x0 = -20, double x1 = kTile + 20, double step = 5) {
    std::vector<Pt> pts;
    // With the defaults the samples go from -20 to 760, so both ends of a curve, with their caps
    // and closing edges, fall outside the 742-wide tile. The 0.01 slack keeps a last sample that
    // rounding has pushed just past x1. The step must be positive or the loop does not end.
    for (double x = x0; x <= x1 + 0.01; x += step) pts.push_back({x, f(x)});
    return pts;
}

// Layered wavy bands: band j is filled from its curve downwards and the next
// band covers its lower part, so n bands per tile stack into a seamless print.
// `edge(j, x)` is band j's top edge minus j * height; colours cycle (their count
// must divide n).
void layered_bands(Tile& t, int n, const std::vector<Rgb>& colours, const std::function<double(int, double)>& edge,
                   const std::string& extra = "", double foam = 0) {
    const double h = kTile / n;
    // Two bands above the tile and two below it are drawn as well, because a wavy edge can dip
    // into the tile from a row outside it. Order matters: going downwards lets each band cover the
    // surplus of the one before.
    for (int j = -2; j <= n + 1; ++j) {
        // The added n keeps the index positive for rows above the tile, since % of a negative
        // number is negative in C++. With n = 8, row -1 becomes 7, so it has the same edge and
        // colour as the last row and the top seam matches the bottom one.
        const int k = ((j % n) + n) % n;
        auto top = curve([&](double x) { return j * h + edge(k, x); });
        std::vector<Pt> poly = top;
        // The fill reaches three band heights down, well past the next band's edge, so no gap
        // opens between two bands. This holds while the edge offsets stay smaller than a band; the
        // callers use at most 34 against heights of 61.8 or 92.75.
        poly.push_back({kTile + 20, j * h + 3 * h});
        poly.push_back({-20, j * h + 3 * h});
        const Rgb c = colours[static_cast<std::size_t>(k) % colours.size()];
        t.add("<path d=\"" + pattern::polyline(poly, true) + "\" fill=\"" + kit::hex(c) + "\"" + extra + "/>\n");
        // The foam line follows the band's own top edge and is drawn before the next band. At 0 or
        // less there is none.
        if (foam > 0)
            t.add("<path d=\"" + pattern::polyline(top, false) + "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"" +
                  n2(foam) + "\" stroke-linecap=\"round\" opacity=\"0.85\"/>\n");
    }
}

// Motifs scattered evenly over the tile. `pick(i)` returns the motif id for the
// i-th point (points come farthest-first, so early ones spread widest).
void scatter(Tile& t, int count, double size_lo, double size_hi, double turn,
             const std::function<std::string(int)>& pick, double offset_turn = 0) {
    // The points are drawn from the tile's generator before the sizes and turns. The sequence of
    // draws fixes the whole layout for a seed, so an added, removed or reordered draw changes
    // everything placed after it.
    const auto pts = pattern::spread(t.rng, count);
    for (int i = 0; i < count; ++i) {
        const double size = t.rng.range(size_lo, size_hi);
        const double deg = offset_turn + t.rng.range(-turn, turn);
        t.put(pick(i), pts[static_cast<std::size_t>(i)].x, pts[static_cast<std::size_t>(i)].y, size, deg);
    }
}

// Big motifs first, then smaller fillers in the gaps between them.
void scatter_two(Tile& t, int big, double big_lo, double big_hi, double big_turn, const std::function<std::string(int)>& big_pick,
                 int small, double small_lo, double small_hi, double small_turn,
                 const std::function<std::string(int)>& small_pick) {
    // Both groups come from one call, so the fillers are spaced against the big motifs too. Since
    // the points come farthest-first, the first `big` of them are the widest apart and suit the
    // large motifs.
    const auto pts = pattern::spread(t.rng, big + small);
    for (int i = 0; i < big + small; ++i) {
        const bool is_big = i < big;
        const double size = is_big ? t.rng.range(big_lo, big_hi) : t.rng.range(small_lo, small_hi);
        const double deg = is_big ? t.rng.range(-big_turn, big_turn) : t.rng.range(-small_turn, small_turn);
        // Fillers are counted from 0 again, so small_pick starts with its first id whatever the
        // number of big motifs.
        const std::string id = is_big ? big_pick(i) : small_pick(i - big);
        t.put(id, pts[static_cast<std::size_t>(i)].x, pts[static_cast<std::size_t>(i)].y, size, deg);
    }
}

template <class V>
std::function<std::string(int)> cycle(const V& ids) {
    // The list is copied into the returned function, because callers pass locals and even
    // temporaries that are gone by the time it runs. The list must not be empty, as its size is
    // the divisor. With 3 ids, point 7 gets id 1.
    return [ids](int i) { return ids[static_cast<std::size_t>(i) % ids.size()]; };
}

// Periodic wobble: a sum of whole-number sine waves across the tile.
struct Wobble {
    double a1 = 0, p1 = 0, a2 = 0, p2 = 0, a3 = 0, p3 = 0;
    static Wobble random(kit::Rng& r, double a1, double a2, double a3) {
        // Amplitudes are cut to 60-100% of a1 and 50-100% of a2 and a3, and phases span about one
        // full turn. The values stand in a braced list, which C++ evaluates from left to right, so
        // the six draws happen in a fixed order; a call with parentheses would not promise that.
        return {r.range(0.6, 1) * a1, r.range(0, 6.28), r.range(0.5, 1) * a2, r.range(0, 6.28), r.range(0.5, 1) * a3,
                r.range(0, 6.28)};
    }
    double operator()(double x) const {
        // The angle makes one full turn over the tile width, and the three sines run 1, 2 and 3
        // times in it. The value at x = 0 therefore equals the one at x = 742, and so do the
        // slopes.
        const double w = 2 * kPi * x / kTile;
        return a1 * std::sin(w + p1) + a2 * std::sin(2 * w + p2) + a3 * std::sin(3 * w + p3);
    }
};

// Draws a shape (given as a path around y offset 0) at every vertical copy that
// can reach the tile.
void vertical_copies(Tile& t, const std::string& d, const std::string& attrs, double reach_lo = -2, double reach_hi = 1) {
    // The defaults give the shifts -1484, -742, 0 and 742. Zebra and marble draw curves of the
    // form y = y0 + x + wobble, which drop by one tile height while crossing the tile. The curve
    // leaving the right edge at y0 + 742 + w(0) is continued by the copy shifted by 742, which
    // starts at that very height on the left edge.
    for (int m = static_cast<int>(reach_lo); m <= static_cast<int>(reach_hi); ++m)
        t.add("<path transform=\"translate(0 " + n2(m * kTile) + ")\" d=\"" + d + "\"" + attrs + "/>\n");
}

// The smile line of a french tip: shallow in the middle of the nail (tile x 155),
// sweeping down towards the side walls, never below row 180.
double smile(double x) {
    // s is 0 at x = 155 and 1 half a tile away, at x = 526. The line is at row 92 in the middle,
    // about row 150 at both sides of the 310-wide canvas (s = 0.37), and about row 176 at its
    // deepest, since tanh(2.2) is 0.976. The cosine has the period of the tile, so the line also
    // meets itself at the side edges.
    const double s = (1 - std::cos(2 * kPi * (x - 155) / kTile)) / 2;
    return 92 + 86 * std::tanh(2.2 * s);
}

// ---- the patterns -------------------------------------------------------------

void big_dots(Tile& t, bool) {
    // With no background call the print has only its motifs. build() uses base for the plate
    // behind the thumbnail and does not add it when it puts the tile together.
    t.base = pale(pal::pink, 0.72);
    t.rim = pal::hot;
    const auto d = mo::dot(t, pal::hot);
    for (const Pt& p : pattern::lattice(4, 4, true, 46, 50)) t.put(d, p.x, p.y, 108, 0, false, 55);
}

void candy_stripes(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::hot;
    t.background(pal::white);
    // The period is 174.9, so the wide stripe is about 70 pixels across and the pale one about 21.
    stripes(t, 3, 3, {{0, 0.4, pal::hot}, {0.4, 0.46, pal::white}, {0.58, 0.7, pale(pal::pink, 0.4)}});
}

void hearts(Tile& t, bool) {
    t.base = pale(pal::pink, 0.74);
    t.rim = pal::red;
    // Each call returns the id of one motif in one colour, and put() then refers to it by that id.
    // A variant is made once here and used for many points, rather than being made again at each
    // point.
    const std::vector<std::string> ids{mo::heart(t, pal::red), mo::heart(t, pal::hot), mo::heart(t, pal::pink)};
    scatter(t, 20, 92, 124, 22, cycle(ids));
}

void stars(Tile& t, bool) {
    t.base = pale(pal::lilac, 0.66);
    t.rim = pal::purple;
    const std::vector<std::string> big{mo::star(t, pal::yellow), mo::star(t, rgb("ffc21a"))};
    const std::vector<std::string> small{mo::sparkle(t, pal::white), mo::sparkle(t, pale(pal::yellow, 0.3))};
    // Two big ids over 18 points give nine stars of each yellow, and the twelve glints split six
    // and six.
    scatter_two(t, 18, 88, 122, 25, cycle(big), 12, 40, 54, 15, cycle(small));
}

void daisies(Tile& t, bool) {
    t.base = pale(pal::mint, 0.61);
    t.rim = pal::green;
    const std::vector<std::string> ids{mo::daisy(t, pal::white, pal::yellow), mo::daisy(t, pale(pal::pink, 0.45), pal::yellow, 8),
                                       mo::daisy(t, pal::white, pal::orange, 11)};
    scatter(t, 15, 125, 160, 30, cycle(ids));
}

void french_tip(Tile& t, bool rainbow) {
    t.thumb_scale = 0.5;  // the tip is a small part of the nail: show it larger in the picker
    // Here the bool chooses the rainbow tip and does not mean a sister, unlike in the recipes that
    // use it for recolouring.
    if (!rainbow) {
        t.base = rgb("ffc4da");
        t.rim = pal::pink;
        const std::string g = t.id();
        // The gradient is tied to tile coordinates and ends at row 180, just below the deepest
        // point of the smile line, so the shading follows the rows and not the shape's outline.
        t.def("<linearGradient id=\"" + g + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"180\">"
              "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"0.75\" stop-color=\"#fffafd\"/>"
              "<stop offset=\"1\" stop-color=\"#f6eaf4\"/></linearGradient>\n");
        auto edge = curve(smile);
        auto poly = edge;
        // The shape is closed 20 above the tile, so the white fills everything from the top edge
        // down to the smile line and the closing edge is out of sight.
        poly.push_back({kTile + 20, -20});
        poly.push_back({-20, -20});
        t.add("<path d=\"" + pattern::polyline(poly, true) + "\" fill=\"url(#" + g + ")\"/>\n");
        // Centred 3 above the line with a width of 5, the shadow lies inside the white tip instead
        // of spilling onto the clear part below it.
        t.add("<path d=\"" + pattern::polyline(curve([](double x) { return smile(x) - 3; }), false) +
              "\" fill=\"none\" stroke=\"#dcc3dc\" stroke-width=\"5\"/>\n");
        // A scaled copy of the smile line serves as the gloss: it runs at about row 32 in the
        // middle and sinks to about row 62 at its deepest.
        t.add("<path d=\"" + pattern::polyline(curve([](double x) { return smile(x) * 0.35; }), false) +
              "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"10\" opacity=\"0.9\"/>\n");
        return;
    }
    t.base = pale(pal::sky, 0.66);
    t.rim = pal::purple;
    const Rgb bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::sky, pal::purple};
    // Every colour is filled from above the tile down to (k + 1) / 6 of the smile depth, so the
    // deepest must be painted first and each shorter one covers its upper part. The other way
    // round, purple would hide all the rest. The visible bands are about 15 high at x = 155 and
    // about 29 at the deepest point.
    for (int k = 5; k >= 0; --k) {
        auto poly = curve([k](double x) { return smile(x) * (k + 1) / 6; });
        poly.push_back({kTile + 20, -20});
        poly.push_back({-20, -20});
        t.add("<path d=\"" + pattern::polyline(poly, true) + "\" fill=\"" + kit::hex(bands[k]) + "\"/>\n");
    }
    t.add("<path d=\"" + pattern::polyline(curve([](double x) { return smile(x) - 2; }), false) +
          "\" fill=\"none\" stroke=\"" + kit::hex(pattern::ink(pal::purple)) + "\" stroke-width=\"4\"/>\n");
}

void gingham(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::hot;
    t.background(pal::white);
    const Rgb c = pal::pink;
    // Seven periods of 106 give stripes 53 wide. Half-opaque sets crossing each other yield the
    // three tones of the cloth: bare white, one layer at 50%, and two layers that together cover
    // 75%.
    stripes(t, 7, 0, {{0, 0.5, c, 0.5}});
    stripes(t, 0, 7, {{0, 0.5, c, 0.5}});
}

void rainbow_stripes(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::purple;
    t.background(pal::white);
    const Rgb c[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::sky, pal::purple};
    std::vector<Band> b;
    // Each colour gives up 0.012 of the period at both ends, so the white background shows as a
    // seam between neighbours. With a period of 742 / 1.414 = 524.7 that seam is about 12.6 wide.
    // The first band runs from 0.012 to 0.155.
    for (int i = 0; i < 6; ++i) b.push_back({i / 6.0 + 0.012, (i + 1) / 6.0 - 0.012, c[i]});
    stripes(t, 1, 1, b);
}

void strawberries(Tile& t, bool) {
    t.base = pale(pal::pink, 0.71);
    t.rim = pal::red;
    const std::vector<std::string> ids{mo::strawberry(t)};
    scatter(t, 16, 108, 130, 28, cycle(ids));
}

// Leopard rosettes: broken rings of dark spots around a deeper centre.
void leopard(Tile& t, bool) {
    t.opaque = true;
    const Rgb bg = rgb("ffc8e6"), centre = rgb("ff8fcf"), spot = rgb("6b2d62");
    t.rim = spot;
    t.background(bg);
    const auto pts = pattern::spread(t.rng, 24);
    // The rosettes are built one by one as raw shapes rather than as shared motifs, so no two need
    // look alike. Each is drawn around 0, 0 and moved to its point by put_raw().
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const double r = t.rng.range(30, 42);
        std::string s = "<path d=\"" + pattern::blob(t.rng, 0, 0, r * 0.8, 0.3, 7) + "\" fill=\"" + kit::hex(centre) + "\"/>";
        // The ring: a few thick spots lying along it, with gaps between them.
        const int parts = 3 + t.rng.below(3);
        const double a0 = t.rng.range(0, 6.28);
        for (int k = 0; k < parts; ++k) {
            // The spots start at a random angle and sit at even steps round the ring. A shift of
            // up to 15% of a step and a change of up to 8% in radius break the regularity without
            // letting them change places.
            const double a = a0 + (k + t.rng.range(-0.15, 0.15)) * 2 * kPi / parts, rr = r * t.rng.range(0.92, 1.08);
            // Dividing by the number of spots keeps the ring from closing: at r = 36 three spots
            // get a length of 28.8 to 43.2, five only 17.3 to 25.9.
            const double len = r * t.rng.range(2.4, 3.6) / parts;
            // The angle is turned into degrees for SVG, and the extra 90 points the spot's own x
            // axis along the ring instead of outwards.
            s += "<path transform=\"translate(" + n2(rr * std::cos(a)) + " " + n2(rr * std::sin(a)) + ") rotate(" +
                 n2(a * 180 / kPi + 90) + ")\" d=\"" + pattern::blob(t.rng, 0, 0, len, 0.25, 7, t.rng.range(0.38, 0.55)) +
                 "\" fill=\"" + kit::hex(spot) + "\"/>";
        }
        t.put_raw("<g>" + s + "</g>", pts[i].x, pts[i].y, r * 1.6);
    }
    // Little single spots in the gaps.
    for (const Pt& p : pattern::spread(t.rng, 22))
        t.put_raw("<path d=\"" + pattern::blob(t.rng, 0, 0, t.rng.range(6, 10), 0.3, 6) + "\" fill=\"" + kit::hex(spot) + "\"/>",
                  p.x, p.y, 14);
}

void waves(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("2a8fd6");
    // The four colours go through the eight bands twice, so the last band is followed by the first
    // colour again when the tile repeats.
    const std::vector<Rgb> c{pal::turquoise, pal::sky, rgb("c8f1ff"), rgb("3aa7e8")};
    layered_bands(t, 8, c, [](int, double x) {
        // Three waves, and six of the weaker second sine, fit the tile width exactly. The band
        // number is ignored, so all crests run parallel. The offset stays within 31, a third of
        // the 92.75 band height.
        const double w = 2 * kPi * 3 * x / kTile;
        return 22 * std::sin(w) + 9 * std::sin(2 * w + 0.9);
    }, "", 5);
}

void butterflies(Tile& t, bool sister) {
    // The sister flag alters colours only. The number and order of random draws stay the same, so
    // the sister keeps the layout of its base, which build() then mirrors.
    const Rgb wing = sister ? pal::turquoise : pal::pink, wing2 = sister ? pal::sky : pal::lilac;
    const Rgb spot = sister ? pal::purple : pal::yellow;
    t.base = sister ? pale(pal::sky, 0.71) : pale(pal::lilac, 0.71);
    t.rim = sister ? rgb("2aa8c8") : pal::hot;
    const std::vector<std::string> ids{mo::butterfly(t, wing, spot), mo::butterfly(t, wing2, pale(spot, 0.2))};
    scatter_two(t, 12, 125, 150, 30, cycle(ids), 8, 34, 44, 0,
                cycle(std::vector<std::string>{mo::dot(t, kit::lighten(spot, 0.2), false)}));
}

void zebra(Tile& t, bool sister) {
    t.opaque = true;
    const Rgb bg = sister ? rgb("cdf7e6") : pal::white, ink = sister ? rgb("1f9c8f") : rgb("7a3fd0");
    t.rim = ink;
    t.background(bg);
    // Stripes share one sway so they run side by side, each with a little
    // wobble of its own, and pinch to points where they break.
    const int n = 7;
    // The third amplitude is 0, so the shared sway has only the two slower waves. The finer
    // movement comes from each stripe's own wobble.
    const Wobble sway = Wobble::random(t.rng, 30, 12, 0);
    for (int j = 0; j < n; ++j) {
        const Wobble own = Wobble::random(t.rng, 14, 10, 7);
        const double thick = t.rng.range(22, 32), ph = t.rng.range(0, 6.28), ph2 = t.rng.range(0, 6.28);
        // This is how many times the width swings across the tile, 2 or 3. It must be whole, or a
        // stripe would have different widths at the left and right edges.
        const int breaks = 2 + t.rng.below(2);
        // The stripes start 106 apart, and the jitter of up to 15% moves each by at most 15.9.
        const double y0 = (j + t.rng.range(-0.15, 0.15)) * kTile / n;
        const auto half = [&](double x) {
            const double w = 2 * kPi * x / kTile;
            // v runs from -0.1 to 1.1 at the extremes. Clamping to 0 makes the stripe vanish
            // there, which is the break. The clamp must come before pow(), which gives NaN for a
            // negative base with a fractional exponent.
            const double v = 0.5 + 0.5 * std::sin(breaks * w + ph) * 0.8 + 0.2 * std::sin((breaks + 3) * w + ph2);
            return thick * std::pow(std::clamp(v, 0.0, 1.0), 0.8);
        };
        // The added x tilts the stripe to 45 degrees, so one tile to the right is also one tile
        // down and vertical copies are enough to close the pattern on all four edges.
        auto top = curve([&](double x) { return y0 + x + sway(x) + own(x) - half(x); });
        auto bottom = curve([&](double x) { return y0 + x + sway(x) + own(x) + half(x); });
        // The outline runs right along the top and must come back leftwards along the bottom.
        // Joined without the reversal, the two edges would cross and fill a twisted shape.
        std::reverse(bottom.begin(), bottom.end());
        top.insert(top.end(), bottom.begin(), bottom.end());
        vertical_copies(t, pattern::polyline(top, true), " fill=\"" + kit::hex(ink) + "\"");
    }
}

void confetti(Tile& t, bool) {
    t.base = pale(pal::lilac, 0.71);
    t.rim = pal::purple;
    std::vector<std::string> ids;
    for (Rgb c : {pal::hot, pal::turquoise, pal::yellow, pal::purple, pal::sky, pal::coral, pal::mint})
        ids.push_back(mo::dot(t, c, false));
    scatter(t, 64, 30, 52, 0, cycle(ids));
}

void clouds(Tile& t, bool sister) {
    t.opaque = true;
    const Rgb sky = sister ? rgb("f7c2ea") : rgb("96d6ff");
    t.rim = sister ? pal::hot : rgb("3d9ee0");
    t.background(sky);
    // The specks are added before the motifs, so clouds and rainbows are painted over them and not
    // dotted by them.
    for (const Pt& p : pattern::spread(t.rng, 30))
        t.put_raw("<circle r=\"" + n2(t.rng.range(4, 7)) + "\" fill=\"#fff\" opacity=\"0.6\"/>", p.x, p.y, 8);
    const auto c = mo::cloud(t), r = mo::rainbow(t);
    // Even points get a cloud and odd ones a rainbow, six of each.
    scatter(t, 12, 120, 160, 8, [&](int i) { return i % 2 ? r : c; });
}

void bows(Tile& t, bool sister) {
    const Rgb c = sister ? pal::turquoise : pal::hot;
    t.base = sister ? pale(pal::mint, 0.66) : pale(pal::pink, 0.71);
    t.rim = c;
    const auto b = mo::bow(t, c), d = mo::dot(t, sister ? pal::sky : pal::pink, false);
    scatter_two(t, 12, 125, 145, 18, [&](int) { return b; }, 10, 30, 40, 0, [&](int) { return d; });
}

void cherry_pattern(Tile& t, bool) {
    t.base = pale(pal::pink, 0.74);
    t.rim = pal::red;
    const auto c = mo::cherries(t, pal::red);
    scatter(t, 16, 112, 132, 25, [&](int) { return c; });
}

void paws(Tile& t, bool) {
    t.base = pale(pal::pink, 0.72);
    t.rim = pal::purple;
    const std::vector<std::string> ids{mo::paw(t, pal::purple), mo::paw(t, pal::hot)};
    scatter(t, 18, 92, 112, 35, cycle(ids));
}

void unicorns(Tile& t, bool) {
    t.base = pale(pal::lilac, 0.68);
    t.rim = pal::purple;
    const auto h = mo::unicorn_horn(t);
    const std::vector<std::string> small{mo::sparkle(t, pal::hot), mo::sparkle(t, pal::sky), mo::star(t, pal::yellow)};
    scatter_two(t, 12, 150, 175, 18, [&](int) { return h; }, 12, 42, 56, 20, cycle(small));
}

void night(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::navy;
    t.background(pal::navy);
    // The faint stars go in first and so lie beneath the moons and the larger stars.
    for (const Pt& p : pattern::spread(t.rng, 46))
        t.put_raw("<circle r=\"" + n2(t.rng.range(2, 4.5)) + "\" fill=\"#fff\" opacity=\"0.85\"/>", p.x, p.y, 6);
    const auto m = mo::moon(t, pal::yellow);
    const std::vector<std::string> small{mo::star(t, pal::yellow), mo::sparkle(t, pal::white), mo::star(t, pale(pal::yellow, 0.5))};
    scatter_two(t, 8, 120, 140, 20, [&](int) { return m; }, 14, 44, 60, 20, cycle(small));
}

void snowflakes(Tile& t, bool) {
    t.base = pale(pal::sky, 0.68);
    t.rim = rgb("3d9ee0");
    const std::vector<std::string> ids{mo::snowflake(t, pal::sky), mo::snowflake(t, pal::lilac), mo::snowflake(t, pal::turquoise)};
    scatter(t, 18, 90, 140, 30, cycle(ids));
}

void marble(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("d47aa8");
    t.background(rgb("fff4f9"));
    // Broad soft clouds of colour, then fine veins, all flowing at 45 degrees.
    const Rgb soft[] = {pal::lilac, pal::pink, rgb("ffd6ea"), pal::lilac, rgb("c8e8ff")};
    // Five broad bands start 148.4 apart, shifted by up to 40 either way. Widths of 40 to 90 at
    // 32% opacity let them overlap and blend. This count must match the entries of soft.
    for (int j = 0; j < 5; ++j) {
        const Wobble w = Wobble::random(t.rng, 60, 40, 22);
        const double y0 = j * kTile / 5 + t.rng.range(-40, 40);
        const std::string d = pattern::polyline(curve([&](double x) { return y0 + x + w(x); }), false);
        // The stroke width is drawn once, into the text that all the copies share. Were it drawn
        // per copy, a band would change its width where it passes from one tile edge to the
        // opposite one.
        vertical_copies(t, d, " fill=\"none\" stroke=\"" + kit::hex(soft[j]) + "\" stroke-width=\"" + n2(t.rng.range(40, 90)) +
                                  "\" stroke-linecap=\"round\" opacity=\"0.32\"");
    }
    for (int j = 0; j < 8; ++j) {
        const Wobble w = Wobble::random(t.rng, 70, 48, 30);
        const double y0 = j * kTile / 8 + t.rng.range(-30, 30);
        const std::string d = pattern::polyline(curve([&](double x) { return y0 + x + w(x); }), false);
        // Veins 3 and 7 are gold. Both are odd, so gold comes only in the thin form, 2.5 wide at
        // 55% opacity; the even veins are rose, 5 wide at 70%.
        const bool gold = j % 4 == 3;
        vertical_copies(t, d, " fill=\"none\" stroke=\"" + (gold ? std::string("#f2c46a") : std::string("#c9699e")) +
                                  "\" stroke-width=\"" + n2(j % 2 ? 2.5 : 5) + "\" stroke-linecap=\"round\" opacity=\"" +
                                  (j % 2 ? "0.55" : "0.7") + "\"");
    }
}

// The three colours run once from row 0 to row 742 and do not return to the first. One tile is
// taller than the 718-row nail canvas, so a nail shows a single sweep, whether the tile is
// anchored at the top or at the bottom.
void ombre(Tile& t, Rgb top, Rgb mid, Rgb bottom, Rgb rim) {
    t.opaque = true;
    t.rim = rim;
    const std::string g = t.id();
    t.def("<linearGradient id=\"" + g + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" + n2(kTile) + "\">"
          "<stop offset=\"0\" stop-color=\"" + kit::hex(top) + "\"/><stop offset=\"0.5\" stop-color=\"" + kit::hex(mid) +
          "\"/><stop offset=\"1\" stop-color=\"" + kit::hex(bottom) + "\"/></linearGradient>\n");
    t.add("<rect x=\"-10\" y=\"0\" width=\"" + n2(kTile + 20) + "\" height=\"" + n2(kTile) + "\" fill=\"url(#" + g + ")\"/>\n");
    // A light shimmer of tiny glints so it reads as polish, not a flat fill.
    for (const Pt& p : pattern::spread(t.rng, 70))
        t.put_raw("<circle r=\"" + n2(t.rng.range(2, 4.5)) + "\" fill=\"#fff\" opacity=\"" + n2(t.rng.range(0.35, 0.7)) + "\"/>",
                  p.x, p.y, 6);
}

void notes_pattern(Tile& t, bool) {
    t.base = pale(pal::yellow, 0.64);
    t.rim = pal::purple;
    const std::vector<std::string> ids{mo::notes(t, pal::purple), mo::notes(t, pal::hot), mo::notes(t, pal::turquoise)};
    scatter(t, 18, 100, 120, 20, cycle(ids));
}

void lollipops(Tile& t, bool) {
    t.base = pale(pal::sky, 0.71);
    t.rim = pal::hot;
    const std::vector<std::string> ids{mo::lollipop(t, pal::hot, pal::white), mo::lollipop(t, pal::turquoise, pal::yellow),
                                       mo::lollipop(t, pal::yellow, pal::coral), mo::lollipop(t, pal::purple, pal::pink)};
    scatter(t, 15, 125, 145, 25, cycle(ids));
}

void honeycomb(Tile& t, bool) {
    t.opaque = true;
    const Rgb gap = rgb("e99a1f"), cell = pal::yellow;
    t.rim = gap;
    t.background(gap);
    // Odd rows are shifted by half a cell, so ny must be even for row 8 to sit like row 0. Seven
    // columns are 106 wide and eight rows 92.75 apart.
    const int nx = 7, ny = 8;
    const double w = kTile / nx, h = kTile / ny;
    // Pointy-top cells: neighbours in a row touch along vertical sides, rows sit
    // 1.5 vertex radii apart; each cell is inset to leave a honey-dark seam.
    const double hw = w / 2 * 0.9, r = h / 1.5 * 0.9;
    const std::string shape = pattern::polyline({{0, -r}, {hw, -r / 2}, {hw, r / 2}, {0, r}, {-hw, r / 2}, {-hw, -r / 2}}, true);
    // A ring of cells outside the tile is drawn too, so that cells cut by an edge appear in part
    // on both sides of it.
    for (int j = -1; j <= ny; ++j)
        for (int i = -1; i <= nx; ++i) {
            // The doubled modulo makes row -1 count as odd; plain -1 % 2 is -1 in C++.
            const double x = (i + (((j % 2) + 2) % 2 ? 0.5 : 0)) * w, y = j * h;
            const int ii = ((i % nx) + nx) % nx, jj = ((j % ny) + ny) % ny;  // cell colours repeat with the tile
            // In every row exactly one of the seven columns passes this test, because 3 * ii takes
            // each remainder of 7 once. Row 0 has its pale cell in column 0, row 1 in column 3 (9
            // + 5 = 14) and row 2 in column 6 (18 + 10 = 28).
            const bool pale_cell = (ii * 3 + jj * 5) % 7 == 0;
            const Rgb c = pale_cell ? rgb("fff1a8") : cell;
            t.add("<g transform=\"translate(" + n2(x) + " " + n2(y) + ")\"><path d=\"" + shape + "\" fill=\"" + t.shade(c) +
                  "\" stroke=\"" + kit::hex(kit::darken(gap, 0.1)) + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>"
                  "<ellipse cx=\"-14\" cy=\"-20\" rx=\"12\" ry=\"6\" transform=\"rotate(-30 -14 -20)\" fill=\"#fff\" opacity=\"0.55\"/></g>\n");
        }
}

void argyle(Tile& t, bool) {
    t.opaque = true;
    const Rgb a = pal::lilac, b = pal::pink;
    t.rim = pal::purple;
    t.background(a);
    const double w = kTile / 4, h = kTile / 3;
    std::string stitch;
    for (int j = -1; j <= 3; ++j)
        for (int i = -1; i <= 4; ++i) {
            const double cx = i * w + w / 2, cy = j * h + h / 2;
            // The diamond fills its 185.5 x 247.3 cell from side to side and touches its
            // neighbours only at the tips. The background left between them forms the diamonds of
            // the other colour, centred on the cell corners.
            t.add("<path d=\"M" + n2(cx) + " " + n2(cy - h / 2) + "L" + n2(cx + w / 2) + " " + n2(cy) + "L" + n2(cx) + " " +
                  n2(cy + h / 2) + "L" + n2(cx - w / 2) + " " + n2(cy) + "Z\" fill=\"" + kit::hex(b) + "\"/>\n");
            // Diamonds of the first colour get a smaller inset diamond.
            const double ix = i * w, iy = j * h;
            // Quarter-cell reaches make the inset diamond half the size of the one it sits in,
            // with the same slopes.
            t.add("<path d=\"M" + n2(ix) + " " + n2(iy - h / 4) + "L" + n2(ix + w / 4) + " " + n2(iy) + "L" + n2(ix) + " " +
                  n2(iy + h / 4) + "L" + n2(ix - w / 4) + " " + n2(iy) + "Z\" fill=\"" + kit::hex(pale(pal::purple, 0.15)) + "\"/>\n");
            // White stitches along the diamond's edges.
            const Pt v[4] = {{cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}};
            for (int e = 0; e < 4; ++e)
                for (int q = 0; q < 4; ++q) {
                    // Each edge is split into four parts, with a dash from 20% to 60% of each. The
                    // first dash covers 0.05 to 0.15 of the edge, about 15 of its 155 pixels, and
                    // the bare stretches around the dashes keep them apart at the corners.
                    const double u0 = (q + 0.2) / 4, u1 = (q + 0.6) / 4;
                    const Pt p = v[e], n = v[(e + 1) % 4];
                    stitch += cmd("M", p.x + (n.x - p.x) * u0, p.y + (n.y - p.y) * u0) + "L" +
                              n2(p.x + (n.x - p.x) * u1) + " " + n2(p.y + (n.y - p.y) * u1);
                }
        }
    // The stitches of all the diamonds are collected in one path and added last, so that no
    // diamond drawn later covers a neighbour's stitches.
    t.add("<path d=\"" + stitch + "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"5\" stroke-linecap=\"round\"/>\n");
}

void tartan(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::purple;
    t.background(rgb("ff9bd0"));
    const std::vector<Band> sett{{0, 0.24, pal::purple, 0.45}, {0.34, 0.4, pal::white, 0.6}, {0.52, 0.7, pal::hot, 0.35},
                                 {0.8, 0.83, pal::yellow, 0.85}};
    // The same bands cross in both directions with a period of 371. All are translucent, so every
    // crossing mixes its two colours, and the yellow thread is about 11 wide.
    stripes(t, 2, 0, sett);
    stripes(t, 0, 2, sett);
}

void cow(Tile& t, bool) {
    t.opaque = true;
    const Rgb spot = rgb("4a2f4c");
    t.rim = spot;
    t.background(pal::white);
    for (const Pt& p : pattern::spread(t.rng, 10)) {
        const double r = t.rng.range(55, 85);
        t.put_raw("<path d=\"" + pattern::blob(t.rng, 0, 0, r, 0.32, 9, t.rng.range(0.75, 1)) + "\" fill=\"" + kit::hex(spot) + "\"/>",
                  p.x, p.y, r * 1.45);
    }
    // The pink patches have their own set of points and are added after the dark ones, so they lie
    // on top where the two meet.
    for (const Pt& p : pattern::spread(t.rng, 6)) {
        const double r = t.rng.range(16, 24);
        t.put_raw("<path d=\"" + pattern::blob(t.rng, 0, 0, r, 0.3, 7) + "\" fill=\"" + kit::hex(pal::pink) + "\"/>", p.x, p.y, r * 1.4);
    }
}

void lemons(Tile& t, bool) {
    t.base = pale(pal::sky, 0.66);
    t.rim = rgb("e7b900");
    const auto l = mo::lemon(t);
    scatter(t, 16, 110, 130, 60, [&](int) { return l; });
}

void small_dots(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("37b98a");
    t.background(pal::mint);
    const auto d = mo::dot(t, pal::white, false);
    for (const Pt& p : pattern::lattice(7, 10, true, 20, 20)) t.put(d, p.x, p.y, 44, 0, false, 50);
}

void checks(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::purple;
    t.background(pal::white);
    // The count must be even: column 8 of one tile is column 0 of the next, and an odd count would
    // put two squares of one colour side by side at the seam.
    const int n = 8;
    const double s = kTile / n;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            if ((i + j) % 2)
                t.add("<rect x=\"" + n2(i * s) + "\" y=\"" + n2(j * s) + "\" width=\"" + n2(s) + "\" height=\"" + n2(s) +
                      "\" fill=\"" + kit::hex(pal::lilac) + "\"/>\n");
    const auto hrt = mo::heart(t, pal::white);
    // The hearts get a pass of their own after all the squares, centred on the coloured ones by
    // the same parity test.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            if ((i + j) % 2) t.put(hrt, (i + 0.5) * s, (j + 0.5) * s, 44, 0, false, 50);
}

void blossoms(Tile& t, bool) {
    t.base = pale(pal::sky, 0.71);
    t.rim = pal::hot;
    const std::vector<std::string> ids{mo::blossom(t, rgb("ffa6d2")), mo::blossom(t, rgb("ffd0e8")), mo::blossom(t, pal::pink)};
    scatter(t, 18, 95, 135, 180, cycle(ids));
}

void retro_flowers(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::coral;
    t.background(pal::coral);
    const std::vector<std::string> ids{mo::retro_flower(t, pal::white, pal::yellow), mo::retro_flower(t, pale(pal::pink, 0.4), pal::orange),
                                       mo::retro_flower(t, pal::yellow, pal::hot)};
    scatter_two(t, 11, 150, 185, 30, cycle(ids), 10, 30, 40, 0,
                cycle(std::vector<std::string>{mo::dot(t, pale(pal::coral, 0.5), false)}));
}

void watermelons(Tile& t, bool) {
    t.base = pale(pal::mint, 0.68);
    t.rim = rgb("3fae5a");
    const auto w = mo::watermelon(t, rgb("ff5b7f"));
    scatter(t, 16, 120, 140, 40, [&](int) { return w; });
}

void cupcakes(Tile& t, bool) {
    t.base = pale(pal::yellow, 0.66);
    t.rim = pal::hot;
    const std::vector<std::string> ids{mo::cupcake(t, pal::sky, pal::pink), mo::cupcake(t, pal::mint, pal::white),
                                       mo::cupcake(t, pal::lilac, rgb("ffe08a"))};
    scatter(t, 15, 120, 140, 14, cycle(ids));
}

void chevrons(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::hot;
    const std::vector<Rgb> c{pal::hot, pal::white, pal::turquoise, pal::white};
    layered_bands(t, 8, c, [](int, double x) {
        // Five zigzags, each 148.4 wide, cross the tile. The added 10 keeps the argument positive
        // for the samples left of the tile, as fmod() of a negative number is negative. u = 0
        // gives +34 and u = 0.5 gives -34, with straight lines between.
        const double u = std::fmod(x * 5 / kTile + 10, 1.0);
        return 34 * (std::abs(u - 0.5) * 4 - 1);
    });
}

void scales(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("4aa6c8");
    t.background(pal::turquoise);
    // Fourteen rows suit both repeats at once: the half-cell shift returns every 2 rows and the
    // colours every 7. Another count could break one of them at the seam.
    const int nx = 7, ny = 14;
    // The radius is 59.36 against a half spacing of 53, so neighbours in a row overlap and leave
    // no holes.
    const double w = kTile / nx, h = kTile / ny, r = w * 0.56;
    std::vector<std::string> grads;
    for (int k = 0; k < 7; ++k) {
        // The cosine carries the mix from turquoise towards lilac and back. It is 0 at k = 0,
        // about 0.95 at k = 3 and 4, and 0.19 at both k = 1 and k = 6, so the step from row 6 to
        // row 7 is as small as the others.
        const double u = 0.5 - 0.5 * std::cos(2 * kPi * k / 7);
        const Rgb c = kit::mix(pal::turquoise, pal::lilac, u);
        const std::string g = t.id();
        t.def("<radialGradient id=\"" + g + "\" cx=\"0.5\" cy=\"0.85\" r=\"0.75\">"
              "<stop offset=\"0\" stop-color=\"" + kit::hex(kit::lighten(c, 0.55)) + "\"/>"
              "<stop offset=\"1\" stop-color=\"" + kit::hex(kit::darken(c, 0.05)) + "\"/></radialGradient>\n");
        grads.push_back(g);
    }
    // Rows go from top to bottom, each covering the lower part of the one before. Row 15 is needed
    // although its centre is at 795: its top reaches up to 735.6, inside the tile, just as row 1
    // reaches above row 0 of the tile.
    for (int j = -2; j <= ny + 1; ++j) {
        const int k = ((j % 7) + 7) % 7;
        const Rgb c = kit::mix(pal::turquoise, pal::lilac, 0.5 - 0.5 * std::cos(2 * kPi * k / 7));
        for (int i = -1; i <= nx; ++i) {
            const double x = (i + (((j % 2) + 2) % 2 ? 0.5 : 0)) * w, y = j * h;
            t.add("<circle cx=\"" + n2(x) + "\" cy=\"" + n2(y) + "\" r=\"" + n2(r) + "\" fill=\"url(#" + grads[k] + ")\" stroke=\"" +
                  kit::hex(pattern::ink(c)) + "\" stroke-width=\"3\"/>"
                  "<path d=\"M" + n2(x - r * 0.55) + " " + n2(y + r * 0.62) + " Q" + n2(x) + " " + n2(y + r * 0.9) + " " +
                  n2(x + r * 0.55) + " " + n2(y + r * 0.62) + "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"3.5\" stroke-linecap=\"round\" opacity=\"0.7\"/>\n");
        }
    }
}

void star_confetti(Tile& t, bool) {
    t.base = pale(pal::sky, 0.71);
    t.rim = pal::purple;
    std::vector<std::string> ids;
    for (Rgb c : {pal::hot, pal::yellow, pal::turquoise, pal::purple, pal::coral, pal::sky}) ids.push_back(mo::star(t, c));
    scatter(t, 40, 52, 76, 180, cycle(ids));
}

void ice_creams(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("37b98a");
    t.background(rgb("c6f4de"));
    for (const Pt& p : pattern::lattice(7, 8, true, 30, 40))
        t.put_raw("<circle r=\"7\" fill=\"#fff\"/>", p.x, p.y, 8);
    const std::vector<std::string> ids{mo::ice_cream(t, pal::pink, rgb("fff3d6")), mo::ice_cream(t, rgb("b78a6a"), pal::pink),
                                       mo::ice_cream(t, pal::lilac, pal::mint)};
    scatter(t, 12, 135, 150, 15, cycle(ids));
}

void donuts(Tile& t, bool) {
    t.base = pale(pal::sky, 0.68);
    t.rim = pal::hot;
    const std::vector<std::string> ids{mo::donut(t, pal::pink), mo::donut(t, rgb("8a5a44")), mo::donut(t, pal::mint),
                                       mo::donut(t, pal::lilac)};
    scatter(t, 16, 112, 132, 180, cycle(ids));
}

void sprinkles(Tile& t, bool) {
    t.base = pale(pal::pink, 0.74);
    t.rim = pal::hot;
    std::vector<std::string> ids;
    for (Rgb c : {pal::hot, pal::yellow, pal::turquoise, pal::purple, pal::sky, pal::coral, pal::white})
        ids.push_back(mo::sprinkle(t, c));
    scatter(t, 62, 96, 108, 180, cycle(ids));
}

void heart_grid(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::hot;
    t.background(pal::pink);
    const auto a = mo::heart(t, pal::white), b = mo::heart(t, pal::red);
    int k = 0;
    // k / 6 is the row number, which relies on the lattice giving its points in runs of six.
    // Points 0-5 are white, 6-11 red, and so on. With eight rows the alternation also holds where
    // the tile repeats.
    for (const Pt& p : pattern::lattice(6, 8, true, 30, 40)) t.put((k++ / 6) % 2 ? b : a, p.x, p.y, 64);
}

void bubbles(Tile& t, bool) {
    t.base = pale(pal::turquoise, 0.68);
    t.rim = rgb("2aa8c8");
    const std::vector<std::string> ids{mo::bubble(t, pal::sky), mo::bubble(t, pal::lilac), mo::bubble(t, pal::turquoise)};
    const auto pts = pattern::spread(t.rng, 20);
    // The first seven points are the widest apart, so they get the large bubbles and the other
    // thirteen get the small ones.
    for (std::size_t i = 0; i < pts.size(); ++i)
        t.put(ids[i % 3], pts[i].x, pts[i].y, i < 7 ? t.rng.range(120, 145) : t.rng.range(64, 90), t.rng.range(-20, 20), false, 55);
}

void citrus_slices(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::orange;
    t.background(rgb("fff3b8"));
    const std::vector<std::string> ids{mo::citrus(t, pal::orange, rgb("ffb54a")), mo::citrus(t, rgb("7ccf4e"), rgb("b8ec7a")),
                                       mo::citrus(t, rgb("ff6f8a"), rgb("ffa0b0"))};
    scatter(t, 15, 110, 140, 180, cycle(ids));
}

void leaves(Tile& t, bool) {
    t.base = pale(pal::yellow, 0.68);
    t.rim = rgb("3fae5a");
    const std::vector<std::string> ids{mo::leaf(t, pal::green), mo::leaf(t, rgb("2fbf9e")), mo::leaf(t, rgb("9fdc5a"))};
    scatter(t, 18, 110, 140, 180, cycle(ids));
}

void wavy_rainbow(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::purple;
    const std::vector<Rgb> c{rgb("ff9aa8"), rgb("ffc58a"), rgb("fff08a"), rgb("a8f0b0"), rgb("9ad8ff"), rgb("cfb0ff")};
    // Twelve bands of 61.8 take the six colours twice. The waves move each edge by at most 24, so
    // no band is hidden by the next.
    layered_bands(t, 12, c, [](int, double x) { return 24 * std::sin(2 * kPi * 2 * x / kTile); });
}

void awning(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("37b98a");
    t.background(pal::white);
    // The last band ends where the next period's mint begins, so together with the one at 0.5 it
    // edges every mint stripe on both sides. The mint is 53 wide and each edging about 6.
    stripes(t, 7, 0, {{0, 0.5, pal::mint}, {0.5, 0.56, pale(pal::lilac, 0.2)}, {0.7, 0.8, pale(pal::pink, 0.3)},
                      {0.94, 1.0, pale(pal::lilac, 0.2)}});
}

void planets(Tile& t, bool) {
    t.base = pale(pal::lilac, 0.66);
    t.rim = pal::navy;
    const std::vector<std::string> big{mo::planet(t, pal::coral, pal::yellow), mo::planet(t, pal::turquoise, pal::pink),
                                       mo::planet(t, pal::purple, pal::mint)};
    const std::vector<std::string> small{mo::star(t, pal::yellow), mo::sparkle(t, pal::hot), mo::dot(t, pal::sky, false)};
    scatter_two(t, 11, 125, 145, 20, cycle(big), 12, 36, 52, 20, cycle(small));
}

void galaxy(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("2a1f5e");
    t.background(rgb("2a1f5e"));
    const Rgb neb[] = {pal::hot, pal::purple, pal::sky, pal::turquoise, pal::pink};
    std::vector<std::string> grads;
    for (const Rgb& c : neb) {
        const std::string g = t.id();
        // The opacity falls to 0 at the rim, so overlapping clouds melt into one another and no
        // ellipse shows an outline.
        t.def("<radialGradient id=\"" + g + "\"><stop offset=\"0\" stop-color=\"" + kit::hex(c) + "\" stop-opacity=\"0.6\"/>"
              "<stop offset=\"1\" stop-color=\"" + kit::hex(c) + "\" stop-opacity=\"0\"/></radialGradient>\n");
        grads.push_back(g);
    }
    const auto pts = pattern::spread(t.rng, 12);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const double rx = t.rng.range(140, 220), ry = rx * t.rng.range(0.5, 0.8);
        // The 5 is the number of gradients made above and must change along with neb.
        t.put_raw("<ellipse rx=\"" + n2(rx) + "\" ry=\"" + n2(ry) + "\" transform=\"rotate(-40)\" fill=\"url(#" + grads[i % 5] + ")\"/>",
                  pts[i].x, pts[i].y, rx);
    }
    for (const Pt& p : pattern::spread(t.rng, 90))
        t.put_raw("<circle r=\"" + n2(t.rng.range(1.5, 3.5)) + "\" fill=\"#fff\" opacity=\"" + n2(t.rng.range(0.5, 1)) + "\"/>",
                  p.x, p.y, 5);
    const std::vector<std::string> tw{mo::sparkle(t, pal::white), mo::sparkle(t, pale(pal::yellow, 0.4))};
    scatter(t, 12, 40, 66, 0, cycle(tw));
}

void crowns(Tile& t, bool) {
    t.base = pale(pal::pink, 0.72);
    t.rim = rgb("e0a020");
    const auto c = mo::crown(t);
    const std::vector<std::string> small{mo::gem(t, pal::hot), mo::sparkle(t, pal::lilac), mo::gem(t, pal::turquoise)};
    scatter_two(t, 13, 115, 135, 18, [&](int) { return c; }, 10, 40, 52, 20, cycle(small));
}

void mushrooms(Tile& t, bool) {
    t.base = pale(pal::mint, 0.68);
    t.rim = pal::red;
    const auto m = mo::mushroom(t);
    const std::vector<std::string> small{mo::leaf(t, pal::green)};
    scatter_two(t, 14, 112, 132, 15, [&](int) { return m; }, 9, 44, 54, 60, cycle(small));
}

void triangles(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::purple;
    t.background(pal::white);
    const int nx = 7, ny = 8;
    const double w = kTile / nx, h = kTile / ny;
    const Rgb c[] = {pal::pink, pal::lilac, pal::mint, pal::sky, pal::yellow, pal::coral, pale(pal::pink, 0.5)};
    // One random colour index for each of the 112 triangles of a tile, an upward and a downward
    // one per cell. The table is filled before any drawing, so that a triangle cut by an edge and
    // its counterpart on the other side read the same entry. The 7 below is the number of colours
    // in c.
    std::vector<int> table(static_cast<std::size_t>(nx * 2 * ny));
    for (auto& v : table) v = t.rng.below(7);
    for (int j = -1; j <= ny; ++j) {
        const int jj = ((j % ny) + ny) % ny;
        // Odd rows are shifted by half a triangle, 53, so each apex meets a base corner of the row
        // above. That needs an even number of rows to fit at the seam.
        const double x0 = (jj % 2) * w / 2, yt = j * h, yb = yt + h;
        for (int i = -1; i <= nx; ++i) {
            const int ii = ((i % nx) + nx) % nx;
            // Each cell owns two neighbouring entries. Row 1, column 2 gives (7 + 2) * 2 = 18 for
            // the upward triangle and 19 for the downward one.
            const Rgb up = c[table[static_cast<std::size_t>((jj * nx + ii) * 2)]];
            const Rgb dn = c[table[static_cast<std::size_t>((jj * nx + ii) * 2 + 1)]];
            const double x = x0 + i * w;
            const std::string st = "\" stroke=\"#fff\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n";
            t.add("<path d=\"M" + n2(x) + " " + n2(yb) + "L" + n2(x + w / 2) + " " + n2(yt) + "L" + n2(x + w) + " " + n2(yb) +
                  "Z\" fill=\"" + t.shade(up) + st);
            t.add("<path d=\"M" + n2(x + w / 2) + " " + n2(yt) + "L" + n2(x + w * 1.5) + " " + n2(yt) + "L" + n2(x + w) + " " +
                  n2(yb) + "Z\" fill=\"" + t.shade(dn) + st);
        }
    }
}

void gems(Tile& t, bool) {
    t.base = pale(pal::lilac, 0.71);
    t.rim = pal::purple;
    std::vector<std::string> ids;
    for (Rgb c : {pal::hot, pal::turquoise, pal::purple, pal::sky, pal::coral}) ids.push_back(mo::gem(t, c));
    const std::vector<std::string> small{mo::sparkle(t, pal::white), mo::sparkle(t, pal::yellow)};
    scatter_two(t, 18, 85, 110, 20, cycle(ids), 10, 36, 48, 0, cycle(small));
}

void raindrops(Tile& t, bool) {
    t.base = pale(pal::sky, 0.71);
    t.rim = rgb("3d9ee0");
    const std::vector<std::string> ids{mo::drop(t, pal::sky), mo::drop(t, pal::turquoise), mo::drop(t, pal::lilac)};
    scatter(t, 24, 72, 96, 8, cycle(ids));
}

void multi_dots(Tile& t, bool) {
    t.opaque = true;
    t.rim = pal::purple;
    t.background(pal::white);
    std::vector<std::string> ids;
    for (Rgb c : {pal::pink, pal::sky, pal::yellow, pal::mint, pal::lilac, pal::coral}) ids.push_back(mo::dot(t, c));
    scatter(t, 22, 66, 92, 0, cycle(ids));
}

void ladybugs(Tile& t, bool) {
    t.opaque = true;
    t.rim = rgb("3fae5a");
    t.background(rgb("b5eca8"));
    const auto d = mo::daisy(t, pal::white, pal::yellow, 7);
    const auto l = mo::ladybug(t);
    scatter_two(t, 11, 105, 125, 180, [&](int) { return l; }, 12, 46, 58, 30, [&](int) { return d; });
}

void suns(Tile& t, bool) {
    t.base = pale(pal::sky, 0.64);
    t.rim = pal::orange;
    const auto s = mo::sun(t);
    const auto c = mo::cloud(t);
    scatter_two(t, 12, 120, 140, 10, [&](int) { return s; }, 6, 70, 85, 0, [&](int) { return c; });
}

// ---- catalog ------------------------------------------------------------------

using Draw = void (*)(Tile&, bool);
// Ties an item name to its drawing function. The name has no "m" suffix; build() strips it and
// passes it on as the bool. Recipes that leave this bool unnamed keep their colours in a sister,
// which is then only mirrored.
struct Recipe {
    const char* name;
    Draw draw;
};

// This wrapper and the next three fit functions with other parameters to Draw. french_tip() could
// not stand in the table itself, because its bool would receive the sister flag and switch the
// design.
void white_tip(Tile& t, bool) { french_tip(t, false); }
void rainbow_tip(Tile& t, bool) { french_tip(t, true); }
void ombre_pink(Tile& t, bool) { ombre(t, rgb("ffd1ea"), pal::pink, pal::purple, pal::purple); }
void ombre_sunset(Tile& t, bool) { ombre(t, rgb("fff08a"), pal::coral, pal::hot, pal::coral); }

const Recipe kRecipes[] = {
    {"1", big_dots},       {"2", candy_stripes},  {"3", hearts},        {"4", stars},         {"5", daisies},
    {"6", white_tip},     {"7", gingham},        {"8", rainbow_stripes}, {"9", strawberries}, {"10", leopard},
    {"11", waves},         {"12", butterflies},   {"13", zebra},        {"14", confetti},     {"15", clouds},
    {"16", bows},          {"17", cherry_pattern}, {"18", paws},        {"19", unicorns},     {"20", night},
    {"21", snowflakes},    {"22", marble},        {"23", ombre_pink},   {"24", notes_pattern}, {"25", lollipops},
    {"26", honeycomb},     {"27", argyle},        {"28", tartan},       {"29", cow},          {"30", lemons},
    {"31", small_dots},    {"32", checks},        {"33", blossoms},     {"34", retro_flowers}, {"35", watermelons},
    {"36", cupcakes},      {"37", chevrons},      {"38", scales},       {"39", star_confetti}, {"40", ombre_sunset},
    {"41", ice_creams},    {"42", donuts},        {"43", sprinkles},    {"44", heart_grid},   {"45", bubbles},
    {"46", citrus_slices}, {"47", leaves},        {"48", rainbow_tip},      {"49", wavy_rainbow}, {"50", awning},
    {"51", planets},       {"52", galaxy},        {"53", crowns},       {"54", mushrooms},    {"55", triangles},
    {"56", gems},          {"57", raindrops},     {"58", multi_dots},   {"59", ladybugs},     {"60", suns},
};

// The tile column the thumbnail shows. For scattered motifs it is the column
// holding the most whole motifs (and the fewest cut by the plate's sides), so
// the picker shows the print at its best; otherwise the nail canvas's own
// column around x 155.
double thumb_column(const Tile& t, double half_width) {
    // With nothing recorded there is no motif to favour.
    if (t.placed().empty()) return 155;
    double best = 155, best_score = -1e9;
    for (int k = 0; k < 106; ++k) {
        // The 106 candidates lie 7 apart, from 0 to 735.
        const double ox = k * kTile / 106;
        double score = 0;
        for (const auto& p : t.placed()) {
            // Positions are recorded as drawn, before build() flips the artwork, so they are
            // flipped here to match what the picker shows.
            const double x = t.mirrored ? kTile - p.x : p.x;
            // remainder() gives the shortest way round the repeating tile: x = 740 and ox = 7 are
            // 9 apart, not 733. Only 80% of the radius counts, so a motif that barely crosses the
            // plate's side is still taken as whole.
            const double dx = std::abs(std::remainder(x - ox, kTile)), r = p.r * 0.8;
            // With a half width of 100, a motif of radius 50 scores +50 at distance 50 (50 + 40
            // fits), -35 at distance 90 where the side cuts it, and nothing at 150. Larger motifs
            // weigh more both ways.
            if (dx + r <= half_width) score += p.r;
            else if (dx - r < half_width) score -= 0.7 * p.r;
        }
        // The tiny margin makes the first of several equal columns win, so rounding noise cannot
        // decide the choice.
        if (score > best_score + 1e-9) {
            best_score = score;
            best = ox;
        }
    }
    return best;
}

struct Built {
    std::string tile, thumb;
};

Built build(const std::string& name) {
    // A sister ("12m") is its pattern recoloured and mirrored, drawn from the same seed.
    const bool sister = !name.empty() && name.back() == 'm';
    // The bare name serves for both the seed and the lookup, so "12m" draws the same random
    // numbers as "12" and finds the same recipe.
    const std::string base = sister ? name.substr(0, name.size() - 1) : name;
    Tile t(kit::seed_of(base));
    bool found = false;
    for (const Recipe& r : kRecipes)
        if (base == r.name) {
            found = true;
            r.draw(t, sister);
        }
    // An item without a recipe stops the run instead of giving an empty tile. The message has the
    // full name, suffix included.
    if (!found) throw std::runtime_error("no pattern drawn for item " + name);
    // Must be set before thumb_column() is called, as that reads it along with the flip below.
    t.mirrored = sister;

    // The flip maps x to 742 - x, so the artwork stays within the tile, and a print that meets
    // itself at the side edges still does so.
    const std::string body = t.mirrored ? "<g transform=\"translate(" + n2(kTile) + " 0) scale(-1 1)\">\n" + t.body() + "</g>\n"
                                        : t.body();
    kit::Doc d;
    d.viewW = d.viewH = kTile;
    d.pixelW = d.pixelH = static_cast<int>(kTile);
    d.ppu = 100;
    Built out;
    out.tile = kit::open_svg(d) + "<defs>\n" + t.defs() + "</defs>\n" + body + kit::close_svg();

    // Thumbnail: the tile scaled onto the plate, the chosen column centred on it
    // and the tile's top (the nail's tip) at the plate's tip.
    const double s = t.thumb_scale, size = kTile * s;
    // The window of 40 on either side is in plate units, so it is divided by the scale to get tile
    // units: 80 for the french tips at scale 0.5.
    const double column = thumb_column(t, 40 / s);
    // Places the chosen column in the middle of the plate, then moves left by whole tiles until
    // the first copy starts at or before the plate's left edge. fmod() can return either sign,
    // hence the second step: with a size of 371, a result of 20 becomes -351.
    double tx = std::fmod(kSwatchW / 2 - column * s, size);
    if (tx > 0) tx -= size;
    const double ty = 10;
    // Motifs crossing an edge stick out of the tile. The clip cuts them off, so that a repeated
    // copy does not paint over its neighbour.
    std::string defs = t.defs() + "<clipPath id=\"ptclip\"><rect x=\"0\" y=\"0\" width=\"" + n2(kTile) + "\" height=\"" +
                       n2(kTile) + "\"/></clipPath>\n<g id=\"ptbody\" clip-path=\"url(#ptclip)\">\n" + body + "</g>\n";
    // The plate colour goes under everything and shows through the clear parts of a motif print.
    std::string fill = "<rect x=\"0\" y=\"0\" width=\"" + n2(kSwatchW) + "\" height=\"" + n2(kSwatchH) + "\" fill=\"" +
                       kit::hex(t.base) + "\"/>\n";
    // Row -1 fills the 10 units above the first tile's top. Copies that lie wholly off the plate
    // are skipped.
    for (int j = -1; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) {
            const double x = tx + i * size, y = ty + j * size;
            if (x > kSwatchW || x + size < 0 || y > kSwatchH || y + size < 0) continue;
            // The scale gets four decimals because its rounding error is multiplied by up to 742
            // at the far side of the tile.
            fill += "<use xlink:href=\"#ptbody\" transform=\"translate(" + n2(x) + " " + n2(y) + ") scale(" + kit::num(s, 4) + ")\"/>\n";
        }
    out.thumb = swatch_svg(defs, fill, swatch_rim_for(t.rim));
    return out;
}

}  // namespace

FamilyOutput generate_patterns(const FamilyInput& in) {
    FamilyOutput out;
    const auto& fam = in.items.at("families").at("pattern");
    // Both values are put directly in front of the item name, so they must carry any separator
    // themselves.
    const std::string tiles = fam.at("picture").get<std::string>(), thumbs = fam.at("thumb").get<std::string>();
    for (const auto& item : fam.at("items")) {
        const std::string name = item.get<std::string>();
        // Each item gives two pictures, the tile and then its thumbnail. build() throws for an
        // unknown name, and then no output is returned for the family at all.
        Built b = build(name);
        const std::string origin = "baker/gen_patterns.cpp: pattern " + name;
        out.pictures.push_back({tiles + name, origin, std::move(b.tile)});
        out.pictures.push_back({thumbs + name, origin, std::move(b.thumb)});
    }
    return out;
}

}  // namespace baker
