/*
 * Turns a material's bound textures into the one picture to draw. Binding does no pixel work; that
 * waits for DisplayTexture, which passes an unmasked main texture through or brings the cached
 * composite up to date. Composite fills the chosen rectangle, with colour from the main texture
 * and alpha from main times mask.
 */
#include "engine/render/material.h"

#include <cstring>
#include <vector>

namespace eng {

void Material::SetTexture(const std::string& property, TexturePtr texture) { textures_[property] = std::move(texture); }

TexturePtr Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  if (property == "_MainTex" || (masked() && property == "_MaskTex")) return true;
  // A name bound to a null texture still counts, since its key stays in the map.
  return textures_.count(property) > 0;
}

void Material::Composite(PixelRect r) {
  // Relies on DisplayTexture having found a main texture and made display_ at its size, so one
  // offset serves both pictures.
  const Texture& main = *textures_["_MainTex"];
  const Texture* mask = GetTexture("_MaskTex").get();
  Texture& out = *display_;
  const int w = main.width(), h = main.height();
  r = r.Clip(w, h);
  const std::uint8_t* mainPixels = main.data();
  std::uint8_t* outPixels = out.data();
  // The mask may differ in size: it is sampled at the same relative place,
  // its column for each of ours worked out once, not per pixel.
  std::vector<int> maskColumn;
  if (mask) {
    maskColumn.resize(static_cast<size_t>(r.w));
    for (int x = r.x; x < r.x + r.w; ++x)
      maskColumn[static_cast<size_t>(x - r.x)] =
          mask->width() == w ? x : static_cast<int>(static_cast<long>(x) * mask->width() / w);
  }
  const std::uint8_t* maskPixels = mask ? mask->data() : nullptr;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::uint8_t* src = mainPixels + (static_cast<size_t>(y) * w + r.x) * 4;
    std::uint8_t* dst = outPixels + (static_cast<size_t>(y) * w + r.x) * 4;
    if (!mask) {
      std::copy(src, src + r.w * 4, dst);
      continue;
    }
    // A 100-row mask over a 200-row picture gives row 151 the mask row 151 * 100 / 200 = 75.
    int my = mask->height() == h ? y : static_cast<int>(static_cast<long>(y) * mask->height() / h);
    const std::uint8_t* mrow = maskPixels + static_cast<size_t>(my) * mask->width() * 4;
    for (int i = 0; i < r.w; ++i, src += 4, dst += 4) {
      const unsigned ma = mrow[maskColumn[static_cast<size_t>(i)] * 4 + 3];
      // Masks are nearly all fully opaque or fully clear.
      if (ma == 255) {
        std::memcpy(dst, src, 4);
        continue;
      }
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
      // Adding 127 rounds to nearest: alpha 201 under mask 128 is 25728 / 255 = 100.9, stored as
      // 101.
      dst[3] = ma == 0 ? 0 : static_cast<std::uint8_t>((src[3] * ma + 127) / 255);
    }
  }
  composited_ += static_cast<size_t>(r.w) * r.h;
  out.MarkDirty(r);
}

TexturePtr Material::DisplayTexture() {
  TexturePtr main = mainTexture();
  if (!main || !masked()) return main;
  TexturePtr mask = GetTexture("_MaskTex");
  bool rebuild = !display_ || displayMain_ != main.get() || displayMask_ != mask.get() ||
                 display_->width() != main->width() || display_->height() != main->height() ||
                 (mask && mask->version() != maskVersion_);
  // Taken before the branch, so a full rebuild uses up the pending rectangle as well.
  PixelRect changed = main->TakeDirtyRect();
  if (rebuild) {
    display_ = std::make_shared<Texture>(main->width(), main->height(), main->name() + "@masked");
    displayMain_ = main.get();
    displayMask_ = mask.get();
    maskVersion_ = mask ? mask->version() : 0;
    Composite({0, 0, main->width(), main->height()});
  } else if (!changed.empty()) {
    Composite(changed);
  }
  return display_;
}

}  // namespace eng
