#pragma once
// The people of the studio, built in code: low-poly figures of capsules and spheres with six
// idle animations, each told its place in every room.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "world/WorldData.h"

class CharacterBuilder {
 public:
  // The "Character" set: one figure per character of the world data.
  static engine::GameObject* BuildSet(engine::Scene& scene, engine::Transform* parent);
  static engine::GameObject* BuildFigure(engine::GameObject& parent, const CharacterLayout& look);
  // Where a character with sideways `offset` stands in each room, by room id.
  static std::vector<engine::Vec3> Places(const WorldData& data, float offset);
};
