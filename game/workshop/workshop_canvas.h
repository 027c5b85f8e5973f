#pragma once
// The small behaviours round the workshop's paint canvas and its designs:
//   WorkshopPaintManager  the canvas's starting brush (plain, opaque green);
//   WorkshopSticker       a face stamp on the workshop nail: a touch blinks
//                         it and makes it the active one, a drag moves it
//                         (the first drag also sets its working size);
//                         only while the sticker tool is current and the
//                         pointer is off the interface;
//   WorkshopNailTemplateController
//                         on a design put on a decorator nail: rubbing it
//                         with the eraser fades it in steps of 0.1; at 0.3
//                         it goes and the nail's own look comes back.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace nail {

class WorkshopPigmentor;

class WorkshopPaintManager : public eng::Component {
 public:
  eng::Ref<WorkshopPigmentor> workshopPigmentor;
  void Start() override;
};

class WorkshopSticker : public eng::Component {
 public:
  eng::Vec3 offset;
  bool resetToOriginalSize = false;
  bool isFading = false;

  void ResetToOriginalSize();
  static bool IsPointerOverUIObject();

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  bool Listening() const;
  eng::Ref<eng::Animator> animator_;
};

// A 2D hit area shaped after a sprite: a point hits where the sprite's
// picture is not clear. The sprite is read at each test, so the shape
// follows the renderer when it shows another picture.
class SpriteShapeCollider2D final : public eng::Collider2D {
 public:
  eng::Ref<eng::SpriteRenderer> shapeOf;
  bool OverlapPoint(eng::Vec2 world) const override;
};

class WorkshopNailTemplateController : public eng::Component {
 public:
  bool isFading = false;
  float fadeVal = 1;

  void ResetFadeValue() { fadeVal = 1; }

  void Start() override;
  void OnMouseDrag() override;

 private:
  void StepDone();
  void CleanOut();
};

}  // namespace nail
