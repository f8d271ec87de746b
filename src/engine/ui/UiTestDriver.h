#pragma once
// Drives the UI the way a player would, for tests and scripts: pointer events go through
// engine::Input and frames are stepped, so every handler runs in its usual place in the frame.
// Canvas coordinates are those of the 720 x 1280 reference layout (origin bottom left, y up),
// mapped to the window by the root canvas scale.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

// How a frame is stepped; by default the Platform's frame when there is one, else Engine::Tick,
// each 1/60 s. A test host can install its own.
void SetUiFrameStepper(std::function<void(Engine&)> stepper);
void StepUiFrames(Engine& engine, int frames = 1);

// Why an object cannot be tapped now ("" when it can): missing, inactive, not a UI element,
// not interactable (widget or CanvasGroup), or covered by something else at its centre.
std::string WhyNotTappable(Engine& engine, std::string_view path);
// Presses and releases on the centre of the object at `path` (two frames). False, with the
// reason in `why`, when it cannot be tapped.
bool TapUi(Engine& engine, std::string_view path, std::string* why = nullptr);

// The centre of the object at `path` in window pixels (false when missing or not UI).
bool UiScreenCenter(Engine& engine, std::string_view path, Vec2& out);
Vec2 CanvasToScreen(Engine& engine, Vec2 canvas);

// Pointer events at canvas coordinates; each steps one frame.
void PointerDownAt(Engine& engine, Vec2 canvas, int finger = 0);
void PointerMoveTo(Engine& engine, Vec2 canvas, int finger = 0);
void PointerUpAt(Engine& engine, Vec2 canvas, int finger = 0);
// Press at `from`, move to `to` over `seconds` (a frame per 1/60 s, at least 4 steps), release.
void DragUi(Engine& engine, Vec2 fromCanvas, Vec2 toCanvas, float seconds = 0.25f, int finger = 0);
// Drags from the centre of one object to the centre of another.
bool DragUiPath(Engine& engine, std::string_view from, std::string_view to, float seconds = 0.25f,
                std::string* why = nullptr);

}  // namespace engine::ui
