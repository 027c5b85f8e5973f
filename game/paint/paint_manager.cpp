/*
 * Passes each paint setting to every canvas in the pigmentors list, skipping empty references; a
 * canvas that joins the list later gets nothing until the next call. The pattern and sticker
 * setters store the texture in the canvas before telling it to read, because the read picks from
 * that stored list. Colour lookup scans the item catalog's table and parses its hex text on each
 * call.
 */
#include "game/paint/paint_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/paint/pigmentor.h"
#include "game/core/singleton.h"

namespace nail {

eng::Ref<PaintManager> PaintManager::instance;

void PaintManager::Awake() { BecomeSingleton(instance, this); }

void PaintManager::OnDestroy() { ReleaseSingleton(instance, this); }

void PaintManager::setActiveTexture(Finger::Type newActiveFinger) {
  eng::log::debug("Paint canvases: {}", pigmentors.size());
  for (auto& p : pigmentors)
    if (p) {
      // A canvas compares this with its own fingerType before it takes the pointer, so the value
      // must reach them all, not just the newly active one.
      p->activeFinger = newActiveFinger;
      eng::log::debug("Canvas {}", p->gameObject().name());
    }
  activeFinger = newActiveFinger;
}

void PaintManager::SetPaintable(bool isPaintable) {
  for (auto& p : pigmentors)
    if (p) p->setIsPaintable(isPaintable);
}

void PaintManager::SetBrushSize(int value) {
  for (auto& p : pigmentors)
    if (p) p->SetBrushSize(value);
}

void PaintManager::SetDrawMode(DrawMode drawMode) {
  for (auto& p : pigmentors)
    if (p) p->canvas.drawMode = drawMode;
}

void PaintManager::SetDrawType(DrawType drawType) {
  for (auto& p : pigmentors)
    if (p) p->canvas.drawType = drawType;
}

void PaintManager::SetPaintColor(Rgba color) {
  for (auto& p : pigmentors)
    if (p) {
      p->SetDrawModeBrush();
      p->SetPaintColor(color);
    }
}

// Each canvas reads its own copy of the tile.
void PaintManager::SetPatternPaint(eng::TexturePtr texture) {
  for (auto& p : pigmentors)
    if (p) {
      p->customPatterns = {texture};
      p->SetDrawModePattern();
      p->selectedBrush = 0;
      p->ReadCurrentCustomPattern();
    }
}

void PaintManager::SetEmulsion2Paint(eng::TexturePtr texture, Rgba color) {
  for (auto& p : pigmentors)
    if (p) {
      p->SetPaintColor(color);
      p->customPatterns = {texture};
      p->SetDrawModeEmulsion();
      p->selectedBrush = 0;
      p->ReadCurrentCustomPattern();
    }
}

void PaintManager::SetStickerPaint(eng::TexturePtr texture) {
  for (auto& p : pigmentors)
    if (p) {
      p->customBrushes = {texture};
      p->SetDrawModeShapes();
      p->selectedBrush = 0;
      p->ReadCurrentCustomBrush();
    }
}

void PaintManager::SetClearPaint() {
  for (auto& p : pigmentors)
    if (p) p->SetDrawModeEraser();
}

const std::vector<CatalogColor>& PaintColors::spriteColors() { return ItemCatalog::Get().colorTable(); }

Rgba PaintColors::GetColor(const std::string& spriteName) {
  for (const auto& [name, hex] : spriteColors()) {
    // An entry whose text is neither six nor eight digits long is passed over even when its name
    // matches, and the search goes on.
    if (name != spriteName || (hex.size() != 6 && hex.size() != 8)) continue;
    auto byte = [&hex](size_t at) {
      unsigned v = 0;
      // If the first character is no hex digit, v stays 0 and so does the channel.
      std::from_chars(hex.data() + at, hex.data() + at + 2, v, 16);
      return static_cast<std::uint8_t>(v);
    };
    // For example, "eecae1" gives 238, 202, 225 and, with no fourth pair, alpha 255.
    return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : std::uint8_t{255}};
  }
  eng::log::warn("'{}' is not a colour item; painting white", spriteName);
  return {255, 255, 255, 255};
}

}  // namespace nail
