#pragma once
// Tweens: values animated over world time, in seconds, by the world's tween
// phase (after pointer callbacks, before drawing).
//
//   using namespace eng;
//   tween::Move(hand.transform(), {0.14f, 2.76f, 0}, 1.5);
//   tween::Scale(hand.transform(), 1, 1.5)->SetDelay(1.4);
//   tween::MoveX(star.transform(), 1, 0.3)->SetRelative()
//       ->SetLoops(3, tween::LoopType::Incremental)
//       ->OnComplete([] { log::info("done"); });
//   auto s = tween::NewSequence();   // see sequence.h
//
// Every function returns a shared handle; keep it to control the tween or
// drop it, the world keeps a running tween alive either way. A tween starts
// in the first tween phase after it was made (advanced by that frame's
// whole deltaTime) and captures its start value then, not when made. The
// default ease is Ease::OutQuad. A tween is bound to its target: once the
// target is destroyed the tween is killed without callbacks, and all of a
// world's tweens are killed when the world ends. Main thread only; all of
// this is safe to call from tween callbacks.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_object.h"
#include "engine/tween/tweener.h"

namespace eng::tween {

// World position, all axes or one.
TweenerHandle Move(Transform& target, Vec3 to, double duration);
TweenerHandle MoveX(Transform& target, float to, double duration);
TweenerHandle MoveY(Transform& target, float to, double duration);
// Position relative to the parent.
TweenerHandle LocalMove(Transform& target, Vec3 to, double duration);
TweenerHandle LocalMoveX(Transform& target, float to, double duration);
TweenerHandle LocalMoveY(Transform& target, float to, double duration);
// Local scale; the float form scales all three axes alike.
TweenerHandle Scale(Transform& target, float to, double duration);
TweenerHandle Scale(Transform& target, Vec3 to, double duration);
// Euler degrees, world or local. An absolute end is reached the short way
// round on each axis (350 to 10 turns +20); a relative one turns exactly by
// the angles given (by 360 is a full spin).
TweenerHandle Rotate(Transform& target, Vec3 toEuler, double duration);
TweenerHandle LocalRotate(Transform& target, Vec3 toEuler, double duration);

// Alpha or colour of the Colorable components of an object: the start is
// read from the first one, every one is written. On an object without any
// the tween runs its course (callbacks too) and changes nothing.
TweenerHandle Fade(GameObject& target, float alpha, double duration);
TweenerHandle Color(GameObject& target, eng::Color to, double duration);

// Any value reached through a getter and a setter (a slider's value, an
// anchored UI position). The getter and setter are only called while target
// lives; target may be null to bind the tween to nothing.
TweenerHandle Value(Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                    double duration);
TweenerHandle Value(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                    double duration);

// An empty sequence, registered with the current world.
SequenceHandle NewSequence();

// Kills every tween of the current world bound to object, including tweens
// nested in sequences (their sequences play on without them). With complete,
// top-level tweens jump to their end and fire OnComplete first. Returns how
// many were killed.
int KillTweensOf(const GameObject* object, bool complete = false);
// Kills every top-level tween of the current world.
int KillAll(bool complete = false);
// Tweens the current world is running or keeping (nested ones not counted).
int ActiveCount();

}  // namespace eng::tween
