/*
 * Keeps one finger's zoom moves as plain fields and, after a release over its own collider, packs
 * them into a config again for Hand::ShowFinger.
 */
#include "game/hand/nail_button.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "game/core/sound_manager.h"
#include "game/hand/hand.h"

namespace nail {

void NailButton::SetConfig(const Finger::Config& c) {
  firstMoveX = c.firstMoveX;
  firstMoveY = c.firstMoveY;
  rotate = c.rotate;
  secondMoveX = c.secondMoveX;
  secondMoveY = c.secondMoveY;
  fingerType = c.fingerType;
}

Finger::Config NailButton::config() const {
  // Filled by position, so the order must follow Finger::Config: two swapped floats would still
  // compile.
  return {firstMoveX, firstMoveY, rotate, secondMoveX, secondMoveY, fingerType};
}

void NailButton::OnMouseUp() {
  // Only a release over the button counts, as with any button.
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  eng::Vec2 p = eng::Input::pointerPosition();
  eng::Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
  auto* mine = gameObject().GetComponent<eng::Collider2D>();
  // The collider is tested in world units, hence the conversion through the camera above.
  if (!mine || !mine->OverlapPoint({w.x, w.y})) return;
  if (SoundManager::instance) SoundManager::instance->PlayFingerButtonClickSound();
  eng::log::info("A nail button clicked");
  if (Hand::instance) Hand::instance->ShowFinger(config());
}

}  // namespace nail
