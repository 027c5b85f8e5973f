/*
 * Builds the SVG text of the memory game's cards and the flying game's columns and appends it to
 * the caller's list. The two add_ functions at the bottom are the way in: they read a JSON
 * section, pair each item with a drawing by position and push one record per picture. A drawing
 * starts its own Art, paints back to front with the shared helpers and wraps the collected text in
 * a page of fixed size. Later shapes cover earlier ones, so the order of calls is part of the
 * look.
 */
#include "minigame_cards.h"

#include "minigame_draw.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace baker::mg {
namespace {

using kit::darken;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Memory cards: 150 x 200 reference px at 2x.
constexpr double kCardW = 150, kCardH = 200;

std::string card_doc(const std::string& body) {
    kit::Doc d{kCardW, kCardH, 300, 400, 200, 0.5, 0.5};
    return kit::open_svg(d) + body + kit::close_svg();
}

// Card body: a soft round-cornered tile. Returns the clip id of its inside.
std::string card_base(Art& a, Rgb bg) {
    // The clip has the same box and corner radius as the coloured tile, so art inside it cannot
    // spill over the rounded corners. The caller has to open and close the group that uses the
    // returned id.
    const std::string clip = a.id();
    a.def(fmt("<clipPath id=\"%\"><rect x=\"5\" y=\"5\" width=\"140\" height=\"190\" rx=\"20\"/></clipPath>", {clip}));
    rect(a, 3, 3, 144, 194, 22, hx(ink(bg, 0.3)));
    rect(a, 5, 5, 140, 190, 20, a.lin({{0, light(bg, 0.55)}, {1, bg}}));
    return clip;
}

// Goes on after the clipped group is closed, so the finger running off the card passes under both
// lines. The outer stroke covers 2.75 to 5.25 and so hides the clip edge at 5.
void card_rim(Art& a, Rgb bg) {
    rect(a, 10, 10, 130, 180, 16, "none", pal::white, 2.5);
    rect(a, 4, 4, 142, 192, 21, "none", ink(bg, 0.3), 2.5);
}

// A new value needs a case in both motif() and memory_face(); neither switch has a default, so its
// corners or nail would stay plain.
enum class Design { Hearts, Stars, Dots, Daisy, Rainbow, Cloud, Strawberry, Night };

// Polish colours the nail and bg the tile. Accent is read only by the Stars, Strawberry and Night
// nails, so changing it for another design has no effect.
struct CardLook {
    Design design;
    Rgb polish, bg, accent;
};

// Matched to the memory items by position: item 0 gets Hearts, item 7 gets Night. Reordering the
// rows changes which picture a name receives.
const CardLook kCards[] = {
    {Design::Hearts, {255, 79, 160}, {255, 196, 222}, {255, 255, 255}},
    {Design::Stars, {40, 200, 190}, {170, 240, 232}, {255, 216, 77}},
    {Design::Dots, {164, 107, 245}, {222, 204, 255}, {255, 255, 255}},
    {Design::Daisy, {255, 210, 60}, {255, 240, 170}, {255, 255, 255}},
    {Design::Rainbow, {255, 255, 255}, {255, 200, 170}, {255, 138, 107}},
    {Design::Cloud, {90, 175, 255}, {190, 225, 255}, {255, 255, 255}},
    {Design::Strawberry, {255, 70, 90}, {180, 240, 200}, {255, 235, 120}},
    {Design::Night, {60, 50, 140}, {120, 100, 200}, {255, 214, 80}},
};

// The motif at (x, y) with size s, both on the nail and in the card corners.
void motif(Art& a, Design d, double x, double y, double s, Rgb c) {
    // Colour c reaches only hearts, stars and dots; the other motifs have fixed colours. The
    // factors even out the helpers' conventions: heart() takes a full width, star() a radius, so
    // at s = 20 the heart is 20 wide and the star has radius 11.
    switch (d) {
    case Design::Hearts: heart(a, x, y, s, hx(c), c); break;
    case Design::Stars: star(a, x, y, s * 0.55, hx(c), c); break;
    case Design::Dots: circle(a, x, y, s * 0.3, hx(c)); break;
    case Design::Daisy: flower(a, x, y, s * 0.6, pal::white, pal::orange, 6); break;
    case Design::Rainbow:
        for (int i = 0; i < 3; ++i) {
            const Rgb b[] = {pal::red, pal::yellow, pal::sky};
            // The radius shrinks by 0.15 s, the same as the stroke width, so the arcs touch
            // without gaps. At s = 20 they are 11, 8 and 5, each 3 thick.
            const double r = s * (0.55 - i * 0.15);
            a << fmt("<path d=\"M% %A% % 0 0 1 % %\" fill=\"none\" stroke=\"%\" stroke-width=\"%\"/>",
                     {x - r, y + s * 0.2, r, r, x + r, y + s * 0.2, b[i], s * 0.15});
        }
        break;
    case Design::Cloud: cloud(a, x, y, s / 80); break;
    case Design::Strawberry:
        path(a, fmt("M% %C% % % % % %C% % % % % %Z", {x, y + s * 0.5, x - s * 0.6, y, x - s * 0.4, y - s * 0.4, x, y - s * 0.3,
                                                   x + s * 0.4, y - s * 0.4, x + s * 0.6, y, x, y + s * 0.5}),
             hx(pal::red), ink(pal::red), s * 0.06);
        star(a, x, y - s * 0.32, s * 0.25, hx(C("4cc27a")), C("4cc27a"));
        for (int i = 0; i < 3; ++i) circle(a, x + (i - 1) * s * 0.18, y + (i == 1 ? 0.1 : -0.02) * s, s * 0.05, hx(pal::yellow));
        break;
    case Design::Night: star(a, x, y, s * 0.5, hx(pal::yellow), pal::yellow); break;
    }
}

// Works inwards from tile to corner motifs, finger and nail design, then back out with shine and
// rim. Two groups are open while the design is painted, the card's and inside it the nail's, so
// they must close in reverse order.
std::string memory_face(const CardLook& look) {
    Art a("c");
    const std::string clip = card_base(a, look.bg);
    a << fmt("<g clip-path=\"url(#%)\">", {clip});
    // Card corners repeat the nail's motif so matching pairs read at a glance.
    motif(a, look.design, 28, 30, 20, look.design == Design::Rainbow ? pal::coral : light(look.polish, 0.1));
    motif(a, look.design, 122, 170, 20, look.design == Design::Rainbow ? pal::coral : light(look.polish, 0.1));
    for (const auto& p : {std::pair{124.0, 32.0}, std::pair{26.0, 172.0}}) sparkle(a, p.first, p.second, 7);
    // The finger ends at 34 + 200 = 234, below the 200 high card, so the clip hides its flat end.
    // The returned nail is 61.92 x 79.12 at (44.04, 44.32), which puts cx, cy at about (75, 83.9);
    // the offsets below have to fit that size.
    const NailBox n = finger(a, 75, 34, 86, 200, look.polish);
    open_clip(a, n);
    const double cx = n.x + n.w / 2, cy = n.y + n.h / 2;
    switch (look.design) {
    case Design::Hearts:
        heart(a, cx, cy + 4, 28, "#ffffff", pal::white);
        heart(a, cx - 18, cy - 22, 12, "#ffffff", pal::white);
        heart(a, cx + 18, cy - 16, 10, "#ffffff", pal::white);
        break;
    case Design::Stars:
        star(a, cx + 2, cy + 4, 17, hx(look.accent), ink(look.accent, 0.2), 1.5);
        star(a, cx - 16, cy - 22, 8, hx(look.accent), look.accent);
        star(a, cx + 18, cy - 18, 6, hx(pal::white), pal::white);
        break;
    case Design::Dots:
        // A checkerboard: an even i + j keeps columns -2, 0 and 2 in even rows and -1 and 1 in odd
        // ones, 13 dots in all.
        for (int j = 0; j < 5; ++j)
            for (int i = -2; i <= 2; ++i)
                if ((i + j) % 2 == 0) circle(a, cx + i * 13, n.y + 10 + j * 16, 5.2, "#ffffff");
        break;
    case Design::Daisy:
        flower(a, cx, cy + 2, 30, pal::white, pal::orange, 6);
        flower(a, cx + 20, n.y + 14, 13, pal::white, pal::orange, 5);
        break;
    case Design::Rainbow: {
        const Rgb b[] = {pal::red, pal::orange, pal::yellow, pal::mint, pal::sky, pal::purple};
        // Six bars of 12.5 laid edge to edge make a 75 unit stack centred close to cy, and they
        // share one pivot so they stay parallel. At 120 they are longer than the nail's diagonal,
        // and the clip trims the ends.
        for (int i = 0; i < 6; ++i)
            a << fmt("<rect x=\"%\" y=\"%\" width=\"120\" height=\"12.5\" fill=\"%\" transform=\"rotate(-35 % %)\"/>",
                     {cx - 60, n.y - 10 + i * 12.5 + 12, b[i], cx, cy});
        break;
    }
    case Design::Cloud:
        cloud(a, cx, cy + 2, 0.62);
        for (int i = -1; i <= 1; ++i)
            path(a, fmt("M% %q-4 6 0 8q4 -2 0 -8z", {cx + i * 14, cy + 20 + std::abs(i) * 4}), hx(C("d8efff")));
        circle(a, cx + 20, n.y + 16, 9, hx(pal::yellow), ink(pal::yellow, 0.2), 1.5);
        break;
    case Design::Strawberry:
        // Odd rows shift by 6, half the 12 unit spacing, to stagger the seeds. They start at n.y +
        // 26, clear of the leaf points, which reach down to n.y + 16.
        for (int j = 0; j < 6; ++j)
            for (int i = -2; i <= 2; ++i)
                a << fmt("<ellipse cx=\"%\" cy=\"%\" rx=\"2.2\" ry=\"3.2\" fill=\"%\"/>",
                         {cx + i * 12 + (j % 2) * 6, n.y + 26 + j * 11, look.accent});
        path(a, fmt("M% %l10 10l8 -10l8 10l8 -10l8 10l8 -10l8 10l8 -10v-20h-66z", {cx - 33, n.y + 6}), hx(C("4cc27a")));
        break;
    case Design::Night:
        // A second disc in the polish colour, 9 right and 6 up, covers part of the moon and leaves
        // a crescent. The stars follow so that this disc cannot hide them.
        circle(a, cx - 6, cy - 6, 16, hx(look.accent));
        circle(a, cx + 3, cy - 12, 14, hx(look.polish));
        for (const auto& p : {std::pair{14.0, 18.0}, std::pair{-14.0, 24.0}, std::pair{16.0, -24.0}})
            star(a, cx + p.first, cy + p.second, 5, hx(pal::white), pal::white);
        break;
    }
    close_clip(a);
    nail_shine(a, n);
    a << "</g>";
    card_rim(a, look.bg);
    return card_doc(a.text());
}

// Repeats the tile geometry of card_base() with a radial fill, so a change of size there has to be
// made here too, or the back would no longer match the faces.
std::string memory_back() {
    Art a("b");
    const Rgb bg = C("ff7eb9");
    const std::string clip = a.id();
    a.def(fmt("<clipPath id=\"%\"><rect x=\"5\" y=\"5\" width=\"140\" height=\"190\" rx=\"20\"/></clipPath>", {clip}));
    rect(a, 3, 3, 144, 194, 22, hx(ink(bg, 0.3)));
    rect(a, 5, 5, 140, 190, 20, a.rad({{0, light(bg, 0.35)}, {1, darken(bg, 0.05)}}, 0.5, 0.45, 0.7));
    a << fmt("<g clip-path=\"url(#%)\">", {clip});
    // Scalloped border: white bumps inside the edge.
    std::string bumps;
    const auto row = [&](double x0, double y0, double dx, double dy, int n) {
        for (int i = 0; i < n; ++i) bumps += fmt("<circle cx=\"%\" cy=\"%\" r=\"7\"/>", {x0 + dx * i, y0 + dy * i});
    };
    row(24, 17, 14.1, 0, 8);
    row(24, 183, 14.1, 0, 8);
    row(17, 28, 0, 14.4, 11);
    row(133, 28, 0, 14.4, 11);
    a << "<g fill=\"#ffffff\">" + bumps + "</g>";
    // The top bumps reach down to y = 24 and the panel starts at 22, so it trims their inner edge
    // and leaves a scalloped frame.
    rect(a, 22, 22, 106, 156, 12, a.rad({{0, light(bg, 0.25)}, {1, bg}}, 0.5, 0.45, 0.7), pal::white, 0);
    rect(a, 26, 26, 98, 148, 10, "none", light(bg, 0.6), 1.5);
    a << "</g>";
    // Emblem: a white polish bottle with a pink heart, and a few sparkles.
    circle(a, 75, 100, 42, hx(light(bg, 0.3)), pal::white, 3);
    const Rgb wline = ink(bg, 0.15);
    rect(a, 66, 58, 18, 32, 6, "#ffffff", wline, 2);
    rect(a, 63, 88, 24, 8, 3, "#ffffff", wline, 2);
    rect(a, 53, 94, 44, 46, 14, "#ffffff", wline, 2);
    heart(a, 75, 118, 22, hx(pal::hotpink), pal::hotpink);
    for (const auto& p : {std::pair{40.0, 48.0}, std::pair{110.0, 52.0}, std::pair{40.0, 152.0}, std::pair{110.0, 150.0}})
        sparkle(a, p.first, p.second, 7);
    rect(a, 4, 4, 142, 192, 21, "none", ink(bg, 0.3), 2.5);
    return card_doc(a.text());
}

// ---------------------------------------------------------------------------
// Flying game columns: 110 x 550 reference px at 2x, pivot at the top middle.
// Each stands upright with its tip touching the top edge and runs off the
// bottom, so the game only ever shows the tip end.
constexpr double kColW = 110, kColH = 550, kMid = kColW / 2;

std::string column_doc(const std::string& body) {
    kit::Doc d{kColW, kColH, 220, 1100, 200, 0.5, 1.0};
    return kit::open_svg(d) + body + kit::close_svg();
}

// The long soft highlight down the lit side of a column.
void shine_bar(Art& a, double x, double y, double w, double h) {
    a << fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" fill=\"#ffffff\" opacity=\"0.6\"/>", {x, y, w, h, w / 2});
}

