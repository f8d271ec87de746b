// The unlock signs of the locked rooms: their texts, the price panel, paying and opening a room,
// and the tutorial's part in the vocal studio's sign. Two signs stand in a small studio box
// made here; the menu is there too, wired to the box as the game wires it.
#include <gtest/gtest.h>

#include <string>

#include "common/Vibration.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "MenuFixture.h"
#include "screens/menu/UnlockStudio.h"
#include "world/EnviBox.h"
#include "world/ResourceManager.h"

namespace {

TEST(UnlockStudioTexts, APriceOfNothingReadsAsTheFreeWords) {
  EXPECT_EQ(UnlockStudio::PriceText(0, "FREE"), "<sprite=7> FREE");
  EXPECT_EQ(UnlockStudio::PriceText(-5, "GRATIS"), "<sprite=7> GRATIS");
  EXPECT_EQ(UnlockStudio::PriceText(1500, "FREE"), "<sprite=7> 1.5K");
  EXPECT_EQ(UnlockStudio::PriceText(25000000, "FREE"), "<sprite=7> 25M");
}

class UnlockSigns : public MenuFixture {
 protected:
  static constexpr const char* kVocal = "Studio/Room0/Locked/SignCanvas/Sign/UnlockStudio/";
  static constexpr const char* kGuitar = "Studio/Room1/Locked/SignCanvas/Sign/UnlockStudio/";

  // A studio box with the vocal (free) and guitar rooms locked, each with its sign and the name
  // the studio's data gives it (the guitar's one no built-in table would know).
  void Build(int32_t vocalPrice, int32_t guitarPrice) {
    const std::string names[2] = {"Vocal Studio", "Guitar Booth"};
    engine::GameObject* studio = host.scene().CreateObject("Studio");
    box = studio->AddComponent<EnviBox>();
    const int32_t prices[2] = {vocalPrice, guitarPrice};
    for (int32_t id = 0; id < 2; ++id) {
      engine::GameObject* room = host.scene().CreateObject("Room" + std::to_string(id), &studio->transform());
      engine::GameObject* first = host.scene().CreateObject("Look0", &room->transform());
      first->SetActive(false);
      engine::GameObject* locked = host.scene().CreateObject("Locked", &room->transform());
      box->studio[id].studioType[0].Reset(first);
      box->studio[id].studioType[3].Reset(locked);
      engine::GameObject* signCanvas = host.scene().CreateObject("SignCanvas", &locked->transform());
      signCanvas->AddComponent<engine::ui::Canvas>();
      engine::ui::RectTransform* slot = engine::ui::CreateRect(*signCanvas, "Sign", {id == 0 ? -170.0f : 170.0f, 160},
                                                               {240, 130});
      box->unlockStudio[id].Reset(&slot->gameObject());
      signs[id] = UnlockStudio::Build(slot->gameObject(), id + 1, prices[id], names[id], {&world, &tutorial, &standIns});
    }
    ResourceManager::Instance()->screens = &rows;
    host.Step();
  }
  float PanelScale(int id) { return signs[id]->priceText->transform().parent()->localScale().x; }
  float SignScale(int id) { return signs[id]->add->transform().localScale().x; }
  void Open(const char* sign) {
    ASSERT_TRUE(Tap(std::string(sign) + "Add")) << last_why;
    host.RunFor(0.35);
  }

