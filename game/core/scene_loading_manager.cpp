/*
 * Waits half a second, starts the loading sound, waits another second, then loads the scene and
 * polls once per frame until it is done.
 */
#include "game/core/scene_loading_manager.h"

#include "engine/core/scene.h"
#include "game/core/sound_manager.h"

namespace nail::SceneLoadingManager {

// The name is taken by value because the routine reads it after its waits, when a caller's string
// may be gone.
eng::Routine LoadAsyncScene(std::string sceneName) {
  co_await eng::WaitSeconds(0.5);
  if (SoundManager::instance) SoundManager::instance->PlayLoadingSound();
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  std::string previous = active ? active->name() : "";
  co_await eng::WaitSeconds(1.0);
  eng::AsyncOperationPtr op = eng::SceneManager::LoadSceneAsync(sceneName, eng::LoadSceneMode::Single);
  while (op && !op->isDone()) {
    co_await eng::NextFrame();
    if (SoundManager::instance) SoundManager::instance->StopLoadingSound();
  }
  if (!previous.empty() && eng::SceneManager::GetSceneByName(previous)) eng::SceneManager::UnloadSceneAsync(previous);
  if (SoundManager::instance) SoundManager::instance->StopLoadingSound();
}

eng::Routine LoadNailDecoratorFromHandDecorator() { return LoadAsyncScene("naildecorator"); }

}  // namespace nail::SceneLoadingManager
