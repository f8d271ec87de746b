#pragma once
// A studio on the test host: a headless 450 x 800 window, the UI, physics and a world pointer
// routed through the studio camera, the game manager with a saved record, and the world
// installed and loaded as the loading sequence would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldPointer.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiSystem.h"
#include "world/ResourceManager.h"
#include "game/GameRoot.h"
#include "roles/IWorldScreens.h"
#include "world/StudioWorld.h"

// What the window loop does before each tick: window events become this frame's input.
class PlatformPump : public engine::TestHostExtension {
 public:
  void BeforeFrame(engine::TestHost& host) override {
    if (auto* platform = host.engine().Get<engine::NullPlatform>()) {
      platform->PumpEvents(host.engine());
      platform->input().BeginFrame();
    }
  }
};

// Routes the mouse to world objects through the main camera, after the UI had its turn.
class WorldPointerSystem : public engine::EngineSystem {
 public:
  WorldPointerSystem(engine::Engine& engine, engine::PhysicsWorld& world) : engine_(engine), pointer_(world) {}
  void DispatchInput() override {
    auto* platform = engine_.Get<engine::NullPlatform>();
    engine::Camera* camera = engine::Camera::main();
    if (!platform || !camera) return;
    const engine::Input& in = platform->input();
    const engine::PointerState state{in.GetMouseButtonDown(), in.GetMouseButton(), in.GetMouseButtonUp()};
    auto* ui = engine_.Get<engine::ui::UiSystem>();
    pointer_.Process(camera->ScreenPointToRay(in.mousePosition()), state, ui && ui->pointerOverUi());
  }

 private:
  engine::Engine& engine_;
  engine::WorldPointer pointer_;
};

// The screens over the studio, as the world asks them: what a test sets, and what was asked.
struct WorldScreensStandIn : IWorldScreens {
  UISTATE CurrentState() const override { return UISTATE::MENU; }
  bool MenuBusy() const override { return menuBusy; }
  bool LevelUpShowing() const override { return levelUpShowing; }
  void UpdateUpgradeRow(int32_t id) override { rows.push_back(id); }
  void BuildUnlockSign(engine::GameObject& slot, int32_t type, int32_t price, const std::string& name) override {
    signs.push_back(std::to_string(type) + ":" + std::to_string(price) + ":" + name + ":" + slot.name());
  }
  bool menuBusy = false;
  bool levelUpShowing = false;
  std::vector<int32_t> rows;
  std::vector<std::string> signs;
};

class WorldFixture : public testing::Test {
 protected:
  WorldFixture() {
    engine::Engine& e = host.engine();
    platform = e.AddSystem(std::make_unique<engine::NullPlatform>(450, 800));
    engine::ui::UiSystemOptions ui;
    ui.input = &platform->input();
    e.AddSystem(std::make_unique<engine::ui::UiSystem>(e, ui));
    physics = e.AddSystem(std::make_unique<engine::PhysicsWorld>(e));
    e.AddSystem(std::make_unique<WorldPointerSystem>(e, *physics));
    host.Extension<PlatformPump>();
  }

  // A record as an earlier session saved it, then the game manager's and the world's preload.
  void Launch(const std::function<void(UserData&)>& edit = [](UserData&) {}, bool tutorialDone = true) {
    UserData record;
    record.tutorial = !tutorialDone;
    edit(record);
    record.Save();
    record.SaveBigInteger();
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    resources = ResourceManager::Instance();
    StudioWorld::RegisterTemplates(host.engine().templates());
    parts = StudioWorld::BuildScene(host.engine());
    GameRoot::ConnectWorld(*gm, *resources, parts);
    resources->screens = &screens;
    bool worldLoaded = false;
    resources->StartRoutine(Load(worldLoaded));
    ASSERT_TRUE(host.RunUntil([&] { return worldLoaded; }, 2.0));
    ASSERT_TRUE(resources->envi);
    box = resources->envi.Get();
  }

  engine::Routine Load(bool& done) {
    co_await gm->Preload();
    co_await resources->Preload();
    done = true;
  }

  // Window pixels where the camera sees a world point.
  engine::Vec2 OnScreen(engine::Vec3 world) {
    const engine::Vec3 p = parts.camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  engine::Vec2 RoomOnScreen(int32_t type) { return OnScreen(resources->ZoomTargetOf(type)->transform().position()); }

  // A press held for `frames` frames, then released where it went down.
  void Press(engine::Vec2 at, int frames) {
    platform->input().PointerDown(0, at);
    host.Step(frames);
    platform->input().PointerUp(0, at);
    host.Step(2);
  }
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
    platform->input().PointerDown(0, from);
    host.Step();
    for (int i = 1; i <= steps; ++i) {
      platform->input().PointerMove(0, engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      host.Step();
    }
    platform->input().PointerUp(0, to);
    host.Step();
  }
  void Wheel(float notches) {
    platform->input().Wheel(notches);
    host.Step();
  }

  engine::Vec3 CameraLocal() { return parts.controller->transform().localPosition(); }
  float Fov() { return parts.camera->fieldOfView; }
  bool PanelShown(int32_t id) {
    engine::GameObject* p = box->panel[static_cast<size_t>(id)].Get();
    return p && p->activeSelf();
  }
  int ShownPanels() {
    int n = 0;
    for (int32_t id = 0; id < EnviBox::kRooms; ++id) n += PanelShown(id);
    return n;
  }

  WorldScreensStandIn screens;  // outlives what the host tears down
  engine::TestHost host;
  engine::NullPlatform* platform = nullptr;
  engine::PhysicsWorld* physics = nullptr;
  GameManager* gm = nullptr;
  ResourceManager* resources = nullptr;
  EnviBox* box = nullptr;
  StudioWorldParts parts;
};
