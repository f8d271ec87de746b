#pragma once
// One pass over the scene that places every UI element and lists the graphics in drawing
// order: canvas layers by sorting order (stable, so equal orders keep hierarchy order), and
// inside a layer depth first. Hit testing walks the same list backwards, so what is drawn on
// top takes the touch.
// The pass is kept until something it depends on changes: the scene's revision (objects,
// components, activity, order, UI transforms), the window size, or one of the public layout
// fields it read (rectangles, canvas and group settings), which are compared against what the
// last pass saw. Text content does not move elements; labels lay out their glyphs themselves.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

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
  // Builds the pass again when something changed since the last one; true when it did.
  bool Refresh(const Scene& scene, Vec2 screen);
  void Build(const Scene& scene, Vec2 screen);
  uint64_t builds() const { return builds_; }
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
  // The public fields of one rectangle, canvas or group as the last pass read them.
  struct RectFields {
    const RectTransform* rect;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bool operator==(const RectFields&) const = default;
  };
  struct CanvasFields {
    const Canvas* canvas;
    Vec2 referenceResolution;
    float match;
    int sortingOrder;
    bool overrideSorting;
    bool operator==(const CanvasFields&) const = default;
  };
  struct GroupFields {
    const CanvasGroup* group;
    float alpha;
    bool blocksRaycasts, ignoreParentGroups;
    bool operator==(const GroupFields&) const = default;
  };
  static RectFields Read(const RectTransform& r);
  static CanvasFields Read(const Canvas& c);
  static GroupFields Read(const CanvasGroup& g);
  bool UpToDate(const Scene& scene, Vec2 screen) const;
  void Visit(const GameObject& object, Context context);
  std::vector<Layer> layers_;
  std::vector<UiElement> elements_;
  std::vector<RectFields> rects_;
  std::vector<CanvasFields> canvases_;
  std::vector<GroupFields> groups_;
  Vec2 screen_;
  uint64_t revision_ = 0;
  uint64_t builds_ = 0;
  bool built_ = false;
};

}  // namespace engine::ui
