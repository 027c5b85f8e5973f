// The twenty nail shapes of the template workshop. Each shape is one outline
// in the 310 x 718 paint-canvas frame (tip at the top, cuticle at the
// bottom); the bare nail, its paint mask and both shadows are all drawn from
// that same outline, so the mask always sits exactly on the plate.
#include "families.h"
#include "svg_kit.h"
#include "workshop_path.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace baker {
namespace {

using shape::Contour;
using shape::P;

constexpr double kW = 310, kH = 718;
constexpr double kAxis = kW / 2;
constexpr double kRight = 300;   // sides 10 px in from the frame
constexpr double kBottom = 696;  // cuticle; leaves room for the drop shadow
constexpr double kSideEnd = 596; // where the straight sides meet the cuticle curve

struct NailShape {
    Contour outline;
    double freeEdge;  // y of the smile line on the axis
    double baseHalf;  // half width at the cuticle, for the lunula
    std::string facets = {};  // extra shading inside the plate (the faceted tips)
};

// Right half from the side at kSideEnd round the cuticle to the axis.
void cuticle(Contour& c, double half) {
    c.line({kAxis + half, kSideEnd});
    c.cubic({kAxis + half, kSideEnd + 70}, {kAxis + half * 0.56, kBottom}, {kAxis, kBottom});
}

NailShape symmetric(Contour half, double baseHalf, double freeEdge, std::string facets = {}) {
    cuticle(half, baseHalf);
    return {half.mirrored(kAxis), freeEdge, baseHalf, std::move(facets)};
}

constexpr double kE = 0.5523;  // quarter-ellipse control length

NailShape make_shape(int n) {
    const double R = kRight, hw = kRight - kAxis;
    switch (n) {
    case 1: {  // oval
        Contour c({kAxis, 22});
        c.cubic({kAxis + hw * kE, 22}, {R, 300 - 278 * kE}, {R, 300});
        return symmetric(c, hw, 150);
    }
    case 2: {  // round: a half circle on parallel sides
        Contour c({kAxis, 112});
        c.cubic({kAxis + hw * kE, 112}, {R, 257 - hw * kE}, {R, 257});
        return symmetric(c, hw, 200);
    }
    case 3: {  // square
        Contour c({kAxis, 30});
        c.line({R - 20, 30}).quad({R, 30}, {R, 50});
        return symmetric(c, hw, 130);
    }
    case 4: {  // squoval: square with soft corners
        Contour c({kAxis, 44});
        c.line({R - 62, 44}).cubic({R - 62 + 62 * kE, 44}, {R, 106 - 62 * kE}, {R, 106});
        return symmetric(c, hw, 150);
    }
    case 5: {  // almond: tapered, rounded point
        Contour c({kAxis, 84});
        c.cubic({kAxis + 30, 84}, {R, 250}, {R, 440});
        return symmetric(c, hw, 225);
    }
    case 6: {  // stiletto: long straight taper to a sharp point
        Contour c({kAxis, 10});
        c.cubic({kAxis + 6, 16}, {R - 10, 330}, {R, 430});
        return symmetric(c, hw, 250);
    }
    case 7: {  // coffin: taper to a flat narrow tip
        Contour c({kAxis, 20});
        c.line({kAxis + 54, 20}).quad({kAxis + 70, 20}, {kAxis + 73, 36});
        c.line({R - 6, 380}).quad({R, 410}, {R, 450});
        return symmetric(c, hw, 150);
    }
    case 8: {  // lipstick: the tip cut on a slant
        Contour c({46, 26});
        c.line({274, 186}).cubic({288, 196}, {R, 210}, {R, 236});
        cuticle(c, hw);
        // Left half by hand: the tip is not symmetric.
        const double L = kW - R;
        c.cubic({kAxis - hw * 0.56, kBottom}, {L, kSideEnd + 70}, {L, kSideEnd});
        c.line({L, 80}).cubic({L, 46}, {28, 14}, {46, 26});
        return {c, 250, hw};
    }
    case 9: {  // flare: narrow at the cuticle, wide flat tip
        Contour c({kAxis, 28});
        c.line({R - 18, 28}).quad({R, 28}, {R, 48});
        c.cubic({R, 230}, {kAxis + 96, 360}, {kAxis + 96, 540});
        return symmetric(c, 96, 150);
    }
    case 10: {  // edge: parallel sides under a faceted point
        Contour c({kAxis, 40});
        c.line({R - 8, 236}).quad({R, 250}, {R, 274});
        const std::string facets =
            "<path d=\"M155 40 L155 718 L310 718 L310 0 Z\" fill=\"#7a2950\" opacity=\"0.07\"/>"
            "<path d=\"M155 40 L155 420\" stroke=\"#fff\" stroke-opacity=\"0.55\" stroke-width=\"5\" "
            "stroke-linecap=\"round\"/>";
        return symmetric(c, hw, 230, facets);
    }
    case 11: {  // arrowhead: a point with little barbs over narrower sides
        Contour c({kAxis, 16});
        c.line({R - 4, 292}).quad({R + 2, 306}, {R - 10, 314});
        c.quad({kAxis + 106, 334}, {kAxis + 106, 372});
        return symmetric(c, 106, 230);
    }
    case 12: {  // mountain peak: curved-in flanks up to a tall peak
        Contour c({kAxis, 12});
        c.cubic({kAxis + 12, 190}, {kAxis + 62, 300}, {R - 14, 322});
        c.quad({R, 326}, {R, 352});
        return symmetric(c, hw, 300);
    }
    case 13: {  // heart tip: two round lobes with a notch
        Contour c({kAxis, 116});
        c.cubic({kAxis + 10, 62}, {kAxis + 48, 30}, {kAxis + 86, 30});
        c.cubic({kAxis + 126, 30}, {R, 66}, {R, 130});
        return symmetric(c, hw, 200);
    }
    case 14: {  // pointed oval: full body, gothic-arch tip
        Contour c({kAxis, 30});
        c.cubic({kAxis + 56, 72}, {R, 190}, {R, 350});
        return symmetric(c, hw, 200);
    }
    case 15: {  // short square
        Contour c({kAxis, 290});
        c.line({R - 26, 290}).quad({R, 290}, {R, 316});
        return symmetric(c, hw, 340);
    }
    case 16: {  // short round
        Contour c({kAxis, 280});
        c.cubic({kAxis + hw * kE, 280}, {R, 425 - hw * kE}, {R, 425});
        return symmetric(c, hw, 340);
    }
    case 17: {  // long almond: slim taper the whole length
        Contour c({kAxis, 8});
        c.cubic({kAxis + 26, 8}, {R, 300}, {R, 560});
        return symmetric(c, hw, 200);
    }
    case 18: {  // wide fan: a scalloped shell over a narrow base
        // Five scallops round the top of an ellipse; the middle one is split
        // by the axis, so this half starts on its crest.
        constexpr double cy = 236, rx = 145, ry = 206, pi = 3.14159265358979;
        auto rim = [&](double deg, double k) {
            const double a = deg * pi / 180;
            return P{kAxis + rx * k * std::sin(a), cy - ry * k * std::cos(a)};
        };
        const P crest = rim(0, 1.0);
        Contour c(crest);
        c.quad({rim(14, 1.0).x, crest.y}, rim(20, 0.88));
        c.quad(rim(38, 1.16), rim(56, 0.88));
        c.quad(rim(73, 1.16), rim(90, 0.88));
        c.cubic({kAxis + 128, 330}, {kAxis + 100, 420}, {kAxis + 100, 560});
        return symmetric(c, 100, 190);
    }
    case 19: {  // star tip: a soft three-pointed crown
        Contour c({kAxis, 18});
        c.cubic({kAxis + 22, 18}, {kAxis + 40, 130}, {kAxis + 62, 146});
        c.cubic({kAxis + 84, 150}, {kAxis + 114, 84}, {R - 12, 64});
        c.cubic({R + 4, 58}, {R, 110}, {R, 190});
        return symmetric(c, hw, 220);
    }
    case 20: {  // bubble: round top on bulging sides, narrow cuticle
        Contour c({kAxis, 26});
        c.cubic({kAxis + hw * kE, 26}, {R, 150}, {R, 290});
        c.cubic({R, 420}, {kAxis + 104, 480}, {kAxis + 104, 570});
        return symmetric(c, 104, 160);
    }
    default:
        throw std::runtime_error("no shape drawn for mong" + std::to_string(n));
    }
}

std::string open_nail_doc() {
    return kit::open_svg({kW, kH, static_cast<int>(kW), static_cast<int>(kH), 100, 0.5, 0.5});
}

// A thin copy of the outline moved towards the left side: the gloss streak
// follows each nail's own shape, pointed where it is pointed.
std::string gloss_streak(const NailShape& s, const std::string& fill, double opacity) {
    const double x = kAxis - s.baseHalf * 0.52;
    return "<path d=\"" + s.outline.d() + "\" fill=\"" + fill + "\" opacity=\"" + kit::num(opacity) +
           "\" transform=\"translate(" + kit::num(x) + " 40) scale(0.15 0.8) translate(-155 0)\"/>";
}

std::string nail_picture(const NailShape& s) {
    const std::string d = s.outline.d();
    const double fe = s.freeEdge;
    const std::string smile = "M-10 " + kit::num(fe - 44) + " Q155 " + kit::num(fe + 44) + " 320 " + kit::num(fe - 44);
    std::string o = open_nail_doc();
    o += "<defs>"
         "<clipPath id=\"plate\"><path d=\"" + d + "\"/></clipPath>"
         "<linearGradient id=\"flesh\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"#ffd2dd\"/><stop offset=\"0.55\" stop-color=\"#fbb4c6\"/>"
         "<stop offset=\"1\" stop-color=\"#f49db5\"/></linearGradient>"
         "<linearGradient id=\"round\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
         "<stop offset=\"0\" stop-color=\"#b9446f\" stop-opacity=\"0.28\"/>"
         "<stop offset=\"0.22\" stop-color=\"#b9446f\" stop-opacity=\"0\"/>"
         "<stop offset=\"0.74\" stop-color=\"#b9446f\" stop-opacity=\"0\"/>"
         "<stop offset=\"1\" stop-color=\"#b9446f\" stop-opacity=\"0.34\"/></linearGradient>"
         "<linearGradient id=\"tipWhite\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"#fffafc\"/><stop offset=\"1\" stop-color=\"#ffe6ee\"/></linearGradient>"
         "</defs>\n";
    o += "<path d=\"" + d + "\" fill=\"url(#flesh)\" fill-opacity=\"0.9\"/>\n";
    o += "<g clip-path=\"url(#plate)\">";
    o += "<rect x=\"0\" y=\"0\" width=\"310\" height=\"718\" fill=\"url(#round)\"/>";
    // Free edge above the smile line, lunula at the cuticle.
    o += "<path d=\"" + smile + " L320 -10 L-10 -10 Z\" fill=\"url(#tipWhite)\" opacity=\"0.85\"/>";
    o += "<path d=\"" + smile + "\" fill=\"none\" stroke=\"#f08db0\" stroke-width=\"5\" opacity=\"0.7\"/>";
    o += "<ellipse cx=\"155\" cy=\"" + kit::num(kBottom + 4) + "\" rx=\"" + kit::num(s.baseHalf * 0.66) +
         "\" ry=\"82\" fill=\"#fff3f6\" opacity=\"0.55\"/>";
    o += "<ellipse cx=\"155\" cy=\"" + kit::num(kBottom + 4) + "\" rx=\"" + kit::num(s.baseHalf * 0.66) +
         "\" ry=\"82\" fill=\"none\" stroke=\"#f5a7c0\" stroke-width=\"4\" opacity=\"0.5\"/>";
    o += s.facets;
    o += gloss_streak(s, "#fff", 0.5);
    o += "</g>\n";
    o += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#d66f96\" stroke-width=\"7\" stroke-linejoin=\"round\"/>\n";
    return o + kit::close_svg();
}

std::string nail_mask(const NailShape& s) {
    return open_nail_doc() + "<path d=\"" + s.outline.d() + "\" fill=\"#fff\"/>\n" + kit::close_svg();
}

// Drawn over whatever the child painted: darker towards the rim and the
// cuticle, one soft gloss streak, so a flat design reads as a shiny curved nail.
std::string nail_front_shade(const NailShape& s) {
    const std::string d = s.outline.d();
    std::string o = open_nail_doc();
    o += "<defs>"
         "<clipPath id=\"plate\"><path d=\"" + d + "\"/></clipPath>"
         "<filter id=\"rim\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\"><feGaussianBlur stdDeviation=\"13\"/></filter>"
         "<filter id=\"soft\" x=\"-60%\" y=\"-10%\" width=\"220%\" height=\"120%\"><feGaussianBlur stdDeviation=\"5\"/></filter>"
         "<linearGradient id=\"gloss\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
         "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0.95\"/>"
         "<stop offset=\"0.6\" stop-color=\"#fff\" stop-opacity=\"0.55\"/>"
         "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0.1\"/></linearGradient>"
         "</defs>\n";
    o += "<g clip-path=\"url(#plate)\">";
    o += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#5e1c45\" stroke-opacity=\"0.3\" stroke-width=\"46\" filter=\"url(#rim)\"/>";
    o += "<ellipse cx=\"155\" cy=\"" + kit::num(kBottom + 20) + "\" rx=\"" + kit::num(s.baseHalf + 20) +
         "\" ry=\"70\" fill=\"#5e1c45\" opacity=\"0.22\" filter=\"url(#rim)\"/>";
    o += s.facets;
    o += "<g filter=\"url(#soft)\">" + gloss_streak(s, "url(#gloss)", 0.75) + "</g>";
    // A small second glint on the right, where the plate curves away.
    o += "<ellipse cx=\"" + kit::num(kAxis + s.baseHalf * 0.55) + "\" cy=\"520\" rx=\"9\" ry=\"40\" fill=\"#fff\" opacity=\"0.35\" filter=\"url(#soft)\"/>";
    o += "</g>\n";
    return o + kit::close_svg();
}

// Under the nail: a darker, slightly larger, blurred copy a few pixels lower.
std::string nail_back_shadow(const NailShape& s) {
    std::string o = open_nail_doc();
    o += "<defs><filter id=\"blur\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\"><feGaussianBlur stdDeviation=\"7\"/></filter></defs>\n";
    o += "<path d=\"" + s.outline.d() + "\" fill=\"#6a2450\" opacity=\"0.45\" filter=\"url(#blur)\" "
         "transform=\"translate(155 365) scale(1.035 1.02) translate(-155 -359)\"/>\n";
    return o + kit::close_svg();
}

}  // namespace

FamilyOutput generate_workshop(const FamilyInput& in) {
    FamilyOutput out;
    const auto& fam = in.items.at("families").at("workshopNail");
    const std::string folder = fam.at("picture").get<std::string>();
    const std::string origin = "baker/gen_workshop.cpp";
    const std::map<std::string, std::function<std::string(const NailShape&)>> by_suffix{
        {"", nail_picture}, {"_stroke", nail_mask}, {"_b", nail_front_shade}, {"_sd", nail_back_shadow}};
    for (const auto& item : fam.at("items")) {
        const std::string name = item.get<std::string>();
        if (name.rfind("mong", 0) != 0) throw std::runtime_error("workshop nail " + name + " is not mongN");
        const NailShape s = make_shape(std::stoi(name.substr(4)));
        for (const auto& suffix : fam.at("suffixes")) {
            const auto draw = by_suffix.find(suffix.get<std::string>());
            if (draw == by_suffix.end()) throw std::runtime_error("no drawing for suffix " + suffix.get<std::string>());
            out.pictures.push_back({folder + name + draw->first, origin + ": " + name + draw->first, draw->second(s)});
        }
    }
    return out;
}

}  // namespace baker
