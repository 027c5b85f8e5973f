/*
 * Handles the passage between a decorating screen and a mini-game scene loaded over it.
 * UnlockManager::LoadMiniGame switches off the screen's roots, shrinks the hand and calls
 * HideCameraUnderneath; Return undoes all of that. The camera is remembered in a function-local
 * static between the two calls, while the pending item type in the preferences decides which
 * interface comes back.
 */
#include "game/unlock/mini_game.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resource_store.h"
#include "game/core/base_scene.h"
#include "game/core/enums.h"
#include "game/core/sound_manager.h"
#include "game/unlock/lock_item_manager.h"

namespace nail::mini_game {

namespace {

bool PendingIsWorkshopItem() {
  ItemType type{};
  const std::string name = eng::Preferences::GetString(LockItemManager::ITEM_TO_UNLOCK_TYPE_KEY, "");
  // A missing or unknown type counts as not a workshop item, so Return then takes the ordinary
  // decorator path.
  if (!ItemTypeFromString(name, type)) return false;
  return type == ItemType::WorkshopColor || type == ItemType::WorkshopSticker || type == ItemType::WorkshopNail;
}

}  // namespace

void Begin() {
  if (SoundManager::instance) SoundManager::instance->StopMusicSound();
}

void Won() { LockItemManager::UnlockCurrentItem(); }

void Replay(const std::string& sceneName) {
  if (BaseScene* base = eng::FindObjectOfType<BaseScene>()) {
    base->ShowInterstitial(false, false, sceneName);
    return;
  }
  eng::SceneManager::UnloadSceneAsync(sceneName);
  eng::SceneManager::LoadSceneAsync(sceneName, eng::LoadSceneMode::Additive);
}

namespace {
eng::Ref<eng::GameObject>& CameraUnderneath() {
  static eng::Ref<eng::GameObject> camera;
  return camera;
}
}  // namespace

void HideCameraUnderneath() {
  if (eng::GameObject* cam = eng::FindWithTag("MainCamera")) {
    cam->SetActive(false);
    // Remembered because Return switches on this very object and doesn't search for the tag again.
    CameraUnderneath() = cam;
  }
}

void Return(const std::string& sceneName) {
  if (SoundManager::instance) SoundManager::instance->PlayMusicSound();
  if (eng::GameObject* cam = CameraUnderneath().get()) cam->SetActive(true);
  // Forgotten once restored, so a second Return without a new hide leaves the camera alone.
  CameraUnderneath() = nullptr;
  eng::SceneManager::UnloadSceneAsync(sceneName);
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  if (eng::GameObject* hand = eng::FindWithTag("Hand")) {
    // LoadMiniGame set the scale to zero, so the size has to be chosen again here: full in
    // "naildecorator", 0.135 in other scenes.
    const bool decorator = active && active->name() == "naildecorator";
    hand->transform().SetLocalScale(decorator ? eng::Vec3{1, 1, 1} : eng::Vec3{0.135f, 0.135f, 1});
  }
  if (active) {
    eng::GameObject* workshop = nullptr;
    eng::GameObject* uiCanvas = nullptr;
    for (eng::GameObject* root : active->GetRootGameObjects()) {
      const std::string& n = root->name();
      if (n == "Workshop") workshop = root;
      if (n == "UICanvas") uiCanvas = root;
      // These three stay as they are; Workshop may still be switched on below.
      if (n == "LoadingSceneVexel" || n == "Workshop" || n == "ScreenshootCamera") continue;
      root->SetActive(true);
    }
    // Has to follow the loop, which has just switched UICanvas on; for a workshop item it goes off
    // again and Workshop takes its place.
    if (PendingIsWorkshopItem()) {
      if (workshop) workshop->SetActive(true);
      if (uiCanvas) uiCanvas->SetActive(false);
    }
  }
  eng::Resources::UnloadUnusedAssets();
}

}  // namespace nail::mini_game
