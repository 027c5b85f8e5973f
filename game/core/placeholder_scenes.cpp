#include <string>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/choosers/choosers.h"
#include "game/core/base_scene.h"
#include "game/core/home_scene.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_kit.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/decorator/decorator_scenes.h"
#include "game/handdecor/hand_decorator_scenes.h"
#include "game/hand/hand.h"

namespace nail {
namespace {

// Walks on from a stand-in screen: hides its UI, shows the loading animation
// and loads the target.
class PlaceholderFlow : public eng::Component {
 public:
  // Both are set by BuildPlaceholder after the component is created; Go tests each before using
  // it.
  eng::Ref<eng::GameObject> canvasObj, loading;
  void Go(const std::string& scene) {
    if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
    // Home starts over with a new hand.
    if (scene == "home" && Hand::instance) eng::Destroy(&Hand::instance->gameObject());
    if (canvasObj) canvasObj->SetActive(false);
    if (loading) loading->SetActive(true);
    StartRoutine(SceneLoadingManager::LoadAsyncScene(scene));
  }
};

// One row per screen: scene is the name it is registered under, back and next are scene names
// handed to Go. None may be null, since back and next are copied into std::string.
struct Placeholder {
  const char* scene;
  const char* title;
  const char* back;
  const char* next;
};

// The screens still to be built; the surviving hand shows on them.
const Placeholder kPlaceholders[] = {
    {"screenshot", "Say cheese!", "handdecorator", "home"},
};

void BuildPlaceholder(const Placeholder& p) {
  // The decorator's camera lives on into these screens.
  eng::Camera* cam = nullptr;
  // cam stays null both when nothing carries the tag and when the tagged object has no Camera;
  // either way the next line makes a new one.
  if (eng::GameObject* main = eng::FindWithTag("MainCamera")) cam = main->GetComponent<eng::Camera>();
  if (!cam) cam = CreateSceneCamera("SceneCamera");
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  CreateBackdrop(cam, "background", "UI/loading/backdrop");

  eng::Canvas* canvas = ui::CreateCanvas("canvasObj", cam, 10);
  eng::Transform* ct = &canvas->transform();
  ui::CreateText(ct, "sceneName", p.title, 60, ui::kInk, {0, -210}, {660, 100}, ui::kTop);
  ui::CreateText(ct, "comingSoon", "(coming soon)", 30, ui::kInk, {0, -280}, {660, 60}, ui::kTop);

  auto* flow = eng::CreateObject("PlaceholderFlow")->AddComponent<PlaceholderFlow>();
  flow->canvasObj = &canvas->gameObject();
  // The overlay comes back inactive and stays so until Go switches it on.
  flow->loading = CreateLoadingOverlay(cam);
  eng::Ref<PlaceholderFlow> ref(flow);
  // Each button's callback takes its own copy of its target name, and next also decides below
  // whether the button shows the home or the next picture.
  std::string back = p.back, next = p.next;
  ui::CreateButton(ct, "backBtn", ui::Sprite("UI/common/back"), {95, -95}, {130, 130}, [ref, back] {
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
  eng::SceneManager::Register("naildecorator", BuildNailDecoratorScene);
  eng::SceneManager::Register("handdecorator", BuildHandDecoratorScene);
  // Capturing the row by reference is sound because kPlaceholders is a static array: the builders
  // run long after this loop has ended.
  for (const Placeholder& p : kPlaceholders) eng::SceneManager::Register(p.scene, [&p] { BuildPlaceholder(p); });
}

}  // namespace nail
