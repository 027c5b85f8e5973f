#pragma once
// The pointing-hand hint: a little hand that taps towards something a few
// times and goes away. Each hint has an identity and is shown once per
// install (the mark "HandGuide_<identity>" in the preferences); any touch
// dismisses it at once.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace nail {

class HandGuideAnimation : public eng::Component {
 public:
  std::string identity;
  bool isLeft = true;            // false: mirrored, the first half goes right and up
  float moveX = 50, moveY = 50;  // reference pixels
  bool startOnLoad = false;
  int loop = 3;
  float animationDuration = 0.7f;  // each half of the move
  float scaleX = 1, scaleY = 1;    // screen size over 730 x 1334, taken at creation

  static std::string MarkKey(const std::string& identity) { return "HandGuide_" + identity; }

  void StartAnimation();

  void Awake() override;
  void Start() override;
  void Update() override;
};

// The guide hand template, built under `parent` (a screen-pixel canvas): an
// inactive picture until StartAnimation shows it.
eng::GameObject* CreateHandGuide(eng::Transform* parent);
// Its size in reference pixels.
inline constexpr float kHandGuideWidth = 150, kHandGuideHeight = 170;
// A guide's size from its own rectangle (the default size without one).
eng::Vec2 GuideSizeOf(eng::GameObject* guide);
// Places `guide` down and to the left of `screenPoint` by half its size
// (reference pixels, scaled to the screen), so that it points there.
void PointGuideAt(eng::GameObject* guide, eng::Vec3 screenPoint);
// A guide pointing at a world object (a placed sticker or decoration) and
// nudging up by `moveY`, shown once per install under `identity`.
void ShowGuideOverWorldObject(eng::GameObject* guide, eng::GameObject* over, const std::string& identity, float moveY);

}  // namespace nail
