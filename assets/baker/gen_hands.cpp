// The hand every design is painted on: the back of a right hand, fingers up,
// in six skins, drawn without nails (the game lays the nail objects on top,
// at the places this file also writes to Data/hand). Plus the wounds of the
// injured hand.
//
// The hand is built in hand units (y up, origin in the middle of the back of
// the hand) from a distance field: a rounded palm and five round-tipped cones
// blended smoothly, so the webs between the fingers come out soft. Its traced
// outline is the silhouette every layer is clipped to.
#include "hand_art.h"
#include "families.h"
#include "hand_contour.h"
#include "hand_nail_shape.h"
#include "hand_wounds.h"
#include "svg_kit.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace baker {
namespace {

using hand::Vec;
using kit::num;
using kit::Rgb;

constexpr double kPi = 3.14159265358979323846;
constexpr double kPpu = 60;
constexpr double kLeft = -12, kRight = 12, kBottom = -17, kTop = 27;
constexpr double kCuffTop = -14.4;  // sleeve cuff edge (the cast replaces it on t6)

// ---------------------------------------------------------------- geometry

struct Finger {
    const char* name;
    Vec base;       // at the knuckle
    double angle;   // degrees counter-clockwise from straight up
    double length;  // base to tip
    double width;
    hand::NailFinger nail;

    Vec dir() const { return {-std::sin(angle * kPi / 180), std::cos(angle * kPi / 180)}; }
    Vec side() const { return {std::cos(angle * kPi / 180), std::sin(angle * kPi / 180)}; }  // to the right
    Vec at(double along, double across) const { return base + dir() * along + side() * across; }
    double tip_radius() const { return hand::kTipTaper * width; }
    double radius_at(double along) const {
        const double t = std::clamp(along / (length - tip_radius()), 0.0, 1.0);
        return width / 2 + (tip_radius() - width / 2) * t;
    }
    double sd(Vec p) const { return hand::sd_round_cone(p, base, at(length - tip_radius(), 0), width / 2, tip_radius()); }
    double scale() const { return hand::nail_scale(width); }
    // Distance from the base to the centre of the nail frame, and to the cuticle.
    double nail_along() const { return length - (hand::kNailCy - hand::apex_y(nail)) / 100 * scale(); }
    double cuticle_along() const { return length - (hand::kCuticleY - hand::apex_y(nail)) / 100 * scale(); }
};

// Thumb on the left (a right hand seen from its back). Its table entry is the
// part from the knuckle out; below that its bone runs down to the wrist at a
// wider angle (kThumbRoot), so the thumb bends up and stays in the frame.
const Finger kFingers[] = {
    {"thumb", {-7.15, -4.9}, 20, 8.8, 4.6, hand::NailFinger::Thumb},
    {"index", {-5.4, 7.5}, 10, 15.0, 4.3, hand::NailFinger::Middle},
    {"middle", {-0.6, 8.5}, 1, 16.5, 4.5, hand::NailFinger::Middle},
    {"ring", {3.9, 7.8}, -6, 15.0, 4.2, hand::NailFinger::Middle},
    {"baby", {7.6, 5.8}, -12, 11.5, 3.6, hand::NailFinger::Middle},
};
const Finger& thumb() { return kFingers[0]; }

constexpr Vec kThumbRoot{-3.4, -9.4};

double sd_thumb_bone(Vec p) { return hand::sd_round_cone(p, kThumbRoot, thumb().base, 2.2, 2.3); }

// The back of the hand and the wrist: a closed Catmull-Rom curve through
// these points (counter-clockwise), sampled finely.
const std::vector<Vec>& palm_polygon() {
    static const std::vector<Vec> p = [] {
        const std::vector<Vec> k = {
            {-4.7, -19.5}, {0.5, -19.8},  {5.8, -19.5},  {5.75, -15.5}, {6.1, -12.4}, {7.3, -8.4},  {8.6, -3.4},
            {9.3, 1.6},    {9.25, 5.3},   {8.2, 7.5},    {5.6, 8.9},    {1.6, 9.9},   {-2.8, 9.8},  {-6.3, 8.8},
            {-7.35, 7.1},  {-6.9, 5.0},   {-6.0, 2.0},   {-5.75, -1.5}, {-5.5, -5.5}, {-5.0, -10.4}, {-4.65, -14.5}};
        std::vector<Vec> out;
        const std::size_t n = k.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec p0 = k[(i + n - 1) % n], p1 = k[i], p2 = k[(i + 1) % n], p3 = k[(i + 2) % n];
            for (int s = 0; s < 16; ++s) {
                const double t = s / 16.0, t2 = t * t, t3 = t2 * t;
                out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                               (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5);
            }
        }
        return out;
    }();
    return p;
}

