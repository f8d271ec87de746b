// A bot that throws as a player would: swipes from the ball in hand, nothing else. It looks for
// a throw that lands from a small fixed list and keeps using what scored, misses on purpose
// now and then, and stops at the sixth hit, where the set hands over.
#include "ThrowingFixture.h"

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

TEST_F(ThrowingTest, BotThrowsSixIntoTheBinsWithMissesBetweenAndTheSetHandsOver) {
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
  // The rooms behind it go on; without them the set ends with its win.
  if (manager()->IsComplete(6)) EXPECT_EQ(manager()->miniGame, 28);
  else EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3));
}

}  // namespace
}  // namespace minigames_test
