#pragma once
// Tween shortcuts for what the renderer owns: a camera's field of view and background
// colours, a renderer's material colour and emission. Each tween is targeted at the component,
// so Tweens::Kill(component) ends it and it stops by itself when the component is destroyed.
#include "engine/core/Tween.h"

namespace engine {

class Camera;
class MeshRenderer;

class RenderTweens {
 public:
  static Tween FieldOfView(Camera& camera, float degrees, float duration);
  static Tween GradientTop(Camera& camera, Color color, float duration);
  static Tween GradientBottom(Camera& camera, Color color, float duration);
  static Tween MaterialColor(MeshRenderer& renderer, Color color, float duration);
  static Tween MaterialEmission(MeshRenderer& renderer, Color color, float duration);
};

}  // namespace engine
