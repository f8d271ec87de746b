/*
 * Keeps the owned objects, the root list and the component lists, runs Start and the frame hooks
 * over them, and frees what was destroyed. Destruction takes two steps: objects and components are
 * marked and queued while their memory stays, then Flush deals with live children of dying parents
 * and Free unlinks and deletes what is queued. Hooks may create or destroy objects, so loops that
 * call out work on copies, swapped-out batches or indexes. Changes bump a revision counter, which
 * RunStarts compares to skip passes that could find nothing new.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Hooks that keep creating children under dying parents must not hold up the flush forever.
constexpr int kMaxOrphanRounds = 8;
// Each teardown round destroys the roots present at that moment; new roots that hooks create
// meanwhile are left to the next round.
constexpr int kMaxTeardownRounds = 8;
}  // namespace

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
  deferFlush_ = 0;
  for (int round = 0; round < kMaxTeardownRounds && !objects_.empty(); ++round) {
    for (GameObject* root : Roots()) root->Destroy();
    Flush();
  }
  if (objects_.empty()) return;
  Log::Error("Objects kept appearing while the scene was torn down; freeing them without hooks");
  for (auto& o : objects_) {
    o->destroyPending_ = true;
    o->activeInHierarchy_ = false;
    o->ForgetLookups();
    o->MarkDead();
    destroyedObjects_.push_back(o.get());
  }
  Flush();
}

// The object goes into objects_, which owns it whatever its depth, and its transform goes into
// either the parent's child list or roots_, never both. DetachFromParent relies on that to unlink
// it.
GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  auto transform = std::make_unique<Transform>();
  transform->owner_ = raw;
  transform->awoken_ = transform->started_ = true;
  raw->transform_ = transform.get();
  raw->components_.push_back(std::move(transform));
  objects_.push_back(std::move(object));
  raw->transform_->parent_ = parent;
  if (parent)
    parent->children_.push_back(raw->transform_);
  else
    roots_.push_back(raw->transform_);
  raw->activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy();
  NoteChange();
  return raw;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (Transform* t : roots_)
    if (!t->gameObject().destroyPending()) out.push_back(&t->gameObject());
  return out;
}

GameObject* Scene::Find(std::string_view path, bool includeInactive) const {
  Transform* t = Transform::FindPath(roots_, path, includeInactive);
  return t ? &t->gameObject() : nullptr;
}

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
  std::deque<Transform*> queue(roots_.begin(), roots_.end());
  while (!queue.empty()) {
    Transform* t = queue.front();
    queue.pop_front();
    GameObject& o = t->gameObject();
    // Skipped before its children are queued, so without includeInactive an inactive object hides
    // its whole subtree, even children that are active themselves.
    if (o.destroyPending() || (!includeInactive && !o.activeSelf())) continue;
    if (o.name() == name) return &o;
    queue.insert(queue.end(), t->children().begin(), t->children().end());
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& o) {
    if (o.CompareTag(tag) && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

// Pending destruction is checked on entry, not when the child list is copied, so a child destroyed
// by an earlier visit is passed over.
static void Visit(Transform* t, const std::function<void(GameObject&)>& visit) {
  if (t->gameObject().destroyPending()) return;
  visit(t->gameObject());
  const std::vector<Transform*> children = t->children();  // the visitor may reshape the tree
  for (Transform* c : children) Visit(c, visit);
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  const std::vector<Transform*> roots = roots_;
  for (Transform* t : roots) Visit(t, visit);
}

// Every component joins all three hook lists, whether or not it has the hooks; RunHook thins them
// later. RunHook also skips it until RunStarts has taken it from unstarted_ and set started_.
void Scene::Register(Component* c) {
  behaviours_.push_back(c);
  for (auto& list : hookLists_) list.push_back(c);
  unstarted_.push_back(c);
}

void Scene::RunStarts() {
  if (unstarted_.empty() || startsCheckedAt_ == revision_) return;
  // Every input of IsActiveAndEnabled (enabling, activity, parents, destruction, new
  // components) bumps the revision; a Start below that changes anything bumps it again.
  startsCheckedAt_ = revision_;
  // The swap empties unstarted_ first, so components added by a Start wait for the next pass
  // instead of growing the batch being walked. If the revision was 40 and a Start creates an
  // object, it becomes 41 and the next pass runs; with no change the next call returns at once.
  std::vector<Component*> batch;
  batch.swap(unstarted_);
  for (Component* c : batch) {
    if (c->destroyPending_ || c->started_) continue;
    if (!c->IsActiveAndEnabled()) {
      unstarted_.push_back(c);  // waits for its activation
      continue;
    }
    c->started_ = true;
    c->Invoke(&Component::Start, "Start");
  }
}

void Scene::RunHook(Hook hook) {
  std::vector<Component*>& list = hookLists_[static_cast<size_t>(hook)];
  const uint8_t unused = hook == Hook::FixedUpdate ? Component::kNoFixedUpdate
                         : hook == Hook::Update    ? Component::kNoUpdate
                                                   : Component::kNoLateUpdate;
  // The count is fixed up front and the list is indexed, because a hook that adds components
  // appends to this same list and may reallocate it.
  const size_t n = list.size();
  bool found = false;
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c->started_ || !c->enabled_ || c->destroyPending_ || !c->owner_->activeInHierarchy()) continue;
    switch (hook) {
      case Hook::FixedUpdate: c->Invoke(&Component::FixedUpdate, "FixedUpdate"); break;
      case Hook::Update: c->Invoke(&Component::Update, "Update"); break;
      case Hook::LateUpdate: c->Invoke(&Component::LateUpdate, "LateUpdate"); break;
    }
    // Tested after the call, since running the base's empty hook is what reveals that the
    // component lacks its own.
    found = found || (c->unusedHooks_ & unused) != 0;
  }
  // Their memory is still there: frees wait for the end of the frame.
  if (found) std::erase_if(list, [unused](Component* c) { return (c->unusedHooks_ & unused) != 0; });
}

void Scene::FlushDestroyed() {
  if (deferFlush_ == 0) Flush();
}

void Scene::Clear(bool keepPersistent) {
  // Only the flags of roots are read, so a persistent object below an ordinary root is destroyed
  // with that root.
  for (GameObject* root : Roots())
    if (!(keepPersistent && root->dontDestroyOnLoad())) root->Destroy();
  FlushDestroyed();
}

// Live objects under a dying parent would be freed with it: destroy them properly first.
void Scene::DestroyOrphans() {
  for (int round = 0; round < kMaxOrphanRounds; ++round) {
    bool found = false;
    // Destroy can run hooks that append to objects_, which would break iterators, so this goes by
    // index and reads the size again on each turn.
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (o->destroyPending_) continue;
      for (Transform* p = o->transform_->parent_; p; p = p->parent_) {
        if (!p->gameObject().destroyPending()) continue;
        o->Destroy();
        found = true;
        break;
      }
    }
    if (!found) return;
  }
  for (auto& o : objects_) {  // still growing: mark the rest without hooks
    for (Transform* p = o->transform_->parent_; p && !o->destroyPending_; p = p->parent_) {
      if (!p->gameObject().destroyPending()) continue;
      o->destroyPending_ = true;
      o->RefreshHierarchyFlags();
      o->ForgetLookups();
      NoteChange();
      o->MarkDead();
      destroyedObjects_.push_back(o.get());
    }
  }
}

void Scene::DetachFromParent(GameObject& o) {
  Transform* t = o.transform_;
  auto& list = t->parent_ ? t->parent_->children_ : roots_;
  list.erase(std::remove(list.begin(), list.end(), t), list.end());
  t->parent_ = nullptr;
}

// The flushing_ flag turns a nested call into a no-op, so hooks run by DestroyOrphans cannot start
// a second free in the middle of this one.
void Scene::Flush() {
  if (flushing_ || (destroyedObjects_.empty() && destroyedComponents_.empty())) return;
  flushing_ = true;
  if (!destroyedObjects_.empty()) DestroyOrphans();
  Free();
  flushing_ = false;
}

// The order matters: the pointer lists are purged while all the memory is still valid, and only
// then does ownership move into local lists.
void Scene::Free() {
  for (GameObject* o : destroyedObjects_) {
    DetachFromParent(*o);
    for (auto& c : o->components_) {
      c->destroyPending_ = true;
      c->MarkDead();
    }
    o->ForgetLookups();
  }
  std::erase_if(behaviours_, [](Component* c) { return c->destroyPending_; });
  for (auto& list : hookLists_) std::erase_if(list, [](Component* c) { return c->destroyPending_; });
  std::erase_if(unstarted_, [](Component* c) { return c->destroyPending_; });

  std::vector<std::unique_ptr<Component>> deadComponents;
  for (Component* c : destroyedComponents_) {
    auto& list = c->owner_->components_;
    if (c->owner_->destroyPending_) continue;  // goes with its object
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    // Already moved out if the same component was queued twice.
    if (it == list.end()) continue;
    deadComponents.push_back(std::move(*it));
    list.erase(it);
  }
  std::vector<std::unique_ptr<GameObject>> deadObjects, kept;
  kept.reserve(objects_.size());
  for (auto& o : objects_) (o->destroyPending_ ? deadObjects : kept).push_back(std::move(o));
  objects_.swap(kept);
  destroyedObjects_.clear();
  destroyedComponents_.clear();
  // Destructors run last, when the scene no longer lists anything they owned.
  deadComponents.clear();
  deadObjects.clear();
}

}  // namespace engine
