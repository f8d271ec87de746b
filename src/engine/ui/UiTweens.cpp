/*
 * Builds tweens for UI components from two helpers: one drives a single float directly, the other
 * drives a progress from 0 to 1 and interpolates a whole vector or colour. Both hold the component
 * through a weak handle and look it up at each read and write, so a tween may outlive its
 * component.
 */
#include "engine/ui/UiTweens.h"

#include <memory>

namespace engine::ui {

namespace {

// A float member of a component, read and written through a weak handle.
template <class T, class Get, class Set>
Tween FloatTween(T& target, Get get, Set set, float end, float duration) {
  Ref<T> ref(&target);
  // Once the component is gone the getter gives 0 and the setter does nothing, so neither touches
  // freed memory.
  return Tweens::To([ref, get]() { T* t = ref.Get(); return t ? get(*t) : 0.0f; },
                    [ref, set](float v) { if (T* t = ref.Get()) set(*t, v); }, end, duration)
      .SetTarget(&target);
}

// Interpolates between the value at start and `end` with a 0..1 progress tween.
template <class T, class V, class Get, class Set>
Tween LerpTween(T& target, Get get, Set set, V end, float duration) {
  Ref<T> ref(&target);
  // Shared because the getter and setter are separate closures: the getter stores the starting
  // value here and the setter reads it. The getter must therefore run before the first write. From
  // 100 to 300, progress 0.25 writes 150.
  auto start = std::make_shared<V>();
  return Tweens::To([ref, get, start]() { if (T* t = ref.Get()) *start = get(*t); return 0.0f; },
                    [ref, set, start, end](float k) { if (T* t = ref.Get()) set(*t, Lerp(*start, end, k)); }, 1.0f,
                    duration)
      .SetTarget(&target);
}

}  // namespace

Tween UiTweens::AnchorPos(RectTransform& rt, Vec2 end, float duration) {
  return LerpTween(rt, [](RectTransform& r) { return r.anchoredPosition; },
                   [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; }, end, duration);
}

Tween UiTweens::AnchorPosX(RectTransform& rt, float end, float duration) {
  // Writes x alone, so it can run beside AnchorPosY on the same object, whereas AnchorPos writes
  // both axes.
  return FloatTween(rt, [](RectTransform& r) { return r.anchoredPosition.x; },
                    [](RectTransform& r, float v) { r.anchoredPosition.x = v; }, end, duration);
}

Tween UiTweens::AnchorPosY(RectTransform& rt, float end, float duration) {
  return FloatTween(rt, [](RectTransform& r) { return r.anchoredPosition.y; },
                    [](RectTransform& r, float v) { r.anchoredPosition.y = v; }, end, duration);
}

Tween UiTweens::SizeDelta(RectTransform& rt, Vec2 end, float duration) {
  return LerpTween(rt, [](RectTransform& r) { return r.sizeDelta; }, [](RectTransform& r, Vec2 v) { r.sizeDelta = v; },
                   end, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
  return FloatTween(graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; }, alpha,
                    duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
  // Changes the group's own alpha and leaves the colours of the graphics alone.
  return FloatTween(group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; }, alpha,
                    duration);
}

Tween UiTweens::ColorTo(Graphic& graphic, Color end, float duration) {
  // Interpolates the whole colour, alpha included, so it writes the same alpha as a Fade running
  // on this graphic.
  return LerpTween(graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; }, end, duration);
}

Tween UiTweens::Value(Slider& slider, float end, float duration) {
  // Goes through the slider's accessors, so each step is a SetValue call rather than a plain field
  // write.
  return FloatTween(slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); }, end,
                    duration);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  return FloatTween(image, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.fillAmount = v; }, end,
                    duration);
}

}  // namespace engine::ui
