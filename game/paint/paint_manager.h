#pragma once
// Drives the five nail canvases as one: every setting goes to all of them, so
// the colour, pattern, brush type and size carry over from finger to finger,
// while only the canvas of the finger in focus takes the pointer.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "game/core/enums.h"
#include "game/core/item_catalog.h"
#include "game/paint/paint_types.h"

namespace nail {

class Pigmentor;

class PaintManager : public eng::Component {
 public:
  static eng::Ref<PaintManager> instance;

  std::vector<eng::Ref<Pigmentor>> pigmentors;
  Finger::Type activeFinger = Finger::Type::THUMB;

  void setActiveTexture(Finger::Type newActiveFinger);
  void SetPaintable(bool isPaintable);
  void SetBrushSize(int value);
  void SetDrawMode(DrawMode drawMode);
  void SetDrawType(DrawType drawType);
  void SetPaintColor(Rgba color);
  void SetPatternPaint(eng::TexturePtr texture);
  void SetEmulsionPaint(eng::TexturePtr texture) { SetPatternPaint(std::move(texture)); }
  void SetEmulsion2Paint(eng::TexturePtr texture, Rgba color);
  void SetStickerPaint(eng::TexturePtr texture);
  void SetClearPaint();

  void Awake() override;
  void OnDestroy() override;
};

// The colour items' colours, by item name ("1_hong1" ... "8_color9"), as
// the item catalog lists them (the art is drawn from the same table).
class PaintColors {
 public:
  // The item's colour; a name that is not a colour item gives opaque white
  // and a log line.
  static Rgba GetColor(const std::string& spriteName);
  // The table in its order, as hex text ("eecae1").
  static const std::vector<CatalogColor>& spriteColors();
};

}  // namespace nail
