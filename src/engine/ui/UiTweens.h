#pragma once
// Tween shortcuts for the UI, on top of engine::Tweens::To. Each tween has its component as
// target, so Tweens::Kill(&component) stops it, and ends silently if the component goes.
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

class UiTweens {
 public:
  static Tween AnchorPos(RectTransform& rt, Vec2 end, float duration);
  static Tween AnchorPosX(RectTransform& rt, float end, float duration);
  static Tween AnchorPosY(RectTransform& rt, float end, float duration);
  static Tween SizeDelta(RectTransform& rt, Vec2 end, float duration);
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween ColorTo(Graphic& graphic, Color end, float duration);
  static Tween Value(Slider& slider, float end, float duration);
  static Tween FillAmount(Image& image, float end, float duration);
};

}  // namespace engine::ui
