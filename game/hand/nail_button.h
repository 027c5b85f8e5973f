#pragma once
// A tap target over one nail of the whole hand: released over it, it brings
// that finger into focus.
#include "engine/core/component.h"
#include "game/core/enums.h"

namespace nail {

class NailButton : public eng::Component {
 public:
  float firstMoveX = 0, firstMoveY = 0, rotate = 0, secondMoveX = 0, secondMoveY = 0;
  Finger::Type fingerType = Finger::Type::THUMB;

  void SetConfig(const Finger::Config& c);
  Finger::Config config() const;

  void OnMouseUp() override;
};

// Marks the nail buttons' holder; no behaviour of its own.
class NailButtonController : public eng::Component {};

}  // namespace nail
