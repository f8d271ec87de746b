/*
 * Forwards each query to the other collider, so nothing is stored twice and answers are current.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::gameObject() const { return other_->gameObject(); }
Transform& Collision::transform() const { return other_->transform(); }
Rigidbody* Collision::rigidbody() const { return other_->attachedRigidbody(); }

}  // namespace engine
