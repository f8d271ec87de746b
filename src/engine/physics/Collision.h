#pragma once
// What a collision callback is told about the other side. Lives only for the call: it can't be
// copied, so nothing keeps a pointer to a collider past its life.
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vec3 point;       // world, between the two surfaces
  Vec3 normal;      // unit, from the other collider towards this one
  float separation; // negative while the shapes overlap
};

class Collision {
 public:
  Collision(Collider& other, Vec3 relativeVelocity, Vec3 impulse, std::vector<ContactPoint> contacts)
      : other_(&other), relativeVelocity(relativeVelocity), impulse(impulse), contacts(std::move(contacts)) {}
  Collision(const Collision&) = delete;
  Collision& operator=(const Collision&) = delete;

  Collider& collider() const { return *other_; }
  GameObject& gameObject() const;
  Transform& transform() const;
  Rigidbody* rigidbody() const;  // the other side's body, if it has one

 private:
  Collider* other_;

 public:
  Vec3 relativeVelocity;  // other's velocity minus this one's, just before the step
  Vec3 impulse;           // total impulse the solver applied at the contacts this step
  std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace engine
