#pragma once
// The studio world's place in the main scene: its templates (the character set and the
// building, by their resource paths), and the scene nodes they load under, the studio camera
// with its controller and the light. The composition root builds them once with the main scene,
// before the loading sequence runs, and connects them to the managers.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "world/MainCameraIdle.h"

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
  static StudioWorldParts BuildScene(engine::Engine& engine);
};
