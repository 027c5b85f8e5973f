// The bare nails: for every shape a natural pink plate (the picture the child
// paints over), its paint mask and the soft shadow under it, for the thumb and
// for the long fingers. All three come from one outline (hand_nail_shape.h),
// so paint can never spill past the drawn plate.
#include "families.h"
#include "hand_nail_shape.h"
#include "svg_kit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace baker {
namespace {

using hand::NailFinger;
using kit::num;

// View size and pixel size are the same constants, so one SVG unit is one output pixel and the
// numbers from hand_nail_shape.h can be used unscaled. Plate, mask and shadow all use this
// document, which keeps them aligned when stacked.
kit::Doc nail_doc() {
    kit::Doc d;
    d.viewW = hand::kNailW;
    d.viewH = hand::kNailH;
    d.pixelW = hand::kNailW;
    d.pixelH = hand::kNailH;
    d.ppu = 100;
    return d;
}

// Paints back to front: body, free edge, lunula, side shading, rim, gloss, then the outline. Only
// top depends on the shape here; the apex depends on the finger alone, so the fingertip line stays
// put across shapes.
std::string picture(std::string_view shape, NailFinger f) {
    const std::string outline = hand::nail_outline(shape, f);
    const double apex = hand::apex_y(f);
    const double top = hand::plate_top(shape, f);
    const double cx = hand::kNailCx, yb = hand::kCuticleY;
    // The free edge starts where the plate leaves the fingertip.
    const double r = hand::kTipRadiusPx - hand::kBedInset;
    // Centre of the fingertip arc. Its radius is shorter by kBedInset, so the arc peaks at apex +
    // kBedInset, just below the apex.
    const double dome_cy = apex + hand::kTipRadiusPx;

    std::string s = kit::open_svg(nail_doc());
    s += "<defs>\n";
    s += "<path id=\"p\" d=\"" + outline + "\"/>\n";
    s += "<clipPath id=\"c\"><use xlink:href=\"#p\"/></clipPath>\n";
    // The gradient runs from apex to cuticle. Above the apex SVG repeats the first stop, so a long
    // free edge gets the palest pink.
    s += "<linearGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + num(apex) + "\" x2=\"0\" y2=\"" +
         num(yb) + "\"><stop offset=\"0\" stop-color=\"#fbc9cf\"/><stop offset=\"0.55\" stop-color=\"#f6b0bd\"/>"
         "<stop offset=\"1\" stop-color=\"#f09db0\"/></linearGradient>\n";
    // Shades only the flanks. Over the 288 px from 11 to 299 the stops at 0.2 and 0.78 fall near x
    // = 69 and x = 236, and between them the body colour is untouched.
    s += "<linearGradient id=\"side\" gradientUnits=\"userSpaceOnUse\" x1=\"11\" y1=\"0\" x2=\"299\" y2=\"0\">"
         "<stop offset=\"0\" stop-color=\"#c9607c\" stop-opacity=\"0.42\"/>"
         "<stop offset=\"0.2\" stop-color=\"#c9607c\" stop-opacity=\"0\"/>"
         "<stop offset=\"0.78\" stop-color=\"#c9607c\" stop-opacity=\"0\"/>"
         "<stop offset=\"1\" stop-color=\"#c9607c\" stop-opacity=\"0.48\"/></linearGradient>\n";
    s += "<linearGradient id=\"edge\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + num(top) + "\" x2=\"0\" y2=\"" +
         num(apex + 60) + "\"><stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#fde9e6\"/>"
         "</linearGradient>\n";
    // The transform squeezes the gradient about its own centre: radius 120 times 0.85 gives 102,
    // matching the 102 by 120 ellipse filled with it below. Change one and the fade no longer ends
    // at the ellipse's edge.
    s += "<radialGradient id=\"moon\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" + num(yb + 10) +
         "\" r=\"120\" gradientTransform=\"translate(" + num(cx) + " " + num(yb + 10) + ") scale(0.85 1) translate(" +
         num(-cx) + " " + num(-(yb + 10)) + ")\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.75\"/>"
         "<stop offset=\"0.82\" stop-color=\"#fff4f4\" stop-opacity=\"0.6\"/>"
         "<stop offset=\"1\" stop-color=\"#fff4f4\" stop-opacity=\"0\"/></radialGradient>\n";
    // The filter region is widened because a blur spreads beyond the shape's box and would
    // otherwise be cut off in a straight line.
    s += "<filter id=\"soft\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\"><feGaussianBlur stdDeviation=\"5\"/></filter>\n";
    s += "</defs>\n";

    // Slightly translucent plate: the finger's bed shows through a touch.
    s += "<use xlink:href=\"#p\" fill=\"url(#body)\" fill-opacity=\"0.93\"/>\n";
    // Everything in this group may be drawn larger than the nail, as the full-width side shading
    // is; the clip trims it to the plate.
    s += "<g clip-path=\"url(#c)\">\n";
    // Free edge past the fingertip, with a soft pink line where it lifts off.
    const std::string free_edge = "M-10 -10H320V" + num(dome_cy) + "H" + num(cx + r) + "A" + num(r) + " " + num(r) +
                                  " 0 0 0 " + num(cx) + " " + num(dome_cy - r) + "A" + num(r) + " " + num(r) +
                                  " 0 0 0 " + num(cx - r) + " " + num(dome_cy) + "H-10Z";
    // The blurred line goes down before the nearly opaque free edge, which covers its upper half
    // and leaves the pink mostly on the bed side.
    s += "<path d=\"" + free_edge + "\" fill=\"none\" stroke=\"#f2a6b6\" stroke-width=\"16\" opacity=\"0.7\" filter=\"url(#soft)\"/>\n";
    s += "<path d=\"" + free_edge + "\" fill=\"url(#edge)\" fill-opacity=\"0.94\"/>\n";
    // Lunula at the cuticle.
    s += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(yb + 10) + "\" rx=\"102\" ry=\"120\" fill=\"url(#moon)\"/>\n";
    // Rounded sides and a soft inner rim.
    s += "<rect x=\"0\" y=\"0\" width=\"310\" height=\"718\" fill=\"url(#side)\"/>\n";
    // Half of the 18 px stroke falls outside the clip, so what remains is a shade fading inward
    // from the edge.
    s += "<use xlink:href=\"#p\" fill=\"none\" stroke=\"#d7788e\" stroke-width=\"18\" opacity=\"0.35\" filter=\"url(#soft)\"/>\n";
    // Gloss: a long streak on the left and a small dot above it.
    const double g_top = std::max(top + 70, apex + 10);
    // The gloss starts 70 below the plate's top, but never higher than 10 below the apex. Once the
    // free edge rises more than 60 above the apex, the second limit wins and the gloss stays off
    // the free edge.
    s += "<path d=\"M74 " + num(yb - 120) + "L74 " + num(g_top + 50) + "\" stroke=\"#ffffff\" stroke-width=\"46\" "
         "stroke-linecap=\"round\" opacity=\"0.22\"/>\n";
    // A narrow bright core over the wide faint streak. The wide streak's round cap reaches g_top +
    // 27 and the dot ends at g_top + 20, which leaves a gap of 7.
    s += "<path d=\"M70 " + num(yb - 140) + "L70 " + num(g_top + 60) + "\" stroke=\"#ffffff\" stroke-width=\"20\" "
         "stroke-linecap=\"round\" opacity=\"0.78\"/>\n";
    s += "<circle cx=\"72\" cy=\"" + num(g_top + 10) + "\" r=\"10\" fill=\"#ffffff\" opacity=\"0.85\"/>\n";
    // Measured from the cuticle alone, so this glint sits at the same place on every shape.
    s += "<path d=\"M238 " + num(yb - 200) + "L238 " + num(yb - 110) + "\" stroke=\"#ffffff\" stroke-width=\"12\" "
         "stroke-linecap=\"round\" opacity=\"0.45\"/>\n";
    s += "</g>\n";
    // Drawn after the clipped group closes, so the line keeps its full 4 px, 2 of them outside the
    // plate. Inside the group it would be cut to half.
    s += "<use xlink:href=\"#p\" fill=\"none\" stroke=\"#c9708a\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n";
    return s + kit::close_svg();
}

std::string mask(std::string_view shape, NailFinger f) {
    return kit::open_svg(nail_doc()) + "<path d=\"" + hand::nail_outline(shape, f) + "\" fill=\"#ffffff\"/>\n" +
           kit::close_svg();
}

// Transforms apply right to left: centre to origin, grow by 2%, then back and 9 px down. A point
// 300 above the centre ends 297 above it, one 300 below ends 315 below, so the shadow shows mainly
// at the cuticle end.
std::string shadow(std::string_view shape, NailFinger f) {
    const double cx = hand::kNailCx, cy = hand::kNailCy;
    std::string s = kit::open_svg(nail_doc());
    s += "<filter id=\"b\" x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\"><feGaussianBlur stdDeviation=\"4\"/></filter>\n";
    s += "<path d=\"" + hand::nail_outline(shape, f) + "\" transform=\"translate(" + num(cx) + " " + num(cy + 9) +
         ") scale(1.02) translate(" + num(-cx) + " " + num(-cy) + ")\" fill=\"#6b2434\" fill-opacity=\"0.42\" filter=\"url(#b)\"/>\n";
    return s + kit::close_svg();
}

}  // namespace

