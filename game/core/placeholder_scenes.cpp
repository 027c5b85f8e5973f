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
#include "game/core/ui_kit.h"

namespace nail {
namespace {

// Walks on from a stand-in screen: hides its UI, shows the loading animation
// and loads the target.
class PlaceholderFlow : public eng::Component {
 public:
  eng::Ref<eng::GameObject> canvasObj, loading;
  void Go(const std::string& scene) {
    if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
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
    {"handchooser", "Pick a hand", "homeBtn", "home", "nailchooser"},
    {"nailchooser", "Pick a nail shape", "backBtn", "handchooser", "naildecorator"},
    {"naildecorator", "Paint the nails", "backBtn", "nailchooser", "handdecorator"},
    {"handdecorator", "Rings and bracelets", "backBtn", "naildecorator", "screenshot"},
    {"screenshot", "Say cheese!", "backBtn", "handdecorator", "home"},
};

void BuildPlaceholder(const Placeholder& p) {
  eng::GameObject* camObj = eng::CreateObject("SceneCamera");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->orthographicSize = 6.67f;
  cam->backgroundColor = eng::Color::FromRgba8(255, 232, 243);
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();

  eng::Canvas* canvas = ui::CreateCanvas("canvasObj", cam, 10);
  eng::Transform* ct = &canvas->transform();
  ui::CreateCover(ct, "background", ui::Sprite("UI/loading/backdrop"));
  ui::CreateText(ct, "sceneName", p.title, 64, ui::kInk, {0, 120}, {660, 140});
  ui::CreateText(ct, "comingSoon", std::string("(") + p.scene + ")", 30, ui::kInk, {0, 40}, {660, 60});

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
  for (const Placeholder& p : kPlaceholders) eng::SceneManager::Register(p.scene, [&p] { BuildPlaceholder(p); });
}

}  // namespace nail
