/*
 * Brings the studio up in a real window for the tests built on it. SetUp skips when no window
 * opened; otherwise a test edits `record` and calls Launch, which saves it, wires the world and
 * steps frames until both preloads finish.
 */
#include "StudioWindowFixture.h"

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "game/GameRoot.h"
#include "world/StudioWorld.h"

namespace {

// The manager is awaited before the resources, and `done` is set only after both. The flag is a
// reference, so it must outlive the routine.
engine::Routine Load(GameManager& gm, ResourceManager& resources, bool& done) {
  co_await gm.Preload();
  co_await resources.Preload();
  done = true;
}

void AddPhysics(engine::Engine& engine) { engine.AddSystem(std::make_unique<engine::PhysicsWorld>(engine)); }

}  // namespace

StudioWindowFixture::StudioWindowFixture() : window({.title = "Studio", .width = 450, .height = 800}) {
  record.tutorial = false;
}

void StudioWindowFixture::SetUp() {
  if (!window.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
}

::testing::AssertionResult StudioWindowFixture::Launch(const std::function<void()>& wire) {
  engine::Engine& engine = window.MakeEngine();
  if (!window.Install(engine, {.between = AddPhysics}))
    return ::testing::AssertionFailure() << "the OpenGL renderer did not start";
  // Saved before the manager is first fetched here, so its preload can find the record.
  record.Save();
  record.SaveBigInteger();
  gm = GameManager::Instance();
  resources = ResourceManager::Instance();
  StudioWorld::RegisterTemplates(engine.templates());
  GameRoot::ConnectWorld(*gm, *resources, StudioWorld::BuildScene(engine));
  if (wire) wire();
  bool loaded = false;
  resources->StartRoutine(Load(*gm, *resources, loaded));
  if (!window.RunUntil([&] { return loaded; }, 2.0)) return ::testing::AssertionFailure() << "the studio did not load";
  return ::testing::AssertionSuccess();
}
