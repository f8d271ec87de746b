// A bot that throws as a player would: swipes from the ball in hand, nothing else. It looks for
// a throw that lands from a small fixed list and keeps using what scored, misses on purpose
// now and then, and stops at the sixth hit, where the set hands over; it then taps the rooms
// behind tidy, as the room family's players do, until the result.
#include "ThrowingFixture.h"
#include "driver/WorldInspector.h"
#include "minigames/rooms/TidyGame.h"
#include "minigames/rooms/TidyObject.h"

namespace minigames_test {
namespace {

struct Throw {
  engine::Vec2 by;
  double seconds;
};

// Up the screen at a few lengths, speeds and slants: enough to find each bin.
std::vector<Throw> Candidates() {
  std::vector<Throw> out;
  for (float dy : {-300.0f, -200.0f, -100.0f})
    for (double seconds : {0.2, 0.1, 0.3})
      for (float dx : {0.0f, -60.0f, 60.0f, -30.0f, 30.0f}) out.push_back({{dx, dy}, seconds});
  return out;
}

TEST_F(ThrowingTest, BotThrowsSixIntoTheBinsWithMissesBetweenThenTidiesTheRooms) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  const std::vector<Throw> candidates = Candidates();
  size_t next = 0;
  int throws = 0, misses = 0;
  while (game->currentPoint < 6 && throws < 80) {
    ASSERT_TRUE(WaitForBall(*game));
    const bool missOnPurpose = throws % 3 == 1;
    const Throw t = missOnPurpose ? Throw{{-260, -120}, 0.1} : candidates[next % candidates.size()];
    engine::Ref<Ball> ball(InHand(*game));
    const int before = game->currentPoint;
    Swipe(*game, t.by, t.seconds);
    ++throws;
    ASSERT_TRUE(RunUntil([&] { return !ball; }, Ball::kMaxFlightSeconds + 1)) << "every ball goes";
    if (game->currentPoint == before) {
      if (missOnPurpose) ++misses;
      else ++next;  // that one missed: try the next
    }
  }
  EXPECT_EQ(game->currentPoint, 6) << throws << " throws";
  EXPECT_GT(misses, 0);
  EXPECT_FALSE(game->isPlayThis);
  EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 1);
  ASSERT_TRUE(manager()->IsComplete(6));
  EXPECT_EQ(manager()->miniGame, 28);
  for (int32_t room : {28, 30}) {
    ASSERT_TRUE(RunUntil([&] { return manager()->miniGame == room && !ui()->blocking(); }, 5)) << room;
    auto* tidy = Member<TidyGame>(room);
    ASSERT_NE(tidy, nullptr);
    for (auto& o : tidy->envi) {
      engine::Vec2 at;
      ASSERT_EQ(driver::WorldInspector::AimAt(host.engine(), o->gameObject(), at), "") << room;
      pointer.Tap(at);
    }
  }
  EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3));
}

}  // namespace
}  // namespace minigames_test
