#pragma once
// Ray-cast results and options.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Layer 2 is left out of ray casts by default, so markers that follow the pointer can carry a
// collider without blocking the pointer's own ray.
constexpr int kIgnoreRaycastLayer = 2;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

enum class QueryTriggerInteraction { Collide, Ignore };

struct RaycastOptions {
  uint32_t layerMask = kDefaultRaycastLayers;  // bit n selects GameObject layer n
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
};

struct RaycastHit {
  Vec3 point;          // world
  Vec3 normal;         // unit, world, facing the ray
  float distance = 0;  // from the ray origin along its (unit) direction
  // Where on the face the ray landed, each in 0..1, for box and plane colliders (see their
  // headers for the layout); (0, 0) for the curved shapes.
  Vec2 textureCoord;
  Ref<Collider> collider;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
