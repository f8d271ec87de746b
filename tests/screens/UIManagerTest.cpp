// The screen manager: the loading sequence, delayed state changes behind the input blocker,
// the level-up and offline-income screens on entering the studio, the back key, multi-touch.
#include "ScreenFixture.h"

#include "economy/BigIntegerFormatter.h"

namespace {

class UIManagerTest : public ScreenFixture {
 protected:
  // Sums the levels of all ten rooms, so a purchase in whichever room shows as a changed total.
  int32_t RoomLevels() const {
    int32_t sum = 0;
    for (int32_t id = 0; id < 10; ++id) sum += gm->UpgradeLevel(id);
    return sum;
  }
};

TEST_F(UIManagerTest, LoadingSequenceEndsInTheStudioWithTheBarFull) {
  LaunchToMenu();
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  ASSERT_TRUE(ui->uiLoading);
  EXPECT_FLOAT_EQ(ui->uiLoading->loadingBar->value(), 1.0f);
  // The steps add up to 1.1, more than a full bar, while the bar itself shows 1.0. A test of
  // progress should therefore read currValue, not the bar.
  EXPECT_NEAR(ui->uiLoading->currValue, 1.1f, 1e-5f);
  EXPECT_FALSE(Shown(ui->loading)) << "the loading screen closes once loaded";
  EXPECT_TRUE(gm->doneLoad);
  // The level last acknowledged. Entering the studio compares the player's level with it to decide
  // whether the level-up screen is due.
  EXPECT_EQ(ui->tempLevel, 1);

  // Every other screen was made, found and left hidden; the main menu is showing.
  for (auto* screen : {&ui->leave, &ui->settings, &ui->levelUp, &ui->gameplay, &ui->result, &ui->transition,
                       &ui->offlineIncome, &ui->raycast, &ui->tutorial, &ui->hire, &ui->songLab}) {
    ASSERT_TRUE(screen->Get());
    EXPECT_FALSE(Shown(*screen)) << (*screen)->name();
  }
  EXPECT_TRUE(Shown(ui->mainMenu));
  EXPECT_TRUE(ui->uiMenu && ui->uiMenu->initialized());
  EXPECT_TRUE(ui->uiSettings && ui->uiLeave && ui->uiLevelUp && ui->uiTransition && ui->uiOfflineIncome &&
              ui->uiTutorial && ui->uiGameplay && ui->uiResult && ui->hire && ui->songLab && ui->uiCurrentSong);
}

TEST_F(UIManagerTest, TheBarFillsInStepsWhileLoading) {
  SaveRecord([](UserData& r) { r.tutorial = false; });
  StartLoading();
  // The bar as the music and the catalogue start-up steps find it.
  struct Watch : NullMusic, NullCatalog {
    UIManager* ui = nullptr;
    std::vector<float> seen;
    engine::Routine Init() override {
      seen.push_back(ui->uiLoading->currValue);
      // Waits a frame before finishing, so the sequence has to see this routine through before it
      // reaches the catalogue; the order of the two values in seen shows that it does.
      co_await engine::NextFrame{};
    }
    engine::Routine Preload() override {
      seen.push_back(ui->uiLoading->currValue);
      co_return;
    }
  } watch;
  watch.ui = ui;
  // The roles are set between StartLoading and the first frame, since the sequence starts with
  // that frame and would otherwise run without them.
  ui->roles.music = &watch;
  ui->roles.catalog = &watch;
  const std::vector<float>& seen = watch.seen;
  ASSERT_TRUE(host.RunUntil([this] { return ui->doneLoad; }, 10.0));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], 0.6f, 1e-5f);  // two 0.1 while making screens, three finding them, one mini-games
  EXPECT_NEAR(seen[1], 0.9f, 1e-5f);  // then 0.2 before and 0.1 after the record
}

