#include "engine/render/sliced_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/image_codec.h"
#include "engine/render/background_copy.h"

namespace eng {

namespace {

constexpr long kForgetFrames = 120;

// A layout's shape: where it sits on the screen does not change its pixels,
// so cells of a grid drawn at one size share one copy.
struct Shape {
  PixelRect rect;
  float sx[4], sy[4];
  int w[3], h[3];
  explicit Shape(const SliceLayout& l) : rect(l.rect) {
    std::copy(l.sx, l.sx + 4, sx);
    std::copy(l.sy, l.sy + 4, sy);
    for (int i = 0; i < 3; ++i) {
      w[i] = l.px[i + 1] - l.px[i];
      h[i] = l.py[i + 1] - l.py[i];
    }
  }
  bool operator==(const Shape& o) const {
    return rect == o.rect && std::equal(sx, sx + 4, o.sx) && std::equal(sy, sy + 4, o.sy) &&
           std::equal(w, w + 3, o.w) && std::equal(h, h + 3, o.h);
  }
  int width() const { return w[0] + w[1] + w[2]; }
  int height() const { return h[0] + h[1] + h[2]; }
};

struct Entry {
  unsigned long version = 0;
  Shape shape;
  long lastFrame = -10;
  int steady = 0;
  std::unique_ptr<BackgroundCopy> making;
  std::shared_ptr<std::vector<std::uint32_t>> words;  // the copy swizzled, made with it
  std::unique_ptr<Texture> copy;
};

std::vector<Entry>& entries() {
  static std::vector<Entry> e;
  return e;
}

// `pixels` holds the layout's rect of the texture.
Image Compose(const Image& pixels, const Shape& l) {
  const int W = l.width(), H = l.height();
  Image out;
  out.width = W;
  out.height = H;
  out.rgba.assign(static_cast<size_t>(W) * H * 4, 0);
  int dy = 0;
  for (int row = 0; row < 3; dy += l.h[row], ++row) {
    int dx = 0;
    for (int col = 0; col < 3; dx += l.w[col], ++col) {
      const int sx0 = static_cast<int>(std::lround(l.sx[col]));
      const int sy0 = static_cast<int>(std::lround(l.sy[row]));
      const int sw = static_cast<int>(std::lround(l.sx[col + 1] - l.sx[col]));
      const int sh = static_cast<int>(std::lround(l.sy[row + 1] - l.sy[row]));
      const int dw = l.w[col], dh = l.h[row];
      if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || sx0 < 0 || sy0 < 0 || sx0 + sw > pixels.width ||
          sy0 + sh > pixels.height)
        continue;
      Image piece;
      piece.width = sw;
      piece.height = sh;
      piece.rgba.resize(static_cast<size_t>(sw) * sh * 4);
      for (int y = 0; y < sh; ++y)
        std::memcpy(piece.rgba.data() + static_cast<size_t>(y) * sw * 4,
                    pixels.rgba.data() + (static_cast<size_t>(sy0 + y) * pixels.width + sx0) * 4,
                    static_cast<size_t>(sw) * 4);
      Image sized = (sw == dw && sh == dh) ? std::move(piece) : ResizeImage(std::move(piece), dw, dh);
      if (sized.empty()) continue;
      for (int y = 0; y < dh; ++y)
        std::memcpy(out.rgba.data() + (static_cast<size_t>(dy + y) * W + dx) * 4,
                    sized.rgba.data() + static_cast<size_t>(y) * dw * 4, static_cast<size_t>(dw) * 4);
    }
  }
  return out;
}

// The rect `r` of pixels `tw` wide.
Image CutOut(const std::uint8_t* pixels, int tw, const PixelRect& r) {
  Image img;
  img.width = r.w;
  img.height = r.h;
  img.rgba.resize(static_cast<size_t>(r.w) * r.h * 4);
  for (int y = 0; y < r.h; ++y)
    std::memcpy(img.rgba.data() + static_cast<size_t>(y) * r.w * 4,
                pixels + (static_cast<size_t>(r.y + y) * tw + r.x) * 4, static_cast<size_t>(r.w) * 4);
  return img;
}

bool Inside(const Texture& tex, const PixelRect& r) {
  const PixelRect c = r.Clip(tex.width(), tex.height());
  return !c.empty() && c == r;
}

// Straight-alpha ARGB words, as the software screen's textures hold them.
std::vector<std::uint32_t> ArgbWords(const Image& img) {
  std::vector<std::uint32_t> words(img.rgba.size() / 4);
  const std::uint8_t* p = img.rgba.data();
  for (size_t i = 0; i < words.size(); ++i, p += 4)
    words[i] = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
  return words;
}

// Pixels lent by a texture until the cut is made, or the job is dropped
// unrun.
struct Lend {
  const Texture* tex;
  const std::uint8_t* pixels;
  ~Lend() {
    if (tex) tex->ReturnLentPixels();
  }
};

}  // namespace

