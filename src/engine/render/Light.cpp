/*
 * Keeps each light in the component registry from Awake until destruction, and takes its direction
 * from the transform.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

void Light::Awake() { ComponentRegistry<Light>::Add(this); }

Light::~Light() { ComponentRegistry<Light>::Remove(this); }

Vec3 Light::direction() const { return transform().forward(); }

}  // namespace engine
