// The current-song panel on the main menu: its title, the temporary mute and the song buttons,
// played through the panel's own buttons.
#include "ScreenFixture.h"
#include "engine/text/IconSheet.h"
#include "roles/IMusic.h"
#include "screens/UICurrentSong.h"

namespace {

// Writes down mutes and song changes in call order for the tests to compare; the other calls do
// nothing and report nothing.
class FakeMusic : public IMusic {
 public:
  std::vector<bool> mutes;
  std::vector<std::array<bool, 3>> changes;
  engine::Routine Init() override { co_return; }
  void PlayNextSong(bool isChange, bool isPrev, bool isStatistic) override { changes.push_back({isChange, isPrev, isStatistic}); }
  void StopPlaying() override {}
  void StopSongLabPlayer() override {}
  void MuteBGM(bool isMute) override { mutes.push_back(isMute); }
  void PlayInstrument(int32_t) override {}
  Clips CurrentClips() const override { return {}; }
};

class CurrentSongTest : public ScreenFixture {
 protected:
  // Points the panel at the fake on each call, so a test fetches the panel before it shows a song
  // or taps a button; otherwise the fake would record nothing.
  UICurrentSong& Panel() {
    UICurrentSong* panel = ui->uiCurrentSong.Get();
    EXPECT_NE(panel, nullptr);
    panel->music = &music;
    return *panel;
  }
  std::string Title() { return Panel().songTitle->text; }
  int ToggleIcon() { return Panel().playImg->sprite.icon; }

  FakeMusic music;
};

}  // namespace

TEST_F(CurrentSongTest, MuteLastsThroughASongChangeUntilTheSongIsShownAfresh) {
  LaunchToMenu();
  UICurrentSong& panel = Panel();
  panel.EnableUI("Quiet Hours - Night Bus");
  host.Step(30);
  EXPECT_EQ(Title(), "Quiet Hours - Night Bus");
  EXPECT_EQ(ToggleIcon(), engine::icon::kPause);

  const std::size_t soundsBefore = sounds.size();
  ASSERT_TRUE(Tap("CurrentSong/Panel/Play"));
  EXPECT_FALSE(panel.isPlay);
  EXPECT_EQ(ToggleIcon(), engine::icon::kPlay);
  ASSERT_TRUE(Tap("CurrentSong/Panel/Next"));
  ASSERT_TRUE(Tap("CurrentSong/Panel/Prev"));
  // Next and Prev both ask for a change and differ in isPrev alone; isStatistic stays false for
  // both.
  EXPECT_EQ(music.changes, (std::vector<std::array<bool, 3>>{{true, false, false}, {true, true, false}}));
  panel.ChangeSong("Mona Reyes - Paper Planes");  // what the song change does next
  EXPECT_EQ(Title(), "Mona Reyes - Paper Planes");
  EXPECT_FALSE(panel.isPlay);
  // The false comes from EnableUI and the true from the tap on Play. ChangeSong adds no entry,
  // which is how the mute outlasts the new title.
  EXPECT_EQ(music.mutes, (std::vector<bool>{false, true}));

  panel.EnableUI("Mona Reyes - Paper Planes");
  EXPECT_TRUE(panel.isPlay);
  EXPECT_EQ(music.mutes.back(), false);
  EXPECT_EQ(sounds.size() - soundsBefore, 3u);  // every button clicks
}

TEST_F(CurrentSongTest, WithMusicOffTitlesChangeWithoutAnimationsOrUnmuting) {
  LaunchToMenu([](UserData& record) { record.BGM = false; });
  UICurrentSong& panel = Panel();
  // Stopped by hand first, so that isPlaying() afterwards speaks for EnableUI and ChangeSong and
  // not for an animation already running.
  panel.animator->Stop();
  panel.EnableUI("Studio Band - Sunny Sketch");
  EXPECT_FALSE(panel.animator->isPlaying());
  panel.ChangeSong("The Lamplighters - First Take");
  EXPECT_FALSE(panel.animator->isPlaying());
  EXPECT_EQ(Title(), "The Lamplighters - First Take");
  // With music on, EnableUI would have recorded a false here, as in the test above.
  EXPECT_TRUE(music.mutes.empty());
}