double sd_palm(Vec p) { return hand::sd_polygon(p, palm_polygon()); }

double sd_hand(Vec p) {
    const double palm = sd_palm(p);
    // The thumb's bone melts into the hand; its free part only a little, so
    // the web between thumb and index stays open.
    const double bone = sd_thumb_bone(p), free = thumb().sd(p);
    double d = hand::smin(hand::smin(hand::smin(palm, bone, 2.8), hand::smin(bone, free, 1.0), 0.3),
                          hand::smin(palm, free, 1.0), 1.2);
    // Round off the bottom of that web.
    d = -hand::smin(-d, hand::sd_round_cone(p, {-6.42, 0.55}, {-6.9, 4.5}, 0.3, 0.3), 0.35);
    for (std::size_t i = 1; i < std::size(kFingers); ++i) d = hand::smin(d, hand::smin(palm, kFingers[i].sd(p), 1.3), 0.5);
    return d;
}

// The cast of the broken hand: around the wrist and the palm up to below the
// knuckles, with a hole the thumb comes out of.
double cast_top(double x) { return 1.6 + 0.16 * x; }
double sd_cast(Vec p) {
    double d = hand::smin(sd_palm(p), sd_thumb_bone(p), 2.8) - 0.38;
    d = std::max(d, p.y - cast_top(p.x));
    d = std::max(d, -(thumb().sd(p) - 0.3));
    return std::max(d, -18.6 - p.y);
}

std::string pt(Vec v) { return num(v.x) + "," + num(-v.y); }

std::string loop_path(const std::vector<std::vector<Vec>>& loops) {
    std::string d;
    for (const auto& loop : loops) {
        d += 'M';
        d += pt(loop[0]);
        for (std::size_t i = 1; i < loop.size(); ++i) {
            d += i == 1 ? 'L' : ' ';
            d += pt(loop[i]);
        }
        d += "Z";
    }
    return d;
}

const std::vector<std::vector<Vec>>& hand_outline() {
    static const auto loops = hand::trace_contours(sd_hand, {kLeft - 0.5, -20.0, kRight + 0.5, kTop + 0.5}, 0.04, 0.004);
    return loops;
}

// Horizontal extent of the hand at height y (outermost crossings).
std::pair<double, double> span_at(double y) {
    double lo = 0, hi = 0;
    bool any = false;
    for (double x = kLeft; x <= kRight; x += 0.01)
        if (sd_hand({x, y}) < 0) {
            if (!any) lo = x;
            hi = x;
            any = true;
        }
    return {lo, hi};
}

// Every wound place of the injured hand must land on skin, and the hand must
// fit its frame: the scene depends on both.
void check_geometry() {
    const Vec wounds[] = {{-2.5, 3.7},  {-7.4, 9.8}, {3.1, -3.1},  {0.8, 21.2},  {-5.6, -2.1}, {-4.3, 11.2},
                          {4.2, 2.8},   {-6.45, 11.4}, {-5.9, 10.9}, {5.56, 10.01}, {-0.08, -3.21}};
    for (const Vec w : wounds)
        if (sd_hand(w) > -0.25)
            throw std::runtime_error("wound place (" + num(w.x) + ", " + num(w.y) + ") is not on the hand");
    for (const auto& loop : hand_outline())
        for (const Vec p : loop)
            if (p.y > kBottom && (p.x < kLeft + 0.1 || p.x > kRight - 0.1 || p.y > kTop - 0.1))
                throw std::runtime_error("the hand leaves its frame at (" + num(p.x) + ", " + num(p.y) + ")");
    const Finger& middle = kFingers[2];
    if (middle.at(middle.length, 0).y >= 26) throw std::runtime_error("middle fingertip above y = 26");
}

// ---------------------------------------------------------------- skins

struct Skin {
    const char* name;
    Rgb base, shade, light, outline;
    Rgb cuff;
    bool freckles = false, cast = false;
};

Rgb hx(const char* s) { return kit::parse_hex(s); }

std::vector<Skin> skins() {
    return {
        {"t1", hx("f8cf9c"), hx("e7a26a"), hx("fff0d4"), hx("a65a2e"), hx("ff8fc4")},
        {"t2", hx("fcd8ca"), hx("eeaa98"), hx("fff0e8"), hx("bb6a5a"), hx("7fc8f5")},
        {"t3", hx("c68657"), hx("a0603a"), hx("e6b184"), hx("5a2e16"), hx("6fd8b2")},
        {"t4", hx("fdd7b8"), hx("efab85"), hx("fff2e6"), hx("b4653c"), hx("ff9c82"), true},
        {"t6", hx("f7cc9a"), hx("e6a068"), hx("fff0d2"), hx("a45a2e"), hx("b79cf2"), false, true},
        {"t7", hx("724229"), hx("4f2818"), hx("9a6443"), hx("2a1208"), hx("ffd45a")},
    };
}

