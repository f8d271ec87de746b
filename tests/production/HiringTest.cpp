// The hiring screen on a fake song desk: locks, badges, buying once, paging, the banner's
// download and its failure, and the typed tutorial texts.
#include <string>

#include "FakeDesk.h"
#include "ProductionFixture.h"
#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "production/ProductionTemplates.h"
#include "production/UIHiring.h"

namespace {

// Tests start with Open and then press through the UI with Tap, or call a handler directly where a
// tap could not reach it or would hide what the handler itself checks.
class HiringTest : public ProductionFixture {
 protected:
  // The record is saved and loaded before the screen is built, so the money and the tutorial flag
  // are in the game manager when the screen first asks. Init hands over the desk before EnableUI
  // and CheckTutorial run.
  void Open(int64_t money, int songs = 3, bool tutorial = false) {
    LoadRecord([&](UserData& record) {
      record.tutorialHiring = tutorial;
      record.money = BigInteger(money);
    });
    // Assigning into the fixture's member replaces the songs and all recorded calls but keeps the
    // object's address, and that object outlives the scene.
    desk = FakeDesk(songs);
    engine::GameObject* root = ProductionTemplates::BuildHiring(host.scene(), &canvas->transform());
    screen = root->GetComponent<UIHiring>();
    screen->Init(desk);
    root->SetActive(true);
    screen->EnableUI();
    screen->CheckTutorial();
    host.RunFor(0.5);
  }
  // The first index is the job and the second the page, the reverse of this helper's arguments.
  SongButton& Button(int position, Job job) {
    return *screen->buttons[static_cast<size_t>(Index(job))][static_cast<size_t>(position)];
  }
  SongBanner& Banner(int position) { return *screen->songBanner[static_cast<size_t>(position)]; }
  // Positions count from 0 but the objects from 1: Page(0, "Vocalist/Buy") ends in
  // Musicians/Container1/Vocalist/Buy.
  static std::string Page(int position, const std::string& rest) {
    return "Canvas/Hiring/Panel/Musicians/Container" + std::to_string(position + 1) + "/" + rest;
  }
  // True only when all the page's musicians are covered, so a false result proves just that at
  // least one is open.
  bool Locked(int position) {
    for (Job job : kAllJobs)
      if (!Button(position, job).locked->activeSelf()) return false;
    return true;
  }

