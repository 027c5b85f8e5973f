// Small tools for the picture generators: number formatting that keeps SVG
// text stable, a seeded random source that gives the same sequence on every
// machine, colour arithmetic and the document wrapper with the sprite
// attributes the baker reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace baker::kit {

// Shortest fixed-point text with at most `decimals` digits: 1.5, 2, -0.25.
std::string num(double v, int decimals = 3);

// splitmix64: the same numbers everywhere (std distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next();
    double uniform();                       // [0, 1)
    double range(double lo, double hi);     // [lo, hi)
    int below(int n);                       // [0, n)
    template <class C> const auto& pick(const C& c) { return c[static_cast<std::size_t>(below(static_cast<int>(c.size())))]; }

private:
    std::uint64_t s_;
};

// Stable seed from a name, so an item keeps its look when others are added.
std::uint64_t seed_of(std::string_view name);

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..255
};
Rgb parse_hex(std::string_view hex);  // "ff79c9" or "#ff79c9"
std::string hex(Rgb c);               // "#rrggbb"
Rgb mix(Rgb a, Rgb b, double t);      // t = 0 gives a
Rgb lighten(Rgb c, double t);         // towards white
Rgb darken(Rgb c, double t);          // towards black
double luminance(Rgb c);              // 0..1, perceptual

struct Doc {
    double viewW = 100, viewH = 100;  // drawing units
    int pixelW = 100, pixelH = 100;   // output size
    double ppu = 100;                 // pixels per world unit
    double pivotX = 0.5, pivotY = 0.5;
};
// "<svg ...>" with xmlns, xlink, viewBox, size, data-ppu and data-pivot.
std::string open_svg(const Doc& d);
inline std::string close_svg() { return "</svg>\n"; }

}  // namespace baker::kit
