#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/base_scene.h"
#include "game/core/home_scene.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/hand/hand.h"
#include "game/paint/paint_manager.h"
#include "game/decorator/picker_panel.h"
#include "game/decorator/populate_pickers.h"
#include "game/unlock/lock_item_manager.h"
#include "game/paint/pigmentor.h"
#include "engine/core/world.h"
#include "game/hand/hand_layout.h"
#include "game/hand/hand_template.h"
#include "game/choosers/choosers.h"

namespace nail {
namespace {

// Walks on from a stand-in screen: hides its UI, shows the loading animation
// and loads the target.
class PlaceholderFlow : public eng::Component {
 public:
  eng::Ref<eng::GameObject> canvasObj, loading;
  void Go(const std::string& scene) {
    if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
    // Starting over (a new shape, or home) starts with a new hand.
    if ((scene == "nailchooser" || scene == "home") && Hand::instance) eng::Destroy(&Hand::instance->gameObject());
    // From the decorator the hand first zooms out, then goes on by itself.
    if (scene == "handdecorator" && Hand::instance && !Hand::instance->isFullHand() &&
        eng::SceneManager::GetActiveScene() && eng::SceneManager::GetActiveScene()->name() == "naildecorator") {
      if (Hand::instance->isMoving()) return;
      if (canvasObj) canvasObj->SetActive(false);
      Hand::instance->ShowFullHand(false, loading.get());
      return;
    }
    if (canvasObj) canvasObj->SetActive(false);
    if (loading) loading->SetActive(true);
    StartRoutine(SceneLoadingManager::LoadAsyncScene(scene));
  }
};

struct Placeholder {
  const char* scene;
  const char* title;
  const char* backName;
  const char* back;
  const char* next;
};

const Placeholder kPlaceholders[] = {
    {"naildecorator", "Paint the nails", "backBtn", "nailchooser", "handdecorator"},
    {"handdecorator", "Rings and bracelets", "backBtn", "naildecorator", "screenshot"},
    {"screenshot", "Say cheese!", "backBtn", "handdecorator", "home"},
};

// The decorator's stand-in already has the real hand: tap a nail to zoom
// onto that finger, the hand button to see the whole hand again.
void AddHand(eng::Transform* canvas) {
  if (!Hand::instance) CreateDecoratedHand();
  // One paint manager for the five nail canvases, with a few colours and an
  // eraser so the nails can be painted before the pickers exist.
  auto* pm = eng::CreateObject("PaintManager")->AddComponent<PaintManager>();
  for (Pigmentor* p : eng::FindObjectsOfType<Pigmentor>()) pm->pigmentors.push_back(p);
  // The item picker, opened by four tool buttons, and an eraser.
  LockItemManager::InitLockedItems();
  EnsureUnlockPanelCanvas();
  // Made after the tool buttons (below), so the open panel covers them.
  auto* pickerHolder = &pm->gameObject();
  struct Tool {
    const char* name;
    const char* icon;
  };
  const Tool tools[] = {{"ColorBtn", "Sprites/paint/color/1_hong6"},
                        {"EmulsionBtn", "Sprites/paint/emulsion/26"},
                        {"PatternBtn", "Sprites/paint/pattern/thumb/1"},
                        {"StickerBtn", "Sprites/paint/sticker/1"}};
  for (int i = 0; i < 4; ++i) {
    std::string name = tools[i].name;
    ui::CreateButton(canvas, name, ui::Sprite(tools[i].icon), {-210.0f + 105.0f * static_cast<float>(i), 250},
                     {i == 3 ? 100.0f : 60.0f, i == 3 ? 100.0f : 134.0f}, [name] {
                       if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
                       if (PopulatePickers::instance) PopulatePickers::instance->PopulateGrid(name);
                     }, ui::kBottom);
  }
  ui::CreateButton(canvas, "EaserBtn", ui::Sprite("Sprites/paint/color/7_den1"), {210, 250}, {60, 134}, [] {
    if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
    if (PaintManager::instance) PaintManager::instance->SetClearPaint();
  }, ui::kBottom);
  CreateItemPicker(canvas, pickerHolder);
  auto* show = ui::CreateButton(canvas, "showHandBtn", ui::Sprite("UI/common/hand"), {95, 95}, {130, 130}, [] {
    if (Hand::instance && !Hand::instance->isMoving()) Hand::instance->ShowFullHand(Finger::Config{}, true, false);
  }, ui::kBottomLeft);
  (void)show;
}

void BuildPlaceholder(const Placeholder& p) {
  const bool decorator = p.scene == std::string("naildecorator");
  eng::GameObject* camObj = eng::CreateObject("SceneCamera");
  if (decorator) camObj->SetTag("MainCamera");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->orthographicSize = 6.67f;
  cam->backgroundColor = eng::Color::FromRgba8(255, 232, 243);
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();

  eng::Canvas* canvas = ui::CreateCanvas("canvasObj", decorator ? nullptr : cam, 10, decorator);
  eng::Transform* ct = &canvas->transform();
  if (decorator) {
    canvas->gameObject().SetTag("MainCanvas");
    CreateBackdrop(cam, "background", "Sprites/nail/background/bg1");
    ui::CreateText(ct, "sceneName", p.title, 54, ui::kInk, {0, -200}, {660, 90}, ui::kTop);
    AddHand(ct);
  } else {
    ui::CreateCover(ct, "background", ui::Sprite("UI/loading/backdrop"));
    ui::CreateText(ct, "sceneName", p.title, 64, ui::kInk, {0, 120}, {660, 140});
    ui::CreateText(ct, "comingSoon", std::string("(") + p.scene + ")", 30, ui::kInk, {0, 40}, {660, 60});
  }

  auto* flow = eng::CreateObject("PlaceholderFlow")->AddComponent<PlaceholderFlow>();
  flow->canvasObj = &canvas->gameObject();
  flow->loading = CreateLoadingOverlay(cam);
  eng::Ref<PlaceholderFlow> ref(flow);
  std::string back = p.back, next = p.next;
  ui::CreateButton(ct, p.backName, ui::Sprite(p.back == std::string("home") ? "UI/common/home" : "UI/common/back"),
                   {95, -95}, {130, 130}, [ref, back] {
                     if (ref) ref->Go(back);
                   }, ui::kTopLeft);
  ui::CreateButton(ct, "nextBtn", ui::Sprite(next == "home" ? "UI/common/home" : "UI/common/next"), {-95, 95},
                   {150, 150}, [ref, next] {
                     if (ref) ref->Go(next);
                   }, ui::kBottomRight);
}

}  // namespace

void RegisterPlaceholderScenes() {
  eng::SceneManager::Register("handchooser", BuildHandChooserScene);
  eng::SceneManager::Register("nailchooser", BuildNailChooserScene);
  for (const Placeholder& p : kPlaceholders) eng::SceneManager::Register(p.scene, [&p] { BuildPlaceholder(p); });
}

}  // namespace nail