// ---------------------------------------------------------------- drawing

std::string ellipse(Vec c, double rx, double ry, double angle, const std::string& fill, double opacity = 1) {
    return "<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(-c.y) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
           "\" transform=\"rotate(" + num(-angle, 2) + " " + num(c.x) + " " + num(-c.y) + ")\" fill=\"" + fill + "\"" +
           (opacity < 1 ? " opacity=\"" + num(opacity, 2) + "\"" : "") + "/>\n";
}

// A short crease across finger f at `along`, from across a to across b,
// bowing by `bow` towards the tip.
std::string crease(const Finger& f, double along, double a, double b, double bow, const std::string& colour, double w,
                   double opacity) {
    const Vec p0 = f.at(along, a), p1 = f.at(along, b), c = f.at(along + bow * 2, (a + b) / 2);
    return "<path d=\"M" + pt(p0) + "Q" + pt(c) + " " + pt(p1) + "\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"" + num(w) + "\" stroke-linecap=\"round\" opacity=\"" + num(opacity, 2) + "\"/>\n";
}

std::string radial(const std::string& id, Rgb c, double o0, double o1) {
    return "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + kit::hex(c) + "\" stop-opacity=\"" +
           num(o0, 2) + "\"/><stop offset=\"0.55\" stop-color=\"" + kit::hex(c) + "\" stop-opacity=\"" + num(o1, 2) +
           "\"/><stop offset=\"1\" stop-color=\"" + kit::hex(c) + "\" stop-opacity=\"0\"/></radialGradient>\n";
}

// Maps nail-frame pixels onto finger f (the same transform the game gives the nail).
std::string nail_transform(const Finger& f) {
    const Vec c = f.at(f.nail_along(), 0);
    return "translate(" + num(c.x, 4) + " " + num(-c.y, 4) + ") rotate(" + num(-f.angle, 3) + ") scale(" +
           num(f.scale() / 100, 6) + ") translate(" + num(-hand::kNailCx) + " " + num(-hand::kNailCy) + ")";
}

struct Tones {
    Rgb base, shade, light, outline, crease, blush, bed, bed_line, bed_tip;
};

Tones tones(const Skin& s) {
    Tones t;
    t.base = s.base;
    t.shade = s.shade;
    t.light = s.light;
    t.outline = s.outline;
    t.crease = kit::mix(s.shade, s.outline, 0.45);
    const bool dark = kit::luminance(s.base) < 0.45;
    t.blush = dark ? kit::mix(s.base, hx("c0584a"), 0.45) : kit::mix(s.base, hx("ff7f78"), 0.5);
    // Nail beds read pinker than the skin, and lighter on deep skin.
    t.bed = dark ? kit::mix(s.base, hx("d59a8a"), 0.42) : kit::mix(s.base, hx("ec9a9a"), 0.42);
    t.bed_line = kit::mix(t.crease, t.bed, 0.25);
    t.bed_tip = kit::mix(t.bed, hx("fff6f0"), dark ? 0.45 : 0.6);
    return t;
}

