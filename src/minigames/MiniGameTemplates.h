#pragma once
// The mini-games' templates: the 36 sets ("Prefabs/MiniGames/minigame" + id), the in-game and
// result screens ("Prefabs/UI/Gameplay", "Prefabs/UI/Result"), the correct-action effect and
// the entry buttons over the studio's rooms.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Templates.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class MiniGameTemplates {
 public:
  static constexpr const char* kCorrectEffect = "Prefabs/MiniGames/VfxCorrect";
  // Members of a set stand this far apart along x, each before a wall as wide, so one view never
  // shows another, even from a landscape window (about 12 units either side at the wall at 16:9,
  // 15 at 21:9).
  static constexpr float kStationSpacing = 32;

  static void Register(engine::Templates& templates);
  // The set of template `id` with every member that a family builds.
  static engine::GameObject* BuildSet(engine::Scene& scene, engine::Transform* parent, int32_t id);
  static engine::GameObject* BuildGameplay(engine::Scene& scene, engine::Transform* parent);
  static engine::GameObject* BuildResult(engine::Scene& scene, engine::Transform* parent);
  static engine::GameObject* BuildCorrectEffect(engine::Scene& scene, engine::Transform* parent);
  // The entry buttons of the catalogue over the studio (under `studio`, so they go with it),
  // each made known to the game manager.
  static void BuildEntryButtons(engine::Scene& scene, engine::Transform& studio);
};
