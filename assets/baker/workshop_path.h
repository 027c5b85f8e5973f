// Closed outlines built from cubic curves, for the shapes that need more than
// SVG text: the workshop nails (one outline shared by the picture, its mask
// and its shadows) and the cushions (lace and piping placed along the edge).
#pragma once

#include <string>
#include <vector>

namespace baker::shape {

struct P {
    double x = 0, y = 0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, double k) { return {a.x * k, a.y * k}; }

struct Cubic {
    P c1, c2, p;  // from the previous segment's end point
};

class Contour {
public:
    explicit Contour(P start) : start_(start), end_(start) {}

    Contour& line(P p);
    Contour& cubic(P c1, P c2, P p);
    Contour& quad(P c, P p);

    P start() const { return start_; }
    P end() const { return end_; }

    // Treats this contour as the right half of a symmetric outline, drawn
    // from the top of the axis x = axis down to its bottom, and closes it
    // with the mirrored left half.
    Contour mirrored(double axis) const;

    // "M .. C .. Z" path data.
    std::string d() const;

    // n points evenly spaced by length around the closed outline, with the
    // outward normal at each (for a clockwise outline on screen).
    struct Sample {
        P at, normal;
    };
    std::vector<Sample> even_samples(int n) const;

private:
    P start_, end_;
    std::vector<Cubic> segs_;
};

}  // namespace baker::shape