// Light at the left, dark at the right, so all parts of a column seem lit from one side. Each call
// adds a definition to the Art; the lipstick keeps its gold in a string to reuse one.
std::string side_shade(Art& a, Rgb c) {
    return a.lin({{0, light(c, 0.35)}, {0.35, c}, {1, darken(c, 0.15)}}, 0, 0, 1, 0);
}

std::string obstacle_bottle() {
    Art a("o");
    const Rgb polish = pal::hotpink, cap = pal::purple;
    // The parts overlap on the way down: the cap ends at 233 under a collar that starts at 228,
    // and the body covers the collar from 244. It runs to 574, past the page's 550, which keeps
    // its lower corners out of sight.
    rect(a, kMid - 24, 3, 48, 230, 24, side_shade(a, cap), ink(cap), 3);
    for (int i = 0; i < 8; ++i) curve(a, fmt("M% %h40", {kMid - 20, 40.0 + i * 24}), darken(cap, 0.12), 2, 0.5);
    shine_bar(a, kMid - 15, 14, 8, 200);
    rect(a, kMid - 32, 228, 64, 20, 6, hx(light(polish, 0.55)), ink(polish), 3);
    rect(a, 4, 244, 102, 330, 34, side_shade(a, polish), ink(polish), 3);
    rect(a, 12, 252, 86, 320, 28, "none", pal::white, 2.5);
    shine_bar(a, 18, 266, 12, 160);
    heart(a, kMid + 4, 340, 46, "#ffffff", pal::white);
    star(a, kMid - 10, 430, 12, hx(pal::yellow), pal::yellow);
    star(a, kMid + 22, 470, 8, hx(pal::white), pal::white);
    heart(a, kMid - 6, 510, 24, hx(light(polish, 0.5)), pal::white);
    return column_doc(a.text());
}