// A returning player whose ten studios all reached the first milestone, so its claim pays
// once the record is read; every moment of the loading screen is tried with a tap on the claim
// (where the statistics tab waits past the screen's right edge), on an upgrade row below the
// screen's bottom, on the settings button in plain view, and the back key.
TEST_F(UIManagerTest, NothingBehindTheLoadingScreenTakesInputUntilItHasGone) {
  // Ten rooms at level 5 make the total of 50 checked after the taps; one upgrade bought by
  // mistake would make it 51.
  SaveRecord([](UserData& r) {
    r.tutorial = false;
    for (int32_t* room : {&r.upgradeVocal, &r.upgradeGuitar, &r.upgradePiano, &r.upgradeBass, &r.upgradeDrum,
                          &r.upgradeStorage, &r.upgradeProduction, &r.upgradeMarketing, &r.upgradeHRD,
                          &r.upgradeManagement})
      *room = 5;
  });
  StartLoading();
  const std::string claim = "Menu/Tabs/Statistics/Panel/Milestone/Claim";
  const struct {
    const char* moment;
    std::function<bool()> reached;
  } moments[] = {
      {"the menu is built, the record not read", [&] { return ui->uiMenu && !gm->doneLoad; }},
      {"the record is read, the studio still loading", [&] { return gm->doneLoad && !ui->doneLoad; }},
      {"the loading screen fades out", [&] { return ui->doneLoad && Shown(ui->loading); }},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.moment);
    // Each moment is reached by running the same loading further, so the moments must stay in the
    // order in which they occur; one already passed would not come back.
    ASSERT_TRUE(host.RunUntil(m.reached, 10.0));
    for (const std::string& path : {claim, std::string("Menu/Tabs/Upgrades/PanelUpgrade/Rows/Viewport/Content/Row4/Buy"),
                                    std::string("Menu/TopBar/Card/Settings")})
      EXPECT_FALSE(Tap(path)) << path;
    PressBack();
    // Gives a screen or state change that the key might have caused the frames it needs to show,
    // so the checks below would notice it.
    host.Step(2);
    EXPECT_FALSE(Shown(ui->leave));
    EXPECT_FALSE(Shown(ui->settings));
    EXPECT_EQ(ui->currState, UISTATE::MENU);
  }
  // Milestone 1 means the claim has not been taken; the tap that lands later moves it to 2 and
  // pays 500000.
  EXPECT_EQ(gm->Milestone(), 1);
  EXPECT_EQ(RoomLevels(), 50) << "an upgrade was bought";

  // Once it has gone, the same taps land as they always did.
  ASSERT_TRUE(host.RunUntil([&] { return !Shown(ui->loading) && !ui->blocking(); }, 2.0));
  const BigInteger before = gm->Money();
  std::string why;
  ASSERT_TRUE(Tap(claim, &why)) << why;
  EXPECT_EQ(gm->Money(), before + BigInteger(500000));
  EXPECT_EQ(gm->Milestone(), 2);
  PressBack();
  host.RunFor(0.1);
  EXPECT_EQ(ui->currState, UISTATE::LEAVE);
}

TEST_F(UIManagerTest, NewPlayerSeesTheTutorialAndTheBackKeyDoesNothing) {
  Launch();
  host.RunFor(1.0);
  EXPECT_TRUE(Shown(ui->tutorial));
  EXPECT_FALSE(ui->blocking()) << "no state change is asked for while the tutorial runs";
  PressBack();
  // Long enough for a leave screen to open if the key had been heard, so finding none means it was
  // ignored.
  host.RunFor(0.5);
  EXPECT_FALSE(Shown(ui->leave));
  EXPECT_EQ(ui->currState, UISTATE::MENU);
}

