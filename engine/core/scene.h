#pragma once
// Scenes: named collections of objects, built by a registered function.
//
// Scene names are looked up ignoring letter case. Single-mode loads replace
// every loaded scene except the objects marked to survive (DontDestroyOnLoad);
// additive loads add a scene beside the others. Loads and unloads are
// asynchronous: requested now, carried out at the end of the next frame, and
// reported through the returned operation. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  // Objects without a parent, in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  friend GameObject* CreateObject(std::string, class Transform*);
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void()>;

namespace SceneManager {
// Registers (or replaces) the builder of a scene. Builders create the scene's
// objects with CreateObject/Instantiate; Awake runs once the builder returns.
void Register(const std::string& name, SceneBuilder builder);
bool IsRegistered(const std::string& name);
// Canonical registered name for a name in any letter case ("" if unknown).
std::string RegisteredName(const std::string& name);

// Returns nullptr (after a log line) for a name that is not registered.
AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
AsyncOperationPtr UnloadSceneAsync(const std::string& name);
// Loads at once (used at start-up and by tests).
void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

Scene* GetActiveScene();
bool SetActiveScene(Scene* scene);
Scene* GetSceneByName(const std::string& name);  // loaded scenes, any letter case
int sceneCount();                                // loaded scenes, survivors excluded
Scene* GetSceneAt(int index);
}  // namespace SceneManager

}  // namespace eng
