// The production screens in a real window (the suite gives it a virtual display), each written
// as a picture and checked to show the screen.
#include <gtest/gtest.h>

#include "FakeDesk.h"
#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/UiFactory.h"
#include "production/ProductionTemplates.h"
#include "production/UIHiring.h"
#include "production/UISongMaker.h"
#include "production/UISongLab.h"
#include "style/Theme.h"
#include "engine/ui/UiTestDriver.h"

namespace {

// Sets up a player some way into the game, so the pictures show published, partly hired and
// untouched songs side by side. Each test builds one screen on the shared canvas.
class ProductionWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping here also keeps the test body from running, so the tests need no window check of
    // their own.
    if (!window.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
    ASSERT_TRUE(window.Install(window.MakeEngine()));
    canvas = engine::ui::CreateCanvas(window.engine().scene(), "Canvas");
    UserData record;
    // All the tutorials are off, so no tutorial panel covers the screens in the pictures.
    record.tutorial = false;
    record.tutorialHiring = false;
    record.tutorialSongLab = false;
    record.money = BigInteger(2500);
    record.fansTotal = 1840;
    record.Save();
    record.SaveBigInteger();
    GameManager* gm = GameManager::Instance();
    gm->StartRoutine(gm->Preload());
    ASSERT_TRUE(window.RunUntil([gm] { return gm->doneLoad; }, 2.0));
    // Pushes the next payout out of reach, so the money in the pictures stays at 2500.
    gm->nextPayoutTime = 1e9f;
    // Song 1 is published, which frees song 2's page; song 2 has two of its four musicians and
    // song 3 has none.
    desk.songs[0].published = true;
    desk.songs[1].hired = {true, false, true, false};
    desk.songs[0].hired = {true, true, true, true};
  }
  // Asking for at least 60 colours makes an empty or single-colour window fail.
  void Shoot(const std::string& name) {
    EXPECT_TRUE(engine::NotBlank(window.Screenshot(name), {.minColours = 60})) << name;
  }

  engine::WindowHarness window;
  engine::ui::Canvas* canvas = nullptr;
  FakeDesk desk{3};
};

TEST_F(ProductionWindowTest, TheHiringScreenWhileSongTwoDownloads) {
  engine::GameObject* root = ProductionTemplates::BuildHiring(window.engine().scene(), &canvas->transform());
  auto* screen = root->GetComponent<UIHiring>();
  screen->Init(desk);
  root->SetActive(true);
  screen->EnableUI();
  window.Step(30);
  Shoot("hiring-song1");
  screen->Next();
  // Lets the slide to page 2 finish, so the picture does not catch two pages halfway.
  window.RunFor(0.7);
  screen->songBanner[1]->DownloadSong();
  // Song 2 is not in memory, so DownloadSong has just added the last entry; its callback is called
  // by hand to show a download under way.
  desk.downloads.back().second.progress(2, 40, 35);
  window.Step(5);
  Shoot("hiring-song2-downloading");
}

TEST_F(ProductionWindowTest, TheSongMakerWithAFullTimelineAndItsPopUp) {
  // The timeline needs a card for each lane, so the two musicians missing from the set-up are
  // hired, and the song is marked as in memory.
  desk.songs[1].hired = {true, true, true, true};
  desk.inMemory[2] = true;
  engine::GameObject* root = ProductionTemplates::BuildSongMaker(window.engine().scene(), &canvas->transform());
  auto* screen = root->GetComponent<UISongMaker>();
  screen->Init(desk);
  screen->EnableUI();
  root->SetActive(true);
  window.RunFor(0.5);
  Shoot("songmaker-empty");
  // Each card goes to the slot of its own lane; a failed drag ends the test before a half-filled
  // timeline is photographed.
  for (const char* lane : {"Vocal", "Guitar", "Piano", "Drums"})
    ASSERT_TRUE(engine::ui::DragUiPath(window.engine(), std::string("Canvas/SongMaker/Panel/Timeline/Cards/") + lane,
                                       std::string("Canvas/SongMaker/Panel/Timeline/Lanes/") + lane + "/Slot"));
  Shoot("songmaker-timeline");
  // Called directly, with all four lanes filled, to bring up the pop-up for the last picture.
  screen->Publish();
  window.RunFor(0.3);
  Shoot("songmaker-popup");
}

// The tab as the main menu frames it: its panel with the title band and the content inside.
TEST_F(ProductionWindowTest, TheSongLabTabWithAFilledTimeline) {
  desk.songs[1].hired = {true, true, true, true};
  desk.inMemory[2] = true;
  engine::ui::Image* panel = Theme::Panel(canvas->gameObject(), "Panel", {0, -120}, {700, 800}, "Song Lab");
  engine::ui::RectTransform* content = engine::ui::CreateRect(panel->gameObject(), "Content", {0, -10}, {660, 680});
  UISongLab* lab = ProductionTemplates::BuildSongLab(content->gameObject());
  lab->InitSong(desk);
  lab->EnableUI();
  window.Step(10);
  // Moves on from song 1, which is already published, to song 2, whose timeline can still be
  // filled.
  lab->Next();
  window.RunFor(0.7);
  const std::string lanes = "Canvas/Panel/Content/Timeline/";
  for (const char* lane : {"Vocal", "Guitar", "Piano", "Drums"})
    ASSERT_TRUE(engine::ui::DragUiPath(window.engine(), lanes + "Cards/" + lane, lanes + "Lanes/" + lane + "/Slot"));
  window.Step(5);
  // Four filled lanes must make the publish button pressable, which a picture alone would not
  // prove.
  EXPECT_TRUE(lab->publish->interactable);
  Shoot("songlab-timeline");
  lab->songCreator[2]->gameObject().SetActive(false);
  // Song 2 was never published, so the page after it is still locked.
  lab->Next();
  window.RunFor(0.7);
  Shoot("songlab-locked-page");
}

}  // namespace
