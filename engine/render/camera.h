#pragma once
// Orthographic camera looking down +z. `orthographicSize` is half the view
// height in world units. Draws into the screen, or into a RenderTarget.
// Screen points are in pixels from the lower left, y up.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class RenderTarget;

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

class Camera final : public Component {
 public:
  enum class Clear { SolidColor, Nothing };

  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  Clear clearFlags = Clear::SolidColor;
  float depth = 0;             // lower draws first
  unsigned cullingMask = ~0u;  // object layers drawn
  float nearClip = 0.3f;
  std::shared_ptr<RenderTarget> targetTexture;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

  Vec3 WorldToScreenPoint(Vec3 world) const;
  // z of the result is the camera's z plus screen.z.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  float unitsPerPixel() const { return 2 * orthographicSize / static_cast<float>(pixelHeight()); }

  // The enabled camera on the object tagged "MainCamera", else nullptr.
  static Camera* main();
  // Every enabled camera, by depth.
  static std::vector<Camera*> allCameras();
};

}  // namespace eng
