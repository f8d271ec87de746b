// Song records, hiring and publishing, and the song lab's four layers, with real preferences on
// disk and the real mixer rendering what the player would hear.
#include <cmath>

#include "SongsFixture.h"
#include "common/PlayerPrefsExt.h"
#include "engine/core/PlayerPrefs.h"

using namespace songstest;
using INSTRUMENT = SongManager::INSTRUMENT;

namespace {

class SongManagerTest : public SongsFixture {
 protected:
  // Copies the ids in playlist order, so a test can compare both content and order with a plain
  // list.
  std::vector<int32_t> PlaylistIds() const {
    std::vector<int32_t> ids;
    for (const Song* s : music->unlockedSong) ids.push_back(s->songProperty.id);
    return ids;
  }
  void Hire(int32_t id, std::initializer_list<INSTRUMENT> musicians) {
    for (INSTRUMENT m : musicians) sm->UnlockSong(id, m);
  }
};

}  // namespace

TEST_F(SongManagerTest, KeysAreTheConstantFollowedByTheId) {
  // The id follows directly, with no separator or padding. Saved games are stored under these
  // names, so a change here would lose what players have unlocked.
  EXPECT_EQ(SongManager::Key(INSTRUMENT::GUITAR, 12), "SAVED_KEY_UNLOCKED_GUITAR12");
  EXPECT_EQ(SongManager::Key(INSTRUMENT::SONG, 2), "SAVED_KEY_UNLOCKED_SONG2");
}

TEST_F(SongManagerTest, AFreshInstallHasNothingHiredAndOnlyTheDefaultSongPlaying) {
  Launch();
  sm->Init();
  ASSERT_EQ(sm->songs.size(), 12u);
  for (const Song& s : sm->songs) {
    const SongProperty& p = s.songProperty;
    EXPECT_FALSE(p.isSongUnlocked || p.isVocalUnlocked || p.isGuitarUnlocked || p.isPianoUnlocked || p.isDrumUnlocked);
  }
  // The default song is in the playlist without being published.
  EXPECT_EQ(PlaylistIds(), std::vector<int32_t>{0});
  // Names come from the catalogue by id; song 1's stems ship with the game.
  EXPECT_EQ(sm->FindSong(2)->songProperty.DisplayName(), "Quiet Hours - Night Bus");
  EXPECT_TRUE(sm->StemsReady(*sm->FindSong(1)));
  EXPECT_FALSE(sm->StemsReady(*sm->FindSong(2)));
}

TEST_F(SongManagerTest, SongOneIsAffordableWithinTwoMinutesOfTheFirstIncome) {
  Launch();
  const SongProperty& p = sm->FindSong(1)->songProperty;
  // The first price is widened before the additions, so the sum is done in 64 bits and can't
  // overflow on the way.
  const int64_t price = int64_t{p.priceVocal} + p.priceGuitar + p.pricePiano + p.priceDrum;
  gm->SetUpgradeVocal(1);
  EXPECT_LE(static_cast<double>(price), 120.0 * gm->IncomePerSec());
}

