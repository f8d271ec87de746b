/*
 * Gives the render tests a running engine with a scene, plus direct pointers to the platform and
 * renderer inside it. A test adds its objects through the builders and then steps the host.
 */
#pragma once
// A test engine with the headless platform and renderer registered, and small builders.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"

namespace engine {

struct RenderWorld {
  TestHost host;
  NullPlatform* platform = nullptr;
  RenderSystem* render = nullptr;

  explicit RenderWorld(int width = 450, int height = 800) {
    auto p = std::make_unique<NullPlatform>(width, height);
    // Taken before the move, which hands ownership to the engine and empties p. The renderer comes
    // second because its creation needs the platform.
    platform = p.get();
    host.engine().AddSystem<Platform>(std::move(p));
    render = host.engine().AddSystem(RenderSystem::Create(host.engine(), *platform));
  }

  Scene& scene() { return host.scene(); }

  Camera* AddCamera(Vec3 position, Vec3 target, bool main = true) {
    GameObject* o = scene().CreateObject("Camera");
    o->transform().SetPosition(position);
    // LookAt turns the object from where it stands, so the position has to be set first.
    o->transform().LookAt(target);
    auto* camera = o->AddComponent<Camera>();
    camera->SetMain(main);
    return camera;
  }

  MeshRenderer* AddShape(const std::string& name, PrimitiveType type, Vec3 position, Color color = Color::White()) {
    GameObject* o = scene().CreateObject(name);
    o->transform().SetPosition(position);
    return o->AddComponent<MeshRenderer>(type, color);
  }
};

}  // namespace engine
