#pragma once
// One pass over the scene that places every UI element and lists the graphics in drawing
// order: canvas layers by sorting order (stable, so equal orders keep hierarchy order), and
// inside a layer depth first. Hit testing walks the same list backwards, so what is drawn on
// top takes the touch.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct UiElement {
  Graphic* graphic = nullptr;
  Placement placement;
  Rect clip;
  float groupAlpha = 1;
  bool blocksRaycasts = true;
};

class UiLayout {
 public:
  void Build(const Scene& scene, Vec2 screen);
  const std::vector<UiElement>& elements() const { return elements_; }
  // The topmost element under a window point that takes hits; null when none.
  const UiElement* Raycast(Vec2 screen) const;
  static bool Hits(const UiElement& element, Vec2 screen);

 private:
  struct Context {
    Placement placement;
    Rect clip{-1e9f, -1e9f, 2e9f, 2e9f};
    float alpha = 1;
    bool blocksRaycasts = true;
    int layer = -1;
  };
  struct Layer {
    int sortingOrder = 0;
    std::vector<UiElement> elements;
  };
  void Visit(const GameObject& object, Context context);
  std::vector<Layer> layers_;
  std::vector<UiElement> elements_;
  Vec2 screen_;
};

}  // namespace engine::ui
