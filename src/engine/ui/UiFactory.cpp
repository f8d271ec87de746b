/*
 * Assembles widget trees from the same steps: create a named child, place its rectangle, then add
 * the graphic. Composite widgets build their parts first, add the controlling component to the
 * root object, and hand it references to those parts last. The setters may act at once on what
 * they receive, so the parts need their anchors and sizes before they are wired up.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
GameObject& Child(GameObject& parent, std::string name) {
  return *parent.scene().CreateObject(std::move(name), &parent.transform());
}
RectTransform& PlaceRect(GameObject& o, Vec2 position, Vec2 size) {
  // An existing RectTransform is reused, so placing an object twice does not add a second one.
  auto* rt = o.GetComponent<RectTransform>();
  if (!rt) rt = o.AddComponent<RectTransform>();
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return *rt;
}
}  // namespace

Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
  GameObject* o = scene.CreateObject(std::move(name));
  auto* canvas = o->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

RectTransform* CreateRect(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  GameObject& o = Child(parent, std::move(name));
  return &PlaceRect(o, position, size);
}

Image* CreateImage(GameObject& parent, std::string name, Color color, Vec2 position, Vec2 size, float radius) {
  GameObject& o = Child(parent, std::move(name));
  PlaceRect(o, position, size);
  auto* image = o.AddComponent<Image>();
  image->color = color;
  image->cornerRadius = radius;
  return image;
}

Text* CreateText(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size,
                 Color color) {
  GameObject& o = Child(parent, std::move(name));
  PlaceRect(o, position, size);
  auto* label = o.AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

Button* CreateButton(GameObject& parent, std::string name, std::string label, Vec2 position, Vec2 size, Color color) {
  // The corner radius is a quarter of the shorter side: a 200 by 60 button gets 15.
  Image* image = CreateImage(parent, std::move(name), color, position, size, std::min(size.x, size.y) * 0.25f);
  GameObject& o = image->gameObject();
  auto* button = o.AddComponent<Button>();
  button->SetTargetGraphic(image);
  // An empty label creates no "Text" child at all, so code looking for it must expect none.
  if (!label.empty()) {
    Text* text = CreateText(o, "Text", std::move(label), std::min(40.0f, size.y * 0.45f), {}, size);
    text->rectTransform().Stretch(8);
    text->bestFit = true;
    // Best fit may only shrink the text from its starting size. That size is 27 for a height of
    // 60, and is capped at 40 for a height of 100, where 45% would be 45.
    text->maxSize = std::min(40.0f, size.y * 0.45f);
    text->wrap = false;
  }
  return button;
}

Toggle* CreateToggle(GameObject& parent, std::string name, std::string label, Vec2 position, bool on) {
  RectTransform* root = CreateRect(parent, std::move(name), position, {300, 60});
  GameObject& o = root->gameObject();
  // With centred pivots the 300-wide root runs from -150 to 150: the box covers -148 to -92 and
  // the label -70 to 150, which leaves a gap of 22.
  Image* box = CreateImage(o, "Background", Color::White(), {-120, 0}, {56, 56}, 10);
  Image* check = CreateImage(box->gameObject(), "Checkmark", Color::Hex(0x43A047), {}, {44, 44});
  check->sprite = Sprite::Icon(17);
  // The check lies over the box, so it must let touches through to it.
  check->raycastTarget = false;
  Text* text = CreateText(o, "Label", std::move(label), 30, {40, 0}, {220, 56});
  text->alignment = TextAnchor::MiddleLeft;
  auto* toggle = o.AddComponent<Toggle>();
  toggle->SetTargetGraphic(box);
  toggle->SetGraphic(check);
  // Set after the graphic is attached and without an event, so the check matches the initial state
  // and no listener is called during construction.
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

Slider* CreateSlider(GameObject& parent, std::string name, Vec2 position, Vec2 size, bool withHandle) {
  RectTransform* root = CreateRect(parent, std::move(name), position, size);
  GameObject& o = root->gameObject();
  Image* background = CreateImage(o, "Background", Color::Hex(0x37474F), {}, size, size.y * 0.5f);
  background->rectTransform().Stretch();
  RectTransform* fillArea = CreateRect(o, "Fill Area");
  fillArea->Stretch();
  Image* fill = CreateImage(fillArea->gameObject(), "Fill", Color::Hex(0x66BB6A), {}, {}, size.y * 0.5f);
  // The fill is sized by its anchors within the fill area; zero sizeDelta makes it exactly their
  // span. The half-width span is a starting value, as SetFillRect updates the visuals.
  fill->rectTransform().SetAnchors({0, 0}, {0.5f, 1});
  fill->rectTransform().sizeDelta = {};
  fill->raycastTarget = false;
  auto* slider = o.AddComponent<Slider>();
  slider->SetTargetGraphic(background);
  slider->SetFillRect(&fill->rectTransform());
  if (withHandle) {
    RectTransform* area = CreateRect(o, "Handle Slide Area");
    area->Stretch();
    Image* handle = CreateImage(area->gameObject(), "Handle", Color::White(), {}, {size.y * 1.4f, size.y * 1.4f},
                                size.y * 0.7f);
    // The anchors meet horizontally and stretch vertically, so sizeDelta.x is the full width while
    // sizeDelta.y is added to the area's height. A slider 20 high gets a handle 28 wide and 20 + 8
    // = 28 high, which the radius of 14 rounds into a circle.
    handle->rectTransform().SetAnchors({0.5f, 0}, {0.5f, 1});
    handle->rectTransform().sizeDelta = {size.y * 1.4f, size.y * 0.4f};
    slider->SetHandleRect(&handle->rectTransform());
  }
  return slider;
}

Scrollbar* CreateScrollbar(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  Image* track = CreateImage(parent, std::move(name), Color::Hex(0x000000, 0.25f), position, size, size.x * 0.5f);
  GameObject& o = track->gameObject();
  RectTransform* area = CreateRect(o, "Sliding Area");
  area->Stretch();
  Image* handle = CreateImage(area->gameObject(), "Handle", Color::Hex(0xFFFFFF, 0.8f), {}, {}, size.x * 0.5f);
  handle->rectTransform().sizeDelta = {};
  auto* bar = o.AddComponent<Scrollbar>();
  // The target graphic here is the moving handle, whereas a slider uses its background.
  bar->SetTargetGraphic(handle);
  bar->SetHandleRect(&handle->rectTransform());
  return bar;
}

ScrollRect* CreateScrollView(GameObject& parent, std::string name, Vec2 position, Vec2 size, float contentHeight) {
  Image* frame = CreateImage(parent, std::move(name), Color::Hex(0x263238, 0.6f), position, size, 16);
  GameObject& o = frame->gameObject();
  Image* viewport = CreateImage(o, "Viewport", Color::Clear(), {}, size);
  viewport->rectTransform().Stretch();
  // Pulls the right edge in by 24 units, room for the 20-wide scrollbar and a gap of 4. The
  // offsets count from the stretched anchors, so this follows Stretch.
  viewport->rectTransform().SetOffsets({0, 0}, {-24, 0});
  // The mask sits on the viewport and the scrollbar is a child of the frame, so the bar is not
  // clipped with the content.
  viewport->gameObject().AddComponent<RectMask>();
  RectTransform* content = CreateRect(viewport->gameObject(), "Content");
  content->SetAnchors({0, 1}, {1, 1});
  // Anchor and pivot both lie on the top edge, so a taller content grows downwards and its top
  // stays in place.
  content->pivot = {0.5f, 1};
  content->anchoredPosition = {};
  content->sizeDelta = {0, contentHeight};
  Scrollbar* bar = CreateScrollbar(o, "Scrollbar", {}, {20, size.y});
  bar->gameObject().GetComponent<RectTransform>()->SetAnchors({1, 0}, {1, 1});
  // The pivot on the right edge keeps the bar inside the frame; a zero height delta makes it as
  // tall as the frame.
  bar->gameObject().GetComponent<RectTransform>()->pivot = {1, 0.5f};
  bar->gameObject().GetComponent<RectTransform>()->sizeDelta = {20, 0};
  auto* scroll = o.AddComponent<ScrollRect>();
  scroll->SetViewport(&viewport->rectTransform());
  scroll->SetContent(content);
  scroll->SetVerticalScrollbar(bar);
  return scroll;
}

Image* CreateBlocker(GameObject& parent, std::string name, Color color) {
  Image* blocker = CreateImage(parent, std::move(name), color, {}, {});
  // Coverage is that of the parent's rectangle, so the parent must fill the screen for a
  // full-screen blocker. Elements drawn later still receive their touches.
  blocker->rectTransform().Stretch();
  blocker->raycastTarget = true;
  return blocker;
}

}  // namespace engine::ui
