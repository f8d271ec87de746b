// The song-lab tab on a fake song desk: page texts, the hire pop-up and its confirm, the shared
// timeline's publish check, publishing and its tutorial.
#include <string>

#include "FakeDesk.h"
#include "ProductionFixture.h"
#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/ui/UiFactory.h"
#include "production/ProductionTemplates.h"
#include "production/UISongLab.h"

namespace {

constexpr const char* kContent = "Canvas/Content/";

// Builds the tab under an object named Content, so every path that starts with kContent resolves
// only after Open has run.
class SongLabTest : public ProductionFixture {
 protected:
  // Stores the player record first, then builds the tab, hands it the fake desk and enables it, so
  // the page texts start from that record and desk. Tests set prices and hired flags before
  // calling this. The 0.3 seconds let the opening play out before anything is tapped.
  void Open(int64_t money, bool tutorialSongLab = false, bool tutorialHiring = false) {
    LoadRecord([&](UserData& record) {
      record.level = 2;
      record.tutorialSongLab = tutorialSongLab;
      record.tutorialHiring = tutorialHiring;
      record.money = BigInteger(money);
    });
    engine::ui::RectTransform* content = engine::ui::CreateRect(root(), "Content", {0, -20}, {660, 680});
    lab = ProductionTemplates::BuildSongLab(content->gameObject());
    lab->InitSong(desk);
    lab->EnableUI();
    lab->CheckTutorial(0);
    host.RunFor(0.3);
  }
  // Positions count from zero while songs count from one: Page(1) is song 2, found in the scene as
  // Pages/Page2.
  SongCreator& Page(int position) { return *lab->songCreator[static_cast<size_t>(position)]; }
  // Each locked card leads to the hire pop-up, where the second tap pays. The pop-up takes a
  // moment to close, so the 0.7 seconds keep the next lane's tap from landing while it is still
  // up. The player needs money for all four.
  void HireAll() {
    for (const char* lane : kLane) {
      Tap(std::string(kContent) + "Timeline/Cards/" + lane + "/Locked/GoToHire");
      Tap(std::string(kContent) + "HirePopUp/Panel/Hire");
      host.RunFor(0.7);
    }
  }
  // Puts each card on the slot of its own lane, which completes the timeline. Cards are locked
  // until hired, so HireAll comes first.
  void DragAll() {
    for (const char* lane : kLane)
      Drag(std::string(kContent) + "Timeline/Cards/" + lane, std::string(kContent) + "Timeline/Lanes/" + lane + "/Slot");
  }

