/*
 * Maps scene names to builder functions and turns load and unload requests into work on the
 * current World. The async calls check the name at once, queue a job on the World and return an
 * operation that the job completes; LoadScene runs the same BuildScene straight away and must stay
 * outside a frame step. Names are lowered for the registry lookup, while the spelling given at
 * registration names the scene. With no current World, loads log an error and queries about loaded
 * scenes return null or zero.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  // objects_ can still hold objects marked for destruction, so those are skipped.
  for (const auto& o : objects_)
    if (!o->transform().parent() && !o->IsDestroying()) roots.push_back(o.get());
  return roots;
}

namespace {

std::string Lower(const std::string& s) {
  std::string out = s;
  // The unsigned char parameter matters: tolower is undefined for negative char values, which
  // non-ASCII bytes can be.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

struct Registration {
  std::string name;
  SceneBuilder builder;
};

std::map<std::string, Registration>& registry() {
  static std::map<std::string, Registration> r;
  return r;
}

// In single mode the old scenes go before the new one exists. An additive scene becomes active
// only if no scene is. The active scene is set before the builder runs, and the builder's calls
// must fall between BeginBuild and EndBuild.
void BuildScene(World& w, const Registration& reg, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (Scene* s : w.loadedScenes()) w.DestroySceneNow(s);
  }
  Scene* scene = w.CreateScene(reg.name);
  if (mode == LoadSceneMode::Single || !w.activeScene()) w.SetActiveScene(scene);
  w.BeginBuild(scene);
  reg.builder();
  w.EndBuild();
  log::debug("Scene '{}' loaded", reg.name);
}

}  // namespace

namespace SceneManager {

void Register(const std::string& name, SceneBuilder builder) { registry()[Lower(name)] = {name, std::move(builder)}; }

bool IsRegistered(const std::string& name) { return registry().count(Lower(name)) > 0; }

std::string RegisteredName(const std::string& name) {
  auto it = registry().find(Lower(name));
  return it == registry().end() ? std::string() : it->second.name;
}

AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  World* w = World::current();
  auto it = registry().find(Lower(name));
  if (!w || it == registry().end()) {
    log::error("Scene '{}' couldn't be loaded because it has not been added to the build", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Copied because the job runs later, and Register may replace the entry before then.
  Registration reg = it->second;
  w->QueueSceneOp([w, reg, mode, op] {
    BuildScene(*w, reg, mode);
    op->Complete();
  });
  return op;
}

AsyncOperationPtr UnloadSceneAsync(const std::string& name) {
  World* w = World::current();
  if (!w || !w->FindLoadedScene(name)) {
    log::warn("Scene '{}' is not loaded; nothing to unload", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  w->QueueSceneOp([w, name, op] {
    // Looked up again, as the scene may have gone since the request; the operation completes
    // either way.
    if (Scene* s = w->FindLoadedScene(name)) w->DestroySceneNow(s);
    op->Complete();
  });
  return op;
}

void LoadScene(const std::string& name, LoadSceneMode mode) {
  World* w = World::current();
  contract::ExpectMainThread("scenes load on the main thread");
  contract::Expect(!w || !w->inStep(), "no immediate scene load inside a frame (use LoadSceneAsync)");
  auto it = registry().find(Lower(name));
  if (!w || it == registry().end()) {
    log::error("Scene '{}' couldn't be loaded because it has not been added to the build", name);
    return;
  }
  BuildScene(*w, it->second, mode);
}

Scene* GetActiveScene() { return World::current() ? World::current()->activeScene() : nullptr; }

bool SetActiveScene(Scene* scene) {
  World* w = World::current();
  if (!w || !scene || !scene->isLoaded()) return false;
  w->SetActiveScene(scene);
  return true;
}

Scene* GetSceneByName(const std::string& name) {
  return World::current() ? World::current()->FindLoadedScene(name) : nullptr;
}

int sceneCount() { return World::current() ? static_cast<int>(World::current()->loadedScenes().size()) : 0; }

Scene* GetSceneAt(int index) {
  if (!World::current()) return nullptr;
  auto scenes = World::current()->loadedScenes();
  return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)] : nullptr;
}

}  // namespace SceneManager
}  // namespace eng
