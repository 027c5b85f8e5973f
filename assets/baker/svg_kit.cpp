/*
 * Formats the numbers, colours and opening tag of generated SVG text, and supplies seeded random
 * draws. Colours stay unclamped doubles through mix, lighten and darken until hex rounds them to
 * bytes. An Rng's draws depend on its seed and on the calls made before, so adding or moving a
 * draw changes the ones after it.
 */
#include "svg_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace baker::kit {

std::string num(double v, int decimals) {
    // Values that would round to zero leave early: with 3 decimals, those below 0.0005 in size.
    // The "-0" test at the end catches a negative that still prints as zeros.
    if (std::abs(v) < 0.5 * std::pow(10.0, -decimals)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // Only text with a point is trimmed, so 100 at 0 decimals keeps its zeros, while 2.000 becomes
    // "2." and then "2".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::uint64_t Rng::next() {
    std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision, and scaling by 2^-53 keeps the result below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// A bound of zero or less gives 0 without using up a draw.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

std::uint64_t seed_of(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

Rgb parse_hex(std::string_view s) {
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    if (s.size() != 6) throw std::runtime_error("bad colour " + std::string(s));
    auto byte = [&](std::size_t i) { return static_cast<double>(std::stoi(std::string(s.substr(i, 2)), nullptr, 16)); };
    return {byte(0), byte(2), byte(4)};
}

std::string hex(Rgb c) {
    // Clamping keeps each channel to two digits, so '#', six digits and the terminator exactly
    // fill buf.
    auto b = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
    return buf;
}

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighten(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
double luminance(Rgb c) { return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0; }

std::string open_svg(const Doc& d) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 " +
           num(d.viewW) + " " + num(d.viewH) + "\" width=\"" + std::to_string(d.pixelW) + "\" height=\"" +
           std::to_string(d.pixelH) + "\" data-ppu=\"" + num(d.ppu) + "\" data-pivot=\"" + num(d.pivotX, 4) + " " +
           num(d.pivotY, 4) + "\">\n";
}

}  // namespace baker::kit
