// The picture scene's layout: the decorated hand on a backdrop, back and
// home at the top, the camera button at the bottom and the gallery button
// beside it; the preview and its question in the middle.
#include "engine/anim/particle_presets.h"
#include "engine/anim/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/gallery/gallery_decor_ui.h"
#include "game/gallery/gallery_manager.h"
#include "game/gallery/gallery_panel.h"
#include "game/hand/hand_guide_animation.h"
#include "game/gallery/screenshot_scene.h"
#include "game/hand/hand.h"
#include "game/hand/hand_template.h"

namespace nail {

namespace {
// The celebration's effects: on the screen, never in the picture (a picture
// taken while sparks still fly shows only the hand and what is on it).
constexpr int kEffectsLayer = 8;
}  // namespace

void BuildScreenshotScene() {
  eng::Camera* cam = nullptr;
  if (eng::GameObject* main = eng::FindWithTag("MainCamera")) cam = main->GetComponent<eng::Camera>();
  if (!cam) {
    cam = CreateSceneCamera("ScreenshotCamera");
    cam->gameObject().SetTag("MainCamera");
  }
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  CreateBackdrop(cam, "background", "Sprites/decor/background/bg3");
  if (!Hand::instance) CreateDecoratedHand();

  // The camera that takes the picture: the same view as the screen's.
  eng::Camera* shot = CreateSceneCamera("ScreenshootCamera");
  shot->depth = -10;
  shot->cullingMask = ~(1u << kEffectsLayer);
  shot->gameObject().SetActive(false);

  eng::Canvas* canvas = ui::CreateCanvas("canvasObj", nullptr, 10, true);
  eng::Transform* ct = &canvas->transform();
  auto* gm = eng::CreateObject("GalleryManager")->AddComponent<GalleryManager>();
  gm->captureCamera = shot;
  gm->backBtn = ui::CreateButton(
      ct, "backBtn",
      {.sprite = ui::Sprite("UI/common/back"), .pos = {95, -95}, .size = {120, 120}, .anchor = ui::kTopLeft});
  gm->homeBtn = ui::CreateButton(
      ct, "homeBtn",
      {.sprite = ui::Sprite("UI/common/home"), .pos = {-95, -95}, .size = {120, 120}, .anchor = ui::kTopRight});
  gm->captureBtn = ui::CreateButton(
      ct, "captureBtn",
      {.sprite = ui::Sprite("UI/common/camera"), .pos = {0, 130}, .size = {160, 160}, .anchor = ui::kBottom});
  gm->galleryBtn = ui::CreateButton(
      ct, "galleryBtn",
      {.sprite = ui::Sprite("UI/common/gallery"), .pos = {-100, 130}, .size = {130, 130}, .anchor = ui::kBottomRight});
  gm->galleryBtn->gameObject().AddComponent<GalleryArtKeeper>();

  // The framed preview and "keep it?".
  eng::Image* frame =
      ui::CreateImage(ct, "takenPic", {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, 60}, .size = {600, 820}});
  frame->type = eng::Image::Type::Sliced;
  frame->raycastTarget = false;
  eng::RawImage* photo = nullptr;
  {
    eng::GameObject* g = eng::CreateObject("photo", &frame->transform());
    auto* rt = g->AddComponent<eng::RectTransform>();
    rt->SetSizeDelta({540, 753});
    photo = g->AddComponent<eng::RawImage>();
    photo->raycastTarget = false;
  }
  gm->takenPic = &frame->gameObject();
  gm->takenPicImage = photo;
  gm->galleryImageMask = ui::Sprite("UI/gallery/picture_mask");
  frame->gameObject().SetActive(false);
  eng::Image* ask = ui::CreateImage(
      ct, "captureImagePanel",
      {.sprite = ui::Sprite("UI/decorator/dialog"), .pos = {0, 190}, .size = {520, 320}, .anchor = ui::kBottom});
  ask->type = eng::Image::Type::Sliced;
  ui::CreateText(&ask->transform(), "askText",
                 {.text = "Keep this picture?", .fontSize = 36, .color = ui::kInk, .size = {460, 70}});
  gm->yesBtn = ui::CreateButton(&ask->transform(), "yesBtn",
                                {.sprite = ui::Sprite("UI/decorator/yes"), .pos = {-90, -90}, .size = {110, 110}});
  gm->noBtn = ui::CreateButton(&ask->transform(), "noBtn",
                               {.sprite = ui::Sprite("UI/decorator/no"), .pos = {90, -90}, .size = {110, 110}});
  gm->captureImagePanel = &ask->gameObject();
  ask->gameObject().SetActive(false);

  // The flash covers everything, then fades.
  eng::GameObject* flash = ui::CreatePanel(ct, "flash");
  auto* white = flash->AddComponent<eng::Image>();
  white->raycastTarget = false;
  flash->SetActive(false);
  gm->flash = flash;

  std::vector<eng::SpritePtr> sparks = {ui::Sprite("Particles/dot"), ui::Sprite("Particles/sparkle"),
                                        ui::Sprite("Particles/heart_white")};
  eng::GameObject* fx = eng::CreateObject("fireworks");
  fx->SetLayer(kEffectsLayer);
  fx->transform().SetPosition({0, 2.5f, 0});
  eng::ParticleSettings fw = eng::particles::Fireworks(sparks, 2.0f);
  fw.playOnAwake = false;
  // Bursts all through the celebration (it stops them after five seconds),
  // spread over the whole picture, a few more sparks each.
  fw.looping = true;
  fw.bursts = {{0, 40, 3, 0.6f}};
  fw.burstSpread = 4.0f;
  fw.maxParticles = 600;
  auto* ps = fx->AddComponent<eng::ParticleSystem>(fw);
  ps->SetSortingLayerName("Overlay");
  gm->fireworks = fx;
  gm->loadingAnimation = CreateLoadingOverlay(cam, kDecoratingLoadingName);
  auto* ui = gm->gameObject().AddComponent<GalleryDecorUIManager>();
  ui->backBtn = gm->backBtn;
  ui->homeBtn = gm->homeBtn;
  ui->galleryBtn = gm->galleryBtn;
  ui->captureBtn = gm->captureBtn;
  ui->canvas = &canvas->gameObject();
  ui->handGuidePf = [](eng::Transform* parent) { return CreateHandGuide(parent); };
}

}  // namespace nail
