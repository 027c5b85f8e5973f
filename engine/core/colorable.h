#pragma once
// Anything whose tint can be read and set: sprite renderers, UI images and
// texts, canvas groups. Fade and colour tweens work through this.
#include "engine/core/math.h"

namespace eng {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color c) = 0;
  float alpha() const { return color().a; }
  void SetAlpha(float a) {
    Color c = color();
    c.a = a;
    SetColor(c);
  }
};

}  // namespace eng
