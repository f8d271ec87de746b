#pragma once
// The fader family on the whole game: the music it asks for, recorded, a player's
// finger on faders, pegs and records through the camera, and the way back to the studio.
#include <vector>

#include "MiniGameFixture.h"
#include "RecordedRoles.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "minigames/faders/Fader.h"
#include "minigames/faders/MixingGame.h"
#include "minigames/faders/PointsGame.h"
#include "minigames/faders/Record.h"
#include "minigames/faders/TuningGame.h"
#include "minigames/faders/TuningPeg.h"
#include "minigames/faders/TurntableGame.h"

namespace minigames_test {

class FaderTest : public MiniGameTest {
 protected:
  void LoadStudio() {
    MiniGameTest::LoadStudio();
    manager()->Connect(&music, &ads);
  }

  // A complete set through the studio, any other spawned as it stands; touches wait for the
  // transition's black to fade.
  template <class T>
  T* Start(int32_t id) {
    if (manager()->IsComplete(id)) Play(id);
    else SpawnUnchecked(id);
    EXPECT_TRUE(RunUntil([&] { return !ui()->transition->activeInHierarchy() && !ui()->blocking(); }, 3));
    return Member<T>(id);
  }

  engine::Vec2 OnScreen(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // Where fader `f` would show at `z` on its rail.
  engine::Vec2 FaderAt(const Fader& f, float z) {
    return OnScreen(f.transform().parent()->TransformPoint({0, Fader::kHeight, z}));
  }

  // A finger that takes the knob and lets go where the fader shows at `z`.
  void DragFader(const Fader& f, float z) {
    pointer.Drag({OnScreen(f.transform().position()), FaderAt(f, z)}, 0.3);
  }

  // The same in one move of the pointer.
  void JumpFader(const Fader& f, float z) {
    engine::Input& input = host.engine().Get<engine::ui::UiSystem>()->input();
    input.PointerDown(0, OnScreen(f.transform().position()));
    host.Step(2, kFrame);
    input.PointerMove(0, FaderAt(f, z));
    host.Step(2, kFrame);
    input.PointerUp(0, FaderAt(f, z));
    host.Step(1, kFrame);
  }


  float Bar() { return gameplay()->progressTargetValue; }

  RecordedMusic music;
};

}  // namespace minigames_test