  EnviBox* box = nullptr;
  UnlockStudio* signs[2] = {nullptr, nullptr};
  bool tutorialRunning = false;
  // The first-run tutorial as the signs see it: writes down what they ask.
  struct Tutorial : IFirstRunTutorial {
    UnlockSigns& f;
    explicit Tutorial(UnlockSigns& fixture) : f(fixture) {}
    bool Running() const override { return f.tutorialRunning; }
    void Next() override { f.calls.push_back("tutorial next"); }
    void HidePointer() override { f.calls.push_back("hide pointer"); }
  } tutorial{*this};
  // The studio as the signs see it: an unlocked room opens in the box under test.
  struct OpensInBox : NullStudioWorld {
    EnviBox** box;
    explicit OpensInBox(EnviBox** b) : box(b) {}
    void OpenRoom(int32_t type) override { (*box)->UpgradeEnvi(type, true, false); }
  } world{&box};
  // The studio box asks the menu to refresh a room's row once it is open.
  struct Rows : NullWorldScreens {
    UIMenu** menu;
    explicit Rows(UIMenu** m) : menu(m) {}
    void UpdateUpgradeRow(int32_t id) override { (*menu)->UpdateUpgrade(id); }
  } rows{&menu};
};

TEST_F(UnlockSigns, AFreeSignOpensTheRoomWithNoMoney) {
  Launch([](UserData& r) { r.money = BigInteger(0); });
  Build(0, 5000);
  EXPECT_EQ(Label(std::string(kVocal) + "PricePanel/Price"), "<sprite=7> FREE");
  EXPECT_EQ(Label(std::string(kVocal) + "Add/Name"), "Vocal Studio");
  Open(kVocal);
  EXPECT_FLOAT_EQ(PanelScale(0), UnlockStudio::kPanelScale);
  EXPECT_FLOAT_EQ(SignScale(0), 0);
  ASSERT_TRUE(signs[0]->unlock->interactable);
  ASSERT_TRUE(Tap(std::string(kVocal) + "PricePanel/Unlock")) << last_why;
  EXPECT_EQ(gm->UpgradeVocal(), 1);
  EXPECT_EQ(gm->Money(), BigInteger(0));
  EXPECT_EQ(sounds, std::vector<SFX>(2, SFX::ACCEPT)) << "the sign and its unlock button click";
  // The room shows open, the sign is gone, and the menu row reads level 1 with its income.
  EXPECT_TRUE(box->studio[0].studioType[0]->activeSelf());
  EXPECT_FALSE(box->studio[0].studioType[3]->activeSelf());
  EXPECT_FALSE(Shown(std::string(kVocal) + "Add"));
  EXPECT_FALSE(Shown(Row(0, "Locked")));
  EXPECT_EQ(Label(Row(0, "LevelPill/Text")), "Lvl 1");
  EXPECT_EQ(Label(Row(0, "Bonus")), "+40/s");
  EXPECT_EQ(Label(Row(0, "Buy/Price")), "<sprite index=7> 3K");
  // No analytics event for an opening: the level is set, not upgraded.
  EXPECT_FALSE(host.log().Contains("UpgradeVocal"));
}

TEST_F(UnlockSigns, PayingThePriceOpensTheRoomAndItEarnsFromTheNextPayout) {
  Launch([](UserData& r) { r.money = BigInteger(6000); });
  Build(0, 5000);
  EXPECT_EQ(Label(std::string(kGuitar) + "PricePanel/Price"), "<sprite=7> 5K");
  EXPECT_EQ(Label(std::string(kGuitar) + "Add/Name"), "Guitar Booth");
  EXPECT_EQ(Label(std::string(kGuitar) + "PricePanel/Title"), "Guitar Booth");
  Open(kGuitar);
  ASSERT_TRUE(Tap(std::string(kGuitar) + "PricePanel/Unlock")) << last_why;
  EXPECT_EQ(gm->Money(), BigInteger(1000));
  EXPECT_EQ(gm->UpgradeGuitar(), 1);
  EXPECT_GT(gm->IncreaseMoneyPerSec(), 0);
}

TEST_F(UnlockSigns, OpeningOneSignClosesTheOther) {
  Launch();
  Build(0, 5000);
  Open(kVocal);
  Open(kGuitar);
  EXPECT_FLOAT_EQ(PanelScale(0), 0);
  EXPECT_FLOAT_EQ(SignScale(0), 1);
  EXPECT_FLOAT_EQ(PanelScale(1), UnlockStudio::kPanelScale);
  Vibration::ClearRequests();
  ASSERT_TRUE(Tap(std::string(kGuitar) + "PricePanel/Close")) << last_why;
  host.RunFor(0.35);
  EXPECT_FLOAT_EQ(PanelScale(1), 0);
  EXPECT_FLOAT_EQ(SignScale(1), 1);
  EXPECT_EQ(Vibration::Requests(), std::vector<int>{25});
}

TEST_F(UnlockSigns, TheUnlockButtonFollowsMoneyOnlyWhenTheSignIsTapped) {
  Launch([](UserData& r) { r.money = BigInteger(100); });
  Build(0, 5000);
  Open(kGuitar);
  EXPECT_FALSE(signs[1]->unlock->interactable);
  EXPECT_FALSE(Tap(std::string(kGuitar) + "PricePanel/Unlock"));
  gm->SetMoney(BigInteger(10000));  // earned while the panel stays open
  host.Step();
  EXPECT_FALSE(signs[1]->unlock->interactable);
  ASSERT_TRUE(Tap(std::string(kGuitar) + "PricePanel/Close")) << last_why;
  host.RunFor(0.35);
  Open(kGuitar);
  EXPECT_TRUE(signs[1]->unlock->interactable);
}

TEST_F(UnlockSigns, MoneySpentWhileThePanelIsOpenIsNotTakenTwice) {
  Launch([](UserData& r) { r.money = BigInteger(6000); });
  Build(0, 5000);
  Open(kGuitar);
  ASSERT_TRUE(signs[1]->unlock->interactable);
  gm->SetMoney(BigInteger(2000));  // an upgrade bought meanwhile
  ASSERT_TRUE(Tap(std::string(kGuitar) + "PricePanel/Unlock")) << last_why;
  EXPECT_EQ(gm->Money(), BigInteger(2000));
  EXPECT_EQ(gm->UpgradeGuitar(), 0);
  EXPECT_FALSE(signs[1]->unlock->interactable);
}

TEST_F(UnlockSigns, TheVocalSignDrivesTheTutorialOnlyWhileItRuns) {
  const struct {
    bool running;
    int next;
  } cases[] = {{true, 1}, {false, 0}};
  Launch();
  for (const auto& c : cases) {
    gm->SetUpgradeVocal(0);
    Build(0, 5000);
    tutorialRunning = c.running;
    calls.clear();
    Open(kVocal);
    EXPECT_EQ(Count("hide pointer"), 1);
    ASSERT_TRUE(Tap(std::string(kVocal) + "PricePanel/Unlock")) << last_why;
    EXPECT_EQ(Count("tutorial next"), c.next) << "running " << c.running;
    // The guitar sign has nothing to do with the tutorial.
    Open(kGuitar);
    EXPECT_EQ(Count("hide pointer"), 1);
    host.scene().Find("Studio")->Destroy();
    host.Step();
  }
}

}  // namespace
