#pragma once
// Keeps a big picture in memory only while its image is shown: the sprite at
// `path` is loaded when the object becomes active and let go when it stops
// being active, and the store frees it then unless something else holds it.
// For screens shown now and then (a loading cover, an information card).
// Main thread only.
#include <string>

#include "engine/core/component.h"

namespace eng {

class SpriteWhileShown : public Component {
 public:
  std::string path;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
