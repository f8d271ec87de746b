#pragma once
// The look every screen shares: a warm pastel palette, rounded panels, large readable type, all
// in the 720 x 1280 reference canvas. Screens build their layouts from these pieces so a change
// of colour or radius here changes the whole game at once; the kit's overlays use it too.
// Library: studio_style.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct Theme {
  // Palette.
  static constexpr engine::Color background = engine::Color::Hex(0xFFF4E4);   // cream
  static constexpr engine::Color panel = engine::Color::Hex(0xFFFBF4);        // panel face
  static constexpr engine::Color panelEdge = engine::Color::Hex(0xF2D9BE);    // panel rim / header band
  static constexpr engine::Color panelInset = engine::Color::Hex(0xF7E9D7);   // wells inside a panel
  static constexpr engine::Color accent = engine::Color::Hex(0xFF8A65);       // coral: titles, highlights
  static constexpr engine::Color accentSoft = engine::Color::Hex(0xFFCCBC);
  static constexpr engine::Color primary = engine::Color::Hex(0x66BB8A);      // mint green: do it
  static constexpr engine::Color secondary = engine::Color::Hex(0x8FA8E0);    // periwinkle: other choice
  static constexpr engine::Color decline = engine::Color::Hex(0xEF8A8A);      // soft red: cancel, close
  static constexpr engine::Color ad = engine::Color::Hex(0xB39DDB);           // lavender: watch an ad
  static constexpr engine::Color disabled = engine::Color::Hex(0xC9BFB3);
  static constexpr engine::Color textDark = engine::Color::Hex(0x5D4037);     // cocoa
  static constexpr engine::Color textMuted = engine::Color::Hex(0x9C8273);
  static constexpr engine::Color textLight = engine::Color::Hex(0xFFFFFF);
  static constexpr engine::Color money = engine::Color::Hex(0xF4B400);        // gold
  static constexpr engine::Color moneyDark = engine::Color::Hex(0xC48A00);
  static constexpr engine::Color fans = engine::Color::Hex(0xEC6F9A);         // pink
  static constexpr engine::Color backdrop = engine::Color::Hex(0x3E2723, 0.55f);  // dim behind dialogs
  static constexpr engine::Color barTrack = engine::Color::Hex(0xEAD7C3);
  static constexpr engine::Color barFill = engine::Color::Hex(0xFFB74D);

  // Type sizes (canvas units).
  static constexpr float fontHuge = 96;
  static constexpr float fontTitle = 56;
  static constexpr float fontHeading = 44;
  static constexpr float fontBody = 34;
  static constexpr float fontSmall = 26;
  static constexpr float fontButton = 38;

  // Rounding and spacing.
  static constexpr float radiusPanel = 36;
  static constexpr float radiusButton = 28;
  static constexpr float radiusSmall = 14;
  static constexpr float padding = 32;
  static constexpr engine::Vec2 buttonSize{300, 100};
  static constexpr engine::Vec2 closeSize{84, 84};

  // A root canvas that covers the window above the game's screens, faded through its group.
  static engine::ui::Canvas* OverlayCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
  // A screen's root: a full-stretch element under the canvas (the screen component goes on it).
  static engine::GameObject& ScreenRoot(engine::GameObject& canvas, const std::string& name);
  // The full-screen dim behind a dialog; it also swallows touches meant for the world below.
  static engine::ui::Image* Backdrop(engine::GameObject& parent, const std::string& name = "Backdrop");
  // A rounded panel with a drop shadow and a title band across its top. The returned image is
  // the panel face ("Panel"); its title is the child "Title" (text empty: no band).
  static engine::ui::Image* Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                  engine::Vec2 size, const std::string& title = "");
  // Buttons with a centred label "Text" and, when icon >= 0, an icon "Icon" left of the label.
  static engine::ui::Button* PrimaryButton(engine::GameObject& parent, const std::string& name,
                                           const std::string& label, engine::Vec2 position,
                                           engine::Vec2 size = buttonSize, int icon = -1);
  static engine::ui::Button* SecondaryButton(engine::GameObject& parent, const std::string& name,
                                             const std::string& label, engine::Vec2 position,
                                             engine::Vec2 size = buttonSize, int icon = -1);
  static engine::ui::Button* ColoredButton(engine::GameObject& parent, const std::string& name,
                                           const std::string& label, engine::Vec2 position, engine::Vec2 size,
                                           engine::Color color, int icon = -1);
  // A round close button with a cross, for a panel's top-right corner.
  static engine::ui::Button* CloseButton(engine::GameObject& parent, const std::string& name, engine::Vec2 position);
  // Labels in the theme's type.
  static engine::ui::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                 float fontSize, engine::Vec2 position, engine::Vec2 size,
                                 engine::Color color = textDark, bool bold = false);
  // A one-line label that shrinks to fit its box rather than wrap (row captions, values).
  static engine::ui::Text* Caption(engine::GameObject& parent, const std::string& name, const std::string& text,
                                   float fontSize, engine::Vec2 position, engine::Vec2 box,
                                   engine::Color color = textDark, bool bold = false,
                                   engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
  // An icon image from the icon sheet.
  static engine::ui::Image* Icon(engine::GameObject& parent, const std::string& name, int icon,
                                 engine::Vec2 position, float size, engine::Color color = engine::Color::White());
};