  // Null until Open; Page and the publish steps go through it.
  UISongLab* lab = nullptr;
};

TEST_F(SongLabTest, TheHirePopUpShowsFreeOrTheShortPriceAndChargesOnce) {
  desk.songs[0].prices[static_cast<size_t>(Index(Job::PIANO))] = 0;
  desk.songs[0].prices[static_cast<size_t>(Index(Job::VOCAL))] = 1500;
  Open(1600);
  Page(0).Hire(0);  // the pianist
  EXPECT_EQ(Page(0).hirePrice->text, "FREE");
  Page(0).Hire(2);  // the vocalist
  EXPECT_EQ(Page(0).hirePrice->text, "<sprite=7> 1.5K");
  EXPECT_EQ(Page(0).hireName->text, "Name0-Vocalist");
  ASSERT_TRUE(Page(0).hire->interactable);
  Page(0).HireJob();
  Page(0).HireJob();  // the second tap while the pop-up closes
  // 1600 less a single charge of 1500 leaves 100.
  EXPECT_EQ(gm->Money(), BigInteger(100));
  EXPECT_FALSE(Page(0).hire->interactable);
  host.RunFor(0.7);
  EXPECT_FALSE(Page(0).hireGO->activeSelf());
  // The hire is made on the page, but the card it unlocks belongs to the timeline that the pages
  // share.
  EXPECT_FALSE(lab->timeline->songDrag[static_cast<size_t>(Index(Job::VOCAL))]->cardLocked());
}

TEST_F(SongLabTest, PageTextsFollowHiresLocksAndDownloads) {
  Open(100000);
  EXPECT_EQ(Page(0).descriptionTimeline->text, SongCreator::kHireFirst);
  EXPECT_EQ(Page(0).badge(), SongCreator::kReady);  // song 1 ships with the game: no download
  EXPECT_FALSE(Page(0).download->gameObject().activeSelf());
  HireAll();
  EXPECT_EQ(Page(0).descriptionTimeline->text, SongCreator::kDrag);
  // Song 2 is neither downloaded nor free to make: the lock speaks first.
  Page(1).EnableUI();
  EXPECT_EQ(Page(1).descriptionTimeline->text, SongCreator::kLockedPage);
  EXPECT_TRUE(Page(1).locked->activeSelf());
}

TEST_F(SongLabTest, PublishingSongOneFreesPageTwoAnnouncesItAndEndsTheTutorials) {
  Open(100000, true, true);
  HireAll();
  DragAll();
  // The button opens only with four musicians hired and four cards on their own lanes.
  ASSERT_TRUE(lab->publish->interactable);
  EXPECT_EQ(desk.loaded, 1);
  EXPECT_TRUE(desk.playing);
  Tap(std::string(kContent) + "Publish");
  EXPECT_TRUE(desk.songs[0].published);
  EXPECT_TRUE(lab->popUp->activeSelf());
  EXPECT_EQ(lab->moneyIncrement->text, "<sprite=7> +$5/s");
  EXPECT_EQ(lab->fansIncrement->text, "<sprite=9> +60/h");
  // Publishing song 1 is what lifts the lock from song 2's page.
  EXPECT_FALSE(Page(1).tempLock);
  EXPECT_FALSE(gm->TutorialSongLab());
  EXPECT_FALSE(gm->TutorialHiring());
  EXPECT_EQ(Page(0).unlockMusician, 0);
  lab->Publish();  // again: the page counts no musicians any more
  EXPECT_EQ(desk.songs[0].published, true);
  Tap(std::string(kContent) + "PopUp/Panel/Continue");
  // Continue leads on to the fourth talk panel, although both tutorial flags were already cleared
  // by the publish itself.
  EXPECT_TRUE(lab->talk.PanelShown(4));
}

TEST_F(SongLabTest, ARefusedPublishShowsNoPopUpAndKeepsTheTutorialFlags) {
  Open(100000, true, true);
  HireAll();
  DragAll();
  // Set after the cards are placed, so the timeline is complete and the desk's refusal is the one
  // thing that stops the publish.
  desk.refusePublish = true;
  lab->Publish();
  EXPECT_FALSE(lab->popUp->activeSelf());
  EXPECT_TRUE(gm->TutorialSongLab());
  EXPECT_TRUE(gm->TutorialHiring());
}

// The lab's tutorial is on and the hiring tutorial off. Panel 1 stays until the last of the four
// hires, panel 2 until the timeline is complete.
TEST_F(SongLabTest, TheFourthHireMovesTheTabsTutorialOnPastTheHiringTutorial) {
  Open(100000, true, false);
  ASSERT_TRUE(lab->tutorialOverlay->activeSelf());
  lab->NextTutorial(1);
  ASSERT_TRUE(lab->talk.PanelShown(1));
  HireAll();
  EXPECT_TRUE(lab->talk.PanelShown(2));
  EXPECT_FALSE(lab->talk.PanelShown(1));
  DragAll();
  EXPECT_TRUE(lab->talk.PanelShown(3));
}

TEST_F(SongLabTest, AFailedDownloadGoesBackToTheDownloadBadge) {
  // Song 1 has to be out already, otherwise page two would show its lock instead of the download
  // badge.
  desk.songs[0].hired = {true, true, true, true};
  desk.songs[0].published = true;
  Open(100000);
  lab->Next();
  host.RunFor(0.6);
  ASSERT_EQ(lab->tempId, 1);
  EXPECT_EQ(Page(1).badge(), SongCreator::kNeedsDownload);
  Tap(std::string(kContent) + "Pages/Page2/Download");
  EXPECT_EQ(Page(1).badge(), SongCreator::kDownloading);
  Page(1).DownloadSong();  // not pressable while it runs; a direct call starts nothing either
  // The tap and the direct call together leave one request at the desk.
  ASSERT_EQ(desk.downloads.size(), 1u);
  // The last argument is the percentage the page shows: 8 becomes "8%".
  desk.downloads[0].second.progress(1, 30, 8);
  EXPECT_EQ(Page(1).downloadText->text, "8%");
  desk.downloads[0].second.failed();
  EXPECT_EQ(Page(1).badge(), SongCreator::kNeedsDownload);
  // A failure must leave the button pressable, or the player could not try again.
  EXPECT_TRUE(Page(1).download->interactable);
}

}  // namespace
