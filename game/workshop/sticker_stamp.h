#pragma once
// Stamping the workshop's stickers into a saved design. Pictures are RGBA
// byte arrays with row 0 at the bottom. Each sticker lands at its picture's
// own pixel size and upright (its on-screen scale and turn do not enter),
// centred on its offset from the nail's centre in canvas pixels; later
// stickers cover earlier ones. Pure functions; any thread.
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

namespace nail {

struct StickerStamp {
  const std::uint8_t* rgba = nullptr;  // w * h * 4 bytes, bottom row first
  int w = 0, h = 0;
  float dx = 0, dy = 0;  // sticker centre minus nail centre, canvas pixels
};

// For each stamp in order: centre row cy = trunc(dy) + texH / 2, bottom row
// y0 = cy - h / 2, left column x0 = trunc(dx) - w / 2 + texW / 2 (integer
// halves). A stamp whose bottom row lies below the canvas (y0 < 0) is left
// out; otherwise every pixel with alpha above 4 replaces all four bytes of
// the canvas pixel under it, and what falls outside the canvas is cut off.
void StampStickers(std::vector<std::uint8_t>& canvas, int texW, int texH, const std::vector<StickerStamp>& stamps);

// A sprite's own pixels, bottom row first (what a stamp reads).
std::vector<std::uint8_t> BottomUpPixels(const eng::Sprite& sprite);

// The canvas picture with `stickers` (children of `nail`, in placement
// order) stamped in. The offset of a sticker is measured in the nail's own
// frame, where the nail picture spans texW canvas pixels, so it lands where
// the child saw it on any screen shape.
std::vector<std::uint8_t> AddStickerTexture(std::vector<std::uint8_t> canvas, int texW, int texH,
                                            const eng::GameObject& nail,
                                            const std::vector<eng::Ref<eng::GameObject>>& stickers);

}  // namespace nail
