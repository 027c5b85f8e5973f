#pragma once
// Text: a string drawn with SDL2_ttf into its rect, word-wrapped, aligned,
// with an optional outline. It is rendered at the canvas's real screen scale
// (crisp on every screen) into a cached texture, re-rendered only when the
// string, font, size, colour (rgb), outline, wrap width or screen scale
// change; alpha, the element's own scale and position are applied when
// drawing, so fades and press feedback cost no re-render. Main thread only.
#include <SDL_ttf.h>

#include <string>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

// Fonts opened once per path, set to the pixel size each use asks for (the
// pointer Get returns is good for that size until the next Get), and kept
// until ClearCache, which closes them all and stops the font library (the
// app does it at exit).
// TTF starts on first use, so headless runs need nothing set up.
namespace Font {
void SetDefaultPath(std::string path);
const std::string& defaultPath();
// nullptr (logged once per path) when the file cannot be opened.
TTF_Font* Get(const std::string& path, int pixelSize);
void ClearCache();
}  // namespace Font

class Text final : public Graphic {
 public:
  enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  std::string text;
  std::string fontPath;  // empty: Font::defaultPath()
  float fontSize = 32;   // canvas units
  Align alignment = Align::MiddleCenter;
  bool wrap = true;  // break lines at the rect's width; text taller than the rect overflows
  Color outlineColor = Color::Black();
  float outlineWidth = 0;  // canvas units; 0 draws no outline

  Text() { raycastTarget = false; }  // labels let presses through to their button

  // Size of the rendered block in canvas units (wrapped at the rect's width);
  // renders if needed, so it is valid right after setting the text.
  Vec2 preferredSize();
  // The cached rendering (for tests and tools); empty before the first draw.
  const TexturePtr& renderedTexture() const { return texture_; }
  int renderCount() const { return renderCount_; }

 protected:
  void DrawGraphic(RenderContext& ctx, const Mat4& m, const Rect& r, Color tint) override;

 private:
  struct Key {
    std::string text, font;
    int pixelSize = 0, outlinePx = 0, wrapPx = 0, align = 0;
    std::uint32_t rgb = 0, outlineRgb = 0;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float pixelsPerUnit) const;
  void Render(const Key& key);
  float PixelsPerUnitNow() const;

  Key key_;
  bool haveKey_ = false;
  TexturePtr texture_;
  float renderedPixelsPerUnit_ = 1;
  int renderCount_ = 0;
};

}  // namespace eng
