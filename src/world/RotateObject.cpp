/*
 * Turns the object to the screen quadrant the pointer is in, measured against the window size that
 * Start reads once, so a later resize is not followed.
 */
#include "world/RotateObject.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"

void RotateObject::Start() {
  if (engine::Platform* platform = engine::Platform::Of(engine()))
    screenSize = {static_cast<float>(platform->screenWidth()), static_cast<float>(platform->screenHeight())};
}

// The window's y runs down, so "lower half" is y beyond the middle.
float RotateObject::AngleFor(engine::Vec2 pointer, engine::Vec2 screen) {
  const float midX = screen.x / 2, midY = screen.y / 2;
  const bool right = pointer.x > midX, left = pointer.x < midX;
  const bool lower = pointer.y > midY, upper = pointer.y < midY;
  // From the upper right through lower right and lower left to upper left, the turns are 0, -90,
  // -180 and 90. A pointer exactly on a middle line gets 0.
  if (right && lower) return -90;
  if (left && lower) return -180;
  if (left && upper) return 90;
  return 0;
}

void RotateObject::LateUpdate() {
  // Fractions are cut off and values below 1 count as 1, so the modulo cannot divide by zero.
  const int64_t every = interval >= 1 ? static_cast<int64_t>(interval) : 1;
  if (engine().time().frameCount % every != 0) return;
  engine::Platform* platform = engine::Platform::Of(engine());
  if (!platform) return;
  const engine::Vec2 pointer = platform->input().mousePosition();
  engine::Log::Info("Pointer " + std::to_string(pointer.x) + ", " + std::to_string(pointer.y));
  // Resetting first keeps the turns from adding up.
  transform().SetLocalRotation(engine::Quat::Identity());
  transform().Rotate({0, 0, AngleFor(pointer, screenSize)});
}
