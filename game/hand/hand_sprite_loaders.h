#pragma once
// Small behaviours on the hand's parts that pick their pictures from the
// player's choices when they are created: the skin, each nail's shape and
// shadow, and the mask the nail's paint canvas is cut to.
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/enums.h"

namespace nail {

// On the hand picture. For the injured hand it shows the wounds in one of
// their layouts (GameData::injuryType); for every other hand it hides them.
class LoadHandSprite : public eng::Component {
 public:
  eng::Ref<eng::GameObject> injury;
  std::array<eng::Ref<eng::GameObject>, 4> wounds;  // s1..s4

  void Awake() override;
  // Lays the wounds out as layout `injuryType` (0..3); other values leave
  // them as they are.
  void LayOutWounds(int injuryType);
};

class LoadNailSprite : public eng::Component {
 public:
  Finger::Type fingerType = Finger::Type::THUMB;
  NailType nailType = NailType::OVAL;
  void Awake() override;
};

class LoadShadowSprite : public eng::Component {
 public:
  Finger::Type fingerType = Finger::Type::THUMB;
  NailType nailType = NailType::OVAL;
  void Awake() override;
};

// On the nail's canvas quad: binds the chosen shape's mask as "_MaskTex".
class LoadNailMask : public eng::Component {
 public:
  Finger::Type fingerType = Finger::Type::THUMB;
  NailType nailType = NailType::OVAL;
  void Start() override;
};

}  // namespace nail
