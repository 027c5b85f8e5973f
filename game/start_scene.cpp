/*
 * Fills the table of scenes and builds the first one. RegisterScenes ties names to build functions
 * and has to run before a scene is loaded by name. BuildStartScene creates the camera, the
 * managers and a Loader, which makes the ads and analytics managers in Awake and moves on to the
 * home scene in Start.
 */
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/start_scene.h"
#include "game/home/home_scene.h"
#include "game/choosers/choosers.h"
#include "game/decorator/decorator_scenes.h"
#include "game/gallery/screenshot_scene.h"
#include "game/handdecor/hand_decorator_scenes.h"
#include "game/minigames/bottleflip/bottle_flip_scenes.h"
#include "game/minigames/flying/game_controller.h"
#include "game/minigames/memory/memory_scene_manager.h"
#include "game/minigames/puzzle/puzzle_game_manager.h"
#include "game/loader.h"
#include "game/promotion/download_zip_resource.h"
#include "game/core/scene_behaviours.h"
#include "game/core/sound_manager.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_manager.h"

namespace nail {

// The instance tests keep a second visit to the start scene from making another manager while the
// first still exists. An empty factory is skipped without a message.
void Loader::Awake() {
  if (!AdsManager::instance && adsManager) eng::Instantiate(adsManager);
  if (!AnalyticsManager::instance && analyticsManager) eng::Instantiate(analyticsManager);
}

void Loader::Start() {
  // With openHome off the game stays in the start scene, while the managers are still made in
  // Awake.
  if (openHome) eng::SceneManager::LoadSceneAsync("home");
}

void BuildStartScene() {
  eng::GameObject* cam = eng::CreateObject("StartCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color::FromRgba8(255, 228, 240);
  SoundManager::Create();
  DownloadZipResource::Create();
  eng::CreateObject("GameManager")->AddComponent<GameManager>();
  auto* loader = eng::CreateObject("Loader")->AddComponent<Loader>();
  // Loader::Awake skips a manager whose factory is empty, so both must be set before it runs. The
  // parent argument is ignored; Create decides where the manager goes.
  loader->adsManager = [](eng::Transform*) { return AdsManager::Create(); };
  loader->analyticsManager = [](eng::Transform*) { return AnalyticsManager::Create(); };
}

// The names are the keys other code loads by, such as "home" in Loader::Start, so renaming one
// means changing its callers too. The mini games are added through their own functions.
void RegisterScenes() {
  eng::SceneManager::Register("start", BuildStartScene);
  eng::SceneManager::Register("home", BuildHomeScene);
  eng::SceneManager::Register("handchooser", BuildHandChooserScene);
  eng::SceneManager::Register("nailchooser", BuildNailChooserScene);
  eng::SceneManager::Register("naildecorator", BuildNailDecoratorScene);
  eng::SceneManager::Register("handdecorator", BuildHandDecoratorScene);
  eng::SceneManager::Register("screenshot", BuildScreenshotScene);
  RegisterBottleFlipScenes();
  RegisterMemoryGame();
  RegisterPuzzleGame();
  RegisterFlyingGame();
}

}  // namespace nail
