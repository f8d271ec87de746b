/*
 * Keeps an object's components and passes activation and destruction down its subtree.
 * activeInHierarchy_ is a cached answer that SetActive refreshes through the subtree before
 * SetHierarchyActive calls a hook, so hooks see settled flags. Destroy marks the tree first, then
 * runs the hooks, and leaves freeing to the scene. Since hooks may add components or flip
 * activation, the component loops go by index and the activation walk checks the state again.
 */
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::RefreshHierarchyFlags() {
  const Transform* parent = transform_->parent_;
  const bool active = activeSelf_ && !destroyPending_ && (!parent || parent->owner_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;  // then nothing below changes either
  activeInHierarchy_ = active;
  for (Transform* child : transform_->children_) child->owner_->RefreshHierarchyFlags();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyPending_) return;
  // Under an inactive parent only activeSelf_ changes: the object was and stays inactive in the
  // hierarchy, so PropagateActive calls no hook.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshHierarchyFlags();
  scene_->NoteChange();
  PropagateActive(wasActive);
}

void GameObject::PropagateActive(bool wasActive) {
  const bool now = activeInHierarchy();
  if (now != wasActive) SetHierarchyActive(now);
}

// This object's activation in the hierarchy just became `active`: tell its components, then
// the children that follow it. A hook that flips activation again ends the walk.
void GameObject::SetHierarchyActive(bool active) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy() != active) return;
    Component* c = components_[i].get();
    if (c->destroyPending_ || c == transform_) continue;
    if (active && c->enabled_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->Invoke(&Component::OnEnable, "OnEnable");
    } else if (!active) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->Invoke(&Component::OnDisable, "OnDisable");
      }
      // Disabled components can host routines too, so this does not depend on enabledCalled_.
      c->StopAllRoutines();
    }
  }
  // Copied because a hook may reparent children; the parent_ test below skips those that have
  // moved away.
  const std::vector<Transform*> children = transform_->children_;
  for (Transform* t : children) {
    if (activeInHierarchy() != active) return;
    GameObject& child = *t->owner_;
    if (t->parent_ == transform_ && child.activeSelf_ && !child.destroyPending_) child.SetHierarchyActive(active);
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  ForgetLookups();
  scene_->NoteChange();
  if (destroyPending_) {  // added to a dying object: it never wakes
    raw->destroyPending_ = true;
    raw->MarkDead();
    return;
  }
  scene_->Register(raw);
  raw->awoken_ = true;
  raw->Invoke(&Component::Awake, "Awake");
  // Awake may have destroyed, disabled or already enabled the component, so everything is checked
  // anew. On an inactive object Awake has run but OnEnable waits for activation.
  if (!raw->destroyPending_ && raw->enabled_ && !raw->enabledCalled_ && activeInHierarchy()) {
    raw->enabledCalled_ = true;
    raw->Invoke(&Component::OnEnable, "OnEnable");
  }
}

GameObject* GameObject::Find(std::string_view path) const {
  Transform* t = transform_->Find(path);
  return t ? t->owner_ : nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  // Goes from the parent up, putting each name in front: Hand in Arm in Body gives Body/Arm/Hand.
  for (const Transform* t = transform_->parent_; t; t = t->parent_) path = t->owner_->name_ + "/" + path;
  return path;
}

// Parents come before their children. Subtrees already being destroyed are left out, as their own
// Destroy handles them.
static void CollectTree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* child : o.transform().children())
    if (!child->gameObject().destroyPending()) CollectTree(child->gameObject(), out);
}

// Hooks run now, in three sweeps over the tree (disable, destroy, mark dead), so that every
// OnDestroy still finds its siblings; the memory is freed by the scene at the end of the frame.
void GameObject::Destroy() {
  if (destroyPending_) return;
  std::vector<GameObject*> tree;
  CollectTree(*this, tree);
  // The whole tree is marked before any hook runs, so a hook calling Destroy on an object in it
  // returns at once.
  for (GameObject* o : tree) {
    o->destroyPending_ = true;
    o->activeInHierarchy_ = false;
    o->ForgetLookups();
    scene_->MarkDestroyed(o);
  }
  scene_->NoteChange();
  for (GameObject* o : tree) o->DisableForDestroy();
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // A component destroyed on its own earlier is already dead and had its OnDestroy; the
      // Transform gets none.
      if (c->IsAlive() && c != o->transform_) c->Invoke(&Component::OnDestroy, "OnDestroy");
      c->destroyPending_ = true;
      c->MarkDead();
    }
    o->ForgetLookups();  // hooks above may have looked components up again
  }
  for (GameObject* o : tree) o->MarkDead();
}

void GameObject::DisableForDestroy() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->Invoke(&Component::OnDisable, "OnDisable");
    }
    c->StopAllRoutines();
  }
}

void GameObject::DontDestroyOnLoad() {
  dontDestroyOnLoad_ = true;
  Transform* root = transform_;
  while (root->parent_) root = root->parent_;
  // The root is marked too, since destroying it would take this object along.
  root->owner_->dontDestroyOnLoad_ = true;
}

}  // namespace engine
