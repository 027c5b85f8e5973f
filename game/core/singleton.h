#pragma once
// The scene-surviving singleton: the first copy becomes `instance` and
// survives scene changes; a later copy destroys its own object. Call from
// Awake. Returns false for a copy that destroyed itself.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace nail {

template <class T>
bool BecomeSurvivingSingleton(eng::Ref<T>& instance, T* self) {
  if (instance && instance.get() != self) {
    eng::Destroy(&self->gameObject());
    return false;
  }
  instance = self;
  eng::DontDestroyOnLoad(&self->gameObject());
  return true;
}

}  // namespace nail
