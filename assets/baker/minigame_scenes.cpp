/*
 * Paints the puzzle pictures as SVG text, with one function per picture and a few helpers for
 * backdrops, rays, hills, rainbows and stemmed flowers. puzzle_scene() picks the function by
 * picture number and hands it a fresh Art builder and a generator seeded from that number. Scenes
 * paint back to front, since SVG lays later elements over earlier ones, so the order of calls
 * decides what hides what. Gradients and clip shapes are referred to by id, and Art::text() joins
 * definitions and body at the end. Groups opened in the body stay in force until their closing
 * tag.
 */
#include "minigame_scenes.h"

#include "minigame_draw.h"
#include "minigame_puzzle.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace baker::mg {
namespace {

using kit::darken;
using kit::mix;
// The same frame that cut_puzzle() cuts, so piece outlines and pictures share coordinates. Many
// scenes also write the size out as literals (H340, a centre of 170, floors at 520), so changing
// the constants alone would not move those shapes.
constexpr double W = kPuzzleW, H = kPuzzleH;
constexpr double kPi = std::numbers::pi;

// Fills the whole frame, so it has to come first in a scene; anything painted before it would be
// covered.
void backdrop(Art& a, Rgb top, Rgb bottom) {
    rect(a, 0, 0, W, H, 0, a.lin({{0, top}, {1, bottom}}));
}

// Soft sun rays from a point, for scenes that want a glow behind the subject.
void rays(Art& a, double cx, double cy, int n, Rgb c, double opacity) {
    // The wedges are collected into one path so that a single element carries the colour and the
    // opacity.
    std::string d;
    for (int i = 0; i < n; ++i) {
        // Ray i starts at 2i * pi / n and is pi / n wide, so rays and gaps are equally wide. With
        // n = 14 each is about 12.9 degrees. The length of 900 exceeds the frame's diagonal of
        // about 707, so for a centre inside the picture the outer ends stay out of sight.
        const double a0 = (i * 2.0) * kPi / n, a1 = a0 + kPi / n;
        d += fmt("M% %L% %L% %Z", {cx, cy, cx + 900 * std::cos(a0), cy + 900 * std::sin(a0), cx + 900 * std::cos(a1),
                                   cy + 900 * std::sin(a1)});
    }
    a << fmt("<path d=\"%\" fill=\"%\" opacity=\"%\"/>", {d, c, opacity});
}

// A rolling hill across the bottom from height y.
void hill(Art& a, double y, double wave, Rgb c, double phase = 0) {
    // The outline starts 10 px left of the frame and ends 10 px right of it at x = 350, so the
    // side strokes fall outside the picture.
    std::string d = fmt("M-10 %", {y});
    for (int i = 0; i < 4; ++i) {
        // Four arcs of 90 px span -10 to 350, bending up and down in turn. A quadratic curve
        // reaches halfway to its control point, so wave = 14 gives crests of 7 px. Only the whole
        // part of phase counts, and only whether it is odd: 1 swaps crests and dips, 0.5 does
        // nothing.
        const double x0 = -10 + i * 90, ym = y + ((i + static_cast<int>(phase)) % 2 ? wave : -wave);
        d += fmt("Q% % % %", {x0 + 45, ym, x0 + 90, y});
    }
    // Closing 10 px below the frame hides the bottom stroke as well.
    d += fmt("L350 %L-10 %Z", {H + 10, H + 10});
    a << fmt("<path d=\"%\" fill=\"%\" stroke=\"%\" stroke-width=\"3\"/>",
             {d, a.lin({{0, c}, {1, darken(c, 0.1)}}), ink(c, 0.2)});
}

// Six half rings standing on the line y = cy, with the outer edge at radius r and the inner edge
// at r - 6 * band. The radii stay positive only while r is more than 5.5 * band.
void rainbow(Art& a, double cx, double cy, double r, double band, double opacity = 1) {
    const Rgb bands[] = {pal::red, pal::orange, pal::yellow, pal::mint, pal::sky, pal::purple};
    // The opacity sits on the group, so the rainbow is blended as one layer and the overlaps
    // between neighbouring bands don't show as darker lines.
    a << fmt("<g opacity=\"%\" fill=\"none\">", {opacity});
    for (int i = 0; i < 6; ++i) {
        // Radius of the middle of the stroke, half a band in from its outer edge. For r = 200 and
        // band = 17 the first is 191.5 and the last 106.5.
        const double rr = r - band * (i + 0.5);
        // Sweep flag 1 takes the arc from the left foot over the top, as y points down. The extra
        // 0.6 of width makes neighbours overlap slightly, which closes hairline gaps between them.
        a << fmt("<path d=\"M% %A% % 0 0 1 % %\" stroke=\"%\" stroke-width=\"%\"/>",
                 {cx - rr, cy, rr, rr, cx + rr, cy, bands[i], band + 0.6});
    }
    a << "</g>";
}

// A little five-petal flower on a stem, growing from `ground`.
void stem_flower(Art& a, double x, double ground, double h, double r, Rgb petal) {
    const Rgb green = C("4cc27a");
    // The same curve is stroked twice, 7 wide in the outline colour and then 4 wide in green,
    // which leaves a 1.5 px rim on both sides. Both calls need the same path.
    curve(a, fmt("M% %Q% % % %", {x, ground, x - 8, ground - h * 0.5, x, ground - h}), ink(green, 0.2), 7);
    curve(a, fmt("M% %Q% % % %", {x, ground, x - 8, ground - h * 0.5, x, ground - h}), green, 4);
    ellipse(a, x + 10, ground - h * 0.4, 11, 5, hx(green), ink(green, 0.2), 1.5, -30);
    // The flower comes last so that its head covers the end of the stem.
    flower(a, x, ground - h, r, petal, pal::yellow, 5, 0.3);
}

// --- 1: a hand with every nail painted differently -----------------------
void scene_hand(Art& a, kit::Rng& rng) {
    rect(a, 0, 0, W, H, 0, a.rad({{0, C("ffe3f1")}, {1, C("e9b8ff")}}, 0.5, 0.4, 0.75));
    scatter(a, rng, Motif::Heart, 0, 0, W, H, 22, 9, 15, pal::white, 0.45);
    struct F {
        double bx, by, turn, len, w;
    };
    // Each row gives the finger's base point, its turn in degrees about that point, its length and
    // its width, from the thumb to the little finger. The designs further down are matched to
    // these rows by index, and so is the ring at i == 3.
    const F fingers[] = {{108, 478, -38, 120, 54}, {126, 385, -8, 200, 48}, {174, 372, -1, 228, 49},
                         {221, 378, 6, 208, 48},   {263, 396, 13, 165, 42}};
    std::string shapes;
    // A finger is an upright rounded bar, later rotated about its base. It runs 40 px past the
    // base so that it still overlaps the palm after turning: the thumb's bar starts at y = 478 -
    // 120 = 358 and is 160 high.
    for (const auto& f : fingers)
        shapes += fmt("<rect x=\"%\" y=\"%\" width=\"%\" height=\"%\" rx=\"%\" transform=\"rotate(% % %)\"/>",
                      {f.bx - f.w / 2, f.by - f.len, f.w, f.len + 40, f.w / 2, f.turn, f.bx, f.by});
    shapes += "<rect x=\"90\" y=\"322\" width=\"192\" height=\"260\" rx=\"72\"/><rect x=\"119\" y=\"470\" width=\"136\" height=\"170\" rx=\"30\"/>";
    // Fingers, palm and wrist go through one outlined() call, so they read as one hand with no
    // lines where they overlap.
    outlined(a, shapes, hx(pal::skin), ink(pal::skin, 0.3), 3);
    // Palm shading and creases.
    ellipse(a, 188, 470, 70, 80, a.rad({{0, pal::white, 0.35}, {1, pal::white, 0}}));
    curve(a, "M134 440Q174 470 214 450", ink(pal::skin, 0.2), 2.5, 0.5);

    struct Design {
        Rgb polish;
        int kind;
    };
    const Design designs[] = {{pal::coral, 0}, {pal::pink, 1}, {pal::turquoise, 2}, {pal::purple, 3}, {pal::yellow, 4}};
    // Details are added after the whole hand is filled, since that fill would cover them.
    for (int i = 0; i < 5; ++i) {
        const auto& f = fingers[i];
        // Repeats the finger's own rotation, so everything up to the closing tag can be placed as
        // if the finger stood upright. The angle and pivot must match those used for the finger
        // shapes above.
        a << fmt("<g transform=\"rotate(% % %)\">", {f.turn, f.bx, f.by});
        gloss(a, f.bx - f.w * 0.22, f.by - f.len * 0.45, f.w * 0.08, f.len * 0.25, 0.35);
        curve(a, fmt("M% %Q% % % %", {f.bx - f.w * 0.2, f.by - f.len * 0.35, f.bx, f.by - f.len * 0.32, f.bx + f.w * 0.2,
                                      f.by - f.len * 0.35}),
              ink(pal::skin, 0.2), 2, 0.5);
        // The nail is 72% of the finger's width and starts 0.12 widths below its tip. For the
        // thumb, 54 wide with its tip at y = 358, that gives a nail 38.88 wide from y = 364.48.
        const NailBox n = nail(a, f.bx, f.by - f.len + f.w * 0.12, f.w * 0.72, f.w * 0.95, designs[i].polish);
        // From here to close_clip() the paint is cut to the nail's outline, so the designs may run
        // over its edge.
        open_clip(a, n);
        const double cx = n.x + n.w / 2, cy = n.y + n.h * 0.52;
        switch (designs[i].kind) {
        case 0:
            // The dots zigzag down the nail: even k sit at 25% of the width and odd k at 75%,
            // while the height goes from 20% to 92% in steps of 18%.
            for (int k = 0; k < 5; ++k)
                circle(a, n.x + n.w * (0.25 + 0.5 * (k % 2)), n.y + n.h * (0.2 + 0.18 * k), n.w * 0.09, "#ffffff");
            break;
        case 1: heart(a, cx, cy, n.w * 0.62, "#ffffff", pal::white); break;
        case 2: star(a, cx, cy, n.w * 0.34, hx(pal::yellow), pal::yellow); break;
        case 3:
            sparkle(a, cx - n.w * 0.1, cy - n.h * 0.05, n.w * 0.28);
            sparkle(a, cx + n.w * 0.22, cy + n.h * 0.28, n.w * 0.14);
            break;
        // A white tip over the top 30% of the nail. The block sticks out 5 px above and to the
        // sides, and the clip trims it to the rounded shape.
        default: rect(a, n.x - 5, n.y - 5, n.w + 10, n.h * 0.3 + 5, 0, hx(pal::white)); break;
        }
        // The clip has to end before the shine and the ring are drawn; the ring lies far below the
        // nail and would be cut away completely.
        close_clip(a);
        nail_shine(a, n);
        if (i == 3) {  // a ring with a pink gem on the ring finger
            // Still inside the finger's rotation, so the band turns with the finger. It is 3 px
            // wider than the finger on both sides, which makes it look wrapped round.
            rect(a, f.bx - f.w / 2 - 3, f.by - 62, f.w + 6, 15, 7, a.lin({{0, C("fff1a8")}, {1, pal::gold}}), ink(pal::gold), 2.2);
            circle(a, f.bx, f.by - 55, 11, a.rad({{0, C("ffd1ea")}, {1, pal::hotpink}}, 0.35, 0.35, 0.7), ink(pal::hotpink), 2);
            sparkle(a, f.bx - 3, f.by - 58, 4);
        }
        a << "</g>\n";
    }
    // A bead bracelet round the wrist.
    const Rgb beads[] = {pal::pink, pal::yellow, pal::turquoise, pal::purple, pal::coral, pal::sky, pal::mint};
    for (int i = 0; i < 9; ++i) {
        // Nine beads run from x = 122 to 251.6, and the half sine wave lowers the middle one by 7
        // px. The 16.2 px step is less than the 21 px bead diameter, so each bead overlaps the one
        // before it.
        const double x = 122 + i * 16.2, y = 560 + 7 * std::sin((i / 8.0) * kPi);
        const Rgb b = beads[i % 7];
        circle(a, x, y, 10.5, a.rad({{0, light(b, 0.5)}, {1, b}}, 0.35, 0.35, 0.7), ink(b), 2);
    }
    sparkle(a, 60, 140, 14);
    sparkle(a, 290, 110, 18);
    sparkle(a, 300, 300, 10);
    sparkle(a, 40, 330, 9);
}

// --- 2: the polish bottle family on their shelf ---------------------------
void scene_bottle_family(Art& a, kit::Rng& rng) {
    backdrop(a, C("8fe6dc"), C("e4fff4"));
    scatter(a, rng, Motif::Star, 0, 110, W, 380, 12, 6, 10, pal::white, 0.7);
    // Bunting.
    curve(a, "M-5 40Q170 110 345 40", C("b06ad6"), 3);
    const Rgb flags[] = {pal::pink, pal::yellow, pal::purple, pal::sky, pal::coral, pal::mint};
    for (int i = 0; i < 7; ++i) {
        // Points on the cord drawn above. Its control point lies midway between the ends, so x
        // grows evenly with t and y = 40 + 2t(1 - t) * 70. The middle flag (t = 0.5) hangs at x =
        // 170, y = 74, one pixel above the cord's 75 so that no gap shows. A new cord curve needs
        // new numbers here.
        const double t = (i + 0.5) / 7, x = -5 + 350 * t, y = 40 + 2 * t * (1 - t) * 70 - 1;
        const Rgb f = flags[i % 6];
        path(a, fmt("M% %L% %L% %Z", {x - 19, y, x + 19, y, x, y + 42}), hx(f), ink(f), 2.4);
    }
    // Floor and shelf.
    rect(a, 0, 520, W, 100, 0, a.lin({{0, C("ffd9b8")}, {1, C("f3b98f")}}));
    a << "<path d=\"M0 520H340\" stroke=\"#e0a070\" stroke-width=\"3\"/>";
    rect(a, 18, 398, 304, 20, 8, a.lin({{0, C("ffa9d2")}, {1, C("f07ab5")}}), ink(pal::pink), 2.5);
    // The brackets start at y = 418, the bottom edge of the shelf (398 + 20).
    for (double x : {50.0, 290.0}) path(a, fmt("M% 418h18l-18 26z", {x - 9}), hx(C("f07ab5")), ink(pal::pink), 2.5);

    // Draws a bottle with a face in place of its label. The style is taken by value, so switching
    // the label off changes a copy, and the heart_label value given by a caller has no effect. The
    // face scales with s: for s = 1.5 and a bottom at 400 it is centred near y = 352.5.
    const auto member = [&](double cx, double bottom, double s, BottleStyle st, bool closed) {
        st.heart_label = false;
        bottle(a, cx, bottom, s, st);
        face(a, cx, bottom - 66 * s * 0.48, s * 1.05, closed);
    };
    member(95, 400, 1.5, {pal::purple, C("5a3c9a"), 1.35, false, false}, false);
    member(240, 400, 1.42, {pal::pink, pal::hotpink, 1.0, false, true}, true);
    // Mama's bow on her cap.
    const double bowy = 400 - 66 * 1.42 - 8 * 1.42 - 52 * 1.42 + 12;
    // The height bowy comes to about 233 and is built from the pink bottle's bottom (400) and
    // scale (1.42), so the bow must be reworked when that bottle is moved or resized. The two
    // triangles meet in the centre, where the knot drawn next covers their points.
    for (double side : {-1.0, 1.0})
        path(a, fmt("M240 %L% %L% %Z", {bowy, 240 + side * 26, bowy - 13, 240 + side * 26, bowy + 13}), hx(pal::yellow),
             ink(pal::yellow), 2.4);
    circle(a, 240, bowy, 7, hx(pal::yellow), ink(pal::yellow), 2.4);
    member(115, 600, 0.85, {pal::turquoise, pal::sky, 0.9, false, true}, false);
    member(228, 600, 0.75, {pal::yellow, pal::coral, 0.8, false, true}, false);
    heart(a, 170, 300, 34, hx(pal::hotpink), ink(pal::hotpink), 2.5);
    heart(a, 170, 480, 24, hx(pal::coral), ink(pal::coral), 2.2);
    sparkle(a, 30, 470, 10);
    sparkle(a, 310, 470, 12);
}

// --- 3: one nail with a rainbow painted on it -----------------------------
void scene_rainbow_nail(Art& a, kit::Rng& rng) {
    backdrop(a, C("7fcaff"), C("def3ff"));
    circle(a, 52, 58, 60, a.rad({{0, pal::yellow, 0.6}, {1, pal::yellow, 0}}));
    circle(a, 52, 58, 30, a.rad({{0, C("fff6b0")}, {1, pal::yellow}}), ink(pal::yellow, 0.2), 3);
    cloud(a, 270, 70, 1.0);
    cloud(a, 60, 420, 0.9);
    cloud(a, 285, 470, 1.1);
    scatter(a, rng, Motif::Sparkle, 0, 120, W, 600, 10, 5, 11, pal::white, 0.9);
    // The finger is given a length of 560 from y = 130, which takes it past the bottom of the
    // frame at 620, so no lower end is seen.
    const NailBox n = finger(a, 170, 130, 196, 560, C("fdf2ff"));
    open_clip(a, n);
    // The outer radius is 0.82 nail widths, more than half the nail, so the clip cuts the big
    // bands at the sides. The band centres lie at 0.765, 0.655, 0.545, 0.435, 0.325 and 0.215
    // widths; the last three still have their feet on the nail, and the clouds drawn next sit over
    // them.
    rainbow(a, n.x + n.w / 2, n.y + n.h * 0.86, n.w * 0.82, n.w * 0.11);
    cloud(a, n.x + n.w * 0.24, n.y + n.h * 0.84, 0.7);
    cloud(a, n.x + n.w * 0.8, n.y + n.h * 0.86, 0.6);
    star(a, n.x + n.w * 0.5, n.y + n.h * 0.22, 11, hx(pal::yellow), pal::yellow);
    close_clip(a);
    nail_shine(a, n);
    // The ring band is 208 wide against the finger's 196, so it stands out 6 px on each side.
    rect(a, 66, 520, 208, 30, 15, a.lin({{0, C("fff1a8")}, {1, pal::gold}}), ink(pal::gold), 3);
    circle(a, 170, 534, 24, a.rad({{0, C("e0fbff")}, {1, pal::turquoise}}, 0.35, 0.35, 0.7), ink(pal::turquoise), 3);
    sparkle(a, 162, 526, 9);
    heart(a, 292, 300, 30, hx(pal::pink), ink(pal::pink), 2);
    heart(a, 46, 260, 22, hx(pal::purple), ink(pal::purple), 2);
}

// --- 4: the cat sits in the salon chair -----------------------------------
void scene_salon_cat(Art& a, kit::Rng&) {
    backdrop(a, C("eedcff"), C("f8efff"));
    for (int i = 0; i < 10; ++i) rect(a, i * 34 + 8, 0, 17, 480, 0, "#ffffff");
    // A veil in the wall's top colour at 55% turns the hard white stripes into a faint pattern. It
    // must come after the stripes and before the furniture.
    a << "<rect x=\"0\" y=\"0\" width=\"340\" height=\"480\" fill=\"#eedcff\" opacity=\"0.55\"/>";
    rect(a, 0, 470, W, 150, 0, a.lin({{0, C("ffd3c2")}, {1, C("ffb7a3")}}));
    rect(a, 0, 462, W, 12, 0, hx(C("f5a0c8")), ink(pal::pink, 0.2), 2);
    // A round mirror above the chair.
    circle(a, 170, 100, 74, a.lin({{0, C("fff1a8")}, {1, pal::gold}}), ink(pal::gold), 3);
    circle(a, 170, 100, 60, a.lin({{0, C("d6f1ff")}, {1, C("a6d8ff")}}, 0, 0, 1, 1), ink(pal::sky, 0.3), 2);
    a << "<path d=\"M135 80L160 55M140 112L185 66\" stroke=\"#fff\" stroke-width=\"9\" stroke-linecap=\"round\" opacity=\"0.7\"/>";
    // Chair base and post.
    ellipse(a, 170, 578, 84, 18, a.lin({{0, C("f4f4ff")}, {1, C("b9b9d6")}}), C("8d8db5"), 2.5);
    rect(a, 158, 470, 24, 106, 6, a.lin({{0, C("f4f4ff")}, {0.5, C("ccccee")}, {1, C("9a9ac4")}}, 0, 0, 1, 0), C("8d8db5"), 2.5);
    const Rgb chair = C("ff82bf");
    // One gradient serves the back, the arms and the seat. Because gradients use bounding-box
    // units, it runs from light to dark over each part separately.
    const std::string cf = a.lin({{0, light(chair, 0.25)}, {1, darken(chair, 0.08)}});
    rect(a, 82, 222, 176, 222, 72, cf, ink(chair), 3);
    // The middle column is lowered by 25 px, so the buttons sit staggered: 280, 305, 280 in the
    // upper row.
    for (double y : {280.0, 340.0}) for (double x : {130.0, 170.0, 210.0}) circle(a, x, y + (x == 170 ? 25 : 0), 5, hx(darken(chair, 0.12)));
    rect(a, 36, 366, 54, 92, 27, cf, ink(chair), 3);
    rect(a, 250, 366, 54, 92, 27, cf, ink(chair), 3);
    rect(a, 58, 418, 224, 58, 28, cf, ink(chair), 3);
    gloss(a, 110, 290, 10, 40, 0.35);
    // The cat.
    const Rgb fur = C("ffb56b"), furline = ink(fur, 0.35);
    // The tail is one path stroked 22 wide and then 16 wide, which leaves a 3 px rim to match the
    // body's outline. It comes before the body so that it lies behind the cat.
    curve(a, "M222 430C270 430 290 380 268 332", furline, 22);
    curve(a, "M222 430C270 430 290 380 268 332", fur, 16);
    std::string catshape =
        "<ellipse cx=\"170\" cy=\"376\" rx=\"58\" ry=\"60\"/><circle cx=\"170\" cy=\"292\" r=\"54\"/>"
        "<path d=\"M124 270L122 214L160 244Z\"/><path d=\"M216 270L218 214L180 244Z\"/>";
    // Body, head and ears share one outline, so no line crosses the neck or the foot of the ears.
    // The inner ears and stripes have to follow this fill.
    outlined(a, catshape, a.lin({{0, light(fur, 0.25)}, {1, fur}}), furline, 3);
    path(a, "M130 258L129 228L150 246Z", hx(C("ffc2d9")));
    path(a, "M210 258L211 228L190 246Z", hx(C("ffc2d9")));
    ellipse(a, 170, 390, 34, 40, hx(C("fff0dc")));
    for (double x : {150.0, 170.0, 190.0}) curve(a, fmt("M% 246L% 262", {x, x}), darken(fur, 0.15), 5);
    face(a, 170, 292, 1.6);
    path(a, "M164 305h12l-6 7z", hx(C("ff7aa8")));
    // Whiskers are drawn once per side; multiplying the offsets from x = 170 by -1 or 1 mirrors
    // them.
    for (double side : {-1.0, 1.0}) {
        curve(a, fmt("M% 310L% 302M% 316L% 316", {170 + side * 28, 170 + side * 56, 170 + side * 28, 170 + side * 58}),
              darken(fur, 0.35), 2);
    }
    // Front paws with freshly painted claws.
    for (double x : {146.0, 194.0}) {
        ellipse(a, x, 432, 20, 13, hx(C("fff0dc")), furline, 2.5);
        for (int k = -1; k <= 1; ++k) circle(a, x + k * 8, 440, 3.6, hx(pal::hotpink), ink(pal::hotpink), 1);
    }
    BottleStyle b1{pal::hotpink, pal::purple};
    bottle(a, 42, 608, 0.6, b1);
    BottleStyle b2{pal::turquoise, pal::sky};
    bottle(a, 300, 608, 0.62, b2);
    heart(a, 300, 200, 24, hx(pal::pink), ink(pal::pink), 2);
    heart(a, 40, 200, 18, hx(pal::purple), ink(pal::purple), 2);
}

// --- 5: a unicorn with painted hooves --------------------------------------
void scene_unicorn(Art& a, kit::Rng& rng) {
    backdrop(a, C("ffc9ea"), C("fff2cf"));
    // The rainbow's feet stand at y = 300, and the two clouds that follow are placed over them to
    // hide the cut ends.
    rainbow(a, 170, 300, 200, 17, 0.85);
    cloud(a, 50, 296, 1.1);
    cloud(a, 292, 296, 1.1);
    scatter(a, rng, Motif::Sparkle, 0, 0, W, 200, 8, 6, 12, pal::white, 0.9);
    hill(a, 510, 14, C("8ee8a6"));
    for (int i = 0; i < 5; ++i) {
        const Rgb cs[] = {pal::pink, pal::yellow, pal::purple, pal::white, pal::sky};
        // The yellow flower (i == 1) gets a coral middle, because the usual yellow one would
        // vanish in its petals.
        flower(a, 30 + i * 70 + rng.range(-8, 8), 585 + rng.range(-12, 12), 17, cs[i], i == 1 ? pal::coral : pal::yellow, 5, i);
    }
    const Rgb coat = C("fffafd"), line = C("b98ad9");
    // The whole unicorn is drawn in its own larger coordinates up to the closing tag below: a
    // point (x, y) lands at (12 + 0.84x, 84 + 0.84y). The horn tip at (292, 126) appears near
    // (257, 190). Stroke widths shrink too, from 3 to about 2.5.
    a << "<g transform=\"translate(12 84) scale(0.84)\">";
    // Tail curls.
    const Rgb mane[] = {pal::pink, pal::purple, pal::sky, pal::mint, pal::yellow};
    const double tail[][2] = {{72, 372}, {58, 388}, {48, 408}, {46, 430}, {52, 452}, {44, 474}, {30, 488}};
    // The curls shrink from radius 16 to 11.2 towards the tail's end. There are seven curls and
    // five colours, so the first two colours return.
    for (int i = 0; i < 7; ++i) circle(a, tail[i][0], tail[i][1], 16 - i * 0.8, hx(mane[i % 5]), ink(mane[i % 5]), 2.5);
    // Far legs a little darker.
    for (double x : {104.0, 212.0}) {
        rect(a, x - 13, 405, 26, 118, 12, hx(C("efe4fa")), line, 3);
    }
    std::string body =
        "<rect x=\"79\" y=\"400\" width=\"28\" height=\"126\" rx=\"13\"/><rect x=\"185\" y=\"400\" width=\"28\" height=\"126\" rx=\"13\"/>"
        "<ellipse cx=\"158\" cy=\"398\" rx=\"98\" ry=\"60\"/>"
        "<path d=\"M198 372C212 320 222 282 236 244L292 262C282 300 270 352 258 394Z\"/>"
        "<ellipse cx=\"268\" cy=\"232\" rx=\"41\" ry=\"36\" transform=\"rotate(20 268 232)\"/>"
        "<ellipse cx=\"300\" cy=\"262\" rx=\"27\" ry=\"22\" transform=\"rotate(20 300 262)\"/>"
        "<path d=\"M246 206L256 166L274 202Z\"/>";
    // Comes after the far legs and the upper tail curls, so the near legs and the belly overlap
    // them.
    outlined(a, body, a.lin({{0, coat}, {1, C("f1e6ff")}}), line, 3);
    ellipse(a, 150, 430, 70, 20, hx(C("efe2ff")));
    path(a, "M252 200L258 178L266 200Z", hx(C("ffc6e4")));
    // Horn.
    path(a, "M262 203L292 126L286 208Z", a.lin({{0, C("fff3a8")}, {1, pal::gold}}, 0, 0, 1, 0), ink(pal::gold), 2.5);
    // The grooves get shorter as the horn narrows: 20 px wide at the bottom, then 11.5, then 3,
    // each pair of ends 20 px higher than the last.
    for (int i = 0; i < 3; ++i) curve(a, fmt("M% %L% %", {266 + i * 6.5, 188 - i * 20.0, 286 - i * 2.0, 193 - i * 20.0}), ink(pal::gold, 0.2), 2);
    // Mane down the neck.
    for (int i = 0; i < 9; ++i) {
        // t runs from the head (0) down to the withers (1). The sine term pushes the middle of the
        // mane 6 px to the left: at t = 0.5 the curl sits at (215, 277). Later curls overlap
        // earlier ones.
        const double t = i / 8.0;
        const double x = 244 - 46 * t - 6 * std::sin(t * kPi), y = 198 + 158 * t;
        circle(a, x, y, 16 - 3 * t, hx(mane[i % 5]), ink(mane[i % 5]), 2.5);
    }
    circle(a, 262, 200, 14, hx(pal::pink), ink(pal::pink), 2.5);
    // Face.
    curve(a, "M266 226Q276 216 286 224", C("6a3a86"), 3);
    // The lower-case l is relative, so the lashes share a height of 7 px and lean by -2, 0 and 2
    // px, opening like a fan.
    for (int i = 0; i < 3; ++i) curve(a, fmt("M% %l% %", {268 + i * 7.0, 222 - i * 1.5, -2 + i * 2.0, -7}), C("6a3a86"), 2);
    ellipse(a, 292, 246, 8, 5, hx(pal::pink), {}, 0);
    circle(a, 314, 262, 3, hx(C("c79ae0")));
    curve(a, "M296 280Q306 286 314 278", C("6a3a86"), 2.5);
    // Hooves painted in four colours.
    const Rgb hoof[] = {pal::hotpink, pal::turquoise, pal::yellow, pal::purple};
    // Entries 0 and 2 are the near legs, 1 and 3 the far ones, and the x values are the middles of
    // the legs drawn above. The trailing underscore keeps the name from hiding the hx() helper.
    const double hx_[] = {93, 104, 199, 212};
    const double hy[] = {506, 502, 506, 502};
    // Far hooves first, then near ones. The pairs overlap (77 to 109 and 88 to 120 at the front),
    // so table order would put a far hoof on top of a near one.
    for (int i : {1, 3, 0, 2}) {
        rect(a, hx_[i] - 16, hy[i], 32, 26, 9, a.lin({{0, light(hoof[i], 0.3)}, {1, hoof[i]}}), ink(hoof[i]), 2.5);
        heart(a, hx_[i], hy[i] + 13, 13, "#ffffff", pal::white);
    }
    a << "</g>";
}

// --- 6: a cupcake crowned with a ring ---------------------------------------
void scene_cupcake(Art& a, kit::Rng& rng) {
    backdrop(a, C("ffe27a"), C("fff5c4"));
    rays(a, 170, 200, 14, pal::white, 0.22);
    scatter(a, rng, Motif::Dot, 0, 0, W, H, 30, 5, 9, pal::white, 0.6);
    ellipse(a, 170, 560, 150, 30, a.lin({{0, pal::white}, {1, C("e7dcff")}}), C("c4a8ec"), 3);
    // The ring sits in the frosting, so it is drawn first.
    circle(a, 170, 232, 40, "none", ink(pal::gold), 14);
    // A second, narrower stroke over the first leaves 2.5 px of darker gold on both edges. With
    // fill "none" the background stays visible through the ring.
    circle(a, 170, 232, 40, "none", C("ffd65a"), 9);
    a << "<path d=\"M138 214A40 40 0 0 1 160 193\" stroke=\"#fff7c8\" stroke-width=\"3\" fill=\"none\" stroke-linecap=\"round\"/>";
    const Rgb wrap = C("ff8cc6");
    // The wrapper's top edge at y = 406 is later hidden by the lowest icing tier, which reaches
    // down to 428.
    path(a, "M76 406H264L242 552H98Z", a.lin({{0, light(wrap, 0.2)}, {1, wrap}}, 0, 0, 1, 0), ink(wrap), 3);
    for (int i = 1; i < 7; ++i) {
        const double t = i / 7.0;
        // The pleats join points at the same fraction of the top edge (76 to 264) and the bottom
        // edge (98 to 242), so they lean in with the sides. The first goes from x = 102.86 to
        // 118.57.
        curve(a, fmt("M% 408L% 550", {76 + 188 * t, 98 + 144 * t}), darken(wrap, 0.12), 3, 0.8);
    }
    const Rgb icing = C("d9b3ff");
    outlined(a,
             "<rect x=\"56\" y=\"366\" width=\"228\" height=\"62\" rx=\"31\"/><rect x=\"82\" y=\"318\" width=\"176\" height=\"62\" rx=\"31\"/>"
             "<rect x=\"108\" y=\"274\" width=\"124\" height=\"56\" rx=\"28\"/><path d=\"M138 282Q162 240 176 254Q188 266 200 282Z\"/>",
             a.lin({{0, light(icing, 0.4)}, {1, icing}}), ink(icing), 3);
    for (const char* d : {"M78 396Q170 416 262 396", "M104 350Q170 368 236 350", "M128 304Q170 318 212 304"})
        curve(a, d, light(icing, 0.6), 4, 0.9);
    const Rgb sprinkle[] = {pal::pink, pal::yellow, pal::turquoise, pal::coral, pal::white};
    for (int i = 0; i < 24; ++i) {
        const int tier = i % 3;
        // The sprinkles are dealt to the three tiers in turn, eight to each, with a wider spread
        // lower down: 120 to 220 on the top tier and 44 to 296 on the lowest. As 3 and 5 have no
        // common factor, every tier gets all five colours.
        const double half = 50 + tier * 38;
        const double x = 170 + rng.range(-half, half), y = 296 + tier * 46 + rng.range(-8, 8);
        const double t = rng.range(-60, 60);
        // The bar is placed by its corner but rotated about its own middle (x, y), so the random
        // tilt doesn't shift it.
        a << fmt("<rect x=\"%\" y=\"%\" width=\"13\" height=\"5\" rx=\"2.5\" fill=\"%\" transform=\"rotate(% % %)\"/>",
                 {x - 6.5, y - 2.5, sprinkle[i % 5], t, x, y});
    }
    // The gem on top of the ring.
    path(a, "M148 178L160 164H180L192 178L170 204Z", a.lin({{0, C("d4fffb")}, {1, pal::turquoise}}), ink(pal::turquoise), 2.5);
    curve(a, "M148 178H192M160 164L170 178L180 164M170 178V204", ink(pal::turquoise, 0.15), 1.5, 0.7);
    sparkle(a, 196, 158, 14);
    sparkle(a, 140, 150, 8);
    sparkle(a, 40, 220, 12, hx(pal::coral));
    sparkle(a, 300, 420, 12, hx(pal::pink));
    heart(a, 60, 110, 28, hx(pal::pink), ink(pal::pink), 2);
    heart(a, 285, 120, 22, hx(pal::coral), ink(pal::coral), 2);
}

// --- 7: an open jewellery box -----------------------------------------------
void scene_jewellery_box(Art& a, kit::Rng& rng) {
    backdrop(a, C("d4bcff"), C("f4ebff"));
    scatter(a, rng, Motif::Heart, 0, 0, W, 190, 10, 8, 13, pal::white, 0.6);
    rect(a, 0, 520, W, 100, 0, a.lin({{0, C("ffc7de")}, {1, C("f5a3c8")}}));
    a << "<path d=\"M0 520H340\" stroke=\"#e889b6\" stroke-width=\"3\"/>";
    const Rgb box = C("ff6fae");
    // Open lid standing behind, with a mirror in it.
    rect(a, 50, 196, 240, 186, 26, a.lin({{0, light(box, 0.2)}, {1, box}}), ink(box), 3);
    rect(a, 64, 210, 212, 160, 18, hx(light(box, 0.5)), ink(box, 0.2), 2);
    ellipse(a, 170, 288, 80, 60, a.lin({{0, C("e6f7ff")}, {1, C("a9dcff")}}, 0, 0, 1, 1), ink(pal::gold), 3);
    a << "<path d=\"M122 290L150 250M132 310L178 252\" stroke=\"#fff\" stroke-width=\"8\" stroke-linecap=\"round\" opacity=\"0.75\"/>";
    // The velvet reaches y = 404, while the front panel drawn later starts at 392, so only a strip
    // of it shows.
    rect(a, 50, 364, 240, 40, 8, hx(C("7b3fb3")), ink(pal::purple), 2);
    // Rings standing in the velvet.
    const auto ring = [&](double x, Rgb gem) {
        // The ring is centred at y = 384 with radius 20, so its lower part lies behind the front
        // panel and it looks stuck into the velvet. It has to be drawn before that panel.
        circle(a, x, 384, 20, "none", ink(pal::gold), 10);
        circle(a, x, 384, 20, "none", C("ffd65a"), 6);
        circle(a, x, 360, 10, a.rad({{0, light(gem, 0.6)}, {1, gem}}, 0.35, 0.35, 0.7), ink(gem), 2);
        sparkle(a, x - 3, 357, 4);
    };
    ring(108, pal::turquoise);
    ring(232, pal::hotpink);
    rect(a, 148, 372, 44, 26, 8, hx(pal::gold), ink(pal::gold), 2);
    star(a, 170, 384, 10, hx(pal::white), pal::white);
    // The box itself.
    rect(a, 38, 392, 264, 140, 22, a.lin({{0, light(box, 0.15)}, {1, darken(box, 0.08)}}), ink(box), 3);
    rect(a, 38, 392, 264, 16, 8, a.lin({{0, C("fff1a8")}, {1, pal::gold}}), ink(pal::gold), 2.5);
    for (double x : {70.0, 270.0}) rect(a, x - 14, 528, 28, 14, 6, hx(pal::gold), ink(pal::gold), 2.5);
    heart(a, 170, 488, 44, a.lin({{0, C("fff1a8")}, {1, pal::gold}}), ink(pal::gold), 2.5);
    circle(a, 170, 484, 6, hx(ink(pal::gold, 0.2)));
    // A pearl necklace spilling over the front edge.
    for (int i = 0; i <= 16; ++i) {
        // Pearls come every 13 px from x = 66 to 274, on a half sine wave that hangs 34 px deep in
        // the middle.
        const double t = i / 16.0, x = 66 + 208 * t, y = 400 + 34 * std::sin(t * kPi);
        // Leaves room for the heart pendant at x = 170. The pearls at 157, 170 and 183 are
        // skipped; those at 144 and 196, which are 26 px away, stay.
        if (std::abs(x - 170) < 20) continue;
        circle(a, x, y, 7.5, a.rad({{0, pal::white}, {1, C("f1ddff")}}, 0.35, 0.35, 0.7), C("c6a6e6"), 1.5);
    }
    heart(a, 170, 440, 24, hx(pal::red), ink(pal::red), 2);
    gloss(a, 70, 450, 8, 30, 0.35);
    sparkle(a, 36, 230, 12);
    sparkle(a, 306, 180, 16);
    sparkle(a, 300, 330, 9);
    sparkle(a, 215, 560, 10);
}

// --- 8: the vanity table with its light bulb mirror ------------------------
void scene_vanity(Art& a, kit::Rng& rng) {
    backdrop(a, C("ffd2bf"), C("ffeadf"));
    scatter(a, rng, Motif::Dot, 0, 0, W, 400, 28, 4, 7, pal::coral, 0.3);
    circle(a, 170, 222, 134, a.lin({{0, C("fff1a8")}, {1, pal::gold}}), ink(pal::gold), 3);
    // The clip shape needs an id of its own from the builder. Its circle must match the glass
    // drawn next, or the reflections would spill over the frame or stop short of it.
    const std::string glass = a.id();
    a.def(fmt("<clipPath id=\"%\"><circle cx=\"170\" cy=\"222\" r=\"108\"/></clipPath>", {glass}));
    circle(a, 170, 222, 108, a.lin({{0, C("cdeeff")}, {1, C("e9d6ff")}}, 0, 0, 1, 1));
    a << fmt("<g clip-path=\"url(#%)\" fill=\"#fff\" opacity=\"0.6\"><path d=\"M60 250L190 110L220 120L80 280Z\"/>"
             "<path d=\"M110 320L250 160L262 170L120 330Z\"/></g>",
             {glass});
    // The rim is drawn again after the reflections, because its stroke covers their cut ends.
    circle(a, 170, 222, 108, "none", ink(pal::gold, 0.25), 3);
    for (int i = 0; i < 12; ++i) {
        // The bulbs sit on radius 121, the middle of the gold frame between 108 and 134. They are
        // 30 degrees apart, and the 15 degree offset leaves no bulb exactly at the top, bottom or
        // sides. The first is near (287, 253).
        const double t = i * kPi / 6 + kPi / 12, x = 170 + 121 * std::cos(t), y = 222 + 121 * std::sin(t);
        circle(a, x, y, 20, a.rad({{0, pal::white, 0.8}, {1, pal::white, 0}}));
        circle(a, x, y, 9.5, a.rad({{0, C("fffbe0")}, {1, C("ffe066")}}, 0.4, 0.4, 0.7), ink(pal::yellow, 0.3), 2);
    }
    // The stand overlaps the frame's lower edge (222 + 134 = 356), and its foot at y = 410 is
    // covered later by the table top, which starts at 398.
    rect(a, 152, 350, 36, 60, 6, hx(pal::gold), ink(pal::gold), 2.5);
    const Rgb wood = C("ff9fc6");
    rect(a, 30, 430, 280, 200, 16, a.lin({{0, light(wood, 0.4)}, {1, light(wood, 0.15)}}), ink(wood), 3);
    for (double y : {455.0, 535.0}) {
        rect(a, 50, y, 240, 64, 12, hx(light(wood, 0.55)), ink(wood, 0.25), 2.5);
        circle(a, 170, y + 32, 8, hx(pal::gold), ink(pal::gold), 2);
    }
    // The table top comes after the stand and the drawers but before the things on it, whose
    // bottoms at y = 402 lie 4 px inside it.
    rect(a, 8, 398, 324, 34, 14, a.lin({{0, light(wood, 0.1)}, {1, wood}}), ink(wood), 3);
    // Things on the table.
    bottle(a, 60, 402, 0.78, {pal::purple, C("ff5aa5")});
    const Rgb lip = C("ff3f7f");
    rect(a, 102, 356, 30, 46, 5, a.lin({{0, C("fff1a8")}, {1, pal::gold}}, 0, 0, 1, 0), ink(pal::gold), 2.5);
    rect(a, 104, 340, 22, 20, 3, hx(C("ffe9a8")), ink(pal::gold), 2);
    path(a, "M108 340V320Q108 310 126 300V340Z", hx(lip), ink(lip), 2.5);
    // Perfume.
    const Rgb glassc = C("ffb7df");
    rect(a, 240, 316, 20, 22, 4, hx(pal::gold), ink(pal::gold), 2);
    circle(a, 272, 318, 11, hx(pal::pink), ink(pal::pink), 2);
    curve(a, "M260 322Q266 322 263 318", ink(pal::gold), 2);
    circle(a, 250, 368, 36, a.rad({{0, light(glassc, 0.5)}, {1, glassc}}, 0.35, 0.35, 0.7), ink(glassc), 3);
    heart(a, 250, 372, 26, hx(pal::white), pal::white);
    gloss(a, 232, 352, 6, 12, 0.6, 30);
    bottle(a, 305, 402, 0.5, {pal::turquoise, pal::purple});
    sparkle(a, 36, 60, 12);
    sparkle(a, 310, 80, 10);
}

// --- 9: a butterfly with nail-art wings -------------------------------------
void scene_butterfly(Art& a, kit::Rng& rng) {
    backdrop(a, C("97d8ff"), C("dcfff1"));
    cloud(a, 62, 80, 0.9);
    cloud(a, 290, 420, 0.8);
    // Phase 1 here against 0 for the front hill puts the crests of one over the dips of the other.
    hill(a, 480, 18, C("a9efc0"), 1);
    hill(a, 530, 14, C("7fdd9c"));
    const Rgb fl[] = {pal::pink, pal::yellow, pal::purple, pal::coral, pal::sky};
    // The stems start at y = 625, below the frame, so their lower ends don't show. Heights
    // alternate between 70 and 94, with up to 6 px of jitter.
    for (int i = 0; i < 5; ++i) stem_flower(a, 34 + i * 68, 625, 70 + (i % 2) * 24 + rng.range(-6, 6), 20, fl[i]);
    const Rgb upper = pal::hotpink, lower = pal::turquoise;
    const std::string uf = a.lin({{0, light(upper, 0.3)}, {1, pal::purple}}, 0, 0, 1, 1);
    const std::string lf = a.lin({{0, light(lower, 0.3)}, {1, pal::sky}}, 0, 0, 1, 1);
    for (double side : {-1.0, 1.0}) {
        // The turn has the sign of the side, so the wings mirror each other about x = 170. The
        // dots below repeat this centre and the 35 degree turn and must change with them.
        ellipse(a, 170 + side * 66, 218, 70, 88, uf, ink(pal::purple), 3.5, side * 35);
        ellipse(a, 170 + side * 50, 322, 48, 56, lf, ink(pal::turquoise), 3.5, -side * 25);
        // A row of dots following the wing's outer rim (worked out for the right
        // wing, mirrored for the left).
        for (int k = 0; k < 7; ++k) {
            // t steps by 28 degrees from -100 to 68 along an ellipse of 54 x 70, smaller than the
            // wing's 70 x 88, so the dots stay inside the rim. The point is then rotated by r and
            // moved to the wing's centre. For k = 3 this gives about (289.6, 232).
            const double t = (-100 + k * 28) * kPi / 180, r = 35 * kPi / 180;
            const double ex = 54 * std::cos(t), ey = 70 * std::sin(t);
            const double x = 236 + ex * std::cos(r) - ey * std::sin(r), y = 218 + ex * std::sin(r) + ey * std::cos(r);
            // W - x mirrors correctly because the body stands at W / 2: 289.6 becomes 50.4. The
            // radius is largest in the middle of the row, 5.5 at k = 3, and falls to 4 at both
            // ends.
            circle(a, side > 0 ? x : W - x, y, 5.5 - std::abs(k - 3) * 0.5, "#ffffff");
        }
        heart(a, 170 + side * 80, 200, 30, hx(pal::yellow), ink(pal::yellow), 2);
        heart(a, 170 + side * 54, 330, 24, hx(pal::white), pal::white);
        circle(a, 170 + side * 34, 356, 5, hx(pal::yellow));
    }
    const Rgb bodyc = C("8a55e0");
    curve(a, "M160 172Q140 120 120 112", ink(bodyc), 4);
    curve(a, "M180 172Q200 120 220 112", ink(bodyc), 4);
    heart(a, 118, 110, 20, hx(pal::pink), ink(pal::pink), 2);
    heart(a, 222, 110, 20, hx(pal::pink), ink(pal::pink), 2);
    rect(a, 157, 196, 26, 170, 13, a.lin({{0, light(bodyc, 0.3)}, {1, bodyc}}, 0, 0, 1, 0), ink(bodyc), 3);
    // The head follows the antennae and the body, so it covers the places where they join.
    circle(a, 170, 180, 28, a.lin({{0, light(bodyc, 0.35)}, {1, bodyc}}), ink(bodyc), 3);
    face(a, 170, 180, 1.05, false, C("ff9fcf"));
    sparkle(a, 40, 300, 12);
    sparkle(a, 300, 150, 14);
    sparkle(a, 290, 50, 9);
}

// --- 10: the nail salon shop on its street ---------------------------------
void scene_shopfront(Art& a, kit::Rng&) {
    backdrop(a, C("9bd6ff"), C("e6f6ff"));
    cloud(a, 60, 56, 0.9);
    cloud(a, 280, 80, 1.0);
    rect(a, 0, 560, W, 60, 0, a.lin({{0, C("f3dcee")}, {1, C("dcbfd9")}}));
    for (int i = 0; i < 6; ++i) curve(a, fmt("M% 560L% 620", {i * 64.0 + 20, i * 64.0 + 8}), C("c9a6c6"), 2);
    // House.
    const Rgb wall = C("fff1e2");
    rect(a, 32, 200, 276, 370, 10, a.lin({{0, wall}, {1, C("ffe2c8")}}), C("e0b08a"), 3);
    circle(a, 170, 246, 26, a.lin({{0, C("dff4ff")}, {1, C("b5e1ff")}}), C("b07cd8"), 4);
    heart(a, 170, 248, 24, hx(pal::pink), ink(pal::pink), 2);
    // x < 100 picks out the left flower; the right one has yellow petals and so needs a coral
    // middle.
    for (double x : {80.0, 260.0}) flower(a, x, 246, 16, x < 100 ? pal::lilac : pal::yellow, x < 100 ? pal::yellow : pal::coral, 5);
    // Sign on the roof: a nail and a bottle.
    rect(a, 60, 116, 220, 84, 36, a.lin({{0, C("ffa0d0")}, {1, pal::hotpink}}), ink(pal::hotpink), 3);
    rect(a, 72, 128, 196, 60, 26, "none", pal::white, 3);
    NailBox n = nail(a, 120, 134, 34, 44, pal::yellow);
    nail_shine(a, n);
    bottle(a, 220, 184, 0.42, {pal::turquoise, pal::purple});
    heart(a, 170, 158, 26, hx(pal::white), pal::white);
    // Awning with a scalloped edge.
    std::string stripes;
    // The stripes are 16.7 wide at a pitch of 33.3, so the white awning beneath them shows through
    // as the other half of the pattern.
    for (int i = 0; i < 9; ++i) stripes += fmt("<rect x=\"%\" y=\"286\" width=\"16.7\" height=\"44\"/>", {22 + i * 33.3});
    rect(a, 22, 286, 296, 44, 6, hx(pal::white), ink(pal::pink), 3);
    a << fmt("<g fill=\"%\">", {pal::pink}) + stripes + "</g>";
    std::string sc;
    // Circles of radius 16.5 at a pitch of 33 just touch: the first spans 22 to 55, and the ninth
    // ends at 319. Their centres lie on the awning's lower edge (286 + 44 = 330), so the lower
    // halves hang down as scallops.
    for (int i = 0; i < 9; ++i) sc += fmt("<circle cx=\"%\" cy=\"330\" r=\"16.5\"/>", {38.5 + i * 33});
    outlined(a, sc, hx(pal::pink), ink(pal::pink), 3);
    rect(a, 22, 286, 296, 10, 5, hx(C("ff5aa5")), ink(pal::pink), 2.5);
    // Shop window with bottles on a shelf.
    rect(a, 50, 368, 132, 120, 16, a.lin({{0, C("dff4ff")}, {1, C("b5e1ff")}}, 0, 0, 1, 1), C("b07cd8"), 5);
    // The bottles below use the shelf's top edge, y = 446, as their bottom, so shelf and bottles
    // must move together.
    rect(a, 58, 446, 116, 8, 3, hx(C("f7b5d6")), ink(pal::pink), 1.5);
    bottle(a, 82, 446, 0.42, {pal::hotpink, pal::purple});
    bottle(a, 116, 446, 0.46, {pal::yellow, pal::coral});
    bottle(a, 150, 446, 0.42, {pal::purple, pal::turquoise});
    // The reflections are painted over the bottles, which puts the bottles behind the glass.
    a << "<path d=\"M66 420L100 380M80 436L128 380\" stroke=\"#fff\" stroke-width=\"6\" stroke-linecap=\"round\" opacity=\"0.6\"/>";
    // Door.
    const Rgb door = C("b57cf0");
    // The arc's radius of 40 is half the door's width of 80, so the top is an exact half circle
    // that peaks at y = 350.
    path(a, "M204 560V390A40 40 0 0 1 284 390V560Z", a.lin({{0, light(door, 0.25)}, {1, door}}), ink(door), 3);
    circle(a, 244, 398, 22, a.lin({{0, C("dff4ff")}, {1, C("b5e1ff")}}), ink(door), 3);
    heart(a, 244, 470, 24, hx(pal::pink), ink(pal::pink), 2);
    circle(a, 270, 500, 6, hx(pal::gold), ink(pal::gold), 2);
    // Window box with flowers.
    const Rgb flw[] = {pal::red, pal::yellow, pal::pink, pal::purple};
    // The flowers are centred at y = 498 and the box that follows starts at 500, so it hides their
    // lower halves. The yellow flower again gets a coral middle.
    for (int i = 0; i < 4; ++i) flower(a, 70 + i * 31, 498, 15, flw[i], i == 1 ? pal::coral : pal::yellow);
    rect(a, 46, 500, 140, 28, 8, a.lin({{0, C("ffb38a")}, {1, pal::coral}}), ink(pal::coral), 3);
    // Bushes by the door.
    for (double x : {20.0, 320.0}) {
        // The smaller upper circle is shifted 10 px towards the house on either side, and
        // outlined() melts the two circles into one bush.
        outlined(a, fmt("<circle cx=\"%\" cy=\"548\" r=\"24\"/><circle cx=\"%\" cy=\"530\" r=\"20\"/>", {x, x + (x < 100 ? 10 : -10)}),
                 hx(C("6fd88f")), ink(C("6fd88f")), 2.5);
    }
}

// --- 15: a teddy bear painting its own paws ---------------------------------
void scene_teddy(Art& a, kit::Rng& rng) {
    backdrop(a, C("b6f2d6"), C("effff7"));
    scatter(a, rng, Motif::Dot, 0, 0, W, H, 26, 5, 9, pal::white, 0.7);
    ellipse(a, 170, 585, 160, 40, a.lin({{0, C("ffb3d6")}, {1, C("ff8ec0")}}), ink(pal::pink), 3);
    ellipse(a, 170, 585, 130, 28, "none", pal::white, 3);
    const Rgb fur = C("c98a5a"), pale = C("f3d2ad"), line = ink(fur, 0.3);
    // Body, ears and head form one silhouette, so the paler patches and the face must be painted
    // after it.
    outlined(a,
             "<ellipse cx=\"170\" cy=\"430\" rx=\"96\" ry=\"104\"/><circle cx=\"98\" cy=\"176\" r=\"34\"/><circle cx=\"242\" cy=\"176\" r=\"34\"/>"
             "<circle cx=\"170\" cy=\"250\" r=\"86\"/>",
             a.lin({{0, light(fur, 0.15)}, {1, fur}}), line, 3);
    circle(a, 98, 176, 18, hx(pale));
    circle(a, 242, 176, 18, hx(pale));
    ellipse(a, 170, 455, 60, 68, hx(pale));
    ellipse(a, 170, 286, 44, 32, hx(pale), line, 2);
    ellipse(a, 170, 272, 13, 9, hx(C("5a3320")));
    curve(a, "M170 281V292M158 294Q170 304 182 294", C("5a3320"), 3);
    for (double side : {-1.0, 1.0}) {
        circle(a, 170 + side * 32, 238, 8, hx(C("3d2216")));
        // The highlight is moved 2.5 px to the right in both eyes instead of being mirrored, so
        // the light seems to come from one direction.
        circle(a, 170 + side * 32 + 2.5, 235, 2.8, "#ffffff");
        ellipse(a, 170 + side * 52, 270, 11, 7, hx(pal::pink), {}, 0);
    }
    // A bow on one ear.
    for (double side : {-1.0, 1.0})
        path(a, fmt("M250 150L% %L% %Z", {250 + side * 28, 136, 250 + side * 28, 164}), hx(pal::hotpink), ink(pal::hotpink), 2.5);
    circle(a, 250, 150, 8, hx(pal::hotpink), ink(pal::hotpink), 2.5);
    // Feet facing us with painted toes.
    for (double side : {-1.0, 1.0}) {
        const double x = 170 + side * 70;
        ellipse(a, x, 528, 46, 40, a.lin({{0, light(fur, 0.15)}, {1, fur}}), line, 3);
        ellipse(a, x, 536, 24, 20, hx(pale));
        // The outer toes lie 5 px lower than the middle one (511 against 506), which follows the
        // curve of the foot.
        for (int k = -1; k <= 1; ++k) circle(a, x + k * 15, 506 + std::abs(k) * 5, 7, hx(pal::hotpink), ink(pal::hotpink), 1.5);
    }
    // Holding a polish bottle.
    bottle(a, 170, 480, 0.95, {pal::hotpink, pal::purple});
    // The arms come after the bottle and lap over its sides, which makes the bear hold it.
    for (double side : {-1.0, 1.0}) {
        ellipse(a, 170 + side * 48, 438, 26, 46, a.lin({{0, light(fur, 0.15)}, {1, fur}}), line, 3, side * 30);
        for (int k = 0; k < 3; ++k)
            circle(a, 170 + side * (30 + k * 5), 462 - k * 9, 4, hx(pal::turquoise), ink(pal::turquoise), 1);
    }
    heart(a, 52, 80, 28, hx(pal::pink), ink(pal::pink), 2);
    heart(a, 300, 300, 22, hx(pal::coral), ink(pal::coral), 2);
    heart(a, 40, 380, 18, hx(pal::purple), ink(pal::purple), 2);
    sparkle(a, 300, 70, 12);
}

// --- 21: a princess crown on a velvet cushion --------------------------------
void scene_crown(Art& a, kit::Rng& rng) {
    rect(a, 0, 0, W, H, 0, a.rad({{0, C("ffc2e6")}, {1, C("b77cf0")}}, 0.5, 0.45, 0.8));
    rays(a, 170, 300, 16, pal::white, 0.14);
    scatter(a, rng, Motif::Star, 0, 0, W, 180, 8, 6, 11, pal::yellow, 0.9);
    scatter(a, rng, Motif::Sparkle, 0, 470, W, H, 6, 6, 12, pal::white, 0.9);
    const Rgb velvet = C("7e4ad6");
    path(a, "M60 395Q170 370 280 395Q300 455 280 515Q170 540 60 515Q40 455 60 395Z",
         a.lin({{0, light(velvet, 0.3)}, {1, velvet}}), ink(velvet), 3);
    curve(a, "M74 455Q170 440 266 455", light(velvet, 0.45), 3, 0.7);
    for (double x : {60.0, 280.0})
        for (double y : {395.0, 515.0}) {
            // Runs once for each corner of the cushion; the knob sits on the corner and the tassel
            // starts 6 px below it.
            circle(a, x, y, 8, hx(pal::gold), ink(pal::gold), 2.5);
            path(a, fmt("M% %L% %Q% % % %Z", {x - 4, y + 6, x - 10, y + 34, x, y + 40, x + 10, y + 34}), a.lin({{0, C("fff1a8")}, {1, pal::gold}}),
                 ink(pal::gold), 2.5);
            // The shape above closes straight from its lower right end back to x - 4, so this
            // triangle adds the strip out to x + 4. With the corner at (60, 395) its points are
            // (56, 401), (64, 401) and (70, 429). The outline width of 0 keeps a line off the
            // seam.
            path(a, fmt("M% %L% %L% %Z", {x - 4, y + 6, x + 4, y + 6, x + 10, y + 34}), a.lin({{0, C("fff1a8")}, {1, pal::gold}}), ink(pal::gold), 0);
        }
    circle(a, 170, 470, 7, hx(light(velvet, 0.3)), ink(velvet), 2);
    // Shared by the crown and its band; bounding-box units stretch the three stops over each
    // shape's own height.
    const std::string gold = a.lin({{0, C("fff3a8")}, {0.5, pal::gold}, {1, C("f0a020")}});
    path(a, "M84 408L78 236L126 300L170 206L214 300L262 236L256 408Z", gold, ink(pal::gold), 3.5);
    rect(a, 76, 362, 188, 52, 12, gold, ink(pal::gold), 3.5);
    for (double x : {78.0, 262.0}) circle(a, x, 226, 14, a.rad({{0, pal::white}, {1, C("ffc2e0")}}, 0.35, 0.35, 0.7), ink(pal::pink), 2.5);
    circle(a, 170, 196, 16, a.rad({{0, pal::white}, {1, C("ffc2e0")}}, 0.35, 0.35, 0.7), ink(pal::pink), 2.5);
    heart(a, 170, 300, 40, a.rad({{0, C("ffb3cf")}, {1, pal::red}}, 0.35, 0.35, 0.7), ink(pal::red), 2.5);
    const Rgb gems[] = {pal::turquoise, pal::hotpink, pal::purple, pal::hotpink, pal::turquoise};
    for (int i = 0; i < 5; ++i) {
        // Round gems on even places and diamonds on odd ones, 35 px apart from x = 100 to 240 and
        // so centred on 170. Their middle, y = 388, is the middle of the band (362 + 52 / 2).
        const double x = 100 + i * 35;
        if (i % 2 == 0)
            circle(a, x, 388, 11, a.rad({{0, light(gems[i], 0.6)}, {1, gems[i]}}, 0.35, 0.35, 0.7), ink(gems[i]), 2);
        else
            path(a, fmt("M% 374L% 388L% 402L% 388Z", {x, x + 10, x, x - 10}), hx(gems[i]), ink(gems[i]), 2);
    }
    gloss(a, 108, 300, 6, 30, 0.5, -15);
    sparkle(a, 226, 206, 16);
    sparkle(a, 60, 320, 10);
    sparkle(a, 290, 330, 12);
}

// --- 24: a pearl in its shell under the sea -----------------------------------
void scene_sea(Art& a, kit::Rng& rng) {
    backdrop(a, C("66e0ea"), C("2f8fe0"));
    a << "<g fill=\"#ffffff\" opacity=\"0.13\"><path d=\"M40 0L90 0L30 620L-20 620Z\"/><path d=\"M170 0L210 0L190 620L120 620Z\"/>"
         "<path d=\"M280 0L320 0L360 620L300 620Z\"/></g>";
    for (int i = 0; i < 12; ++i) {
        // The three draws happen in this order because declarators in one statement are evaluated
        // in turn, so the same seed gives the same bubbles. The margins of 20 px in x and 40 px in
        // y keep even an 11 px bubble whole.
        const double x = rng.range(20, 320), y = rng.range(40, 420), r = rng.range(4, 11);
        circle(a, x, y, r, "none", pal::white, 2);
        circle(a, x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff");
    }
    // Seaweed.
    for (double x : {30.0, 70.0, 282.0, 316.0}) {
        // The two plants on the left are 260 tall, those on the right 220. The control points
        // swing 30 px to the left at 40% of the height and 30 px to the right at 60%, which bends
        // the stalk into an S.
        const double h = x < 100 ? 260 : 220;
        const std::string d = fmt("M% 600C% % % % % %", {x, x - 30, 600 - h * 0.4, x + 30, 600 - h * 0.6, x, 600 - h});
        curve(a, d, C("2a9d6a"), 18);
        curve(a, d, C("58d68e"), 12);
    }
    // The sand comes after the seaweed and covers its roots at y = 600. Its outline runs 10 px
    // past the frame on three sides, so no stroke shows there.
    path(a, "M-10 540Q60 515 120 535Q200 560 260 530Q310 510 350 530V630H-10Z", a.lin({{0, C("ffe8b0")}, {1, C("ffd28a")}}),
         C("e0b070"), 3);
    // Shell: the upper half fanned open behind the pearl.
    const Rgb shell = C("ffa5cc");
    path(a, "M60 462A110 110 0 0 1 280 462Z", a.lin({{0, light(shell, 0.35)}, {1, shell}}), ink(shell), 3);
    for (int i = 1; i < 7; ++i) {
        // Angles between pi and 2 pi point upwards, as y points down. Six ribs divide the fan into
        // seven equal parts and stop at radius 100, short of the rim at 110. The first ends near
        // (80, 419).
        const double t = kPi + i * kPi / 7;
        curve(a, fmt("M170 462L% %", {170 + 100 * std::cos(t), 462 + 100 * std::sin(t)}), ink(shell, 0.2), 3, 0.7);
    }
    ellipse(a, 170, 462, 96, 20, hx(C("ffd6ea")), ink(shell, 0.25), 2);
    circle(a, 170, 444, 34, a.rad({{0, pal::white}, {0.7, C("f3e6ff")}, {1, C("d8c4f4")}}, 0.35, 0.35, 0.75), C("b89ad8"), 2.5);
    gloss(a, 160, 432, 10, 6, 0.8, -30);
    // A crescent that forms the front lip. In the middle its upper edge is at y = 501 (half of 462
    // plus half of 540) and its lower edge at 516, so the pearl, which ends at 478, stays in full
    // view.
    path(a, "M56 462Q170 540 284 462Q260 512 170 516Q80 512 56 462Z", a.lin({{0, shell}, {1, darken(shell, 0.1)}}), ink(shell), 3);
    // A starfish with a smile and a little fish.
    star(a, 270, 560, 46, a.lin({{0, C("fff0a0")}, {1, pal::orange}}), ink(pal::orange), 3, 0.2);
    face(a, 270, 560, 0.8, true);
    // Draws a fish centred on (x, y). Offsets along x are multiplied by d, so a fish that looks
    // left is an exact mirror image, and s scales the shape, while the outlines keep their 2.5 px.
    const auto fish = [&](double x, double y, double s, Rgb c, bool left) {
        const double d = left ? -1 : 1;
        // The tail's point lies 26 * s behind the centre, inside the body's half length of 32 * s,
        // so the body drawn next hides the joint.
        path(a, fmt("M% %L% %L% %Z", {x - d * 26 * s, y, x - d * 48 * s, y - 18 * s, x - d * 48 * s, y + 18 * s}), hx(c), ink(c), 2.5);
        ellipse(a, x, y, 32 * s, 22 * s, a.lin({{0, light(c, 0.3)}, {1, c}}), ink(c), 2.5);
        circle(a, x + d * 14 * s, y - 4 * s, 5 * s, hx(C("4a2a6a")));
        circle(a, x + d * 15.5 * s, y - 5.5 * s, 1.8 * s, "#ffffff");
        curve(a, fmt("M% %Q% % % %", {x - d * 4 * s, y - 16 * s, x + d * 2 * s, y, x - d * 4 * s, y + 16 * s}), ink(c, 0.15), 2.5 * s);
    };
    fish(90, 180, 1.2, pal::coral, false);
    fish(250, 110, 0.9, pal::yellow, true);
    fish(250, 300, 0.8, pal::purple, true);
}

// --- 29: a hot-air balloon with a bottle in the basket ------------------------
void scene_balloon(Art& a, kit::Rng& rng) {
    backdrop(a, C("8ccfff"), C("ffe0cc"));
    cloud(a, 58, 440, 1.0);
    cloud(a, 290, 360, 0.8);
    cloud(a, 280, 40, 0.7);
    hill(a, 540, 16, C("9fe8b2"));
    for (int i = 0; i < 6; ++i) circle(a, 25 + i * 58 + rng.range(-8, 8), 585 + rng.range(-12, 12), 6, hx(i % 2 ? pal::yellow : pal::pink));
    // Birds.
    for (const auto& p : {std::pair{64.0, 80.0}, std::pair{96.0, 104.0}})
        curve(a, fmt("M% %q8 -8 16 0q8 -8 16 0", {p.first, p.second}), C("6a5a9a"), 3);
    // One outline serves as the fill, the clip shape and the final contour, so the three can't
    // drift apart.
    const std::string env = "M170 380C110 350 48 280 48 192C48 112 104 62 170 62C236 62 292 112 292 192C292 280 230 350 170 380Z";
    const std::string clip = a.id();
    a.def(fmt("<clipPath id=\"%\"><path d=\"%\"/></clipPath>", {clip, env}));
    path(a, env, hx(pal::hotpink));
    a << fmt("<g clip-path=\"url(#%)\">", {clip});
    const Rgb gores[] = {pal::yellow, pal::turquoise, pal::white, pal::purple};
    // Nested ellipses with half widths of 100, 74, 48 and 22; each covers the middle of the one
    // before and leaves curved stripes at the sides. They reach from y = 30 to 410, beyond the
    // envelope, so the clip is needed. Pink remains visible outside the widest one.
    for (int i = 0; i < 4; ++i) ellipse(a, 170, 220, 100 - i * 26.0, 190, hx(gores[i]), ink(gores[i], 0.2), 2);
    a << "</g>";
    // Drawn after the clip group ends, because the clip would cut off the outer half of the
    // stroke.
    path(a, env, "none", ink(pal::hotpink), 3.5);
    gloss(a, 92, 160, 10, 40, 0.45, 15);
    rect(a, 148, 370, 44, 16, 6, hx(C("e89a5a")), C("b86a36"), 2.5);
    curve(a, "M150 384L140 430M190 384L200 430", C("9a5a2e"), 3);
    rect(a, 126, 426, 88, 62, 12, a.lin({{0, C("ffc48a")}, {1, C("e8955a")}}), C("b86a36"), 3);
    for (double y : {446.0, 466.0}) curve(a, fmt("M130 %H210", {y}), C("c9783e"), 2.5, 0.8);
    for (double x : {150.0, 170.0, 190.0}) curve(a, fmt("M% 430V486", {x}), C("c9783e"), 2.5, 0.8);
    rect(a, 120, 422, 100, 14, 7, hx(C("d98a4f")), C("b86a36"), 2.5);
    // A polish bottle peeking out of the basket.
    bottle(a, 178, 438, 0.55, {pal::purple, pal::hotpink});
    // The basket's rim is painted a second time over the foot of the bottle, which puts the bottle
    // inside the basket. The numbers must equal those of the rim drawn before it.
    rect(a, 120, 422, 100, 14, 7, hx(C("d98a4f")), C("b86a36"), 2.5);
    heart(a, 290, 200, 30, hx(pal::pink), ink(pal::pink), 2);
    curve(a, "M290 216Q284 240 292 262", ink(pal::pink), 2);
    sparkle(a, 38, 220, 12);
    sparkle(a, 312, 480, 10);
}

// --- 30: a present with a bead bracelet ---------------------------------------
void scene_present(Art& a, kit::Rng& rng) {
    backdrop(a, C("ffb6a6"), C("ffe4da"));
    const Rgb conf[] = {pal::yellow, pal::turquoise, pal::purple, pal::white, pal::sky};
    for (int i = 0; i < 26; ++i) {
        // The values are drawn in the order x, y, t, so the confetti is the same for the same
        // seed. Adding a draw here would also move the dots on the box, which use the same
        // generator later.
        const double x = rng.range(10, 330), y = rng.range(10, 300), t = rng.range(0, 180);
        a << fmt("<rect x=\"%\" y=\"%\" width=\"14\" height=\"6\" rx=\"3\" fill=\"%\" transform=\"rotate(% % %)\"/>",
                 {x - 7, y - 3, conf[i % 5], t, x, y});
    }
    // Party balloons tied behind the present.
    const auto balloon = [&](double x, double y, Rgb c, double tx) {
        // The string ends at (tx, 300), a point that the lid covers later, since it starts at y =
        // 292 and spans x = 56 to 284. The bend sits halfway down: for the balloon at (74, 96)
        // with tx = 120 the control point is (71.2, 223).
        curve(a, fmt("M% %Q% % % 300", {x, y + 50, x + (tx - x) * 0.2 - 12, (y + 350) / 2, tx}), ink(c, 0.2), 2);
        path(a, fmt("M% %l-7 10h14z", {x, y + 40}), hx(c), ink(c), 2);
        // The ellipse reaches 44 px below the centre and so covers the knot's upper point at 40.
        ellipse(a, x, y, 36, 44, a.rad({{0, light(c, 0.45)}, {1, c}}, 0.35, 0.3, 0.75), ink(c), 3);
        gloss(a, x - 14, y - 16, 6, 12, 0.6, 25);
    };
    balloon(74, 96, pal::purple, 120);
    balloon(262, 70, pal::yellow, 215);
    balloon(196, 150, pal::sky, 180);
    rect(a, 0, 520, W, 100, 0, a.lin({{0, C("fff0f6")}, {1, C("ffd2e6")}}));
    a << "<path d=\"M0 520H340\" stroke=\"#f5a8c8\" stroke-width=\"3\"/>";
    const Rgb box = pal::turquoise, rib = pal::hotpink;
    rect(a, 70, 330, 200, 196, 12, a.lin({{0, light(box, 0.2)}, {1, darken(box, 0.08)}}, 0, 0, 1, 0), ink(box), 3);
    // The box keeps the dots away from the edges of the present (70 to 270). The ribbon and the
    // lid are drawn afterwards and hide the dots beneath them.
    scatter(a, rng, Motif::Dot, 78, 348, 262, 520, 10, 6, 8, pal::white, 0.5);
    rect(a, 150, 330, 40, 196, 0, hx(rib), ink(rib), 2.5);
    rect(a, 56, 292, 228, 52, 12, a.lin({{0, light(box, 0.35)}, {1, box}}), ink(box), 3);
    rect(a, 150, 292, 40, 52, 0, hx(rib), ink(rib), 2.5);
    // Bow.
    for (double side : {-1.0, 1.0}) {
        // The tilt of -25 is multiplied by the side, so the loops mirror each other and rise
        // outwards. The round knot comes after both and covers their inner ends.
        ellipse(a, 170 + side * 40, 262, 42, 24, hx(rib), ink(rib), 3, side * -25);
        ellipse(a, 170 + side * 40, 262, 20, 10, hx(darken(rib, 0.2)), {}, 0, side * -25);
    }
    circle(a, 170, 276, 18, hx(rib), ink(rib), 3);
    gloss(a, 164, 270, 5, 4, 0.7);
    // Heart tag.
    curve(a, "M240 340Q260 350 262 370", C("b06ad6"), 2);
    heart(a, 262, 386, 32, hx(pal::yellow), ink(pal::yellow), 2.5);
    // A bead bracelet lying in front.
    const Rgb beads[] = {pal::pink, pal::yellow, pal::purple, pal::mint, pal::coral, pal::sky};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 18; ++i) {
            // The 18 beads stand 20 degrees apart on an ellipse of 118 x 34, which shows the
            // bracelet lying flat.
            const double t = i * 2 * kPi / 18, y = 566 + 34 * std::sin(t);
            // Positive sines lie lower on screen, which means nearer, and wait for the second
            // pass. Bead 14 (280 degrees, y = 532.5) is painted in the first pass and bead 5 (100
            // degrees, y = 599.5) in the second, so front beads overlap back ones.
            if ((std::sin(t) >= 0) != (pass == 1)) continue;  // back half first
            const double x = 170 + 118 * std::cos(t);
            circle(a, x, y, 11.5, a.rad({{0, light(beads[i % 6], 0.5)}, {1, beads[i % 6]}}, 0.35, 0.35, 0.7), ink(beads[i % 6]), 2);
        }
    heart(a, 170, 611, 20, hx(pal::red), ink(pal::red), 2);
    sparkle(a, 40, 420, 12);
    sparkle(a, 300, 470, 10);
}

}  // namespace

