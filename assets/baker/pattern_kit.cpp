/*
 * Builds repeating pattern tiles as SVG text and supplies the point sets and outlines to fill them
 * with. A shape is stored once in the defs through motif(), and put() then places it by id,
 * handing over to put_raw(), which wraps the position and adds copies across the edges. Body text
 * is appended in call order, so a background has to come before the motifs. The free functions
 * below return points or path data and leave the tile alone; spread and blob advance the generator
 * they are given.
 */
#include "pattern_kit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace baker::pattern {

using kit::Rgb;

Rgb ink(Rgb c) { return kit::darken(kit::mix(c, pal::plum, 0.2), 0.32); }

std::string Tile::motif(const std::string& svg) {
    const std::string i = id();
    defs_ += "<g id=\"" + i + "\">" + svg + "</g>\n";
    return i;
}

std::string Tile::shade(Rgb c) {
    // The hex text is the cache key, so colours that print alike share one gradient and the defs
    // stay short.
    const std::string key = kit::hex(c);
    auto it = shades_.find(key);
    if (it != shades_.end()) return it->second;
    const std::string i = id();
    defs_ += "<linearGradient id=\"" + i + "\" x1=\"0\" y1=\"0\" x2=\"0.35\" y2=\"1\">"
             "<stop offset=\"0\" stop-color=\"" + kit::hex(kit::lighten(c, 0.38)) + "\"/>"
             "<stop offset=\"0.5\" stop-color=\"" + key + "\"/>"
             "<stop offset=\"1\" stop-color=\"" + kit::hex(kit::darken(c, 0.1)) + "\"/></linearGradient>\n";
    const std::string url = "url(#" + i + ")";
    shades_.emplace(key, url);
    return url;
}

void Tile::background(Rgb c) {
    // The rectangle runs from -10 to 752 on both axes, so the tile's edge pixels are fully
    // covered.
    body_ += "<rect x=\"-10\" y=\"-10\" width=\"" + n2(kTile + 20) + "\" height=\"" + n2(kTile + 20) + "\" fill=\"" +
             kit::hex(c) + "\"/>\n";
}

namespace {
double wrap(double v) {
    // fmod keeps the sign of its input, so -10 stays -10 and needs a whole tile added to become
    // 732.
    v = std::fmod(v, kTile);
    return v < 0 ? v + kTile : v;
}
}  // namespace

void Tile::put(const std::string& motif_id, double x, double y, double size, double deg, bool flip, double reach) {
    const double s = size / 100;
    // SVG applies the rightmost step first: the motif is scaled and flipped, then turned, then
    // moved by put_raw. Four decimals are kept because the scale is a small fraction.
    std::string tf = "rotate(" + n2(deg) + ") scale(" + kit::num(flip ? -s : s, 4) + " " + kit::num(s, 4) + ")";
    if (deg == 0) tf = "scale(" + kit::num(flip ? -s : s, 4) + " " + kit::num(s, 4) + ")";
    // One entry is recorded per call, at the wrapped centre; edge copies are not listed.
    placed_.push_back({wrap(x), wrap(y), size / 2});
    const std::string shape = "<use xlink:href=\"#" + motif_id + "\" transform=\"" + tf + "\"/>";
    // The reach is in motif units and shrinks with the motif: 72 at size 50 gives 36 px. The
    // default of 72 exceeds 70.7, a box corner's distance from its centre, so any turn fits.
    put_raw(shape, x, y, reach * s);
}

void Tile::put_raw(const std::string& svg, double x, double y, double r) {
    x = wrap(x);
    y = wrap(y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const double px = x + dx * kTile, py = y + dy * kTile;
            // At x = 740 with r = 36, copies are drawn at 740 and -2; the one at 1482 misses the
            // tile.
            if (px + r < 0 || px - r > kTile || py + r < 0 || py - r > kTile) continue;
            body_ += "<g transform=\"translate(" + n2(px) + " " + n2(py) + ")\">" + svg + "</g>\n";
        }
}

double torus_distance(Pt a, Pt b) {
    double dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    // The shorter way round counts: x values 5 and 737 are 10 apart, not 732. Both points must lie
    // within the tile.
    dx = std::min(dx, kTile - dx);
    dy = std::min(dy, kTile - dy);
    return std::hypot(dx, dy);
}

std::vector<Pt> spread(kit::Rng& rng, int count, int tries) {
    std::vector<Pt> pts;
    for (int i = 0; i < count; ++i) {
        Pt best{};
        double best_d = -1;
        // The first point has no neighbours to avoid, so one candidate is enough.
        for (int t = 0; t < (i == 0 ? 1 : tries); ++t) {
            const Pt c{rng.range(0, kTile), rng.range(0, kTile)};
            double d = std::numeric_limits<double>::max();
            for (const Pt& p : pts) d = std::min(d, torus_distance(c, p));
            if (d > best_d) {
                best_d = d;
                best = c;
            }
        }
        pts.push_back(best);
    }
    return pts;
}

std::vector<Pt> lattice(int nx, int ny, bool stagger, double ox, double oy) {
    std::vector<Pt> pts;
    // With stagger an odd ny leaves two unshifted rows next to each other across the seam; an even
    // ny keeps the alternation going.
    const double sx = kTile / nx, sy = kTile / ny;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            pts.push_back({ox + (i + (stagger && j % 2 ? 0.5 : 0)) * sx, oy + j * sy});
    return pts;
}

std::string smooth_closed(const std::vector<Pt>& p) {
    const std::size_t n = p.size();
    // At least one point is required.
    std::string s = cmd("M", p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        // Handles are a sixth of the line between a point's two neighbours, so the curve passes
        // each point without a kink.
        const Pt c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        const Pt c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        s += cmd("C", c1.x, c1.y) + " " + n2(c2.x) + " " + n2(c2.y) + " " + n2(p2.x) + " " + n2(p2.y);
    }
    return s + "Z";
}

std::string blob(kit::Rng& rng, double cx, double cy, double r, double irr, int points, double squash) {
    std::vector<Pt> pts;
    const double a0 = rng.range(0, 6.2832);
    for (int i = 0; i < points; ++i) {
        // The shift is at most a quarter step times irr, so for irr up to 1 the points keep their
        // order around the centre.
        const double a = a0 + 6.2832 * (i + rng.range(-0.25, 0.25) * irr) / points;
        const double rr = r * (1 + rng.range(-irr, irr));
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a) * squash});
    }
    return smooth_closed(pts);
}

std::string polyline(const std::vector<Pt>& pts, bool closed) {
    std::string s;
    for (std::size_t i = 0; i < pts.size(); ++i) s += cmd(i ? "L" : "M", pts[i].x, pts[i].y);
    return closed ? s + "Z" : s;
}

std::string star_points(int points, double r_out, double r_in, double cx, double cy, double deg) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Both radii are lengths, not ratios. At the default of -90 degrees the first tip points
        // up.
        const double a = (deg + 180.0 * i / points) * 3.14159265358979 / 180;
        const double r = i % 2 ? r_in : r_out;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polyline(pts, true);
}

}  // namespace baker::pattern
