#pragma once
// The per-world list of running tweens, updated from the world's tween frame
// hook. Engine-internal: game code goes through tween.h. Main thread only.
#include "engine/tween/tween_object.h"

namespace eng {
class GameObject;
}

namespace eng::tween::detail {

class Manager {
 public:
  // Hands a new tween to the current world, which keeps it alive until it is
  // killed and first updates it in its next tween phase. Without a world the
  // tween stays inert (logged).
  static void Register(const TweenHandle& tween);
  // Kills every tween bound to object in the current world, nested ones too.
  static int KillTweensOf(const GameObject* object, bool complete);
  static int KillAll(bool complete);
  static int ActiveCount();

  // One world's tweens. Owned by the world's frame hook, so they go (killed,
  // without callbacks) exactly when the world does.
  struct WorldTweens;
  static void Update(WorldTweens& tweens, double dt);
  static void Sweep(WorldTweens& tweens);
  static void KillSilently(Tween& tween);
};

}  // namespace eng::tween::detail
