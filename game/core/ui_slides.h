#pragma once
// The slide-in, slide-out moves shared by the screens' button managers.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"

namespace nail::ui {

// The object a button sits on (nullptr for a missing button).
inline eng::GameObject* ObjectOf(const eng::Ref<eng::Button>& b) { return b ? &b->gameObject() : nullptr; }

// A relative move of half a second; nullptr when there is nothing to move.
inline eng::tween::TweenerHandle SlideBy(eng::GameObject* g, eng::Vec3 by) {
  return g ? eng::tween::Move(g->transform(), by, 0.5)->SetRelative() : nullptr;
}

}  // namespace nail::ui
