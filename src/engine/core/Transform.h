#pragma once
// Position, rotation and scale relative to a parent, and the parent/child hierarchy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat r);
  void SetLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

  Vec3 position() const;  // world
  Quat rotation() const;  // world
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(Vec3 eulerDegrees);  // local axes

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().MultiplyPoint(world); }

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world pose is kept. A null parent makes a root.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Child by path relative to this transform ("Panel/Title"); null when missing.
  Transform* Find(std::string_view path) const;
  // True for the transform itself too.
  bool IsChildOf(const Transform* ancestor) const;

  // Bumped on every change of this transform or an ancestor; lets caches notice moves.
  uint64_t version() const;
  // Changes of this transform (or of an ancestor) also bump the scene's revision: set by parts
  // whose cached layout depends on them (UI elements), not by the world, which moves every frame.
  void SetNotifiesScene(bool notifies) { notifiesScene_ = notifies; }

 private:
  friend class GameObject;
  friend class Scene;
  void Invalidate();
  std::vector<Transform*>& siblings() const;
  // First match of `path` below `level`, trying every same-named candidate in turn.
  static Transform* FindPath(const std::vector<Transform*>& level, std::string_view path, bool includeInactive);
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 cachedWorld_;
  mutable bool worldDirty_ = true;
  bool notifiesScene_ = false;
  uint64_t version_ = 0;
};

}  // namespace engine
