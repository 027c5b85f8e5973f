// Rings, bracelets and tattoos for the hand decorator, and the picker's
// thumbnails of each. The item names come from the catalog; every drawing is
// made once and wrapped twice: at its full size, and fitted into the 200 x 200
// thumbnail square.
#include "families.h"

#include "decor_items.h"

#include <stdexcept>

namespace baker {
namespace {

struct Kind {
    const char* family;  // catalog family
    double w, h;         // drawing (and full picture) size in pixels
    double ppu;
    void (*draw)(decor::Canvas&, const std::string&);
};

std::string full_svg(const Kind& k, const decor::Canvas& cv) {
    kit::Doc d;
    d.viewW = k.w, d.viewH = k.h;
    d.pixelW = static_cast<int>(k.w), d.pixelH = static_cast<int>(k.h);
    d.ppu = k.ppu;
    return kit::open_svg(d) + "<defs>\n" + cv.defs + "</defs>\n" + cv.body + "\n" + kit::close_svg();
}

// The same drawing scaled to fit the square and centred, on transparency.
std::string thumb_svg(const Kind& k, const decor::Canvas& cv) {
    constexpr double side = 200;
    kit::Doc d;
    d.viewW = d.viewH = side;
    d.pixelW = d.pixelH = static_cast<int>(side);
    d.ppu = 200;
    const double s = std::min(side / k.w, side / k.h);
    const double ox = (side - k.w * s) / 2, oy = (side - k.h * s) / 2;
    return kit::open_svg(d) + "<defs>\n" + cv.defs + "</defs>\n<g transform=\"translate(" + kit::num(ox) + " " +
           kit::num(oy) + ") scale(" + kit::num(s, 5) + ")\">\n" + cv.body + "\n</g>\n" + kit::close_svg();
}

}  // namespace

FamilyOutput generate_decor(const FamilyInput& in) {
    const Kind kinds[] = {
        {"ring", decor::kRingSize, decor::kRingSize, 360, decor::draw_ring},
        {"bracelet", decor::kBraceletW, decor::kBraceletH, 320, decor::draw_bracelet},
        {"tatoo", decor::kTattooSize, decor::kTattooSize, 300, decor::draw_tattoo},
    };
    FamilyOutput out;
    if (!in.items.contains("families")) return out;
    const auto& families = in.items.at("families");
    for (const auto& k : kinds) {
        if (!families.contains(k.family)) continue;
        const auto& fam = families.at(k.family);
        const std::string picture = fam.at("picture").get<std::string>();
        const std::string thumb = fam.at("thumb").get<std::string>();
        for (const auto& item : fam.at("items")) {
            const std::string name = item.get<std::string>();
            decor::Canvas cv;
            k.draw(cv, name);
            const std::string origin = std::string("baker/gen_decor.cpp: ") + k.family + " " + name;
            out.pictures.push_back({picture + name, origin, full_svg(k, cv)});
            out.pictures.push_back({thumb + name, origin + " (thumb)", thumb_svg(k, cv)});
        }
    }
    return out;
}

}  // namespace baker
