/*
 * Adds up frame time and destroys its own object at kLifetime.
 */
#include "minigames/CorrectEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void CorrectEffect::Update() {
  age_ += engine().time().deltaTime;
  if (age_ >= kLifetime) gameObject().Destroy();
}
