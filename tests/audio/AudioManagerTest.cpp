// The audio manager on the test host with the generated effects and note banks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameAudioFixture.h"
#include "audio/AudioManager.h"
#include "audio/SFX.h"
#include "common/Const.h"

using namespace gameaudio;

namespace {

// Starts each of its tests with the game launched and the sounds loaded, so clips can be compared
// at once.
class AudioManagerTest : public GameAudioFixture {
 protected:
  void SetUp() override {
    LaunchGame();
    LoadSounds();
  }
  engine::AudioSource& instrument() { return *am->audioSourceInstrument; }
  // Effects are stored by enum value, so the value is the index; a value outside the table must
  // not be passed.
  AudioManager::Clip Effect(SFX sfx) { return am->SFXClip[static_cast<std::size_t>(sfx)]; }
};

// The length test comes first because the sizes are unsigned: with a tail longer than the text the
// subtraction would wrap to a huge position. For "a.wav" and ".wav" the comparison starts at 5 - 4
// = 1.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Has no SetUp of its own, since its test must choose how the sounds are loaded.
class AudioManagerLaunch : public GameAudioFixture {};

TEST_F(AudioManagerLaunch, TwoOverlappingPreloadsLeaveEveryEffectAndNoteLoadedFromItsPath) {
  LaunchGame();
  LoadSounds(/*alsoLoadingSequence=*/true);
  // The size is asserted first because the loop below indexes the table up to TOTAL_SFX.
  ASSERT_EQ(am->SFXClip.size(), static_cast<std::size_t>(Const::TOTAL_SFX));
  for (int32_t v = 0; v < Const::TOTAL_SFX; ++v) {
    const auto clip = am->SFXClip[static_cast<std::size_t>(v)];
    ASSERT_NE(clip, nullptr) << SBSFX(static_cast<SFX>(v));
    // Checking the path as well as the pointer catches a clip that was loaded into the wrong slot.
    EXPECT_TRUE(EndsWith(clip->name(), "Resources/Audio/SFX/" + SBSFX(static_cast<SFX>(v)) + ".wav")) << clip->name();
  }
  for (int32_t b = 0; b < AudioManager::kBanks; ++b) {
    const auto i = static_cast<std::size_t>(b);
    // Guitar banks hold 8 notes where bass and piano hold 16; the phrase tests below depend on
    // these lengths.
    ASSERT_EQ(am->BassClip[i].size(), 16u);
    ASSERT_EQ(am->PianoClip[i].size(), 16u);
    ASSERT_EQ(am->GuitarClip[i].size(), 8u);
    for (const auto* bank : {&am->BassClip[i], &am->PianoClip[i], &am->GuitarClip[i]})
      for (const auto& note : *bank) EXPECT_NE(note, nullptr);
  }
  EXPECT_EQ(am->audioSourceSFX->volume(), 0.5f);
  EXPECT_EQ(am->audioSourceInstrument->volume(), 0.8f);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning), 0);
}