std::string nail_bed(const Finger& f, const Tones& t, std::size_t index) {
    const std::string id = "bed" + std::to_string(index);
    std::string s;
    // The narrowest plate near the fingertip is the stiletto's; the bed stays
    // inside it (and so inside every nail) by a hair.
    const std::string plate = hand::nail_outline("mong5", f.nail);
    const std::string inner = "translate(" + num(hand::kNailCx) + " 0) scale(0.965 1) translate(" + num(-hand::kNailCx) + " 0)";
    s += "<clipPath id=\"" + id + "\"><path d=\"" + hand::bed_region(f.nail) + "\"/></clipPath>\n";
    s += "<g transform=\"" + nail_transform(f) + "\">\n";
    // A soft fold of skin around the cuticle.
    s += "<g clip-path=\"url(#" + id + ")\"><path d=\"" + plate + "\" transform=\"translate(" + num(hand::kNailCx) + " " +
         num(hand::kCuticleY) + ") scale(1.08 1.05) translate(" + num(-hand::kNailCx) + " " + num(-hand::kCuticleY) +
         ")\" fill=\"" + kit::hex(t.blush) + "\" opacity=\"0.35\"/></g>\n";
    s += "<g clip-path=\"url(#" + id + ")\"><g transform=\"" + inner + "\">\n";
    s += "<path d=\"" + plate + "\" fill=\"" + kit::hex(t.bed) + "\"/>\n";
    s += "</g></g>\n";
    // A pale tip along the dome, as on a short natural nail, and a sheen.
    const double apex = hand::apex_y(f.nail);
    const double r = hand::kTipRadiusPx - hand::kBedInset, cy = apex + hand::kTipRadiusPx;
    s += "<g clip-path=\"url(#" + id + ")\"><g transform=\"" + inner + "\"><clipPath id=\"" + id + "p\"><path d=\"" + plate +
         "\"/></clipPath><g clip-path=\"url(#" + id + "p)\">\n";
    s += "<circle cx=\"" + num(hand::kNailCx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"none\" stroke=\"" +
         kit::hex(t.bed_tip) + "\" stroke-width=\"34\" opacity=\"0.8\"/>\n";
    s += "<path d=\"M92 " + num(hand::kCuticleY - 90) + "L92 " + num(apex + 110) + "\" stroke=\"#ffffff\" stroke-width=\"26\" "
         "stroke-linecap=\"round\" opacity=\"0.28\"/>\n";
    s += "</g></g></g>\n";
    // Its edge.
    s += "<g clip-path=\"url(#" + id + ")\"><path d=\"" + plate + "\" transform=\"" + inner + "\" fill=\"none\" stroke=\"" +
         kit::hex(t.bed_line) + "\" stroke-width=\"9\" opacity=\"0.85\"/></g>\n";
    s += "<path d=\"M" + num(hand::kNailCx - r * 0.93) + " " + num(cy - r * 0.37) + "A" + num(r) + " " + num(r) + " 0 0 1 " +
         num(hand::kNailCx + r * 0.93) + " " + num(cy - r * 0.37) + "\" fill=\"none\" stroke=\"" + kit::hex(t.bed_line) +
         "\" stroke-width=\"6\" opacity=\"0.55\" transform=\"" + inner + "\"/>\n";
    s += "</g>\n";
    return s;
}

// Knuckle wrinkles and rosy joints on one finger.
std::string finger_details(const Finger& f, const Tones& t) {
    std::string s;
    const std::string crease_c = kit::hex(t.crease);
    const double cut = f.cuticle_along();
    const double w = f.width;
    const bool is_thumb = f.nail == hand::NailFinger::Thumb;
    const double dip = cut - (is_thumb ? 1.05 : 0.95) * f.scale();
    // Highlight down the finger, a little to the left (light from the top left).
    s += ellipse(f.at(f.length * 0.56, -w * 0.17), w * 0.17, f.length * 0.34, f.angle, "url(#hl)", 0.9);
    s += ellipse(f.at(f.length - f.tip_radius() * 0.9, -w * 0.12), w * 0.2, 0.55, f.angle, "url(#hl)", 0.7);
    // Rosy fingertip below the nail.
    s += ellipse(f.at(f.length - 0.55, 0), w * 0.36, 0.5, f.angle, "url(#bl)", 0.6);
    if (is_thumb) {
        s += ellipse(f.at(dip, 0.1), w * 0.3, 0.62, f.angle, "url(#bl)", 0.8);
        s += crease(f, dip + 0.12, -w * 0.2, w * 0.22, 0.06, crease_c, 0.075, 0.75);
        s += crease(f, dip - 0.12, -w * 0.13, w * 0.15, -0.05, crease_c, 0.065, 0.6);
        return s;
    }
    const double pip = 0.58 * dip + 0.3;
    s += ellipse(f.at(pip, 0.05), w * 0.33, 0.75, f.angle, "url(#bl)", 0.85);
    s += crease(f, pip + 0.2, -w * 0.15, w * 0.14, 0.06, crease_c, 0.07, 0.7);
    s += crease(f, pip, -w * 0.25, w * 0.25, 0.015, crease_c, 0.08, 0.8);
    s += crease(f, pip - 0.2, -w * 0.14, w * 0.16, -0.06, crease_c, 0.07, 0.7);
    s += ellipse(f.at(dip, 0.05), w * 0.27, 0.5, f.angle, "url(#bl)", 0.6);
    s += crease(f, dip + 0.08, -w * 0.19, w * 0.19, 0.04, crease_c, 0.07, 0.7);
    s += crease(f, dip - 0.1, -w * 0.11, w * 0.12, -0.04, crease_c, 0.06, 0.55);
    // The knuckle bump on the back of the hand.
    s += ellipse(f.at(0.1, -0.05), w * 0.3, 0.62, f.angle, "url(#hl)", 0.75);
    s += crease(f, -0.55, -w * 0.12, w * 0.12, -0.1, crease_c, 0.06, 0.35);
    return s;
}

std::string freckles(const Skin& skin, const std::vector<Vec>& avoid_centres) {
    kit::Rng rng(kit::seed_of(std::string("hand/") + skin.name + "/freckles"));
    std::vector<Vec> placed;
    std::string s;
    const Rgb a = hx("c47a4c"), b = hx("b0643a");
    const auto try_place = [&](Vec p) {
        if (sd_hand(p) > -0.35 || p.y < kCuffTop + 0.6) return;
        for (const Vec q : avoid_centres)
            if (dot(p - q, p - q) < 2.1 * 2.1) return;
        for (const Vec q : placed)
            if (dot(p - q, p - q) < 0.5 * 0.5) return;
        placed.push_back(p);
        const double r = rng.range(0.07, 0.19);
        s += ellipse(p, r, r * rng.range(0.7, 0.95), rng.range(0, 180), kit::hex(kit::mix(a, b, rng.uniform())),
                     rng.range(0.38, 0.68));
    };
    // Thickest across the middle of the back of the hand and the knuckles.
    for (int k = 0; k < 400 && placed.size() < 80; ++k) {
        const double x = rng.range(-6.5, 8.8);
        const double y = rng.range(-7.0, 9.5) * 0.75 + rng.range(-2.5, 2.5) + 1.0;
        try_place({x, y});
    }
    for (std::size_t i = 0; i < std::size(kFingers); ++i) {
        const Finger& f = kFingers[i];
        const double end = f.cuticle_along() - 0.5;
        for (int k = 0, n = 0; k < 40 && n < (i == 0 ? 5 : 8); ++k) {
            const double along = rng.range(1.2, end);
            const std::size_t before = placed.size();
            try_place(f.at(along, rng.range(-0.32, 0.32) * f.radius_at(along) * 2));
            if (placed.size() > before) ++n;
        }
    }
    return s;
}

std::string cuff(const Skin& skin) {
    const auto [lo, hi] = span_at(kCuffTop + 0.3);
    const double x0 = lo - 0.35, x1 = hi + 0.35, y0 = kCuffTop, y1 = kBottom - 0.5;
    const double bow = 0.28;  // the cuff's edge curves down a little around the wrist
    const Rgb c = skin.cuff;
    const Rgb dark = kit::darken(c, 0.32), light = kit::lighten(c, 0.45), mid = kit::darken(c, 0.12);
    std::string s = "<defs><linearGradient id=\"cuff\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
                    "<stop offset=\"0\" stop-color=\"" + kit::hex(mid) + "\"/><stop offset=\"0.3\" stop-color=\"" +
                    kit::hex(kit::lighten(c, 0.18)) + "\"/><stop offset=\"0.62\" stop-color=\"" + kit::hex(c) +
                    "\"/><stop offset=\"1\" stop-color=\"" + kit::hex(kit::darken(c, 0.2)) + "\"/></linearGradient></defs>\n";
    const auto edge = [&](double y, double b) {
        return pt({x0, y}) + "Q" + pt({(x0 + x1) / 2, y - 2 * b}) + " " + pt({x1, y});
    };
    const std::string body = "M" + pt({x0, y1}) + "L" + pt({x0, y0 + 0.35}) + "Q" + pt({x0, y0}) + " " + pt({x0 + 0.4, y0 - 0.02}) +
                             "Q" + pt({(x0 + x1) / 2, y0 - 2 * bow}) + " " + pt({x1 - 0.4, y0 - 0.02}) + "Q" + pt({x1, y0}) +
                             " " + pt({x1, y0 + 0.35}) + "L" + pt({x1, y1}) + "Z";
    s += "<path d=\"" + body + "\" fill=\"url(#cuff)\"/>\n";
    s += "<clipPath id=\"cuffclip\"><path d=\"" + body + "\"/></clipPath><g clip-path=\"url(#cuffclip)\">\n";
    // Knitted ribs, bending with the edge.
    for (double x = x0 + 0.25; x < x1 - 0.1; x += 0.42) {
        const double t = (x - x0) / (x1 - x0);
        const double sag = 4 * t * (1 - t) * bow;
        s += "<path d=\"M" + pt({x, y0 - sag - 0.7}) + "L" + pt({x, y1}) + "\" stroke=\"" + kit::hex(dark) +
             "\" stroke-width=\"0.1\" opacity=\"0.35\"/>\n";
        s += "<path d=\"M" + pt({x + 0.13, y0 - sag - 0.7}) + "L" + pt({x + 0.13, y1}) + "\" stroke=\"" + kit::hex(light) +
             "\" stroke-width=\"0.07\" opacity=\"0.5\"/>\n";
    }
    // The rolled band at the top.
    s += "<path d=\"M" + edge(y0 - 0.62, bow) + "\" fill=\"none\" stroke=\"" + kit::hex(dark) + "\" stroke-width=\"0.09\" opacity=\"0.55\"/>\n";
    s += "<path d=\"M" + edge(y0 - 0.2, bow) + "\" fill=\"none\" stroke=\"" + kit::hex(light) +
         "\" stroke-width=\"0.16\" stroke-linecap=\"round\" opacity=\"0.7\"/>\n";
    s += "</g>\n";
    s += "<path d=\"" + body + "\" fill=\"none\" stroke=\"" + kit::hex(kit::darken(c, 0.4)) + "\" stroke-width=\"0.11\" stroke-linejoin=\"round\"/>\n";
    return s;
}

std::string cast_doodles() {
    std::string s;
    // A heart, a star, a smiley and two stickers, as a friend would draw them.
    const auto g = [](Vec at, double angle, double scale, const std::string& body) {
        return "<g transform=\"translate(" + num(at.x) + " " + num(-at.y) + ") rotate(" + num(-angle) + ") scale(" + num(scale) +
               ")\">" + body + "</g>\n";
    };
    const std::string heart = "<path d=\"M0 0.62C-0.2 0.44 -0.72 0.12 -0.72 -0.24C-0.72 -0.5 -0.52 -0.66 -0.32 -0.66"
                              "C-0.16 -0.66 -0.05 -0.56 0 -0.44C0.05 -0.56 0.16 -0.66 0.32 -0.66C0.52 -0.66 0.72 -0.5 0.72 -0.24"
                              "C0.72 0.12 0.2 0.44 0 0.62Z\" fill=\"none\" stroke=\"#ff5c9a\" stroke-width=\"0.14\" "
                              "stroke-linejoin=\"round\"/>";
    s += g({3.6, -6.8}, 12, 1.25, heart);
    std::string star = "<path d=\"";
    for (int k = 0; k < 10; ++k) {
        const double a = kPi / 2 + k * kPi / 5, r = k % 2 ? 0.3 : 0.72;
        star += k ? 'L' : 'M';
        star += num(std::cos(a) * r) + " " + num(-std::sin(a) * r);
    }
    star += "Z\" fill=\"#ffd84a\" stroke=\"#f0a020\" stroke-width=\"0.09\" stroke-linejoin=\"round\"/>";
    s += g({-1.6, -2.6}, -10, 1.0, star);
    const std::string smile = "<circle r=\"0.7\" fill=\"none\" stroke=\"#3fa9f5\" stroke-width=\"0.12\"/>"
                              "<circle cx=\"-0.24\" cy=\"-0.16\" r=\"0.08\" fill=\"#3fa9f5\"/><circle cx=\"0.24\" cy=\"-0.16\" r=\"0.08\" fill=\"#3fa9f5\"/>"
                              "<path d=\"M-0.36 0.12Q0 0.5 0.36 0.12\" fill=\"none\" stroke=\"#3fa9f5\" stroke-width=\"0.11\" stroke-linecap=\"round\"/>";
    s += g({5.4, -1.5}, -14, 1.05, smile);
    // A rainbow sticker with a white die-cut border.
    const std::string rainbow =
        "<path d=\"M-1 0.3A1 1 0 0 1 1 0.3L1 0.45L-1 0.45Z\" fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"0.34\" stroke-linejoin=\"round\"/>"
        "<path d=\"M-0.85 0.3A0.85 0.85 0 0 1 0.85 0.3\" fill=\"none\" stroke=\"#ff6b8b\" stroke-width=\"0.2\"/>"
        "<path d=\"M-0.63 0.3A0.63 0.63 0 0 1 0.63 0.3\" fill=\"none\" stroke=\"#ffc93c\" stroke-width=\"0.2\"/>"
        "<path d=\"M-0.41 0.3A0.41 0.41 0 0 1 0.41 0.3\" fill=\"none\" stroke=\"#5fd3a5\" stroke-width=\"0.2\"/>"
        "<circle cx=\"-0.78\" cy=\"0.4\" r=\"0.24\" fill=\"#f4f8ff\"/><circle cx=\"0.78\" cy=\"0.4\" r=\"0.24\" fill=\"#f4f8ff\"/>";
    s += g({-0.6, -10.2}, 8, 1.2, rainbow);
    // A flower sticker.
    std::string flower = "<circle r=\"0.86\" fill=\"#ffffff\"/>";
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5;
        flower += "<circle cx=\"" + num(std::cos(a) * 0.38) + "\" cy=\"" + num(std::sin(a) * 0.38) + "\" r=\"0.3\" fill=\"#b58cf5\"/>";
    }
    flower += "<circle r=\"0.22\" fill=\"#ffd84a\"/>";
    s += g({4.4, -11.4}, 0, 1.0, flower);
    return s;
}

