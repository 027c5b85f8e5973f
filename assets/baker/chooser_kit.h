// The pictures of the two choosers and the tutorial pointer: the hand cards
// of the hand chooser, the nail shape buttons of the nail chooser and the
// guide hand that shows a child where to tap (gen_chooser_ui.cpp lists them).
// All are UI art, drawn in reference pixels and baked at twice that.
#pragma once

#include "hand_nail_shape.h"
#include "svg_kit.h"

#include <string>
#include <string_view>

namespace baker::chooser {

// Prefixes every id in an SVG fragment and every reference to one
// (id="x", url(#x), href="#x"), so drawings made on their own can share a
// document without their ids meeting.
std::string prefix_ids(std::string_view svg, std::string_view prefix);

// A rounded rectangle as a <rect>, with the attributes that follow.
std::string round_rect(double x, double y, double w, double h, double r, const std::string& attrs);

// The polish of a painted nail: tip, middle and cuticle colours of its
// gradient, and its outline.
struct Polish {
    const char* tip = "#ffe4ec";
    const char* mid = "#ffc2d4";
    const char* base = "#f38cb0";
    const char* line = "#cf6589";
};

// A freshly polished nail in nail-frame pixels (hand_nail_shape.h): the plate
// going lighter towards the tip, soft sides, a white gloss and an outline of
// `line` frame pixels. Ids start with `id`.
std::string painted_nail(std::string_view shape, hand::NailFinger f, const std::string& id, double line,
                         const Polish& polish = {});

// A gaussian blur filter named id, sized generously around its element.
std::string blur_filter(const std::string& id, double deviation);

// The pictures.
std::string hand_card_svg(std::string_view card);   // "yellow", ... "broken"
std::string nail_button_svg(std::string_view shape);  // a nail shape of the catalog
std::string guide_hand_svg();

}  // namespace baker::chooser
