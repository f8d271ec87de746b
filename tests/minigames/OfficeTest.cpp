// The office chores: papers stamped once they lie still, each raising the bar by a fifth, and
// both ways on from the desk ending at the boards; the calculator's keys (never 0, never the
// answer twice), its one-second check that takes no second press, another try after a miss,
// and leaving during the check; boards that take one poster each; and rows that could never
// finish left unbuilt.
#include <cmath>

#include "ChoresFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MiniGameHandOver.h"
#include "minigames/office/AdBoard.h"
#include "minigames/office/BoardsGame.h"
#include "minigames/office/CalculatorGame.h"
#include "minigames/office/CalculatorKey.h"
#include "minigames/office/OfficeMember.h"
#include "minigames/office/StampGame.h"
#include "minigames/office/StampPaper.h"
#include "minigames/sequence/PhoneGame.h"

namespace minigames_test {
namespace {

class Office : public ChoresTest {
 protected:
  // Stamps the paper now sliding in, once it lies still, and waits until it is carried off (the
  // next one then starts to slide in).
  void StampNext(StampGame& desk) {
    const int32_t before = desk.currentPapper;
    StampPaper& paper = *desk.papers[static_cast<size_t>(before)];
    RunFor(StampGame::kSlideSeconds + 0.05);
    TapWorld(paper.gameObject());
    ASSERT_TRUE(paper.isApproved);
    ASSERT_TRUE(RunUntil([&] { return desk.currentPapper > before; }, 2));
  }
  CalculatorKey& KeyWith(CalculatorGame& calculator, bool right) {
    for (auto& key : calculator.input)
      if ((key->inputNumber == calculator.answerr) == right) return *key;
    return *calculator.input.front();
  }
  std::string Monitor(CalculatorGame& c) { return c.labelMonitor->text; }
};

TEST_F(Office, APaperSlidingInIgnoresTapsAndEachStampRaisesTheBarByAFifth) {
  LoadStudio();
  Start(33);
  StampGame* desk = Member<StampGame>(33);
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->targetPapper, 5);
  music.layers.clear();
  sounds.played.clear();
  for (int32_t n = 1; n <= 5; ++n) {
    StampNext(*desk);
    if (n == 1) {
      // The second paper, a frame into its slide: the tap lands on it but it cannot be stamped yet.
      StampPaper& second = *desk->papers[1];
      TapWorld(second.gameObject());
      EXPECT_FALSE(second.isApproved);
      EXPECT_FALSE(second.canApprove);
    }
    if (n < 5) {
      EXPECT_EQ(desk->currentPapper, n);
      EXPECT_NEAR(Bar(), static_cast<float>(n) / 5, 1e-5f);
    }
  }
  EXPECT_EQ(Played(SFX::STAMP), 5);
  music.layers.resize(std::min<size_t>(music.layers.size(), 3));
  EXPECT_EQ(music.layers, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(desk->isPlayThis);
  const int32_t next = manager()->miniGame;
  EXPECT_TRUE(next == 34 || next == 5) << next;
}

// The desk hands over to the calculator or to the telephone; either ends at the boards.
TEST_F(Office, BothWaysOnFromTheDeskEndAtTheBoards) {
  LoadStudio();
  for (int32_t way : {0, 1}) {
    SCOPED_TRACE(way);
    B_MiniGame* set = Start(33);
    Member<StampGame>(33)->isPlayThis = false;
    set->handOver->NextGame(33, way);
    WaitForHandOver();
    if (way == 0) {
      CalculatorGame* calculator = Member<CalculatorGame>(34);
      ASSERT_EQ(manager()->miniGame, 34);
      TapWorld(KeyWith(*calculator, true).gameObject());
      RunFor(CalculatorGame::kCheckSeconds + 0.1);
    } else {
      auto* phone = Member<PhoneGame>(5);
      ASSERT_EQ(manager()->miniGame, 5);
      for (int32_t digit : phone->targetOrder) phone->InputKey(digit);
      phone->InputKey(PhoneGame::kDialKey);
    }
    EXPECT_EQ(manager()->miniGame, 35);
    WaitForHandOver();
    for (auto& board : Member<BoardsGame>(35)->buttons) TapWorld(board->gameObject());
    EXPECT_TRUE(WaitForResult());
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4));
  }
}

TEST_F(Office, TheKeysOfferTheAnswerOnKeyBAndANearMissThatIsNeitherZeroNorTheAnswer) {
  engine::Random random(7);
  for (int32_t answer : {1, 3, 5, 20, 57, 98})
    for (int32_t b : {0, 1})
      for (int n = 0; n < 200; ++n) {
        const std::array<int32_t, 2> keys = CalculatorGame::Deal(random, answer, b);
        const int32_t miss = keys[static_cast<size_t>(1 - b)];
        ASSERT_EQ(keys[static_cast<size_t>(b)], answer);
        ASSERT_NE(miss, 0) << answer;
        ASSERT_NE(miss, answer);
        ASSERT_GE(miss, answer - 5);
        ASSERT_LE(miss, answer + 4);
      }
}

