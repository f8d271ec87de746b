// The playlist: song changes with their fades, the fade-out for mini-games, the layers that
// mini-games open, mute, and the song-preview report.
#include "SongsFixture.h"
#include "engine/core/PlayerPrefs.h"

using namespace songstest;

namespace {

// The test sets the state that the music manager asks for, and each title it shows is recorded
// with its change flag.
class FakeScreens : public PlaylistScreens {
 public:
  UISTATE state = UISTATE::MENU;
  std::vector<std::pair<std::string, bool>> titles;
  UISTATE CurrentState() const override { return state; }
  void ShowSongTitle(const std::string& title, bool isChange) override { titles.emplace_back(title, isChange); }
};

class MusicManagerTest : public SongsFixture {
 protected:
  void LaunchWithPlaylist(std::initializer_list<int32_t> published) {
    Launch();
    // Switched off before Init, which takes hires back while the tutorial is pending and song 1 is
    // not out.
    gm->SetTutorialSongLab(false);
    sm->Init();
    for (int32_t id : published) {
      Publish(id);
      // Song 1 has shipped stems. A higher id has none without a download, and the playlist would
      // skip it.
      if (id > 1) FakeStems(id);
    }
    // Attached after the setup, so the recorded titles come from the test's own song changes.
    music->SetScreens(screens);
  }
  // Stems in memory for a downloadable song, without a download: the shipped song's clips.
  void FakeStems(int32_t id) { sm->songList[static_cast<std::size_t>(id)].clips = sm->ClipsOf(*sm->FindSong(1)); }
  void Change(bool isPrev) {
    // Waiting out both fades lets the next move start from a settled song rather than from the
    // middle of a change.
    music->PlayNextSong(true, isPrev, false);
    host.Step(90, 0.02);  // both fades
  }
  int32_t PlayingId() const { return music->CurrentSong()->songProperty.id; }

  std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
};

}  // namespace

TEST_F(MusicManagerTest, NextAndPreviousWrapAroundThePlaylist) {
  struct Case {
    const char* what;
    std::vector<int32_t> published;
    std::vector<bool> moves;  // true: previous
    std::vector<int32_t> ids;  // playing after each move
  };
  // With songs 1 and 2 published the playlist is 0, 1, 2 and starts at 0. Previous goes from 0 to
  // the end, 2, and then to 1. Next goes 1, 2 and back to 0. With the default song alone, both
  // directions land on 0 again.
  const std::vector<Case> cases = {
      {"default alone replays", {}, {false, true}, {0, 0}},
      {"previous at 0 goes to the last", {1, 2}, {true, true}, {2, 1}},
      {"next at the last goes to 0", {1, 2}, {false, false, false}, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.Restart();
    // Preferences outlive a restart, so the songs published in the previous case would still be in
    // the playlist.
    engine::PlayerPrefs::DeleteAll();
    // The helper takes an initializer list and the case holds a vector, so the songs are published
    // in the loop below.
    LaunchWithPlaylist({});
    for (int32_t id : c.published) {
      Publish(id);
      if (id > 1) FakeStems(id);
    }
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      Change(c.moves[i]);
      EXPECT_EQ(PlayingId(), c.ids[i]) << "move " << i;
      EXPECT_GE(music->players.Cutoff(SongList::kDrum), 4000);
      EXPECT_TRUE(music->players.Source(SongList::kDrum)->isPlaying());
    }
  }
}

TEST_F(MusicManagerTest, ASongChangeNamesTheSongExceptForTheStatisticsTab) {
  LaunchWithPlaylist({1});
  music->PlayNextSong(false, false, false);
  host.Step(90, 0.02);
  ASSERT_EQ(screens->titles.size(), 1u);
  EXPECT_EQ(screens->titles[0].first, "The Lamplighters - First Take");
  EXPECT_FALSE(screens->titles[0].second);
  // From song 1, the last of two, next wraps to the default song. The change itself still happens;
  // the third argument holds back just the title.
  music->PlayNextSong(true, false, true);  // the statistics tab: no title change
  host.Step(90, 0.02);
  EXPECT_EQ(screens->titles.size(), 1u);
  EXPECT_EQ(PlayingId(), 0);
  // Each song plays its own stems in slot order.
  EXPECT_EQ(music->CurrentClips()[SongList::kDrum], music->defaultSong.songProperty.clipDrum);
}

