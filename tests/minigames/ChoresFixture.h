#pragma once
// The room and office mini-games on the whole game: the layers and sounds they ask for,
// recorded, and a player's finger on their objects through the camera.
#include <algorithm>

#include "MiniGameFixture.h"
#include "RecordedRoles.h"
#include "driver/WorldInspector.h"
#include "engine/core/Transform.h"

namespace minigames_test {

class ChoresTest : public MiniGameTest {
 protected:
  void LoadStudio() {
    MiniGameTest::LoadStudio();
    manager()->Connect(&music, &ads, &sounds);
  }

  // Set `id` as the studio starts it, or, where the check holds it back, spawned as it stands;
  // then past the transition's fade, which takes touches.
  B_MiniGame* Start(int32_t id) {
    B_MiniGame* set = manager()->IsComplete(id) ? Play(id) : SpawnUnchecked(id);
    EXPECT_TRUE(RunUntil([&] { return !ui()->transition->activeInHierarchy(); }, 3));
    return set;
  }

  engine::Vec2 OnScreen(const engine::Transform& t) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(t.position());
    return {p.x, p.y};
  }
  // A tap where the camera sees the object's collider, as the scenarios' tap-world aims; it
  // fails when the object is covered, off screen or behind another.
  void TapWorld(engine::GameObject& object) {
    engine::Vec2 at;
    const std::string why = driver::WorldInspector::AimAt(host.engine(), object, at);
    ASSERT_EQ(why, "");
    pointer.Tap(at);
  }

  // Until the camera has reached the member now played and the blocker is down.
  void WaitForHandOver() { ASSERT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 5)); }
  bool WaitForResult(double seconds = 2) { return RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, seconds); }

  int Played(SFX sfx) const { return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), sfx)); }
  float Bar() { return gameplay()->progressTargetValue; }

  RecordedMusic music;
  RecordedSounds sounds;
};

}  // namespace minigames_test
