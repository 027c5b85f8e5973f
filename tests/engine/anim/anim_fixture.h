#pragma once
// A world stepped by hand at 60 frames a second, optionally with a small
// software screen (200 x 200 pixels, 100 pixels per unit, black, the world's
// origin at its centre) for tests that look at what was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/colorable.h"
#include "engine/core/world.h"
#include "engine/platform/resource_store.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace eng::animtest {

constexpr double kStep = 1.0 / 60;

class AnimFixture : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }
  // Whole frames only: 0.5 s is exactly 30 of them.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
  long frame() const { return world.time().frameCount; }

  World world;
};

class ScreenFixture : public AnimFixture {
 protected:
  static constexpr int kSize = 200;

  void SetUp() override {
    ASSERT_TRUE(Graphics::Init(kSize, kSize));
    GameObject* cam = CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 1;
    c->backgroundColor = Color::Black();
    world.AddFrameHook(FramePhase::Render, [] { Graphics::RenderFrame(); });
  }
  void TearDown() override { Graphics::Shutdown(); }

  // Pixel of the last frame at a world point.
  Color PixelAt(Vec2 worldPoint) const {
    std::vector<std::uint8_t> px = Graphics::ReadScreen();
    int x = static_cast<int>(std::lround(worldPoint.x * 100 + kSize / 2.0f));
    int y = static_cast<int>(std::lround(kSize / 2.0f - worldPoint.y * 100));
    x = std::clamp(x, 0, kSize - 1);
    y = std::clamp(y, 0, kSize - 1);
    const std::uint8_t* p = px.data() + (static_cast<size_t>(y) * kSize + x) * 4;
    return Color::FromRgba8(p[0], p[1], p[2], p[3]);
  }
  // Pixels of the last frame brighter than the black background.
  static int LitPixels() {
    std::vector<std::uint8_t> px = Graphics::ReadScreen();
    int n = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      if (px[i] + px[i + 1] + px[i + 2] > 30) ++n;
    return n;
  }
};

// Mounts the baked store: $NAILSALON_RESOURCES, else the build's own folder
// (ctest does not always pass the variable through).
inline bool MountStore() {
  const char* env = std::getenv("NAILSALON_RESOURCES");
  return Resources::Mount(env && *env ? env : NS_RESOURCE_DIR);
}

// A texture-backed sprite of one colour, made in code.
inline SpritePtr SolidSprite(Color c, int size = 16, Vec2 pivot = {0.5f, 0.5f}) {
  auto tex = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) tex->SetPixel(x, y, c);
  tex->Apply();
  return Sprite::Create(tex, pivot, 100);
}

// Something with a tint, as sprites and UI images are.
class Tint : public Component, public Colorable {
 public:
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }

 private:
  Color color_ = Color::White();
};

// Euler angle about z folded into (-180, 180].
inline float SignedZ(const Transform& t) {
  float z = t.localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

}  // namespace eng::animtest