TEST_F(MusicManagerTest, ASongWithoutStemsIsSkippedWithOneWarning) {
  LaunchWithPlaylist({1, 2});
  // The song stays published and in the playlist but can't be played. The moves run 0 to 1, past 2
  // to 0, then the same again, so song 2 is passed twice with a single warning.
  sm->songList[2].clips = {};
  Change(false);
  EXPECT_EQ(PlayingId(), 1);
  Change(false);
  EXPECT_EQ(PlayingId(), 0);
  Change(false);
  Change(false);
  EXPECT_EQ(PlayingId(), 0);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "song 2 is skipped"), 1);
}

TEST_F(MusicManagerTest, InAMiniGameAChangeOnlyCancelsTheFadeOut) {
  LaunchWithPlaylist({1});
  Change(false);
  screens->state = UISTATE::INGAME;
  music->StopPlaying();
  // Three steps stop partway through the fade-out, so the cutoff is still above 0 and a cancelled
  // fade can be told from a finished one.
  host.Step(3, 0.02);
  const float during = music->players.Cutoff(SongList::kDrum);
  ASSERT_GT(during, 0);
  music->PlayNextSong(true, false, false);
  host.Step(30, 0.02);
  // Compared exactly: the call must freeze the cutoff where it was. A fade still running would
  // have lowered it, and a song change would have moved it too.
  EXPECT_EQ(music->players.Cutoff(SongList::kDrum), during);
  EXPECT_EQ(PlayingId(), 1);
}

TEST_F(MusicManagerTest, PlayInstrumentOpensTheFirstLayers) {
  struct Case {
    int32_t count;
    std::array<bool, 4> opened;  // drum, guitar, piano, vocal
  };
  // Layers open from the front, so 2 means drum and guitar. A count of 5 is refused, not cut down
  // to 4, and opens nothing.
  for (const Case& c : std::vector<Case>{{0, {false, false, false, false}},
                                         {2, {true, true, false, false}},
                                         {4, {true, true, true, true}},
                                         {5, {false, false, false, false}}}) {
    SCOPED_TRACE(c.count);
    host.Restart();
    LaunchWithPlaylist({});
    Change(false);
    music->StopPlaying();
    host.Step(40, 0.02);
    // The layers must be closed first, or one left open by the song change would pass for one that
    // PlayInstrument opened.
    ASSERT_EQ(music->players.Cutoff(SongList::kVocal), 0);
    music->PlayInstrument(c.count);
    host.Step(2, 0.02);
    for (int layer = 0; layer < 4; ++layer)
      EXPECT_EQ(music->players.Cutoff(layer) >= 4000, c.opened[static_cast<std::size_t>(layer)]) << layer;
    if (c.count == 2) {
      EXPECT_EQ(music->players.Cutoff(0), music->players.Cutoff(1));
    }
  }
}

TEST_F(MusicManagerTest, MuteKeepsCutoffsAndPosition) {
  LaunchWithPlaylist({});
  Change(false);
  Render(1.0);
  music->MuteBGM(true);
  // This half second is thrown away so that the change to silence is not measured.
  Render(0.5);
  const auto silent = Render(0.5);
  EXPECT_EQ(*std::max_element(silent.begin(), silent.end()), 0.0f);
  EXPECT_GE(music->players.Cutoff(SongList::kDrum), 4000);
  // Two seconds have been rendered by now, one of them muted. A position past 1.9 shows that the
  // song went on playing silently.
  EXPECT_GT(music->players.Source(SongList::kDrum)->time(), 1.9f);
  music->MuteBGM(false);
  const auto heard = Render(0.5);
  EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.01f);
}

TEST_F(MusicManagerTest, APreviewCalledAgainWithinItsDelayReportsOnce) {
  LaunchWithPlaylist({1});
  kestrune->SongPreview(*sm->FindSong(1), "Playlist", 2);
  host.RunFor(1.0, 0.02);
  kestrune->SongPreview(*sm->FindSong(1), "Song Lab Screen", 2);
  // Long enough for both delays to run out. If the second call did not replace the first, there
  // would be two reports, or one naming the earlier screen.
  host.RunFor(3.0, 0.02);
  EXPECT_EQ(host.log().Count("song_preview"), 1);
  EXPECT_EQ(host.log().Count("song_preview s1 (Song Lab Screen)"), 1);
}