std::string cast(const Tones& t) {
    const auto loops = hand::trace_contours(sd_cast, {kLeft - 0.5, -20.0, kRight + 0.5, 6.0}, 0.04, 0.004);
    const std::string d = loop_path(loops);
    const Rgb plaster = hx("fbf7ef"), seam = hx("e2d6c6"), rim = hx("d9ccbb"), line = hx("a89880");
    std::string s = "<defs><path id=\"cast\" d=\"" + d + "\"/><clipPath id=\"castclip\"><use xlink:href=\"#cast\"/></clipPath>"
                    "<filter id=\"castsoft\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\"><feGaussianBlur stdDeviation=\"0.35\"/></filter>"
                    "<filter id=\"castsoft2\" x=\"-5%\" y=\"-50%\" width=\"110%\" height=\"200%\"><feGaussianBlur stdDeviation=\"0.12\"/></filter>"
                    "</defs>\n";
    // Its soft shadow on the skin.
    s += "<g clip-path=\"url(#in)\"><use xlink:href=\"#cast\" fill=\"" + kit::hex(t.shade) + "\" opacity=\"0.55\" "
         "transform=\"translate(0.12 0.2)\" filter=\"url(#castsoft)\"/></g>\n";
    s += "<use xlink:href=\"#cast\" fill=\"" + kit::hex(plaster) + "\"/>\n";
    s += "<g clip-path=\"url(#castclip)\">\n";
    // Bandage turns wound round on a slant, each overlapping the one below
    // with a soft shadow under its edge.
    for (double y = -20.0; y < cast_top(0); y += 1.75) {
        const Vec a{kLeft, y - 0.36 * kLeft * 0.5}, b{kRight, y - 0.36 * kRight * 0.5}, c{0.0, y - 0.5};
        std::string d = "M";
        d += pt(a) + "Q" + pt(c) + " " + pt(b);
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kit::hex(seam) + "\" stroke-width=\"0.34\" opacity=\"0.55\" "
             "transform=\"translate(0 0.16)\" filter=\"url(#castsoft2)\"/>\n";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kit::hex(rim) + "\" stroke-width=\"0.06\" opacity=\"0.8\"/>\n";
        s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.1\" transform=\"translate(0 -0.09)\"/>\n";
    }
    // Rolled top edge.
    const Vec e0{kLeft, cast_top(kLeft) - 0.62}, e1{kRight, cast_top(kRight) - 0.62};
    s += "<path d=\"M" + pt(e0) + "L" + pt(e1) + "L" + pt({kRight, 8.0}) + "L" + pt({kLeft, 8.0}) + "Z\" fill=\"#ffffff\"/>\n";
    s += "<path d=\"M" + pt(e0) + "L" + pt(e1) + "\" stroke=\"" + kit::hex(seam) + "\" stroke-width=\"0.3\" opacity=\"0.7\" "
         "transform=\"translate(0 0.16)\" filter=\"url(#castsoft2)\"/>\n";
    s += "<path d=\"M" + pt(e0) + "L" + pt(e1) + "\" stroke=\"" + kit::hex(rim) + "\" stroke-width=\"0.08\"/>\n";
    s += "<use xlink:href=\"#cast\" fill=\"none\" stroke=\"" + kit::hex(rim) + "\" stroke-width=\"1.3\" opacity=\"0.85\" filter=\"url(#castsoft)\"/>\n";
    s += cast_doodles();
    s += "</g>\n";
    s += "<use xlink:href=\"#cast\" fill=\"none\" stroke=\"" + kit::hex(line) + "\" stroke-width=\"0.11\" stroke-linejoin=\"round\"/>\n";
    return s;
}

