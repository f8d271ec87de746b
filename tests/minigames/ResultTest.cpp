// The result screen: the offer, the coins, one payout per result, experience credited once
// through every level it crosses, and where it goes next. Also the menu's level-up button,
// which shares the threshold.
#include "MiniGameFixture.h"
#include "economy/LevelProgress.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiTestDriver.h"
#include "minigames/power/PowerMeterGame.h"
#include "screens/menu/UIMenu.h"

namespace minigames_test {
namespace {

class Result : public MiniGameTest {
 protected:
  // Plays 21 to its result; `atResult` runs the moment the state is RESULT, before the intro
  // credits the experience.
  void ReachResult(std::function<void()> atResult = nullptr) {
    B_MiniGame* set = Play(21);
    ASSERT_NE(set, nullptr);
    auto* congas = Member<PowerMeterGame>(21);
    // Reporting the target power itself wins the round, so the result opens without any real play.
    congas->UpdateTarget(congas->targetPower);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3));
    if (atResult) atResult();
  }
  BigInteger money() { return gm()->Money(); }
};

TEST_F(Result, TheDrawChoosesTheOfferAndAdsThatAreNotReadyDisableIt) {
  // The offer turns triple only above 0.5: a draw of 0.5 still gives the double, 0.51 the triple.
  // The third case keeps the offer its draw chose and loses only the use of its button.
  struct Case {
    float draw;
    bool ready;
    bool triple;
  } cases[] = {{0.5f, true, false}, {0.51f, true, true}, {0.2f, false, false}};
  LoadStudio();
  ReachResult();
  for (const Case& c : cases) {
    ads.ready = c.ready;
    // The draw and the readiness go in before EnableUI, which sets up the offer from them. Run
    // again on the same open result, it must also undo the case before, such as the triple button
    // shown for 0.51.
    result()->offerDraw = c.draw;
    result()->EnableUI();
    EXPECT_EQ(result()->tripleAds, c.triple) << c.draw;
    EXPECT_EQ(result()->watchAds[0]->gameObject().activeSelf(), !c.triple) << c.draw;
    EXPECT_EQ(result()->watchAds[1]->gameObject().activeSelf(), c.triple) << c.draw;
    EXPECT_EQ(result()->watchAds[c.triple ? 1 : 0]->interactable, c.ready) << c.draw;
  }
}

TEST_F(Result, FiveMoneyComesWithTheSixthCoin) {
  LoadStudio();
  ReachResult([&] { gm()->SetTempMoney(BigInteger(5)); });
  RunFor(5);  // the continue button is up
  const BigInteger before = money();
  std::string why;
  ASSERT_TRUE(engine::ui::TapUi(host.engine(), "Canvas/Result/Panel/Continue", &why)) << why;
  int frames = 0;
  // One frame at a time catches the first change of the balance. The loop stops there, so finding
  // the full 5 afterwards shows that it came in one sum and not coin by coin.
  while (money() == before && frames < 120) {
    host.Step(1, kFrame);
    ++frames;
  }
  EXPECT_EQ(money(), before + BigInteger(5));
  EXPECT_GT(frames * kFrame, 0.95) << "paid by the last coin, not the first";
}

TEST_F(Result, EachResultPaysOnceWhicheverPathComesFirst) {
  struct Case {
    const char* name;
    float draw;
    std::function<void(Result&)> act;
    int multiplier;
  } cases[] = {
      {"double after an ad", 0.1f, [](Result& t) { t.result()->WatchAds(); t.ads.success(); }, 2},
      {"triple after an ad", 0.9f, [](Result& t) { t.result()->WatchAds(); t.ads.success(); }, 3},
      {"a failed ad pays the reward", 0.1f, [](Result& t) { t.result()->WatchAds(); t.ads.failure(); }, 1},
      {"then nothing more", 0.1f,
       [](Result& t) {
         // The success pays double, and the three calls after it must add nothing: with a reward
         // of 10 the balance rises by 20 and stays there.
         t.result()->WatchAds();
         t.ads.success();
         t.ads.failure();
         t.result()->Continue();
         t.result()->WatchAds();
       }, 2},
      {"continue, then a late ad", 0.1f,
       [](Result& t) {
         t.result()->Continue();
         t.result()->WatchAds();
       }, 1},
  };
  LoadStudio({0, 1});
  for (const Case& c : cases) {
    // EnableUI runs again after the draw is set, so that 0.1 gives the double and 0.9 the triple,
    // whatever the screen had drawn on opening.
    ReachResult([&] { result()->offerDraw = c.draw; result()->EnableUI(); });
    const BigInteger before = money();
    const BigInteger reward = gm()->TempMoney();
    // With a reward of 0 every multiplier would give the same balance, and the cases would prove
    // nothing.
    ASSERT_GT(reward, BigInteger(0));
    c.act(*this);
    RunFor(1.5);
    EXPECT_EQ(money(), before + reward * BigInteger(c.multiplier)) << c.name;
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::INGAME || ui()->currState == UISTATE::MENU; }, 3));
    if (ui()->currState == UISTATE::INGAME) {
      gameplay()->Home();
      ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
    }
  }
}

