// The framework through the whole game: starting sets, the hand-over, the win and its reward,
// and the faults it guards against (unplayable ids, leaving at the wrong moment, timed steps of
// a set that is no longer played).
#include <algorithm>
#include <climits>
#include <set>

#include "MiniGameFixture.h"
#include "RecordedRoles.h"
#include "economy/BigInteger.h"
#include "roles/IMusic.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGameHandOver.h"
#include "minigames/MiniGameTemplates.h"
#include "minigames/power/PowerMeterGame.h"
#include "minigames/power/PowerPiece.h"

namespace minigames_test {
namespace {

using Framework = MiniGameTest;

// Fills a power meter at once; it finishes on the next frame.
void Fill(PowerMeterGame* game) {
  ASSERT_NE(game, nullptr);
  game->UpdateTarget(game->targetPower);
}

TEST_F(Framework, PlayingIdAbove36DrawsACompleteSet) {
  LoadStudio();
  std::set<int32_t> drawn;
  for (int n = 0; n < 300; ++n) {
    manager()->PlayMiniGames(37);
    ASSERT_TRUE(manager()->currentMiniGame) << "draw " << n;
    drawn.insert(manager()->miniGame);
    EXPECT_EQ(manager()->currentMiniGame->games, manager()->miniGame);
  }
  // Every complete set, and only those (which sets are complete is the set check's business).
  const std::vector<int32_t> complete = manager()->CompleteIds();
  EXPECT_EQ(drawn, std::set<int32_t>(complete.begin(), complete.end()));
  EXPECT_GE(complete.size(), 24u);
}

TEST_F(Framework, AnIdThatCannotBePlayedBringsTheStudioBack) {
  LoadStudio();
  std::vector<int32_t> ids = {0, -4};
  for (int32_t id : Incomplete(2)) ids.push_back(id);
  for (int32_t id : ids) {
    host.log().Clear();
    gm()->PlayMiniGame(id);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::INGAME; }, 2)) << id;
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->transition->activeSelf(); }, 3)) << id;
    EXPECT_FALSE(manager()->currentMiniGame) << id;
    EXPECT_TRUE(gm()->idleGameEnvironment->activeSelf()) << id;
    EXPECT_FALSE(gm()->miniGameEnvironment->activeSelf()) << id;
    EXPECT_TRUE(host.log().Contains("back to the studio")) << id;
  }
}

TEST_F(Framework, TheSetsCameraIsTheMainCameraOnlyWhileTheSetIsShown) {
  LoadStudio();
  engine::Camera* studio = engine::Camera::main();
  B_MiniGame* set = Play(21);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(engine::Camera::main(), set->cam.Get());
  gameplay()->Home();
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU; }, 3));
  EXPECT_EQ(engine::Camera::main(), studio);
}

// During a hand-over the next mini-game is ready but out of reach; once the camera is there
// the bar starts from empty and input reaches it.
TEST_F(Framework, AHandOverStartsTheTargetBehindTheBlockerUntilTheCameraArrives) {
  LoadStudio();
  RecordedSounds sounds;
  manager()->Connect(nullptr, &ads, &sounds);
  B_MiniGame* set = Play(12);
  ASSERT_NE(set, nullptr);
  Fill(Member<PowerMeterGame>(12));
  host.Step(2, kFrame);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), SFX::WIN), 1) << "the hand-over cheers once";
  manager()->Connect(nullptr, &ads);  // the recorder ends with this case
  auto* djembes = Member<PowerMeterGame>(18);
  ASSERT_NE(djembes, nullptr);
  EXPECT_EQ(manager()->miniGame, 18);
  EXPECT_TRUE(djembes->isPlayThis) << "its Init has run";
  EXPECT_FALSE(Member(12)->isPlayThis);
  EXPECT_FLOAT_EQ(djembes->targetPower, 5);
  EXPECT_TRUE(ui()->blocking() && ui()->isTransition);

  // A tap on the djembe, where it will be, is swallowed.
  const auto view = set->handOver->nextMinigame.at(18);
  set->cam->transform().SetLocalPosition(view.camPos);
  set->cam->transform().SetLocalEulerAngles(view.camRot);
  const engine::Vec3 at = djembes->pieces[0]->transform().position();
  const engine::Vec3 screen = set->cam->WorldToScreenPoint(at);
  pointer.Tap({screen.x, screen.y});
  EXPECT_EQ(djembes->currentPower, 0);

  ASSERT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 3));
  EXPECT_EQ(set->cam->transform().localPosition(), view.camPos);
  RunFor(0.5);
  EXPECT_LT(gameplay()->progress->value(), 0.01f);
  pointer.Tap({screen.x, screen.y});
  EXPECT_GT(djembes->currentPower, 0) << "reachable once the camera is there";
}

