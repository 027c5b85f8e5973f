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

const std::vector<std::pair<std::string, std::string>>& PaintColors::spriteColors() {
  static const std::vector<std::pair<std::string, std::string>> table = [] {
    std::vector<std::pair<std::string, std::string>> t;
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"1_hong", {"eecae1", "e097c2", "a5529f", "9354a1", "6d4fa0", "ff3ab0", "ff79c9"}},
        {"2_do", {"fac8be", "f3766a", "ed2524", "c12026", "911a1c"}},
        {"3_green", {"dfeab0", "b5d777", "59ba48", "0db14b", "0a6b37", "36e700"}},
        {"4_nau", {"ffe5c3", "face84", "cd8338", "a15524", "904324"}},
        {"5_vang", {"fbf5ab", "f9ef59", "fcd305", "fba61c", "d15c27", "ff6600"}},
        {"6_blue", {"c6e9f1", "6ecde1", "43c7f0", "488dcb", "4260ac", "007eff"}},
        {"7_den", {"ffffff", "d3d3d3", "929191", "676767", "272727"}},
        {"8_color", {"412933", "514338", "2a0004", "03e2e1", "10615c", "e3c1a6", "591551", "c5a5aa", "0823b2"}},
    };
    for (const auto& [prefix, hexes] : groups)
      for (size_t i = 0; i < hexes.size(); ++i) t.emplace_back(prefix + std::to_string(i + 1), hexes[i]);
    return t;
  }();
  return table;
}

Rgba PaintColors::GetColor(const std::string& spriteName) {
  for (const auto& [name, hex] : spriteColors()) {
    if (name != spriteName) continue;
    auto byte = [&hex](size_t at) {
      unsigned v = 0;
      std::from_chars(hex.data() + at, hex.data() + at + 2, v, 16);
      return static_cast<std::uint8_t>(v);
    };
    return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : std::uint8_t{255}};
  }
  eng::log::warn("'{}' is not a colour item; painting white", spriteName);
  return {255, 255, 255, 255};
}

}  // namespace nail
