/*
 * Prepares the home screen and leaves it when Play is tapped. Start clears away the decorators'
 * leftovers, logs the screen and resets the game data before it connects the button. The click
 * swaps the canvas for the loading animation and starts loading the hand chooser.
 */
#include "game/home/home_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/platform/resource_store.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/sound_manager.h"

namespace nail {

void HomeManager::Awake() { eng::Input::SetMultiTouchEnabled(false); }

void HomeManager::Start() {
  // The decorators' camera and background survive scene changes; home has its own.
  if (eng::GameObject* cam = eng::FindWithTag("MainCamera")) eng::Destroy(cam);
  if (eng::GameObject* bg = eng::FindWithTag("Background")) eng::Destroy(bg);
  // Comes after the two destroy calls, since assets they still used could not count as unused
  // before.
  eng::Resources::UnloadUnusedAssets();
  if (auto* base = eng::FindObjectOfType<BaseScene>()) base->AnalyticsLogCurrentScreen("HomeScene", "HomeManager");
  GameData::Instance().InitGameData();
  if (playBtn) {
    playBtn->onClick.AddListener(this, [this] { OnPlayButtonClick(); });
  }
}

void HomeManager::OnPlayButtonClick() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  // Hiding the canvas also takes Play away from a second tap. This component sits on an object of
  // its own, so the loading routine is not hidden with it.
  if (canvasObj) canvasObj->SetActive(false);
  if (loadingSceneAnimation) loadingSceneAnimation->SetActive(true);
  StartRoutine(SceneLoadingManager::LoadAsyncScene("handchooser"));
}

}  // namespace nail
