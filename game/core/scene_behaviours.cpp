/*
 * Small scene components that each do their work in Awake, Start or Update and keep little state.
 * The singletons only claim their `instance` on Awake, and the frame-time overlay also smooths a
 * delta and rewrites its text each Update. The background picker and the camera binder act once in
 * Start. The follower prepares a tween in Start that its Update re-aims, so it needs its target
 * before Start runs.
 */
#include "game/core/scene_behaviours.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"

namespace nail {
void GameManager::Awake() { BecomeSurvivingSingleton(instance, this); }
void CameraController::Awake() { BecomeSurvivingSingleton(instance, this); }
void BackgroundController::Awake() { BecomeSurvivingSingleton(instance, this); }

void DisplayFPS::Awake() {
  BecomeSurvivingSingleton(instance, this);
  if (eng::World::current()) eng::World::current()->mutableTime().targetFrameRate = 60;
}

std::string DisplayFPS::Format(float smoothedDelta) {
  float ms = smoothedDelta * 1000.0f;
  float fps = smoothedDelta > 0 ? 1.0f / smoothedDelta : 0.0f;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", ms, fps);
  return buf;
}

void DisplayFPS::Update() {
  float dt = static_cast<float>(eng::World::current()->time().deltaTime);
  // Moves a tenth of the way to the newest frame time, so one slow frame barely shows. From 0,
  // steady 0.02 s frames give 0.002, then 0.0038, so the reading climbs over the first few dozen
  // frames.
  deltaTime += (dt - deltaTime) * 0.1f;
  if (auto* text = gameObject().GetComponentInChildren<eng::Text>()) {
    text->text = Format(deltaTime);
    float scale = text->canvas() ? text->canvas()->scaleFactor() : 1.0f;
    // Dividing by the canvas scale cancels the scaling the canvas applies, leaving the text about
    // a fiftieth of the screen height: 1334 pixels at scale 1 gives 26.68.
    text->fontSize = static_cast<float>(eng::Screen::height()) / 50.0f / scale;
  }
}

void HomeParticleManager::Update() {
  if (!eng::Input::GetPointerDown() || !homeCamera || !particles) return;
  eng::Vec2 screen = eng::Input::pointerPosition();
  // Taps on buttons or panels are theirs; only empty space sparkles.
  if (eng::IsPointerOverUIObject()) return;
  eng::RaycastHit hit;
  // A tap that hits a collider belongs to that object, so no sparkle is played over it.
  if (eng::Physics::Raycast(homeCamera->ScreenPointToRay(screen), hit)) return;
  eng::Vec3 world = homeCamera->ScreenToWorldPoint({screen.x, screen.y, homeCamera->nearClip});
  // Only x and y follow the tap; the system keeps its own z and with it its depth in the scene.
  particles->transform().SetPosition({world.x, world.y, particles->transform().position().z});
  particles->Play();
}

void RandomizeBackground::Start() {
  if (sprites.empty()) return;
  // The bound is the smaller of 2 and the list's size: 2 for five sprites, 1 for a single one.
  size_t pick = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(std::min<size_t>(2, sprites.size()))));
  const eng::SpritePtr& sprite = sprites[pick];
  for (int i = 0; i < std::min(2, transform().childCount()); ++i) {
    eng::GameObject& child = transform().GetChild(i)->gameObject();
    if (auto* sr = child.GetComponent<eng::SpriteRenderer>())
      sr->SetSprite(sprite);
    else if (auto* img = child.GetComponent<eng::Image>())
      img->SetSprite(sprite);
  }
  eng::log::info("Background name: {}", sprite ? sprite->name : "");
}

void UpdateRenderCamera::Start() {
  auto* canvas = gameObject().GetComponent<eng::Canvas>();
  eng::GameObject* camObj = eng::FindWithTag("MainCamera");
  if (canvas && camObj)
    if (auto* cam = camObj->GetComponent<eng::Camera>()) canvas->worldCamera = cam;
}

void Follow::Start() {
  if (!target) return;
  last_ = target->transform().position();
  tween_ = eng::tween::Move(transform(), last_, 2.0);
  // The tween must outlive its completion, because Update restarts the same one for every later
  // move of the target.
  tween_->SetAutoKill(false);
}

void Follow::Update() {
  if (!target || !tween_) return;
  eng::Vec3 now = target->transform().position();
  // Without this check a resting target would restart the tween every frame, and the glide would
  // never get past its beginning.
  if (now == last_) return;
  last_ = now;
  tween_->ChangeEndValue(now, true);
  tween_->Restart();
}

void NewBehaviourScript::Scale() {
  if (auto* a = gameObject().GetComponent<eng::Animator>()) a->SetBool("Scale", true);
}
void NewBehaviourScript::Idle() {
  if (auto* a = gameObject().GetComponent<eng::Animator>()) a->SetBool("Scale", false);
}

}  // namespace nail
