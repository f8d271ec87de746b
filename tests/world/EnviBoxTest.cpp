// The room looks follow the upgrade levels, tier changes pop once, the menu's preview comes and
// goes, and each money lump floats a label over the owned rooms only.
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

class EnviBoxTest : public WorldFixture {
 protected:
  // Rooms are indexed from 0 here, while UpgradeEnvi takes the room type, which is one higher:
  // type 5 is the room at index 4.
  engine::GameObject* Look(int32_t id, int look) { return box->studio[static_cast<size_t>(id)].studioType[static_cast<size_t>(look)].Get(); }
  // Long enough for a pop-out (1.5 x 0.3 s) and the pop-in after it (2 x 0.3 s).
  void FinishPop() { host.RunFor(1.2); }
};

TEST_F(EnviBoxTest, EachRoomShowsTheLookOfItsLevelAtTheTierBoundaries) {
  const int32_t levels[10] = {0, 1, 9, 10, 19, 20, 29, 30, 35, 0};
  // Level 0 gives the locked look 3, levels 1 to 9 look 0, 10 to 19 look 1, and 20 upwards look 2,
  // so level 35 still shows look 2.
  const int32_t expected[10] = {3, 0, 0, 1, 1, 2, 2, 2, 2, 3};
  Launch([&](UserData& r) {
    int32_t* fields[10] = {&r.upgradeVocal,      &r.upgradeGuitar,    &r.upgradePiano,     &r.upgradeBass,
                           &r.upgradeDrum,       &r.upgradeStorage,   &r.upgradeProduction, &r.upgradeMarketing,
                           &r.upgradeHRD,        &r.upgradeManagement};
    for (int i = 0; i < 10; ++i) *fields[i] = levels[i];
  });
  for (int32_t id = 0; id < 10; ++id) {
    SCOPED_TRACE("level " + std::to_string(levels[id]));
    EXPECT_EQ(box->ActiveLook(id), expected[id]);
    int shown = 0;
    // Counting the active objects catches a second look left visible, which the index from
    // ActiveLook alone would not reveal.
    for (int look = 0; look < 4; ++look) shown += Look(id, look)->activeSelf();
    EXPECT_EQ(shown, 1);
  }
}

TEST_F(EnviBoxTest, CrossingATierPopsTheNextLookInOnceAndOtherUpgradesChangeNothing) {
  Launch([](UserData& r) {
    r.upgradeVocal = 9;
    r.upgradeGuitar = 10;
    r.upgradePiano = 29;
  });
  // The record keeps its old levels throughout, so each call has to work out the look for one
  // level further: 9 leads to look 1, while 10 and 29 stay within their tier.
  box->UpgradeEnvi(1, false, false);  // 9 -> 10
  box->UpgradeEnvi(2, false, false);  // 10 -> 11
  box->UpgradeEnvi(3, false, false);  // 29 -> 30
  host.Step();
  EXPECT_TRUE(Look(0, 0)->activeSelf()) << "the old look pops out first";
  FinishPop();
  EXPECT_EQ(box->ActiveLook(0), 1);
  EXPECT_FALSE(Look(0, 0)->activeSelf());
  // Exact equality is meant: a pop has to end on full size, and a room whose tier did not change
  // must not be left partly scaled.
  EXPECT_EQ(Look(0, 1)->transform().localScale(), engine::Vec3::One());
  EXPECT_EQ(box->ActiveLook(1), 1);
  EXPECT_EQ(Look(1, 1)->transform().localScale(), engine::Vec3::One());
  EXPECT_EQ(box->ActiveLook(2), 2) << "the last tier stays";
  EXPECT_EQ(Look(2, 2)->transform().localScale(), engine::Vec3::One());
}

TEST_F(EnviBoxTest, APreviewShowsTheNextLookAndClosingItBringsTheCurrentOneBack) {
  Launch([](UserData& r) { r.upgradeDrum = 19; });
  // The record stays at 19, whose look is 1. The preview shows look 2, the one for level 20, and
  // closing it has to return to the stored level's look.
  resources->UpgradeEnvi(5, false);  // the menu's preview at 19
  FinishPop();
  EXPECT_EQ(box->ActiveLook(4), 2);
  resources->UpgradeEnvi(5, true);  // closed
  FinishPop();
  EXPECT_EQ(box->ActiveLook(4), 1);
  EXPECT_EQ(Look(4, 1)->transform().localScale(), engine::Vec3::One());
}

TEST_F(EnviBoxTest, OpeningARoomSwapsTheLockedLookAndRefreshesItsRow) {
  Launch();
  std::vector<int32_t>& rows = screens.rows;
  ASSERT_EQ(box->ActiveLook(3), Studio::kLocked);
  // When a room is opened the new level is stored first, and the box then shows the look of that
  // level, not of the next one.
  gm->SetUpgradeBass(1);
  box->UpgradeEnvi(4, true, false);
  // No frame has run since the call, so opening a room swaps the looks at once and does not wait
  // for a pop.
  EXPECT_EQ(box->ActiveLook(3), 0);
  EXPECT_FALSE(Look(3, Studio::kLocked)->activeSelf());
  EXPECT_FALSE(box->unlockStudio[3]->activeInHierarchy()) << "the sign went with the locked look";
  // One refresh is expected, and it carries the room's index 3, not its type 4.
  EXPECT_EQ(rows, std::vector<int32_t>{3});
}

TEST_F(EnviBoxTest, EveryLockedRoomOffersASignSlotWithItsPriceAndName) {
  Launch();
  const std::vector<std::string>& built = screens.signs;
  ASSERT_EQ(built.size(), 10u);
  // Each entry starts with the room type and its price, so index 0 holds type 1. The free room
  // gets a slot like the others.
  EXPECT_EQ(built[0], "1:0:Vocal Studio:Sign") << "the first room is free";
  EXPECT_EQ(built[1], "2:2000:Guitar Studio:Sign");
  EXPECT_EQ(built[8], "9:8000000:HRD:Sign");
}

TEST_F(EnviBoxTest, AMoneyLumpFloatsTenSecondsOfIncomeOverOwnedRoomsOnly) {
  // The income is multiplied by four for player level 1 and by ten for the seconds: 4 x 4 x 10 =
  // 160, and 1000 x 4 x 10 = 40000, shortened to 40K.
  EXPECT_EQ(EnviBox::MoneyText(4, 1), "<sprite=7> +160");
  EXPECT_EQ(EnviBox::MoneyText(1000, 1), "<sprite=7> +40K");
  Launch([](UserData& r) { r.upgradeVocal = 1; });
  // Makes the payout due on the very next frame.
  gm->nextPayoutTime = 0;
  host.Step();  // the first tick pays a lump
  engine::GameObject* vocal = box->moneyVFX[0].Get();
  ASSERT_TRUE(vocal->activeSelf());
  // 10 per second at level 1, four times at player level 1, ten seconds of it.
  EXPECT_EQ(box->moneyText[0]->text, "<sprite=7> +400");
  for (int32_t id = 1; id < 10; ++id) EXPECT_FALSE(box->moneyVFX[static_cast<size_t>(id)]->activeSelf());
  host.RunFor(2);
  EXPECT_FALSE(vocal->activeSelf()) << "the label floats away";
  box->CallVFX();
  // No frame runs between these two calls, so the label cannot have floated away by itself; hiding
  // the studio has to remove it.
  gm->ChangeEnvironment(false);
  EXPECT_FALSE(vocal->activeSelf()) << "hidden with the studio";
}

}  // namespace
