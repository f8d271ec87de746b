/*
 * Stores each pose relative to the parent and derives the world pose on demand. Setters write the
 * local values and Invalidate marks the whole subtree, after which localToWorld rebuilds a matrix
 * only when asked. World setters convert through the parent and then use the local setters.
 * Sibling order lives in the parent's child list, or in the scene's root list for a transform
 * without a parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
  if (p == localPosition_) return;  // followers that copy a pose each frame move nothing
  localPosition_ = p;
  Invalidate();
}

void Transform::SetLocalRotation(Quat r) {
  if (r == localRotation_) return;  // followers that copy a pose each frame move nothing
  localRotation_ = r;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;  // followers that copy a pose each frame move nothing
  localScale_ = s;
  Invalidate();
}

// Does not stop at a transform that is already dirty: its version, and the scene revision where
// asked for, must still move for the caches that compare them.
void Transform::Invalidate() {
  worldDirty_ = true;
  ++version_;
  if (notifiesScene_) gameObject().scene().NoteChange();
  for (Transform* c : children_) c->Invalidate();
}

uint64_t Transform::version() const { return version_; }

// Recurses up only as far as the nearest clean ancestor. With an unrotated parent at x = 10 and
// scale 2, a child at local x = 1 ends up at world x = 12.
Mat4 Transform::localToWorld() const {
  if (worldDirty_) {
    const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    cachedWorld_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return cachedWorld_;
}

Vec3 Transform::position() const {
  const Mat4 m = localToWorld();
  return {m.m[12], m.m[13], m.m[14]};
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Transform::lossyScale() const { return parent_ ? engine::Scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

// Undoes the parent's turn first: with the parent at 90 degrees about Y, a world turn of 120 about
// Y is stored as 30.
void Transform::SetRotation(Quat world) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world); }

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  const Vec3 dir = worldTarget - position();
  if (dir.Length() < 1e-6f) return;
  SetRotation(Quat::LookRotation(dir, up));
}

void Transform::Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }

std::vector<Transform*>& Transform::siblings() const {
  return parent_ ? parent_->children_ : gameObject().scene_->roots_;
}

// A parent scale of 0 cannot be undone, so the world value itself is used instead of dividing.
static float SafeDivide(float a, float b) { return b != 0 ? a / b : a; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Warning("Cannot move " + gameObject().Path() + " under itself or its own child");
    return;
  }
  // Read before parent_ changes, because all three are computed through the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();

  auto& old = siblings();
  old.erase(std::remove(old.begin(), old.end(), this), old.end());
  parent_ = parent;
  siblings().push_back(this);
  gameObject().RefreshHierarchyFlags();
  gameObject().scene().NoteChange();

  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent ? parent->rotation().Inverse() * worldRot : worldRot;
    const Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z)};
  }
  Invalidate();
  gameObject().PropagateActive(wasActive);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& list = siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = siblings();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped after the removal, so index is the final place: moving A to 2 in A, B, C first leaves
  // B, C and then puts A at the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  Invalidate();  // draw order follows sibling order
  // Needed besides Invalidate, which bumps the revision only for transforms that asked for it.
  gameObject().scene().NoteChange();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::FindPath(const std::vector<Transform*>& level, std::string_view path, bool includeInactive) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // For "Canvas/Menu/Settings" head is "Canvas" and rest is "Menu/Settings", searched among its
  // children. A single trailing slash leaves rest empty, so it changes nothing.
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Transform* t : level) {
    const GameObject& o = t->gameObject();
    if (o.destroyPending_ || o.name_ != head || (!includeInactive && !o.activeSelf_)) continue;
    if (rest.empty()) return t;
    if (Transform* found = FindPath(t->children_, rest, includeInactive)) return found;
  }
  return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Transform*>(this);
  return FindPath(children_, path, true);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

}  // namespace engine
