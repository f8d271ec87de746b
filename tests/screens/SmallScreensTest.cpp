// The small screens as a player uses them: the offline-income screen pays once (or twice the
// amount after an ad, never both), the level-up screen starts at most one tab introduction, the
// settings switches store the player's choices, the quit confirmation quits.
#include "ScreenFixture.h"

#include "common/Vibration.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/OfflineStamp.h"
#include "engine/core/PlayerPrefs.h"

namespace {

class SmallScreensTest : public ScreenFixture {
 protected:
  // Leaves the player with 1000 and the given amount waiting. The flag and the amount must be set
  // before MENU is entered, because entering it is what opens the screen; the half second lets the
  // screen open before a test taps it.
  void OpenOfflineIncome(int32_t amount) {
    LaunchToMenu([](UserData& r) { r.money = 1000; });
    gm->isOfflineIncome = true;
    gm->SetTempMoney(BigInteger(amount));
    ui->UIState(UISTATE::MENU, 0);
    host.RunFor(0.5);
    ASSERT_TRUE(Shown(ui->offlineIncome));
  }
};

// Player actions on the offline-income screen, in order: 'c' tap Collect, 'a' tap Double it!,
// 'w' the ad finishes, 't' one second passes.
struct OfflineCase {
  const char* name;
  const char* actions;
  bool adAvailable;
  int32_t paid;  // in units of the offline amount
};

class OfflinePayTest : public SmallScreensTest, public testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflinePayTest, PaysOnceOrTwiceTheAmountNeverBoth) {
  const OfflineCase& c = GetParam();
  adAvailable = c.adAvailable;
  OpenOfflineIncome(500);
  // The results of the taps are not checked: in "cc" or "awtc" the last tap may meet a closing or
  // closed screen, and the money at the end is what decides.
  for (const char* a = c.actions; *a; ++a) {
    switch (*a) {
      case 'c': Tap("OfflineIncome/Panel/Close"); break;
      case 'a': Tap("OfflineIncome/Panel/WatchAds"); break;
      // When no ad was available nothing is pending, so this step does nothing and "awc" pays the
      // single amount.
      case 'w': FinishAd(); break;
      case 't': host.RunFor(1.0); break;
    }
  }
  // Outlasts the close that follows an ad by a second, so a payment made on closing is in the sum.
  host.RunFor(1.5);
  // With 500 as the amount, Collect ends at 1500, AdThenCollect at 2000 and AdNeverFinishes at the
  // untouched 1000.
  EXPECT_EQ(gm->Money(), BigInteger(1000 + 500 * c.paid));
}

// AdWatchedAfterCollect has the ad succeed after the single amount was collected, and the late
// success adds nothing. TwoAds asks for a second ad after the first has paid, and the total stays
// at twice the amount.
INSTANTIATE_TEST_SUITE_P(
    Actions, OfflinePayTest,
    testing::Values(OfflineCase{"Collect", "c", true, 1}, OfflineCase{"CollectTwice", "cc", true, 1},
                    OfflineCase{"AdThenCollect", "awc", true, 2}, OfflineCase{"AdWatchedAfterCollect", "acw", true, 1},
                    OfflineCase{"TwoAds", "awawt", true, 2}, OfflineCase{"AdThenCollectAfterClose", "awtc", true, 2},
                    OfflineCase{"NoAdThenCollect", "awc", false, 1}, OfflineCase{"AdNeverFinishes", "a", true, 0}),
    [](const testing::TestParamInfo<OfflineCase>& info) { return std::string(info.param.name); });