Texture* SlicedCopy(const Texture& tex, const SliceLayout& l, long frame) {
  const int W = l.px[3] - l.px[0], H = l.py[3] - l.py[0];
  if (W <= 0 || H <= 0 || W > 8192 || H > 8192) return nullptr;
  auto& all = entries();
  all.erase(std::remove_if(all.begin(), all.end(), [&](const Entry& e) { return frame - e.lastFrame > kForgetFrames; }),
            all.end());
  const Shape shape(l);
  auto it = std::find_if(all.begin(), all.end(),
                         [&](const Entry& e) { return e.version == tex.version() && e.shape == shape; });
  if (it == all.end()) {
    all.push_back(Entry{tex.version(), shape, frame, 0, nullptr, nullptr, nullptr});
    return nullptr;
  }
  if (it->lastFrame != frame) {
    it->steady = it->lastFrame == frame - 1 ? it->steady + 1 : 0;
    if (it->steady == 0) it->making.reset();
  }
  it->lastFrame = frame;
  if (it->copy) return it->copy.get();
  if (it->steady >= kStartCopyAfter && !it->making) {
    if (!Inside(tex, l.rect)) return nullptr;
    // The thread cuts the piece out of the texture's own pixels (lent, not
    // copied here: a big card's copy cost the frame milliseconds), composes
    // it and swizzles it for the upload.
    auto lend = std::make_shared<Lend>(Lend{&tex, tex.LendPixels()});
    it->words = std::make_shared<std::vector<std::uint32_t>>();
    it->making = std::make_unique<BackgroundCopy>(
        [lend, tw = tex.width(), rect = l.rect, shape, words = it->words]() mutable {
          Image pixels = CutOut(lend->pixels, tw, rect);
          lend.reset();
          Image made = Compose(pixels, shape);
          *words = ArgbWords(made);
          return made;
        });
  }
  if (it->steady < kSlicedCopyFrames || !it->making) return nullptr;
  Image made = it->making->Take();
  it->making.reset();
  std::shared_ptr<std::vector<std::uint32_t>> words = std::move(it->words);
  if (made.empty()) return nullptr;
  it->copy = std::make_unique<Texture>(made.width, made.height, std::move(made.rgba), tex.name() + "@sliced");
  if (words) it->copy->StageArgb(std::move(*words));
  // Its pixels go once the renderer copy holds them. Only this function
  // hands the copy out, right after it was asked for with `tex` alive and
  // unchanged (same version), so composing again from `tex` is sound.
  it->copy->SetPixelSource([&tex, rect = l.rect, shape] {
    return Inside(tex, rect) ? Compose(CutOut(tex.data(), tex.width(), rect), shape).rgba : std::vector<std::uint8_t>();
  });
  return it->copy.get();
}

void ReleaseSlicedCopies() {
  entries().clear();
  entries().shrink_to_fit();
}

}  // namespace eng
