// The statistics tab: the room cells, the milestone box and its claims, and the introduction.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"

namespace {

// Opens the menu on a prepared user record and checks the statistics tab through its labels, its
// visible objects and the game manager's values. Most tests seed room levels in Launch, call
// EnableUI to fill the tab, then read the cells or the milestone box; after a level changes,
// EnableUI is called again before reading. The introduction test enters through the tab bar
// instead, since that tap is what starts the panels. Labels and taps are found by object path, so
// these prefixes must match the menu's hierarchy.
constexpr const char* kTab = "Canvas/Menu/Tabs/Statistics/Panel/";
constexpr const char* kBox = "Canvas/Menu/Tabs/Statistics/Panel/Milestone/";
constexpr const char* kIntro = "Canvas/Menu/StatisticIntroduction/";

// Overwrites all ten room levels, so a test that wants one room to differ must set it after this
// call. The fields stand in room order from zero: vocal is Room0 and HRD is Room8.
void AllRoomsAt(UserData& r, int32_t level) {
  for (int32_t* field : {&r.upgradeVocal, &r.upgradeGuitar, &r.upgradePiano, &r.upgradeBass, &r.upgradeDrum,
                         &r.upgradeStorage, &r.upgradeProduction, &r.upgradeMarketing, &r.upgradeHRD,
                         &r.upgradeManagement})
    *field = level;
}

class StatisticTab : public MenuFixture {
 protected:
  UIStatistic& tab() { return *menu->uiStatistic; }
  // Reads the button's state without tapping it, so a check never claims anything.
  bool ClaimEnabled() { return tab().claim->interactable; }
  std::string Box(const std::string& child) { return Label(std::string(kBox) + child); }
};

// Nine rooms at 30 do not make up for one at 0: progress counts rooms that reach the target and
// does not average their levels.
TEST_F(StatisticTab, OneLockedRoomKeepsTheClaimShutWhateverTheOthers) {
  Launch([](UserData& r) {
    AllRoomsAt(r, 30);
    r.upgradeHRD = 0;
  });
  tab().EnableUI();
  EXPECT_EQ(tab().tempLevel, 1);
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_EQ(Box("Progress"), "9/10");
  EXPECT_TRUE(Shown(std::string(kTab) + "Room8/Locked"));
  EXPECT_FALSE(Shown(std::string(kTab) + "Room0/Locked"));
}

// Only two rooms are set, one at an ordinary level and one at 30, where the pill reads MAX instead
// of a number.
TEST_F(StatisticTab, CellsShowLevelAndIncome) {
  Launch([](UserData& r) {
    r.upgradeVocal = 5;
    r.upgradeHRD = 30;
  });
  tab().EnableUI();
  EXPECT_EQ(Label(std::string(kTab) + "Room0/LevelPill/Text"), "Lvl 5");
  EXPECT_EQ(Label(std::string(kTab) + "Room0/Bonus"), "+$209/s");
  EXPECT_EQ(Label(std::string(kTab) + "Room8/LevelPill/Text"), "MAX");
  EXPECT_EQ(Label(std::string(kTab) + "Room8/Bonus"), "+$19.97K/s");
}

// Drum at 4 is one level short of the first target of 5, so nine rooms count and the bar stands at
// 9/10 = 0.9.
TEST_F(StatisticTab, ProgressReadsTenOfTenOnlyWhenEveryRoomReachesTheTarget) {
  Launch([](UserData& r) {
    AllRoomsAt(r, 5);
    r.upgradeDrum = 4;
  });
  tab().EnableUI();
  EXPECT_EQ(Box("Progress"), "9/10");
  EXPECT_FLOAT_EQ(tab().milestoneBar->value(), 0.9f);
  EXPECT_FALSE(ClaimEnabled());
  gm->SetUpgradeDrum(5);
  // Fills the tab again with the new drum level; the tenth room now counts and the claim opens.
  tab().EnableUI();
  EXPECT_EQ(Box("Progress"), "10/10");
  EXPECT_FLOAT_EQ(tab().milestoneBar->value(), 1.0f);
  EXPECT_TRUE(ClaimEnabled());
  EXPECT_EQ(Box("Level"), "Lvl 5");
  EXPECT_EQ(Box("RewardPill/Text"), "<sprite=7> +500K");
  EXPECT_EQ(Box("Description"), "Upgrade all studios to Lvl 5 to receive reward");
}

TEST_F(StatisticTab, ClaimAtLevelFivePaysHalfAMillionAndMovesTheTargetOn) {
  Launch([](UserData& r) {
    AllRoomsAt(r, 5);
    r.money = BigInteger(1000);
  });
  tab().EnableUI();
  ASSERT_TRUE(Tap(std::string(kBox) + "Claim")) << last_why;
  // The 1,000 held before plus the first reward of 500,000.
  EXPECT_EQ(gm->Money(), BigInteger(501000));
  EXPECT_EQ(gm->Milestone(), 2);
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_EQ(Box("Level"), "Lvl 10");
  // The rooms are still at 5 and the target is now 10, so the count falls from ten to none. The
  // box already offers the next reward, while the banner names the one just paid.
  EXPECT_EQ(Box("Progress"), "0/10");
  EXPECT_EQ(Box("RewardPill/Text"), "<sprite=7> +1M");
  EXPECT_EQ(Box("ClaimBanner/Reward"), "+$500K");
  EXPECT_TRUE(Shown(std::string(kBox) + "ClaimBanner"));
  // The banner plays once and goes.
  host.RunFor(2.5);
  EXPECT_FALSE(Shown(std::string(kBox) + "ClaimBanner"));
}

// Level 30 satisfies all six targets, so each claim leaves the next one open without any upgrade
// between.
TEST_F(StatisticTab, SixClaimsInARowAtLevelThirtyThenTheAllClaimedBanner) {
  Launch([](UserData& r) {
    AllRoomsAt(r, 30);
    r.money = BigInteger(0);
  });
  tab().EnableUI();
  BigInteger expected = 0;
  for (int32_t m = 1; m <= 6; ++m) {
    ASSERT_TRUE(ClaimEnabled()) << "milestone " << m;
    ASSERT_TRUE(Tap(std::string(kBox) + "Claim")) << last_why;
    // Milestone m pays m times 500,000, so the total runs 0.5M, 1.5M, 3M, 5M, 7.5M and 10.5M.
    expected = expected + BigInteger(m) * 500000;
    EXPECT_EQ(gm->Money(), expected) << "milestone " << m;
    EXPECT_EQ(gm->Milestone(), m + 1);
  }
  EXPECT_EQ(gm->Money(), BigInteger(10500000));
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_FALSE(Shown(std::string(kBox) + "AllClaimBanner"));
  host.RunFor(0.8);
  EXPECT_FALSE(Shown(std::string(kBox) + "AllClaimBanner"));
  // Brings the wait after the last tap to 1.2 s; the banner must come after the 0.8 s check and by
  // this point.
  host.RunFor(0.4);
  EXPECT_TRUE(Shown(std::string(kBox) + "AllClaimBanner"));
  // A seventh claim pays nothing, and the banner is there on every later visit.
  tab().Claim();
  EXPECT_EQ(gm->Money(), BigInteger(10500000));
  // Hidden by hand so that only EnableUI can be what brings it back.
  tab().allClaimBanner->SetActive(false);
  tab().EnableUI();
  EXPECT_TRUE(Shown(std::string(kBox) + "AllClaimBanner"));
}

TEST_F(StatisticTab, TheIntroductionRunsOnceThroughItsTwoPanels) {
  Launch([](UserData& r) {
    r.level = 5;
    r.tutorialFirstStatistic = false;
  });
  ASSERT_TRUE(gm->TutorialStatistic());
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabStatistics")) << last_why;
  EXPECT_TRUE(Shown(std::string(kIntro) + "Panel0"));
  EXPECT_TRUE(Shown(std::string(kIntro) + "Panel0/Panel/Skip"));
  EXPECT_FALSE(Shown(std::string(kIntro) + "Panel0/Panel/Next"));
  // The text runs to its end unaided here, and Next takes the place of Skip once it is complete;
  // ten seconds is the limit for that.
  ASSERT_TRUE(host.RunUntil([&] { return Shown(std::string(kIntro) + "Panel0/Panel/Next"); }, 10));
  EXPECT_EQ(Label(std::string(kIntro) + "Panel0/Panel/Monolog"), tab().IntroductionText(0));
  EXPECT_FALSE(Shown(std::string(kIntro) + "Panel0/Panel/Skip"));
  ASSERT_TRUE(Tap(std::string(kIntro) + "Panel0/Panel/Next")) << last_why;
  EXPECT_FALSE(Shown(std::string(kIntro) + "Panel0"));
  EXPECT_TRUE(Shown(std::string(kIntro) + "Panel1"));
  // Half a second in, the second panel still offers Skip; tapping it must show the whole text at
  // once and bring up Next.
  host.RunFor(0.5);
  ASSERT_TRUE(Tap(std::string(kIntro) + "Panel1/Panel/Skip")) << last_why;
  EXPECT_EQ(Label(std::string(kIntro) + "Panel1/Panel/Monolog"), tab().IntroductionText(1));
  ASSERT_TRUE(Tap(std::string(kIntro) + "Panel1/Panel/Next")) << last_why;
  EXPECT_FALSE(Shown("Canvas/Menu/StatisticIntroduction"));
  EXPECT_FALSE(gm->TutorialStatistic());
  // Later visits go straight to the tab.
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabUpgrades")) << last_why;
  ASSERT_TRUE(Tap(std::string(kTabBar) + "TabStatistics")) << last_why;
  EXPECT_FALSE(Shown("Canvas/Menu/StatisticIntroduction"));
}

}  // namespace
