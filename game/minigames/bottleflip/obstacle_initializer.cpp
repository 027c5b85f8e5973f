/*
 * Picks one obstacle template per scene start and matches the hint shadow to it. With no
 * templates, chosen_ stays -1 and the shadow is not moved.
 */
#include "game/minigames/bottleflip/obstacle_initializer.h"

#include "engine/core/random.h"

namespace nail {

namespace {

// Where the shadow stands for each obstacle (world units).
constexpr eng::Vec2 kShadowAt[] = {{0.78f, 1.86f}, {0.78f, 1.86f}, {0.77f, 2.26f},
                                   {0.72f, 1.12f}, {0.55f, 0.5f},  {0.23f, 2.3f}};

}  // namespace

void ObstacleInitializer::Start() {
  if (obstaclePfs.empty()) return;
  chosen_ = eng::Random::Range(0, static_cast<int>(obstaclePfs.size()));
  eng::Instantiate(obstaclePfs[static_cast<size_t>(chosen_)], &transform());
  // The table covers indices 0 to 5; a seventh template would still appear, but the shadow would
  // keep its scene position.
  if (bottleShadow && chosen_ < static_cast<int>(std::size(kShadowAt)))
    bottleShadow->transform().SetPosition({kShadowAt[chosen_].x, kShadowAt[chosen_].y, 0});
}

}  // namespace nail
