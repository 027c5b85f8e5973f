#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"

namespace eng {

namespace Font {
namespace {
std::string& DefaultPathRef() {
  static std::string p = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
  return p;
}
// One font per file, set to the size asked for: each size opened on its
// own held its own face and glyph cache (about 120 KiB each, five sizes on
// the way through the salon), and a size first asked for late in a visit
// was still held in every later one. A font set to a size draws the same
// bytes as one opened at it.
struct Open {
  TTF_Font* font = nullptr;
  int pixelSize = 0;
};
std::map<std::string, Open>& Cache() {
  static std::map<std::string, Open> c;
  return c;
}
}  // namespace

void SetDefaultPath(std::string path) { DefaultPathRef() = std::move(path); }
const std::string& defaultPath() { return DefaultPathRef(); }

TTF_Font* Get(const std::string& path, int pixelSize) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    log::error("Text cannot start: {}", TTF_GetError());
    return nullptr;
  }
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) {
    Open& open = it->second;
    if (open.pixelSize != pixelSize) {
      if (TTF_SetFontSize(open.font, pixelSize) != 0) {
        log::error("Font '{}' could not be set to {} px: {}", path, pixelSize, TTF_GetError());
        return nullptr;
      }
      open.pixelSize = pixelSize;
    }
    return open.font;
  }
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    static std::set<std::string> reported;
    if (reported.insert(path).second) log::error("Font '{}' could not be opened: {}", path, TTF_GetError());
    return nullptr;  // not cached: the file may appear later (baked assets)
  }
  cache[path] = {f, pixelSize};
  return f;
}

void ClearCache() {
  for (auto& [path, open] : Cache()) TTF_CloseFont(open.font);
  Cache().clear();
  // Get starts the library on first use; the last one out stops it.
  if (TTF_WasInit()) TTF_Quit();
}

}  // namespace Font

namespace {

std::uint32_t Rgb(Color c) { return (std::uint32_t(c.R8()) << 16) | (std::uint32_t(c.G8()) << 8) | c.B8(); }

// RGBA8 buffer, rows top to bottom.
struct Canvas8 {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;
  Canvas8(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0) {}
  // Source-over of a TTF surface at (x, y).
  void Blend(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int sy = 0; sy < rgba->h; ++sy) {
      int ty = y + sy;
      if (ty < 0 || ty >= h) continue;
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(sy) * rgba->pitch;
      for (int sx = 0; sx < rgba->w; ++sx) {
        int tx = x + sx;
        if (tx < 0 || tx >= w) continue;
        const std::uint8_t* src = row + sx * 4;
        std::uint8_t* dst = px.data() + (static_cast<size_t>(ty) * w + tx) * 4;
        float sa = src[3] / 255.0f, da = dst[3] / 255.0f;
        float oa = sa + da * (1 - sa);
        if (oa <= 0) continue;
        for (int k = 0; k < 3; ++k)
          dst[k] = static_cast<std::uint8_t>(std::lround((src[k] * sa + dst[k] * da * (1 - sa)) / oa));
        dst[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
      }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
  }
};

int Width(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Greedy word wrap; a word wider than the line gets a line of its own.
std::vector<std::string> BreakLines(TTF_Font* f, const std::string& text, int wrapPx) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (wrapPx <= 0) {
      lines.push_back(para);
    } else {
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && Width(f, candidate) > wrapPx) {
          lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

float Text::PixelsPerUnitNow() const {
  // Outside a draw: screen pixels per canvas unit of a screen-space canvas.
  Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

Text::Key Text::MakeKey(float ppu) const {
  Key k;
  k.text = text;
  k.font = fontPath.empty() ? Font::defaultPath() : fontPath;
  k.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
  k.outlinePx = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * ppu))) : 0;
  k.wrapPx = wrap ? std::max(1, static_cast<int>(std::floor(rectTransform().rect().width * ppu))) : 0;
  k.align = static_cast<int>(alignment);
  k.rgb = Rgb(color());
  k.outlineRgb = k.outlinePx ? Rgb(outlineColor) : 0;
  return k;
}

void Text::Render(const Key& k) {
  key_ = k;
  haveKey_ = true;
  texture_.reset();
  ++renderCount_;
  if (k.text.empty()) return;
  TTF_Font* font = Font::Get(k.font, k.pixelSize);
  if (!font) return;
  int o = k.outlinePx;
  auto lines = BreakLines(font, k.text, k.wrapPx > 0 ? std::max(1, k.wrapPx - 2 * o) : 0);
  int skip = TTF_FontLineSkip(font);
  int blockW = 1;
  for (const auto& l : lines) blockW = std::max(blockW, Width(font, l) + 2 * o);
  int blockH = skip * static_cast<int>(lines.size()) + 2 * o;
  Canvas8 out(blockW, blockH);
  Color fill = color(), edge = outlineColor;
  SDL_Color fillc{fill.R8(), fill.G8(), fill.B8(), 255}, edgec{edge.R8(), edge.G8(), edge.B8(), 255};
  int col = k.align % 3;  // 0 left, 1 centre, 2 right
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    int lw = Width(font, lines[i]) + 2 * o;
    int x = col == 0 ? 0 : col == 1 ? (blockW - lw) / 2 : blockW - lw;
    int y = static_cast<int>(i) * skip;
    if (o > 0) {
      TTF_SetFontOutline(font, o);
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), edgec)) {
        out.Blend(s, x, y);
        SDL_FreeSurface(s);
      }
      TTF_SetFontOutline(font, 0);
    }
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), fillc)) {
      out.Blend(s, x + o, y + o);
      SDL_FreeSurface(s);
    }
  }
  texture_ = std::make_shared<Texture>(out.w, out.h, std::move(out.px), "text:" + gameObject().name());
}

Vec2 Text::preferredSize() {
  float ppu = haveKey_ ? renderedPixelsPerUnit_ : PixelsPerUnitNow();
  Key k = MakeKey(ppu);
  if (!haveKey_ || !(k == key_)) {
    renderedPixelsPerUnit_ = ppu;
    Render(k);
  }
  if (!texture_) return {};
  return {texture_->width() / ppu, texture_->height() / ppu};
}

void Text::DrawGraphic(RenderContext& ctx, const Mat4& m, const Rect& r, Color tint) {
  float ppu = CanvasPixelsPerUnit(ctx);
  Key k = MakeKey(ppu);
  if (!haveKey_ || !(k == key_) || std::fabs(ppu - renderedPixelsPerUnit_) > 1e-3f) {
    renderedPixelsPerUnit_ = ppu;
    Render(k);
  }
  if (!texture_) return;
  float bw = texture_->width() / ppu, bh = texture_->height() / ppu;
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;  // row 0 upper
  float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - bw) / 2 : r.xMax() - bw;
  float y = row == 0 ? r.yMax() - bh : row == 1 ? r.y + (r.height - bh) / 2 : r.y;
  SDL_Texture* tex = texture_->Upload(ctx.sdl, 1.0f);
  SDL_Rect src{0, 0, texture_->width(), texture_->height()};
  // The colour's rgb is baked into the pixels; the press tint and alpha modulate.
  Color mod = stateTint();
  mod.a = tint.a;
  DrawTexturedQuad(ctx, tex, src, m * Mat4::TRS({x, y, 0}, Quat::Identity(), {bw, bh, 1}), mod);
}

}  // namespace eng