std::string obstacle_lipstick() {
    Art a("o");
    const Rgb lip = C("ff3f7f"), caseC = pal::purple;
    path(a, fmt("M% 130V40Q% 6 % 3V130Z", {kMid - 26, kMid - 20, kMid + 26}), side_shade(a, lip), ink(lip), 3);
    path(a, fmt("M% 120V44Q% 16 % 12", {kMid - 16, kMid - 12, kMid + 4}), "none", light(lip, 0.5), 0);
    curve(a, fmt("M% 110V48Q% 22 % 16", {kMid - 16, kMid - 12, kMid}), light(lip, 0.55), 6, 0.8);
    const std::string gold = side_shade(a, pal::gold);
    rect(a, kMid - 33, 126, 66, 64, 8, gold, ink(pal::gold), 3);
    for (double y : {142.0, 158.0, 174.0}) curve(a, fmt("M% %h54", {kMid - 27, y}), ink(pal::gold, 0.15), 2, 0.6);
    rect(a, kMid - 44, 186, 88, 400, 14, side_shade(a, caseC), ink(caseC), 3);
    rect(a, kMid - 46, 186, 92, 22, 8, gold, ink(pal::gold), 3);
    rect(a, kMid - 46, 420, 92, 16, 6, gold, ink(pal::gold), 3);
    shine_bar(a, kMid - 34, 214, 10, 190);
    for (int i = 0; i < 3; ++i) heart(a, kMid + 6, 260 + i * 50, 26 - i * 4, hx(light(caseC, 0.6)), pal::white);
    star(a, kMid + 6, 480, 14, hx(pal::yellow), pal::yellow);
    return column_doc(a.text());
}

