#include "game/game.h"

#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/resource_store.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/start_scene.h"
#include "game/core/base_scene.h"
#include "game/core/picture_detail.h"
#include "game/core/scene_behaviours.h"
#include "game/core/ui_kit.h"
#include "game/gallery/picture_store.h"
#include "game/unlock/lock_item_manager.h"
#include "game/workshop/workshop_store.h"

namespace nail {

eng::AppIdentity GameIdentity() {
  eng::AppIdentity id;
  id.organisation = "Tarvin";
  id.name = "NailSalon";
  id.title = "Nail Salon";
  id.executable = "nailsalon";
  id.envPrefix = "NAILSALON_";
  id.userAgent = "NailSalon";
  id.logName = "nailsalon";
  return id;
}

void Boot(eng::App& app) {
  UsePictureDetailForScreen();
  eng::SortingLayers::Define({"Background", "Default", "Hand", "TatooLayer", "BraceletLayer", "RingLayer", "Sticker",
                              "Workshop", "UI", "Overlay"});
  eng::Font::SetDefaultPath(eng::Resources::FileOf("Fonts/Comfortaa").string());
  RegisterScenes();
  // A watched advertisement frees the item the child asked for; the screens'
  // base scene only announces it. Connected once for the whole run.
  static eng::Connection unlockRewards = BaseScene::unlockEarned.Connect([] { LockItemManager::UnlockCurrentItem(); });
  // World objects under the pointer (nail buttons, stickers, rings): the
  // topmost 2D collider at the point, as the main camera sees it.
  eng::SetWorldPicker([](eng::Vec2 screen) -> eng::GameObject* {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return nullptr;
    eng::Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint({w.x, w.y});
    return hit ? &hit->gameObject() : nullptr;
  });
  if (app.options().fps) {
    eng::Canvas* overlay = ui::CreateCanvas("DisplayFPS", nullptr, 1000, true);
    overlay->gameObject().AddComponent<DisplayFPS>();
    auto* text = ui::CreateText(&overlay->transform(), "fpsText",
                                {.text = "",
                                 .fontSize = 26,
                                 .color = {0, 0, 0.5f, 1},
                                 .pos = {170, -24},
                                 .size = {340, 48},
                                 .anchor = ui::kTopLeft});
    text->alignment = eng::Text::Align::MiddleLeft;
  }
  // Whatever a crash cut short is put right before the gallery is listed.
  PictureStore::Recover(eng::DataFolder::Path());
  WorkshopStore::Recover();
  eng::SceneManager::LoadScene("start");
}

void Shutdown() {
  // A picture the child kept is on disk before the game goes.
  PictureStore::WaitForPendingWrites();
  // A design the child saved gets its record before the game goes.
  WorkshopStore::WaitForPendingWrites();
}

}  // namespace nail
