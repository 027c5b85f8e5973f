#include "minigame_puzzle.h"

#include "svg_kit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace baker::mg {
namespace {

struct Pt {
    double x, y;
};
struct Cubic {
    Pt p0, c1, c2, p3;
};
using Edge = std::vector<Cubic>;

Cubic line(Pt a, Pt b) { return {a, a, b, b}; }

Edge reversed(const Edge& e) {
    Edge r;
    for (auto it = e.rbegin(); it != e.rend(); ++it) r.push_back({it->p3, it->c2, it->c1, it->p0});
    return r;
}

// One shared edge from `a` to `b`. The tab is built in edge-local (t, s)
// coordinates, t along the edge and s across it towards `normal`, then mapped
// back: a narrow neck that flares into a round head, as on cardboard pieces.
Edge tabbed_edge(Pt a, Pt b, Pt normal, kit::Rng& rng) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 90) return {line(a, b)};  // too short for a tab to look right
    const Pt u{(b.x - a.x) / len, (b.y - a.y) / len};
    const double side = rng.uniform() < 0.5 ? -1.0 : 1.0;
    const double c = len * rng.range(0.42, 0.58);
    const double r = rng.range(16.5, 19.5);
    const double wn = r * rng.range(0.56, 0.64);  // half width of the neck where it meets the head
    const double d = r + rng.range(3.5, 6.0);     // head centre above the edge
    const double base = r * rng.range(1.0, 1.15); // half width where the neck leaves the edge
    const double m = std::sqrt(r * r - wn * wn);
    const auto P = [&](double t, double s) {
        return Pt{a.x + t * u.x + s * side * normal.x, a.y + t * u.y + s * side * normal.y};
    };

    Edge e;
    const Pt A = P(c - base, 0), B = P(c + base, 0);
    e.push_back(line(P(0, 0), A));
    const double k = (d - m) * 0.7;
    // Into the neck: leave the edge flat, come up and lean outwards into the head.
    e.push_back({A, P(c - wn * 0.45, 0), P(c - wn + k * m / r, d - m - k * wn / r), P(c - wn, d - m)});
    // The head: the circle round the top from the left neck point to the right one.
    const double thE = std::atan2(-m, -wn), thF = std::atan2(-m, wn);
    const double sweep = 2 * std::numbers::pi - (thF - thE);
    constexpr int parts = 4;
    const double step = sweep / parts, kk = 4.0 / 3.0 * std::tan(step / 4) * r;
    for (int i = 0; i < parts; ++i) {
        const double t0 = thE - i * step, t1 = t0 - step;
        const Pt q0{c + r * std::cos(t0), d + r * std::sin(t0)}, q1{c + r * std::cos(t1), d + r * std::sin(t1)};
        e.push_back({P(q0.x, q0.y), P(q0.x + kk * std::sin(t0), q0.y - kk * std::cos(t0)),
                     P(q1.x - kk * std::sin(t1), q1.y + kk * std::cos(t1)), P(q1.x, q1.y)});
    }
    e.push_back({P(c + wn, d - m), P(c + wn - k * m / r, d - m - k * wn / r), P(c + wn * 0.45, 0), B});
    e.push_back(line(B, P(len, 0)));
    return e;
}

Pt at(const Cubic& q, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * q.p0.x + b * q.c1.x + c * q.c2.x + d * q.p3.x, a * q.p0.y + b * q.c1.y + c * q.c2.y + d * q.p3.y};
}

struct Cell {
    int x0, x1, y0, y1, row;
};

}  // namespace