// temp is the position of the next note, counted from 0, while file paths count banks and notes
// from 1. So bass with tempType 2 and temp 0 plays the file for bank 3, note 1.
TEST_F(AudioManagerTest, PhrasesStepThroughTheirBankAndWrap) {
  struct Case {
    const char* name;
    std::function<void(AudioManager&)> play;
    std::function<const AudioManager::Bank&(AudioManager&, int32_t)> bank;
    std::function<std::string(int32_t bank, int32_t note)> path;
    int32_t tempType;
    int32_t length;
  };
  const Case cases[] = {
      {"bass", [](AudioManager& m) { m.PlayBass(); },
       [](AudioManager& m, int32_t b) -> const AudioManager::Bank& { return m.BassClip[static_cast<std::size_t>(b)]; },
       AudioManager::BassPath, 2, 16},
      {"guitar", [](AudioManager& m) { m.PlayGuitar(); },
       [](AudioManager& m, int32_t b) -> const AudioManager::Bank& { return m.GuitarClip[static_cast<std::size_t>(b)]; },
       AudioManager::GuitarPath, 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    am->tempType = c.tempType;
    am->temp = 0;
    const auto& bank = c.bank(*am, c.tempType);
    for (int32_t call = 0; call <= c.length; ++call) {  // one call past the end comes back to note 1
      c.play(*am);
      const int32_t note = call % c.length;
      ASSERT_EQ(instrument().clip(), bank[static_cast<std::size_t>(note)]) << "call " << call;
      EXPECT_TRUE(EndsWith(instrument().clip()->name(), "Resources/" + c.path(c.tempType + 1, note + 1) + ".wav"));
      EXPECT_TRUE(instrument().isPlaying());
    }
    // Bass makes 17 calls: the last has index 16, 16 % 16 = 0 plays the first note again, and temp
    // is left at 1 for the second.
    EXPECT_EQ(am->temp, 1);
  }
}

// Valid banks are 0 to 4, so 5 and -1 test both sides of the range. Bass and guitar sound the held
// clip again, piano adds nothing, and temp does not move in either case.
TEST_F(AudioManagerTest, ABankOutsideTheFiveReplaysTheHeldNoteAndPianoStaysQuiet) {
  am->tempType = 0;
  am->PlayBass();
  const auto held = instrument().clip();
  am->tempType = 5;
  for (int32_t call = 0; call < 2; ++call) {
    // The first round plays bass and the second guitar, so both are tried against the same held
    // note.
    call == 0 ? am->PlayBass() : am->PlayGuitar();
    EXPECT_EQ(instrument().clip(), held);
    EXPECT_TRUE(instrument().isPlaying());
    EXPECT_EQ(am->temp, 1);
  }
  instrument().Stop();
  // Lets the stopped note leave the output before the piano is measured; what remains of it could
  // otherwise be taken for a piano note.
  Render(0.05);
  am->tempType = -1;
  am->PlayPiano();
  EXPECT_EQ(Peak(Render(0.2)), 0.0);
  EXPECT_EQ(am->temp, 1);
}

// Taking the remainder would give 12 % 8 = 4, the fifth note. The test wants the first note, so a
// position past the end means a fresh start.
TEST_F(AudioManagerTest, APositionLeftOverFromALongerPhraseStartsTheNextOneOver) {
  am->tempType = 1;
  am->temp = 12;  // where a bass phrase stopped; guitar phrases have 8 notes
  am->PlayGuitar();
  EXPECT_EQ(instrument().clip(), am->GuitarClip[1][0]);
  EXPECT_EQ(am->temp, 1);
}

// Plays the same notes into a separate mix at the same volume and compares the two outputs. Both
// must be started and rendered in the same order and for the same lengths, or the samples would
// not line up.
TEST_F(AudioManagerTest, PianoNotesRingOnTogether) {
  am->tempType = 3;
  // Position 15 is the last of 16 notes, so the first call plays it and the second has to wrap.
  am->temp = 15;
  ReferenceMix expected(AudioManager::kInstrumentVolume);
  am->PlayPiano();
  expected.OneShot(am->PianoClip[3][15]);
  const auto firstGame = Render(0.05);
  const auto firstExpected = expected.Render(0.05);
  am->PlayPiano();  // wraps to note 1 while note 16 still sounds
  expected.OneShot(am->PianoClip[3][0]);
  const auto bothGame = Render(0.4);
  const auto bothExpected = expected.Render(0.4);
  // Two silent buffers would also match, so the sound is first shown to be there.
  EXPECT_GT(Peak(firstGame), 0.01);
  EXPECT_LT(MaxDifference(firstGame, firstExpected), 1e-6);
  EXPECT_LT(MaxDifference(bothGame, bothExpected), 1e-6);
  EXPECT_EQ(am->temp, 1);
}

// A pattern entry is a pad number counted from 0: entry 1 plays LAUNCHPAD_2 and entry 7 plays
// LAUNCHPAD_8. An entry without a pad sounds the held clip again but still uses up its step, so
// {0, 8, 9, -1, 2} is heard as pads 1, 9, 9, 9, 3. Lists with eight sounds also check that the
// eighth call returns to the first step.
TEST_F(AudioManagerTest, PadPatternsPlayTheirEffectsInASevenStepCycle) {
  struct Case {
    const char* name;
    std::function<void(AudioManager&)> play;
    std::array<int32_t, 7> pattern;
    int32_t startTemp;
    std::vector<SFX> heard;  // one per call
  };
  using enum SFX;
  const auto pads = [](AudioManager& m) { m.PlayLaunchPad(); };
  const auto drums = [](AudioManager& m) { m.PlayDrum(); };
  const Case cases[] = {
      {"launch pad", pads, {1, 5, 1, 3, 3, 5, 7}, 0,
       {LAUNCHPAD_2, LAUNCHPAD_6, LAUNCHPAD_2, LAUNCHPAD_4, LAUNCHPAD_4, LAUNCHPAD_6, LAUNCHPAD_8, LAUNCHPAD_2}},
      {"launch pad, unknown pads keep the last", pads, {0, 8, 9, -1, 2, 2, 2}, 0,
       {LAUNCHPAD_1, LAUNCHPAD_9, LAUNCHPAD_9, LAUNCHPAD_9, LAUNCHPAD_3}},
      {"drum kit", drums, {0, 1, 2, 3, 4, 5, 6}, 0,
       {DRUM_BELL, DRUM_SNARE, DRUM_RACK_TOM, DRUM_RACK_TOM1, DRUM_KICK, DRUM_CRASH_RIGHT, DRUM_FLOOR_TOM, DRUM_BELL}},
      {"drum kit, pad 7 and unknown pads", drums, {7, 8, 4, 40, 0, 0, 0}, 0,
       {DRUM_CLOSED, DRUM_CLOSED, DRUM_KICK, DRUM_KICK}},
      {"leftover position", drums, {4, 1, 1, 1, 1, 1, 1}, 12, {DRUM_KICK, DRUM_SNARE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    am->launchPad = c.pattern;
    // In the last case a start of 12 must go back to step 0, which holds the kick. Taking 12 % 7 =
    // 5 would give the snare instead, so the pattern tells the two apart.
    am->temp = c.startTemp;
    for (std::size_t call = 0; call < c.heard.size(); ++call) {
      c.play(*am);
      // Without this check a missing effect could match an empty player, null against null.
      ASSERT_NE(Effect(c.heard[call]), nullptr);
      EXPECT_EQ(instrument().clip(), Effect(c.heard[call])) << "call " << call << ": expected " << SBSFX(c.heard[call]);
      EXPECT_TRUE(instrument().isPlaying());
    }
  }
}

// The second effect starts 0.03 seconds into the first, so the later comparison covers both
// sounding together. A player that cut off the first effect would differ from the reference mix.
TEST_F(AudioManagerTest, EffectsOverlapOnTheEffectsPlayerAtHalfVolume) {
  ReferenceMix expected(AudioManager::kEffectsVolume);
  am->PlaySFX(SFX::COIN);
  expected.OneShot(Effect(SFX::COIN));
  const auto a = Render(0.03);
  const auto b = expected.Render(0.03);
  am->PlaySFX(SFX::ACCEPT);
  expected.OneShot(Effect(SFX::ACCEPT));
  EXPECT_GT(Peak(a), 0.01);
  EXPECT_LT(MaxDifference(a, b), 1e-6);
  EXPECT_LT(MaxDifference(Render(0.5), expected.Render(0.5)), 1e-6);
}

TEST_F(AudioManagerTest, NothingIsHeardUntilTheScreensHaveLoaded) {
  am->SetLoadingDone(false);
  am->PlaySFX(SFX::ACCEPT);
  EXPECT_EQ(Peak(Render(0.3)), 0.0);
  am->SetLoadingDone(true);  // the earlier click is dropped, not held back
  // Rendered before the next click, so a sound held back during loading would be heard here.
  EXPECT_EQ(Peak(Render(0.3)), 0.0);
  am->PlaySFX(SFX::ACCEPT);
  EXPECT_GT(Peak(Render(0.3)), 0.01);
}

// One render after the loop covers the three values together, as a sound from any of them would
// raise the peak.
TEST_F(AudioManagerTest, ValuesWithoutAnEffectPlayNothing) {
  for (SFX sfx : {SFX::DEFAULT, static_cast<SFX>(58), static_cast<SFX>(-1)}) {
    EXPECT_EQ(SBSFX(sfx), "");
    am->PlaySFX(sfx);
  }
  EXPECT_EQ(Peak(Render(0.2)), 0.0);
}

// The stored value means "on", the opposite of the mute argument, so muting must store false. Both
// switches are set before the restart, so neither can pass by being written last.
TEST_F(AudioManagerTest, SwitchesAreStoredAndReadBackAfterARestart) {
  struct Case {
    const char* name;
    std::function<void(AudioManager&, bool)> mute;
    std::function<bool(const GameManager&)> stored;
  };
  const Case cases[] = {
      {"sound", [](AudioManager& m, bool mute) { m.MuteSound(mute); }, [](const GameManager& g) { return g.Sound(); }},
      {"music", [](AudioManager& m, bool mute) { m.MuteBGM(mute); }, [](const GameManager& g) { return g.BGM(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.mute(*am, true);
    EXPECT_FALSE(c.stored(*gm));
  }
  host.Restart();
  LaunchGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read before anything is switched in the new run, so the value can only have come from
    // storage.
    EXPECT_FALSE(c.stored(*gm));
    // The manager is fetched again because the game was launched anew after the restart.
    am = AudioManager::Instance();
    c.mute(*am, false);
    EXPECT_TRUE(c.stored(*gm));
  }
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesEffectsAtOnce) {
  am->PlaySFX(SFX::WIN);
  // Lets the effect begin, so the mute that follows has to cut a sound already under way.
  Render(0.05);
  am->MuteSound(true);  // the effect already sounding falls silent too
  EXPECT_EQ(Peak(Render(0.2)), 0.0);
  am->PlaySFX(SFX::COIN);
  EXPECT_EQ(Peak(Render(0.2)), 0.0);
  am->MuteSound(false);
  am->PlaySFX(SFX::COIN);
  EXPECT_GT(Peak(Render(0.2)), 0.01);
}

TEST_F(AudioManagerTest, TheMusicSwitchReachesTheMusicPlayersAndLeavesEffectsAlone) {
  // Records the calls in order, so a switch that was lost, repeated or turned round would show in
  // the list.
  struct MusicStandIn : NullMusic {
    std::vector<bool> muted;
    void MuteBGM(bool mute) override { muted.push_back(mute); }
  };
  MusicStandIn music;
  am->music = &music;
  const std::vector<bool>& musicMuted = music.muted;
  am->MuteBGM(true);
  am->MuteBGM(false);
  // Leaves the music muted for the check below, which shows that effects are still heard in that
  // state.
  am->MuteBGM(true);
  EXPECT_EQ(musicMuted, (std::vector<bool>{true, false, true}));
  am->PlaySFX(SFX::COIN);
  EXPECT_GT(Peak(Render(0.2)), 0.01);
}
