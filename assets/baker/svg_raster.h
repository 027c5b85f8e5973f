// SVG text -> PNG bytes, plus the sprite metadata read from the root element.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

struct SpriteMeta {
    int w = 0;  // output pixels, from the root's width/height
    int h = 0;
    double ppu = 100;                          // data-ppu
    std::array<double, 2> pivot{0.5, 0.5};     // data-pivot, 0..1, origin bottom-left
    std::optional<std::array<int, 4>> border;  // data-border "l b r t", pixels
};

// Throws std::runtime_error with a readable reason for anything the game
// could not use (missing size, pivot outside the picture, borders that
// overlap), so a bad source fails the build instead of shipping.
SpriteMeta read_sprite_meta(std::string_view svg);

// Rasterises the whole document into a w x h picture. cairo's PNG writer puts
// no time chunk in, so the same input gives the same bytes.
std::string rasterise_png(std::string_view svg, const SpriteMeta& meta);

}  // namespace baker
