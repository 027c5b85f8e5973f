/*
 * Builds an outline segment by segment and stores every edge as a cubic, so mirroring, path text
 * and sampling handle one kind of curve. Each segment starts where the previous one ended, which
 * makes the order of calls the shape itself. Sampling flattens the curves into short chords and
 * measures along those.
 */
#include "workshop_path.h"

#include "svg_kit.h"

#include <cmath>

namespace baker::shape {

Contour& Contour::line(P p) {
    // Control points at the thirds keep the cubic straight and evenly paced: (0,0) to (9,0) gets
    // (3,0) and (6,0).
    segs_.push_back({end_ + (p - end_) * (1.0 / 3), end_ + (p - end_) * (2.0 / 3), p});
    end_ = p;
    return *this;
}

Contour& Contour::cubic(P c1, P c2, P p) {
    segs_.push_back({c1, c2, p});
    end_ = p;
    return *this;
}

Contour& Contour::quad(P c, P p) {
    // Raises the quadratic to an identical cubic: from (0,0) with c (3,3) and p (6,0), the
    // controls are (2,2) and (4,2).
    return cubic(end_ + (c - end_) * (2.0 / 3), p + (c - p) * (2.0 / 3), p);
}

Contour Contour::mirrored(double axis) const {
    auto flip = [axis](P q) { return P{2 * axis - q.x, q.y}; };
    Contour out = *this;
    // Going back up means walking the segments last to first, with each one's control points
    // swapped and its old start as the new end. The half must end on the axis, or the first
    // mirrored curve starts off its reflection.
    for (std::size_t i = segs_.size(); i-- > 0;) {
        const P from = i == 0 ? start_ : segs_[i - 1].p;
        out.cubic(flip(segs_[i].c2), flip(segs_[i].c1), flip(from));
    }
    return out;
}

std::string Contour::d() const {
    auto pt = [](P q) { return kit::num(q.x, 2) + " " + kit::num(q.y, 2); };
    std::string s = "M";
    s += pt(start_);
    for (const auto& c : segs_) {
        s += " C";
        s += pt(c.c1) + " " + pt(c.c2) + " " + pt(c.p);
    }
    s += " Z";
    return s;
}

namespace {

P bezier(P a, const Cubic& c, double t) {
    const double u = 1 - t;
    return a * (u * u * u) + c.c1 * (3 * u * u * t) + c.c2 * (3 * u * t * t) + c.p * (t * t * t);
}

}  // namespace

std::vector<Contour::Sample> Contour::even_samples(int n) const {
    // Dense polyline first, then walk it in equal steps.
    constexpr int kSteps = 48;
    std::vector<P> poly{start_};
    P from = start_;
    for (const auto& c : segs_) {
        for (int k = 1; k <= kSteps; ++k) poly.push_back(bezier(from, c, static_cast<double>(k) / kSteps));
        from = c.p;
    }
    // Adds the closing edge that Z draws in d(), unless the outline already ends at its start.
    if (std::hypot(poly.back().x - start_.x, poly.back().y - start_.y) > 1e-6) poly.push_back(start_);
    std::vector<double> len{0};
    for (std::size_t i = 1; i < poly.size(); ++i)
        len.push_back(len.back() + std::hypot(poly[i].x - poly[i - 1].x, poly[i].y - poly[i - 1].y));
    const double total = len.back();
    std::vector<Sample> out;
    // Kept across samples because want only grows; starting at 1 keeps j - 1 valid.
    std::size_t j = 1;
    for (int k = 0; k < n && total > 0; ++k) {
        // Dividing by n leaves out the end, which is the start again: length 100 with n = 4 gives
        // 0, 25, 50, 75.
        const double want = total * k / n;
        while (j + 1 < len.size() && len[j] < want) ++j;
        const double segLen = len[j] - len[j - 1];
        const double t = segLen > 0 ? (want - len[j - 1]) / segLen : 0;
        const P a = poly[j - 1], b = poly[j];
        const P at = a + (b - a) * t;
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // Clockwise on screen (y down): the outside is to the left of travel.
        const P normal = l > 0 ? P{dy / l, -dx / l} : P{0, -1};
        out.push_back({at, normal});
    }
    return out;
}

}  // namespace baker::shape