TEST_F(UIManagerTest, DelayedSwitchSwallowsTouchesUntilItRuns) {
  LaunchToMenu();
  int clicks = 0;
  // A button of the test's own on the same canvas. It takes a tap once the blocker has gone, so
  // the earlier misses are the blocker's doing and not the button's.
  engine::ui::Button* probe = engine::ui::CreateButton(ui->canvas->gameObject(), "Probe", "Probe", {0, 0}, {300, 120});
  probe->onClick.AddListener([&] { ++clicks; });

  ui->UIState(UISTATE::MENU, 0.5f);
  host.Step(1);
  EXPECT_TRUE(ui->blocking());
  std::string why;
  EXPECT_FALSE(Tap("Probe", &why));
  // The reason is checked as well, because a tap also fails on a wrong path, which would prove
  // nothing about the blocker.
  EXPECT_NE(why.find("covered"), std::string::npos) << why;
  host.RunFor(0.3);
  EXPECT_FALSE(Tap("Probe"));
  EXPECT_EQ(clicks, 0);

  // Together with the frame and the 0.3 s before, this comes to just over 0.55 s, past the 0.5 s
  // delay; the blocker goes when the switch runs.
  host.RunFor(0.25);
  EXPECT_FALSE(ui->blocking());
  EXPECT_TRUE(Tap("Probe", &why)) << why;
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIManagerTest, TwoLevelsGainedOpenTheLevelUpScreenOnceForBoth) {
  LaunchToMenu();
  gm->SetLevel(3);
  ui->UIState(UISTATE::MENU, 0);
  host.Step(2);
  ASSERT_TRUE(Shown(ui->levelUp));
  EXPECT_EQ(TextAt("LevelUp/Panel/LevelUpText"), "1>>3");
  EXPECT_EQ(TextAt("LevelUp/Panel/Bonus/RewardText"), "+3%");
  EXPECT_EQ(TextAt("LevelUp/Panel/Badge/Level"), "3");
  // One prize stands for both levels gained. It is held here while the screen is open and reaches
  // the player's money with the tap on Claim.
  EXPECT_EQ(ui->uiLevelUp->tempPrize, BigInteger(120000));
  EXPECT_EQ(TextAt("LevelUp/Panel/Claim/Text"), BigIntegerFormatter::FormatWithSuffix(BigInteger(120000)));
  // The level is acknowledged when the screen opens, before the prize is claimed, which is why
  // entering MENU again further down opens nothing.
  EXPECT_EQ(ui->tempLevel, 3);

  const BigInteger before = gm->Money();
  host.RunFor(0.5);  // the opening pop
  ASSERT_TRUE(Tap("LevelUp/Panel/Claim"));
  EXPECT_FALSE(Tap("LevelUp/Panel/Claim")) << "a second tap while closing must not pay again";
  host.RunFor(0.5);
  EXPECT_FALSE(Shown(ui->levelUp));
  EXPECT_EQ(gm->Money(), before + BigInteger(120000));

  ui->UIState(UISTATE::MENU, 0);
  host.Step(2);
  EXPECT_FALSE(Shown(ui->levelUp)) << "the levels were acknowledged already";
}

TEST_F(UIManagerTest, PendingOfflineIncomeOpensItsScreenOnlyOnce) {
  LaunchToMenu();
  gm->isOfflineIncome = true;
  gm->SetTempMoney(BigInteger(18000));
  ui->UIState(UISTATE::MENU, 0);
  host.Step(2);
  ASSERT_TRUE(Shown(ui->offlineIncome));
  EXPECT_EQ(TextAt("OfflineIncome/Panel/Well/Earning"), "$18K");
  // Cleared when the screen opens, not when the money is collected, so entering MENU a second time
  // finds nothing pending.
  EXPECT_FALSE(gm->isOfflineIncome);
  host.RunFor(0.5);
  ASSERT_TRUE(Tap("OfflineIncome/Panel/Close"));
  host.RunFor(0.5);
  EXPECT_FALSE(Shown(ui->offlineIncome));

  ui->UIState(UISTATE::MENU, 0);
  host.Step(2);
  EXPECT_FALSE(Shown(ui->offlineIncome));
}

// One state in which the back key is pressed and what must follow. Where from and expected are
// equal, the key is ignored.
struct BackCase {
  const char* name;
  UISTATE from;
  UISTATE expected;   // state after the key and any delay
  const char* shown;  // screen visible afterwards ("" none of leave/settings)
};

class BackKeyTest : public ScreenFixture, public testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, BackKeyFollowsTheState) {
  const BackCase& c = GetParam();
  LaunchToMenu();
  // Enters the state directly with no delay and lets its screen open, so the key meets a settled
  // state with no blocker up.
  ui->UIState(c.from, 0);
  host.RunFor(0.5);
  ASSERT_EQ(ui->currState, c.from);
  PressBack();
  // Outlasts the 0.33 s that cancelling the leave screen takes to return to the menu.
  host.RunFor(0.7);
  EXPECT_EQ(ui->currState, c.expected);
  EXPECT_EQ(Shown(ui->leave), std::string(c.shown) == "Leave");
  EXPECT_EQ(Shown(ui->settings), std::string(c.shown) == "Settings");
}

