// The guide hand: a white cartoon glove pointing with its index finger up
// and to the left, the other fingers curled into a fist, a pink cuff. The
// game sets the picture by its pivot on the thing to tap, so the pivot is
// the fingertip.
//
// It is drawn upright in a local frame (reference pixels, fingertip at the
// origin, the finger running down +y) and then tilted; the glove's outline
// is traced from a distance field so the finger melts into the fist.
#include "chooser_kit.h"
#include "hand_contour.h"

#include <algorithm>
#include <cmath>

namespace baker::chooser {
namespace {

using hand::Vec;
using kit::num;

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = 150, kH = 170;
constexpr double kTilt = 28;              // degrees the finger leans to the left
constexpr Vec kTip{16.5, 10};             // where the local origin lands
constexpr double kSize = 1.06;            // local units to reference pixels
constexpr double kPivotIn = 4;            // the pivot sits this far inside the tip

double sd_round_box(Vec p, Vec c, Vec half, double r) {
    const double qx = std::abs(p.x - c.x) - half.x + r, qy = std::abs(p.y - c.y) - half.y + r;
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

struct Capsule {
    Vec a, b;
    double ra, rb;
    double sd(Vec p) const { return hand::sd_round_cone(p, a, b, ra, rb); }
};

const Capsule kIndex{{0, 14}, {1, 62}, 14, 15.5};
// The curled fingers, top to bottom: their knuckles bulge past the fist.
const Capsule kCurled[] = {
    {{30, 73}, {50, 73}, 12.5, 12.5},
    {{30, 96}, {50, 96}, 12, 12},
    {{28, 117}, {45, 117}, 10.5, 10.5},
};
// The thumb folds across the front of the fist, its tip under the index.
const Capsule kThumb{{-6, 104}, {19, 92}, 12, 12};
constexpr Vec kFistC{24, 95}, kFistHalf{33, 30};
constexpr double kFistR = 24;

double sd_glove(Vec p) {
    double d = sd_round_box(p, kFistC, kFistHalf, kFistR);
    d = hand::smin(d, kIndex.sd(p), 7);
    for (const Capsule& c : kCurled) d = hand::smin(d, c.sd(p), 2);
    return hand::smin(d, kThumb.sd(p), 2);
}

std::string loop_path(const std::vector<std::vector<Vec>>& loops) {
    std::string d;
    for (const auto& loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            d += i == 0 ? "M" : i == 1 ? "L" : " ";
            d += num(loop[i].x, 2) + "," + num(loop[i].y, 2);
        }
        d += "Z";
    }
    return d;
}

// The thumb as a round-ended bar (it lies inside the glove's outline).
std::string thumb_shape(const Capsule& c) {
    const Vec d = c.b - c.a;
    const double len = std::sqrt(dot(d, d)), angle = std::atan2(d.y, d.x) * 180 / kPi, r = c.rb;
    return "<rect x=\"" + num(-r) + "\" y=\"" + num(-r) + "\" width=\"" + num(len + 2 * r) + "\" height=\"" + num(2 * r) +
           "\" rx=\"" + num(r) + "\" transform=\"translate(" + num(c.a.x) + " " + num(c.a.y) + ") rotate(" + num(angle, 2) + ")\"";
}

// The thumb's edge as one line: from the glove's side along its top, round
// its tip and a little way back underneath (the rest is the glove outline).
std::string thumb_line(const Capsule& c) {
    const Vec d = c.b - c.a;
    const Vec u = d * (1 / std::sqrt(dot(d, d)));
    const Vec up{u.y, -u.x}, down{-u.y, u.x};
    const double r = c.rb;
    const Vec start = c.a + up * c.ra - u * 8, top = c.b + up * r, under = c.b + down * r;
    const Vec back = c.b + down * (r * 0.9) - u * 11;
    const auto p = [](Vec v) { return num(v.x) + " " + num(v.y); };
    return "M" + p(start) + "L" + p(top) + "A" + num(r) + " " + num(r) + " 0 0 1 " + p(under) + "Q" +
           p(c.b + down * r - u * 5) + " " + p(back);
}

}  // namespace

std::string guide_hand_svg() {
    const auto loops = hand::trace_contours(sd_glove, {-30, -10, 90, 150}, 0.4, 0.05);
    const std::string glove = loop_path(loops);
    const std::string line = "#7a55b8", soft_line = "#a78bd9";

    // The pivot: the tip, moved a little into the finger, tilted with it.
    const double t = kTilt * kPi / 180;
    const Vec pivot{kTip.x + std::sin(t) * kPivotIn * kSize, kTip.y + std::cos(t) * kPivotIn * kSize};
    kit::Doc doc;
    doc.viewW = kW;
    doc.viewH = kH;
    doc.pixelW = 300;
    doc.pixelH = 340;
    doc.ppu = 200;
    doc.pivotX = pivot.x / kW;
    doc.pivotY = 1 - pivot.y / kH;

    std::string s = kit::open_svg(doc);
    s += "<defs>\n";
    s += "<path id=\"g-glove\" d=\"" + glove + "\"/>\n";
    s += "<clipPath id=\"g-in\"><use xlink:href=\"#g-glove\"/></clipPath>\n";
    s += "<linearGradient id=\"g-fill\" gradientUnits=\"userSpaceOnUse\" x1=\"-10\" y1=\"0\" x2=\"60\" y2=\"130\">"
         "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"0.65\" stop-color=\"#fdfbff\"/>"
         "<stop offset=\"1\" stop-color=\"#efe8fc\"/></linearGradient>\n";
    s += "<linearGradient id=\"g-cuff\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffa6d2\"/>"
         "<stop offset=\"1\" stop-color=\"#f477b4\"/></linearGradient>\n";
    s += blur_filter("g-sd", 3);
    s += blur_filter("g-rim", 2.2);
    s += "</defs>\n";

    const std::string place = "translate(" + num(kTip.x) + " " + num(kTip.y) + ") rotate(" + num(-kTilt) + ") scale(" + num(kSize) + ")";
    // The cuff below the fist.
    const std::string cuff = "M-1 116H51L50 142Q25 147 0 142Z";
    // A subtle shadow, down and to the right.
    s += "<g transform=\"translate(3 5)\" opacity=\"0.28\" filter=\"url(#g-sd)\"><g transform=\"" + place +
         "\" fill=\"#4a2a6e\"><use xlink:href=\"#g-glove\"/><path d=\"" + cuff + "\"/></g></g>\n";
    s += "<g transform=\"" + place + "\">\n";
    s += "<path d=\"" + cuff + "\" fill=\"url(#g-cuff)\" stroke=\"#c9488c\" stroke-width=\"2.6\" stroke-linejoin=\"round\"/>\n";
    s += "<use xlink:href=\"#g-glove\" fill=\"url(#g-fill)\"/>\n";
    s += "<g clip-path=\"url(#g-in)\">\n";
    // Soft lavender shading along the right and lower edges.
    s += "<use xlink:href=\"#g-glove\" fill=\"none\" stroke=\"#d6c8f4\" stroke-width=\"7\" opacity=\"0.5\" "
         "transform=\"translate(-2.5 -2.5)\" filter=\"url(#g-rim)\"/>\n";
    // Where the curled fingers meet: a crease from the knuckles inwards.
    for (std::size_t i = 0; i + 1 < std::size(kCurled); ++i) {
        const Capsule& c = kCurled[i];
        const double y = c.a.y + c.ra + 0.5;
        s += "<path d=\"M" + num(c.b.x + c.rb + 1) + " " + num(y - 2) + "Q" + num(c.b.x) + " " + num(y + 1.5) + " " +
             num(c.a.x - 4) + " " + num(y) + "\" fill=\"none\" stroke=\"" + line + "\" stroke-width=\"2.6\" "
             "stroke-linecap=\"round\"/>\n";
    }
    // Where the index finger rises from the fist.
    s += "<path d=\"M16 60Q18.5 66 18 72\" fill=\"none\" stroke=\"" + soft_line + "\" stroke-width=\"2.4\" stroke-linecap=\"round\"/>\n";
    // Two knuckle creases on the index finger.
    s += "<path d=\"M-5 35Q0 37 5 35\" fill=\"none\" stroke=\"" + soft_line + "\" stroke-width=\"2\" stroke-linecap=\"round\"/>\n";
    s += "<path d=\"M-5.5 40.5Q0.5 43 6 40.5\" fill=\"none\" stroke=\"" + soft_line + "\" stroke-width=\"2\" stroke-linecap=\"round\"/>\n";
    // The thumb in front.
    s += thumb_shape(kThumb) + " fill=\"url(#g-fill)\"/>\n";
    s += "<path d=\"" + thumb_line(kThumb) + "\" fill=\"none\" stroke=\"" + line +
         "\" stroke-width=\"2.8\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    s += "</g>\n";
    s += "<use xlink:href=\"#g-glove\" fill=\"none\" stroke=\"" + line + "\" stroke-width=\"3.2\" stroke-linejoin=\"round\"/>\n";
    // Gloss down the finger and on the fist.
    s += "<path d=\"M-7 16Q-8 28 -7.5 46\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"4\" stroke-linecap=\"round\"/>\n";
    s += "<circle cx=\"-5.5\" cy=\"9\" r=\"2\" fill=\"#ffffff\"/>\n";
    // Ribs on the cuff.
    for (int k = 0; k < 6; ++k) {
        const double x = 4 + k * 8.6;
        s += "<path d=\"M" + num(x) + " 127V" + num(141.5 + 0.5 * std::sin(k)) + "\" stroke=\"#ffffff\" stroke-opacity=\"0.45\" "
             "stroke-width=\"2\" stroke-linecap=\"round\"/>\n";
    }
    s += "</g>\n";
    return s + kit::close_svg();
}

}  // namespace baker::chooser
