#pragma once
// Renderers: components that draw. Each frame every camera draws the active,
// enabled renderers it sees, sorted by sorting layer, then order in layer,
// then (world renderers) farther z first, then hierarchy order.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Camera;

// Sorting layers in drawing order. "Default" is always there; names not
// defined sort as "Default".
namespace SortingLayers {
void Define(const std::vector<std::string>& namesInOrder);
int Value(const std::string& name);
}  // namespace SortingLayers

// What a renderer needs to draw into the current target.
struct RenderContext {
  SDL_Renderer* sdl = nullptr;
  const Camera* camera = nullptr;  // nullptr in the overlay pass
  int targetWidth = 0, targetHeight = 0;
  // World -> target pixels (y down), from the camera or identity for overlays.
  Vec2 origin;              // world point at the target's centre
  float pixelsPerUnit = 1;  // target pixels per world unit
  bool overlay = false;     // screen-space overlay: world units are screen pixels, y up
  Vec2 ToPixels(Vec3 world) const;
  // Active rectangular clip in target pixels (y down), or none.
  bool clipping = false;
  SDL_Rect clip{};
  // The screen surface when drawing to the screen (nullptr into a render
  // target): turned or magnified big pictures are drawn into it directly.
  SDL_Surface* direct = nullptr;
  bool toScreen = false;     // drawing the frame, not into a render target
  bool accelerated = false;  // a GPU renderer: it scales and turns for free
};

class Renderer : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayer_; }
  void SetSortingLayerName(std::string name);
  int sortingLayerValue() const { return sortingLayerValue_; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
    bool ui = false;
  };
  virtual SortKey sortKey() const;
  // Whether `camera` draws this renderer (camera null: the overlay pass).
  virtual bool VisibleTo(const Camera* camera) const;
  virtual void Draw(RenderContext& ctx) = 0;
  // Whether Draw(ctx) would paint every pixel of the target opaque (a
  // backdrop): a camera then skips clearing what is painted over anyway.
  virtual bool CoversTarget(const RenderContext&) const { return false; }

  // Set on what a modal panel draws first (its dimming), or on a screen's
  // last draw: on an accelerated renderer, of what the frame draws up to the
  // last such renderer (itself included), the longest run from the start
  // that has stayed the same for a few frames is kept as one picture and
  // drawn from it while those draws and the pictures they read stay the
  // same; the draws after the run are drawn as they are.
  bool keepsBelow = false;

 private:
  std::string sortingLayer_ = "Default";
  int sortingLayerValue_ = 0;
  int sortingOrder_ = 0;
};

class Texture;

// Draws a texture region as a quad given by a local-to-world matrix applied
// to the unit square [0,1]^2 (lower left origin). Upright quads are copied;
// turned, flipped or sheared ones go straight into the software screen from
// `pixels` (the texture `tex` was uploaded from, same size) when given, else
// through the renderer (a GPU turns them for free).
void DrawTexturedQuad(RenderContext& ctx, SDL_Texture* tex, const SDL_Rect& src, const Mat4& quadToWorld, Color tint,
                      const Texture* pixels = nullptr);
// Fills the quad (as above) with one colour when it is upright; false (and
// nothing drawn) otherwise. Far cheaper than stretching a white picture.
bool FillUprightQuad(RenderContext& ctx, const Mat4& quadToWorld, Color color);
// Draws a sprite's texture region with a nine-slice layout when it has borders.
void DrawSpriteQuad(RenderContext& ctx, const struct Sprite& sprite, const Mat4& toWorld, Vec2 size, Vec2 pivot,
                    Color tint, bool sliced, float borderScale);
// Draws nothing: makes (and uploads) the composed copy the software screen
// would draw this nine-slice sprite from, so a panel about to open draws
// from it on its first frame. Does nothing where no copy would be used.
void PrepareSlicedCopy(RenderContext& ctx, const struct Sprite& sprite, const Mat4& toWorld, Vec2 size, Vec2 pivot,
                       float borderScale);

}  // namespace eng
