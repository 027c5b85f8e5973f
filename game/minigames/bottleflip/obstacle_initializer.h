#pragma once
// Varies the bottle flip's target from game to game: one of the obstacle
// templates, drawn at random when the scene starts, becomes a child of the
// target object (which stays the reference of the height test), and the
// hint's shadow moves to where a bottle would stand on that obstacle.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace nail {

class ObstacleInitializer : public eng::Component {
 public:
  std::vector<eng::Template> obstaclePfs;
  eng::Ref<eng::GameObject> bottleShadow;

  // The index drawn this game, -1 before Start.
  int chosen() const { return chosen_; }

 protected:
  void Start() override;

 private:
  int chosen_ = -1;
};

}  // namespace nail
