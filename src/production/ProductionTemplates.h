#pragma once
// The templates of the production screens: the hiring screen ("Prefabs/UI/Hiring"), the song
// maker ("Prefabs/UI/SongMaker"), and the song-lab tab built into the main menu's tab content.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

class UISongLab;

namespace ProductionTemplates {

engine::GameObject* BuildHiring(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildSongMaker(engine::Scene& scene, engine::Transform* parent);
// The song-lab tab inside the main menu's tab content (its panel's "Content").
UISongLab* BuildSongLab(engine::GameObject& content);
// Registers the hiring and song maker templates over the screen folder's placeholders.
void Register(engine::Templates& templates);

}  // namespace ProductionTemplates
