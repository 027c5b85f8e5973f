/*
 * Reacts to touches on the workshop's stickers and on designs through engine callbacks. A press on
 * a sticker records the grip that later drags reuse, and both sticker handlers first ask Listening
 * whether they may act. On a design, OnMouseDrag starts one fade, its completion calls StepDone,
 * and that either permits the next step or ends in CleanOut, which removes the design.
 * SpriteShapeCollider2D decides which points count as touching it.
 */
#include "game/workshop/workshop_canvas.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/core/game_data.h"
#include "game/core/resource_loader.h"
#include "game/core/sound_manager.h"
#include "game/paint/pigmentor.h"

namespace nail {

namespace {

// Without a main camera the raw pointer position is returned, so callers still get a point to
// measure from.
eng::Vec3 PointerAtDepth10() {
  eng::Camera* cam = eng::Camera::main();
  eng::Vec2 p = eng::Input::pointerPosition();
  return cam ? cam->ScreenToWorldPoint({p.x, p.y, 10}) : eng::Vec3{p.x, p.y, 0};
}

eng::GameObject* Child(eng::GameObject* g, int i) {
  if (!g || i < 0 || i >= g->transform().childCount()) return nullptr;
  return &g->transform().GetChild(i)->gameObject();
}

}  // namespace

void WorkshopPaintManager::Start() {
  if (!workshopPigmentor) return;
  workshopPigmentor->SetDrawModeBrush();
  workshopPigmentor->SetPaintColor({0, 255, 0, 255});
}

// ---- WorkshopSticker -------------------------------------------------------

void WorkshopSticker::Start() { animator_ = gameObject().GetComponent<eng::Animator>(); }

bool WorkshopSticker::IsPointerOverUIObject() {
  eng::EventSystem* es = eng::EventSystem::current();
  return es && !es->RaycastAll(eng::Input::pointerPosition()).empty();
}

bool WorkshopSticker::Listening() const {
  return GameData::Instance().currentWorkshopToolType() == WorkshopToolType::Sticket && !IsPointerOverUIObject();
}

void WorkshopSticker::ResetToOriginalSize() {
  transform().SetLocalScale({1, 1, 1});
  resetToOriginalSize = true;
}

void WorkshopSticker::OnMouseDown() {
  if (!Listening()) return;
  // Keeps the gap between sticker and pointer, so a drag doesn't snap the centre to the finger: a
  // sticker at x 2 with the pointer at 1.5 gives 0.5, and moving the pointer to 3 puts the sticker
  // at 3.5.
  offset = transform().position() - PointerAtDepth10();
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  if (!isFading) {
    isFading = true;
    eng::Ref<WorkshopSticker> self(this);
    auto seq = eng::tween::NewSequence();
    // Both changes are relative and cancel out, so the alpha ends where it began; isFading keeps a
    // second blink from overlapping this one.
    seq->Insert(0, eng::tween::Fade(gameObject(), 0.7f, 0.5)->SetRelative());
    seq->Insert(0.5, eng::tween::Fade(gameObject(), -0.7f, 0.5)->SetRelative());
    seq->SetTarget(&gameObject())->OnComplete([self] {
      if (self) self->isFading = false;
    });
  }
  GameData::Instance().setWorkshopActiveSticker(&gameObject());
}

void WorkshopSticker::OnMouseDrag() {
  if (!Listening()) return;
  eng::log::debug("Sticker Mouse Drag");
  // The idle animation is stopped before the scale is set, so it doesn't go on working against the
  // size used while dragging.
  if (animator_) animator_->SetEnabled(false);
  if (!resetToOriginalSize) ResetToOriginalSize();
  const eng::Vec3 p = PointerAtDepth10() + offset;
  // Only x and y follow the pointer; the sticker keeps its own depth.
  transform().SetPosition({p.x, p.y, transform().position().z});
}

// ---- SpriteShapeCollider2D -------------------------------------------------

bool SpriteShapeCollider2D::OverlapPoint(eng::Vec2 world) const {
  const eng::SpriteRenderer* sr = shapeOf.get();
  const eng::Sprite* s = sr ? sr->sprite().get() : nullptr;
  if (!s || !s->texture) return false;
  const eng::Vec3 local = transform().InverseTransformPoint({world.x, world.y, transform().position().z});
  // Converts a local point to sprite pixels: 0.5 units right of the centre at 100 pixels per unit,
  // with a pivot of 0.5 and a width of 200, gives 50 + 100 = 150.
  const float px = (local.x - offset.x) * s->pixelsPerUnit + s->pivot.x * static_cast<float>(s->rect.w);
  const float py = (local.y - offset.y) * s->pixelsPerUnit + s->pivot.y * static_cast<float>(s->rect.h);
  // Tested before the casts, because truncation would turn -0.5 into 0 and count a point just
  // outside as a hit.
  if (px < 0 || py < 0 || px >= static_cast<float>(s->rect.w) || py >= static_cast<float>(s->rect.h)) return false;
  const int x = s->rect.x + static_cast<int>(px);
  const int y = s->rect.y + s->rect.h - 1 - static_cast<int>(py);  // texture rows from the top
  return s->texture->GetPixel(x, y).a > 0.1f;
}

// ---- WorkshopNailTemplateController ---------------------------------------

void WorkshopNailTemplateController::Start() {
  if (gameObject().GetComponent<SpriteShapeCollider2D>()) return;
  auto* hit = gameObject().AddComponent<SpriteShapeCollider2D>();
  // The design shows through the nail picture of its overlay.
  eng::SpriteRenderer* shape = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!shape)
    shape = transform().parent() ? transform().parent()->gameObject().GetComponent<eng::SpriteRenderer>() : nullptr;
  hit->shapeOf = shape;
}

