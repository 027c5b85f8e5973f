/*
 * Builds the SVG text of the nail plate by joining strings from the bottom layer to the top. The
 * one outline from swatch_path serves as shadow, clip, rim and inner highlight, so a change to it
 * moves them together. The caller's defs and fill are pasted in unescaped, and defs must not reuse
 * the ids plate, gloss, shade or soft.
 */
#include "swatch.h"

namespace baker {

using kit::num;

std::string swatch_path() {
    // An almond-tipped long nail: round cuticle end at the bottom, gently
    // tapering sides, a soft point at the top.
    return "M60.25 12 C84 12 101 40 104 86 C107 132 107 190 104 226 C101.5 250 84 258 60.25 258 "
           "C36.5 258 19 250 16.5 226 C13.5 190 13.5 132 16.5 86 C19.5 40 36.5 12 60.25 12 Z";
}

kit::Rgb swatch_rim_for(kit::Rgb base) {
    // White has luminance 1 and gets the fixed plum; (255, 121, 201) comes to about 0.61 and
    // darkens to about (166, 79, 131).
    if (kit::luminance(base) > 0.82) return {150, 104, 150};
    return kit::darken(base, 0.35);
}

std::string swatch_svg(const std::string& defs, const std::string& fill, kit::Rgb rim) {
    kit::Doc d;
    d.viewW = kSwatchW;
    d.viewH = kSwatchH;
    // 241 is twice 120.5. Twice 268.2 would be 536.4, but read_sprite_meta takes whole pixels
    // only.
    d.pixelW = 241;
    d.pixelH = 536;
    d.ppu = 200;
    const std::string path = swatch_path();
    std::string s = kit::open_svg(d);
    s += "<defs>\n<clipPath id=\"plate\"><path d=\"" + path + "\"/></clipPath>\n";
    s += "<linearGradient id=\"gloss\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
         "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0.85\"/>"
         "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></linearGradient>\n";
    s += "<linearGradient id=\"shade\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
         "<stop offset=\"0\" stop-color=\"#000\" stop-opacity=\"0\"/>"
         "<stop offset=\"0.7\" stop-color=\"#000\" stop-opacity=\"0\"/>"
         "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0.18\"/></linearGradient>\n";
    s += "<filter id=\"soft\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\"><feGaussianBlur stdDeviation=\"3\"/></filter>\n";
    s += defs + "</defs>\n";
    // Drawn before the clipped group, so the shadow lies under the plate and its 5-unit drop is
    // not cut off.
    s += "<path d=\"" + path + "\" transform=\"translate(0 5)\" fill=\"#5b2a55\" opacity=\"0.28\" filter=\"url(#soft)\"/>\n";
    s += "<g clip-path=\"url(#plate)\">\n" + fill + "\n";
    s += "<rect x=\"0\" y=\"0\" width=\"" + num(kSwatchW) + "\" height=\"" + num(kSwatchH) + "\" fill=\"url(#shade)\"/>\n";
    s += "<path d=\"M30 70 C30 48 40 32 50 28 C44 60 42 120 44 200 C38 200 31 196 30 180 Z\" fill=\"url(#gloss)\" opacity=\"0.75\"/>\n";
    s += "</g>\n";
    // Stroked outside the clip, which would otherwise hide the outer 2 of its 4 units.
    s += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + kit::hex(rim) + "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n";
    // (60.25, 135) is the plate's middle, halfway between 12 and 258, so the line shrinks inwards
    // from all sides; its tip moves from 12 to about 20.6.
    s += "<path d=\"" + path + "\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\"0.55\" stroke-width=\"1.5\" transform=\"translate(60.25 135) scale(0.93) translate(-60.25 -135)\"/>\n";
    s += kit::close_svg();
    return s;
}

}  // namespace baker