std::string obstacle_file() {
    Art a("o");
    const Rgb grit = pal::coral, body = pal::lilac;
    constexpr double fw = 84, fx = kMid - fw / 2;
    // With rx at half the width the tip is a full semicircle. This shape clips the whole group, so
    // the fills inside can be plain square rectangles.
    const std::string shape = fmt("<rect x=\"%\" y=\"3\" width=\"%\" height=\"580\" rx=\"%\"/>", {fx, fw, fw / 2});
    const std::string clip = a.id();
    a.def(fmt("<clipPath id=\"%\">%</clipPath>", {clip, shape}));
    a << fmt("<g clip-path=\"url(#%)\">", {clip});
    rect(a, fx, 0, fw, 600, 0, side_shade(a, body));
    // Emery grit on the tip half, a band, then little hearts down the handle.
    rect(a, fx, 0, fw, 250, 0, side_shade(a, grit));
    kit::Rng rng(kit::seed_of("obstacle file grit"));
    // The specks stay on the grit: the lowest possible one ends at 246 + 1.9 = 247.9, just above
    // the white band at 248.
    for (int i = 0; i < 120; ++i)
        circle(a, rng.range(fx + 4, fx + fw - 4), rng.range(8, 246), rng.range(0.8, 1.9),
               hx(i % 2 ? light(grit, 0.5) : darken(grit, 0.15)));
    rect(a, fx, 248, fw, 16, 0, hx(pal::white));
    for (int i = 0; i < 6; ++i) heart(a, kMid + (i % 2 ? 12 : -12), 300 + i * 44, 24, hx(light(body, 0.6)), pal::white);
    a << "</g>";
    // The outline waits until the clip is closed, which would cut off the outer half of its
    // stroke.
    rect(a, fx, 3, fw, 580, fw / 2, "none", ink(body), 3);
    shine_bar(a, fx + 10, 30, 9, 200);
    return column_doc(a.text());
}

