/*
 * Turns changes of the enabled flag into OnEnable and OnDisable calls, and hands routines to the
 * current world's scheduler with this component as their owner.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/scheduler.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroying_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or while the object is inactive, only the flag changes; GameObject reads it when
  // it later awakes or activates the component.
  if (!awoken_ || !owner_->activeInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    // Set before the call, so a SetEnabled(false) made inside OnEnable still reaches OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::StartRoutine(Routine routine) {
  World* w = World::current();
  if (!w || destroying_ || !owner_->activeInHierarchy()) {
    log::warn("Routine not started: '{}' is inactive", owner_->name());
    return;
  }
  w->routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (World* w = World::current()) w->routines().StopAllOf(this);
}

}  // namespace eng
