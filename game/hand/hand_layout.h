#pragma once
// Where the nails sit on the hand picture, shipped with the hand art
// ("Data/hand"), and the focus moves derived from it: each finger is brought
// upright to the same place on screen at full size.
#include <array>

#include "engine/core/math.h"
#include "game/core/enums.h"

namespace nail {

struct FingerLayout {
  eng::Vec2 nailCentre;  // hand units, hand origin at (0, 0)
  float nailAngle = 0;   // degrees, counter-clockwise
  float nailScale = 1;
};

class HandLayout {
 public:
  // The shipped layout; built-in values (with a log line) if the table is
  // missing or damaged, so the hand still works.
  static const HandLayout& Get();
  static void ResetForTesting();

  const FingerLayout& finger(Finger::Type f) const;
  // The focus moves for a finger: its nail ends upright with its centre at
  // kFocusPoint, the hand at scale 1.
  Finger::Config FocusConfig(Finger::Type f) const;

  static constexpr float kFullHandScale = 0.135f;
  static constexpr eng::Vec3 kFullHandPosition{0.14f, 2.76f, 0};
  static constexpr eng::Vec2 kFocusPoint{0.0f, 1.55f};

  std::array<FingerLayout, 5> fingers{};
};

}  // namespace nail