TEST_F(SongManagerTest, PublishingNeedsAllFourMusiciansAndHappensOnce) {
  Launch();
  gm->SetTutorialSongLab(false);
  sm->Init();
  Hire(3, {INSTRUMENT::VOCAL, INSTRUMENT::GUITAR, INSTRUMENT::PIANO});
  // With the drummer missing the call is refused, and no key is written either. A stray key would
  // bring the song out at the next launch.
  sm->UnlockSong(3, INSTRUMENT::SONG);
  EXPECT_FALSE(sm->FindSong(3)->songProperty.isSongUnlocked);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SAVED_KEY_UNLOCKED_SONG3"));
  Hire(3, {INSTRUMENT::DRUM});
  sm->UnlockSong(3, INSTRUMENT::SONG);
  // The repeat must not add a second playlist entry. AddSong is called directly further down to
  // show that the playlist itself turns duplicates away too.
  sm->UnlockSong(3, INSTRUMENT::SONG);
  EXPECT_TRUE(sm->FindSong(3)->songProperty.isSongUnlocked);
  EXPECT_EQ(PlaylistIds(), (std::vector<int32_t>{0, 3}));
  music->AddSong(*sm->FindSong(3));
  EXPECT_EQ(PlaylistIds(), (std::vector<int32_t>{0, 3}));
  // The economy earns from it through the songs role.
  gm->roles.songs = sm;
  EXPECT_EQ(gm->TotalSong(), 1);
  // One song is published, so the income per second is exactly its reward. The cast matches the
  // float that the manager returns.
  EXPECT_EQ(gm->IncreaseMoneyPerSec(), static_cast<float>(sm->FindSong(3)->songProperty.moneyReward));
  EXPECT_GT(gm->IncreaseFansPerSec(), 0.0f);
  // Unknown ids and instruments change nothing.
  sm->UnlockSong(99, INSTRUMENT::VOCAL);
  sm->UnlockSong(4, INSTRUMENT::NONE);
  EXPECT_FALSE(sm->FindSong(4)->songProperty.isVocalUnlocked);

  // Flushed at once: a crash now keeps the hires and the song.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_KEY_UNLOCKED_DRUM3", 0), 1);
  host.Restart();
  Launch();
  sm->Init();
  EXPECT_TRUE(sm->FindSong(3)->songProperty.isSongUnlocked);
  EXPECT_EQ(PlaylistIds(), (std::vector<int32_t>{0, 3}));
}

TEST_F(SongManagerTest, TheTutorialTakesHiresBackOnlyUntilSongOneIsOut) {
  struct Case {
    const char* what;
    bool tutorialPending;
    bool songOnePublished;
    bool hiresKept;
  };
  // The middle row shows how far the protection goes: once song 1 is out, the vocalist hired for
  // song 2 is kept as well, even with the tutorial still pending.
  for (const Case& c : std::vector<Case>{{"tutorial pending, song 1 not out", true, false, false},
                                         {"tutorial pending, song 1 out", true, true, true},
                                         {"tutorial done", false, false, true}}) {
    SCOPED_TRACE(c.what);
    host.Restart();
    Launch();
    // Cleared after the launch but before Init, so Init finds nothing saved by the previous case.
    // The tutorial flag is set after the wipe, which could otherwise take it along.
    engine::PlayerPrefs::DeleteAll();
    gm->SetTutorialSongLab(c.tutorialPending);
    sm->Init();
    Hire(1, {INSTRUMENT::VOCAL, INSTRUMENT::GUITAR, INSTRUMENT::PIANO, INSTRUMENT::DRUM});
    if (c.songOnePublished) sm->UnlockSong(1, INSTRUMENT::SONG);
    Hire(2, {INSTRUMENT::VOCAL});
    // Hires are taken back by the Init that follows the restart, so the result can't be checked
    // before it.
    host.Restart();
    Launch();
    sm->Init();
    EXPECT_EQ(sm->FindSong(1)->songProperty.isDrumUnlocked, c.hiresKept);
    EXPECT_EQ(sm->FindSong(2)->songProperty.isVocalUnlocked, c.hiresKept);
    EXPECT_EQ(sm->FindSong(1)->songProperty.isSongUnlocked, c.songOnePublished);
  }
}

