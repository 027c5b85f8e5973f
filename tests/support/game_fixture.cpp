/*
 * Runs the game inside the test process and moves it on only by explicit frames. Boot builds the
 * app the other methods work on; pointer input is fed between frames, and waiting is counted in
 * frames at 60 to the second, not by the clock.
 */
#include "support/game_fixture.h"

#include <algorithm>
#include <random>

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "game/core/game_data.h"
#include "game/game.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"

namespace test {

std::filesystem::path MakeTempDir(const std::string& prefix) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

void GameFixture::Boot(int width, int height, bool freshData) {
  // The old app goes first, before its data folder is removed and the shared game data, data
  // folder and input states are reset beneath it.
  app.reset();
  // With freshData false an existing folder is kept, so the restarted game finds the files of the
  // run before.
  if (freshData || dataDir.empty()) {
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    dataDir = MakeTempDir("nailsalon-test");
  }
  nail::GameData::ResetForTesting();
  eng::DataFolder::ResetForTesting();
  eng::Input::Reset();
  eng::AppOptions o;
  o.headless = true;
  o.screenWidth = width;
  o.screenHeight = height;
  o.dataDir = dataDir.string();
  o.seed = 7;
  o.logLevel = "warn";
  o.render = drawFrames;
  app = std::make_unique<eng::App>(o);
  app->onBoot = [this] { nail::Boot(*app); };
  ASSERT_TRUE(app->Start(nullptr));
}

void GameFixture::TearDown() {
  app.reset();
  if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
}

void GameFixture::Tap(const std::string& target) {
  std::string why;
  auto p = app->ResolveTarget(target, why);
  ASSERT_TRUE(p) << why;
  // Press and release each get a frame of their own, so the game can see the pointer down before
  // it goes up.
  eng::Input::FeedPointer(*p, true);
  Frames(1);
  eng::Input::FeedPointer(*p, false);
  Frames(1);
}

float GameFixture::LowestAlphaAfterTouch(eng::GameObject& item, int frames) {
  auto* sr = item.GetComponent<eng::SpriteRenderer>();
  // -1 lies below any real alpha and tells the caller that nothing could be measured.
  if (!sr || !eng::Camera::main()) return -1;
  const eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(item.transform().position());
  eng::Input::FeedPointer({s.x, s.y}, true);
  float lowest = sr->color().a;
  for (int i = 0; i < frames; ++i) {
    Frames(1);
    // The touch is held for two frames; the remaining ones only watch the alpha.
    if (i == 1) eng::Input::FeedPointer({s.x, s.y}, false);
    lowest = std::min(lowest, sr->color().a);
  }
  return lowest;
}

std::string GameFixture::ActiveScene() const {
  eng::Scene* s = eng::SceneManager::GetActiveScene();
  return s ? s->name() : "";
}

bool GameFixture::WaitForScene(const std::string& name, double seconds) {
  // The default 5 seconds make 300 frames. The check after the loop catches a scene that opens in
  // the last one.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (ActiveScene() == name) return true;
    Frames(1);
  }
  return ActiveScene() == name;
}

bool GameFixture::OpenFromHome(const std::string& scene, double settle) {
  if (!WaitForScene("home")) return false;
  Frames(2);
  eng::SceneManager::LoadSceneAsync(scene);
  if (!WaitForScene(scene)) return false;
  Seconds(settle);
  return true;
}

void GameFixture::Focus(nail::Finger::Type f) {
  nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(f));
  Seconds(3.0);
}

}  // namespace test
