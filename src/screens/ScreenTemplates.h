#pragma once
// The screen templates, registered under "Prefabs/UI/" + name. Each builder lays its screen out
// in the 720 x 1280 reference canvas and puts the screen's component on the root, which carries
// the template's name ("Settings"), so its parts are found by path ("Canvas/Settings/Panel/Accept").
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace ScreenTemplates {

// Every template of this folder: Loading, LevelUp, Settings, Leave, Transition, OfflineIncome,
// Raycast, Tutorial and the places of Gameplay, Result, CurrentSong, Hiring and SongMaker.
void Register(engine::Templates& templates);

engine::GameObject* BuildLoading(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildLevelUp(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildSettings(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildLeave(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildTransition(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildOfflineIncome(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildRaycast(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildTutorial(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildCurrentSong(engine::Scene& scene, engine::Transform* parent);
engine::GameObject* BuildPlaceholders(engine::Scene& scene, engine::Transform* parent, const std::string& name);

// Shared by the builders.
// A full-stretch screen root named `name` under `parent` (a root of its own when null).
engine::GameObject& NewScreen(engine::Scene& scene, engine::Transform* parent, const std::string& name);
// Draws and hit-tests the screen as its own layer above the screens without one.
void LiftAbove(engine::GameObject& screen, int sortingOrder);
// "Open" (default: fades in, pops the child "Panel") and "Close" (the reverse), with the
// screen's callbacks at their ends.
void AddDialogAnimator(engine::GameObject& screen, std::function<void()> opened, std::function<void()> closed);

}  // namespace ScreenTemplates