std::vector<PuzzlePiece> cut_puzzle(int picture, int pieces) {
    std::vector<int> per_row;
    switch (pieces) {
    case 5: per_row = {2, 2, 1}; break;
    case 6: per_row = {2, 2, 2}; break;
    case 8: per_row = {2, 2, 2, 2}; break;
    default: throw std::runtime_error("no puzzle layout for " + std::to_string(pieces) + " pieces");
    }
    kit::Rng rng(kit::seed_of("puzzle cut " + std::to_string(picture)));
    const int rows = static_cast<int>(per_row.size());
    const int W = static_cast<int>(kPuzzleW), H = static_cast<int>(kPuzzleH);

    // Row borders and the column split of each row, nudged a little so no two
    // pictures are cut quite alike.
    std::vector<int> ys{0};
    for (int r = 1; r < rows; ++r) ys.push_back(static_cast<int>(std::lround(H * r / double(rows) + rng.range(-10, 10))));
    ys.push_back(H);
    std::vector<std::vector<int>> xs;
    for (int r = 0; r < rows; ++r) {
        std::vector<int> row{0};
        for (int c = 1; c < per_row[r]; ++c)
            row.push_back(static_cast<int>(std::lround(W * c / double(per_row[r]) + rng.range(-12, 12))));
        row.push_back(W);
        xs.push_back(row);
    }

    // Every shared edge once, in a fixed order so the tabs are stable. Horizontal
    // edges run left to right (tab side chosen against "down"), vertical ones
    // top to bottom (against "right").
    using Key = std::tuple<char, int, int, int>;  // kind, line position, from, to
    std::map<Key, Edge> edges;
    for (int r = 1; r < rows; ++r) {
        std::vector<int> cuts = xs[r - 1];
        cuts.insert(cuts.end(), xs[r].begin(), xs[r].end());
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
            edges[{'h', ys[r], cuts[i], cuts[i + 1]}] =
                tabbed_edge({double(cuts[i]), double(ys[r])}, {double(cuts[i + 1]), double(ys[r])}, {0, 1}, rng);
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < per_row[r]; ++c)
            edges[{'v', xs[r][c], ys[r], ys[r + 1]}] =
                tabbed_edge({double(xs[r][c]), double(ys[r])}, {double(xs[r][c]), double(ys[r + 1])}, {1, 0}, rng);

    // The horizontal edge pieces along one side of a cell, left to right.
    const auto side_edges = [&](int y, int x0, int x1) {
        Edge out;
        for (const auto& [key, e] : edges) {
            const auto& [kind, pos, from, to] = key;
            if (kind == 'h' && pos == y && from >= x0 && to <= x1) out.insert(out.end(), e.begin(), e.end());
        }
        return out;
    };

    std::vector<PuzzlePiece> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < per_row[r]; ++c) {
            const int x0 = xs[r][c], x1 = xs[r][c + 1], y0 = ys[r], y1 = ys[r + 1];
            // Clockwise on screen: top, right, bottom (reversed), left (reversed).
            Edge ring;
            const auto add = [&ring](const Edge& e) { ring.insert(ring.end(), e.begin(), e.end()); };
            add(r == 0 ? Edge{line({double(x0), 0}, {double(x1), 0})} : side_edges(y0, x0, x1));
            add(c + 1 == per_row[r] ? Edge{line({double(x1), double(y0)}, {double(x1), double(y1)})}
                                    : edges.at({'v', x1, y0, y1}));
            add(r + 1 == rows ? Edge{line({double(x1), double(y1)}, {double(x0), double(y1)})}
                              : reversed(side_edges(y1, x0, x1)));
            add(c == 0 ? Edge{line({double(x0), double(y1)}, {double(x0), double(y0)})}
                       : reversed(edges.at({'v', x0, y0, y1})));

            PuzzlePiece p;
            double minx = std::numeric_limits<double>::max(), miny = minx, maxx = -minx, maxy = -minx;
            const auto point = [&p](char cmd, Pt v) {
                p.outline += cmd;
                p.outline += kit::num(v.x, 2);
                p.outline += ' ';
                p.outline += kit::num(v.y, 2);
            };
            point('M', ring.front().p0);
            for (const auto& q : ring) {
                point('C', q.c1);
                point(' ', q.c2);
                point(' ', q.p3);
                for (int i = 0; i <= 32; ++i) {
                    const Pt v = at(q, i / 32.0);
                    minx = std::min(minx, v.x), maxx = std::max(maxx, v.x);
                    miny = std::min(miny, v.y), maxy = std::max(maxy, v.y);
                }
            }
            p.outline += "Z";
            // One pixel of air round the tabs for their anti-aliased rim.
            p.x0 = std::max(0, static_cast<int>(std::floor(minx)) - 1);
            p.y0 = std::max(0, static_cast<int>(std::floor(miny)) - 1);
            p.x1 = std::min(W, static_cast<int>(std::ceil(maxx)) + 1);
            p.y1 = std::min(H, static_cast<int>(std::ceil(maxy)) + 1);
            out.push_back(std::move(p));
        }
    return out;
}

}  // namespace baker::mg
