// The main menu in a real window over the studio (the suite gives it a virtual display): the
// upgrade rows collapsed and raised, the statistics tab, an unlock sign open and a tab
// introduction, each written as a picture and checked to show the screen.
#include <gtest/gtest.h>

#include <string>

#include "StudioWindowFixture.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "screens/menu/MenuTemplate.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIStatistic.h"
#include "screens/menu/UnlockStudio.h"

namespace {

class MenuWindowTest : public StudioWindowFixture {};

// The screens as the economy and the studio see them while the pictures are taken: the result
// screen (no payouts), and plain unlock signs over the locked rooms.
struct PictureScreens : NullEconomyScreens, NullWorldScreens {
  UISTATE CurrentState() const override { return UISTATE::RESULT; }
  void BuildUnlockSign(engine::GameObject& slot, int32_t type, int32_t price, const std::string& name) override {
    UnlockStudio::Build(slot, type, price, name);
  }
};
struct AdReady : NullAdOffers {
  bool IsRewardedReady() const override { return true; }
};

TEST_F(MenuWindowTest, TheMenuLooksFinishedOverTheStudio) {
  record.level = 6;
  record.experience = 420;
  record.money = BigInteger(1250000);
  record.fansTotal = 12840;
  record.boostTime = 1500;
  record.upgradeVocal = 9;
  record.upgradeGuitar = 12;
  record.upgradePiano = 22;
  record.upgradeBass = 30;
  record.upgradeDrum = 5;
  record.upgradeStorage = 3;
  record.tutorialFirstSongLab = false;
  record.tutorialFirstStatistic = false;
  record.tutorialStatistic = false;
  PictureScreens screens;
  AdReady ads;
  ASSERT_TRUE(Launch([&] {
    gm->roles.screens = &screens;  // no payouts while the pictures are taken
    resources->screens = &screens;
  }));
  engine::Engine& engine = window.engine();

  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(engine.scene(), "Canvas", 10);
  engine::GameObject* root = MenuTemplate::Build(engine.scene(), &canvas->gameObject().transform());
  UIMenu* menu = root->GetComponent<UIMenu>();
  menu->roles.ads = &ads;
  menu->Init();
  root->SetActive(false);
  root->SetActive(true);
  menu->UpdateUI();
  menu->UpdateMoney();
  gm->isReadyMiniGames = true;
  menu->SetQuickPlay();
  window.Step(40);

  auto shoot = [&](const std::string& name) {
    EXPECT_TRUE(engine::NotBlank(window.Screenshot("menu-" + name), {.minColours = 151})) << name;
  };
  shoot("upgrades");
  menu->MoneyPerSec();
  menu->Expand();
  window.Step(40);
  shoot("expanded");
  menu->Expand();
  window.Step(40);
  menu->ChangeTab(1);
  window.Step(40);
  shoot("statistics");
  menu->ChangeTab(0);
  window.Step(40);
  for (UnlockStudio* sign : engine.scene().FindObjectsOfType<UnlockStudio>())
    if (sign->type == UPGRADE_TYPE::MARKETING) sign->Add();
  window.Step(30);
  shoot("sign");
  menu->CheckTutorial(1);
  window.Step(200);
  shoot("introduction");
}

}  // namespace