// Adds six pictures per shape, three for each finger kind. A missing key or a wrong canvas size
// throws before anything is drawn.
FamilyOutput generate_nails(const FamilyInput& in) {
    FamilyOutput out;
    const auto& nails = in.items.at("nails");
    // The paint canvas lies exactly over the nail picture.
    if (nails.at("canvas") != nlohmann::json::array({hand::kNailW, hand::kNailH}))
        throw std::runtime_error("the catalog's nail canvas is not " + std::to_string(hand::kNailW) + " x " +
                                 std::to_string(hand::kNailH));
    // Both values are plain prefixes joined straight to what follows, so they must bring their own
    // trailing separator.
    const std::string pic = nails.at("picture").get<std::string>();
    const std::string shade = nails.at("shadow").get<std::string>();
    const std::string origin = "baker/gen_nails.cpp";
    for (const auto& shape_json : nails.at("shapes")) {
        const std::string shape = shape_json.get<std::string>();
        for (const NailFinger f : {NailFinger::Thumb, NailFinger::Middle}) {
            const std::string finger = f == NailFinger::Thumb ? "thumb/" : "middle/";
            // The folders are not symmetric: thumb shadows get a subfolder, while long-finger
            // shadows sit directly under the shadow prefix, with no "middle/".
            const std::string shadow_dir = f == NailFinger::Thumb ? shade + "thumb/" : shade;
            out.pictures.push_back({pic + finger + shape, origin, picture(shape, f)});
            out.pictures.push_back({pic + finger + shape + "_mask", origin, mask(shape, f)});
            out.pictures.push_back({shadow_dir + shape + "_sd", origin, shadow(shape, f)});
        }
    }
    return out;
}

}  // namespace baker