// The drawing of one skin in hand units, y flipped (see hand_art.h).
std::string hand_body(const Skin& skin) {
    const Tones t = tones(skin);
    std::string s = "<defs>\n<path id=\"sil\" d=\"" + loop_path(hand_outline()) + "\"/>\n";
    s += "<clipPath id=\"in\"><use xlink:href=\"#sil\"/></clipPath>\n";
    s += "<filter id=\"rim\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\"><feGaussianBlur stdDeviation=\"0.42\"/></filter>\n";
    s += radial("hl", t.light, 0.85, 0.4);
    s += radial("bl", t.blush, 0.5, 0.22);
    s += radial("back", t.light, 0.55, 0.28);
    s += "<linearGradient id=\"cuffsh\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + kit::hex(t.shade) +
         "\" stop-opacity=\"0\"/><stop offset=\"1\" stop-color=\"" + kit::hex(kit::mix(t.shade, t.outline, 0.3)) +
         "\" stop-opacity=\"0.7\"/></linearGradient>\n";
    s += "</defs>\n";

    s += "<use xlink:href=\"#sil\" fill=\"" + kit::hex(t.base) + "\"/>\n";
    s += "<g clip-path=\"url(#in)\">\n";
    // Soft light on the back of the hand, then the shaded rim all round.
    s += ellipse({0.2, 0.0}, 6.6, 8.4, 4, "url(#back)");
    s += "<use xlink:href=\"#sil\" fill=\"none\" stroke=\"" + kit::hex(t.shade) + "\" stroke-width=\"1.7\" filter=\"url(#rim)\"/>\n";
    std::vector<Vec> nail_places;
    for (std::size_t i = 0; i < std::size(kFingers); ++i) {
        s += finger_details(kFingers[i], t);
        s += nail_bed(kFingers[i], t, i);
        nail_places.push_back(kFingers[i].at(kFingers[i].nail_along() - 0.6, 0));
    }
    if (skin.freckles) s += freckles(skin, nail_places);
    if (!skin.cast) {
        const auto [lo, hi] = span_at(kCuffTop + 0.3);
        s += "<rect x=\"" + num(lo - 1) + "\" y=\"" + num(-(kCuffTop + 0.9)) + "\" width=\"" + num(hi - lo + 2) +
             "\" height=\"1.2\" fill=\"url(#cuffsh)\"/>\n";
    }
    s += "</g>\n";
    s += "<use xlink:href=\"#sil\" fill=\"none\" stroke=\"" + kit::hex(t.outline) + "\" stroke-width=\"0.11\" stroke-linejoin=\"round\"/>\n";
    s += skin.cast ? cast(t) : cuff(skin);
    return s;
}

