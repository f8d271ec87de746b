#pragma once
// Owns every GameObject. Destruction is deferred: Destroy marks, the engine frees at frame end.
#include <array>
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

  // Bumped by every change of the scene's shape: objects made or destroyed, components added,
  // enabled or destroyed, activity, parents, sibling order and the transforms of objects that
  // ask for it (Transform::SetNotifiesScene). Caches such as the UI layout compare it.
  uint64_t revision() const { return revision_; }
  void NoteChange() { ++revision_; }

  // Visits every live object depth first in sibling order (inactive ones too).
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;

  // Frees everything marked by Destroy (OnDisable/OnDestroy already ran when it was marked).
  // During a frame this waits for the engine's end-of-frame flush, so no hook or routine
  // ever runs on freed memory.
  void FlushDestroyed();
  // Destroys every object not marked DontDestroyOnLoad (used by Engine::LoadScene).
  void Clear(bool keepPersistent);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class Engine;
  enum class Hook { FixedUpdate, Update, LateUpdate };
  // Start for every component that became ready since the last pass.
  void RunStarts();
  // One hook on every started, active and enabled component that overrides it. Components
  // added meanwhile wait for the next pass; destroyed ones are skipped (their memory stays until
  // FlushDestroyed).
  void RunHook(Hook hook);
  void Register(Component* c);
  void MarkDestroyed(GameObject* o) { destroyedObjects_.push_back(o); }
  void MarkDestroyed(Component* c) { destroyedComponents_.push_back(c); }
  void Flush();  // the end-of-frame free, whatever the deferral
  void DestroyOrphans();
  void DetachFromParent(GameObject& o);
  void Free();
  const std::vector<Component*>& behaviours() const { return behaviours_; }

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // all objects, any depth
  std::vector<Transform*> roots_;
  std::vector<Component*> behaviours_;  // every component except transforms, in add order
  // Per hook, the behaviours not yet known to lack it (in add order): a component leaves the
  // list once the base's empty hook has run for it.
  std::array<std::vector<Component*>, 3> hookLists_;
  std::vector<Component*> unstarted_;
  // The scene's revision when every waiting component was last found inactive or disabled:
  // until something changes, the next pass would find the same.
  uint64_t startsCheckedAt_ = ~uint64_t{0};
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  uint64_t revision_ = 0;
  int deferFlush_ = 0;  // inside a frame: frees wait for the engine's end-of-frame flush
  bool flushing_ = false;
};

}  // namespace engine
