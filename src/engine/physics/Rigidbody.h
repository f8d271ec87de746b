#pragma once
// A simulated body on the object's first collider. Non-kinematic bodies move under gravity,
// forces and contacts, and their Transform follows the simulation after each fixed step;
// setting the Transform of one teleports it (keeping its velocity). Kinematic bodies are moved
// by their Transform or MovePosition and push non-kinematic ones without being pushed back.
// A Rigidbody on an object without a collider does nothing.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons, spread over the next fixed step
  Acceleration,    // like Force, regardless of mass
  Impulse,         // at once, divided by mass
  VelocityChange,  // at once, regardless of mass
};

// Axes the solver may not move or turn the body along (combine with |).
enum RigidbodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float mass);  // kilograms; clamped to a small positive minimum
  bool isKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // Share of velocity lost per second (0 keeps it all, 1 stops the body at once).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t constraints);

  // Velocities, forces and torques with an infinite or NaN part are refused with a warning.
  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);  // ignored while kinematic
  Vec3 angularVelocity() const;     // radians per second
  void SetAngularVelocity(Vec3 velocity);

  // Forces wake the body; a kinematic body ignores them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  // Moves the body to this Transform position / rotation during the next fixed step; a
  // kinematic body sweeps there, so it pushes what lies in its way.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  bool IsSleeping() const;
  void WakeUp();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  Collider* shape() const;     // the first collider on this object
  PhysicsWorld* world() const;
  btRigidBody* Body() const;   // built on demand; null without a collider in a world
  void Rebuild() const;        // mass or kind changed
  void Reconfigure() const;    // gravity, drag or constraints changed

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  uint32_t constraints_ = kFreezeNone;
  bool kinematic_ = false;
  bool useGravity_ = true;
  // Velocity carried while no body exists (set before the collider came, or across a rebuild).
  Vec3 pendingVelocity_;
  Vec3 pendingAngularVelocity_;
  std::optional<Vec3> movePosition_;
  std::optional<Quat> moveRotation_;
};

}  // namespace engine
