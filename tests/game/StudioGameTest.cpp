// The whole game built by its composition root on the test host: the container scene hands
// over to the main scene, whose loading sequence ends in the tutorial for a new player and in
// the studio for a returning one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ads/AdsManager.h"
#include "economy/GameManager.h"
#include "economy/OfflineStamp.h"
#include "economy/UserData.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "game/StudioGame.h"
#include "screens/UIManager.h"
#include "screens/menu/UIMenu.h"

namespace {

engine::TestHostOptions GameOptions() {
  engine::TestHostOptions options;
  options.setup = [](engine::Engine& e) { StudioGame::Build(e, {}); };
  options.clockFollowsFrames = false;
  return options;
}

class StudioGameTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::ui::SetUiFrameStepper([this](engine::Engine&) { host.Step(1, 0.05); });
  }
  void TearDown() override { engine::ui::SetUiFrameStepper(nullptr); }
  UIManager* LoadedScreens(double seconds = 20) {
    UIManager* ui = nullptr;
    const bool loaded = host.RunUntil([&] {
      ui = host.engine().activeSceneIndex() == StudioGame::kMainScene ? UIManager::Instance() : nullptr;
      return ui && ui->doneLoad;
    }, seconds, 0.05);
    return loaded ? ui : nullptr;
  }
  engine::TestHost host{GameOptions()};
};

TEST_F(StudioGameTest, NewPlayerLoadsIntoTheTutorial) {
  UIManager* ui = LoadedScreens();
  ASSERT_NE(ui, nullptr) << "scene " << host.engine().activeSceneIndex();
  host.RunFor(1.5, 0.05);
  EXPECT_TRUE(ui->tutorial && ui->tutorial->activeInHierarchy());
  EXPECT_FALSE(ui->loading->activeInHierarchy());
  EXPECT_TRUE(ui->mainMenu) << "the menu template is registered";
  EXPECT_TRUE(ui->uiMenu) << "and its component found";
  EXPECT_FLOAT_EQ(ui->uiLoading->loadingBar->value(), 1.0f);
}

TEST_F(StudioGameTest, ReturningPlayerEntersTheStudioWithTheMenuAndCollectsOfflineIncome) {
  UserData record;
  record.tutorial = false;
  record.upgradeVocal = 1;
  record.money = 500;
  host.clock().Advance(std::chrono::hours(-1));
  record.offlineTime = OfflineStamp::Now(host.clock());
  host.clock().Advance(std::chrono::hours(1));
  record.Save();
  record.SaveBigInteger();

  UIManager* ui = LoadedScreens();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return ui->offlineIncome->activeInHierarchy(); }, 2.0, 0.05));
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_TRUE(ui->mainMenu->activeInHierarchy());
  EXPECT_FALSE(ui->tutorial->activeInHierarchy());
  // The vocal studio alone at level 1 and player level 1, an hour away: 10 x 3600 x 0.5.
  EXPECT_EQ(GameManager::Instance()->TempMoney(), BigInteger(18000));
  host.RunFor(0.5, 0.05);
  std::string why;
  ASSERT_TRUE(engine::ui::TapUi(host.engine(), "Canvas/OfflineIncome/Panel/Close", &why)) << why;
  EXPECT_GE(GameManager::Instance()->Money(), BigInteger(18500));
}

// The composition root joins the game to the kit: the game manager's own events land in the
// product-analytics log, and every ad button of the screens asks the one ad manager.
TEST_F(StudioGameTest, TheGamesEventsAndAdButtonsGoThroughTheKit) {
  UIManager* ui = LoadedScreens();
  ASSERT_NE(ui, nullptr);
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  gm->SendFirebaseAnalytics("FinishTutorial", "step", "42");
  host.RunFor(0.5, 0.05);
  std::ifstream log(host.dataDir() / "events.jsonl");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("\"FinishTutorial\""), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("\"42\""), std::string::npos);

  AdsManager* ads = AdsManager::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ui->roles.ads, ads);
  UIMenu* menu = ui->uiMenu.Get();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->roles.ads, ads);
  EXPECT_EQ(gm->roles.ads, ads);
  // A request through a screen is the ad manager's pending request.
  bool paid = false;
  ui->roles.ads->ShowRewarded([&paid] { paid = true; }, nullptr);
  EXPECT_TRUE(ads->onSuccessRewarded);
  EXPECT_FALSE(paid);
}

}  // namespace