const Skin& skin_named(std::string_view name) {
    static const std::vector<Skin> all = skins();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Skin& s) { return name == s.name; });
    if (it == all.end()) throw std::runtime_error("no skin for hand " + std::string(name));
    return *it;
}

std::string hand_svg(const Skin& skin) {
    kit::Doc doc;
    doc.viewW = kRight - kLeft;
    doc.viewH = kTop - kBottom;
    doc.pixelW = static_cast<int>(std::lround(doc.viewW * kPpu));
    doc.pixelH = static_cast<int>(std::lround(doc.viewH * kPpu));
    doc.ppu = kPpu;
    doc.pivotX = -kLeft / doc.viewW;
    doc.pivotY = -kBottom / doc.viewH;

    std::string s = kit::open_svg(doc);
    s += "<g transform=\"translate(" + num(-kLeft) + " " + num(kTop) + ")\">\n";
    s += hand_body(skin);
    s += "</g>\n";
    return s + kit::close_svg();
}

// ---------------------------------------------------------------- layout table

// Rounded to 1/1000; whole numbers go out as integers ("ppu":60, not 60.0).
nlohmann::json r3(double v) {
    const double r = std::round(v * 1000) / 1000;
    if (r == std::floor(r)) return static_cast<long long>(r);
    return r;
}

