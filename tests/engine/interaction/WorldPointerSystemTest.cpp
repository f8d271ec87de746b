// The pointer reaches objects with colliders through the main camera, and only when the UI
// has not taken it first.
#include <gtest/gtest.h>

#include "engine/interaction/WorldPointerSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MouseListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

namespace {

using namespace engine;

// A box at the origin, seen by the main camera, counts the mouse callbacks it gets, and the tests
// compare those counts. Simulated pointer input enters through the UI test driver; the UI system
// gets the first say, and what it leaves goes on to the world pointer system, which finds
// colliders through physics. Two tests put a panel over the box to show that it blocks both taps
// and hovering.
struct PressRecorder : Component, MouseListener {
  int downs = 0, ups = 0, clicks = 0, enters = 0, overs = 0, exits = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUp() override { ++ups; }
  void OnMouseUpAsButton() override { ++clicks; }
  void OnMouseEnter() override { ++enters; }
  void OnMouseOver() override { ++overs; }
  void OnMouseExit() override { ++exits; }
};

// The platform goes in first because the pointer system takes its input and the renderer takes the
// platform itself. Physics likewise has to exist before the pointer system that refers to it.
void AddSystems(Engine& e) {
  auto* platform = e.AddSystem<Platform>(std::make_unique<NullPlatform>(450, 800));
  e.AddSystem(std::make_unique<ui::UiSystem>(e));
  auto* physics = e.AddSystem(std::make_unique<PhysicsWorld>(e));
  e.AddSystem(std::make_unique<WorldPointerSystem>(e, platform->input(), *physics));
  e.AddSystem(RenderSystem::Create(e, *platform));
}

class WorldPointerSystemTest : public ::testing::Test {
 protected:
  // The systems are installed while host_ is built, so they are there before the scene gets its
  // camera and box. The closing step runs one frame with both in place before a test sends input.
  WorldPointerSystemTest() : host_(Options()) {
    Scene& scene = host_.scene();
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->transform().LookAt({0, 0, 0});
    cam->AddComponent<Camera>()->SetMain(true);
    GameObject* box = scene.CreateObject("Box");
    box->AddComponent<BoxCollider>();
    recorder_ = box->AddComponent<PressRecorder>();
    host_.Step();
  }
  // Static because it is called while the fixture's members are still being initialised.
  static TestHostOptions Options() {
    TestHostOptions o;
    o.setup = AddSystems;
    return o;
  }
  // The position is not in platform pixels, where the centre would be {225, 400}: {360, 640} is
  // the middle of a 720 by 1280 space of the same 9:16 shape. Press and release follow without a
  // step between them.
  void TapCentre() {
    ui::PointerDownAt(host_.engine(), {360, 640});
    ui::PointerUpAt(host_.engine(), {360, 640});
    host_.Step();
  }
  TestHost host_;
  PressRecorder* recorder_ = nullptr;
};

TEST_F(WorldPointerSystemTest, ATapOnTheScreenReachesTheObjectUnderIt) {
  TapCentre();
  EXPECT_EQ(recorder_->downs, 1);
  EXPECT_EQ(recorder_->ups, 1);
  EXPECT_EQ(recorder_->clicks, 1);
}

TEST_F(WorldPointerSystemTest, UiOverTheObjectTakesTheTapFirst) {
  ui::Canvas* canvas = ui::CreateCanvas(host_.scene(), "Canvas");
  ui::CreateImage(canvas->gameObject(), "Panel", Color::Hex(0xFFFFFF), {0, 0}, {400, 400});
  host_.Step();
  TapCentre();
  EXPECT_EQ(recorder_->downs, 0);
  EXPECT_EQ(recorder_->clicks, 0);
}

TEST_F(WorldPointerSystemTest, AMouseHoveringOverTheUiShieldsTheObjectUnderIt) {
  ui::Canvas* canvas = ui::CreateCanvas(host_.scene(), "Canvas");
  GameObject& panel = ui::CreateImage(canvas->gameObject(), "Panel", Color::Hex(0xFFFFFF), {0, 0}, {400, 400})->gameObject();
  host_.Step();
  ui::PointerMoveTo(host_.engine(), {360, 640});
  // Several frames pass because hovering is reported per frame, not only when the mouse moves.
  host_.Step(3);
  EXPECT_EQ(recorder_->enters, 0);
  EXPECT_EQ(recorder_->overs, 0);

  // Without the panel the same mouse hovers the object, and leaving the spot ends it.
  panel.SetActive(false);
  ui::PointerMoveTo(host_.engine(), {361, 640});
  host_.Step(2);
  EXPECT_EQ(recorder_->enters, 1);
  // OnMouseOver repeats while the mouse rests on the object, so two steps bring at least two calls
  // but still a single enter.
  EXPECT_GE(recorder_->overs, 2);
  panel.SetActive(true);
  ui::PointerMoveTo(host_.engine(), {360, 640});
  // No step comes before this check: the exit has to arrive by the time PointerMoveTo returns.
  EXPECT_EQ(recorder_->exits, 1);
}

TEST_F(WorldPointerSystemTest, ATapBesideTheObjectMissesIt) {
  ui::PointerDownAt(host_.engine(), {40, 60});
  ui::PointerUpAt(host_.engine(), {40, 60});
  EXPECT_EQ(recorder_->downs, 0);
}

}  // namespace
