// A bot that plays the sequence sets as a player would: it reads the row off the labels, taps
// the pieces through the camera, misses once in every mini-game to see the row start again,
// then plays it through, until the result opens (or, on the telephone, until it hands over).
#include "SequenceFixture.h"

namespace minigames_test {
namespace {

class SequenceBot : public SequenceTest {
 protected:
  std::vector<int32_t> ReadRow(const SequenceGame& game) {
    std::vector<int32_t> row;
    for (const std::string& text : Row(game)) row.push_back(std::stoi(text));
    return row;
  }

  // A key of the game that is neither `not` nor the call key.
  static int32_t Other(const SequenceGame& game, int32_t not_) {
    for (auto& piece : game.key)
      if (piece->key != not_ && piece->key != PhoneGame::kDialKey) return piece->key;
    return not_;
  }

  void PlayOne(SequenceGame& game) {
    const std::vector<int32_t> row = ReadRow(game);
    const bool phone = dynamic_cast<PhoneGame*>(&game) != nullptr;
    Tap(game, row[0]);
    Tap(game, Other(game, row[1]));
    if (phone) {
      TapRow(game, std::vector<int32_t>(row.begin() + 2, row.end()));
      Tap(game, PhoneGame::kDialKey);  // a wrong number
    }
    EXPECT_EQ(game.keyInputed, 0) << game.id << ": the miss starts the row again";
    TapRow(game, row);
    if (phone) Tap(game, PhoneGame::kDialKey);
    EXPECT_FALSE(game.isPlayThis) << game.id;
  }

  // Plays set `id` to its end; the members in the order they were played.
  std::vector<int32_t> PlaySet(int32_t id) {
    std::vector<int32_t> played;
    Start(id);
    for (int guard = 0; guard < 4; ++guard) {
      auto* game = Member<SequenceGame>(manager()->miniGame);
      if (!game || !game->isPlayThis) break;
      played.push_back(game->id);
      PlayOne(*game);
      if (RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 1.2)) break;
      WaitForHandOver();
    }
    return played;
  }
};

TEST_F(SequenceBot, PlaysEverySequenceChainThroughItsPieces) {
  LoadStudio();
  const struct {
    int32_t set;
    std::vector<int32_t> chain;
  } cases[] = {{2, {2, 11, 16}}, {19, {19, 25}}, {11, {11}}, {16, {16}}, {25, {25}}};
  for (const auto& c : cases) {
    EXPECT_EQ(PlaySet(c.set), c.chain) << "set " << c.set;
    EXPECT_EQ(ui()->currState, UISTATE::RESULT) << "set " << c.set;
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// The telephone's set goes on to the posters once the call is through.
TEST_F(SequenceBot, DialsTheTelephoneThroughToThePosters) {
  LoadStudio();
  EXPECT_EQ(PlaySet(5), std::vector<int32_t>{5});
  EXPECT_EQ(manager()->miniGame, 35);
}

}  // namespace
}  // namespace minigames_test
