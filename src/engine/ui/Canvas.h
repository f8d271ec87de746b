#pragma once
// The root of a UI tree. A root canvas covers the window and scales the 720 x 1280 reference
// layout to it. By default (matchWidthOrHeight = kExpand) the scale is min(w / 720, h / 1280): the
// whole reference area always fits, and a window of another shape only adds canvas room along
// one axis (a narrow phone gets a taller canvas, a landscape window a wider one), so a layout
// anchored to the reference edges is never cut off. A match in [0, 1] blends instead:
// scale = exp(lerp(log(w / 720), log(h / 1280), match)).
// sortingOrder orders root canvases (higher on top); a canvas inside another with
// overrideSorting set is drawn and hit-tested as its own layer with its own sortingOrder — the
// way a single element is lifted above a dimmed backdrop. Without override it is part of its
// parent canvas.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{720, 1280};
  // A match below zero: the reference area fits whole (see above).
  static constexpr float kExpand = -1;

  Vec2 referenceResolution = kReferenceResolution;
  float matchWidthOrHeight = kExpand;
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Window pixels per canvas unit (of the root canvas above this one).
  float scaleFactor() const;
  // Canvas size of a root canvas, in canvas units.
  Vec2 canvasSize() const;

  static float ScaleFor(Vec2 screen, Vec2 reference, float match);

 protected:
  void Awake() override;
};

// Kept so code that pairs a lifting canvas with a raycaster reads naturally: every canvas
// takes hits here, so this marker does nothing.
class GraphicRaycaster : public Component {};

// Fades a subtree and switches its hit testing and interaction.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Clips the drawing and the hit testing of its children to its rectangle.
class RectMask : public Component {};

}  // namespace engine::ui
