/*
 * Builds the SVG text that the chooser pictures share: rectangles, blur filters, a finished nail
 * and the renaming of ids. Each function returns a string for the caller to append and keeps no
 * state between calls, so the order of the text is the order of painting. The nail takes its
 * outline and heights from the hand helpers and stays in nail-frame pixels, leaving the caller to
 * place and scale it with a surrounding group.
 */
#include "chooser_kit.h"

#include <algorithm>

namespace baker::chooser {

using kit::num;

std::string prefix_ids(std::string_view svg, std::string_view prefix) {
    static constexpr std::string_view kMarks[] = {"id=\"", "url(#", "href=\"#"};
    std::string out;
    out.reserve(svg.size() + svg.size() / 16);
    std::size_t i = 0;
    // Either a mark is copied with the prefix right behind it, or one character moves across
    // unchanged. With the prefix "k-s1-", url(#a) becomes url(#k-s1-a). An xlink:href is caught by
    // its href tail.
    while (i < svg.size()) {
        bool hit = false;
        for (const std::string_view m : kMarks)
            if (svg.compare(i, m.size(), m) == 0) {
                out += m;
                out += prefix;
                i += m.size();
                hit = true;
                break;
            }
        if (!hit) out += svg[i++];
    }
    return out;
}

std::string round_rect(double x, double y, double w, double h, double r, const std::string& attrs) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\" rx=\"" +
           num(r) + "\" " + attrs + "/>\n";
}

// The deviation is in the user units of the element that uses the filter, so a group's scale
// shrinks it too: 9 under a scale of 0.2 blurs by 1.8 units outside. Blur reaching past the extra
// quarter on each side is cut off.
std::string blur_filter(const std::string& id, double deviation) {
    return "<filter id=\"" + id + "\" x=\"-25%\" y=\"-25%\" width=\"150%\" height=\"150%\"><feGaussianBlur stdDeviation=\"" +
           num(deviation) + "\"/></filter>\n";
}

// The letters p, c, g and s are appended to the id for the outline path, its clip and the two
// gradients, so each nail in a document needs its own id.
std::string painted_nail(std::string_view shape, hand::NailFinger f, const std::string& id, double line,
                         const Polish& polish) {
    const std::string outline = hand::nail_outline(shape, f);
    const double top = hand::plate_top(shape, f);
    const double yb = hand::kCuticleY, cx = hand::kNailCx;
    std::string s = "<defs>\n<path id=\"" + id + "p\" d=\"" + outline + "\"/>\n";
    s += "<clipPath id=\"" + id + "c\"><use xlink:href=\"#" + id + "p\"/></clipPath>\n";
    s += "<linearGradient id=\"" + id + "g\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + num(top) + "\" x2=\"0\" y2=\"" +
         num(yb) + "\"><stop offset=\"0\" stop-color=\"" + polish.tip + "\"/><stop offset=\"0.3\" stop-color=\"" + polish.mid +
         "\"/><stop offset=\"1\" stop-color=\"" + polish.base + "\"/></linearGradient>\n";
    // Tints both sides and leaves the middle clear: over x 11 to 299 the stops at 0.22 and 0.76
    // fall near x 74 and 230.
    s += "<linearGradient id=\"" + id + "s\" gradientUnits=\"userSpaceOnUse\" x1=\"11\" y1=\"0\" x2=\"299\" y2=\"0\">"
         "<stop offset=\"0\" stop-color=\"#d0507a\" stop-opacity=\"0.45\"/><stop offset=\"0.22\" stop-color=\"#d0507a\" "
         "stop-opacity=\"0\"/><stop offset=\"0.76\" stop-color=\"#d0507a\" stop-opacity=\"0\"/><stop offset=\"1\" "
         "stop-color=\"#d0507a\" stop-opacity=\"0.5\"/></linearGradient>\n";
    s += "</defs>\n";
    s += "<use xlink:href=\"#" + id + "p\" fill=\"url(#" + id + "g)\"/>\n";
    s += "<g clip-path=\"url(#" + id + "c)\">\n";
    s += "<rect x=\"0\" y=\"0\" width=\"310\" height=\"718\" fill=\"url(#" + id + "s)\"/>\n";
    // A pale half-moon at the cuticle.
    s += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(yb + 6) + "\" rx=\"96\" ry=\"92\" fill=\"#fff3f6\" opacity=\"0.45\"/>\n";
    // Gloss: a long streak on the left with a dot above it, a short one right.
    const double g_top = std::max(top + 70, hand::apex_y(f) + 10);
    // The round caps add half the stroke width, so this faint streak ends at g_top + 26 and the
    // bright one at g_top + 46. The dot's lower edge is at g_top + 20, clear of both.
    s += "<path d=\"M78 " + num(yb - 110) + "L78 " + num(g_top + 46) + "\" stroke=\"#ffffff\" stroke-width=\"40\" "
         "stroke-linecap=\"round\" opacity=\"0.3\"/>\n";
    s += "<path d=\"M74 " + num(yb - 130) + "L74 " + num(g_top + 56) + "\" stroke=\"#ffffff\" stroke-width=\"20\" "
         "stroke-linecap=\"round\" opacity=\"0.85\"/>\n";
    s += "<circle cx=\"76\" cy=\"" + num(g_top + 8) + "\" r=\"12\" fill=\"#ffffff\" opacity=\"0.9\"/>\n";
    s += "<path d=\"M236 " + num(yb - 200) + "L236 " + num(yb - 120) + "\" stroke=\"#ffffff\" stroke-width=\"14\" "
         "stroke-linecap=\"round\" opacity=\"0.5\"/>\n";
    s += "</g>\n";
    // Drawn after the clipped group closes, because the clip would cut away the outer half of the
    // stroke.
    s += "<use xlink:href=\"#" + id + "p\" fill=\"none\" stroke=\"" + std::string(polish.line) + "\" stroke-width=\"" + num(line) +
         "\" stroke-linejoin=\"round\"/>\n";
    return s;
}

}  // namespace baker::chooser
