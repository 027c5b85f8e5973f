/*
 * Builds the home screen in code: camera, backdrop, canvas, title, Play button, settings fan,
 * loading overlay and tap sparkles. The camera comes first because the backdrop, canvas, overlay
 * and particle manager all take it. The controllers are created with empty fields and wired up as
 * their widgets appear, and their Start methods then read those fields, so the wiring has to be
 * finished before Start runs. Button callbacks hold checked references to the settings controller.
 */
#include "game/home/home_scene.h"

#include <algorithm>

#include "engine/anim/particle_presets.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/sprite_while_shown.h"
#include "game/core/base_scene.h"
#include "game/home/home_manager.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_behaviours.h"
#include "game/core/scene_kit.h"
#include "game/home/setting_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/promotion/more_games_wall.h"

namespace nail {
namespace {

// Builds the gear, the four fan buttons and the information panel, and hands each to one
// SettingManager. The layout here is the closed state; SettingManager does the sliding, the
// showing and the hiding.
void BuildSettings(eng::Transform* canvas) {
  eng::GameObject* root = eng::CreateObject("Settings", canvas);
  auto* rt = root->AddComponent<eng::RectTransform>();
  // The root fills the canvas, so the lower-left anchors of its children refer to the canvas
  // corner.
  rt->Stretch();
  auto* sm = root->AddComponent<SettingManager>();
  // Shared by the gear and the four fan buttons, so the closed fan lies exactly on the gear.
  // SettingManager::Start takes these places as the rest positions and measures the open ones from
  // them.
  const eng::Vec2 gear{90, 95};  // from the lower-left corner
  const eng::Vec2 buttonSize{116, 116};
  // The backdrop sits under the fan once it is out.
  auto* backdrop = ui::CreateImage(&root->transform(), "settingBackground",
                                   {.sprite = ui::Sprite("UI/settings/backdrop"),
                                    .pos = {gear.x + 235, gear.y},
                                    .size = {590, 140},
                                    .anchor = ui::kBottomLeft});
  backdrop->type = eng::Image::Type::Sliced;
  // Hidden until the fan opens; OnSettingButtonClick shows it and fades it in from zero alpha.
  backdrop->gameObject().SetActive(false);
  sm->settingBackground = backdrop;
  sm->soundOnSprite = ui::Sprite("UI/settings/sound_on");
  sm->soundOffSprite = ui::Sprite("UI/settings/sound_off");
  sm->musicOnSprite = ui::Sprite("UI/settings/music_on");
  sm->musicOffSprite = ui::Sprite("UI/settings/music_off");
  // The click handlers copy this reference and test it, so a click that arrives after the manager
  // is gone does nothing.
  eng::Ref<SettingManager> ref(sm);
  // The helper captures locals by reference, which is fine because it is used only inside this
  // function. The click handlers outlive the function and therefore capture by value.
  auto fanButton = [&](const char* name, const char* sprite, std::function<void()> click) {
    auto* b = ui::CreateButton(&root->transform(), name,
                               {.sprite = ui::Sprite(sprite),
                                .pos = gear,
                                .size = buttonSize,
                                .onClick = std::move(click),
                                .anchor = ui::kBottomLeft});
    // Starts inactive; the opening slide activates the button and the end of the closing slide
    // deactivates it again.
    b->gameObject().SetActive(false);
    return b;
  };
  // The "on" picture is only a starting value. SettingManager::Start replaces it with the one that
  // matches the stored switch, and the same goes for the sound button.
  sm->musicBtn = fanButton("musicBtn", "UI/settings/music_on", [ref] {
    if (ref) ref->OnMusicButtonClick();
  });
  sm->soundBtn = fanButton("soundBtn", "UI/settings/sound_on", [ref] {
    if (ref) ref->OnSoundButtonClick();
  });
  sm->infoBtn = fanButton("infoBtn", "UI/settings/info", [ref] {
    if (ref) ref->OnInfoButtonClick();
  });
  sm->shareBtn = fanButton("shareBtn", "UI/settings/share", [ref] {
    if (ref) ref->OnShareButtonClick();
  });
  // Created after the fan buttons, as the last child of the root, so it covers them while they
  // rest in the same spot. It is slightly larger too, 124 against 116.
  sm->settingBtn = ui::CreateButton(&root->transform(), "settingBtn",
                                    {.sprite = ui::Sprite("UI/settings/setting"),
                                     .pos = gear,
                                     .size = {124, 124},
                                     .onClick =
                                         [ref] {
                                           if (ref) ref->OnSettingButtonClick();
                                         },
                                     .anchor = ui::kBottomLeft});

  // The information panel over everything else on the canvas.
  eng::GameObject* info = ui::CreatePanel(canvas, "infoPanel");
  // A tinted image without a sprite, far larger than the 600 by 800 card, dims the screen around
  // it.
  ui::CreateImage(&info->transform(), "infoDim", {.size = {2000, 3000}})->SetColor({0.25f, 0.08f, 0.3f, 0.55f});
  // The card gets its picture by path through a component instead of holding a loaded sprite from
  // the start.
  ui::CreateImage(&info->transform(), "infoCard", {.size = {600, 800}})
      ->gameObject()
      .AddComponent<eng::SpriteWhileShown>()
      ->path = "UI/info/panel";
  ui::CreateText(&info->transform(), "infoTitle",
                 {.text = "Nail Salon", .fontSize = 50, .color = ui::kCream, .pos = {0, 318}, .size = {460, 80}});
  ui::CreateText(&info->transform(), "infoText",
                 {.text = "Pick a hand, choose a nail shape and paint every nail with colours, glitter and patterns. "
                          "Add stickers, rings and bracelets, then take a picture for your gallery!\n\n"
                          "Made with love by Tarvin Games.",
                  .fontSize = 30,
                  .color = ui::kInk,
                  .pos = {0, -20},
                  .size = {480, 520}});
  sm->closeInfoBtn = ui::CreateButton(
      &info->transform(), "closeInfoBtn",
      {.sprite = ui::Sprite("UI/common/close"), .pos = {262, 362}, .size = {104, 104}, .onClick = [ref] {
         if (ref) ref->OnCloseInfoPanelButtonClick();
       }});
  // Hidden only after its children are in place. SettingManager shows it again once the grown-ups'
  // gate has been passed.
  info->SetActive(false);
  sm->infoPanel = info;
}

}  // namespace

void BuildHomeScene() {
  eng::Camera* cam = CreateSceneCamera("HomeCamera");
  CreateBackdrop(cam, "HomeBackground", "UI/home/background");

  eng::GameObject* managerObj = eng::CreateObject("HomeManager");
  auto* home = managerObj->AddComponent<HomeManager>();
  // HomeManager::Start searches for this object to log the current screen; without it the logging
  // is skipped.
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();

  eng::Canvas* canvas = ui::CreateCanvas("canvasObj", cam, 10);
  eng::Transform* ct = &canvas->transform();
  ui::CreateImage(ct, "title",
                  {.sprite = ui::Sprite("UI/home/title"), .pos = {0, -250}, .size = {640, 300}, .anchor = ui::kTop});
  auto* play =
      ui::CreateButton(ct, "playBtn", {.sprite = ui::Sprite("UI/home/play"), .pos = {0, -90}, .size = {270, 270}});
  // A slow breathing pulse invites the first tap.
  eng::tween::Scale(play->transform(), 1.07f, 0.9)
      ->SetEase(eng::tween::Ease::InOutSine)
      ->SetLoops(-1, eng::tween::LoopType::Yoyo);
  BuildSettings(ct);
  CreateMoreGamesButton(ct);

  // HomeManager::Start connects the click only if playBtn is set, so a missing assignment here
  // would leave Play without any effect.
  home->canvasObj = &canvas->gameObject();
  home->playBtn = play;
  home->loadingSceneAnimation = CreateLoadingOverlay(cam);

  // Sparkles where a child taps empty space.
  eng::GameObject* sparkleObj = eng::CreateObject("HomeParticles");
  auto* particles =
      sparkleObj->AddComponent<eng::ParticleSystem>(eng::particles::Sparkle(ui::Sprite("Particles/sparkle")));
  particles->SetSortingOrder(50);
  // Shares the manager's object, not the canvas, so hiding the canvas on Play does not deactivate
  // it.
  auto* hpm = managerObj->AddComponent<HomeParticleManager>();
  hpm->homeCamera = cam;
  hpm->particles = particles;
}

}  // namespace nail
