// The sequence mini-games: the exact row and its reset, the layers it opens, the drum pads'
// effects and metronome, the hand-over inside set 2, and the telephone.
#include "SequenceFixture.h"
#include "audio/Metronom.h"
#include "minigames/CorrectEffect.h"

namespace minigames_test {
namespace {

TEST_F(SequenceTest, AWrongHitClearsTheRowAndTheRightRowTurnsTheLabelsOneByOne) {
  LoadStudio();
  SequenceGame* melody = Start(2);
  ASSERT_NE(melody, nullptr);
  // A fixed row replaces the drawn one, so that the third number is known to differ from the first
  // two.
  melody->Init(std::vector<int32_t>{1, 1, 5, 5, 6, 6, 5});

  TapRow(*melody, {1, 1});
  EXPECT_EQ(Entered(*melody), "1100000");
  EXPECT_NEAR(Bar(), 2.0f / 7, 1e-6);
  Tap(*melody, 1);  // the third number is 5
  // The wrong hit itself is not counted, although 1 is also the row's first number: the count goes
  // back to 0, not to 1.
  EXPECT_EQ(melody->keyInputed, 0);
  EXPECT_EQ(Entered(*melody), "0000000");
  EXPECT_EQ(Bar(), 0);

  const std::vector<int32_t> row{1, 1, 5, 5, 6, 6, 5};
  for (size_t i = 0; i < row.size(); ++i) {
    Tap(*melody, row[i]);
    EXPECT_EQ(Entered(*melody), std::string(i + 1, '1') + std::string(row.size() - i - 1, '0')) << "after " << i + 1;
  }
  EXPECT_FALSE(melody->isPlayThis);
  EXPECT_EQ(manager()->miniGame, 11) << "the melody hands over to the pads";
}

// Each exact member: three right, one wrong (back to nothing), then the whole row wins or hands
// over, and the row that was drawn is the row on the labels.
TEST_F(SequenceTest, EveryExactMemberResetsOnAWrongHitAndEndsAsItsSetSays) {
  LoadStudio();
  // The same member ends differently by how it was reached: 11 started alone goes to the result,
  // but after 2 it hands over.
  const struct {
    int32_t id;
    int32_t next;  // the member played after it; 0: the result comes
  } cases[] = {{2, 11}, {11, 0}, {16, 0}, {19, 25}, {25, 0}};
  for (const auto& c : cases) {
    SequenceGame* game = Start(c.id);
    ASSERT_NE(game, nullptr) << c.id;
    const std::vector<int32_t> row = game->targetOrder;
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(Row(*game)[i], std::to_string(row[i])) << c.id;
    TapRow(*game, {row[0], row[1], row[2]});
    ASSERT_EQ(game->keyInputed, 3) << c.id;
    // Both 1 and 2 are keys of each of these members, so this picks one that is sure to be wrong:
    // 2 when the fourth number is 1, otherwise 1.
    const int32_t wrong = row[3] == 1 ? 2 : 1;
    Tap(*game, wrong);
    EXPECT_EQ(game->keyInputed, 0) << c.id;
    EXPECT_EQ(Entered(*game), "0000000") << c.id;
    TapRow(*game, row);
    EXPECT_FALSE(game->isPlayThis) << c.id;
    if (c.next) {
      EXPECT_EQ(manager()->miniGame, c.next) << c.id;
    } else {
      EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 2)) << c.id;
    }
    // Each case leaves through the studio and waits for the blocker to go, because a tap under it
    // would be swallowed and the next row would miss a number.
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// A press sounds the piece's own note or pad, right or wrong.
TEST_F(SequenceTest, EachPressSoundsItsPiece) {
  LoadStudio();
  const struct {
    int32_t id;
    int32_t key;
    SFX sound;
  } cases[] = {{2, 1, SFX::PIANO_DO},      {2, 5, SFX::PIANO_SOL},     {2, 8, SFX::PIANO_DO_OKT},
               {11, 2, SFX::DRUM_KICK},    {16, 1, SFX::DJEMBE_LEFT},  {16, 2, SFX::DJEMBE_RIGHT},
               {19, 1, SFX::CONGA_LEFT},   {19, 2, SFX::CONGA_RIGHT},  {25, 1, SFX::LAUNCHPAD_1},
               {25, 9, SFX::LAUNCHPAD_9}};
  int32_t started = 0;
  SequenceGame* game = nullptr;
  for (const auto& c : cases) {
    // Cases of one set stand next to each other, so a set is entered once and left only when the
    // id changes; 0 means that none has been started yet.
    if (c.id != started) {
      if (started) {
        ui()->StartTransition(0, 0);
        ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
      }
      game = Start(c.id);
      started = c.id;
    }
    // Clearing just before the tap drops whatever starting the set played, so the list has to hold
    // exactly one sound.
    sounds.played.clear();
    Tap(*game, c.key);
    EXPECT_EQ(sounds.played, std::vector<SFX>{c.sound}) << c.id << " key " << c.key;
  }
}

TEST_F(SequenceTest, ReleasesOpenLayersByTheLengthOfTheRowAndNothingAfterTheLast) {
  LoadStudio();
  SequenceGame* djembe = Start(16);  // on its own it wins
  const std::vector<int32_t> row = djembe->targetOrder;
  // The first two releases open 1 layer, the next two 2, the fifth 3 and the sixth none. The
  // seventh hit wins and is checked apart, for the 4.
  const int32_t expected[] = {1, 1, 2, 2, 3, 0, 0};  // 0: the release opens nothing
  for (size_t i = 0; i < row.size(); ++i) {
    Tap(*djembe, row[i]);
    const bool last = i + 1 == row.size();
    if (last) {
      EXPECT_EQ(music.layers, std::vector<int32_t>{4}) << "the win opens everything, the release adds nothing";
    } else if (expected[i]) {
      EXPECT_EQ(music.layers, std::vector<int32_t>{expected[i]}) << "after " << i + 1;
    } else {
      EXPECT_TRUE(music.layers.empty()) << "after " << i + 1;
    }
    // Emptied after each tap so that a check sees one tap only. Nothing empties it before the
    // first, so starting the set must open no layer.
    music.layers.clear();
  }
}

TEST_F(SequenceTest, EveryPadHitRightOrWrongShowsASmallEffectOverThatPad) {
  LoadStudio();
  SequenceGame* pads = Start(11);
  const int32_t first = pads->targetOrder[0];
  const int32_t wrong = first == 8 ? 7 : 8;
  // The wrong hit puts the row back to its start, so the same first pad is right once more on the
  // third tap.
  for (int32_t key : {first, wrong, first}) {
    // Keys count from 1 and anchors from 0, so pad 8 shows its effect at index 7.
    engine::Transform& anchor = *pads->vfxPosition[static_cast<size_t>(key - 1)];
    const size_t before = anchor.children().size();
    Tap(*pads, key);
    ASSERT_EQ(anchor.children().size(), before + 1) << "pad " << key;
    engine::Transform* effect = anchor.children().back();
    EXPECT_NE(effect->gameObject().GetComponent<CorrectEffect>(), nullptr);
    EXPECT_FLOAT_EQ(effect->localScale().x, 0.3f);
  }
}

TEST_F(SequenceTest, ThePadsKeepTheirMetronomeAloneAndStopItToHandOverInsideTheMelodySet) {
  LoadStudio();
  SequenceGame* pads = Start(11);
  RunFor(0.2);
  engine::AudioSource* click = pads->metronom->source.Get();
  ASSERT_TRUE(click->isPlaying());
  TapRow(*pads, pads->targetOrder);
  EXPECT_TRUE(click->isPlaying()) << "on its own the pads win with the click going";
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 2));
  ui()->StartTransition(0, 0);
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  EXPECT_FALSE(click->isPlaying()) << "nothing of the set is heard in the studio";

