#pragma once
// Builders for the usual widget trees, so screen templates and the gallery read as layouts.
// Positions and sizes are canvas units; elements are anchored at their parent's centre unless
// said otherwise. Every object gets a name, so it can be found by path.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

// A root canvas object (Canvas + RectTransform).
Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// A plain UI object with a RectTransform.
RectTransform* CreateRect(GameObject& parent, std::string name, Vec2 position = {}, Vec2 size = {100, 100});
Image* CreateImage(GameObject& parent, std::string name, Color color, Vec2 position, Vec2 size, float radius = 0);
Text* CreateText(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 position, Vec2 size,
                 Color color = Color::White());
// An image with a centred label child "Text".
Button* CreateButton(GameObject& parent, std::string name, std::string label, Vec2 position, Vec2 size,
                     Color color = Color::Hex(0x5C6BC0));
// Box "Background" with check "Checkmark" and a label "Label" to the right.
Toggle* CreateToggle(GameObject& parent, std::string name, std::string label, Vec2 position, bool on = false);
// Track "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* CreateSlider(GameObject& parent, std::string name, Vec2 position, Vec2 size, bool withHandle = true);
// Vertical bar with "Sliding Area/Handle".
Scrollbar* CreateScrollbar(GameObject& parent, std::string name, Vec2 position, Vec2 size);
// "Viewport" (clipped) holding "Content" (stretched across, `contentHeight` tall, from the
// top) and a vertical "Scrollbar" on the right.
ScrollRect* CreateScrollView(GameObject& parent, std::string name, Vec2 position, Vec2 size, float contentHeight);
// A full-screen, invisible image that swallows every touch under it.
Image* CreateBlocker(GameObject& parent, std::string name, Color color = Color::Clear());

}  // namespace engine::ui
