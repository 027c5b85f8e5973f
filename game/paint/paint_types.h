#pragma once
// The paint canvas's enumerations and its colour type.
#include <cstdint>

namespace nail {

enum class DrawMode : int {
  Default = 0,
  CustomBrush = 1,
  FloodFill = 2,
  Pattern = 3,
  Emulsion = 4,
  ShapeLines = 5,
  Eraser = 6
};
enum class EraserMode : int { Default = 0, BackgroundColor = 1 };
enum class DrawType : int { Thin = 0, Bold = 1, Eject = 2 };

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// a + (b - a) * t in single precision, truncated toward zero: the one blend
// every soft stamp uses.
inline std::uint8_t ByteLerp(std::uint8_t a, std::uint8_t b, float t) {
  return static_cast<std::uint8_t>(static_cast<float>(a) +
                                   static_cast<float>(static_cast<int>(b) - static_cast<int>(a)) * t);
}

}  // namespace nail