// Returns the definitions followed by the drawing, without an enclosing svg element, so the caller
// has to supply one with the 340 x 620 coordinates. Throws std::runtime_error for a number that
// has no scene.
std::string puzzle_scene(int number) {
    // The number becomes part of the id prefix, for example "p7_" for picture 7, so gradients and
    // clips of different pictures keep different ids when they end up in one document.
    Art a(fmt("p%_", {number}));
    // Each picture has its own seed, so a number gives the same picture on every call, and a
    // change to the random draws in one scene leaves the others as they are.
    kit::Rng rng(kit::seed_of("puzzle picture " + std::to_string(number)));
    switch (number) {
    case 1: scene_hand(a, rng); break;
    case 2: scene_bottle_family(a, rng); break;
    case 3: scene_rainbow_nail(a, rng); break;
    case 4: scene_salon_cat(a, rng); break;
    case 5: scene_unicorn(a, rng); break;
    case 6: scene_cupcake(a, rng); break;
    case 7: scene_jewellery_box(a, rng); break;
    case 8: scene_vanity(a, rng); break;
    case 9: scene_butterfly(a, rng); break;
    case 10: scene_shopfront(a, rng); break;
    case 15: scene_teddy(a, rng); break;
    case 21: scene_crown(a, rng); break;
    case 24: scene_sea(a, rng); break;
    case 29: scene_balloon(a, rng); break;
    case 30: scene_present(a, rng); break;
    // The numbers have gaps (10 is followed by 15), so a caller can't simply count upwards.
    default: throw std::runtime_error("no puzzle picture " + std::to_string(number));
    }
    return a.text();
}

}  // namespace baker::mg