  SequenceGame* melody = Start(2);
  TapRow(*melody, melody->targetOrder);
  WaitForHandOver();
  // The pads are looked up again in the set now running; the earlier pointers belong to the round
  // played alone.
  pads = Member<SequenceGame>(11);
  RunFor(0.2);
  click = pads->metronom->source.Get();
  ASSERT_TRUE(click->isPlaying());
  TapRow(*pads, pads->targetOrder);
  // Inside set 2 the last hit stops the click and moves on to 16, whereas the pads played alone
  // left it going after their row was done.
  EXPECT_FALSE(click->isPlaying());
  EXPECT_EQ(manager()->miniGame, 16);
}

TEST_F(SequenceTest, TheHandDrumsPlayOneOfTheirLoopsUntilTheRowIsPlayed) {
  LoadStudio();
  for (int32_t id : {16, 19}) {
    SequenceGame* drums = Start(id);
    engine::AudioSource* loop = drums->music.Get();
    ASSERT_NE(loop, nullptr) << id;
    ASSERT_EQ(drums->clipMusic.size(), 2u) << id;
    EXPECT_TRUE(loop->isPlaying()) << id;
    EXPECT_NE(loop->clip(), nullptr) << id;
    EXPECT_TRUE(loop->clip() == drums->clipMusic[0] || loop->clip() == drums->clipMusic[1]) << id;
    TapRow(*drums, drums->targetOrder);
    EXPECT_FALSE(loop->isPlaying()) << id << ": done, the loop stops";
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

TEST_F(SequenceTest, APieceOfAMemberNotPlayedLeavesItsRowAlone) {
  LoadStudio();
  SequenceGame* melody = Start(2);
  auto* pads = Member<SequenceGame>(11);
  ASSERT_NE(pads, nullptr);
  pads->Init(std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7});
  pads->isPlayThis = false;  // as it is while the melody plays
  melody->Init(std::vector<int32_t>{1, 1, 5, 5, 6, 6, 5});
  // Called directly because the camera is on the melody. 1 is the first number of the pads' row,
  // so a press that counted would leave 1 here and not 0.
  pads->Press(*Piece(*pads, 1));
  pads->Release(*Piece(*pads, 1));
  EXPECT_EQ(pads->keyInputed, 0);
  EXPECT_EQ(Entered(*pads), "0000000");
  Tap(*melody, 1);
  EXPECT_EQ(melody->keyInputed, 1) << "the melody goes on";
}

TEST_F(SequenceTest, TapsDuringTheHandOverFromTheMelodyToThePadsAreSwallowed) {
  LoadStudio();
  SequenceGame* melody = Start(2);
  TapRow(*melody, melody->targetOrder);
  auto* pads = Member<SequenceGame>(11);
  // The right first pad is used, so that a tap getting through would be counted and not hidden by
  // a reset.
  const int32_t first = pads->targetOrder[0];
  RunFor(2.3);  // the camera is nearly there, the blocker still up
  ASSERT_TRUE(ui()->blocking());
  Tap(*pads, first);
  EXPECT_EQ(pads->keyInputed, 0);
  WaitForHandOver();
  EXPECT_EQ(Bar(), 0);
  Tap(*pads, first);
  EXPECT_EQ(pads->keyInputed, 1);
}

class Telephone : public SequenceTest {
 protected:
  PhoneGame* phone = nullptr;
  // The number ends in 0, so leaving out the last digit shows whether a missing digit is told from
  // a dialled 0.
  const std::vector<int32_t> number{3, 1, 4, 1, 5, 0, 2, 0};

  void Dial(const std::vector<int32_t>& digits, bool call) {
    for (int32_t d : digits) Tap(*phone, d);
    if (call) Tap(*phone, PhoneGame::kDialKey);
  }
  void SetUp() override {
    LoadStudio();
    phone = dynamic_cast<PhoneGame*>(Start(5));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use phone
    // without a check.
    ASSERT_NE(phone, nullptr);
    phone->Init(number);
  }
};

TEST_F(Telephone, OnlyTheWholeRightNumberGoesThrough) {
  const struct {
    const char* what;
    std::vector<int32_t> digits;
    int32_t entered;  // after the digits, before the call
    std::string marks;
  } cases[] = {
      {"a ninth digit starts a new number with it", {3, 1, 4, 1, 5, 0, 2, 0, 7}, 1, "10000000"},
      {"a short number fails, though the missing digit is 0", {3, 1, 4, 1, 5, 0, 2}, 7, "11111110"},
      {"one wrong digit fails", {3, 1, 4, 1, 6, 0, 2, 0}, 8, "11111111"},
  };
  // Unlike the exact members, the telephone judges nothing until the call key: a wrong digit is
  // marked like a right one. After eight digits a ninth clears the entry and becomes its first, so
  // 7 is marked although the number starts with 3.
  for (const auto& c : cases) {
    Dial(c.digits, false);
    EXPECT_EQ(phone->keyInputed, c.entered) << c.what;
    EXPECT_EQ(Entered(*phone), c.marks) << c.what;
    Tap(*phone, PhoneGame::kDialKey);
    EXPECT_EQ(phone->keyInputed, 0) << c.what;
    EXPECT_EQ(Entered(*phone), "00000000") << c.what;
    EXPECT_TRUE(phone->isPlayThis) << c.what;
  }
  host.log().Clear();
  Dial(number, true);
  // A number that goes through keeps its eight marks, where a failed call clears them.
  EXPECT_EQ(Entered(*phone), "11111111");
  EXPECT_FALSE(phone->isPlayThis);
  // Through the desk's hand-over, on to the boards.
  EXPECT_EQ(manager()->miniGame, 35);
}

TEST_F(Telephone, ProgressAndLayersFollowTheDigitsAndTheClicksAlternate) {
  const int32_t layers[] = {0, 1, 2, 2, 0, 3, 3, 3};  // 0: none opened by this digit
  // Emptied once, before the loop, so the list gathers the whole call: eight digits and the call
  // key make nine clicks, and the win sound is the tenth.
  sounds.played.clear();
  for (int32_t n = 1; n <= 8; ++n) {
    music.layers.clear();
    Tap(*phone, number[static_cast<size_t>(n - 1)]);
    // Each digit is an eighth of the bar: the third brings it to 0.375.
    EXPECT_FLOAT_EQ(Bar(), 0.125f * static_cast<float>(n)) << n;
    if (layers[n - 1]) EXPECT_EQ(music.layers, std::vector<int32_t>{layers[n - 1]}) << n;
    else EXPECT_TRUE(music.layers.empty()) << n;
  }
  Tap(*phone, PhoneGame::kDialKey);  // the call key clicks too, then the hand-over cheers
  ASSERT_EQ(sounds.played.size(), 10u);
  EXPECT_EQ(sounds.played.back(), SFX::WIN);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_TRUE(sounds.played[i] == SFX::DIAL1 || sounds.played[i] == SFX::DIAL2) << "click " << i;
    if (i > 0) {
      EXPECT_NE(sounds.played[i], sounds.played[i - 1]) << "click " << i;
    }
  }
}

}  // namespace
}  // namespace minigames_test
