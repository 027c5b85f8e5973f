#pragma once
// The world: every loaded scene, the clock, the frame loop and the deferred
// destroy queue. One world at a time; the app and each test fixture make one.
//
// Frame order (World::Step):
//   Start for new components, Update, FixedUpdate steps (0.02 s each, physics
//   after each), routines waiting for time/next frame/operations, LateUpdate,
//   frame hooks "input" (pointer and button callbacks), "tween", "render",
//   routines waiting for the end of frame, destroy flush (OnDestroy), then
//   pending scene loads and unloads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

class RoutineScheduler;

struct Time {
  double time = 0;       // seconds since the world began
  double deltaTime = 0;  // of the current frame
  long frameCount = 0;
  double fixedDeltaTime = 0.02;
  int targetFrameRate = 60;
  // The clock moves by a set step each frame, whatever the wall time
  // (headless, play scripts, tests): background work a routine waits on is
  // then waited for within the frame, so a run replays the same frames on a
  // fast machine and a slow one.
  bool steppedClock = false;
};

enum class FramePhase { Input, Tween, Render, Count };

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world alive now; nullptr when none.
  static World* current();
  // Unique for each world made in this process (a new world may reuse an old
  // one's address; subsystems that keep per-world state compare this).
  unsigned long serial() const { return serial_; }

  // Advances the world by one frame of `dt` seconds.
  void Step(double dt);
  const Time& time() const { return time_; }
  Time& mutableTime() { return time_; }

  // Subsystems hook into the frame at fixed points; hooks run in the order
  // they were added. The returned id removes the hook.
  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);
  // Called after every FixedUpdate pass (physics steps here).
  int AddFixedStepHook(std::function<void(double)> hook);

  // With rendering off, frames run everything but the Render-phase hooks:
  // the game behaves the same, nothing is rasterised. For tests and tools
  // that read no pixels; an explicit camera render (a picture being taken)
  // still draws.
  void SetRendering(bool on) { rendering_ = on; }
  // True while Step runs (the frame's updates, callbacks and hooks).
  bool inStep() const { return inStep_; }
  bool rendering() const { return rendering_; }

  RoutineScheduler& routines() { return *routines_; }

  // Calls f for every object of every loaded scene (survivors too), roots in
  // scene order, depth first. Objects being destroyed are skipped.
  void ForEachObject(const std::function<void(GameObject&)>& f, bool activeOnly) const;

  // Survivors of scene loads live in this scene.
  Scene& persistentScene() { return *persistent_; }
  std::vector<Scene*> loadedScenes() const;  // survivors' scene excluded

  // Scene creation context (used by builders and templates).
  void BeginBuild(Scene* target);
  void EndBuild();
  Scene* buildScene() const;
  bool building() const { return !buildStack_.empty(); }

  // Implementation hooks for GameObject and SceneManager.
  void QueueAwake(Component* c);
  void MarkForDestroy(GameObject* go);
  void MarkForDestroy(Component* c);
  void FlushDestroyed();
  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene* s) { active_ = s; }
  Scene* CreateScene(const std::string& name);
  // Carried out at the end of the frame after the one that asked for it.
  void QueueSceneOp(std::function<void()> op);
  // Frees a scene and every object in it now (children first).
  void DestroySceneNow(Scene* scene);
  Scene* FindLoadedScene(const std::string& name) const;

  // Awake runs at the end of the outermost build; this runs queued ones now.
  void RunQueuedAwakes();

 private:
  void FreeObject(GameObject* go);
  static void CallDestroyCallbacks(GameObject& g);
  static void MarkSubtree(GameObject& g);
  void RunPhase(void (Component::*fn)());
  void CallStarts();
  Time time_;
  unsigned long serial_ = 0;
  double fixedAccumulator_ = 0;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<Scene*> buildStack_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> destroyComponentQueue_;
  struct SceneOp {
    long requestFrame;
    std::function<void()> run;
  };
  std::vector<SceneOp> sceneOps_;
  bool inStep_ = false;
  bool rendering_ = true;
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  std::vector<std::pair<int, std::function<void(double)>>> fixedHooks_;
  int nextHookId_ = 1;
};

// The first active object carrying a component of type T (and that component).
template <class T>
T* FindObjectOfType() {
  World* w = World::current();
  if (!w) return nullptr;
  T* found = nullptr;
  w->ForEachObject(
      [&](GameObject& go) {
        if (!found) found = go.GetComponent<T>();
      },
      true);
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  if (World* w = World::current())
    w->ForEachObject(
        [&](GameObject& go) {
          for (T* t : go.GetComponents<T>()) out.push_back(t);
        },
        true);
  return out;
}

}  // namespace eng
