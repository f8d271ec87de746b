/*
 * Builds the styled pieces of an overlay from the UiFactory calls and the KitStyle constants. The
 * functions keep no state: each adds its objects under the parent or scene it is given and returns
 * the part the caller goes on to work with.
 */
#include "kit/core/KitStyle.h"

#include <algorithm>

#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

ui::Canvas* KitStyle::OverlayCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  ui::Canvas* canvas = ui::CreateCanvas(scene, name, sortingOrder);
  canvas->gameObject().AddComponent<ui::CanvasGroup>();
  return canvas;
}

ui::Image* KitStyle::Backdrop(GameObject& parent) { return ui::CreateBlocker(parent, "Backdrop", backdrop); }

ui::Image* KitStyle::Panel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  // Created before the face so that it is drawn beneath it, and offset by 10 units so that an edge
  // shows.
  ui::Image* under = ui::CreateImage(parent, name + "Shadow", shadow, position + Vec2{0, -10}, size, radiusPanel);
  under->raycastTarget = false;
  return ui::CreateImage(parent, name, panel, position, size, radiusPanel);
}

ui::Text* KitStyle::Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                          Vec2 position, Vec2 size, Color color, bool bold) {
  ui::Text* label = ui::CreateText(parent, name, text, fontSize, position, size, color);
  label->bold = bold;
  return label;
}

ui::Button* KitStyle::ColoredButton(GameObject& parent, const std::string& name, const std::string& label,
                                    Vec2 position, Vec2 size, Color color) {
  ui::Button* button = ui::CreateButton(parent, name, "", position, size, color);
  // Held to half the height: a button 40 high gets a radius of 20, not 28.
  button->gameObject().GetComponent<ui::Image>()->cornerRadius = std::min(radiusButton, size.y * 0.5f);
  // The type shrinks with low buttons: a height of 60 gives 25.2, and from about 90.5 upwards the
  // limit of 38 holds.
  const float fontSize = std::min(fontButton, size.y * 0.42f);
  ui::Text* text = Label(button->gameObject(), "Text", label, fontSize, {}, {size.x - 24, size.y - 12}, textLight, true);
  text->bestFit = true;
  text->maxSize = fontSize;
  text->wrap = false;
  return button;
}