void WorkshopNailTemplateController::OnMouseDrag() {
  // One drag can call this many times; isFading lets through one step per finished tween, and once
  // the value is at or below 0.3 no further step starts.
  if (GameData::Instance().decorType() != DecorType::EASER || isFading || !(fadeVal > 0.3f)) return;
  if (SoundManager* sm = SoundManager::instance.get(); sm && !sm->isBrushSoundPlaying()) sm->PlayBrushSound();
  isFading = true;
  eng::log::debug("Mouse Dragging...");
  fadeVal -= 0.1f;
  eng::Ref<WorkshopNailTemplateController> self(this);
  eng::tween::Fade(gameObject(), fadeVal, 0.5)->SetTarget(&gameObject())->OnComplete([self] {
    if (self) self->StepDone();
  });
}

void WorkshopNailTemplateController::StepDone() {
  isFading = false;
  // From 1, the seventh step of 0.1 leaves 0.29999992 in single precision.
  if (fadeVal <= 0.3f) CleanOut();
}

void WorkshopNailTemplateController::CleanOut() {
  eng::Transform* overlay = transform().parent();
  // The design hangs two levels below the nail: this object, the overlay, then the nail. If either
  // parent is missing, the restoring below is skipped.
  eng::GameObject* nail = overlay && overlay->parent() ? &overlay->parent()->gameObject() : nullptr;
  const GameData& data = GameData::Instance();
  if (nail) {
    if (eng::Transform* bg = nail->transform().Find("NailBackground"))
      if (auto* sr = bg->gameObject().GetComponent<eng::SpriteRenderer>())
        sr->SetSprite(ResourceLoader::GetNailSprite(data.nailType(), data.activeFingerType(), false));
    if (eng::GameObject* c0 = Child(nail, 0)) c0->SetActive(true);
    // The front shadow and the design's nail picture go back to how the
    // hand laid them out: empty, in place, upright.
    for (int i : {1, 3})
      if (eng::GameObject* c = Child(nail, i)) {
        if (auto* sr = c->GetComponent<eng::SpriteRenderer>()) sr->SetSprite(nullptr);
        c->transform().SetLocalPosition({0, 0, 0});
        c->transform().SetLocalEulerAngles({0, 0, 0});
        c->transform().SetLocalScale({1, 1, 1});
      }
  }
  // The overlay is this object's parent, so this component goes with it; the lines that follow use
  // no member.
  if (overlay) eng::Destroy(&overlay->gameObject());
  eng::log::debug("Clean out the nail");
  if (eng::GameObject* eraser = eng::FindWithTag("EaserBtn"))
    if (auto* a = eraser->GetComponent<eng::Animator>()) a->SetBool("isSelected", false);
}

}  // namespace nail
