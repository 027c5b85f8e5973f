/*
 * Creates, activates, moves and finds game objects in the current world. CreateObject gives each
 * new object to a scene's list, and Attach awakes an added component at once or queues it while
 * the world is building. SetActive compares activity in the hierarchy before and after its flag
 * changes, and PropagateActivation carries a real change through the components and then the
 * children. Destroy just hands its target to the world for marking.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/routine/scheduler.h"

namespace eng {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  auto t = std::make_unique<Transform>();
  t->owner_ = this;
  // The transform does not pass through Attach, so it is marked here. It must be the first
  // component: the destructor pops from the back and leaves index 0 for last.
  t->MarkAwoken();
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components die before the transform they may still read.
  while (components_.size() > 1) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
  // Worked out on each call by walking up to the root, so no cached value needs updating when a
  // parent changes.
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject().active_) return false;
  return true;
}

void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* c : transform_->children()) c->gameObject().SetLayerRecursively(layer);
}

void GameObject::AwakeComponent(Component* c) {
  if (c->awoken_ || c->IsDestroying()) return;
  // Marked before Awake runs, so an activation triggered from inside Awake cannot awake the
  // component a second time.
  c->MarkAwoken();
  c->Awake();
  // Awake may have disabled or destroyed the component, deactivated the object, or already caused
  // OnEnable through SetEnabled, so all of it is checked afresh.
  if (c->enabled_ && !c->enabledCalled_ && !c->IsDestroying() && activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  World* w = World::current();
  // On an object that is inactive outside a build neither branch runs; PropagateActivation awakes
  // the component at the first activation.
  if (w && w->building()) {
    w->QueueAwake(raw);
  } else if (activeInHierarchy()) {
    AwakeComponent(raw);
  }
}

void GameObject::PropagateActivation(bool becameActive) {
  World* w = World::current();
  bool building = w && w->building();
  // Index loop: a callback may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroying()) continue;
    if (becameActive) {
      if (!c->awoken_) {
        if (!building) AwakeComponent(c);
      } else if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Done for disabled components too, since SetEnabled(false) leaves their routines running.
      if (w) w->routines().StopAllOf(c);
    }
    if (becameActive != activeInHierarchy()) return;  // a callback flipped it back
  }
  auto children = transform_->children();
  // A child that is itself inactive is skipped with its whole subtree, as nothing below it changes
  // state.
  for (Transform* child : children)
    if (child->gameObject().active_) child->gameObject().PropagateActivation(becameActive);
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  bool was = activeInHierarchy();
  active_ = active;
  bool now = activeInHierarchy();
  // Under an inactive parent both values are false, so only the flag changes and the callbacks
  // wait until the parent becomes active.
  if (was != now) PropagateActivation(now);
}

void GameObject::MoveToScene(Scene* target) {
  if (!target || target == scene_) return;
  Scene* from = scene_;
  // Collect the subtree, then move ownership.
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> collect = [&](GameObject* g) {
    subtree.push_back(g);
    for (Transform* c : g->transform().children()) collect(&c->gameObject());
  };
  collect(this);
  for (GameObject* g : subtree) {
    auto& list = from->objects_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == g; });
    if (it == list.end()) continue;
    // The target differs from the source scene, so this push_back leaves the iterator valid for
    // the erase below.
    target->objects_.push_back(std::move(*it));
    list.erase(it);
    g->scene_ = target;
  }
}

GameObject* CreateObject(std::string name, Transform* parent) {
  World* w = World::current();
  if (!w) {
    log::error("CreateObject('{}') without a world", name);
    return nullptr;
  }
  Scene* scene = parent ? parent->gameObject().scene() : w->buildScene();
  if (!scene) scene = w->activeScene();
  // With no scene to use, one is made and set active, so later parentless objects can land in it
  // too.
  if (!scene) {
    scene = w->CreateScene("Untitled");
    w->SetActiveScene(scene);
  }
  auto go = std::make_unique<GameObject>(std::move(name), scene);
  GameObject* raw = go.get();
  scene->objects_.push_back(std::move(go));
  if (parent) raw->transform().SetParent(parent, false);
  return raw;
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  World* w = World::current();
  if (!w || !t) return nullptr;
  Scene* target = parent ? parent->gameObject().scene() : (w->buildScene() ? w->buildScene() : w->activeScene());
  w->BeginBuild(target);
  // The template has to attach its root to the parent itself; the result is not reparented here.
  GameObject* root = t(parent);
  w->EndBuild();
  return root;
}

void Destroy(GameObject* object) {
  if (object && World::current()) World::current()->MarkForDestroy(object);
}

void Destroy(Component* component) {
  if (!component || !World::current()) return;
  // The object keeps a raw pointer to its transform and dereferences it unchecked, so the two must
  // go together.
  if (dynamic_cast<Transform*>(component)) {
    log::warn("A transform cannot be destroyed on its own; destroy its object");
    return;
  }
  World::current()->MarkForDestroy(component);
}

static GameObject* FindFirst(const std::function<bool(GameObject&)>& match) {
  World* w = World::current();
  if (!w) return nullptr;
  GameObject* found = nullptr;
  w->ForEachObject(
      [&](GameObject& g) {
        // The walk continues after a hit; testing found first keeps the earliest match and spares
        // further match calls.
        if (!found && match(g)) found = &g;
      },
      true);
  return found;
}

GameObject* FindObject(const std::string& name) {
  return FindFirst([&](GameObject& g) { return g.name() == name; });
}

GameObject* FindWithTag(const std::string& tag) {
  return FindFirst([&](GameObject& g) { return g.tag() == tag; });
}

std::vector<GameObject*> FindAllWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  if (World* w = World::current())
    w->ForEachObject(
        [&](GameObject& g) {
          if (g.tag() == tag) out.push_back(&g);
        },
        true);
  return out;
}

void DontDestroyOnLoad(GameObject* object) {
  World* w = World::current();
  if (!object || !w) return;
  // Starting from the root moves the tree as a whole, so the object does not end up in another
  // scene than its ancestors.
  GameObject& root = object->transform().root()->gameObject();
  root.MoveToScene(&w->persistentScene());
}

}  // namespace eng