TEST_F(Office, TheCheckTakesNoSecondPressAndAMissAllowsAnotherTry) {
  LoadStudio();
  Start(34);
  CalculatorGame* c = Member<CalculatorGame>(34);
  ASSERT_NE(c, nullptr);
  const std::string sum = std::to_string(c->num1) + " + " + std::to_string(c->num2);
  EXPECT_EQ(Monitor(*c), sum);
  EXPECT_GE(c->num1, 10);
  EXPECT_LE(c->num2, 49);
  CalculatorKey& wrong = KeyWith(*c, false);
  TapWorld(wrong.gameObject());
  EXPECT_EQ(Monitor(*c), std::to_string(wrong.inputNumber));
  EXPECT_EQ(c->labelMonitor->color, CalculatorGame::kWrong);
  TapWorld(KeyWith(*c, true).gameObject());  // during the check
  EXPECT_EQ(Monitor(*c), std::to_string(wrong.inputNumber)) << "a second press is ignored";
  RunFor(CalculatorGame::kCheckSeconds + 0.1);
  EXPECT_EQ(Monitor(*c), sum);
  EXPECT_EQ(c->labelMonitor->color, CalculatorGame::kSum);
  EXPECT_TRUE(c->canInput);
  EXPECT_EQ(manager()->miniGame, 34) << "a miss does not go on";
  TapWorld(KeyWith(*c, true).gameObject());
  EXPECT_EQ(c->labelMonitor->color, CalculatorGame::kRight);
  RunFor(CalculatorGame::kCheckSeconds + 0.1);
  EXPECT_EQ(manager()->miniGame, 35);
  EXPECT_FLOAT_EQ(Bar(), 1);
}

// Leaving during the check: the studio comes back and takes taps, and the check's second does
// not reach into the set left behind (no hand-over, no blocker, no win sound).
TEST_F(Office, HomeDuringTheCheckLeavesTheStudioTappableAtOnce) {
  LoadStudio();
  Start(34);
  CalculatorGame* c = Member<CalculatorGame>(34);
  TapWorld(KeyWith(*c, true).gameObject());
  sounds.played.clear();
  pointer.Tap(gameplay()->home->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenCenter());
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  for (int i = 0; i < 180; ++i) {
    host.Step(1, kFrame);
    ASSERT_FALSE(ui()->blocking()) << "frame " << i;
  }
  EXPECT_EQ(Played(SFX::WIN), 0);
  EXPECT_EQ(manager()->miniGame, 34);
}

TEST_F(Office, EachBoardTakesOnePoster) {
  LoadStudio();
  Start(35);
  BoardsGame* boards = Member<BoardsGame>(35);
  ASSERT_NE(boards, nullptr);
  ASSERT_GE(boards->buttons.size(), 1u);
  EXPECT_EQ(boards->targetInput, static_cast<int32_t>(boards->buttons.size()));
  music.layers.clear();
  for (size_t i = 0; i < boards->buttons.size(); ++i) {
    AdBoard& board = *boards->buttons[i];
    EXPECT_FALSE(board.alreadyAdvertise->activeSelf());
    TapWorld(board.gameObject());
    EXPECT_TRUE(board.alreadyAdvertise->activeSelf());
    if (i + 1 < boards->buttons.size()) {
      TapWorld(board.gameObject());
      EXPECT_EQ(boards->currentInput, static_cast<int32_t>(i + 1)) << "a board counts once";
    }
  }
  music.layers.resize(std::min<size_t>(music.layers.size(), 3));
  EXPECT_EQ(music.layers, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(WaitForResult());
}

// A member that could never finish is not built, so no set that reaches it is offered.
TEST_F(Office, RowsThatCouldNeverFinishAreLeftUnbuilt) {
  std::vector<OfficeMember> rows = OfficeMembers();
  ASSERT_EQ(PlayableOfficeMembers(rows).size(), rows.size()) << "the shipped rows all finish";
  OfficeMember fewPapers = rows[0], noStamp = rows[0], noDone = rows[0], noBoards = rows[2];
  fewPapers.papers = 4;
  noStamp.approval.callsStamp = false;
  noDone.approval.callsDone = false;
  noBoards.pieces.clear();
  EXPECT_TRUE(PlayableOfficeMembers({fewPapers, noStamp, noDone, noBoards}).empty());
}

}  // namespace
}  // namespace minigames_test
