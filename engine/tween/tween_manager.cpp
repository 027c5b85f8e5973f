#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng::tween::detail {

struct Manager::WorldTweens {
  std::vector<TweenHandle> tweens;
  ~WorldTweens() {
    for (const TweenHandle& t : tweens) KillSilently(*t);
  }
};

namespace {

struct Entry {
  World* world;
  std::weak_ptr<Manager::WorldTweens> tweens;
};

// Keyed by address and liveness: a new world may reuse a dead one's address,
// but the dead one's list has expired with its hooks.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

std::shared_ptr<Manager::WorldTweens> Find(World* world) {
  auto& entries = Entries();
  std::erase_if(entries, [](const Entry& e) { return e.tweens.expired(); });
  for (const Entry& e : entries)
    if (e.world == world) return e.tweens.lock();
  return nullptr;
}

std::shared_ptr<Manager::WorldTweens> FindOrHook(World* world) {
  if (auto found = Find(world)) return found;
  auto tweens = std::make_shared<Manager::WorldTweens>();
  // The hook holds the list; the world frees its hooks when it ends, and the
  // list's destructor kills whatever is left.
  world->AddFrameHook(FramePhase::Tween, [tweens, world] { Manager::Update(*tweens, world->time().deltaTime); });
  Entries().push_back({world, tweens});
  return tweens;
}

}  // namespace

void Manager::KillSilently(Tween& tween) {
  tween.killed_ = true;
  tween.ReleaseCallbacks();
}

void Manager::Register(const TweenHandle& tween) {
  World* world = World::current();
  if (!world) {
    log::warn("A tween was made without a world; it will never play");
    return;
  }
  FindOrHook(world)->tweens.push_back(tween);
}

void Manager::Update(WorldTweens& list, double dt) {
  // A snapshot: callbacks add and kill tweens as they like. Tweens added
  // during this pass wait for the next frame.
  const std::vector<TweenHandle> snapshot = list.tweens;
  for (const TweenHandle& t : snapshot) {
    if (t->killed_ || t->nested_) continue;
    if (!t->TargetAlive()) {
      t->killed_ = true;  // no callbacks: the thing they would touch is gone
      continue;
    }
    if (t->playing_ && !t->complete_) t->Seek(t->position_ + dt);
  }
  Sweep(list);
}

void Manager::Sweep(WorldTweens& list) {
  std::erase_if(list.tweens, [](const TweenHandle& t) {
    if (t->nested_) return true;  // its sequence owns it now
    if (!t->killed_) return false;
    t->ReleaseCallbacks();
    return true;
  });
}

int Manager::KillTweensOf(const GameObject* object, bool complete) {
  World* world = World::current();
  if (!object || !world) return 0;
  auto list = Find(world);
  if (!list) return 0;
  const Handle owner = object->handle();
  int killed = 0;
  const std::vector<TweenHandle> snapshot = list->tweens;  // Kill(true) runs callbacks
  for (const TweenHandle& t : snapshot) {
    if (t->killed_ || t->nested_) continue;
    if (t->bound_ && t->owner_ == owner) {
      t->Kill(complete);
      ++killed;
    } else {
      killed += t->KillNestedOf(owner);
    }
  }
  return killed;
}

int Manager::KillAll(bool complete) {
  World* world = World::current();
  auto list = world ? Find(world) : nullptr;
  if (!list) return 0;
  int killed = 0;
  const std::vector<TweenHandle> snapshot = list->tweens;
  for (const TweenHandle& t : snapshot) {
    if (t->killed_ || t->nested_) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int Manager::ActiveCount() {
  World* world = World::current();
  auto list = world ? Find(world) : nullptr;
  if (!list) return 0;
  return static_cast<int>(std::count_if(list->tweens.begin(), list->tweens.end(),
                                        [](const TweenHandle& t) { return !t->killed_ && !t->nested_; }));
}

}  // namespace eng::tween::detail
