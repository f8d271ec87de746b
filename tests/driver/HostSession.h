/*
 * Drives a game session by hand on a simulated clock, so a test decides when each frame and each
 * second passes. One step pumps the platform, opens the input frame, moves the clock and ticks the
 * engine; mouse input then reaches colliders through the main camera. Platform, UI, physics and
 * scene are built in the host's setup hook and belong to one engine, while the restart count and
 * screen state belong to the session and outlive it.
 */
#pragma once
// A game session over the test host: null platform, UI, physics and a world pointer, and a
// scene of known widgets and crates built afresh on every engine (so restart rebuilds it).
#include <functional>
#include <memory>
#include <optional>

#include "driver/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldPointer.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiSystem.h"

namespace driver_test {

// Sends the mouse to colliders through the main camera, as the studio's input does.
class WorldTaps : public engine::EngineSystem {
 public:
  WorldTaps(engine::Engine& engine, engine::PhysicsWorld& physics) : engine_(engine), pointer_(physics) {}
  void DispatchInput() override {
    engine::Camera* camera = engine::Camera::main();
    auto* platform = engine::Platform::Of(engine_);
    auto* ui = engine_.Get<engine::ui::UiSystem>();
    // Without a camera or platform there is no ray to cast, so the frame's input is skipped. The
    // UI is optional and counts as not holding the pointer when absent.
    if (!camera || !platform) return;
    const engine::Input& in = platform->input();
    engine::PointerState state{in.GetMouseButtonDown(), in.GetMouseButton(), in.GetMouseButtonUp()};
    // The capture flag goes along with the button state, so a press held by a widget can be told
    // from one meant for the world behind it.
    pointer_.Process(camera->ScreenPointToRay(in.mousePosition()), state, ui && ui->PointerCaptured());
  }

 private:
  engine::Engine& engine_;
  engine::WorldPointer pointer_;
};

class HostSession final : public driver::GameSession {
 public:
  explicit HostSession(std::function<void(engine::Engine&)> build)
      : host_(Options(std::move(build), launchEvents_)) {}

  engine::TestHost& host() { return host_; }
  engine::Engine& engine() override { return host_.engine(); }
  void StepFrame() override {
    engine::Engine& e = host_.engine();
    // The input frame has to be ready before the tick, since systems read button states from it
    // while dispatching.
    if (auto* platform = engine::Platform::Of(e)) {
      platform->PumpEvents(e);
      platform->input().BeginFrame();
    }
    // Clock and engine move by the same span, which keeps wall time and game time in step.
    host_.clock().Advance(std::chrono::duration<double>(kFrameSeconds));
    e.Tick(kFrameSeconds);
  }
  // Moves wall time alone: no frame runs, so the game sees the jump at its next step.
  void AdvanceClock(std::chrono::duration<double> offset) override { host_.clock().Advance(offset); }
  void Restart() override {
    ++restarts;
    host_.Restart();
  }
  clients::EventLog::Mark launchEvents() const override { return launchEvents_; }
  std::optional<UISTATE> screenState() override { return state; }
  // There is nothing to capture on a null platform, so it reports a skip with a reason and writes
  // no file.
  driver::ScreenshotResult Screenshot(const std::filesystem::path&, std::string& why) override {
    why = "no window";
    return driver::ScreenshotResult::Skipped;
  }

  // Empty until a test sets it; the session does not derive it from the scene.
  std::optional<UISTATE> state;
  int restarts = 0;

 private:
  static engine::TestHostOptions Options(std::function<void(engine::Engine&)> build, clients::EventLog::Mark& mark) {
    engine::TestHostOptions options;
    // If the host moved the clock as well, every frame would count twice.
    options.clockFollowsFrames = false;  // StepFrame moves it
    options.setup = [build = std::move(build), &mark](engine::Engine& e) {
      // Taken before any system or scene exists, so events logged while they are built fall after
      // the mark. The reference lets each new engine renew it.
      mark = clients::EventLog::MarkNow(e.dataDir());
      auto* platform = e.AddSystem<engine::Platform>(std::make_unique<engine::NullPlatform>(450, 800));
      (void)platform;
      e.AddSystem(std::make_unique<engine::ui::UiSystem>(e));
      auto* physics = e.AddSystem(std::make_unique<engine::PhysicsWorld>(e));
      // Holds a reference to the physics world, which must therefore be added first.
      e.AddSystem(std::make_unique<WorldTaps>(e, *physics));
      if (build) build(e);
    };
    return options;
  }
  clients::EventLog::Mark launchEvents_;  // before host_: the host's first launch sets it
  engine::TestHost host_;
};

}  // namespace driver_test