TEST_F(SmallScreensTest, AdSuccessShowsTheDoubleAndClosesASecondLater) {
  OpenOfflineIncome(2000);
  ASSERT_TRUE(Tap("OfflineIncome/Panel/WatchAds"));
  EXPECT_EQ(adsAsked, 1);
  FinishAd();
  host.Step(1);
  // 2000 doubled is 4000, written as $4K as soon as the ad succeeds, before the screen closes.
  EXPECT_EQ(TextAt("OfflineIncome/Panel/Well/Earning"), "$4K");
  host.RunFor(0.8);
  EXPECT_TRUE(Shown(ui->offlineIncome));
  host.RunFor(0.6);
  EXPECT_FALSE(Shown(ui->offlineIncome));
}

TEST_F(SmallScreensTest, WithoutAnAdTheScreenStaysAndBothButtonsWork) {
  adAvailable = false;
  OpenOfflineIncome(300);
  ASSERT_TRUE(Tap("OfflineIncome/Panel/WatchAds"));
  host.RunFor(1.5);
  EXPECT_TRUE(Shown(ui->offlineIncome));
  std::string why;
  // An empty reason means the button can be tapped: asking for an ad that never came has not
  // disabled it.
  EXPECT_TRUE(engine::ui::WhyNotTappable(engine(), "Canvas/OfflineIncome/Panel/WatchAds").empty());
  EXPECT_TRUE(Tap("OfflineIncome/Panel/Close", &why)) << why;
}

TEST_F(SmallScreensTest, OfflineScreenSaysHowLongThePlayerWasAwayAndWhatCounted) {
  struct Case {
    std::chrono::seconds away;
    const char* awayLine;
    const char* countedLine;
  };
  // 3 h 12 min 30 s is shown without its seconds, and as it is beyond the two hours that count,
  // the second line says so. 45 min is below that limit, so the second line stays empty.
  const Case cases[] = {
      {std::chrono::seconds(3 * 3600 + 12 * 60 + 30), "You were away for 3 h 12 min", "income counted for 2 h"},
      {std::chrono::seconds(45 * 60), "You were away for 45 min", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awayLine);
    // Ends the game of the previous pass; Launch then builds a new one and sets gm and ui again,
    // so pointers taken from them earlier must not be kept across passes.
    host.Restart();
    SaveRecord([&](UserData& r) {
      r.tutorial = false;
      r.upgradeVocal = 1;
      // Stamped from the test clock before it is advanced, so the time away comes from c.away and
      // not from the real time the test takes.
      r.offlineTime = OfflineStamp::Now(host.clock());
    });
    host.clock().Advance(c.away);
    Launch();
    // Nothing here sets the offline flag or asks for a state: the loading sequence finds the time
    // away in the record and opens the screen itself.
    ASSERT_TRUE(host.RunUntil([this] { return Shown(ui->offlineIncome); }, 3.0));
    EXPECT_EQ(TextAt("OfflineIncome/Panel/Away"), c.awayLine);
    EXPECT_EQ(TextAt("OfflineIncome/Panel/Counted"), c.countedLine);
  }
}

// The pending flags go into the record before launch, and the After flags are what the game holds
// once the level-up screen has closed. True means the introduction is still to come.
struct IntroCase {
  const char* name;
  int32_t level;
  bool songLabPending, statisticPending;
  std::vector<int32_t> started;
  bool songLabAfter, statisticAfter;
};

class LevelUpIntroTest : public SmallScreensTest, public testing::WithParamInterface<IntroCase> {};

TEST_P(LevelUpIntroTest, ClosingStartsAtMostOneIntroduction) {
  const IntroCase& c = GetParam();
  LaunchToMenu([&](UserData& r) {
    r.tutorialFirstSongLab = c.songLabPending;
    r.tutorialFirstStatistic = c.statisticPending;
  });
  // The game was launched at level 1, so the higher level counts as a gain and entering MENU opens
  // the level-up screen.
  gm->SetLevel(c.level);
  ui->UIState(UISTATE::MENU, 0);
  host.RunFor(0.5);
  ASSERT_TRUE(Tap("LevelUp/Panel/Claim"));
  host.RunFor(0.5);
  EXPECT_FALSE(Shown(ui->levelUp));
  EXPECT_EQ(Introductions(), c.started);
  EXPECT_EQ(gm->TutorialFirstSongLab(), c.songLabAfter);
  EXPECT_EQ(gm->TutorialFirstStatistic(), c.statisticAfter);
}