std::string obstacle_perfume() {
    Art a("o");
    const Rgb glass = C("b9a1ff"), liquid = pal::pink;
    // Atomiser bulb with its tube and a tassel.
    curve(a, fmt("M% 38Q% 56 % 70", {kMid - 20, kMid - 22, kMid - 8}), ink(pal::gold), 4);
    circle(a, kMid - 20, 24, 20, a.rad({{0, light(pal::hotpink, 0.5)}, {1, pal::hotpink}}, 0.35, 0.35, 0.7), ink(pal::hotpink), 3);
    circle(a, kMid - 26, 18, 5, "#ffffff");
    rect(a, kMid - 14, 62, 40, 28, 8, side_shade(a, pal::gold), ink(pal::gold), 3);
    curve(a, fmt("M% 70H%", {kMid + 26, kMid + 36}), ink(pal::gold), 5);
    rect(a, kMid - 20, 86, 52, 34, 6, side_shade(a, pal::gold), ink(pal::gold), 3);
    // The same outline is written again as the clip and as the final line. All three must agree,
    // or the liquid would not end at the glass.
    path(a, fmt("M% 118H%L% 160V580H4V160Z", {kMid - 28, kMid + 40, 106}), side_shade(a, glass), ink(glass), 3);
    const std::string clip = a.id();
    a.def(fmt("<clipPath id=\"%\"><path d=\"M% 118H%L% 160V580H4V160Z\"/></clipPath>", {clip, kMid - 28, kMid + 40, 106}));
    a << fmt("<g clip-path=\"url(#%)\">", {clip});
    rect(a, 0, 200, kColW, 400, 0, a.lin({{0, light(liquid, 0.2)}, {1, liquid}}, 0, 0, 1, 0));
    // Steps of 37 modulo 60 scatter the bubbles without a random source: x is 30, 67, 44, 81, 58,
    // 35.
    for (int i = 0; i < 6; ++i) circle(a, 30 + (i * 37) % 60, 240 + i * 50, 4 + i % 3, "#ffffff", pal::white, 0);
    a << "</g>";
    path(a, fmt("M% 118H%L% 160V580H4V160Z", {kMid - 28, kMid + 40, 106}), "none", ink(glass), 3);
    shine_bar(a, 14, 168, 10, 380);
    rect(a, 24, 300, 72, 90, 16, hx(pal::white), ink(glass, 0.2), 2.5);
    heart(a, kMid + 4, 345, 40, hx(pal::hotpink), pal::hotpink);
    return column_doc(a.text());
}

