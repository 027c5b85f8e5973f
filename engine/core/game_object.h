#pragma once
// GameObject: a named, tagged node with a Transform and components. Owned by
// its scene; create with eng::CreateObject or a template, destroy with
// eng::Destroy (deferred to the end of the frame). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  // Camera culling layer, 0..31.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Calls OnEnable/OnDisable (and the first Awake) in the subtree as needed;
  // deactivating stops the subtree's routines.
  void SetActive(bool active);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  // Adds a component; Awake/OnEnable run at once on an active object unless a
  // build (scene builder or template) is in progress, then when it ends.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject*);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  // Moves this object and its subtree into another scene's ownership.
  void MoveToScene(Scene* target);
  void AwakeComponent(Component* c);
  void PropagateActivation(bool becameActive);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Creates an empty active object. With a parent it joins the parent's scene;
// otherwise the scene being built, else the active scene.
GameObject* CreateObject(std::string name, Transform* parent = nullptr);

// A template ("prefab"): a function that builds an object tree under `parent`
// and returns its root.
using Template = std::function<GameObject*(Transform* parent)>;
// Builds a template as one unit: Awake runs once the whole tree exists.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);

// Marks the object (with its children, components, routines and tweens) for
// destruction; it is freed at the end of the frame. Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);

// Finds among active objects of all loaded scenes; nullptr when none.
GameObject* FindObject(const std::string& name);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindAllWithTag(const std::string& tag);

// Keeps the object's root alive across single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace eng
