// The band: its four sources play the playlist's layers, each button counts once, the camera's
// tour focuses each musician's layer through the guitar's relays, each focus lowers the other
// three in its own order to 3000 Hz and raises its own to 4000 Hz or more, the sources stop at
// the hand-over to the drum pads, and a set that starts with the band shows its buttons.
#include "ChoresFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MiniGameHandOver.h"
#include "minigames/band/BandGame.h"
#include "minigames/power/PowerMeterGame.h"

namespace minigames_test {
namespace {

using L = BandLayer;

class Band : public ChoresTest {
 protected:
  void LoadStudio() {
    ChoresTest::LoadStudio();
    for (auto& clip : music.clips) clip = engine::AudioClip::FromSamples(std::vector<float>(48000, 0.1f), 1, 48000, "layer");
  }
  // Set 31 handed over to the band, the camera arrived and the buttons shown.
  BandGame* FromTheGuitar() {
    B_MiniGame* set = Start(31);
    Member<PowerMeterGame>(31)->isPlayThis = false;
    set->handOver->NextGame(31, PowerMeterGame::kToBand);
    EXPECT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 4));
    RunFor(0.1);
    return Member<BandGame>(36);
  }
  void TapButton(BandGame& band, size_t i) {
    engine::GameObject& b = band.buttons[i]->gameObject();
    ASSERT_TRUE(b.activeInHierarchy()) << b.Path();
    pointer.Tap(b.GetComponent<engine::ui::RectTransform>()->ScreenCenter());
  }
  static void SetAll(BandGame& band, float hz) {
    for (auto& f : band.lowPass) f->SetCutoffFrequency(hz);
  }
};

TEST_F(Band, EachButtonCountsOnceAndTheSourcesStopAtTheHandOver) {
  LoadStudio();
  BandGame* band = FromTheGuitar();
  ASSERT_NE(band, nullptr);
  ASSERT_EQ(band->buttons.size(), 4u);
  EXPECT_EQ(band->targetInput, 4);
  for (auto& s : band->sources) EXPECT_TRUE(s->isPlaying());
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(band->sources[i]->clip(), music.clips[i]) << "layer " << i;
  sounds.played.clear();
  for (size_t i = 0; i < band->buttons.size(); ++i) {
    TapButton(*band, i);
    EXPECT_FALSE(band->buttons[i]->gameObject().activeSelf());
    band->DisableButton(i);  // a hidden button cannot count again
    EXPECT_EQ(band->currentInput, static_cast<int32_t>(i + 1));
    // The first tap sends the camera on its tour, which goes on until the last tap hands over.
    EXPECT_EQ(band->animator->isPlaying(), i + 1 < band->buttons.size());
  }
  EXPECT_EQ(Played(SFX::CORRECT_ANSWERR), 4);
  EXPECT_EQ(manager()->miniGame, 11);
  for (auto& s : band->sources) EXPECT_FALSE(s->isPlaying());
}

TEST_F(Band, EachFocusLowersTheOtherThreeInItsOrderAndOpensItsOwn) {
  LoadStudio();
  BandGame* band = FromTheGuitar();
  ASSERT_NE(band, nullptr);
  band->animator->SetEnabled(false);  // the tour would focus on its own
  PowerMeterGame* guitar = Member<PowerMeterGame>(31);
  const struct {
    L chosen;
    void (PowerMeterGame::*relay)();
    std::vector<L> order;
  } cases[] = {{L::Drum, &PowerMeterGame::FocusOnDrum, {L::Guitar, L::Piano, L::Vocal}},
               {L::Guitar, &PowerMeterGame::FocusOnGuitar, {L::Drum, L::Piano, L::Vocal}},
               {L::Piano, &PowerMeterGame::FocusOnPiano, {L::Guitar, L::Drum, L::Vocal}},
               {L::Vocal, &PowerMeterGame::FocusOnVocal, {L::Guitar, L::Piano, L::Drum}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.chosen));
    SetAll(*band, 5000);
    band->lowPass[static_cast<size_t>(c.chosen)]->SetCutoffFrequency(3000);
    (guitar->*c.relay)();
    // Which layer moved at each physics step, in order, each listed once.
    std::vector<L> moved;
    std::array<float, 4> last{};
    for (int i = 0; i < 4; ++i) last[static_cast<size_t>(i)] = band->Cutoff(static_cast<L>(i));
    for (int step = 0; step < 60; ++step) {
      host.Step(1, 0.02);
      for (int i = 0; i < 4; ++i) {
        const float now = band->Cutoff(static_cast<L>(i));
        if (now != last[static_cast<size_t>(i)] && (moved.empty() || moved.back() != static_cast<L>(i))) moved.push_back(static_cast<L>(i));
        last[static_cast<size_t>(i)] = now;
      }
    }
    std::vector<L> expected = c.order;
    expected.push_back(c.chosen);
    // The first lowering happens as the focus starts, before any step.
    if (!moved.empty() && moved.front() != c.order.front()) moved.insert(moved.begin(), c.order.front());
    EXPECT_EQ(moved, expected);
    for (L other : c.order) EXPECT_FLOAT_EQ(band->Cutoff(other), BandGame::kLowered);
    EXPECT_FLOAT_EQ(band->Cutoff(c.chosen), BandGame::kOpen);
  }
}

