/*
 * Fills in ParticleSettings for three effects: a sparkle and fireworks thrown in a full circle,
 * and confetti thrown in a narrower fan. Each preset is written for scale 1 and passed through
 * Scaled as its last step, so a field set after that call would miss the scale. The palettes are
 * shared lists built on first use.
 */
#include "engine/anim/particle_presets.h"

namespace eng::particles {

namespace {

// Multiplies lengths and what is measured in them, and leaves times, angles and damping alone, so
// the effect keeps its timing at another size. At scale 2, confetti speed 3 to 5.5 becomes 6 to 11
// and gravity 6 becomes 12.
ParticleSettings Scaled(ParticleSettings s, float k) {
  auto mul = [k](RandomRange r) { return RandomRange{r.min * k, r.max * k}; };
  s.speed = mul(s.speed);
  s.size = mul(s.size);
  s.spawnRadius *= k;
  s.burstSpread *= k;
  s.gravity *= k;
  return s;
}

// Components must be 0 to 255; the casts wrap, so 256 would become 0.
Color Rgb(int r, int g, int b) {
  return Color::FromRgba8(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

}  // namespace

const std::vector<Color>& PastelPalette() {
  static const std::vector<Color> p = {Rgb(255, 255, 255), Rgb(255, 214, 232), Rgb(226, 212, 255), Rgb(208, 244, 232),
                                       Rgb(255, 243, 196)};
  return p;
}

const std::vector<Color>& CandyPalette() {
  static const std::vector<Color> p = {Rgb(255, 92, 160),  Rgb(255, 170, 60), Rgb(255, 226, 70),
                                       Rgb(110, 214, 120), Rgb(80, 190, 255), Rgb(176, 120, 255)};
  return p;
}

ParticleSettings Sparkle(SpritePtr star, float scale) {
  ParticleSettings s;
  s.sprites = {std::move(star)};
  s.duration = 0.7f;
  s.bursts = {{0, 12, 1, 0}};
  s.lifetime = {0.45f, 0.7f};
  s.speed = {1.2f, 2.4f};
  s.angle = {0, 360};
  s.damping = 2.5f;  // a quick pop outwards that settles, rather than a spray
  s.size = {0.18f, 0.32f};
  s.sizeStart = 0.3f;
  s.sizeEnd = 1.0f;
  // OutBack overshoots its end value before settling, which gives the growth from 0.3 to 1.0 a
  // small bounce.
  s.sizeEase = tween::Ease::OutBack;
  s.rotation = {0, 360};
  s.rotationSpeed = {-180, 180};
  s.palette = PastelPalette();
  s.fadeOut = 0.5f;
  return Scaled(std::move(s), scale);
}

ParticleSettings Fireworks(std::vector<SpritePtr> dotsAndStars, float scale) {
  ParticleSettings s;
  s.sprites = std::move(dotsAndStars);
  s.duration = 2.0f;
  s.bursts = {{0, 24, 3, 0.65f}};
  s.burstSpread = 1.5f;
  s.lifetime = {0.8f, 1.2f};
  s.speed = {2.0f, 3.5f};
  s.angle = {0, 360};
  s.gravity = 2.5f;
  s.damping = 1.2f;
  s.size = {0.12f, 0.22f};
  s.sizeStart = 1.0f;
  // Sparks shrink as they age, where the other two presets grow. The size easing and the starting
  // rotation are not set here, so the defaults of ParticleSettings apply.
  s.sizeEnd = 0.6f;
  s.rotationSpeed = {-90, 90};
  s.palette = CandyPalette();
  s.fadeOut = 0.4f;
  return Scaled(std::move(s), scale);
}

ParticleSettings ConfettiBurst(std::vector<SpritePtr> shapes, float scale) {
  ParticleSettings s;
  s.sprites = std::move(shapes);
  s.duration = 1.5f;
  s.bursts = {{0, 30, 1, 0}};
  s.spawnRadius = 0.2f;
  s.lifetime = {1.2f, 1.8f};
  s.speed = {3.0f, 5.5f};
  // An 80 degree fan centred on 90, with the highest speed and gravity of the three presets.
  s.angle = {50, 130};
  s.gravity = 6.0f;
  s.damping = 0.8f;
  s.size = {0.16f, 0.28f};
  s.sizeStart = 0.6f;
  s.sizeEnd = 1.0f;
  s.sizeEase = tween::Ease::OutQuad;
  s.rotation = {0, 360};
  s.rotationSpeed = {-360, 360};
  s.palette = CandyPalette();
  s.fadeOut = 0.3f;
  return Scaled(std::move(s), scale);
}

}  // namespace eng::particles
