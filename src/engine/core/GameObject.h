#pragma once
// A named node of the scene: a Transform, a tag, an active flag and its components.
// Objects are created through Scene::CreateObject (or a template) and owned by the scene.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date on every change of activity, parent or destruction, so asking is free.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable on the components whose hierarchy activation changes.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;

  // Adds and awakes a component (OnEnable too when the object is active in the hierarchy).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Lookups are remembered per type until the object's components change, so the per-frame
  // callers (layout, hit tests, game code) pay for the cast once rather than every frame.
  template <class T>
  T* GetComponent() const {
    const Lookup& found = Find<T>();
    return found.matches.empty() ? nullptr : static_cast<T*>(found.matches.front());
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (void* t : Find<T>().matches) out.push_back(static_cast<T*>(t));
    return out;
  }
  // Calls visit(T*) for each live component of type T, in order, without building a list. The
  // visitor must not add or destroy components of this object.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (void* t : Find<T>().matches) visit(static_cast<T*>(t));
  }
  // Depth first, this object included.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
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
    for (const GameObject* o = this; o; o = o->transform_->parent() ? &o->transform_->parent()->gameObject() : nullptr)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Child object by path relative to this one ("Panel/Title"); null when missing.
  GameObject* Find(std::string_view path) const;
  // "Root/Child/Grandchild" from the scene root.
  std::string Path() const;

  // Defers destruction of this object and its children to the end of the frame.
  void Destroy();
  bool destroyPending() const { return destroyPending_; }

  // Survives Engine::LoadScene (the scene-change rule of the platform). Marks the whole tree the
  // object belongs to: the mark is kept on its root.
  void DontDestroyOnLoad();
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  // Hidden objects are skipped by tree listings and state dumps.
  bool hidden = false;

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  // The live components of one type, as T* held untyped. The key is the address of a variable
  // each type instantiates once: comparing it is a pointer compare, not a type-name compare.
  struct Lookup {
    const void* type;
    std::vector<void*> matches;
  };
  template <class T>
  static inline const char kTypeKey = 0;
  template <class T>
  const Lookup& Find() const {
    for (const Lookup& l : lookups_)
      if (l.type == &kTypeKey<T>) return l;
    Lookup l{&kTypeKey<T>, {}};
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) l.matches.push_back(t);
    lookups_.push_back(std::move(l));
    return lookups_.back();
  }
  // Components were added or marked destroyed: lookups start again.
  void ForgetLookups() { lookups_.clear(); }
  // Recomputes activeInHierarchy_ here and below, after activity, a parent or destruction changed.
  void RefreshHierarchyFlags();

  GameObject(Scene& scene, std::string name);
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  void SetHierarchyActive(bool active);
  void DisableForDestroy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dontDestroyOnLoad_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
