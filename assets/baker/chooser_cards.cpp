// The hand chooser's cards: a candy card in its own soft colour with the
// whole hand of one skin standing on it, nails freshly polished. The row of
// seven should look like a box of sweets, so every card has its colour and
// a little motif scattered over its face.
#include "hand_art.h"
#include "chooser_kit.h"
#include "hand_wounds.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace baker::chooser {
namespace {

using kit::num;
using kit::Rgb;

constexpr double kPi = 3.14159265358979323846;

enum class Motif { Dots, Hearts, Stars, Sparkles, Flowers, Crosses };

struct Card {
    const char* name;
    const char* skin;  // the hand picture's skin
    const char* colour;
    Motif motif;
    bool wounds = false;
};

const Card kCards[] = {
    {"yellow", "t1", "8cd2ff", Motif::Dots},
    {"white", "t2", "8fe3bf", Motif::Hearts},
    {"brown", "t3", "ffdd6e", Motif::Stars},
    {"freckly", "t4", "c6a4ff", Motif::Sparkles},
    {"black", "t7", "ffa0cf", Motif::Flowers},
    {"injury", "t1", "7fdbe4", Motif::Crosses, true},
    {"broken", "t6", "ffae8c", Motif::Stars},
};

const Card& card_named(std::string_view name) {
    for (const Card& c : kCards)
        if (name == c.name) return c;
    throw std::runtime_error("no hand card " + std::string(name));
}

// The card, in reference pixels.
constexpr double kW = 300, kH = 520;
constexpr double kInX = 19, kInY = 17, kInW = 262, kInH = 476, kInR = 30;
// The hand on it: hand units to reference pixels, and where its origin lands.
// The sleeve runs off the card's bottom edge.
constexpr double kScale = 10.0;
constexpr double kHandX = 153, kHandY = 320;

// The wounds of the injured hand, in hand units. On a card seen from across
// the room they are drawn larger than on the hand in play and spread over
// it, one each on the back of the hand, the wrist, the index and the ring
// finger, so "this hand got hurt" reads at a glance.
struct WoundPlace {
    const char* name;
    double x, y, angle, scale;
};
constexpr WoundPlace kWounds[] = {
    {"s1", -1.2, 2.6, 24, 1.45}, {"s2", -6.55, 13.6, 0, 1.2}, {"s3", 3.0, -6.2, -10, 1.6}, {"s4", 4.55, 14.2, 0, 1.2}};

std::string motif_shape(Motif m, double x, double y, double size, double angle, const std::string& fill, double opacity) {
    std::string body;
    switch (m) {
        case Motif::Dots: body = "<circle r=\"1\"/>"; break;
        case Motif::Hearts:
            body = "<path d=\"M0 0.9C-0.3 0.64 -1 0.2 -1 -0.3C-1 -0.7 -0.72 -0.92 -0.44 -0.92C-0.22 -0.92 -0.07 -0.78 0 -0.6"
                   "C0.07 -0.78 0.22 -0.92 0.44 -0.92C0.72 -0.92 1 -0.7 1 -0.3C1 0.2 0.3 0.64 0 0.9Z\"/>";
            break;
        case Motif::Stars: {
            body = "<path stroke-linejoin=\"round\" stroke-width=\"0.25\" d=\"";
            for (int k = 0; k < 10; ++k) {
                const double a = -kPi / 2 + k * kPi / 5, r = k % 2 ? 0.45 : 1.0;
                body += k ? 'L' : 'M';
                body += num(std::cos(a) * r) + " " + num(std::sin(a) * r);
            }
            body += "Z\"/>";
            break;
        }
        case Motif::Sparkles:
            body = "<path d=\"M0 -1.1Q0.14 -0.14 1.1 0Q0.14 0.14 0 1.1Q-0.14 0.14 -1.1 0Q-0.14 -0.14 0 -1.1Z\"/>";
            break;
        case Motif::Flowers:
            for (int k = 0; k < 5; ++k) {
                const double a = -kPi / 2 + k * 2 * kPi / 5;
                body += "<circle cx=\"" + num(std::cos(a) * 0.55) + "\" cy=\"" + num(std::sin(a) * 0.55) + "\" r=\"0.45\"/>";
            }
            body += "<circle r=\"0.3\" fill=\"#ffffff\"/>";
            break;
        case Motif::Crosses:
            body = "<path stroke-linejoin=\"round\" stroke-width=\"0.3\" d=\"M-0.3 -1H0.3V-0.3H1V0.3H0.3V1H-0.3V0.3H-1V-0.3H-0.3Z\"/>";
            break;
    }
    const bool stroked = m == Motif::Stars || m == Motif::Crosses;
    return "<g transform=\"translate(" + num(x) + " " + num(y) + ") rotate(" + num(angle, 1) + ") scale(" + num(size) +
           ")\" fill=\"" + fill + "\"" + (stroked ? " stroke=\"" + fill + "\"" : "") + " opacity=\"" + num(opacity, 2) +
           "\">" + body + "</g>\n";
}

// Motifs scattered over the face, kept apart from each other and mostly
// around the hand (it covers the middle anyway).
std::string scatter(const Card& c, Rgb base) {
    kit::Rng rng(kit::seed_of(std::string("UI/handchooser/") + c.name));
    struct Placed {
        double x, y, r;
    };
    std::vector<Placed> placed;
    std::string s;
    const std::string light = kit::hex(kit::lighten(base, 0.6));
    const std::string deep = kit::hex(kit::mix(base, kit::darken(base, 0.3), 0.5));
    for (int k = 0; k < 600 && placed.size() < 34; ++k) {
        const double r = rng.range(5, 11);
        const double x = rng.range(kInX + 4, kInX + kInW - 4), y = rng.range(kInY + 4, kInY + kInH - 4);
        const double angle = rng.range(-25, 25);
        const bool pale = rng.uniform() < 0.72;
        bool free = true;
        for (const Placed& p : placed)
            if ((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) < (p.r + r + 14) * (p.r + r + 14)) free = false;
        if (!free) continue;
        placed.push_back({x, y, r});
        s += motif_shape(c.motif, x, y, r, angle, pale ? light : deep, pale ? 0.9 : 0.28);
    }
    return s;
}

// The five nails, as the game lays them on the hand, in the oval shape.
std::string nails() {
    std::string s;
    int i = 0;
    for (const hand::NailPlace& n : hand::nail_places()) {
        const std::string id = "k-n" + std::to_string(i++);
        s += "<g transform=\"" + n.transform + "\">\n";
        s += "<path d=\"" + hand::nail_outline("oval", n.finger) + "\" transform=\"translate(0 12)\" fill=\"#6b2434\" "
             "opacity=\"0.3\" filter=\"url(#k-nsd)\"/>\n";
        s += painted_nail("oval", n.finger, id, 11);
        s += "</g>\n";
    }
    return s;
}

std::string wounds() {
    std::string s;
    for (const WoundPlace& w : kWounds) {
        const hand::WoundArt a = hand::wound_art(w.name);
        s += "<g transform=\"translate(" + num(w.x) + " " + num(-w.y) + ") rotate(" + num(-w.angle) + ") scale(" +
             num(w.scale) + ")\">\n" +
             prefix_ids(a.body, std::string("k-") + w.name + "-") + "</g>\n";
    }
    return s;
}

}  // namespace