std::string layout_json() {
    nlohmann::json fingers = nlohmann::json::object();
    for (const Finger& f : kFingers) {
        const Vec c = f.at(f.nail_along(), 0);
        fingers[f.name] = {{"base", {r3(f.base.x), r3(f.base.y)}},
                           {"angle", r3(f.angle)},
                           {"length", r3(f.length)},
                           {"width", r3(f.width)},
                           {"nail", {{"centre", {r3(c.x), r3(c.y)}}, {"angle", r3(f.angle)}, {"scale", r3(f.scale())}}}};
    }
    const nlohmann::json doc = {{"ppu", r3(kPpu)},
                                {"size", {r3(kRight - kLeft), r3(kTop - kBottom)}},
                                {"pivot", {0.5, std::round(-kBottom / (kTop - kBottom) * 1e4) / 1e4}},
                                {"fingers", fingers}};
    return doc.dump(1) + "\n";
}

}  // namespace

namespace hand {

HandFrame hand_frame() { return {kLeft, kRight, kBottom, kTop}; }

std::string hand_art(std::string_view skin) {
    check_geometry();
    return hand_body(skin_named(skin));
}

std::string hand_silhouette() { return loop_path(hand_outline()); }

std::vector<NailPlace> nail_places() {
    std::vector<NailPlace> out;
    for (const Finger& f : kFingers) out.push_back({f.nail, nail_transform(f)});
    return out;
}

}  // namespace hand

FamilyOutput generate_hands(const FamilyInput& in) {
    check_geometry();
    FamilyOutput out;
    const auto& cat = in.items.at("hands");
    const std::string pic = cat.at("picture").get<std::string>();
    const std::string origin = "baker/gen_hands.cpp";
    for (const auto& item : cat.at("items")) {
        const std::string name = item.get<std::string>();
        out.pictures.push_back({pic + name, origin, hand_svg(skin_named(name))});
    }
    const std::string wounds = cat.at("wounds").get<std::string>();
    for (const auto& item : cat.at("woundItems")) {
        const std::string name = item.get<std::string>();
        out.pictures.push_back({wounds + name, origin, hand::wound_svg(name)});
    }
    out.data.push_back({cat.at("layout").get<std::string>(), origin, layout_json()});
    return out;
}

}  // namespace baker