// The gain is added to what is there and each threshold crossed is taken off. In the second case
// 150 + 400 = 550, and levels 1 and 2 together use up 500, which leaves 50 at level 3. In the
// third 909 + 100 = 1009, less 909, leaves 100 at level 7.
TEST_F(Result, ExperienceIsCreditedOnceThroughEveryLevelItCrosses) {
  struct Case {
    const char* name;
    int32_t level, exp, gained;
    int32_t wantLevel, wantExp;
  } cases[] = {
      {"no level", 1, 0, 120, 1, 120},
      {"two thresholds in one count", 1, 150, 400, 3, 50},
      // 909.99994 needed at level 6: the menu's button takes 909, and so does the result.
      {"a level already due at 909", 6, 909, 100, 7, 100},
  };
  LoadStudio();
  for (const Case& c : cases) {
    ReachResult([&] {
      gm()->SetLevel(c.level);
      gm()->SetExperience(c.exp);
      gm()->SetTempExp(c.gained);
      result()->EnableUI();
    });
    RunFor(2.5);
    EXPECT_EQ(gm()->Level(), c.wantLevel) << c.name;
    EXPECT_EQ(gm()->Experience(), c.wantExp) << c.name;
    EXPECT_EQ(gm()->SavedExperience(), 0) << c.name << ": nothing is parked";
    EXPECT_EQ(result()->level->text, "Level " + std::to_string(c.wantLevel)) << c.name;
    result()->Continue();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState != UISTATE::RESULT; }, 3));
    gameplay()->Home();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// An ad that fails at once continues before the intro has credited anything, and the quick
// play that follows clears TempExp: the experience is in the record all the same, once.
TEST_F(Result, LeavingBeforeTheIntroEndsStillCreditsTheExperienceOnce) {
  LoadStudio();
  ReachResult([&] {
    gm()->SetLevel(2);
    gm()->SetExperience(10);
    gm()->SetTempExp(100);
    result()->WatchAds();
    ads.failure();
  });
  // No frame has to pass: the failed ad credits 10 + 100 = 110 on the way out. The check 3 seconds
  // later would read 210 if the intro credited it again.
  EXPECT_EQ(gm()->Experience(), 110);
  RunFor(3);
  EXPECT_EQ(gm()->Experience(), 110);
  EXPECT_EQ(gm()->Level(), 2);
}

TEST_F(Result, QuickPlayChainsAtMostThreeInARow) {
  LoadStudio();
  struct Case {
    int32_t count;
    UISTATE next;
  } cases[] = {{1, UISTATE::INGAME}, {2, UISTATE::INGAME}, {3, UISTATE::MENU}};
  for (const Case& c : cases) {
    ReachResult();
    // A mini-game has to be ready before Continue, so that the count alone decides between another
    // round and the studio.
    ASSERT_TRUE(RunUntil([&] { return gm()->isReadyMiniGames; }, 5)) << "a button has come up";
    ui()->minigameCount = c.count;
    result()->Continue();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState != UISTATE::RESULT && !ui()->blocking(); }, 3));
    EXPECT_EQ(ui()->currState, c.next) << c.count;
    if (ui()->currState == UISTATE::MENU) continue;
    gameplay()->Home();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

TEST_F(Result, TheCheckMarkIsPunchedOncePerShowing) {
  LoadStudio();
  Play(21);
  manager()->isGameplay = false;  // the meter stays where the test puts it
  UIGameplay* hud = gameplay();
  hud->progressTargetValue = 1;
  RunFor(0.6);
  EXPECT_TRUE(hud->isCheck);
  EXPECT_FLOAT_EQ(hud->progress->value(), 1);
  EXPECT_EQ(hud->progressFill->color, hud->progressColor[2]);
  hud->progressTargetValue = 0.5f;
  RunFor(0.5);
  EXPECT_EQ(hud->progressFill->color, hud->progressColor[1]);
  hud->progressTargetValue = 1;
  host.Step(30, kFrame);
  // Kill answers with the number of tweens it ended, so 0 means that filling the bar a second time
  // set nothing moving on the mark.
  EXPECT_EQ(engine::Tweens::Kill(hud->checkMark.Get()), 0) << "no second punch";
}

// The menu's button raises one level, carries the rest, pays once and goes when no level is due.
TEST_F(Result, TheMenusLevelUpButtonRaisesOneLevelAndPaysOnce) {
  // Starting 40 over the threshold makes one level due and leaves exactly 40 to carry, too little
  // for the next.
  const int32_t threshold = LevelProgress::Threshold(12);
  LoadStudio({0}, [&](UserData& r) {
    r.level = 12;
    r.experience = threshold + 40;
  });
  auto* menu = dynamic_cast<UIMenu*>(ui()->uiMenu.Get());
  ASSERT_NE(menu, nullptr);
  menu->UpdateUI();
  ASSERT_TRUE(menu->topBar.levelUp->gameObject().activeSelf());
  const BigInteger before = money();
  menu->LevelUp();
  EXPECT_EQ(gm()->Level(), 13);
  EXPECT_EQ(gm()->Experience(), 40);
  EXPECT_FALSE(menu->topBar.levelUp->gameObject().activeSelf());
  RunFor(1);
  std::string why;
  ASSERT_TRUE(engine::ui::TapUi(host.engine(), "Canvas/LevelUp/Panel/Claim", &why)) << why;
  RunFor(1);
  const BigInteger paid = money() - before;
  EXPECT_GT(paid, BigInteger(0));
  // Entering the menu state again is when the studio could offer a level-up; the panel must stay
  // shut and the sum paid unchanged.
  ui()->UIState(UISTATE::MENU, 0);
  RunFor(1);
  EXPECT_FALSE(ui()->levelUp->activeSelf()) << "the studio does not open the same level again";
  EXPECT_EQ(money() - before, paid);
}

}  // namespace
}  // namespace minigames_test