namespace {

class SongLabPlayerTest : public SongManagerTest {
 protected:
  void PlaySongOne() {
    Launch();
    // Song 1 ships with its stems, so the lab can play it without a server. The song and the ready
    // flags are set before Play, which opens the layers marked ready.
    sm->SetSong(*sm->FindSong(1));
    Ready(true);
    sm->Play();
  }
  void Ready(bool ready) { sm->isDrumReady = sm->isVocalReady = sm->isGuitarReady = sm->isPianoReady = ready; }
  std::array<float, 4> Cutoffs() const {
    return {sm->players.Cutoff(0), sm->players.Cutoff(1), sm->players.Cutoff(2), sm->players.Cutoff(3)};
  }
  // Energy above 1 kHz of the rendered mix (a second-order high-pass), in dB.
  static double HighBandDb(const std::vector<float>& stereo) {
    // A corner at 1 kHz with a Q of 0.7071 gives the flattest response, with no peak at the corner
    // that would inflate the result.
    const double w = 2 * M_PI * 1000.0 / engine::Mixer::kRate, alpha = std::sin(w) / (2 * 0.7071);
    const double b0 = (1 + std::cos(w)) / 2, b1 = -(1 + std::cos(w)), b2 = b0;
    const double a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, sum = 0;
    // Samples are interleaved left and right, so each round takes one pair and averages it to
    // mono.
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
      const double x = (stereo[i] + stereo[i + 1]) / 2;
      const double y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
      // The older values are moved first. In the other order x2 and y2 would receive the new
      // sample and the filter would lose its memory of two steps.
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      sum += y * y;
    }
    // The mean power per frame, so that renders of different lengths compare. The tiny term keeps
    // the logarithm finite for silence, which comes out at -300 dB.
    return 10 * std::log10(sum / (stereo.size() / 2) + 1e-30);
  }
};

}  // namespace

TEST_F(SongLabPlayerTest, PlayOpensDrumVocalGuitarPianoOneAfterTheOther) {
  PlaySongOne();
  std::vector<int> opened;  // layers in the order they reached 4000 Hz
  // isPlay turns true once the opening is complete, and the 60 steps are a limit in case it never
  // does.
  for (int step = 0; step < 60 && !sm->isPlay; ++step) {
    const auto before = Cutoffs();
    host.Step(1, 0.02);
    const auto after = Cutoffs();
    int moving = 0;
    for (int layer = 0; layer < 4; ++layer) {
      // Counts the layers whose cutoff changed in this step. More than one would mean that two are
      // opening at the same time.
      moving += after[layer] != before[layer];
      if (after[layer] >= 4000 && before[layer] < 4000) opened.push_back(layer);
    }
    EXPECT_LE(moving, 1);
  }
  EXPECT_TRUE(sm->isPlay);
  // Not the order of the layer indices, which run drum, guitar, piano, vocal.
  EXPECT_EQ(opened, (std::vector<int>{SongList::kDrum, SongList::kVocal, SongList::kGuitar, SongList::kPiano}));
  EXPECT_TRUE(sm->players.Source(SongList::kDrum)->isPlaying());
}

TEST_F(SongLabPlayerTest, PauseRightAfterPlayEndsSilentAndPaused) {
  PlaySongOne();
  // A tenth of a second in, the layers are still opening one by one. Pause has to stop that
  // sequence too, or a later layer would rise again after the fade.
  host.Step(5, 0.02);
  // Moves the drum forward by half a second, which the position check at the end relies on to tell
  // a pause from a rewind.
  Render(0.5);
  sm->Pause();
  host.Step(40, 0.02);
  Render(0.2);  // the mixer catches up with the pause
  EXPECT_FALSE(sm->isPlay);
  EXPECT_EQ(Cutoffs(), (std::array<float, 4>{0, 0, 0, 0}));
  engine::AudioSource* drum = sm->players.Source(SongList::kDrum);
  EXPECT_FALSE(drum->isPlaying());
  EXPECT_GT(drum->time(), 0.4f);  // paused where it was, not rewound
}

TEST_F(SongLabPlayerTest, MuffledLayersAreThirtyDecibelsQuieterAboveOneKilohertz) {
  PlaySongOne();
  host.Step(60, 0.02);
  ASSERT_TRUE(sm->isPlay);
  // The open sound is measured first as the reference, so the test does not depend on how loud the
  // song is.
  const double open = HighBandDb(Render(3.0));
  Ready(false);
  sm->Play();  // fades every layer down to 100 Hz and keeps playing
  host.Step(60, 0.02);
  Render(0.2);  // past the filters' settling
  const double muffled = HighBandDb(Render(3.0));
  // Thirty decibels is a factor of 1000 in power, and the rendered audio is measured, so a cutoff
  // that is set but does not reach the filter would fail here.
  EXPECT_LT(muffled, open - 30) << "open " << open << " dB, muffled " << muffled << " dB";
}
