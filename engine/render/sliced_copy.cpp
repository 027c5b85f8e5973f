#include "engine/render/sliced_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/image_codec.h"

namespace eng {

namespace {

constexpr int kSteadyFrames = 8;
constexpr long kForgetFrames = 120;

struct Entry {
  unsigned long version = 0;
  SliceLayout layout{};
  long lastFrame = -10;
  int steady = 0;
  std::unique_ptr<Texture> copy;
  bool Matches(unsigned long v, const SliceLayout& l) const {
    return version == v && layout.rect == l.rect && std::equal(layout.sx, layout.sx + 4, l.sx) &&
           std::equal(layout.sy, layout.sy + 4, l.sy) && std::equal(layout.px, layout.px + 4, l.px) &&
           std::equal(layout.py, layout.py + 4, l.py);
  }
};

std::vector<Entry>& entries() {
  static std::vector<Entry> e;
  return e;
}

std::unique_ptr<Texture> Compose(const Texture& tex, const SliceLayout& l) {
  const int W = l.px[3] - l.px[0], H = l.py[3] - l.py[0];
  auto out = std::make_unique<Texture>(W, H, tex.name() + "@sliced");
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int sx0 = l.rect.x + static_cast<int>(std::lround(l.sx[col]));
      const int sy0 = l.rect.y + static_cast<int>(std::lround(l.sy[row]));
      const int sw = static_cast<int>(std::lround(l.sx[col + 1] - l.sx[col]));
      const int sh = static_cast<int>(std::lround(l.sy[row + 1] - l.sy[row]));
      const int dx = l.px[col] - l.px[0], dy = l.py[row] - l.py[0];
      const int dw = l.px[col + 1] - l.px[col], dh = l.py[row + 1] - l.py[row];
      if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || sx0 < 0 || sy0 < 0 || sx0 + sw > tex.width() ||
          sy0 + sh > tex.height())
        continue;
      Image piece;
      piece.width = sw;
      piece.height = sh;
      piece.rgba.resize(static_cast<size_t>(sw) * sh * 4);
      for (int y = 0; y < sh; ++y)
        std::memcpy(piece.rgba.data() + static_cast<size_t>(y) * sw * 4,
                    tex.data() + (static_cast<size_t>(sy0 + y) * tex.width() + sx0) * 4, static_cast<size_t>(sw) * 4);
      Image sized = (sw == dw && sh == dh) ? std::move(piece) : ResizeImage(piece, dw, dh);
      if (sized.empty()) continue;
      for (int y = 0; y < dh; ++y)
        std::memcpy(out->data() + (static_cast<size_t>(dy + y) * W + dx) * 4,
                    sized.rgba.data() + static_cast<size_t>(y) * dw * 4, static_cast<size_t>(dw) * 4);
    }
  out->Apply();
  return out;
}

}  // namespace

Texture* SlicedCopy(const Texture& tex, const SliceLayout& l, long frame) {
  const int W = l.px[3] - l.px[0], H = l.py[3] - l.py[0];
  if (W <= 0 || H <= 0 || W > 8192 || H > 8192) return nullptr;
  auto& all = entries();
  all.erase(std::remove_if(all.begin(), all.end(), [&](const Entry& e) { return frame - e.lastFrame > kForgetFrames; }),
            all.end());
  auto it = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.Matches(tex.version(), l); });
  if (it == all.end()) {
    Entry e;
    e.version = tex.version();
    e.layout = l;
    e.lastFrame = frame;
    all.push_back(std::move(e));
    return nullptr;
  }
  if (it->lastFrame != frame) it->steady = it->lastFrame == frame - 1 ? it->steady + 1 : 0;
  it->lastFrame = frame;
  if (!it->copy && it->steady >= kSteadyFrames) {
    it->copy = Compose(tex, l);
    // Its pixels go once the renderer copy holds them. Only this function
    // hands the copy out, right after it was asked for with `tex` alive and
    // unchanged (same version), so composing again from `tex` is sound.
    it->copy->SetPixelSource([&tex, l] { return std::move(Compose(tex, l)->pixels()); });
  }
  return it->copy.get();
}

void ReleaseSlicedCopies() {
  entries().clear();
  entries().shrink_to_fit();
}

}  // namespace eng
