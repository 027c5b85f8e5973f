// The nail chooser's shape buttons: a tall white-pink pill with one freshly
// polished nail standing in it. Every shape is drawn at the same scale with
// its cuticle at the same height, so seven buttons side by side show both the
// outline and the length of each shape.
#include "chooser_kit.h"

namespace baker::chooser {

using kit::num;

std::string nail_button_svg(std::string_view shape) {
    constexpr double kW = 88, kH = 200;
    // Nail-frame pixels to reference pixels; the plates of all shapes span
    // frame y 8 .. 690, centred on the pill's face.
    constexpr double kNail = 0.2;
    constexpr double kFaceY = 98;

    kit::Doc doc;
    doc.viewW = kW;
    doc.viewH = kH;
    doc.pixelW = 176;
    doc.pixelH = 400;
    doc.ppu = 200;
    std::string s = kit::open_svg(doc);
    s += "<defs>\n";
    s += "<linearGradient id=\"b-face\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffffff\"/>"
         "<stop offset=\"0.6\" stop-color=\"#fff4fa\"/><stop offset=\"1\" stop-color=\"#ffe0ef\"/></linearGradient>\n";
    s += "<linearGradient id=\"b-rim\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffb6dc\"/>"
         "<stop offset=\"1\" stop-color=\"#f58cc4\"/></linearGradient>\n";
    s += "<linearGradient id=\"b-gloss\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffffff\" "
         "stop-opacity=\"0.9\"/><stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></linearGradient>\n";
    s += blur_filter("b-soft", 2.5);
    s += blur_filter("b-nsd", 9);  // nail-frame pixels
    s += "</defs>\n";

    // The pill: shadow, a pink rim with a deeper edge, the white face.
    s += round_rect(6, 8, 76, 189, 38, "fill=\"#9c3f7e\" opacity=\"0.3\" filter=\"url(#b-soft)\"");
    s += round_rect(4, 3, 80, 191, 40, "fill=\"#d9619f\"");
    s += round_rect(6, 5, 76, 187, 38, "fill=\"url(#b-rim)\"");
    s += round_rect(11, 10, 66, 177, 33, "fill=\"url(#b-face)\"");
    s += round_rect(11, 10, 66, 177, 33, "fill=\"none\" stroke=\"#ffd3ea\" stroke-width=\"1.6\"");

    // Gloss on the top of the face (under the nail, which stands on it).
    s += "<path d=\"M15 44A29 29 0 0 1 44 14A29 29 0 0 1 73 44Q44 34 15 44Z\" fill=\"url(#b-gloss)\" opacity=\"0.55\"/>\n";

    // The nail with a soft shadow under it, a shade deeper than the hand's
    // natural pink so its outline stands out on the white face.
    const double ty = kFaceY - (8 + 690) / 2.0 * kNail;
    s += "<g transform=\"translate(" + num(kW / 2 - hand::kNailCx * kNail) + " " + num(ty) + ") scale(" + num(kNail) + ")\">\n";
    s += "<path d=\"" + hand::nail_outline(shape, hand::NailFinger::Middle) +
         "\" transform=\"translate(6 16)\" fill=\"#b0457e\" opacity=\"0.35\" filter=\"url(#b-nsd)\"/>\n";
    s += painted_nail(shape, hand::NailFinger::Middle, "b-n", 8, {"#ffd3e1", "#ffaac6", "#f0779f", "#c24f7c"});
    s += "</g>\n";

    // A shine on the rim.
    s += "<path d=\"M24 7.5Q44 4.8 64 7.5\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"1.6\" "
         "stroke-linecap=\"round\"/>\n";
    return s + kit::close_svg();
}

}  // namespace baker::chooser
