// Outlines from signed distance functions: the hand is modelled as smooth
// unions of rounded shapes (so the webs between the fingers come out round),
// and its outline is traced from the distance field into an SVG path.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker::hand {

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// Distance to a disc-capped cone from a (radius ra) to b (radius rb).
double sd_round_cone(Vec p, Vec a, Vec b, double ra, double rb);
// Signed distance to a simple polygon (negative inside).
double sd_polygon(Vec p, const std::vector<Vec>& poly);
// Polynomial smooth minimum: blends shapes closer than k.
double smin(double a, double b, double k);

struct Box {
    double x0, y0, x1, y1;
};
using Field = std::function<double(Vec)>;

// Closed loops where field == 0, traced on a grid of the given step inside
// box (the field must be positive on the box's border). Points are in field
// coordinates, simplified to within `tolerance`; loops come out in a fixed order.
std::vector<std::vector<Vec>> trace_contours(const Field& field, Box box, double step, double tolerance);

}  // namespace baker::hand
