/*
 * Copies sticker pictures into an RGBA canvas pixel by pixel, without blending. AddStickerTexture
 * turns each sticker's sprite into a bottom-up pixel copy and its position into an offset in
 * canvas pixels, then hands both over as stamps to StampStickers, which clips them and writes the
 * canvas. The stamps point into those copies rather than own them, so the copies must outlive the
 * stamping.
 */
#include "game/workshop/sticker_stamp.h"

#include <cmath>
#include <cstring>

#include "engine/render/sprite_renderer.h"

namespace nail {

void StampStickers(std::vector<std::uint8_t>& canvas, int texW, int texH, const std::vector<StickerStamp>& stamps) {
  // The writes below rely on this size, since rows and columns are checked only against texW and
  // texH; a canvas that is too small is left as it was.
  if (canvas.size() < static_cast<size_t>(texW) * texH * 4) return;
  for (const StickerStamp& s : stamps) {
    if (!s.rgba || s.w <= 0 || s.h <= 0) continue;
    const int cy = static_cast<int>(std::trunc(s.dy)) + texH / 2;
    const int y0 = cy - s.h / 2;
    const int x0 = static_cast<int>(std::trunc(s.dx)) - s.w / 2 + texW / 2;
    // With texH 100 and h 20, a dy of -40.9 truncates to -40 and gives y0 = 0, while -41.7 gives
    // -1 and drops the whole sticker.
    if (y0 < 0) continue;
    for (int j = 0; j < s.h; ++j) {
      const int row = y0 + j;
      if (row >= texH) break;
      const std::uint8_t* src = s.rgba + static_cast<size_t>(j) * s.w * 4;
      std::uint8_t* dst = canvas.data() + static_cast<size_t>(row) * texW * 4;
      for (int i = 0; i < s.w; ++i) {
        const int col = x0 + i;
        if (col < 0 || col >= texW || src[i * 4 + 3] <= 4) continue;
        std::memcpy(dst + col * 4, src + i * 4, 4);
      }
    }
  }
}

std::vector<std::uint8_t> BottomUpPixels(const eng::Sprite& sprite) {
  const eng::Texture* t = sprite.texture.get();
  if (!t) return {};
  const eng::PixelRect r = sprite.rect;
  std::vector<std::uint8_t> out(static_cast<size_t>(r.w) * r.h * 4);
  for (int j = 0; j < r.h; ++j) {
    const int texRow = r.y + r.h - 1 - j;  // texture rows count from the top
    // Skipped rows keep the zeros from the allocation, so their alpha of 0 makes StampStickers
    // pass them over.
    if (texRow < 0 || texRow >= t->height()) continue;
    std::memcpy(out.data() + static_cast<size_t>(j) * r.w * 4,
                t->data() + (static_cast<size_t>(texRow) * t->width() + r.x) * 4, static_cast<size_t>(r.w) * 4);
  }
  return out;
}

std::vector<std::uint8_t> AddStickerTexture(std::vector<std::uint8_t> canvas, int texW, int texH,
                                            const eng::GameObject& nail,
                                            const std::vector<eng::Ref<eng::GameObject>>& stickers) {
  // Canvas pixels per unit of the nail's own frame: the nail picture spans
  // the canvas's width.
  float pixelsPerUnit = 100;
  // A 512-pixel canvas under a nail picture 2.56 units wide gives 200 pixels per unit; without a
  // usable picture the 100 stays.
  if (auto* sr = nail.GetComponent<eng::SpriteRenderer>(); sr && sr->sprite() && sr->sprite()->sizeInUnits().x > 0)
    pixelsPerUnit = static_cast<float>(texW) / sr->sprite()->sizeInUnits().x;
  std::vector<std::vector<std::uint8_t>> pictures;
  std::vector<StickerStamp> stamps;
  pictures.reserve(stickers.size());
  for (const auto& s : stickers) {
    if (!s) continue;
    auto* sr = s->GetComponent<eng::SpriteRenderer>();
    if (!sr || !sr->sprite()) continue;
    pictures.push_back(BottomUpPixels(*sr->sprite()));
    const eng::Vec3 local = nail.transform().InverseTransformPoint(s->transform().position());
    stamps.push_back({pictures.back().data(), sr->sprite()->rect.w, sr->sprite()->rect.h, local.x * pixelsPerUnit,
                      local.y * pixelsPerUnit});
  }
  StampStickers(canvas, texW, texH, stamps);
  return canvas;
}

}  // namespace nail
