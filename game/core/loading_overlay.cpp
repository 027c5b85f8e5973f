#include "game/core/loading_overlay.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_while_shown.h"
#include "engine/ui/text.h"
#include "game/core/ui_kit.h"

namespace nail {
namespace {

// The bottle tips, its brush paints three drops that fall, and the stars
// twinkle: one 2 s loop, offsets from where each part is laid out (canvas units).
eng::SkeletonDataPtr LoadingSkeleton() {
  using eng::Interp;
  eng::SkeletonBuilder b;
  for (const char* bone : {"loadingBottle", "loadingBrush", "loadingDrop0", "loadingDrop1", "loadingDrop2",
                           "loadingStar0", "loadingStar1", "loadingStar2"})
    b.Bone(bone);
  b.Animation("loading", 2.0f)
      .Rotate("loadingBottle", {{0, 0}, {0.5f, -12, Interp::Smooth}, {1.5f, -12}, {2, 0, Interp::Smooth}})
      .Move("loadingBrush", {{0, {0, 0, 0}},
                             {0.5f, {0, 26, 0}, Interp::Smooth},
                             {1, {0, 0, 0}, Interp::Smooth},
                             {1.5f, {0, 26, 0}, Interp::Smooth},
                             {2, {0, 0, 0}, Interp::Smooth}});
  for (int i = 0; i < 3; ++i) {
    const std::string drop = "loadingDrop" + std::to_string(i), star = "loadingStar" + std::to_string(i);
    const float t0 = 0.4f + 0.3f * i;
    b.Move(drop, {{t0, {0, 0, 0}}, {t0 + 0.8f, {0, -70, 0}, Interp::Smooth}})
        .Fade(drop, {{0, 0}, {t0, 0}, {t0 + 0.15f, 1}, {t0 + 0.6f, 1}, {t0 + 0.8f, 0}})
        .Scale(star,
               {{0, {1, 1, 1}}, {0.5f + 0.3f * i, {1.3f, 1.3f, 1}, Interp::Smooth}, {2, {1, 1, 1}, Interp::Smooth}});
  }
  return b.Build();
}

// Starts the loop each time the overlay shows.
class LoadingMotion : public eng::Component {
 protected:
  void OnEnable() override {
    if (auto* anim = gameObject().GetComponent<eng::SkeletonAnimation>())
      anim->state().SetAnimation(0, "loading", true);
  }
};

}  // namespace

eng::GameObject* CreateLoadingOverlay(eng::Camera* camera, const std::string& name) {
  eng::Canvas* canvas = ui::CreateCanvas(name, camera, 500);
  // Above every world layer, so nothing of the screen being left or the
  // one being built (the hand, its nails) shows through while it loads.
  canvas->sortingLayerName = "Overlay";
  eng::Transform* ct = &canvas->transform();
  // The cover is laid out from its picture, then holds it only while shown.
  eng::Image* backdrop = ui::CreateCover(ct, "loadingBackdrop", ui::Sprite("UI/loading/backdrop"));
  backdrop->raycastTarget = true;
  backdrop->gameObject().AddComponent<eng::SpriteWhileShown>()->path = "UI/loading/backdrop";
  canvas->gameObject().AddComponent<eng::SkeletonAnimation>(LoadingSkeleton());
  canvas->gameObject().AddComponent<LoadingMotion>();
  auto* bottle = ui::CreateImage(ct, "loadingBottle",
                                 {.sprite = ui::Sprite("UI/loading/bottle"), .pos = {-40, 40}, .size = {200, 260}});
  bottle->preserveAspect = true;
  bottle->raycastTarget = false;
  auto* brush = ui::CreateImage(ct, "loadingBrush",
                                {.sprite = ui::Sprite("UI/loading/brush"), .pos = {90, 150}, .size = {120, 200}});
  brush->preserveAspect = true;
  brush->raycastTarget = false;
  const eng::Vec2 starAt[3] = {{-190, 200}, {180, 260}, {160, -40}};
  for (int i = 0; i < 3; ++i) {
    auto* star = ui::CreateImage(ct, "loadingStar" + std::to_string(i),
                                 {.sprite = ui::Sprite("UI/loading/star"), .pos = starAt[i], .size = {70, 70}});
    star->preserveAspect = true;
    star->raycastTarget = false;
    auto* drop =
        ui::CreateImage(ct, "loadingDrop" + std::to_string(i),
                        {.sprite = ui::Sprite("UI/loading/drop"), .pos = {70.0f + 28 * i, 70}, .size = {44, 56}});
    drop->preserveAspect = true;
    drop->raycastTarget = false;
  }
  ui::CreateText(ct, "loadingText",
                 {.text = "Loading...", .fontSize = 44, .color = ui::kInk, .pos = {0, -190}, .size = {500, 80}});
  canvas->gameObject().SetActive(false);
  return &canvas->gameObject();
}

}  // namespace nail
