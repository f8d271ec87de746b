/*
 * Builds each tween from a getter and a setter that hold a Ref to the component and check it on
 * every call. The field of view is tweened as the number itself. A colour is tweened through a
 * parameter from 0 to 1: the getter stores the starting colour and the setter blends from it to
 * the end colour.
 */
#include "engine/render/RenderTweens.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Colours run through one 0..1 parameter; the start colour is read when the tween starts.
template <class T>
Tween ColorTween(T& owner, Color T::*field, Color end, float duration) {
  Ref<T> ref(&owner);
  // Both lambdas copy this pointer, so the setter sees the colour the getter stored; a Color
  // captured by value would give each its own copy.
  auto start = std::make_shared<Color>();
  auto get = [ref, field, start]() {
    if (T* o = ref.Get()) *start = o->*field;
    // The parameter starts at 0 whatever the colour is, matching the end value 1 given to
    // Tweens::To.
    return 0.0f;
  };
  auto set = [ref, field, start, end](float t) {
    if (T* o = ref.Get()) o->*field = Lerp(*start, end, t);
  };
  return Tweens::To(get, set, 1.0f, duration).SetTarget(&owner);
}

// Works like ColorTween, but a pointer to a member of MeshRenderer cannot reach a field inside its
// material, so the member pointer is one of Material.
Tween MaterialTween(MeshRenderer& renderer, Color Material::*field, Color end, float duration) {
  Ref<MeshRenderer> ref(&renderer);
  auto start = std::make_shared<Color>();
  auto get = [ref, field, start]() {
    if (MeshRenderer* r = ref.Get()) *start = r->material.*field;
    return 0.0f;
  };
  auto set = [ref, field, start, end](float t) {
    if (MeshRenderer* r = ref.Get()) r->material.*field = Lerp(*start, end, t);
  };
  return Tweens::To(get, set, 1.0f, duration).SetTarget(&renderer);
}

}  // namespace

Tween RenderTweens::FieldOfView(Camera& camera, float degrees, float duration) {
  Ref<Camera> ref(&camera);
  // The 0 for a lost camera goes nowhere, as the setter checks the Ref too.
  return Tweens::To([ref] { return ref ? ref->fieldOfView : 0.0f; },
                    [ref](float v) {
                      if (Camera* c = ref.Get()) c->fieldOfView = v;
                    },
                    degrees, duration)
      .SetTarget(&camera);
}

Tween RenderTweens::GradientTop(Camera& camera, Color color, float duration) {
  return ColorTween(camera, &Camera::gradientTop, color, duration);
}

Tween RenderTweens::GradientBottom(Camera& camera, Color color, float duration) {
  return ColorTween(camera, &Camera::gradientBottom, color, duration);
}

Tween RenderTweens::MaterialColor(MeshRenderer& renderer, Color color, float duration) {
  return MaterialTween(renderer, &Material::color, color, duration);
}

Tween RenderTweens::MaterialEmission(MeshRenderer& renderer, Color color, float duration) {
  return MaterialTween(renderer, &Material::emission, color, duration);
}

}  // namespace engine
