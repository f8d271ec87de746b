#pragma once
// Plugs the managers and screens of the main scene into one another through their hook
// structs, so no module has to reach up or sideways for another. Each Wire function covers
// one consumer; a hook whose provider is not built yet is left empty (and says so here).
class GameManager;
class UIManager;
class AudioManager;
class ResourceManager;
class UIMenu;

namespace engine {
class Engine;
}

class GameWiring {
 public:
  static void WireAll(engine::Engine& engine);

  static void WireGameManager(engine::Engine& engine, GameManager& gm);
  static void WireScreens(engine::Engine& engine, UIManager& ui);
  static void WireAudio(AudioManager& audio);
  static void WireWorld(ResourceManager& resources);
  // Called by the screen manager once the menu has been built from its template.
  static void WireMenu(UIMenu& menu);
};
