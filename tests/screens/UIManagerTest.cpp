// The screen manager: the loading sequence, delayed state changes behind the input blocker,
// the level-up and offline-income screens on entering the studio, the back key, multi-touch.
#include "ScreenFixture.h"

#include "economy/BigIntegerFormatter.h"

namespace {

class UIManagerTest : public ScreenFixture {};

TEST_F(UIManagerTest, LoadingSequenceEndsInTheStudioWithTheBarFull) {
  LaunchToMenu();
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  ASSERT_TRUE(ui->uiLoading);
  EXPECT_FLOAT_EQ(ui->uiLoading->loadingBar->value(), 1.0f);
  EXPECT_NEAR(ui->uiLoading->currValue, 1.1f, 1e-5f);
  EXPECT_FALSE(Shown(ui->loading)) << "the loading screen closes once loaded";
  EXPECT_TRUE(gm->doneLoad);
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
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(host.scene(), "Canvas");
  GameManager::Instance();
  ui = host.scene().CreateObject("UIManager")->AddComponent<UIManager>();
  ui->canvas.Reset(&canvas->transform());
  // The bar as the music and the catalogue start-up steps find it.
  struct Watch : NullMusic, NullCatalog {
    UIManager* ui = nullptr;
    std::vector<float> seen;
    engine::Routine Init() override {
      seen.push_back(ui->uiLoading->currValue);
      co_await engine::NextFrame{};
    }
    engine::Routine Preload() override {
      seen.push_back(ui->uiLoading->currValue);
      co_return;
    }
  } watch;
  watch.ui = ui;
  ui->roles.music = &watch;
  ui->roles.catalog = &watch;
  const std::vector<float>& seen = watch.seen;
  ASSERT_TRUE(host.RunUntil([this] { return ui->doneLoad; }, 10.0));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], 0.6f, 1e-5f);  // two 0.1 while making screens, three finding them, one mini-games
  EXPECT_NEAR(seen[1], 0.9f, 1e-5f);  // then 0.2 before and 0.1 after the record
}

TEST_F(UIManagerTest, NewPlayerSeesTheTutorialAndTheBackKeyDoesNothing) {
  Launch();
  host.RunFor(1.0);
  EXPECT_TRUE(Shown(ui->tutorial));
  EXPECT_FALSE(ui->blocking()) << "no state change is asked for while the tutorial runs";
  PressBack();
  host.RunFor(0.5);
  EXPECT_FALSE(Shown(ui->leave));
  EXPECT_EQ(ui->currState, UISTATE::MENU);
}

TEST_F(UIManagerTest, DelayedSwitchSwallowsTouchesUntilItRuns) {
  LaunchToMenu();
  int clicks = 0;
  engine::ui::Button* probe = engine::ui::CreateButton(ui->canvas->gameObject(), "Probe", "Probe", {0, 0}, {300, 120});
  probe->onClick.AddListener([&] { ++clicks; });

  ui->UIState(UISTATE::MENU, 0.5f);
  host.Step(1);
  EXPECT_TRUE(ui->blocking());
  std::string why;
  EXPECT_FALSE(Tap("Probe", &why));
  EXPECT_NE(why.find("covered"), std::string::npos) << why;
  host.RunFor(0.3);
  EXPECT_FALSE(Tap("Probe"));
  EXPECT_EQ(clicks, 0);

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
  EXPECT_EQ(ui->uiLevelUp->tempPrize, BigInteger(120000));
  EXPECT_EQ(TextAt("LevelUp/Panel/Claim/Text"), BigIntegerFormatter::FormatWithSuffix(BigInteger(120000)));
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
  EXPECT_FALSE(gm->isOfflineIncome);
  host.RunFor(0.5);
  ASSERT_TRUE(Tap("OfflineIncome/Panel/Close"));
  host.RunFor(0.5);
  EXPECT_FALSE(Shown(ui->offlineIncome));

  ui->UIState(UISTATE::MENU, 0);
  host.Step(2);
  EXPECT_FALSE(Shown(ui->offlineIncome));
}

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
  ui->UIState(c.from, 0);
  host.RunFor(0.5);
  ASSERT_EQ(ui->currState, c.from);
  PressBack();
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
  ui->roles.miniGames = &miniGames;
  const int& spawned = miniGames.spawned;
  ui->StartTransition(1, 0);
  engine::ui::Image* black = ui->uiTransition->background.Get();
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

  ui->StartTransition(0, 0);
  host.RunFor(0.4);
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_FALSE(Shown(ui->gameplay));
  EXPECT_EQ(spawned, 1);
}

}  // namespace
