#pragma once
// Finds world objects (anything that is not UI) by name or path, tells where they show on the
// screen through the main camera, and whether a tap there would reach them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace driver {

struct WorldObjectInfo {
  std::string path;
  bool active = false;      // in the hierarchy
  bool activeSelf = false;
  bool hasCollider = false;
  std::optional<engine::Vec2> screen;  // window pixels; nothing off camera or without one
};

class WorldInspector {
 public:
  // By path when `name` holds a '/', else the first object of that name (an active one first).
  static engine::GameObject* Find(engine::Engine& engine, std::string_view name);
  // Where the object's centre shows, in window pixels (y down); nothing without a main camera
  // or when it is behind the camera.
  static std::optional<engine::Vec2> ScreenPoint(const engine::GameObject& object);
  // The window point a tap on the object would use, or why the object cannot be tapped there:
  // inactive, no collider, no camera, behind the camera, off screen, another collider or the
  // UI in front of it.
  static std::string AimAt(engine::Engine& engine, engine::GameObject& object, engine::Vec2& screen);

  // Every named non-UI object in tree order (objects marked hidden left out with their subtrees).
  static std::vector<WorldObjectInfo> Objects(engine::Engine& engine);
};

}  // namespace driver