INSTANTIATE_TEST_SUITE_P(States, BackKeyTest,
                         testing::Values(BackCase{"MenuAsksToLeave", UISTATE::MENU, UISTATE::LEAVE, "Leave"},
                                         BackCase{"LeaveCancels", UISTATE::LEAVE, UISTATE::MENU, ""},
                                         BackCase{"SettingsAccepts", UISTATE::SETTINGS, UISTATE::MENU, ""},
                                         BackCase{"InGameIgnores", UISTATE::INGAME, UISTATE::INGAME, ""},
                                         BackCase{"ResultIgnores", UISTATE::RESULT, UISTATE::RESULT, ""}),
                         [](const testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(UIManagerTest, BackKeyWaitsWhileTheBlockerIsUp) {
  LaunchToMenu();
  // Raised by hand, with no state change waiting behind it, so isTransition alone holds the key
  // back. A new press after it is lowered opens the leave screen.
  ui->RaycastTarget(true);
  EXPECT_TRUE(ui->isTransition);
  PressBack();
  host.RunFor(0.3);
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_FALSE(Shown(ui->leave));
  ui->RaycastTarget(false);
  PressBack();
  host.RunFor(0.1);
  EXPECT_EQ(ui->currState, UISTATE::LEAVE);
}

TEST_F(UIManagerTest, MultiTouchStaysOffFromInGameUntilTheStudio) {
  LaunchToMenu();
  EXPECT_TRUE(input().multiTouchEnabled);
  ui->UIState(UISTATE::INGAME, 0);
  host.Step(2);
  EXPECT_FALSE(input().multiTouchEnabled);
  EXPECT_TRUE(gm->IsMinigame());
  ui->UIState(UISTATE::RESULT, 0);
  host.Step(2);
  // The result screen ends the mini-game but leaves multi-touch off, so the two do not go
  // together: INGAME turns it off and MENU turns it on again.
  EXPECT_FALSE(input().multiTouchEnabled);
  EXPECT_FALSE(gm->IsMinigame());
  ui->UIState(UISTATE::MENU, 0);
  host.Step(2);
  EXPECT_TRUE(input().multiTouchEnabled);
}

TEST_F(UIManagerTest, TransitionIntoAMiniGameFadesToBlackThenClears) {
  LaunchToMenu();
  struct MiniGames : NullMiniGames {
    int spawned = 0;
    void PlayChosenMiniGame() override { ++spawned; }
  } miniGames;
  // Set before the transition starts, because the mini-game is asked for in the middle of it, when
  // the state changes.
  ui->roles.miniGames = &miniGames;
  const int& spawned = miniGames.spawned;
  ui->StartTransition(1, 0);
  engine::ui::Image* black = ui->uiTransition->background.Get();
  // The state changes behind the black: at 0.2 s the menu is still current under a darkening
  // image, at 0.35 s the state is INGAME and the mini-game has been asked for once, and by 1.1 s
  // the black has cleared and its screen is hidden.
  host.RunFor(0.2);
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_GT(black->color.a, 0.3f);
  host.RunFor(0.15);
  EXPECT_EQ(ui->currState, UISTATE::INGAME);
  EXPECT_EQ(spawned, 1);
  EXPECT_TRUE(Shown(ui->gameplay));
  host.RunFor(0.75);
  EXPECT_FALSE(Shown(ui->transition));
  EXPECT_NEAR(black->color.a, 0.0f, 1e-3f);

  // The same fade in the other direction: 0 leads back to the studio, hides the gameplay screen
  // and asks for no mini-game, so the count stays at 1.
  ui->StartTransition(0, 0);
  host.RunFor(0.4);
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_FALSE(Shown(ui->gameplay));
  EXPECT_EQ(spawned, 1);
}

}  // namespace
