#pragma once
// The lit ring round a selected tool button. The button's pulse alone is too
// faint to read at a glance, so a child halo is shown exactly while the
// button's animator flag says "selected".
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace nail {

class SelectedHalo : public eng::Component {
 public:
  eng::Ref<eng::GameObject> halo;
  std::string param = "isSelected";

  void LateUpdate() override { Sync(); }
  void Sync();
};

// Puts a halo on `button` (which carries the select animator), sized
// `size` reference pixels, initially hidden.
SelectedHalo* AddSelectedHalo(eng::GameObject& button, float size);

}  // namespace nail
