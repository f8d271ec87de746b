#pragma once
// The main menu's template: the layout in the 720 x 1280 canvas, its animations and looks, and
// the statistics tab inside it. Registered as "Prefabs/UI/Menu".
#include <string>

namespace engine {
class GameObject;
class Scene;
class Templates;
class Transform;
}  // namespace engine

class UIMenu;

class MenuTemplate {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Menu";

  // A fresh menu under `parent` (a canvas or a screen root); with no parent it gets a canvas
  // of its own.
  static engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent);
  static void Register(engine::Templates& templates);
};

// Registers every template of the menu folder (the composition root calls this once).
void RegisterMenuTemplates(engine::Templates& templates);
