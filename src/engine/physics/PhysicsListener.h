#pragma once
// Trigger and collision callbacks. A component on a collider's object opts in by also deriving
// from this; the physics world finds it after each fixed step.
//
// Order within one step: every exit, then every enter, then every stay. Exits come first so that
// an object moving from one volume into the next in a single step ends up "inside" the new one.
// Enter fires once when a pair starts touching, stay on each later step while it still does, exit
// once when it stops. A collider that is disabled, deactivated or destroyed counts as leaving at
// that moment: the exits are delivered at once, while both sides can still be read.
// Only components that are enabled on active objects are called.
namespace engine {

class Collider;
class Collision;

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  // `other` is the collider this object's collider met. Pairs with at least one trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Solid pairs where at least one side is a non-kinematic Rigidbody.
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnCollisionStay(Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collision& /*collision*/) {}
};

}  // namespace engine
