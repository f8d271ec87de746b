/*
 * Builds the shared interface pieces by layering small factories over the engine's own. The
 * primary, secondary and close buttons all go through ColoredButton, which adds its icon and text
 * with Icon and Label; Caption and the panel title build on Label as well. Positions and sizes are
 * worked out once at creation, so resizing a piece later does not lay out its children again.
 */
#include "style/Theme.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "style/PanelShadow.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

ui::Canvas* Theme::OverlayCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  ui::Canvas* canvas = ui::CreateCanvas(scene, name, sortingOrder);
  canvas->gameObject().AddComponent<ui::CanvasGroup>();
  return canvas;
}

GameObject& Theme::ScreenRoot(GameObject& canvas, const std::string& name) {
  ui::RectTransform* rect = ui::CreateRect(canvas, name);
  rect->Stretch();
  return rect->gameObject();
}

ui::Image* Theme::Backdrop(GameObject& parent, const std::string& name) {
  return ui::CreateBlocker(parent, name, backdrop);
}

ui::Image* Theme::Panel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                        const std::string& title) {
  // The shadow is a sibling drawn first, so the panel's own children stay on its face.
  ui::Image* shadow = ui::CreateImage(parent, name + "Shadow", Color::Hex(0x5D4037, 0.18f),
                                      position + Vec2{0, -10}, size, radiusPanel);
  // The shadow sticks out below the panel and must not catch touches there.
  shadow->raycastTarget = false;
  ui::Image* face = ui::CreateImage(parent, name, panel, position, size, radiusPanel);
  // The follower rewrites the shadow's position and alpha from its own defaults, which equal the
  // -10 and 0.18 used above. Change both places together, or the shadow jumps on the first update.
  auto* follower = face->gameObject().AddComponent<PanelShadow>();
  follower->shadow.Reset(shadow);
  if (!title.empty()) {
    // The corner radius is half the band's height, which makes the ends round. On a panel 600 wide
    // the band is 552 and the title box 520.
    ui::Image* band = ui::CreateImage(face->gameObject(), "TitleBand", accent, {0, 0}, {size.x - 48, 92}, 46);
    band->rectTransform().SetAnchor({0.5f, 1});
    band->rectTransform().anchoredPosition = {0, -20};  // a ribbon across the top edge
    band->raycastTarget = false;
    ui::Text* text = Label(band->gameObject(), "Title", title, fontTitle, {}, {size.x - 80, 92}, textLight, true);
    text->bestFit = true;
    text->maxSize = fontTitle;
  }
  return face;
}

ui::Button* Theme::ColoredButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 position,
                                 Vec2 size, Color color, int icon) {
  ui::Button* button = ui::CreateButton(parent, name, "", position, size, color);
  auto* image = button->gameObject().GetComponent<ui::Image>();
  // A radius above half the height would not fit: a button 40 high gets 20 instead of 28.
  image->cornerRadius = std::min(radiusButton, size.y * 0.5f);
  const float iconSize = std::min(size.y * 0.6f, 64.0f);
  const bool withIcon = icon >= 0;
  if (withIcon) {
    // Without a label the icon sits in the centre. With one, a 300 x 100 button has a 60 icon
    // centred at -150 + 30 + 24 = -96, leaving 24 to the left edge.
    Icon(button->gameObject(), "Icon", icon, {label.empty() ? 0 : -size.x * 0.5f + iconSize * 0.5f + 24, 0}, iconSize);
  }
  if (!label.empty()) {
    // The text box gives up the icon's room and shifts right by half of it. For 300 x 100 the
    // inset is 84, so the box is 192 wide, centred at 42, and starts 12 past the icon.
    const float inset = withIcon ? iconSize + 24 : 0;
    ui::Text* text = Label(button->gameObject(), "Text", label, std::min(fontButton, size.y * 0.42f), {inset * 0.5f, 0},
                           {size.x - inset - 24, size.y - 12}, textLight, true);
    text->bestFit = true;
    // Best fit may only shrink the text, so a short label does not grow beyond the chosen size.
    text->maxSize = text->fontSize;
    text->wrap = false;
  }
  return button;
}

ui::Button* Theme::PrimaryButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 position,
                                 Vec2 size, int icon) {
  return ColoredButton(parent, name, label, position, size, primary, icon);
}

ui::Button* Theme::SecondaryButton(GameObject& parent, const std::string& name, const std::string& label,
                                   Vec2 position, Vec2 size, int icon) {
  return ColoredButton(parent, name, label, position, size, secondary, icon);
}

ui::Button* Theme::CloseButton(GameObject& parent, const std::string& name, Vec2 position) {
  ui::Button* button = ColoredButton(parent, name, "", position, closeSize, decline, engine::icon::kCross);
  // Replaces the radius ColoredButton chose: 42 on an 84 square makes a circle.
  button->gameObject().GetComponent<ui::Image>()->cornerRadius = closeSize.y * 0.5f;
  return button;
}

ui::Text* Theme::Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                       Vec2 position, Vec2 size, Color color, bool bold) {
  ui::Text* label = ui::CreateText(parent, name, text, fontSize, position, size, color);
  label->bold = bold;
  return label;
}

ui::Text* Theme::Caption(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                         Vec2 position, Vec2 box, Color color, bool bold, ui::TextAnchor align) {
  ui::Text* label = Label(parent, name, text, fontSize, position, box, color, bold);
  label->alignment = align;
  label->wrap = false;
  label->bestFit = true;
  label->maxSize = fontSize;
  // Keeps the minimum from exceeding the maximum when a caption is asked for below size 16.
  label->minSize = std::min(fontSize, 16.0f);
  return label;
}

ui::Image* Theme::Icon(GameObject& parent, const std::string& name, int icon, Vec2 position, float size, Color color) {
  ui::Image* image = ui::CreateImage(parent, name, color, position, {size, size});
  image->sprite = ui::Sprite::Icon(icon);
  image->preserveAspect = true;
  // Lets a touch on the icon reach the button beneath it.
  image->raycastTarget = false;
  return image;
}
