#pragma once
// A headless world with a software screen, a main camera (orthographicSize 5
// at z -10) and helpers to drive the pointer frame by frame and read pixels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_factory.h"

namespace uitest {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// A texture painted by `paint(x, y)` with y from the top.
inline eng::SpritePtr MakeSprite(int w, int h, const std::function<eng::Color(int, int)>& paint,
                                 float pixelsPerUnit = 100) {
  auto tex = std::make_shared<eng::Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, paint(x, y));
  tex->Apply();
  return eng::Sprite::Create(tex, {0.5f, 0.5f}, pixelsPerUnit);
}

inline eng::SpritePtr SolidSprite(eng::Color c, int size = 8) {
  return MakeSprite(size, size, [c](int, int) { return c; });
}

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override { UseScreen(730, 1334); }
  void TearDown() override {
    eng::SetWorldPicker(nullptr);
    eng::Input::Reset();
    eng::Graphics::Shutdown();
  }

  // Call before building any UI.
  void UseScreen(int w, int h) {
    ASSERT_TRUE(eng::Graphics::Init(w, h));
    eng::Input::Reset();
    if (!camera) {
      eng::GameObject* go = eng::CreateObject("Main Camera");
      go->SetTag("MainCamera");
      go->transform().SetPosition({0, 0, -10});
      camera = go->AddComponent<eng::Camera>();
      camera->orthographicSize = 5;
      camera->backgroundColor = eng::Color::Black();
    }
  }

  void Frame(eng::Vec2 pointer, bool held) {
    eng::Input::FeedPointer(pointer, held);
    eng::Input::BeginFrame();
    world.Step(1.0 / 60);
  }
  void Tap(eng::Vec2 p) {
    Frame(p, true);
    Frame(p, false);
  }
  // Presses at `from`, moves to `to` in `steps` frames, releases there.
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps, bool release = true) {
    Frame(from, true);
    for (int i = 1; i <= steps; ++i) Frame(from + (to - from) * (static_cast<float>(i) / steps), true);
    if (release) Frame(to, false);
  }

  // Pixel at screen point (x, y) with y up, after RenderFrame.
  eng::Color PixelAt(int x, int y) {
    if (screen_.empty()) screen_ = eng::Graphics::ReadScreen();
    int h = eng::Screen::height(), w = eng::Screen::width();
    const std::uint8_t* p = screen_.data() + (static_cast<size_t>(h - 1 - y) * w + x) * 4;
    return eng::Color::FromRgba8(p[0], p[1], p[2], p[3]);
  }
  void Render() {
    eng::Graphics::RenderFrame();
    screen_.clear();
  }
  // Screen point of a world point seen by the main camera.
  eng::Vec2 ScreenOf(eng::Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
  eng::Vec2 CentreOf(const eng::Component& c) const {
    return ScreenOf(eng::RectOf(c.gameObject()).WorldPointAt({0.5f, 0.5f}));
  }

  eng::World world;
  eng::Camera* camera = nullptr;

 private:
  std::vector<std::uint8_t> screen_;
};

inline bool Near(eng::Color a, eng::Color b, float eps = 0.03f) {
  return std::fabs(a.r - b.r) <= eps && std::fabs(a.g - b.g) <= eps && std::fabs(a.b - b.b) <= eps;
}

}  // namespace uitest
