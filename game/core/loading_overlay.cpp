#include "game/core/loading_overlay.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_kit.h"

namespace nail {
namespace {

// Keeps the bottle's little painting loop going while the overlay shows.
class LoadingMotion : public eng::Component {
 public:
  eng::Ref<eng::GameObject> bottle, brush, stars[3], drops[3];

 protected:
  void OnEnable() override {
    using namespace eng::tween;
    if (bottle) Rotate(bottle->transform(), {0, 0, -12}, 0.6)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    if (brush) LocalMoveY(brush->transform(), brush->transform().localPosition().y + 26, 0.45)
                   ->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 3; ++i) {
      if (stars[i]) Scale(stars[i]->transform(), 1.3f, 0.5 + 0.15 * i)->SetEase(Ease::InOutSine)
                        ->SetLoops(-1, LoopType::Yoyo);
      if (drops[i]) {
        auto seq = NewSequence();
        seq->Insert(0.25 * i, Fade(*drops[i], 1, 0.2));
        seq->Insert(0.25 * i, LocalMoveY(drops[i]->transform(), -60, 0.8)->SetRelative()->SetEase(Ease::InQuad));
        seq->Insert(0.25 * i + 0.6, Fade(*drops[i], 0, 0.2));
        seq->SetLoops(-1, LoopType::Restart);
      }
    }
  }
  void OnDisable() override {
    for (auto* g : {bottle.get(), brush.get()})
      if (g) eng::tween::KillTweensOf(g);
  }
};

}  // namespace

eng::GameObject* CreateLoadingOverlay(eng::Camera* camera) {
  eng::Canvas* canvas = ui::CreateCanvas("loadingSceneAnimation", camera, 500);
  eng::Transform* ct = &canvas->transform();
  ui::CreateCover(ct, "loadingBackdrop", ui::Sprite("UI/loading/backdrop"))->raycastTarget = true;
  auto* motion = canvas->gameObject().AddComponent<LoadingMotion>();
  auto* bottle = ui::CreateImage(ct, "loadingBottle", ui::Sprite("UI/loading/bottle"), {-40, 40}, {200, 260});
  bottle->preserveAspect = true;
  bottle->raycastTarget = false;
  auto* brush = ui::CreateImage(ct, "loadingBrush", ui::Sprite("UI/loading/brush"), {90, 150}, {120, 200});
  brush->preserveAspect = true;
  brush->raycastTarget = false;
  motion->bottle = &bottle->gameObject();
  motion->brush = &brush->gameObject();
  const eng::Vec2 starAt[3] = {{-190, 200}, {180, 260}, {160, -40}};
  for (int i = 0; i < 3; ++i) {
    auto* star = ui::CreateImage(ct, "loadingStar" + std::to_string(i), ui::Sprite("UI/loading/star"), starAt[i],
                                 {70, 70});
    star->preserveAspect = true;
    star->raycastTarget = false;
    motion->stars[i] = &star->gameObject();
    auto* drop = ui::CreateImage(ct, "loadingDrop" + std::to_string(i), ui::Sprite("UI/loading/drop"),
                                 {70.0f + 28 * i, 70}, {44, 56});
    drop->preserveAspect = true;
    drop->raycastTarget = false;
    drop->SetAlpha(0);
    motion->drops[i] = &drop->gameObject();
  }
  ui::CreateText(ct, "loadingText", "Loading...", 44, ui::kInk, {0, -190}, {500, 80});
  canvas->gameObject().SetActive(false);
  return &canvas->gameObject();
}

}  // namespace nail
