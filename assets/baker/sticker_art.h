// Building blocks shared by the nail stickers and the workshop face stickers:
// shape paths, a drawing surface that hands out glossy gradients, face
// features, and the die-cut wrapper that puts the white sticker border and its
// darker outline around whatever was drawn.
//
// Every sticker is drawn in a 100 x 100 box (art inside roughly 11..89, the
// rest is room for the border) and baked at the family's pixel size.
#pragma once

#include "svg_kit.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace baker::sticker {

using kit::Rgb;

// The candy palette.
namespace col {
inline constexpr Rgb pink{255, 111, 180};
inline constexpr Rgb rose{255, 156, 204};
inline constexpr Rgb hotpink{255, 72, 150};
inline constexpr Rgb purple{181, 125, 255};
inline constexpr Rgb lilac{214, 186, 255};
inline constexpr Rgb turquoise{62, 219, 205};
inline constexpr Rgb sunny{255, 201, 59};
inline constexpr Rgb lemon{255, 232, 92};
inline constexpr Rgb orange{255, 154, 60};
inline constexpr Rgb coral{255, 127, 127};
inline constexpr Rgb red{255, 77, 109};
inline constexpr Rgb peach{255, 190, 150};
inline constexpr Rgb sky{102, 185, 255};
inline constexpr Rgb ice{190, 230, 255};
inline constexpr Rgb mint{120, 224, 142};
inline constexpr Rgb green{72, 196, 110};
inline constexpr Rgb cream{255, 244, 222};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb caramel{236, 168, 104};
inline constexpr Rgb brown{196, 128, 88};
inline constexpr Rgb choc{140, 86, 66};
inline constexpr Rgb plum{84, 60, 96};     // "black" patches (panda, penguin)
inline constexpr Rgb ink{74, 40, 64};      // eyes, mouths
inline constexpr Rgb blush{255, 128, 170};
}  // namespace col

// Edge colour of a filled shape: a darker tint of its fill (pale fills get a
// soft plum so white pieces still have a visible, friendly edge).
Rgb edge_of(Rgb c);

// Text from pieces: strings as they are, numbers with at most two decimals
// (cat("M", x, " ", y) -> "M12.5 40").
namespace detail {
inline void put(std::string& s, std::string_view v) { s += v; }
inline void put(std::string& s, double v) { s += kit::num(v, 2); }
inline void put(std::string& s, int v) { s += std::to_string(v); }
}  // namespace detail
template <class... T>
std::string cat(const T&... parts) {
    std::string s;
    (detail::put(s, parts), ...);
    return s;
}

struct Pt {
    double x = 0, y = 0;
};

// 2D affine map: x' = a x + c y + e, y' = b x + d y + f.
struct Xf {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    static Xf move(double x, double y);
    static Xf scale(double sx, double sy);
    static Xf turn(double deg);  // about the origin, clockwise on screen
    Xf then(const Xf& o) const;  // this first, then o
    Pt operator()(Pt p) const;
};

// Maps the coordinates of path data made of absolute M L C Q S T Z commands
// (what every helper here produces). Arcs are refused: they cannot follow a
// general affine map as text.
std::string xf(std::string_view d, const Xf& m);
// A shape drawn around (0, 0), scaled by s, turned by deg, moved to (x, y).
std::string place(std::string_view d, double x, double y, double s = 1, double deg = 0);
// Same with separate scales (mirroring uses a negative sx).
std::string place2(std::string_view d, double x, double y, double sx, double sy, double deg = 0);

// Shapes as path data. Circles and ellipses are made of curves (not arcs), so
// they can be placed and turned like anything else.
std::string circle(double cx, double cy, double r);
std::string ellipse(double cx, double cy, double rx, double ry);
std::string rrect(double x, double y, double w, double h, double r);
// Polygon with every corner rounded by up to r.
std::string rounded(const std::vector<Pt>& pts, double r);
// n-pointed star, first point straight up, corners rounded by `round`.
std::string star(double cx, double cy, double outer, double inner, int n, double round, double deg = 0);
// Heart centred on (cx, cy), w wide and h tall, tip down.
std::string heart(double cx, double cy, double w, double h);
// Four-pointed twinkle.
std::string twinkle(double cx, double cy, double r);
// Wavy closed loop round (cx, cy): radius r + amp * sin(waves * angle).
std::string wavy_ring(double cx, double cy, double r, double amp, int waves, double phase = 0);
// Open polyline through points (for spirals and zigzags).
std::string polyline(const std::vector<Pt>& pts);

// One sticker's drawing: the visible art and the definitions it needs.
class Art {
public:
    // Glossy radial fill lit from the upper left, spread over the box of d.
    std::string glossy(std::string_view d, Rgb c);
    // Top-to-bottom blend over the box of d.
    std::string vertical(std::string_view d, Rgb top, Rgb bottom);

    // A piece with glossy fill and a darker edge of width w.
    void shape(std::string_view d, Rgb c, double w = 1.6);
    // A piece with a given paint and edge colour.
    void shape_with(std::string_view d, const std::string& paint, Rgb edge, double w = 1.6);
    // Several overlapping pieces read as one: a single outline around all of
    // them and one gradient across the lot.
    void merged(const std::vector<std::string>& parts, Rgb c, double w = 1.6);
    // Flat fill, no edge (markings, shading, highlights).
    void flat(std::string_view d, Rgb c, double opacity = 1);
    // Stroke only, round caps and joins.
    void line(std::string_view d, Rgb c, double w, double opacity = 1);
    // A stroke with its own darker edge (ropes, snowflake arms, stems).
    void band(std::string_view d, Rgb c, double w, double edge = 1.4);

    // Soft white gloss spot and little shine dot.
    void gloss(double cx, double cy, double rx, double ry, double deg = -35, double opacity = 0.75);
    void shine(double cx, double cy, double r, double opacity = 0.9);
    void sparkle(double cx, double cy, double r, Rgb c = col::white, double opacity = 1);

    // Everything drawn between these is clipped to d.
    void clip_begin(std::string_view d);
    void clip_end();
    // Raw SVG (groups with transforms, text-free extras).
    void raw(std::string_view s);

    const std::string& defs() const { return defs_; }
    const std::string& body() const { return body_; }

private:
    std::string id(std::string_view prefix);
    std::string defs_, body_;
    std::map<std::string, std::string> cache_;  // gradient text -> id
    int next_ = 0;
};

// Face features, sized by e (eye radius, about a tenth of the face width).
enum class Eye { Dot, Big, Happy, Closed, Star, Heart, Wide, Wink, Cross, Shy };
enum class Mouth { Smile, Grin, Open, Laugh, Tongue, O, Kiss, Cat, Tiny, Wavy, Beak };

void eye(Art& a, Eye kind, double x, double y, double e, bool left);
void eyes(Art& a, Eye kind, double cx, double cy, double gap, double e);
void mouth(Art& a, Mouth kind, double x, double y, double m);
void cheeks(Art& a, double cx, double cy, double gap, double r, double opacity = 0.6);
// Eyes, mouth and cheeks at once, laid out for a face of radius r centred on
// (cx, cy).
struct Face {
    Eye left = Eye::Dot, right = Eye::Dot;
    Mouth mouth = Mouth::Smile;
    bool cheeks = true;
};
void face(Art& a, const Face& f, double cx, double cy, double r);

// A complete sticker document: `art` wrapped in the die-cut border.
// px square pixels, ppu as given, pivot centre.
std::string sticker_svg(const Art& art, int px, double ppu, Rgb outline);

}  // namespace baker::sticker