  // Set by Open and owned by the scene; null until then.
  UIHiring* screen = nullptr;
};

TEST_F(HiringTest, BuyingPaysOnceAndLeavesTheMusicianHiredWithoutCover) {
  Open(1000);
  ASSERT_FALSE(Locked(0));
  Tap(Page(0, "Vocalist/Buy"));
  // Song 1's vocalist costs 100 * 1 + 0 = 100, which leaves 900.
  EXPECT_EQ(gm->Money(), BigInteger(1000 - 100));
  EXPECT_TRUE(desk.songs[0].hired[0]);
  EXPECT_FALSE(Button(0, Job::VOCAL).buy->interactable);
  EXPECT_FALSE(Button(0, Job::VOCAL).notReady->activeSelf());
  // A second press (a tap through, or the handler run again) pays nothing more.
  Button(0, Job::VOCAL).Buy();
  EXPECT_EQ(gm->Money(), BigInteger(900));
  EXPECT_EQ(Button(0, Job::GUITAR).priceText->text, "<sprite index=18>101");
}

TEST_F(HiringTest, WithoutTheMoneyTheCoverShowsAndAPressBuysNothing) {
  Open(100);
  // The vocalist's price equals the money held, so the comparison must let equality through. The
  // drummer, at 103, is out of reach.
  EXPECT_FALSE(Button(0, Job::VOCAL).notReady->activeSelf());  // 100 exactly
  EXPECT_TRUE(Button(0, Job::DRUM).notReady->activeSelf());
  // Called directly so that the handler's own money check is tested, not just the cover over the
  // button.
  Button(0, Job::DRUM).Buy();
  EXPECT_EQ(gm->Money(), BigInteger(100));
  EXPECT_FALSE(desk.songs[0].hired[static_cast<size_t>(Index(Job::DRUM))]);
}

TEST_F(HiringTest, TheBadgeAndTheGoToFollowTheHires) {
  Open(100000);
  struct Case {
    int hires;
    bool publish;
    int status;
    bool goTo;
  };
  // The rows build on each other: the first buys three musicians, the second only the fourth, and
  // the third buys nobody and publishes.
  const Case cases[] = {{3, false, SongBanner::kPreparing, false},
                        {4, false, SongBanner::kHired, true},
                        {4, true, SongBanner::kPublished, false}};
  const Job order[] = {Job::VOCAL, Job::GUITAR, Job::PIANO, Job::DRUM};
  int bought = 0;
  for (const Case& c : cases) {
    for (; bought < c.hires; ++bought) Tap(Page(0, std::string(RoleName(order[bought])) + "/Buy"));
    if (c.publish) {
      ASSERT_TRUE(desk.Publish(1));
      // The song was published on the desk behind the screen's back, so the screen has to be told
      // to look again.
      screen->CheckLocked();
    }
    EXPECT_EQ(Banner(0).status(), c.status) << c.hires << " hired, published " << c.publish;
    EXPECT_EQ(Banner(0).moveToSongLab->interactable, c.goTo) << c.hires << " hired, published " << c.publish;
  }
  // Song 1 published frees page 2's banner, whose song still waits for its download.
  EXPECT_FALSE(Banner(1).locked->activeSelf());
  // Two separate locks: publishing song 1 opens the banner of page 2, but its musicians stay
  // covered until song 2 is in memory.
  EXPECT_TRUE(Banner(1).downloadGO->gameObject().activeSelf());
  EXPECT_TRUE(Locked(1));
}

TEST_F(HiringTest, AFinishedDownloadUnlocksTheSongsMusicians) {
  Open(100000);
  desk.songs[0].published = true;
  screen->CheckLocked();
  ASSERT_TRUE(Locked(1));
  Banner(1).DownloadSong();
  Banner(1).DownloadSong();  // pressed again while it runs: the same download
  ASSERT_EQ(desk.downloads.size(), 1u);
  EXPECT_FALSE(Banner(1).downloadGO->interactable);
  EXPECT_TRUE(Banner(1).downloading[1]->activeSelf());
  // A reference into the vector, valid only while no further download is appended.
  DownloadDisplay& shown = desk.downloads[0].second;
  // The label follows the third argument, so 35 is expected and not 40.
  shown.progress(2, 40, 35);
  EXPECT_EQ(Banner(1).percent->text, "35%");
  // The fake never marks a song as arrived, so this comes before ready, when the screen asks the
  // desk about song 2 again.
  desk.onDevice[2] = desk.inMemory[2] = true;
  shown.ready();
  EXPECT_FALSE(Locked(1));
  EXPECT_FALSE(Banner(1).downloadGO->gameObject().activeSelf());
}

TEST_F(HiringTest, AFailedDownloadOffersToTryAgain) {
  Open(100000);
  desk.songs[0].published = true;
  screen->CheckLocked();
  Banner(1).DownloadSong();
  desk.downloads[0].second.progress(2, -1, 25);
  desk.downloads[0].second.failed();
  EXPECT_TRUE(Banner(1).downloadGO->interactable);
  EXPECT_TRUE(Banner(1).downloading[0]->activeSelf());
  EXPECT_FALSE(Banner(1).downloading[1]->activeSelf());
  EXPECT_EQ(Banner(1).downloadLabel->text, SongBanner::kRetry);
  EXPECT_FALSE(Banner(1).isDownloading);
  EXPECT_TRUE(Locked(1));
  Banner(1).DownloadSong();
  // The failed attempt stays in the list, so a retry that really reached the desk makes two.
  EXPECT_EQ(desk.downloads.size(), 2u);
}

TEST_F(HiringTest, PagingArrowsFollowThePagesAndIgnorePressesPastThem) {
  Open(0, 1);
  EXPECT_FALSE(screen->next->gameObject().activeSelf());
  EXPECT_FALSE(screen->prev->gameObject().activeSelf());
  // With one song both arrows are hidden and cannot be tapped, so the handlers are called directly
  // to show that they keep the page within range themselves.
  screen->Next();
  screen->Prev();
  host.RunFor(0.6);
  EXPECT_EQ(screen->tempId, 0);
  EXPECT_TRUE(Banner(0).gameObject().activeSelf());
}

TEST_F(HiringTest, PagingSlidesToTheNextSongAndBack) {
  Open(0, 3);
  ASSERT_TRUE(screen->next->gameObject().activeSelf());
  Tap("Canvas/Hiring/Panel/Next");
  Tap("Canvas/Hiring/Panel/Next");  // during the slide: nothing
  host.RunFor(0.6);
  // Two taps but one page forward: had the second counted, this would be 2.
  EXPECT_EQ(screen->tempId, 1);
  EXPECT_FALSE(Banner(0).gameObject().activeSelf());
  // The slide has to end exactly at the centre, not merely near it.
  EXPECT_EQ(Banner(1).rect->anchoredPosition, (engine::Vec2{0, 0}));
  EXPECT_TRUE(screen->prev->gameObject().activeSelf());
  EXPECT_TRUE(screen->containers[1]->activeSelf());
  EXPECT_FALSE(screen->containers[0]->activeSelf());
  Tap("Canvas/Hiring/Panel/Next");
  host.RunFor(0.6);
  EXPECT_EQ(screen->tempId, 2);
  EXPECT_FALSE(screen->next->gameObject().activeSelf());
  Tap("Canvas/Hiring/Panel/Prev");
  host.RunFor(0.6);
  EXPECT_EQ(screen->tempId, 1);
  EXPECT_TRUE(screen->next->gameObject().activeSelf());
}

TEST_F(HiringTest, TheTutorialTypesItsTwoStepsAndIsDoneForGood) {
  Open(0, 2, true);
  ASSERT_TRUE(screen->tutorial->activeSelf());
  // Next appears only once the text has been typed out, so waiting for it also waits for the whole
  // first text.
  ASSERT_TRUE(host.RunUntil([&] { return screen->talk.nextTutorial[0]->gameObject().activeSelf(); }, 10));
  EXPECT_EQ(screen->talk.monolog[0]->text, screen->talk.texts[0]);
  Tap("Canvas/Hiring/Tutorial/Panel0/Next");
  // The first Next stays on panel 0 and types a second text there, while the screen has a canvas
  // of its own that overrides sorting. That canvas must be gone when the tutorial ends.
  EXPECT_TRUE(screen->canvas && screen->canvas->overrideSorting);
  Tap("Canvas/Hiring/Tutorial/Panel0/Skip");
  // Skip puts up the whole text at once instead of waiting for the typing.
  EXPECT_EQ(screen->talk.monolog[0]->text, screen->monologStr);
  Tap("Canvas/Hiring/Tutorial/Panel0/Next");
  EXPECT_TRUE(screen->talk.PanelShown(1));
  Tap("Canvas/Hiring/Tutorial/Panel1/Skip");
  Tap("Canvas/Hiring/Tutorial/Panel1/Next");
  EXPECT_FALSE(screen->tutorial->activeSelf());
  EXPECT_FALSE(gm->TutorialHiring());
  EXPECT_FALSE(screen->canvas);
}

TEST_F(HiringTest, TypingWaitsThenTypesOneCharacterAtATime) {
  Open(0, 1);
  TalkPanels& talk = screen->talk;
  talk.Type(*screen, 0, "a b");
  double t = 0;
  // Steps a millisecond at a time until the text matches and returns the time since Type, as t
  // carries over between calls. The 2 second limit ends the loop if the text never comes.
  auto until = [&](const std::string& text) {
    while (talk.monolog[0]->text != text && t < 2) {
      host.Step(1, 0.001);
      t += 0.001;
    }
    return t;
  };
  const double a = until("a");
  // The tolerance of 0.003 allows about three of these steps.
  EXPECT_NEAR(a, 0.33, 0.003);
  const double space = until("a ");
  // The expected gap is 0.01 after the letter, measured from when it appeared.
  EXPECT_NEAR(space - a, 0.01, 0.003);
  const double b = until("a b");
  EXPECT_LE(b - space, 0.021);  // the next fixed step
  while (!talk.nextTutorial[0]->gameObject().activeSelf() && t < 2) {
    host.Step(1, 0.001);
    t += 0.001;
  }
  EXPECT_NEAR(t - b, 0.01, 0.003);
}

}  // namespace
