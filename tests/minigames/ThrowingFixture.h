#pragma once
// The rubbish throwing on the whole game: set 6 spawned (or played once the rooms behind it are
// built), the ball in hand found, and drags and circles made with the player's finger.
#include <vector>

#include "SequenceFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "minigames/throwing/Ball.h"
#include "minigames/throwing/ThrowBall.h"
#include "minigames/throwing/ThrowingGame.h"
#include "minigames/throwing/TrashCan.h"

namespace minigames_test {

class ThrowingTest : public MiniGameTest {
 protected:
  void LoadStudio() {
    MiniGameTest::LoadStudio();
    manager()->Connect(&music, &ads, &sounds);
  }

  ThrowingGame* StartThrowing() {
    if (manager()->IsComplete(6)) Play(6);
    else SpawnUnchecked(6);
    EXPECT_TRUE(RunUntil([&] { return !ui()->transition->activeInHierarchy() && !ui()->blocking(); }, 3));
    ThrowingGame* game = Member<ThrowingGame>(6);
    EXPECT_TRUE(game && WaitForBall(*game));
    return game;
  }

  bool WaitForBall(ThrowingGame& game) {
    return RunUntil([&] { return game.thrower && game.thrower->currentBall; }, 1);
  }

  Ball* InHand(ThrowingGame& game) { return game.thrower ? game.thrower->currentBall.Get() : nullptr; }

  engine::Vec2 OnScreen(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // A swipe from the ball in hand by `by` window pixels (y down) over `seconds`.
  void Swipe(ThrowingGame& game, engine::Vec2 by, double seconds = 0.15) {
    Ball* ball = InHand(game);
    ASSERT_NE(ball, nullptr);
    const engine::Vec2 from = OnScreen(ball->transform().position());
    pointer.Drag({from, from + by}, seconds);
  }

  // Presses the ball and circles it `turns` times (`clockwise` on screen), still held.
  engine::Vec2 Circle(ThrowingGame& game, int turns, bool clockwise, float radius = 60) {
    Ball* ball = InHand(game);
    EXPECT_NE(ball, nullptr);
    if (!ball) return {};
    const engine::Vec2 centre = OnScreen(ball->transform().position());
    engine::Input& in = Finger();
    in.PointerDown(0, centre);
    host.Step(1, kFrame);
    const int steps = 24 * turns;
    for (int i = 1; i <= steps; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 24 * (clockwise ? 1.0f : -1.0f);
      in.PointerMove(0, centre + engine::Vec2{radius * std::sin(a), -radius * (1 - std::cos(a))});
      host.Step(1, kFrame);
    }
    return centre;
  }

  // Circles, then lets go after a swipe by `by`.
  void CircleAndSwipe(ThrowingGame& game, int turns, bool clockwise, engine::Vec2 by, float radius = 60) {
    const engine::Vec2 centre = Circle(game, turns, clockwise, radius);
    engine::Input& in = Finger();
    for (int i = 1; i <= 6; ++i) {
      in.PointerMove(0, centre + by * (static_cast<float>(i) / 6));
      host.Step(1, kFrame);
    }
    in.PointerUp(0, centre + by);
    host.Step(1, kFrame);
  }

  engine::Input& Finger() { return host.engine().Get<engine::ui::UiSystem>()->input(); }

  int Hits(const ThrowingGame& game) {
    int n = 0;
    for (const auto& bin : game.trashCans) n += bin ? bin->hits : 0;
    return n;
  }

  int Balls(const ThrowingGame& game) {
    return static_cast<int>(game.gameObject().GetComponentsInChildren<Ball>(true).size());
  }

  RecordedMusic music;
  RecordedSounds sounds;
};

}  // namespace minigames_test
