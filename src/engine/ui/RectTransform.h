#pragma once
// Where a UI element sits, relative to its parent's rectangle. Canvas units, y up, as the
// screens are designed: anchors pick a point or span of the parent (0,0 bottom left, 1,1 top
// right), the pivot is the element's own reference point, anchoredPosition moves the pivot
// from the anchor point and sizeDelta adds to the size the anchors span. The Transform beside
// it adds scale and a rotation about Z around the pivot (punch-scale tweens and animators
// use them); its position is not used by the UI.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Affine2.h"

namespace engine::ui {

// An element's rectangle in its parent's space and the map from that space to window pixels.
struct Placement {
  Rect rect;         // x, y: bottom-left corner, parent space, y up
  Affine2 toScreen;  // parent space of this element -> window pixels (includes own scale)
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The rectangle relative to the pivot (x = -pivot.x * width), as laid out now.
  Rect rect() const;
  Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }

  // Edges relative to the anchors: offsetMin = lower-left, offsetMax = upper-right.
  Vec2 offsetMin() const { return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y}; }
  Vec2 offsetMax() const {
    return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
  }
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = point; }

  // Window-pixel geometry, as laid out now.
  Placement Place() const;
  Placement PlaceIn(const Placement& parent) const;
  void ScreenCorners(Vec2 out[4]) const;  // top-left, top-right, bottom-right, bottom-left
  Rect ScreenRect() const;                // axis-aligned bounds
  Vec2 ScreenCenter() const;
  // Window point to a point relative to the pivot (y up); false when the map is degenerate.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // The Canvas above (or on) this element; null when not under one.
  class Canvas* canvas() const;

 protected:
  // The layout is cached, so moves of this object's Transform must reach the scene's revision.
  void Awake() override;

 private:
  Affine2 OwnTransform(const Rect& rect) const;  // scale/rotation around the pivot
};

}  // namespace engine::ui
