/*
 * Drives the frame and owns the scenes, hooks and destroy queues that it works on. Step starts new
 * components, runs the update phases, routines and hooks in a fixed order, then frees what was
 * marked for destruction and carries out scene operations that are due. Destruction has two
 * stages: marking flags a subtree at once, so walks skip it, while the memory stays valid until
 * FlushDestroyed. Awake calls are held back in a similar way until the outermost build ends.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cctype>

#include "engine/core/input.h"
#include "engine/core/contract.h"
#include "engine/core/log.h"
#include "engine/routine/scheduler.h"

namespace eng {
namespace {
World* gCurrent = nullptr;

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

// Serials start at 1 and the counter is shared by all worlds of the process. The persistent scene
// is kept outside scenes_, so loadedScenes and FindLoadedScene do not return it.
World::World() : routines_(std::make_unique<RoutineScheduler>()) {
  static unsigned long serials = 0;
  serial_ = ++serials;
  contract::NoteMainThread();
  contract::ExpectMainThread("worlds live on the main thread");
  if (gCurrent) log::warn("A second world replaces the current one");
  gCurrent = this;
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

World::~World() {
  // Routines first: their frames may hold handles into objects.
  routines_->Clear();
  // loadedScenes returns a copy, which the loop needs because DestroySceneNow erases from scenes_.
  for (Scene* s : loadedScenes()) DestroySceneNow(s);
  DestroySceneNow(persistent_.get());
  FlushDestroyed();
  // A newer world may have taken over gCurrent; the check keeps the older one's destructor from
  // clearing it.
  if (gCurrent == this) gCurrent = nullptr;
}

World* World::current() { return gCurrent; }

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

// Both hook lists draw their ids from nextHookId_, so an id matches in at most one of them and one
// call serves both kinds. An unknown id does nothing.
void World::RemoveFrameHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
  std::erase_if(fixedHooks_, [id](const auto& h) { return h.first == id; });
}

int World::AddFixedStepHook(std::function<void(double)> hook) {
  int id = nextHookId_++;
  fixedHooks_.emplace_back(id, std::move(hook));
  return id;
}

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene* World::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name));
  return scenes_.back().get();
}

// Case is ignored, so "Menu" finds "menu"; with several matches the scene created first wins.
Scene* World::FindLoadedScene(const std::string& name) const {
  std::string want = Lower(name);
  for (const auto& s : scenes_)
    if (Lower(s->name()) == want) return s.get();
  return nullptr;
}

void World::BeginBuild(Scene* target) { buildStack_.push_back(target); }

// Builds nest: an inner EndBuild only pops its target, and the awakes wait for the outermost one,
// when the whole tree is in place. A call without a matching BeginBuild is ignored.
void World::EndBuild() {
  if (buildStack_.empty()) return;
  buildStack_.pop_back();
  if (buildStack_.empty()) RunQueuedAwakes();
}

// The innermost target that is not null wins: with A and then null on the stack, the result is A.
Scene* World::buildScene() const {
  for (auto it = buildStack_.rbegin(); it != buildStack_.rend(); ++it)
    if (*it) return *it;
  return nullptr;
}

void World::QueueAwake(Component* c) { pendingAwake_.push_back(c); }

void World::RunQueuedAwakes() {
  // Awake may build more objects; those queue behind and run in this loop.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    // The entry is null when the component was freed while queued. One on an inactive object
    // leaves the queue without being awoken here.
    Component* c = pendingAwake_[i].get();
    if (c && c->gameObject().activeInHierarchy()) c->gameObject().AwakeComponent(c);
  }
  pendingAwake_.clear();
}

void World::ForEachObject(const std::function<void(GameObject&)>& f, bool activeOnly) const {
  // Depth first, parents before children. The objects still to visit wait
  // on one stack; a node's children are taken when it has been visited, as f
  // may reparent them.
  std::vector<GameObject*> stack;
  auto visitScene = [&](const Scene& s) {
    const std::vector<GameObject*> roots = s.GetRootGameObjects();
    // Pushing in reverse makes the stack pop in order. For roots A and D, where A has children B
    // and C, the stack goes D A, then D C B, and the visits are A, B, C, D.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject& g = *stack.back();
      stack.pop_back();
      if (g.IsDestroying()) continue;
      // Skipping comes before the children are pushed, so an inactive object hides its whole
      // subtree and activeSelf is enough of a test.
      if (activeOnly && !g.activeSelf()) continue;
      f(g);
      const auto& children = g.transform().children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
  };
  for (const auto& s : scenes_) visitScene(*s);
  visitScene(*persistent_);
}

void World::CallStarts() {
  // Starts run in hierarchy order, so they are found by walking it; most
  // frames no awoken component could start (those waiting are on inactive
  // objects or disabled), and then the walk is skipped.
  bool due = false;
  auto& waiting = Component::awaitingStart_;
  size_t kept = 0;
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* c = waiting[i].get();
    if (!c || c->started_) continue;
    // Compacts the list in place: freed and started entries drop out, and the rest move forward in
    // their order. If only entries 1 and 3 of four still wait, they end up at 0 and 1 and the list
    // shrinks to two.
    waiting[kept++] = waiting[i];
    if (!due && c->enabled_ && !c->IsDestroying() && c->gameObject().activeInHierarchy()) due = true;
  }
  waiting.resize(kept);
  if (!due) return;
  std::vector<Component*> pending;
  ForEachObject(
      [&](GameObject& g) {
        for (const auto& c : g.components())
          if (c->awoken_ && !c->started_ && c->enabled_ && !c->IsDestroying()) pending.push_back(c.get());
      },
      true);
  for (Component* c : pending) {
    // Checked again because a Start earlier in this list may have disabled or deactivated the
    // component. Components created by a Start are not in the list and wait for the next frame.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
}

void World::RunPhase(void (Component::*fn)()) {
  // Components whose class leaves this function empty are not called (most
  // of them: pictures, texts, colliders).
  const unsigned char idle = fn == &Component::Update        ? Component::kIdleUpdate
                             : fn == &Component::FixedUpdate ? Component::kIdleFixedUpdate
                             : fn == &Component::LateUpdate  ? Component::kIdleLateUpdate
                                                             : 0;
  // The calls are made from a snapshot, so they may create, move or destroy objects without
  // disturbing the walk. A Ref turns null if its component is freed meanwhile, and activity is
  // tested again just before each call.
  std::vector<Ref<Component>> list;
  ForEachObject(
      [&](GameObject& g) {
        for (const auto& c : g.components())
          if (c->started_ && c->enabled_ && !(c->idlePhases_ & idle)) list.emplace_back(c.get());
      },
      true);
  for (auto& ref : list) {
    Component* c = ref.get();
    if (c && c->isActiveAndEnabled()) (c->*fn)();
  }
}

void World::Step(double dt) {
  contract::ExpectMainThread("frames run on the main thread");
  contract::Expect(!inStep_, "a frame does not start inside another");
  time_.deltaTime = dt;
  time_.time += dt;
  ++time_.frameCount;
  inStep_ = true;

  CallStarts();
  RunPhase(&Component::Update);

  fixedAccumulator_ += dt;
  // Time left over carries into the next frame. With 0.02 s steps, a frame of 0.05 s runs two and
  // keeps 0.01; the next such frame has 0.06 and runs three. The small tolerance stops rounding
  // from delaying a step that is due. fixedDeltaTime must stay above zero or the loop would not
  // end.
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    RunPhase(&Component::FixedUpdate);
    for (auto& [id, hook] : fixedHooks_) hook(time_.fixedDeltaTime);
    Input::EndFixedStep();
  }

  routines_->ResumeFrame(time_.time, time_.frameCount);
  RunPhase(&Component::LateUpdate);

  for (FramePhase phase : {FramePhase::Input, FramePhase::Tween, FramePhase::Render}) {
    if (phase == FramePhase::Render && !rendering_) continue;
    // Copy: a hook may add or remove hooks.
    auto hooks = hooks_;
    // The copy is taken per phase: a hook removed by an earlier one of the same phase still runs
    // this time, while one added for a later phase already runs in this frame.
    for (auto& h : hooks)
      if (h.phase == phase) h.fn();
  }

  routines_->ResumeEndOfFrame(time_.frameCount);
  FlushDestroyed();

  // Scene operations requested in an earlier frame are carried out now, so a
  // load is never done in the frame that asked for it.
  std::vector<SceneOp> due;
  for (auto it = sceneOps_.begin(); it != sceneOps_.end();) {
    // An operation asked for in frame 10 fails this test at the end of frame 10 and passes it at
    // the end of frame 11. Due operations are moved out before any runs, since running one may
    // queue more.
    if (it->requestFrame < time_.frameCount) {
      due.push_back(std::move(*it));
      it = sceneOps_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& op : due) op.run();
  FlushDestroyed();
  inStep_ = false;
}

void World::QueueSceneOp(std::function<void()> op) {
  // Between frames, the next frame counts as the asking one.
  long frame = inStep_ ? time_.frameCount : time_.frameCount + 1;
  sceneOps_.push_back({frame, std::move(op)});
}

// Children hear first, from a copied list because callbacks may reparent them. Each flag changes
// before its call, so a repeated visit does not call OnDisable or OnDestroy twice.
void World::CallDestroyCallbacks(GameObject& g) {
  auto children = g.transform().children();
  for (Transform* c : children) CallDestroyCallbacks(c->gameObject());
  for (const auto& c : g.components()) {
    Component* comp = c.get();
    if (comp->enabledCalled_) {
      comp->enabledCalled_ = false;
      comp->OnDisable();
    }
    if (comp->awoken_ && !comp->destroyedCalled_) {
      comp->destroyedCalled_ = true;
      comp->OnDestroy();
    }
  }
}

void World::MarkSubtree(GameObject& g) {
  g.destroying_ = true;
  for (const auto& c : g.components()) c->destroying_ = true;
  for (Transform* c : g.transform().children()) MarkSubtree(c->gameObject());
}

void World::MarkForDestroy(GameObject* go) {
  // A subtree is marked as a whole, so destroying a child of a marked parent adds no second entry.
  if (go->IsDestroying()) return;
  MarkSubtree(*go);
  destroyQueue_.push_back(go);
}

void World::MarkForDestroy(Component* c) {
  if (c->IsDestroying()) return;
  c->destroying_ = true;
  destroyComponentQueue_.push_back(c);
}

void World::FreeObject(GameObject* go) {
  CallDestroyCallbacks(*go);
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> collect = [&](GameObject* g) {
    subtree.push_back(g);
    for (Transform* c : g->transform().children()) collect(&c->gameObject());
  };
  // Collected only after the callbacks, which may have changed the hierarchy. Parents come before
  // their children here, so the reverse loop below frees the leaves first.
  collect(go);
  for (GameObject* g : subtree)
    for (const auto& c : g->components()) routines_->StopAllOf(c.get());
  go->transform().DetachFromParent();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    auto& list = g->scene()->objects_;
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == g; });
    if (pos != list.end()) {
      // Ownership leaves the list before the erase, so the object's destructor runs at the end of
      // this block, when the list is consistent again.
      std::unique_ptr<GameObject> owned = std::move(*pos);
      list.erase(pos);
      // Children were freed first, so the transform has none left.
      owned->transform().children_.clear();
      owned->transform().parent_ = nullptr;
    }
  }
}

void World::FlushDestroyed() {
  // Callbacks may mark further objects, so passes repeat until both queues stay empty. Each pass
  // moves a queue out first, which lets new marks collect in the member. Components precede
  // objects because their pointers are plain and freeing an object frees its components too.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    auto components = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (Component* c : components) {
      if (c->gameObject().IsDestroying()) continue;  // goes with its object
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_ && !c->destroyedCalled_) {
        c->destroyedCalled_ = true;
        c->OnDestroy();
      }
      routines_->StopAllOf(c);
      auto& list = c->gameObject().components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Freeing one entry can free a later one that sits in its subtree; the Ref then reads null and
    // the entry is skipped.
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& r : refs)
      if (GameObject* g = r.get()) FreeObject(g);
  }
}

void World::DestroySceneNow(Scene* scene) {
  if (!scene) return;
  for (GameObject* root : scene->GetRootGameObjects()) MarkForDestroy(root);
  FlushDestroyed();
  // Objects already marked earlier this frame still belong to the scene.
  while (!scene->objects_.empty()) {
    // The front object may be a child, so the whole tree is freed from its root.
    GameObject* g = &scene->objects_.front()->transform().root()->gameObject();
    FreeObject(g);
  }
  scene->loaded_ = false;
  if (scene == persistent_.get()) return;
  if (active_ == scene) active_ = nullptr;
  // This frees the scene itself, so the comparisons with persistent_ and active_ have to come
  // first. The persistent scene is only emptied, and the first remaining scene becomes active if
  // the active one went.
  std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

}  // namespace eng
