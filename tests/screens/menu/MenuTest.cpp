// The main menu as the player meets it: the top bar's boost offer and texts, the upgrade rows
// (buying, the limit, the look preview at levels 9 and 19), the tabs and their locks, and the
// tab introductions.
#include <gtest/gtest.h>

#include <string>

#include "common/Vibration.h"
#include "MenuFixture.h"

namespace {

// --- top bar -------------------------------------------------------------------------------

TEST(MenuTexts, BoostMinutesHaveTwoDigits) {
  // Seconds are dropped, not rounded: 29 * 60 + 59 = 1799 s still reads 29m and 59 s reads 00m.
  // Two digits are a minimum, so 6000 s gives 100m and does not roll over into hours.
  const struct {
    int32_t seconds;
    const char* text;
  } cases[] = {{61, "01m"}, {3600, "60m"}, {29 * 60 + 59, "29m"}, {300, "05m"}, {59, "00m"}, {6000, "100m"}};
  for (const auto& c : cases) EXPECT_EQ(MenuTopBar::BoostText(c.seconds), c.text) << c.seconds;
}

TEST(MenuTexts, TableOfZoomTargets) {
  // The index is the row id and the value the zoom target, so row 0 zooms to 1 and row 1 to 0. Ids
  // outside 0 to 9 fall back to 0, which is also the real target of row 1, so a caller cannot tell
  // the two apart by the result.
  const int32_t zoom[] = {1, 0, 4, 3, 2, 8, 5, 7, 6, 9};
  for (int32_t id = 0; id < 10; ++id) EXPECT_EQ(UpgradeRows::ZoomType(id), zoom[id]) << id;
  EXPECT_EQ(UpgradeRows::ZoomType(-1), 0);
  EXPECT_EQ(UpgradeRows::ZoomType(10), 0);
}

// From here on the plain name MenuTopBar means this fixture, because the unnamed namespace is
// searched before the global one. The BoostText check above needs the menu's own class and so has
// to stay above this line.
class MenuTopBar : public MenuFixture {};

TEST_F(MenuTopBar, BoostIsOfferedBelowNinetyMinutesWhileAnAdIsReady) {
  // The limit is 90 * 60 = 5400 s and is exclusive: 5399 s still gets the offer, 5400 s does not.
  // The last case has room for more boost but no ad ready, which alone is enough to hide the
  // button.
  const struct {
    int32_t boost;
    bool ad;
    bool offered;
  } cases[] = {{5399, true, true}, {5400, true, false}, {0, true, true}, {5399, false, false}};
  Launch();
  for (const auto& c : cases) {
    gm->SetBoostTime(c.boost);
    adReady = c.ad;
    // No frame runs between the change and the check, so UpdateMoney itself has to switch the
    // button in both directions.
    menu->UpdateMoney();
    EXPECT_EQ(Shown("Canvas/Menu/Side/Boost"), c.offered) << c.boost << " s, ad " << c.ad;
  }
}

TEST_F(MenuTopBar, BoostTimerShowsWholeMinutesAndHidesWhenOver) {
  Launch();
  gm->SetBoostTime(61);
  menu->UpdateMoney();
  EXPECT_EQ(Label("Canvas/Menu/TopBar/Card/BoostTimer/Text"), "01m");
  menu->UpdateUI();
  EXPECT_TRUE(Shown("Canvas/Menu/TopBar/Card/X2"));
  EXPECT_TRUE(Shown("Canvas/Menu/TopBar/Card/BoostTimer"));
  gm->SetBoostTime(0);
  // When the boost is over, UpdateMoney alone must hide both the X2 mark and the timer; no
  // UpdateUI follows here as it did above.
  menu->UpdateMoney();
  EXPECT_FALSE(Shown("Canvas/Menu/TopBar/Card/X2"));
  EXPECT_FALSE(Shown("Canvas/Menu/TopBar/Card/BoostTimer"));
}

TEST_F(MenuTopBar, WatchingTheBoostAdAddsHalfAnHourAndReportsWhatWasLeft) {
  Launch([](UserData& r) { r.boostTime = 120; });
  ASSERT_TRUE(Tap("Canvas/Menu/Side/Boost")) << last_why;
  EXPECT_EQ(gm->BoostTime(), 120 + 1800);
  EXPECT_EQ(Count("ad"), 1);
  EXPECT_TRUE(Shown("Canvas/Menu/TopBar/Card/X2"));
}

TEST_F(MenuTopBar, MoneyFansAndLevelReadTheRecord) {
  // Amounts are shortened to at most two decimals without trailing zeros: 1234567 becomes 1.23M,
  // and 1500.7 fans become 1.5K rather than 1.50K.
  Launch([](UserData& r) {
    r.money = BigInteger(1234567);
    r.fansTotal = 1500.7f;
    r.level = 3;
  });
  EXPECT_EQ(Label("Canvas/Menu/TopBar/Card/MoneyPill/Money"), "1.23M");
  EXPECT_EQ(Label("Canvas/Menu/TopBar/Card/FansPill/Fans"), "<sprite=25>1.5K");
  EXPECT_EQ(Label("Canvas/Menu/TopBar/Card/LevelBadge/Level"), "Lvl 3");
}

TEST_F(MenuTopBar, LevelUpButtonShowsWhileALevelIsDueAndOpensTheScreenForOne) {
  // 199 is one point short of the next level and 200 reaches it, so the two values pin the
  // threshold from both sides. The button follows only after UpdateUI, and the 1 in the expected
  // call is the number of levels due.
  Launch([](UserData& r) { r.experience = 199; });
  EXPECT_FALSE(Shown("Canvas/Menu/TopBar/Card/LevelUp"));
  gm->SetExperience(200);
  menu->UpdateUI();
  ASSERT_TRUE(Tap("Canvas/Menu/TopBar/Card/LevelUp")) << last_why;
  EXPECT_EQ(Count("levelUp 1"), 1);
}

TEST_F(MenuTopBar, IncomeBubbleShowsTheIncomeAndFoldsAwayAfterFiveSeconds) {
  Launch([](UserData& r) { r.upgradeVocal = 5; });
  ASSERT_TRUE(Tap("Canvas/Menu/TopBar/Card/MoneySec")) << last_why;
  EXPECT_EQ(Label("Canvas/Menu/TopBar/Card/IncomeBubble/Text"), "+209/s");
  // The two waits bracket the five seconds: after 4.5 s the bubble must still be there, after 5.5
  // s it must be gone.
  host.RunFor(4.5);
  EXPECT_TRUE(Shown("Canvas/Menu/TopBar/Card/IncomeBubble"));
  host.RunFor(1.0);
  EXPECT_FALSE(Shown("Canvas/Menu/TopBar/Card/IncomeBubble"));
}

TEST_F(MenuTopBar, ScreenButtonsRequestTheirStatesAtOnce) {
  Launch();
  ASSERT_TRUE(Tap("Canvas/Menu/TopBar/Card/Settings")) << last_why;
  ASSERT_TRUE(Tap("Canvas/Menu/Side/Hire")) << last_why;
  ASSERT_TRUE(Tap("Canvas/Menu/Side/SongMaker")) << last_why;
  EXPECT_EQ(calls, (std::vector<std::string>{"state 4 0.000000", "state 5 0.000000", "state 6 0.000000"}));
  EXPECT_EQ(sounds, std::vector<SFX>(3, SFX::ACCEPT));
}

// --- rows ----------------------------------------------------------------------------------

class MenuRows : public MenuFixture {};

TEST_F(MenuRows, RowsShowLevelPriceAndIncomeOrTheirLock) {
  Launch([](UserData& r) {
    r.upgradeVocal = 5;
    r.upgradeHRD = 30;
    r.money = BigInteger(36000);
  });
  EXPECT_EQ(Label(Row(0, "LevelPill/Text")), "Lvl 5");
  EXPECT_EQ(Label(Row(0, "Buy/Price")), "<sprite index=7> 36K");
  EXPECT_EQ(Label(Row(0, "Bonus")), "+209/s");
  // The money equals the price of 36000 exactly, so this pins that having just enough counts as
  // enough.
  EXPECT_TRUE(menu->rows.upgrade[0].accept_->interactable);
  EXPECT_FALSE(Shown(Row(0, "Locked")));
  // At the limit both the level and the price read MAX and nothing can be bought.
  EXPECT_EQ(Label(Row(8, "LevelPill/Text")), "MAX");
  EXPECT_EQ(Label(Row(8, "Buy/Price")), "MAX");
  EXPECT_EQ(Label(Row(8, "Bonus")), "+19.97K/s");
  EXPECT_FALSE(menu->rows.upgrade[8].accept_->interactable);
  EXPECT_TRUE(Shown(Row(1, "Locked")));
}

TEST_F(MenuRows, BuyingTakesThePriceRaisesTheLevelAndFliesToTheRoom) {
  // The numbers are chosen so that one purchase is possible and a second is not: 40000 - 36000
  // leaves 4000, and the next level costs 42K. The button must therefore go dead in the same
  // refresh that shows the new price.
  Launch([](UserData& r) {
    r.upgradeVocal = 5;
    r.money = BigInteger(40000);
  });
  // The vibration requests are kept in static storage outside the fixture, so they are emptied
  // here; otherwise the exact comparison below would also see requests made earlier.
  Vibration::ClearRequests();
  ASSERT_TRUE(Tap(Row(0, "Buy"))) << last_why;
  EXPECT_EQ(gm->Money(), BigInteger(4000));
  EXPECT_EQ(gm->UpgradeVocal(), 6);
  EXPECT_EQ(Label(Row(0, "LevelPill/Text")), "Lvl 6");
  EXPECT_EQ(Label(Row(0, "Popup/Text")), "Level 6");
  EXPECT_TRUE(Shown(Row(0, "Popup")));
  EXPECT_EQ(Label(Row(0, "Buy/Price")), "<sprite index=7> 42K");
  EXPECT_EQ(Label("Canvas/Menu/TopBar/Card/MoneyPill/Money"), "4K");
  EXPECT_FALSE(menu->rows.upgrade[0].accept_->interactable);
  // The look and the zoom use different numbering that happens to agree for row 0. The looks seen
  // in these tests are the row id plus one (row 1 asks for 2, row 4 for 5), while the zoom goes
  // through the ZoomType table.
  EXPECT_EQ(Count("envi 1 next"), 1);
  EXPECT_EQ(Count("zoom 1"), 1);
  EXPECT_TRUE(Shown("Canvas/Menu/TopBar/Card/IncomeBubble"));
  EXPECT_EQ(Vibration::Requests(), std::vector<int>{25});
  EXPECT_EQ(sounds, std::vector<SFX>{SFX::BUY});
}

TEST_F(MenuRows, TheUpgradeToThirtyReadsMaxAtOnce) {
  Launch([](UserData& r) {
    r.upgradeVocal = 29;
    r.money = BigInteger(10000000);
  });
  ASSERT_TRUE(Tap(Row(0, "Buy"))) << last_why;
  EXPECT_EQ(gm->UpgradeVocal(), 30);
  EXPECT_EQ(Label(Row(0, "LevelPill/Text")), "MAX");
  EXPECT_EQ(Label(Row(0, "Buy/Price")), "MAX");
  EXPECT_FALSE(menu->rows.upgrade[0].accept_->interactable);
}

TEST_F(MenuRows, AStaleBuyButtonNeverTakesMoreThanThereIs) {
  Launch([](UserData& r) {
    r.upgradeVocal = 5;
    r.money = BigInteger(36000);
  });
  gm->SetMoney(BigInteger(100));  // spent elsewhere; the row was not refreshed since
  // Called directly, so the button's own state plays no part and the price check inside the
  // purchase has to refuse: 100 is far below 36000. The refusal must also refresh the row, since
  // the button is expected to be off afterwards.
  menu->AcceptPurchase(0);
  EXPECT_EQ(gm->Money(), BigInteger(100));
  EXPECT_EQ(gm->UpgradeVocal(), 5);
  EXPECT_FALSE(menu->rows.upgrade[0].accept_->interactable);
}

// --- look preview --------------------------------------------------------------------------

class MenuPreview : public MenuFixture {};

TEST_F(MenuPreview, NextLookAtNineWithAGuardOfSixTenthsOfASecond) {
  Launch([](UserData& r) { r.upgradeVocal = 9; });
  EXPECT_TRUE(Shown(Row(0, "PreviewHint")));
  ASSERT_TRUE(Tap(Row(0))) << last_why;
  EXPECT_TRUE(menu->lookPreview.Running());
  EXPECT_FALSE(Shown(Row(0, "PreviewHint")));
  // The whole list is compared, so a preview changes the look without the zoom request that a
  // purchase makes.
  EXPECT_EQ(calls, std::vector<std::string>{"envi 1 next"});
  EXPECT_TRUE(Shown(Row(0, "Decline")));
  host.RunFor(0.3);
  ASSERT_TRUE(Tap(Row(0)));  // within the guard: nothing
  EXPECT_TRUE(menu->lookPreview.Running());
  EXPECT_EQ(calls.size(), 1u);
  // 0.3 + 0.4 = 0.7 s puts this tap past the 0.6 s guard. The earlier tap did land on the row, as
  // its assertion shows, but was ignored by the preview.
  host.RunFor(0.4);
  ASSERT_TRUE(Tap(Row(0)));
  EXPECT_FALSE(menu->lookPreview.Running());
  EXPECT_EQ(calls, (std::vector<std::string>{"envi 1 next", "envi 1 back"}));
  EXPECT_FALSE(Shown(Row(0, "Decline")));
}

TEST_F(MenuPreview, OnlyLevelsNineAndNineteenHaveAPreview) {
  // A preview exists one level before 10 and before 20. Level 29 is listed because the step to 30
  // looks like the same pattern but has none.
  const struct {
    int32_t level;
    bool preview;
  } cases[] = {{8, false}, {9, true}, {10, false}, {19, true}, {20, false}, {29, false}};
  Launch();
  for (const auto& c : cases) {
    calls.clear();
    gm->SetUpgradeGuitar(c.level);
    menu->UpgradeButton(1);
    EXPECT_EQ(menu->lookPreview.Running(), c.preview) << c.level;
    EXPECT_EQ(Count("envi 2 next"), c.preview ? 1 : 0) << c.level;
    // Ends the preview a case may have started, and the wait outlasts the 0.6 s guard, so the next
    // case starts from rest. Without both, the tap for level 10 could act on the preview left by
    // level 9.
    menu->DeclinePurchase(1);
    host.RunFor(0.7);
  }
}

TEST_F(MenuPreview, BuyingDuringThePreviewKeepsTheLook) {
  Launch([](UserData& r) {
    r.upgradeVocal = 9;
    r.money = BigInteger(1000000);
  });
  ASSERT_TRUE(Tap(Row(0))) << last_why;
  ASSERT_TRUE(Tap(Row(0, "Buy"))) << last_why;
  EXPECT_EQ(gm->UpgradeVocal(), 10);
  // The studio was asked for the next look once, by the preview, and never asked back.
  EXPECT_EQ(Count("envi 1 next"), 1);
  EXPECT_EQ(Count("envi 1 back"), 0);
  EXPECT_FALSE(menu->lookPreview.Running());
  // A later trip into a mini-game has no preview left to undo.
  menu->EndPreview();
  EXPECT_EQ(Count("envi 1 back"), 0);
}

TEST_F(MenuPreview, AnotherRoomBoughtDuringAPreviewStillChangesItsLook) {
  Launch([](UserData& r) {
    r.upgradeVocal = 9;
    r.upgradeGuitar = 9;
    r.money = BigInteger(10000000);
  });
  ASSERT_TRUE(Tap(Row(0))) << last_why;
  ASSERT_TRUE(Tap(Row(1, "Buy"))) << last_why;
  EXPECT_EQ(Count("envi 2 next"), 1);
  EXPECT_TRUE(menu->lookPreview.Running());
  // Tapping the other room's row later ends the preview of the room that is on show.
  host.RunFor(0.7);
  // Level 19 would give the guitar row a preview of its own, so the tap could start one. It has to
  // end the running preview instead, and what is undone is look 1, the room on show, not look 2 of
  // the row tapped.
  gm->SetUpgradeGuitar(19);
  menu->UpgradeButton(1);
  EXPECT_EQ(Count("envi 1 back"), 1);
  EXPECT_EQ(Count("envi 2 back"), 0);
  EXPECT_FALSE(menu->lookPreview.Running());
}

TEST_F(MenuPreview, TheTransitionEndsARunningPreview) {
  Launch([](UserData& r) { r.upgradeDrum = 19; });
  menu->UpgradeButton(4);
  // No time passes after the start, so the 0.6 s guard holds back only taps on the row and not
  // this call.
  menu->EndPreview();
  EXPECT_EQ(calls, (std::vector<std::string>{"envi 5 next", "envi 5 back"}));
  EXPECT_FALSE(menu->lookPreview.Running());
}

// --- expand --------------------------------------------------------------------------------

TEST_F(MenuRows, ExpandRaisesThePanelAndTellsTheGameManager) {
  Launch();
  ASSERT_TRUE(Tap("Canvas/Menu/Tabs/Upgrades/PanelUpgrade/Expand")) << last_why;
  // The panel slides, so the exact position can be compared only once the movement is over. The
  // same button then brings it down again.
  host.RunFor(0.6);
  EXPECT_FLOAT_EQ(menu->upgradePanel.panelUpgrade->anchoredPosition.y, UpgradePanel::kExpandedY);
  EXPECT_TRUE(menu->upgradePanel.Expanded());
  EXPECT_TRUE(gm->IsUpgrade());
  ASSERT_TRUE(Tap("Canvas/Menu/Tabs/Upgrades/PanelUpgrade/Expand")) << last_why;
  host.RunFor(0.6);
  EXPECT_FLOAT_EQ(menu->upgradePanel.panelUpgrade->anchoredPosition.y, UpgradePanel::kCollapsedY);
  EXPECT_FALSE(gm->IsUpgrade());
}

// --- tabs ----------------------------------------------------------------------------------

class MenuTabs : public MenuFixture {};

TEST_F(MenuTabs, LockedTabsFollowLevelAndIntroduction) {
  // The song lab opens from level 2 and the statistics from level 5, but each stays shut while its
  // own first-time flag is set. The level 5 case with only the statistics flag set shows that one
  // flag does not close the other tab.
  const struct {
    int32_t level;
    bool firstSongLab, firstStatistic;
    bool songLabOpen, statisticOpen;
  } cases[] = {
      {1, false, false, false, false}, {2, false, false, true, false}, {2, true, false, false, false},
      {4, false, false, true, false},  {5, false, false, true, true},  {5, false, true, true, false},
  };
  Launch();
  for (const auto& c : cases) {
    gm->SetLevel(c.level);
    gm->SetTutorialFirstSongLab(c.firstSongLab);
    gm->SetTutorialFirstStatistic(c.firstStatistic);
    // The locks are worked out when the menu is shown, so the new record values need a hide and
    // show to reach the tabs.
    ShowMenuAgain();
    EXPECT_EQ(menu->tabs.menuTabBtn[2]->interactable, c.songLabOpen) << "level " << c.level;
    EXPECT_EQ(menu->tabs.menuTabBtn[1]->interactable, c.statisticOpen) << "level " << c.level;
    EXPECT_EQ(Shown(std::string(kTabBar) + "TabStatistics/Lock"), !c.statisticOpen) << "level " << c.level;
  }
}

TEST_F(MenuTabs, TheStatisticsTabCannotBeOpenedAtLevelFourEvenAfterItsIntroduction) {
  // The flag is cleared so that the level is the only thing left to keep the tab shut.
  Launch([](UserData& r) {
    r.level = 4;
    r.tutorialFirstStatistic = false;
  });
  EXPECT_FALSE(Tap(std::string(kTabBar) + "TabStatistics"));
  host.RunFor(0.6);
  EXPECT_EQ(menu->tabs.Current(), 0);
  EXPECT_FLOAT_EQ(menu->tabs.Slot(1), 1.5f);
}

TEST_F(MenuTabs, TabsSlideByCanvasWidths) {
  Launch([](UserData& r) {
    r.level = 5;
    r.tutorialFirstStatistic = false;
    r.tutorialFirstSongLab = false;
    r.tutorialStatistic = false;
  });
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabStatistics")) << last_why;
  host.RunFor(0.6);
  // A slot is the tab's centre in canvas widths, with 0.5 in the middle of the screen, so it
  // equals 0.5 plus the tab's index minus the current one. With tab 1 open, tab 0 sits at -0.5 and
  // tab 2 at 1.5.
  EXPECT_FLOAT_EQ(menu->tabs.Slot(0), -0.5f);
  EXPECT_FLOAT_EQ(menu->tabs.Slot(1), 0.5f);
  EXPECT_FLOAT_EQ(menu->tabs.Slot(2), 1.5f);
  EXPECT_EQ(menu->tabs.Current(), 1);
  EXPECT_EQ(Count("song MuteSong"), 1);
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabSongLab")) << last_why;
  host.RunFor(0.6);
  EXPECT_FLOAT_EQ(menu->tabs.Slot(0), -1.5f);
  EXPECT_FLOAT_EQ(menu->tabs.Slot(2), 0.5f);
  EXPECT_TRUE(gm->IsSongLab());
  EXPECT_FALSE(menu->tabs.PlaylistPlaying());
  EXPECT_EQ(Count("songLab"), 1);
  EXPECT_EQ(Count("stopMusic"), 1);
  // Back on the upgrades the song lab's player stops and the playlist starts again.
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabUpgrades")) << last_why;
  host.RunFor(0.6);
  EXPECT_FLOAT_EQ(menu->tabs.Slot(0), 0.5f);
  EXPECT_FALSE(gm->IsSongLab());
  EXPECT_TRUE(menu->tabs.PlaylistPlaying());
  EXPECT_EQ(Count("stopSongLab"), 1);
  // Count matches the whole note, so a playlist started for the statistics, noted as "playlist
  // stats", is not included in this one.
  EXPECT_EQ(Count("playlist"), 1);
  EXPECT_EQ(Count("song UnmuteSong"), 1);
}

TEST_F(MenuTabs, SwitchingToTheTabShownOnlyClicks) {
  Launch();
  Vibration::ClearRequests();
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabUpgrades")) << last_why;
  EXPECT_EQ(Vibration::Requests(), std::vector<int>{25});
  // Sounds go to their own list, so an empty one here means that no music, look or screen request
  // was made.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(menu->tabs.Current(), 0);
}

TEST_F(MenuTabs, OpeningStatisticsCollapsesTheUpgradePanel) {
  Launch([](UserData& r) {
    r.level = 6;
    r.tutorialFirstStatistic = false;
  });
  menu->Expand();
  // Lets the panel arrive at the top first, so that the tab change has a fully raised panel to
  // bring down.
  host.RunFor(0.6);
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabStatistics")) << last_why;
  host.RunFor(0.6);
  EXPECT_FALSE(menu->upgradePanel.Expanded());
  EXPECT_FALSE(gm->IsUpgrade());
  EXPECT_FLOAT_EQ(menu->upgradePanel.panelUpgrade->anchoredPosition.y, UpgradePanel::kCollapsedY);
}

// --- tab introductions ---------------------------------------------------------------------

TEST_F(MenuTabs, IntroductionTypesItsTextThenFreesItsTab) {
  Launch([](UserData& r) {
    r.level = 5;
    r.tutorialFirstStatistic = false;  // cleared by the level-up screen before it asks
  });
  menu->tabs.menuTabBtn[1]->interactable = false;  // as the menu was shown with the introduction due
  // Introductions are numbered apart from the tabs: introduction 1 belongs to tab 1, the
  // statistics, but introduction 0 belongs to tab 2, the song lab.
  const std::string full = menu->introductions.IntroductionText(1);
  ASSERT_FALSE(full.empty());
  menu->CheckTutorial(1);
  EXPECT_TRUE(Shown("Canvas/Menu/IntroStatistics"));
  EXPECT_TRUE(Shown("Canvas/Menu/IntroStatistics/Panel/Skip"));
  EXPECT_EQ(Label("Canvas/Menu/IntroStatistics/Panel/Monolog"), "");
  // The tab stays above the dim while the text is typed, and cannot be pressed yet.
  ASSERT_NE(menu->tabs.menuTabBtn[1]->gameObject().GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_FALSE(menu->tabs.menuTabBtn[1]->interactable);
  host.RunFor(0.5);
  const std::string partial = Label("Canvas/Menu/IntroStatistics/Panel/Monolog");
  EXPECT_FALSE(partial.empty());
  EXPECT_LT(partial.size(), full.size());
  EXPECT_EQ(full.substr(0, partial.size()), partial);
  ASSERT_TRUE(host.RunUntil([&] { return Label("Canvas/Menu/IntroStatistics/Panel/Monolog") == full; }, 10));
  // The last letter may appear a frame before the tab is freed and Skip is hidden, so one more
  // step is run before checking them.
  host.Step();
  EXPECT_TRUE(menu->tabs.menuTabBtn[1]->interactable);
  EXPECT_FALSE(Shown("Canvas/Menu/IntroStatistics/Panel/Skip"));
  // The player follows the pointer: the tab opens and the introduction goes.
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabStatistics")) << last_why;
  EXPECT_FALSE(Shown("Canvas/Menu/IntroStatistics"));
  // The introduction is hidden at once, but the canvas that lifted the tab above the dim is
  // checked a frame later, when its removal has taken effect.
  host.Step();
  EXPECT_EQ(menu->tabs.menuTabBtn[1]->gameObject().GetComponent<engine::ui::Canvas>(), nullptr);
}

TEST_F(MenuTabs, SkipShowsTheWholeIntroductionAtOnce) {
  Launch([](UserData& r) { r.level = 2; r.tutorialFirstSongLab = false; });
  menu->tabs.menuTabBtn[2]->interactable = false;
  menu->CheckTutorial(0);
  host.RunFor(0.4);
  ASSERT_TRUE(Tap("Canvas/Menu/IntroSongLab/Panel/Skip")) << last_why;
  EXPECT_EQ(Label("Canvas/Menu/IntroSongLab/Panel/Monolog"), menu->introductions.IntroductionText(0));
  EXPECT_TRUE(menu->tabs.menuTabBtn[2]->interactable);
  EXPECT_FALSE(Shown("Canvas/Menu/IntroSongLab/Panel/Skip"));
  // Nothing keeps typing behind the skip.
  host.RunFor(1.0);
  EXPECT_EQ(Label("Canvas/Menu/IntroSongLab/Panel/Monolog"), menu->introductions.IntroductionText(0));
  // Introductions started again begin from the authored text, not from what was shown.
  menu->CheckTutorial(0);
  // Leaves the label half typed, so the second start meets a typing routine still at work and has
  // to replace it. If both went on, or the partial label were taken as the source, the final text
  // would not match.
  host.RunFor(0.2);
  menu->CheckTutorial(0);
  // Skip was hidden by the earlier tap, so a restart has to show it again; its disappearance then
  // marks the end of the typing.
  ASSERT_TRUE(host.RunUntil([&] { return !Shown("Canvas/Menu/IntroSongLab/Panel/Skip"); }, 10));
  EXPECT_EQ(Label("Canvas/Menu/IntroSongLab/Panel/Monolog"), menu->introductions.IntroductionText(0));
}

}  // namespace
