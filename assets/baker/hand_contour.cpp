/*
 * Turns a signed distance function into closed, simplified outlines. The sd_ functions measure the
 * distance to one shape and smin blends two such results, so a caller can build a field from them.
 * trace_contours samples that field on grid nodes, links the crossed edges of each cell, walks the
 * links into loops and thins their points. Negative means inside throughout.
 */
#include "hand_contour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

namespace baker::hand {

// Lengths are kept multiplied by l2 and scaled back by il2 at the end, so a and b must differ.
// With a=(0,0), b=(4,0), both radii 1 and p=(2,3): l2=16, x2=2304, neither cap test holds, and the
// last line gives 48/16 - 1 = 2.
double sd_round_cone(Vec p, Vec a, Vec b, double ra, double rb) {
    const Vec ba = b - a;
    const double l2 = dot(ba, ba);
    const double rr = ra - rb;
    const double a2 = l2 - rr * rr;
    const double il2 = 1.0 / l2;
    const Vec pa = p - a;
    const double y = dot(pa, ba);
    const double z = y - l2;
    const Vec xv = pa * l2 - ba * y;
    const double x2 = dot(xv, xv);
    const double y2 = y * y * l2;
    const double z2 = z * z * l2;
    const double k = (rr > 0 ? 1.0 : rr < 0 ? -1.0 : 0.0) * rr * rr * x2;
    const auto sign = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
    // k compares p with the cone's slanted side: past it at the b end the nearest part is b's
    // disc, before it at the a end a's disc, otherwise the side itself.
    if (sign(z) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
    if (sign(y) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
}

// Needs at least one vertex. Squared distances are compared, so a single square root at the end is
// enough.
double sd_polygon(Vec p, const std::vector<Vec>& v) {
    double d = dot(p - v[0], p - v[0]);
    double s = 1.0;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec e = v[j] - v[i];
        const Vec w = p - v[i];
        const double t = std::clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        const Vec b = w - e * t;
        d = std::min(d, dot(b, b));
        // Counts edges crossed by a horizontal ray from p; each crossing flips the sign, so an odd
        // count ends negative, inside. The y test is >= at one end and < at the other, so a vertex
        // shared by two edges is not counted twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

double smin(double a, double b, double k) {
    if (k <= 0) return std::min(a, b);
    // With k=1 and a=b=2, h is 1 and the result 2 - 0.25 = 1.75. Once the distances differ by k or
    // more, h is 0 and this is the plain minimum.
    const double h = std::max(k - std::abs(a - b), 0.0) / k;
    return std::min(a, b) - h * h * k * 0.25;
}

namespace {

double seg_dist(Vec p, Vec a, Vec b) {
    const Vec ab = b - a;
    const double l2 = dot(ab, ab);
    const double t = l2 > 0 ? std::clamp(dot(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    const Vec q = a + ab * t - p;
    return std::sqrt(dot(q, q));
}

// Keeps the point furthest from the chord i0-i1 if it strays beyond tol, and recurses on both
// sides of it. Only the end point of a piece is pushed, so the caller must put the first point
// into out itself.
void simplify(const std::vector<Vec>& pts, std::size_t i0, std::size_t i1, double tol, std::vector<Vec>& out) {
    double worst = 0;
    std::size_t at = i0;
    for (std::size_t i = i0 + 1; i < i1; ++i) {
        const double d = seg_dist(pts[i], pts[i0], pts[i1]);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    if (worst > tol) {
        simplify(pts, i0, at, tol, out);
        simplify(pts, at, i1, tol, out);
    } else {
        out.push_back(pts[i1]);
    }
}

}  // namespace

std::vector<std::vector<Vec>> trace_contours(const Field& field, Box box, double step, double tolerance) {
    const int nx = static_cast<int>(std::ceil((box.x1 - box.x0) / step));
    const int ny = static_cast<int>(std::ceil((box.y1 - box.y0) / step));
    const int stride = nx + 1;
    std::vector<double> v(static_cast<std::size_t>(stride) * (ny + 1));
    const auto at = [&](int i, int j) -> double& { return v[static_cast<std::size_t>(j) * stride + i]; };
    const auto pos = [&](int i, int j) { return Vec{box.x0 + i * step, box.y0 + j * step}; };
    // Distance fields change by at most their distance, so a block whose
    // centre lies further from the outline than its half-diagonal holds no
    // crossing: only the blocks along the outline are sampled finely.
    constexpr int kBlock = 8;
    // For step 1 this is 8 * 0.7072 + 1, about 6.66: the half-diagonal of a block plus one step of
    // margin.
    const double reach = kBlock * step * 0.7072 + step;
    for (int bj = 0; bj < ny; bj += kBlock) {
        for (int bi = 0; bi < nx; bi += kBlock) {
            const int i1 = std::min(bi + kBlock, nx), j1 = std::min(bj + kBlock, ny);
            const double centre = field(pos(bi, bj) + Vec{kBlock * step / 2, kBlock * step / 2});
            const bool fine = std::abs(centre) <= reach;
            for (int j = bj; j <= j1; ++j)
                for (int i = bi; i <= i1; ++i) {
                    // Neighbouring blocks share their border nodes. A fine block overwrites
                    // whatever is there, while a coarse one fills only nodes still at their
                    // initial 0, so the order of blocks does not matter.
                    double& node = at(i, j);
                    if (fine) node = field(pos(i, j));
                    else if (node == 0.0) node = centre;  // keep exact values a fine neighbour wrote
                }
        }
    }

    using Id = std::int64_t;
    // Each node owns the edge to its right (even id) and the edge to the next row (odd id). With
    // stride 11, node (3, 2) has index 25 and edges 50 and 51; point() undoes this.
    const auto hedge = [&](int i, int j) { return (static_cast<Id>(j) * stride + i) * 2; };
    const auto vedge = [&](int i, int j) { return (static_cast<Id>(j) * stride + i) * 2 + 1; };
    std::map<Id, std::array<Id, 2>> links;
    const auto link1 = [&](Id a, Id b) {
        auto [it, fresh] = links.try_emplace(a, std::array<Id, 2>{-1, -1});
        (it->second[0] < 0 ? it->second[0] : it->second[1]) = b;
        (void)fresh;
    };
    const auto link = [&](Id a, Id b) {
        link1(a, b);
        link1(b, a);
    };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const bool a = at(i, j) < 0, b = at(i + 1, j) < 0, c = at(i + 1, j + 1) < 0, d = at(i, j + 1) < 0;
            const int code = (a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0) | (d ? 8 : 0);
            if (code == 0 || code == 15) continue;
            const Id e0 = hedge(i, j), e1 = vedge(i + 1, j), e2 = hedge(i, j + 1), e3 = vedge(i, j);
            const bool centre = field(pos(i, j) + Vec{step / 2, step / 2}) < 0;
            switch (code) {
                case 1: case 14: link(e3, e0); break;
                case 2: case 13: link(e0, e1); break;
                case 3: case 12: link(e3, e1); break;
                case 4: case 11: link(e1, e2); break;
                case 6: case 9: link(e0, e2); break;
                case 7: case 8: link(e3, e2); break;
                case 5:
                    // Two opposite corners are inside, which the corners alone can't resolve. An
                    // inside centre joins them, so the links cut off the two outside corners;
                    // otherwise each inside corner is cut off on its own.
                    if (centre) { link(e0, e1); link(e2, e3); } else { link(e3, e0); link(e1, e2); }
                    break;
                case 10:
                    if (centre) { link(e3, e0); link(e1, e2); } else { link(e0, e1); link(e2, e3); }
                    break;
                default: break;
            }
        }
    }

    const auto point = [&](Id id) {
        const bool vertical = (id & 1) != 0;
        const Id cell = id / 2;
        const int i = static_cast<int>(cell % stride), j = static_cast<int>(cell / stride);
        const int i2 = vertical ? i : i + 1, j2 = vertical ? j + 1 : j;
        const double va = at(i, j), vb = at(i2, j2);
        // One end is negative and the other is not, so the divisor is never 0. Values -1 and 3
        // give t = 0.25.
        const double t = va / (va - vb);
        return pos(i, j) + (pos(i2, j2) - pos(i, j)) * t;
    };

    std::vector<std::vector<Vec>> loops;
    std::map<Id, bool> used;
    for (const auto& [start, ends] : links) {
        if (used[start]) continue;
        std::vector<Vec> pts;
        Id prev = -1, cur = start;
        while (cur >= 0 && !used[cur]) {
            used[cur] = true;
            pts.push_back(point(cur));
            const auto& n = links[cur];
            // Steps to the neighbour it did not come from, until it meets a used edge. The map is
            // sorted by id, which fixes the order of loops and their starting points.
            const Id next = n[0] != prev ? n[0] : n[1];
            prev = cur;
            cur = next;
        }
        if (pts.size() < 8) continue;
        // Simplify the closed loop in two halves, split at its far point.
        std::size_t far = 0;
        double best = 0;
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const Vec q = pts[k] - pts[0];
            if (dot(q, q) > best) { best = dot(q, q); far = k; }
        }
        pts.push_back(pts[0]);
        std::vector<Vec> out{pts[0]};
        simplify(pts, 0, far, tolerance, out);
        simplify(pts, far, pts.size() - 1, tolerance, out);
        // The second half ends on pts[0] again, which is already the first point of out.
        out.pop_back();
        loops.push_back(std::move(out));
    }
    return loops;
}

}  // namespace baker::hand
