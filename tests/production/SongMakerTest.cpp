// The song maker on a fake song desk: which song it offers, its covers, its own timeline and
// song, and a publish that only announces what the song manager did.
#include <string>

#include "FakeDesk.h"
#include "ProductionFixture.h"
#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "production/ProductionTemplates.h"
#include "production/UISongMaker.h"

namespace {

// The screen gets its own canvas object, timeline and publish callback, so nothing here depends on
// the song lab tab.
class SongMakerTest : public ProductionFixture {
 protected:
  // Four songs replace the fixture's desk. The constructor runs before SetUp and the test body, so
  // no screen has seen the earlier desk.
  SongMakerTest() { desk = FakeDesk(4); }
  // One argument sets both tutorial flags. The callback and the desk are in place before the
  // object is activated, and tests prepare hires and published songs before this call because the
  // screen picks its song while opening.
  void Open(bool tutorial = false) {
    LoadRecord([&](UserData& record) {
      record.tutorialSongLab = tutorial;
      record.tutorialHiring = tutorial;
    });
    engine::GameObject* root = ProductionTemplates::BuildSongMaker(host.scene(), &canvas->transform());
    screen = root->GetComponent<UISongMaker>();
    screen->published = [this] { ++publishes; };
    screen->Init(desk);
    screen->EnableUI();
    root->SetActive(true);
    host.RunFor(0.5);
  }
  void DragAll() {
    for (const char* lane : kLane)
      Drag(std::string("Canvas/SongMaker/Panel/Timeline/Cards/") + lane,
           std::string("Canvas/SongMaker/Panel/Timeline/Lanes/") + lane + "/Slot");
  }

  UISongMaker* screen = nullptr;
  // Counts calls of the published callback, which tells a real publish from a press that did
  // nothing.
  int publishes = 0;
};

TEST_F(SongMakerTest, OffersTheLowestUnpublishedSongWithCoversOverTheMissingMusicians) {
  // With songs 1 and 2 out, the lowest of the four still unpublished is 3.
  for (int id : {1, 2}) {
    desk.HireAll(id);
    desk.Publish(id);
  }
  desk.songs[2].hired = {true, false, true, false};  // vocalist and pianist
  Open();
  EXPECT_EQ(screen->selectedSong, 3);
  EXPECT_EQ(screen->title[0]->text, "Artist 3-Song 3");
  EXPECT_EQ(screen->fansIncrement->text, "<sprite=9> +180/h");
  // Pianist, guitarist, vocalist, drummer.
  const bool covered[kJobs] = {false, true, false, true};
  // locked[0] covers the timeline, so the musicians' covers start one later than their icons: for
  // k = 1, the missing guitarist, locked[2] is on and icon[1] is hidden.
  for (size_t k = 0; k < kJobs; ++k) {
    EXPECT_EQ(screen->locked[k + 1]->activeSelf(), covered[k]) << k;
    EXPECT_EQ(screen->icon[k]->gameObject().activeSelf(), !covered[k]) << k;
  }
  EXPECT_TRUE(screen->locked[0]->activeSelf());
  // Called directly, past the button: with two musicians missing it must still do nothing.
  screen->Publish();
  EXPECT_FALSE(screen->popUp->activeSelf());
  EXPECT_FALSE(desk.songs[2].published);
}

TEST_F(SongMakerTest, TheTimelineOpensOnceTheStemsAreInAndPlaysThisScreensSong) {
  desk.HireAll(1);
  desk.Publish(1);
  desk.HireAll(2);
  Open();
  EXPECT_TRUE(screen->locked[0]->activeSelf());  // song 2's stems are not in memory
  desk.inMemory[2] = true;
  // Changing the desk does not by itself uncover the timeline here; switching the object off and
  // on makes the screen look again, and the step gives it a frame to do so.
  screen->gameObject().SetActive(false);
  screen->gameObject().SetActive(true);
  host.Step();
  ASSERT_FALSE(screen->locked[0]->activeSelf());
  DragAll();
  EXPECT_TRUE(screen->publish->interactable);
  EXPECT_EQ(desk.loaded, 2);
  EXPECT_TRUE(desk.playing);
  Tap("Canvas/SongMaker/Panel/Publish");
  EXPECT_TRUE(desk.songs[1].published);
  EXPECT_TRUE(screen->popUp->activeSelf());
  EXPECT_EQ(screen->moneyIncrement->text, "<sprite=7> +$10/s");
  EXPECT_EQ(publishes, 1);
  screen->Publish();  // pressed again: the song is out already
  EXPECT_EQ(publishes, 1);
}

TEST_F(SongMakerTest, ARefusedPublishShowsNothingAndKeepsTheTutorial) {
  desk.HireAll(1);
  desk.refusePublish = true;
  Open(true);
  EXPECT_TRUE(screen->tutorial->activeSelf());
  // Walking through the three steps closes the overlay but leaves the saved flags alone; only the
  // successful publish further down clears them.
  for (int k = 1; k <= 3; ++k) screen->NextTutorial(k);
  EXPECT_FALSE(screen->tutorial->activeSelf());
  DragAll();
  ASSERT_TRUE(screen->publish->interactable);
  screen->Publish();
  EXPECT_FALSE(screen->popUp->activeSelf());
  EXPECT_TRUE(gm->TutorialSongLab());
  EXPECT_EQ(publishes, 0);

  desk.refusePublish = false;
  // The same screen with the same placed cards publishes once the desk agrees, so a refusal must
  // not use up the attempt.
  screen->Publish();
  EXPECT_TRUE(screen->popUp->activeSelf());
  EXPECT_FALSE(gm->TutorialSongLab());
  EXPECT_FALSE(gm->TutorialHiring());
}

}  // namespace
