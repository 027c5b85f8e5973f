#pragma once
// The game's singletons: the first copy becomes `instance`; a later copy
// destroys its own object. Call from Awake; false for a copy that went.
// BecomeSurvivingSingleton also keeps the first copy across scene changes.
// ReleaseSingleton, from OnDestroy, lets `instance` go of this copy only.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace nail {

template <class T>
bool BecomeSingleton(eng::Ref<T>& instance, T* self) {
  if (instance && instance.get() != self) {
    eng::Destroy(&self->gameObject());
    return false;
  }
  instance = self;
  return true;
}

template <class T>
bool BecomeSurvivingSingleton(eng::Ref<T>& instance, T* self) {
  if (!BecomeSingleton(instance, self)) return false;
  eng::DontDestroyOnLoad(&self->gameObject());
  return true;
}

template <class T>
void ReleaseSingleton(eng::Ref<T>& instance, T* self) {
  if (instance.get() == self) instance.reset();
}

}  // namespace nail