std::string obstacle_brush() {
    Art a("o");
    const Rgb bristle = C("ff9ccd"), handle = pal::turquoise;
    // A fat, soft make-up brush: round bristle tuft, ridged ferrule, long handle.
    path(a, fmt("M% 214C% 130 % 40 % 3C% 40 % 130 % 214Z", {kMid - 40, kMid - 54, kMid - 26, kMid, kMid + 26, kMid + 54, kMid + 40}),
         a.lin({{0, C("ff6fae")}, {0.45, bristle}, {1, C("ffe0ef")}}), ink(bristle), 3);
    // The streaks are spread by 13 units at the foot but only 5 at the tip, so they draw together
    // towards the top like hair.
    for (int i = -2; i <= 2; ++i)
        curve(a, fmt("M% 200Q% 110 % 30", {kMid + i * 13, kMid + i * 15, kMid + i * 5}), light(bristle, 0.5), 2.5, 0.8);
    const std::string metal = side_shade(a, C("d8dcf0"));
    rect(a, kMid - 38, 206, 76, 90, 8, metal, C("8d8db5"), 3);
    for (double y : {226.0, 256.0, 276.0}) curve(a, fmt("M% %h64", {kMid - 32, y}), C("a9acd0"), 2.5);
    rect(a, kMid - 29, 292, 58, 300, 24, side_shade(a, handle), ink(handle), 3);
    shine_bar(a, kMid - 20, 306, 8, 240);
    for (int i = 0; i < 5; ++i) {
        const Rgb dot = i % 2 ? pal::yellow : pal::pink;
        circle(a, kMid + 5, 336 + i * 46, 8, hx(dot), ink(dot, 0.2), 1.5);
    }
    return column_doc(a.text());
}

std::string obstacle_stack() {
    Art a("o");
    const Rgb cols[] = {pal::purple, pal::turquoise, pal::yellow, pal::hotpink};
    const Rgb caps[] = {pal::pink, pal::purple, pal::coral, pal::sky};
    // Drawn bottom up so each cap sits in front of the body above it.
    const double s = 1.6, capl = 0.5, h = 66 * s + 8 * s + 52 * s * capl - 4 * s;
    // The step h is the height bottle() builds at this scale: 105.6 + 12.8 + 41.6 - 6.4 = 153.6.
    // The first bottle spans 3 to 156.6 and the next starts where it ends, so new proportions in
    // bottle() have to be carried over into h.
    for (int i = 3; i >= 0; --i) {
        const double bottom = 3 + h * (i + 1);
        bottle(a, kMid, bottom, s, {cols[i], caps[i], capl, true, i % 2 == 0, 1.7});
    }
    return column_doc(a.text());
}

}  // namespace

void add_memory_cards(const nlohmann::json& memory, std::vector<GeneratedSvg>& out) {
    const std::string folder = memory.at("picture").get<std::string>();
    const auto& items = memory.at("items");
    // Checked before anything is pushed, since kCards[i] has no bounds check of its own. Fewer
    // items are fine and leave the last designs unused.
    if (items.size() > std::size(kCards)) throw std::runtime_error("memory: more cards than designs");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string name = items[i].get<std::string>();
        // Folder and name are joined as they are, so any separator must already be in the folder
        // text. The back below is used without the folder.
        out.push_back({folder + name, "baker/gen_minigames.cpp: memory " + name, memory_face(kCards[i])});
    }
    out.push_back({memory.at("back").get<std::string>(), "baker/gen_minigames.cpp: memory back", memory_back()});
}

void add_flying_obstacles(const nlohmann::json& flying, std::vector<GeneratedSvg>& out) {
    const std::string folder = flying.at("picture").get<std::string>();
    using Maker = std::string (*)();
    // Position links names to drawings here as well, from bottle to stack. The table holds only
    // pointers, so a drawing is built just for the items listed.
    const Maker makers[] = {obstacle_bottle, obstacle_lipstick, obstacle_file, obstacle_perfume, obstacle_brush, obstacle_stack};
    const auto& items = flying.at("items");
    if (items.size() > std::size(makers)) throw std::runtime_error("flying: more obstacles than drawings");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string name = items[i].get<std::string>();
        out.push_back({folder + name, "baker/gen_minigames.cpp: flying " + name, makers[i]()});
    }
}

}  // namespace baker::mg