// The song lab goes first: at level 5 with both pending, it starts and the statistics flag stays
// true for another time. Statistics starts at level 5 once the song lab is done, but not yet at
// level 4.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelUpIntroTest,
    testing::Values(IntroCase{"Level2SongLab", 2, true, true, {0}, false, true},
                    IntroCase{"Level5BothPendingOnlySongLab", 5, true, true, {0}, false, true},
                    IntroCase{"Level5Statistics", 5, false, true, {1}, false, false},
                    IntroCase{"Level4NoStatisticsYet", 4, false, true, {}, false, true}),
    [](const testing::TestParamInfo<IntroCase>& info) { return std::string(info.param.name); });

TEST_F(SmallScreensTest, SettingsApplyTheRecordAndStoreEachSwitch) {
  LaunchToMenu([](UserData& r) {
    r.vibrate = false;
    r.graphic = 2;
  });
  EXPECT_FALSE(Vibration::vibrationEnabled) << "the saved choice reaches the vibrator at start";
  ui->UIState(UISTATE::SETTINGS, 0);
  host.RunFor(0.5);
  ASSERT_TRUE(Shown(ui->settings));
  EXPECT_TRUE(ui->uiSettings->graphics[2]->isOn());
  // Entry 2 of toggleData is the vibration switch; its knob rests at -kKnobX when off and at
  // +kKnobX when on, so the tap below moves it across. The wait after that tap gives the knob time
  // to slide.
  EXPECT_NEAR(ui->uiSettings->toggleData[2].handle->anchoredPosition.x, -UISettings::kKnobX, 1e-3f);

  ASSERT_TRUE(Tap("Settings/Panel/Vibration/Switch"));
  host.RunFor(0.4);
  EXPECT_TRUE(gm->Vibrate());
  EXPECT_TRUE(Vibration::vibrationEnabled);
  EXPECT_NEAR(ui->uiSettings->toggleData[2].handle->anchoredPosition.x, UISettings::kKnobX, 1e-3f);

  ASSERT_TRUE(Tap("Settings/Panel/Sound/Switch"));
  EXPECT_TRUE(soundMuted);

  ASSERT_TRUE(Tap("Settings/Panel/Graphics/Low"));
  EXPECT_EQ(gm->Graphic(), 0);
  sounds.clear();
  ASSERT_TRUE(Tap("Settings/Panel/Graphics/Low"));
  EXPECT_EQ(gm->Graphic(), 0);
  EXPECT_EQ(sounds, std::vector<SFX>{}) << "the chosen tile stays on: no change, no handler";
  ASSERT_TRUE(Tap("Settings/Panel/Accept"));
  host.RunFor(0.6);
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_FALSE(Shown(ui->settings));
}

TEST_F(SmallScreensTest, ChoosingTheStoredGraphicsWhileShownOnlyPlaysTheSound) {
  LaunchToMenu([](UserData& r) { r.graphic = 1; });
  struct Display : NullDisplaySettings {
    int applied = 0;
    void SetVolumeProfile(int32_t) override { ++applied; }
  } display;
  // Put in place after launch, so a profile applied while loading is not counted.
  gm->roles.display = &display;
  const int& applied = display.applied;
  ui->UIState(UISTATE::SETTINGS, 0);
  host.RunFor(0.5);
  sounds.clear();
  // Calls the handler directly, because a tap on the tile already chosen does not reach it. The
  // stored value is 1, so only the sound is played; choosing 2 next is a real change, applied once
  // and stored.
  ui->uiSettings->ChangeGraphic(true, 1);
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(sounds, std::vector<SFX>{SFX::ACCEPT});
  ui->uiSettings->ChangeGraphic(true, 2);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(gm->Graphic(), 2);
}

