/*
 * Builds ready-made tweens for transforms, colours and arbitrary values. Each factory describes
 * its property as an Accessor, a getter and a setter over a small array of floats, and passes it
 * to Make, which creates the Tweener, binds it to a target and registers it with the current
 * world. The accessors for transforms and colours hold raw pointers, so they rely on that binding
 * to stop the tween once the target is gone. The kill and count functions forward to the Manager.
 */
#include "engine/tween/tween.h"

#include "engine/core/colorable.h"
#include "engine/tween/tween_manager.h"

namespace eng::tween {
namespace {

// Keeps the concrete type, so callers can go on chaining its own methods. Without a current world
// the tween is still returned, but it never plays.
template <class T>
std::shared_ptr<T> Registered(std::shared_ptr<T> tween) {
  detail::Manager::Register(tween);
  return tween;
}

// The transform factories pass the GameObject as target, not the Transform, because KillTweensOf
// matches on the GameObject's handle.
TweenerHandle Make(Object* target, Accessor access, Values to, double duration) {
  auto t = std::make_shared<Tweener>(std::move(access), to, duration);
  t->SetTarget(target);
  return Registered(std::move(t));
}

// Single-axis accessors read the other axes at every write, so an X tween
// and a Y tween on the same object compose instead of fighting.
Accessor PositionAxis(Transform* t, bool local, int axis) {
  Accessor a;
  a.dims = 1;
  a.get = [t, local, axis] {
    Vec3 p = local ? t->localPosition() : t->position();
    return ToValues(axis == 0 ? p.x : p.y);
  };
  // Only one axis changes: writing 3 to x on (1, 2, 5) gives (3, 2, 5). Any axis other than 0
  // means y.
  a.set = [t, local, axis](const Values& v) {
    Vec3 p = local ? t->localPosition() : t->position();
    (axis == 0 ? p.x : p.y) = v[0];
    local ? t->SetLocalPosition(p) : t->SetPosition(p);
  };
  return a;
}

// Writes all three axes each time, so unlike PositionAxis it overrides a single-axis tween running
// on the same object, or is overridden by it, whichever is applied last.
Accessor Position(Transform* t, bool local) {
  Accessor a;
  a.dims = 3;
  a.get = [t, local] { return ToValues(local ? t->localPosition() : t->position()); };
  a.set = [t, local](const Values& v) {
    const Vec3 p{v[0], v[1], v[2]};
    local ? t->SetLocalPosition(p) : t->SetPosition(p);
  };
  return a;
}

Accessor Euler(Transform* t, bool local) {
  Accessor a;
  a.dims = 3;
  // Marks the values as degrees that wrap round. As plain numbers, 350 to 10 would turn back by
  // 340 instead of on by 20.
  a.angles = true;
  a.get = [t, local] { return ToValues(local ? t->localEulerAngles() : t->eulerAngles()); };
  a.set = [t, local](const Values& v) {
    const Vec3 e{v[0], v[1], v[2]};
    local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e);
  };
  return a;
}

// The components are looked up again on every call, so one added while a tween runs is included
// from the next write, and one being destroyed is skipped.
template <class F>
void ForEachColorable(GameObject* go, F&& f) {
  for (const auto& c : go->components())
    if (auto* colorable = dynamic_cast<Colorable*>(c.get()); colorable && !c->IsDestroying()) f(*colorable);
}

// The loop has no early exit; found keeps later components from replacing the first colour. With
// no Colorable the result is Clear.
eng::Color FirstColor(GameObject* go) {
  eng::Color out = eng::Color::Clear();
  bool found = false;
  ForEachColorable(go, [&](Colorable& c) {
    if (!found) out = c.color();
    found = true;
  });
  return out;
}

}  // namespace

