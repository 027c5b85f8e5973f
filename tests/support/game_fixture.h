#pragma once
// Boots the whole game headless in a fresh data folder with a fixed seed and
// drives it the way a play script does.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "game/core/enums.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace test {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override { Boot(730, 1334); }
  void TearDown() override;
  // (Re)starts the game; keeps the data folder unless fresh.
  void Boot(int width, int height, bool freshData = true);
  void Frames(int n) { app->Frames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Presses and releases on a play-script target (@name, #tag, X,Y).
  void Tap(const std::string& target);
  // Taps a placed world item (a sticker, a ring) and watches its alpha for
  // `frames` frames; returns the lowest it went.
  float LowestAlphaAfterTouch(eng::GameObject& item, int frames = 40);
  std::string ActiveScene() const;
  // Runs frames until the active scene is `name` or `seconds` pass.
  bool WaitForScene(const std::string& name, double seconds = 5);
  // From the start of a run straight into `scene` (past home, which resets
  // the choices when it starts), then `settle` seconds more. False if the
  // scene did not open.
  bool OpenFromHome(const std::string& scene, double settle = 0);
  // Zooms the hand onto finger `f` and lets the zoom finish (3 s).
  void Focus(nail::Finger::Type f);

  // Frames run without drawing unless a test reads what is drawn: set
  // before Boot (in the constructor) to draw every frame.
  bool drawFrames = false;
  std::unique_ptr<eng::App> app;
  std::filesystem::path dataDir;
};

// The same, drawing every frame: for tests that read the screen.
class ScreenReadingFixture : public GameFixture {
 protected:
  ScreenReadingFixture() { drawFrames = true; }
};

// A unique empty folder under the system's temp folder.
std::filesystem::path MakeTempDir(const std::string& prefix);

}  // namespace test
