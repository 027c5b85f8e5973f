/*
 * Plays a pointing hint that the preferences allow once per identity. Callers place the guide and
 * fill in its identity, distances and direction, then call StartAnimation, which reads those
 * fields at that moment. The guide destroys itself when its loops end or when the pointer is
 * pressed.
 */
#include "game/hand/hand_guide_animation.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_space.h"
#include "game/core/ui_kit.h"

namespace nail {

void HandGuideAnimation::Awake() {
  scaleX = eng::ReferenceToScreenX(1);
  scaleY = eng::ReferenceToScreenY(1);
}

void HandGuideAnimation::Start() {
  if (startOnLoad) StartAnimation();
}

void HandGuideAnimation::Update() {
  if (eng::Input::GetPointer()) eng::Destroy(&gameObject());
}

void HandGuideAnimation::StartAnimation() {
  const std::string key = MarkKey(identity);
  // A hint already marked is hidden, not destroyed, so the caller's pointer stays usable after
  // this call.
  if (eng::Preferences::GetInt(key, 0) != 0) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  // A half turn about the vertical axis mirrors the picture to match the rightward move below.
  if (!isLeft) transform().SetEulerAngles({0, 180, 0});
  const float dx = moveX * scaleX, dy = moveY * scaleY;
  eng::log::info("Hand animation move x: {}", dx);
  eng::log::info("Hand animation move y: {}", dy);
  const eng::Vec3 by{isLeft ? -dx : dx, dy, 0};
  auto seq = eng::tween::NewSequence();
  // The two relative moves cancel out, so every loop starts from the place the caller chose. With
  // the default duration one loop takes 1.4 s.
  seq->Insert(0, eng::tween::Move(transform(), by, animationDuration)->SetRelative());
  seq->Insert(animationDuration, eng::tween::Move(transform(), by * -1.0f, animationDuration)->SetRelative());
  eng::Ref<eng::GameObject> self(&gameObject());
  // A press may have destroyed the guide through Update before the loops end, hence the Ref check.
  seq->SetTarget(&gameObject())->SetLoops(loop)->OnComplete([self] {
    if (self) eng::Destroy(self.get());
  });
  // Marked at once: a hint cut short by a touch is not shown again either.
  eng::Preferences::SetInt(key, 1);
}

eng::Vec2 GuideSizeOf(eng::GameObject* g) {
  if (auto* rt = g ? g->GetComponent<eng::RectTransform>() : nullptr) return rt->sizeDelta();
  return {kHandGuideWidth, kHandGuideHeight};
}

void PointGuideAt(eng::GameObject* guide, eng::Vec3 at) {
  if (!guide) return;
  const eng::Vec2 size = GuideSizeOf(guide);
  // On a 730 x 1334 screen, a 150 x 170 guide aimed at (400, 600) is placed at (325, 515).
  guide->transform().SetPosition(
      {at.x - eng::ReferenceToScreenX(size.x / 2), at.y - eng::ReferenceToScreenY(size.y / 2), 0});
}

void ShowGuideOverWorldObject(eng::GameObject* guide, eng::GameObject* over, const std::string& identity, float moveY) {
  // Leaving here, before StartAnimation, also leaves the identity unmarked, so the hint can still
  // appear another time.
  if (!guide || !over || !eng::Camera::main()) return;
  PointGuideAt(guide, eng::Camera::main()->WorldToScreenPoint(over->transform().position()));
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = identity;
    a->moveX = 0;
    a->moveY = moveY;
    a->isLeft = false;
    a->StartAnimation();
  }
}

eng::GameObject* CreateHandGuide(eng::Transform* parent) {
  eng::Image* img = ui::CreateImage(
      parent, "handGuide", {.sprite = ui::Sprite("UI/guide/hand"), .size = {kHandGuideWidth, kHandGuideHeight}});
  // The guide lies over the thing it points at, so it must not catch the pointer itself.
  img->raycastTarget = false;
  eng::GameObject* g = &img->gameObject();
  g->AddComponent<HandGuideAnimation>();
  g->SetActive(false);
  return g;
}

}  // namespace nail