TweenerHandle Move(Transform& target, Vec3 to, double duration) {
  return Make(&target.gameObject(), Position(&target, false), ToValues(to), duration);
}
TweenerHandle MoveX(Transform& target, float to, double duration) {
  return Make(&target.gameObject(), PositionAxis(&target, false, 0), ToValues(to), duration);
}
TweenerHandle MoveY(Transform& target, float to, double duration) {
  return Make(&target.gameObject(), PositionAxis(&target, false, 1), ToValues(to), duration);
}
TweenerHandle LocalMove(Transform& target, Vec3 to, double duration) {
  return Make(&target.gameObject(), Position(&target, true), ToValues(to), duration);
}
TweenerHandle LocalMoveX(Transform& target, float to, double duration) {
  return Make(&target.gameObject(), PositionAxis(&target, true, 0), ToValues(to), duration);
}
TweenerHandle LocalMoveY(Transform& target, float to, double duration) {
  return Make(&target.gameObject(), PositionAxis(&target, true, 1), ToValues(to), duration);
}

TweenerHandle Scale(Transform& target, float to, double duration) { return Scale(target, Vec3{to, to, to}, duration); }
TweenerHandle Scale(Transform& target, Vec3 to, double duration) {
  Transform* t = &target;
  Accessor a;
  a.dims = 3;
  a.get = [t] { return ToValues(t->localScale()); };
  a.set = [t](const Values& v) { t->SetLocalScale({v[0], v[1], v[2]}); };
  return Make(&target.gameObject(), std::move(a), ToValues(to), duration);
}

TweenerHandle Rotate(Transform& target, Vec3 toEuler, double duration) {
  return Make(&target.gameObject(), Euler(&target, false), ToValues(toEuler), duration);
}
TweenerHandle LocalRotate(Transform& target, Vec3 toEuler, double duration) {
  return Make(&target.gameObject(), Euler(&target, true), ToValues(toEuler), duration);
}

// Each component keeps its own red, green and blue, but all share one alpha that starts from the
// first. With alphas 1 and 0.5, a linear fade to 0 has both at 0.5 halfway, so the second jumps up
// at the start.
TweenerHandle Fade(GameObject& target, float alpha, double duration) {
  GameObject* go = &target;
  Accessor a;
  a.dims = 1;
  a.get = [go] { return ToValues(FirstColor(go).a); };
  a.set = [go](const Values& v) { ForEachColorable(go, [&](Colorable& c) { c.SetAlpha(v[0]); }); };
  return Make(go, std::move(a), ToValues(alpha), duration);
}

// Alpha is written too, so this competes with a Fade on the same object. From the first write on,
// every Colorable has the same colour.
TweenerHandle Color(GameObject& target, eng::Color to, double duration) {
  GameObject* go = &target;
  Accessor a;
  a.dims = 4;
  a.get = [go] { return ToValues(FirstColor(go)); };
  a.set = [go](const Values& v) {
    const eng::Color c{v[0], v[1], v[2], v[3]};
    ForEachColorable(go, [&](Colorable& colorable) { colorable.SetColor(c); });
  };
  return Make(go, std::move(a), ToValues(to), duration);
}

TweenerHandle Value(Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                    double duration) {
  Accessor a;
  a.dims = 1;
  // An empty getter makes the tween start from 0; with an empty setter it runs its full time and
  // writes nothing.
  a.get = [get = std::move(getter)] { return ToValues(get ? get() : 0.0f); };
  a.set = [set = std::move(setter)](const Values& v) {
    if (set) set(v[0]);
  };
  return Make(target, std::move(a), ToValues(to), duration);
}

// Same as the float form with two values: v[0] carries x and v[1] carries y.
TweenerHandle Value(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to,
                    double duration) {
  Accessor a;
  a.dims = 2;
  a.get = [get = std::move(getter)] { return ToValues(get ? get() : Vec2{}); };
  a.set = [set = std::move(setter)](const Values& v) {
    if (set) set(Vec2{v[0], v[1]});
  };
  return Make(target, std::move(a), ToValues(to), duration);
}

// No target is set here, so KillTweensOf reaches the tweens inside the sequence rather than the
// sequence itself.
SequenceHandle NewSequence() { return Registered(std::make_shared<Sequence>()); }

// These three return 0 when there is no current world or it has no tween list yet.
int KillTweensOf(const GameObject* object, bool complete) { return detail::Manager::KillTweensOf(object, complete); }
int KillAll(bool complete) { return detail::Manager::KillAll(complete); }
int ActiveCount() { return detail::Manager::ActiveCount(); }

}  // namespace eng::tween