TEST_F(Framework, TheRewardIsFixedOneSecondAfterTheWin) {
  LoadStudio({0, 1, 2});
  Play(21);
  gm()->SetTempExp(0);
  Fill(Member<PowerMeterGame>(21));
  host.Step(2, kFrame);
  EXPECT_FALSE(manager()->isGameplay);
  RunFor(0.8);
  EXPECT_EQ(ui()->currState, UISTATE::INGAME);
  EXPECT_EQ(gm()->TempExp(), 0);
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 0.5));
  EXPECT_EQ(gm()->TempMoney(), BigInteger::FromFloat(gm()->IncreaseMoneyPerSec()) * BigInteger(30));
  EXPECT_GT(gm()->TempMoney(), BigInteger(0));
  EXPECT_GE(gm()->TempExp(), 90);
  EXPECT_LE(gm()->TempExp(), 179);
}

TEST_F(Framework, TheRewardStaysExactWhereThirtySecondsOfIncomeOverflow32Bits) {
  LoadStudio({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, [](UserData& r) {
    for (int32_t room = 0; room < 10; ++room) SetRoom(r, room, 30);
    r.level = 100000;
  });
  ASSERT_GT(gm()->IncreaseMoneyPerSec(), 71.6e6f) << "the studio must earn enough for the case";
  Play(21);
  Fill(Member<PowerMeterGame>(21));
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 2));
  EXPECT_EQ(gm()->TempMoney(), BigInteger::FromFloat(gm()->IncreaseMoneyPerSec()) * BigInteger(30));
  EXPECT_GT(gm()->TempMoney(), BigInteger(INT32_MAX));
}

// The win opens every layer of the song, unless the mini-game ends without win music.
TEST_F(Framework, TheWinRaisesTheSongsLayersWhenItHasWinMusic) {
  struct CountingMusic final : public IMusic {
    std::vector<int32_t> instruments;
    engine::Routine Init() override { co_return; }
    void PlayNextSong(bool, bool, bool) override {}
    void StopPlaying() override {}
    void StopSongLabPlayer() override {}
    void MuteBGM(bool) override {}
    void PlayInstrument(int32_t count) override { instruments.push_back(count); }
    Clips CurrentClips() const override { return {}; }
  } music;
  LoadStudio();
  manager()->Connect(&music, &ads);
  Play(21);
  Fill(Member<PowerMeterGame>(21));
  host.Step(2, kFrame);
  EXPECT_EQ(music.instruments, (std::vector<int32_t>{4}));
  manager()->Win(false);
  EXPECT_EQ(music.instruments.size(), 1u);
  manager()->Connect(nullptr, &ads);
}

TEST_F(Framework, TwoWinsGiveOneResult) {
  LoadStudio();
  Play(21);
  manager()->Win(true);
  RunFor(0.5);
  manager()->Win(true);
  RunFor(2.5);
  EXPECT_EQ(ui()->currState, UISTATE::RESULT);
  EXPECT_EQ(ui()->minigameCount, 1);
  EXPECT_EQ(Events("FinishGame"), 1);
}