TEST_F(SmallScreensTest, NotationSwitchRewritesTheAmountsShownAndIsStored) {
  LaunchToMenu([](UserData& r) {
    r.money = 1500;
    r.upgradeVocal = 3;
  });
  // The studio earns meanwhile: the bar shows whatever the money is now.
  auto money = [&](MoneyNotation n) { return BigIntegerFormatter::Format(gm->Money(), n); };
  EXPECT_EQ(TextAt("Menu/TopBar/Card/MoneyPill/Money"), money(MoneyNotation::SHORT));
  // Kept to compare twice: the price must differ in scientific notation and return to this exact
  // text after switching back.
  const std::string shortPrice = TextAt("Menu/Tabs/Upgrades/PanelUpgrade/Rows/Viewport/Content/Row0/Buy/Price");
  ui->UIState(UISTATE::SETTINGS, 0);
  host.RunFor(0.5);
  EXPECT_TRUE(ui->uiSettings->notation[0]->isOn());
  ASSERT_TRUE(Tap("Settings/Panel/Notation/Scientific"));
  EXPECT_EQ(gm->Notation(), MoneyNotation::SCIENTIFIC);
  EXPECT_EQ(engine::PlayerPrefs::GetString(MoneyNotationKey::kKey), "scientific");
  EXPECT_EQ(TextAt("Menu/TopBar/Card/MoneyPill/Money"), money(MoneyNotation::SCIENTIFIC)) << "written again at once";
  EXPECT_NE(money(MoneyNotation::SCIENTIFIC), money(MoneyNotation::SHORT));
  EXPECT_NE(TextAt("Menu/Tabs/Upgrades/PanelUpgrade/Rows/Viewport/Content/Row0/Buy/Price"), shortPrice);
  ASSERT_TRUE(Tap("Settings/Panel/Notation/Short"));
  EXPECT_EQ(TextAt("Menu/TopBar/Card/MoneyPill/Money"), money(MoneyNotation::SHORT));
  EXPECT_EQ(TextAt("Menu/Tabs/Upgrades/PanelUpgrade/Rows/Viewport/Content/Row0/Buy/Price"), shortPrice);
}

TEST_F(SmallScreensTest, StoredNotationIsUsedFromTheFirstFrame) {
  // Stored before launch, because the first texts the menu writes must already use it.
  engine::PlayerPrefs::SetString(MoneyNotationKey::kKey, "scientific");
  LaunchToMenu([](UserData& r) { r.money = 12345; });
  // 12345 is 1.2345e4; the fourth decimal is dropped, not rounded up, which gives 1.234e4.
  EXPECT_EQ(TextAt("Menu/TopBar/Card/MoneyPill/Money"), "1.234e4");
  EXPECT_TRUE(ui->uiSettings->notation[1]->isOn());
  EXPECT_FALSE(ui->uiSettings->notation[0]->isOn());
  gm->SetNotation(MoneyNotation::SHORT);  // the formatter's choice outlives this test's game
}

TEST_F(SmallScreensTest, LeaveConfirmQuitsAndCancelReturns) {
  LaunchToMenu();
  PressBack();
  host.RunFor(0.5);
  ASSERT_TRUE(Shown(ui->leave));
  ASSERT_TRUE(Tap("Leave/Panel/Cancel"));
  EXPECT_EQ(sounds.back(), SFX::DECLINE);
  host.RunFor(0.2);
  // 0.2 s after the tap the state is still LEAVE; another 0.3 s passes the delay and the menu is
  // back.
  EXPECT_EQ(ui->currState, UISTATE::LEAVE) << "cancel returns after 0.33 s";
  host.RunFor(0.3);
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_FALSE(Shown(ui->leave));

  PressBack();
  host.RunFor(0.5);
  ASSERT_TRUE(Tap("Leave/Panel/Confirm"));
  // Confirming sets a request on the engine that the test can read.
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
