#pragma once
// Something the UI draws and hit-tests: Image and Text. The colour is the element's own; the
// tint (set by a Button or Toggle for its looks) and the canvas alpha (a toggle's check mark)
// multiply it when drawing without changing it, so game code that sets colours keeps them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class UiSystem;

// What a graphic needs to emit its quads.
struct DrawContext {
  Placement placement;  // the element's rectangle and the map to window pixels
  Color multiply;       // tint, canvas alpha and CanvasGroup alpha combined
  Rect clip;            // window pixels
  UiSystem* ui = nullptr;
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  float canvasAlpha() const { return canvasAlpha_; }
  void SetCanvasAlpha(float alpha) { canvasAlpha_ = alpha; }

  virtual void Populate(const DrawContext& context, std::vector<UiQuad>& out) = 0;

 protected:
  void Awake() override;
  // Four corners of a parent-space rectangle in window pixels, in UiQuad order.
  static void Corners(const Affine2& toScreen, float x0, float y0, float x1, float y1, Vec2 out[4]);
  // Points `q` at icon `index`: in the UI's atlas, or the bare sheet's place without a UI.
  static void SetIcon(const DrawContext& context, int index, UiQuad& q);

 private:
  Color tint_ = Color::White();
  float canvasAlpha_ = 1;
};

Color Multiply(Color a, Color b);

}  // namespace engine::ui
