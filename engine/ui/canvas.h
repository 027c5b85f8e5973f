#pragma once
// Canvas: the root of a UI tree. It sizes its rect to the screen in canvas
// units (laid out for the 730 x 1334 reference screen, scaled by
// min(W/730, H/1334) so the whole reference layout fits every portrait
// screen) and places its transform so canvas units land where they are drawn:
//   ScreenSpaceOverlay  world units are screen pixels (y up), drawn in the
//                       overlay pass after every camera;
//   ScreenSpaceCamera   placed planeDistance in front of its camera (or the
//                       main camera) and scaled to its view, so UI objects
//                       have real world positions and world-space tweens on
//                       them move by what they say; drawn by that camera only;
//   WorldSpace          left where it is, its rect is its own sizeDelta.
// A Canvas below another one only overrides sorting for its subtree.
//
// Placement is lazy and idempotent (LateUpdate, before raycasts and before
// drawing, or UpdatePlacement), so the fields can be written directly.
// Main thread only.
#include <string>

#include "engine/core/colorable.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/reference_space.h"

namespace eng {

class RectTransform;

class Canvas final : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  Ref<Camera> worldCamera;  // none: the main camera
  float planeDistance = 10;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};

  // Canvas units to screen pixels: min(W/refW, H/refH); 1 in world space.
  float scaleFactor() const;
  // The camera whose view this canvas is drawn in: the set or main camera in
  // ScreenSpaceCamera and WorldSpace; nullptr for overlays (a camera canvas
  // without any camera falls back to drawing as an overlay).
  Camera* renderCamera() const;
  bool drawnAsOverlay() const;
  // The outermost canvas above (or this one).
  Canvas* rootCanvas();
  const Canvas* rootCanvas() const;
  // Sorting of this subtree: the nearest canvas's layer and order.
  int sortingLayerValue() const;

  // Moves and scales the root canvas's transform for its mode; sets the rect
  // size for screen-space modes. No-op on nested and world-space canvases.
  void UpdatePlacement();
  // The point on the canvas plane's view ray under a screen point (z is the
  // ray's start). False without a camera for a camera or world canvas.
  bool ScreenToWorld(Vec2 screen, Vec3& world) const;
  Vec2 WorldToScreen(Vec3 world) const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The root and placement found in the current drawing pass: every graphic
  // asks, and neither can change within a pass.
  mutable Canvas* passRoot_ = nullptr;
  mutable unsigned long rootPass_ = 0;
  unsigned long placedPass_ = 0;
};

// Multiplies the alpha of every graphic below it; can make a subtree
// non-interactable or let the pointer through it. Fades work on it through
// Colorable (only alpha is used).
class CanvasGroup final : public Component, public Colorable {
 public:
  float groupAlpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  Color color() const override { return {1, 1, 1, groupAlpha}; }
  void SetColor(Color c) override { groupAlpha = c.a; }

  // Combined over the active, enabled groups on `t` and its ancestors.
  static float AlphaAt(const Transform& t);
  static bool InteractableAt(const Transform& t);
  static bool BlocksRaycastsAt(const Transform& t);
};

// Clips every graphic below it to its rect (an axis-aligned screen rectangle;
// nested masks intersect) and hides the clipped parts from raycasts.
class RectMask2D final : public Component {
 public:
  // Whether every active mask above `t` (and on it) contains the screen point.
  static bool PassesAt(const Transform& t, Vec2 screen);
};

}  // namespace eng
