#pragma once
// The studio world's place in the main scene: its templates (the character set and the
// building, by their resource paths), the scene nodes they load under, the studio camera with
// its controller and the light, and the game manager's hooks into all of it. The composition
// root calls Install once when it builds the main scene, before the loading sequence runs.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "world/MainCameraIdle.h"

class GameManager;

struct StudioWorldParts {
  engine::GameObject* idleEnvironment = nullptr;  // shown in the studio view
  engine::GameObject* environment = nullptr;      // where the loaded pieces go
  engine::GameObject* cameraRig = nullptr;
  engine::Camera* camera = nullptr;
  MainCameraIdle* controller = nullptr;
  engine::GameObject* miniGameEnvironment = nullptr;
};

class StudioWorld {
 public:
  static constexpr engine::Color kSkyTop = engine::Color::Hex(0xBFE3F2);
  static constexpr engine::Color kSkyBottom = engine::Color::Hex(0xFFE8D6);

  // "Prefabs/Environment/Idle_Game/Environment/Character" and "Prefabs/Environment/EnviBox/EnviBox".
  static void RegisterTemplates(engine::Templates& templates);
  // Templates, scene nodes, and the game manager and resource manager wired to them.
  static StudioWorldParts Install(engine::Engine& engine);
  static StudioWorldParts BuildScene(engine::Engine& engine);
  static void Wire(GameManager& manager, const StudioWorldParts& parts);
};
