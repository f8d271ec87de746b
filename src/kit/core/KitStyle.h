#pragma once
// The look of the kit's own overlays. The kit sits below the game, so it keeps a copy of the
// few colours and sizes it needs from the game's palette (warm pastels, rounded panels, large
// type) instead of reaching up for them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct KitStyle {
  static constexpr engine::Color panel = engine::Color::Hex(0xFFFBF4);
  static constexpr engine::Color panelInset = engine::Color::Hex(0xF7E9D7);
  static constexpr engine::Color accent = engine::Color::Hex(0xFF8A65);
  static constexpr engine::Color accentSoft = engine::Color::Hex(0xFFCCBC);
  static constexpr engine::Color primary = engine::Color::Hex(0x66BB8A);
  static constexpr engine::Color decline = engine::Color::Hex(0xEF8A8A);
  static constexpr engine::Color textDark = engine::Color::Hex(0x5D4037);
  static constexpr engine::Color textMuted = engine::Color::Hex(0x9C8273);
  static constexpr engine::Color textLight = engine::Color::Hex(0xFFFFFF);
  static constexpr engine::Color shadow = engine::Color::Hex(0x5D4037, 0.18f);
  static constexpr engine::Color backdrop = engine::Color::Hex(0x3E2723, 0.55f);
  static constexpr engine::Color barTrack = engine::Color::Hex(0xEAD7C3);
  static constexpr engine::Color barFill = engine::Color::Hex(0xFFB74D);

  static constexpr float fontTitle = 52;
  static constexpr float fontBody = 34;
  static constexpr float fontButton = 38;
  static constexpr float radiusPanel = 36;
  static constexpr float radiusButton = 28;

  // A root canvas that covers the window above the game's screens, faded through its group.
  static engine::ui::Canvas* OverlayCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
  // The dim behind a modal overlay; it swallows every touch meant for what lies below.
  static engine::ui::Image* Backdrop(engine::GameObject& parent);
  // A rounded panel face with a soft shadow drawn before it (a sibling, "<name>Shadow").
  static engine::ui::Image* Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                  engine::Vec2 size);
  static engine::ui::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                 float fontSize, engine::Vec2 position, engine::Vec2 size,
                                 engine::Color color = textDark, bool bold = false);
  // A rounded button with a bold white label "Text".
  static engine::ui::Button* ColoredButton(engine::GameObject& parent, const std::string& name,
                                           const std::string& label, engine::Vec2 position, engine::Vec2 size,
                                           engine::Color color);
};
