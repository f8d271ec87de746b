/*
 * Flattens the scene tree into one list of placed graphics, used forwards for drawing order and
 * backwards for hits. Refresh compares the scene with what the last pass recorded and calls Build
 * only on a difference. Build walks the tree with Visit, which hands placement, clip, opacity and
 * layer down from parent to child, then sorts the layers and joins them.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
// The smallest upright box around the four transformed corners. A rotated mask therefore clips to
// this larger box, not to its own outline.
Rect Bounds(const Placement& p) {
  const Rect& r = p.rect;
  Vec2 c[4] = {p.toScreen.Apply({r.x, r.y}), p.toScreen.Apply({r.x + r.width, r.y}),
               p.toScreen.Apply({r.x + r.width, r.y + r.height}), p.toScreen.Apply({r.x, r.y + r.height})};
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& v : c) {
    minX = std::min(minX, v.x); maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y); maxY = std::max(maxY, v.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect Overlap(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a zero size instead of a negative one: 0 to 10 and 20 to 30
  // yield x 20, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// A layout field that Visit depends on has to be copied by these Read functions, or an edit to it
// that leaves the scene revision alone goes unnoticed.
UiLayout::RectFields UiLayout::Read(const RectTransform& r) {
  return {&r, r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta};
}

UiLayout::CanvasFields UiLayout::Read(const Canvas& c) {
  return {&c, c.referenceResolution, c.matchWidthOrHeight, c.sortingOrder, c.overrideSorting};
}

UiLayout::GroupFields UiLayout::Read(const CanvasGroup& g) {
  return {&g, g.alpha, g.blocksRaycasts, g.ignoreParentGroups};
}

// The revision comes first: while it is unchanged nothing was destroyed, so every pointer the
// last pass kept is still valid to read.
bool UiLayout::UpToDate(const Scene& scene, Vec2 screen) const {
  if (!built_ || scene.revision() != revision_ || !(screen == screen_)) return false;
  for (const RectFields& f : rects_)
    if (!(Read(*f.rect) == f)) return false;
  for (const CanvasFields& f : canvases_)
    if (!(Read(*f.canvas) == f)) return false;
  for (const GroupFields& f : groups_)
    if (!(Read(*f.group) == f)) return false;
  return true;
}

bool UiLayout::Refresh(const Scene& scene, Vec2 screen) {
  if (UpToDate(scene, screen)) return false;
  Build(scene, screen);
  return true;
}

void UiLayout::Build(const Scene& scene, Vec2 screen) {
  screen_ = screen;
  revision_ = scene.revision();
  built_ = true;
  ++builds_;
  rects_.clear();
  canvases_.clear();
  groups_.clear();
  for (Layer& layer : layers_) layer.elements.clear();
  layers_.clear();
  for (GameObject* root : scene.Roots())
    if (root->activeSelf()) Visit(*root, Context{});
  // Sorting waits until the walk is over because Context holds indices into layers_.
  std::stable_sort(layers_.begin(), layers_.end(),
                   [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
  elements_.clear();
  for (Layer& layer : layers_)
    elements_.insert(elements_.end(), layer.elements.begin(), layer.elements.end());
}

// The context is passed by value, so what an object changes reaches its descendants but not its
// siblings.
void UiLayout::Visit(const GameObject& object, Context context) {
  if (object.destroyPending()) return;
  Canvas* canvas = object.GetComponent<Canvas>();
  if (canvas && !canvas->enabled()) canvas = nullptr;
  if (canvas) canvases_.push_back(Read(*canvas));
  bool inCanvas = context.layer >= 0;
  // A nested canvas without overrideSorting draws in its parent's layer. Objects outside any
  // canvas list no graphics, yet their children are still searched for one.
  if (canvas && (!inCanvas || canvas->overrideSorting)) {
    context.layer = static_cast<int>(layers_.size());
    layers_.push_back({canvas->sortingOrder, {}});
  }
  if (context.layer >= 0) {
    auto* rt = object.GetComponent<RectTransform>();
    if (canvas && !inCanvas) {
      float scale = Canvas::ScaleFor(screen_, canvas->referenceResolution, canvas->matchWidthOrHeight);
      // The outermost canvas fills the window, whatever its own rectangle says. A 1920 by 1080
      // window at scale 2 becomes 960 by 540 units, and the negative scale flips y: 0 maps to 1080
      // and 540 to 0.
      context.placement.rect = {0, 0, screen_.x / scale, screen_.y / scale};
      context.placement.toScreen = {scale, 0, 0, -scale, 0, screen_.y};
    } else if (rt) {
      context.placement = rt->PlaceIn(context.placement);
      rects_.push_back(Read(*rt));
    }
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
      groups_.push_back(Read(*group));
      // The reset must come before the group's own values are applied. Under a parent at 0.5, a
      // group at 0.8 gives 0.4, or 0.8 when it ignores parents.
      if (group->ignoreParentGroups) { context.alpha = 1; context.blocksRaycasts = true; }
      context.alpha *= group->alpha;
      context.blocksRaycasts = context.blocksRaycasts && group->blocksRaycasts;
    }
    // Runs after placement, whose bounds it needs, and before the graphics are listed, so a mask
    // also clips graphics on its own object. Nested masks can only narrow the clip.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled())
      context.clip = Overlap(context.clip, Bounds(context.placement));
    object.ForEachComponent<Graphic>([&](Graphic* graphic) {
      if (!graphic->enabled()) return;
      // An object's graphics are listed before its children are visited, so children in the same
      // layer draw over them.
      layers_[context.layer].elements.push_back(
          {graphic, context.placement, context.clip, context.alpha, context.blocksRaycasts});
    });
  }
  for (Transform* child : object.transform().children())
    if (child->gameObject().activeSelf()) Visit(child->gameObject(), context);
}

bool UiLayout::Hits(const UiElement& e, Vec2 screen) {
  if (!e.graphic->raycastTarget || !e.blocksRaycasts || !e.clip.Contains(screen)) return false;
  // A collapsed element has no usable inverse transform and cannot be hit.
  if (e.placement.toScreen.UniformScale() <= 0) return false;
  Vec2 q = e.placement.toScreen.Inverse().Apply(screen);
  const Rect& r = e.placement.rect;
  return q.x >= r.x && q.x <= r.x + r.width && q.y >= r.y && q.y <= r.y + r.height;
}

// The result points into elements_, so it must not be kept past the next Build.
const UiElement* UiLayout::Raycast(Vec2 screen) const {
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
    if (it->graphic->IsAlive() && Hits(*it, screen)) return &*it;
  return nullptr;
}

}  // namespace engine::ui