// The tour stops at each musician in turn, so after a whole tour the singer is the one heard.
// It plays once: a tap during it goes on from where the camera is, and one after it leaves the
// camera at rest.
TEST_F(Band, TheCameraTourFocusesEachMusicianOnceThroughTheGuitar) {
  LoadStudio();
  BandGame* band = FromTheGuitar();
  ASSERT_NE(band, nullptr);
  const engine::Vec3 before = engine::Camera::main()->transform().localPosition();
  TapButton(*band, 0);
  RunFor(1.0);
  EXPECT_GT((engine::Camera::main()->transform().localPosition() - before).Length(), 0.5f) << "the camera moves";
  EXPECT_GE(band->Cutoff(L::Drum), BandGame::kOpen);
  RunFor(1.0);
  const float into = band->animator->time();
  TapButton(*band, 1);
  EXPECT_GE(band->animator->time(), into) << "a second tap does not send the camera back to the drummer";
  RunFor(8);
  EXPECT_FALSE(band->animator->isPlaying());
  EXPECT_GE(band->Cutoff(L::Vocal), BandGame::kOpen);
  for (L other : {L::Drum, L::Guitar, L::Piano}) EXPECT_FLOAT_EQ(band->Cutoff(other), BandGame::kLowered);
  TapButton(*band, 2);
  RunFor(0.5);
  EXPECT_FALSE(band->animator->isPlaying()) << "the tour has been played";
  EXPECT_GE(band->Cutoff(L::Vocal), BandGame::kOpen);
}

// The band plays its own copies of the layers, so the studio's playlist is silent under it and
// comes back when its sources stop, whether the band is played to the pads or left for home; with
// the music switched off neither is heard.
TEST_F(Band, ThePlaylistIsSilentWhileTheBandPlays) {
  struct Case { const char* name; bool musicOn, toThePads; } cases[] = {
      {"played to the pads", true, true},
      {"left for home", true, false},
      {"music switched off", false, true},
  };
  LoadStudio();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gm()->SetBGM(c.musicOn);
    music.mutes.clear();
    BandGame* band = FromTheGuitar();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(music.muted()) << "silent under the band";
    for (auto& s : band->sources) EXPECT_EQ(s->isPlaying(), c.musicOn);
    if (c.toThePads) {
      for (size_t i = 0; i < band->buttons.size(); ++i) TapButton(*band, i);
      EXPECT_EQ(manager()->miniGame, 11);
    }
    BackHome();
    EXPECT_EQ(music.muted(), !c.musicOn) << "the playlist as the music switch has it";
    if (!c.toThePads) continue;
    // Back when the band stopped, not only when the set went.
    ASSERT_GE(music.mutes.size(), 2u);
    EXPECT_EQ(music.mutes[1], !c.musicOn);
  }
}

// Started on its own, the band shows its buttons and tours at once, and plays to the pads.
TEST_F(Band, ASetThatStartsWithTheBandCanBePlayed) {
  LoadStudio();
  Start(36);
  BandGame* band = Member<BandGame>(36);
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->animator->enabled());
  for (size_t i = 0; i < band->buttons.size(); ++i) TapButton(*band, i);
  EXPECT_EQ(manager()->miniGame, 11);
}

}  // namespace
}  // namespace minigames_test