std::string hand_card_svg(std::string_view name) {
    const Card& c = card_named(name);
    const Rgb base = kit::parse_hex(c.colour);
    const Rgb top = kit::lighten(base, 0.55), bottom = kit::mix(base, kit::darken(base, 0.1), 0.6);
    const Rgb rim = kit::darken(base, 0.28), shadow = kit::mix(kit::darken(base, 0.6), kit::parse_hex("4a1a5e"), 0.5);

    kit::Doc doc;
    doc.viewW = kW;
    doc.viewH = kH;
    doc.pixelW = 600;
    doc.pixelH = 1040;
    doc.ppu = 200;
    std::string s = kit::open_svg(doc);
    s += "<defs>\n";
    s += "<linearGradient id=\"k-face\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + kit::hex(top) +
         "\"/><stop offset=\"0.55\" stop-color=\"" + kit::hex(kit::mix(top, base, 0.7)) + "\"/><stop offset=\"1\" stop-color=\"" +
         kit::hex(bottom) + "\"/></linearGradient>\n";
    s += "<radialGradient id=\"k-glow\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.75\"/>"
         "<stop offset=\"0.6\" stop-color=\"#ffffff\" stop-opacity=\"0.3\"/><stop offset=\"1\" stop-color=\"#ffffff\" "
         "stop-opacity=\"0\"/></radialGradient>\n";
    s += "<linearGradient id=\"k-gloss\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffffff\" "
         "stop-opacity=\"0.55\"/><stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></linearGradient>\n";
    s += "<clipPath id=\"k-in\">" + round_rect(kInX, kInY, kInW, kInH, kInR, "") + "</clipPath>\n";
    s += blur_filter("k-soft", 5);
    s += blur_filter("k-hsd", 0.45);  // hand units
    s += blur_filter("k-nsd", 5);     // nail-frame pixels
    s += "</defs>\n";

    // The card: a soft shadow, a deeper rim, a white inner rim and the face.
    s += round_rect(12, 15, 276, 496, 40, "fill=\"" + kit::hex(shadow) + "\" opacity=\"0.35\" filter=\"url(#k-soft)\"");
    s += round_rect(8, 6, 284, 498, 40, "fill=\"" + kit::hex(rim) + "\"");
    s += round_rect(13, 11, 274, 488, 35, "fill=\"#ffffff\"");
    s += round_rect(kInX, kInY, kInW, kInH, kInR, "fill=\"url(#k-face)\"");

    s += "<g clip-path=\"url(#k-in)\">\n";
    s += scatter(c, base);
    s += "<ellipse cx=\"150\" cy=\"270\" rx=\"150\" ry=\"210\" fill=\"url(#k-glow)\"/>\n";
    // The hand, standing on the card's bottom edge, with its shadow.
    s += "<g transform=\"translate(" + num(kHandX) + " " + num(kHandY) + ") scale(" + num(kScale) + ")\">\n";
    s += "<path d=\"" + hand::hand_silhouette() + "\" transform=\"translate(0.35 0.5)\" fill=\"" + kit::hex(shadow) +
         "\" opacity=\"0.4\" filter=\"url(#k-hsd)\"/>\n";
    s += hand::hand_art(c.skin);
    if (c.wounds) s += wounds();
    s += nails();
    s += "</g>\n";
    s += "</g>\n";

    // Gloss over the top of the face and a shine on the rim.
    s += "<path d=\"M" + num(kInX) + " " + num(kInY + kInR) + "A" + num(kInR) + " " + num(kInR) + " 0 0 1 " +
         num(kInX + kInR) + " " + num(kInY) + "H" + num(kInX + kInW - kInR) + "A" + num(kInR) + " " + num(kInR) + " 0 0 1 " +
         num(kInX + kInW) + " " + num(kInY + kInR) + "V84Q150 118 " + num(kInX) + " 84Z\" fill=\"url(#k-gloss)\"/>\n";
    s += "<path d=\"M44 9.5H200\" stroke=\"#ffffff\" stroke-opacity=\"0.55\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";
    s += round_rect(kInX, kInY, kInW, kInH, kInR, "fill=\"none\" stroke=\"" + kit::hex(kit::mix(base, rim, 0.3)) +
                                                        "\" stroke-opacity=\"0.5\" stroke-width=\"2\"");
    return s + kit::close_svg();
}

}  // namespace baker::chooser
