#pragma once
// The slide-in, slide-out moves shared by the screens' button managers.
#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/reference_space.h"
#include "engine/ui/selectable.h"

namespace nail::ui {

// The object a button sits on (nullptr for a missing button).
inline eng::GameObject* ObjectOf(const eng::Ref<eng::Button>& b) { return b ? &b->gameObject() : nullptr; }

// Screen pixels for a distance in reference pixels (730 x 1334): across
// the screen, and up it.
inline float AcrossScreen(float reference) { return eng::ReferenceToScreenX(reference); }
inline float UpScreen(float reference) { return eng::ReferenceToScreenY(reference); }

// A relative move of half a second; nullptr when there is nothing to move.
inline eng::tween::TweenerHandle SlideBy(eng::GameObject* g, eng::Vec3 by) {
  return g ? eng::tween::Move(g->transform(), by, 0.5)->SetRelative() : nullptr;
}

// Slides `g` in by `in` (show) or back out by -`in` (hide), unless it is
// already where it is asked to go; `visible` changes as the slide starts.
// The slide, or nullptr when nothing moves.
inline eng::tween::TweenerHandle SlideInOut(bool& visible, bool show, eng::GameObject* g, eng::Vec3 in) {
  if (visible == show) return nullptr;
  visible = show;
  return SlideBy(g, show ? in : -in);
}

// Puts a move of `by`, carried out at once, at the start of `seq`: how the
// managers take their laid-out buttons out of sight before sliding them in.
inline void MoveAtStart(const eng::tween::SequenceHandle& seq, eng::GameObject* g, eng::Vec3 by) {
  if (g) seq->Insert(0, eng::tween::Move(g->transform(), by, 0)->SetRelative());
}

}  // namespace nail::ui
