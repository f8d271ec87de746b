#pragma once
// Owns every GameObject. Destruction is deferred: Destroy marks, the engine frees at frame end.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  // A new active object under `parent` (a root when null).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  std::vector<GameObject*> Roots() const;

  // By path from a root ("Canvas/Menu/Settings"); only active objects unless includeInactive.
  GameObject* Find(std::string_view path, bool includeInactive = true) const;
  // First object with that name anywhere (breadth first).
  GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
  std::vector<GameObject*> FindWithTag(std::string_view tag) const;  // active only

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* root : Roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : Roots())
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  // Visits every live object depth first in sibling order (inactive ones too).
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;

  // Frees everything marked by Destroy (OnDisable/OnDestroy already ran when it was marked).
  void FlushDestroyed();
  // Destroys every object not marked DontDestroyOnLoad (used by Engine::LoadScene).
  void Clear(bool keepPersistent);

 private:
  friend class GameObject;
  friend class Transform;
  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // all objects, any depth
  std::vector<Transform*> roots_;
  bool flushing_ = false;
};

}  // namespace engine
