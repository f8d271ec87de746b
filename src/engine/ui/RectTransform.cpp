/*
 * Computes where an element lies by climbing to the nearest ancestor with a RectTransform, and so
 * on up to the root canvas, then applying each level's anchors, pivot, scale and rotation on the
 * way back down. Place yields the rectangle and its map to the window; the corner, bounds and
 * hit-test methods all start from it. Nothing is stored here, so each call repeats the climb and
 * sees the current fields.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

Vec2 ScreenSizeFor(const Component& c) {
  if (UiSystem* ui = c.engine().Get<UiSystem>()) return ui->screenSize();
  return Canvas::kReferenceResolution;
}

// The placement of a root canvas: canvas units, y up -> window pixels, y down.
Placement RootPlacement(const Canvas& canvas, Vec2 screen) {
  float scale = Canvas::ScaleFor(screen, canvas.referenceResolution, canvas.matchWidthOrHeight);
  Placement p;
  p.rect = {0, 0, screen.x / scale, screen.y / scale};
  // Flips y: at scale 2 on a window 800 pixels high the canvas is 400 units high, so y = 400 maps
  // to pixel row 0 and y = 0 to 800.
  p.toScreen = {scale, 0, 0, -scale, 0, screen.y};
  return p;
}

}  // namespace

void RectTransform::Awake() { transform().SetNotifiesScene(true); }

Affine2 RectTransform::OwnTransform(const Rect& r) const {
  Vec3 scale = transform().localScale();
  // Most elements are never turned: spare them the angle's trigonometry.
  const bool turned = !(transform().localRotation() == Quat{});
  float angle = turned ? transform().localEulerAngles().z * kDeg2Rad : 0.0f;
  Vec2 p{r.x + pivot.x * r.width, r.y + pivot.y * r.height};
  // The product acts from right to left: move the pivot to the origin, rotate, scale, move back.
  // The pivot therefore stays where the layout put it.
  Affine2 own = Affine2::Translate(p) * Affine2::Scale({scale.x, scale.y});
  if (angle != 0) own = own * Affine2::Rotate(angle);
  return own * Affine2::Translate({-p.x, -p.y});
}

// In a 400 by 300 parent at the origin, with anchors and pivot at 0.5, a position of (10, 0) and a
// size of 100 by 100, the anchor point is (200, 150), the pivot lands on (210, 150) and the
// rectangle starts at (160, 100).
Placement RectTransform::PlaceIn(const Placement& parent) const {
  const Rect& pr = parent.rect;
  Vec2 aMin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
  Vec2 aMax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
  Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
  Vec2 anchorPoint{Lerp(aMin.x, aMax.x, pivot.x), Lerp(aMin.y, aMax.y, pivot.y)};
  Vec2 pivotPos = anchorPoint + anchoredPosition;
  Placement out;
  out.rect = {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
  out.toScreen = parent.toScreen * OwnTransform(out.rect);
  return out;
}

Placement RectTransform::Place() const {
  const GameObject& self = gameObject();
  // Only a root canvas takes its size from the window; a nested one is placed in its parent like
  // any other element.
  if (auto* own = self.GetComponent<Canvas>(); own && own->isRootCanvas())
    return RootPlacement(*own, ScreenSizeFor(*this));
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return PlaceIn(rt->Place());
  }
  // Not under a canvas: lay out against a zero-sized parent at the window origin.
  return PlaceIn(Placement{});
}

Rect RectTransform::rect() const {
  Placement p = Place();
  return {-pivot.x * p.rect.width, -pivot.y * p.rect.height, p.rect.width, p.rect.height};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // The inverse of offsetMin and offsetMax: offsets of 10 and -10 with a centred pivot give a
  // sizeDelta of -20 and a position of 10 - 10 = 0.
  anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({inset, inset}, {-inset, -inset});
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
  Placement p = Place();
  const Rect& r = p.rect;
  out[0] = p.toScreen.Apply({r.x, r.y + r.height});
  out[1] = p.toScreen.Apply({r.x + r.width, r.y + r.height});
  out[2] = p.toScreen.Apply({r.x + r.width, r.y});
  out[3] = p.toScreen.Apply({r.x, r.y});
}

Rect RectTransform::ScreenRect() const {
  Vec2 c[4];
  ScreenCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& v : c) {
    minX = std::min(minX, v.x); maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y); maxY = std::max(maxY, v.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 RectTransform::ScreenCenter() const {
  Placement p = Place();
  return p.toScreen.Apply({p.rect.x + p.rect.width * 0.5f, p.rect.y + p.rect.height * 0.5f});
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  Placement p = Place();
  // An element scaled to nothing has no inverse map, so `local` is left untouched.
  if (p.toScreen.UniformScale() <= 0) return false;
  Vec2 inParent = p.toScreen.Inverse().Apply(screen);
  local = {inParent.x - (p.rect.x + pivot.x * p.rect.width), inParent.y - (p.rect.y + pivot.y * p.rect.height)};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Placement p = Place();
  if (p.toScreen.UniformScale() <= 0) return false;
  // Testing in the parent's space, with the element's own turn and scale undone, makes the hit
  // follow a rotated shape rather than its bounds. Points on the edges count as inside.
  Vec2 q = p.toScreen.Inverse().Apply(screen);
  const Rect& r = p.rect;
  return q.x >= r.x && q.x <= r.x + r.width && q.y >= r.y && q.y <= r.y + r.height;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace engine::ui
