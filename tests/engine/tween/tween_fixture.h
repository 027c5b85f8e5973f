#pragma once
// A world driven by hand at a fixed 60 frames a second, and the small
// doubles the tween tests share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/colorable.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace eng::testing {

constexpr double kStep = 1.0 / 60;

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }
  // Whole frames only: 0.5 s is exactly 30 of them.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
  GameObject* Make(const std::string& name, Vec3 at = {}) {
    GameObject* go = CreateObject(name);
    go->transform().SetPosition(at);
    return go;
  }
  Transform& T(GameObject* go) { return go->transform(); }
  float X(GameObject* go) { return go->transform().position().x; }

  World world;
};

// Something with a tint, as sprites and UI images are.
class Tint : public Component, public Colorable {
 public:
  eng::Color color() const override { return color_; }
  void SetColor(eng::Color c) override { color_ = c; }

 private:
  eng::Color color_ = eng::Color::White();
};

// Writes "late <frame>" in LateUpdate, so tests can place tween callbacks
// within the frame.
class FrameRecorder : public Component {
 public:
  explicit FrameRecorder(std::vector<std::string>* log) : log_(log) {}

 protected:
  void LateUpdate() override {
    if (World* w = World::current()) log_->push_back("late " + std::to_string(w->time().frameCount));
  }

 private:
  std::vector<std::string>* log_;
};

inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
  if (NearlyEqual(actual, expected, eps)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Angles compared round the circle: 360 is 0.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float eps = 1e-2f) {
  float d = std::fmod(std::fabs(actual - expected), 360.0f);
  if (std::min(d, 360.0f - d) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " deg is not " << expected << " deg";
}

}  // namespace eng::testing