TEST_F(Framework, TheResultNamesTheLastMiniGameOfTheChain) {
  LoadStudio();
  Play(12);
  for (int32_t id : {12, 18, 21}) {
    ASSERT_TRUE(RunUntil([&] { return manager()->miniGame == id && !ui()->blocking(); }, 4)) << id;
    Fill(Member<PowerMeterGame>(id));
  }
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3));
  EXPECT_EQ(Events("FinishGame", "minigame_id", "21"), 1);
}

// From the win on, home does nothing: the result opens over the set, never over the studio.
TEST_F(Framework, HomeAfterTheWinIsIgnoredAndAWinAfterLeavingOpensNoResult) {
  LoadStudio();
  Play(21);
  Fill(Member<PowerMeterGame>(21));
  host.Step(2, kFrame);
  gameplay()->Home();
  bool menuSeen = false;
  ASSERT_TRUE(RunUntil([&] {
    menuSeen = menuSeen || ui()->currState == UISTATE::MENU;
    return ui()->currState == UISTATE::RESULT;
  }, 3));
  EXPECT_FALSE(menuSeen);

  ui()->StartTransition(0, 0);
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  Play(21);
  gameplay()->Home();
  manager()->Win(true);
  RunFor(3);
  EXPECT_EQ(ui()->currState, UISTATE::MENU);
  EXPECT_EQ(ui()->minigameCount, 0);
}

// Home pressed while a hand-over is under way (the blocker keeps a tap away, so it is pressed
// directly): the hand-over's timed steps find their set left and do nothing.
TEST_F(Framework, TheTimedStepsOfALeftSetDoNothing) {
  LoadStudio();
  Play(12);
  Fill(Member<PowerMeterGame>(12));
  host.Step(2, kFrame);
  ASSERT_EQ(manager()->miniGame, 18);
  gameplay()->Home();
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU; }, 2));
  gameplay()->progressTargetValue = 0.7f;
  gameplay()->obj->SetText("left");
  RunFor(3);
  EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 0.7f);
  EXPECT_EQ(gameplay()->obj->text, "left");
  EXPECT_FALSE(ui()->blocking());
}

// 31 draws its way on: towards 36, which this build lacks, the set ends with a win rather than
// leaving the player before a mini-game that nothing started.
TEST_F(Framework, AHandOverToAMemberTheSetLacksEndsTheSetWithAWin) {
  LoadStudio();
  B_MiniGame* set = Play(31);
  ASSERT_NE(set, nullptr);
  set->members.erase(36);  // as a set built without its band would be
  host.log().Clear();
  set->handOver->NextGame(31, 1);
  EXPECT_TRUE(host.log().Contains("has no target"));
  EXPECT_FALSE(ui()->blocking());
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 2));
}

// With every family built, every template can be played to its end, and start-up says so.
TEST_F(Framework, EverySetIsCompleteAndTheStartUpCheckSaysSo) {
  LoadStudio();
  EXPECT_EQ(manager()->CompleteIds().size(), static_cast<size_t>(TOTAL_MINI_GAMES));
  std::string all;
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id) {
    if (id > 1) all += ' ';
    all += std::to_string(id);
  }
  EXPECT_TRUE(host.log().Contains("complete sets: " + all));
}

TEST_F(Framework, TheCorrectEffectRemovesItself) {
  LoadStudio();
  B_MiniGame* set = Play(21);
  engine::GameObject* vfx = gm()->SpawnVfxCorrect(&set->transform(), {0, 3, 0}, {1, 1, 1});
  ASSERT_NE(vfx, nullptr);
  engine::Ref<engine::GameObject> ref(vfx);
  EXPECT_EQ(vfx->transform().localPosition(), (engine::Vec3{0, 3, 0}));
  RunFor(1.0);
  EXPECT_TRUE(ref);
  RunFor(1.0);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace minigames_test
