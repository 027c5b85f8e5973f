/*
 * Switches the paint manager's brush type and size, either from three buttons or from a dial
 * dragged by the pointer. Both routes end in the same trio: draw type, brush size and the angle
 * TurnDial tweens the dial to. During a drag, OnBeginDrag stores the grab offset, OnDrag turns the
 * dial from it, and OnEndDrag wraps the angle and lets SnapFor choose; the brush changes only on
 * release.
 */
#include "game/decorator/paint_type_handler.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base_scene.h"
#include "game/core/sound_manager.h"
#include "game/hand/hand.h"
#include "game/paint/paint_manager.h"

namespace nail {

namespace {

PaintManager* Paint() { return PaintManager::instance.get(); }

void Guide() {
  if (Hand::instance) Hand::instance->ShowPaintHandGuilde("Paint_Type_Guide");
}

float AngleOf(eng::Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / 3.14159265f; }

}  // namespace

void TurnDial(eng::RectTransform* dial, float degrees, double seconds) {
  if (dial) eng::tween::Rotate(dial->transform(), {0, 0, degrees}, seconds);
}

void PaintTypeHandler::Start() { base_scene_ = eng::FindObjectOfType<BaseScene>(); }

void PaintTypeHandler::OnEruptBrushButtonClickListener() {
  if (base_scene_) base_scene_->AnalyticsLogEvent("OnEruptBrushButtonClick");
  PlayClick();
  if (Paint()) {
    // Type, size 35 and dial angle 25 repeat a row of SnapFor, as the other two buttons do; change
    // both places together or buttons and dial will disagree.
    Paint()->SetDrawType(DrawType::Eject);
    Paint()->SetBrushSize(35);
  }
  TurnDial(rotationImg.get(), 25, 0.5);
  Guide();
}

void PaintTypeHandler::OnBoldBrushButtonClickListener() {
  if (base_scene_) base_scene_->AnalyticsLogEvent("OnBoldBrushButtonClick");
  PlayClick();
  TurnDial(rotationImg.get(), 68, 0.5);
  if (Paint()) {
    Paint()->SetBrushSize(35);
    Paint()->SetDrawType(DrawType::Bold);
  }
  Guide();
}

void PaintTypeHandler::OnThinBrushButtonClickListener() {
  if (base_scene_) base_scene_->AnalyticsLogEvent("OnThinBrushButton");
  PlayClick();
  TurnDial(rotationImg.get(), 112, 0.5);
  if (Paint()) {
    Paint()->SetBrushSize(18);
    Paint()->SetDrawType(DrawType::Thin);
  }
  Guide();
}

DragableRotation::Snap DragableRotation::SnapFor(float a) {
  if (a > 0 && a < 45) return {static_cast<int>(DrawType::Eject), 35, 25};
  if (a >= 45 && a < 86) return {static_cast<int>(DrawType::Bold), 35, 68};
  // OnEndDrag passes angles from 0 up to 360, so this takes the rest of the turn: a dial pulled to
  // -10 arrives as 350 and becomes Thin.
  if (a >= 86) return {static_cast<int>(DrawType::Thin), 18, 112};
  return {static_cast<int>(DrawType::Bold), 35, 68};  // exactly 0
}

void DragableRotation::OnBeginDrag(const eng::PointerEventData& e) {
  eng::Vec3 p = transform().position();
  eng::Vec3 right = transform().rotation() * eng::Vec3{1, 0, 0};
  // The grab offset keeps the dial from jumping: with the pointer at 90 degrees and the dial at 68
  // it is 22, and OnDrag gives 90 - 22 = 68 until the pointer moves.
  baseAngle = AngleOf({e.position.x - p.x, e.position.y - p.y}) - AngleOf({right.x, right.y});
  eng::log::debug("Dial drag begins at {}", baseAngle);
}

void DragableRotation::OnDrag(const eng::PointerEventData& e) {
  eng::Vec3 p = transform().position();
  ang = AngleOf({e.position.x - p.x, e.position.y - p.y}) - baseAngle;
  transform().SetEulerAngles({0, 0, ang});
  eng::log::debug("Dial angle {}", ang);
}

void DragableRotation::OnEndDrag(const eng::PointerEventData&) {
  // Rounding down wraps either sign into one turn: -30 / 360 floors to -1, giving 330.
  ang = ang - std::floor(ang / 360.0f) * 360.0f;
  const Snap s = SnapFor(ang);
  auto* rt = gameObject().GetComponent<eng::RectTransform>();
  // The order of the effects follows the buttons': sound first, then the
  // canvases and the snap.
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  if (PaintManager* pm = PaintManager::instance.get()) {
    pm->SetBrushSize(s.brushSize);
    pm->SetDrawType(static_cast<DrawType>(s.drawType));
  }
  TurnDial(rt, s.dialAngle, 0.2);
}

}  // namespace nail
