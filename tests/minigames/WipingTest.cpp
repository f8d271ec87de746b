// The wiping mini-games: each member's bands fed straight to the mechanism, then the surface
// painted for real through the pointer: the start, the pause behind a hand-over's blocker, one
// win, the record's picture, the loop only while rubbing, and a hover that rubs nothing.
#include <algorithm>

#include "SequenceFixture.h"
#include "minigames/wiping/WipingGame.h"
#include "minigames/wiping/WipingHitPoint.h"
#include "engine/render/PaintMask.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"

namespace minigames_test {
namespace {

class Wiping : public MiniGameTest {
 protected:
  void LoadStudio() {
    MiniGameTest::LoadStudio();
    manager()->Connect(&music, &ads, &sounds);
  }
  // Sets 24 and 9 are complete; 4 too, and it starts with 4 itself.
  WipingGame* Start(int32_t id) {
    EXPECT_TRUE(manager()->IsComplete(id)) << id;
    Play(id);
    EXPECT_TRUE(RunUntil([&] { return !ui()->transition->activeInHierarchy(); }, 3));
    return Member<WipingGame>(id);
  }
  engine::Vec2 Aim(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A point on the surface's top face, u and v in 0..1.
  engine::Vec3 OnSurface(WipingGame& game, float u, float v) {
    const engine::Transform& t = game.counterPaint->transform();
    return t.TransformPoint({u - 0.5f, 0.5f, v - 0.5f});
  }
  // Back-and-forth strokes over the surface, row by row, with the pointer driver.
  void Rub(WipingGame& game, int rows, double secondsPerStroke = 0.2) {
    for (int r = 0; r < rows; ++r) {
      const float v = (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
      engine::Vec2 a = Aim(OnSurface(game, 0.0f, v)), b = Aim(OnSurface(game, 1.0f, v));
      if (r % 2) std::swap(a, b);
      pointer.Drag({a, b}, secondsPerStroke);
    }
  }
  engine::Input& in() { return host.engine().Get<engine::ui::UiSystem>()->input(); }
  // The pointer moved from a to b over `frames` frames, held or not.
  void Move(engine::Vec2 a, engine::Vec2 b, int frames) {
    for (int i = 1; i <= frames; ++i) {
      in().PointerMove(0, engine::Lerp(a, b, static_cast<float>(i) / static_cast<float>(frames)));
      host.Step(1, kFrame);
    }
  }

  RecordedMusic music;
  RecordedSounds sounds;
};

// One row per member: a count in each band and what it shows. -1: the bar keeps what it had.
struct BandCase {
  int64_t count;
  float progress;
  int32_t layers;  // 0: none opened
};

TEST_F(Wiping, EachBandGivesItsProgressAndLayerAndTheQuietBandsKeepThePreviousValue) {
  const std::map<int32_t, std::vector<BandCase>> table = {
      {24, {{65536, 0, 0}, {40000, 0, 0}, {39999, 0.25f, 1}, {30000, 0.25f, 1}, {29999, 0.5f, 2},
            {20000, 0.5f, 2}, {19999, 0.75f, 3}, {14000, 0.75f, 3}}},
      {4, {{65536, 0, 0}, {50480, 0, 0}, {50479, 0.25f, 1}, {44479, 0.5f, 2}, {27007, 0.75f, 3},
           {12288, 0.75f, 3}, {12287, -1, 0}, {200, -1, 0}}},
      {9, {{262144, 0, 0}, {262143, 0.25f, 1}, {240000, 0.25f, 1}, {239999, 0.5f, 2}, {199999, 0.7f, 3},
           {180000, 0.7f, 3}, {179999, -1, 0}, {161000, -1, 0}}},
  };
  LoadStudio();
  for (const auto& [id, cases] : table) {
    WipingGame* game = Start(id);
    ASSERT_NE(game, nullptr) << id;
    float shown = 0;
    for (const BandCase& c : cases) {
      music.layers.clear();
      game->Step(c.count);
      if (c.progress >= 0) shown = c.progress;
      EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, shown) << id << " at " << c.count;
      if (c.layers) EXPECT_EQ(music.layers, std::vector<int32_t>{c.layers}) << id << " at " << c.count;
      else EXPECT_TRUE(music.layers.empty()) << id << " at " << c.count;
      EXPECT_TRUE(game->isPlayThis) << id << " at " << c.count << ": not finished yet";
    }
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

TEST_F(Wiping, ACountFromTheTopBandToBelowTheFinishFinishesAtOnce) {
  const std::pair<int32_t, int64_t> jumps[] = {{24, 13999}, {4, 199}, {9, 160999}};
  LoadStudio();
  for (auto [id, finish] : jumps) {
    WipingGame* game = Start(id);
    ASSERT_NE(game, nullptr);
    game->Step(game->member->texelCount());
    game->Step(finish);
    EXPECT_FALSE(game->isPlayThis) << id;
    EXPECT_EQ(game->finishes, 1) << id;
    EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 1) << id;
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

TEST_F(Wiping, EverySurfaceStartsUntouchedAndOneThatWouldNotIsNotOffered) {
  for (const WipingMember& m : WipingMembers()) {
    EXPECT_TRUE(m.StartsUntouched()) << m.id;
    EXPECT_EQ(m.BandFor(m.startCount()).kind, WipingBandKind::Untouched) << m.id;
  }
  WipingMember small = *FindWipingMember(9);
  small.maskWidth = small.maskHeight = 256;  // 65,536 texels: already below 9's finish
  EXPECT_FALSE(small.StartsUntouched());
  const std::vector<WipingMember> playable = PlayableWipingMembers({small, *FindWipingMember(24)});
  ASSERT_EQ(playable.size(), 1u);
  EXPECT_EQ(playable.front().id, 24);
}

TEST_F(Wiping, BeforeTheFirstStrokeTheBarStaysAtZeroAndNoLayerComesIn) {
  LoadStudio();
  for (int32_t id : {24, 9}) {
    WipingGame* game = Start(id);
    ASSERT_NE(game, nullptr);
    music.layers.clear();
    RunFor(1);
    EXPECT_TRUE(game->isPlay) << id;
    EXPECT_EQ(game->counter, game->member->startCount()) << id;
    EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 0) << id;
    EXPECT_TRUE(music.layers.empty()) << id;
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// 9 used to call the win on every frame after it finished, restarting the one-second win
// routine each time: the result never opened and the finishing sound repeated.
TEST_F(Wiping, NineWinsOnceWithOneResultAndOneFinishingSound) {
  LoadStudio();
  WipingGame* game = Start(9);
  ASSERT_NE(game, nullptr);
  Rub(*game, 8);
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3)) << "count " << game->counter;
  RunFor(2);
  EXPECT_EQ(game->finishes, 1);
  EXPECT_FALSE(game->isPlayThis);
  EXPECT_FALSE(manager()->isGameplay);
  EXPECT_EQ(manager()->miniGame, 9);
  EXPECT_LE(game->counter, 160999);
  EXPECT_GT(game->counter, 0) << "finished while some of it was still dirty";
}

TEST_F(Wiping, FourAndNineIgnoreTheSurfaceWhileAHandOverBlockerIsUp) {
  LoadStudio();
  WipingGame* record = Start(24);
  ASSERT_NE(record, nullptr);
  record->Step(0);  // finished: 24 hands over to 4
  WipingGame* desk = Member<WipingGame>(4);
  ASSERT_NE(desk, nullptr);
  ASSERT_TRUE(desk->isPlayThis);
  ASSERT_TRUE(ui()->isTransition);
  desk->counterPaint->mask()->Paint({0.5f, 0.5f}, 80);  // about 45,000 left: its first band
  RunFor(0.5);
  EXPECT_EQ(desk->counter, 0) << "nothing read behind the blocker";
  EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 1) << "24's finish still shows";
  ASSERT_TRUE(RunUntil([&] { return !ui()->isTransition; }, 4));
  host.Step(1, kFrame);
  EXPECT_EQ(desk->counter, desk->counterPaint->DirtyCount());
  EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 0.25f);

  desk->Step(0);  // 4 hands over to 9
  WipingGame* screen = Member<WipingGame>(9);
  ASSERT_TRUE(screen && screen->isPlayThis && ui()->isTransition);
  RunFor(0.5);
  EXPECT_EQ(screen->counter, 0);
  ASSERT_TRUE(RunUntil([&] { return !ui()->isTransition; }, 4));
  host.Step(1, kFrame);
  EXPECT_EQ(screen->counter, 262144);
}

TEST_F(Wiping, TheRecordShowsOneOfItsPicturesAndTheLoopPlaysOnlyWhileRubbingWithMusicOn) {
  LoadStudio();
  WipingGame* game = Start(24);
  ASSERT_NE(game, nullptr);
  ASSERT_GE(game->picture, 0);
  ASSERT_LT(game->picture, static_cast<int32_t>(game->member->pictures.size()));
  EXPECT_EQ(game->discRenderer->color(), game->member->pictures[static_cast<size_t>(game->picture)]);
  engine::AudioSource* loop = game->audioSource.Get();
  RunFor(0.2);
  EXPECT_FALSE(loop->isPlaying()) << "no finger on the record";

  const engine::Vec2 a = Aim(OnSurface(*game, 0.2f, 0.3f)), b = Aim(OnSurface(*game, 0.8f, 0.3f));
  in().PointerDown(0, a);
  host.Step(1, kFrame);
  Move(a, b, 18);
  EXPECT_TRUE(game->isSwipe);
  EXPECT_TRUE(loop->isPlaying());
  in().PointerUp(0, b);
  host.Step(2, kFrame);
  EXPECT_FALSE(loop->isPlaying()) << "the finger lifted";

  gm()->SetBGM(false);
  in().PointerDown(0, a);
  host.Step(1, kFrame);
  Move(a, b, 18);
  EXPECT_TRUE(game->isSwipe);
  EXPECT_FALSE(loop->isPlaying()) << "music off";
  in().PointerUp(0, b);
}

// The record is round: the corners of the square it lies in start clean, so the count is the
// disc's, and a finger rubbing a corner neither paints nor plays the loop; over the disc it does.
TEST_F(Wiping, TheRecordCountsAndTakesRubbingOnlyOnItsDisc) {
  LoadStudio();
  WipingGame* game = Start(24);
  ASSERT_NE(game, nullptr);
  const WipingMember& m = *game->member;
  const engine::PaintMask& mask = *game->counterPaint->mask();
  const double disc = 3.14159265 * WipingMember::kRoundRadius * WipingMember::kRoundRadius;
  EXPECT_NEAR(static_cast<double>(m.startCount()) / static_cast<double>(m.texelCount()), disc, 0.01);
  EXPECT_EQ(game->counterPaint->DirtyCount(), m.startCount());
  EXPECT_TRUE(mask.IsClean(0, 0) && mask.IsClean(m.maskWidth - 1, m.maskHeight - 1)) << "the corners count for nothing";
  EXPECT_FALSE(mask.IsClean(m.maskWidth / 2, 4)) << "the disc reaches almost to the square's sides";

  const int64_t before = game->counterPaint->DirtyCount();
  const engine::Vec2 a = Aim(OnSurface(*game, 0.02f, 0.03f)), b = Aim(OnSurface(*game, 0.08f, 0.03f));
  in().PointerDown(0, a);
  host.Step(1, kFrame);
  Move(a, b, 12);
  EXPECT_FALSE(game->isSwipe);
  EXPECT_FALSE(game->audioSource->isPlaying());
  in().PointerUp(0, b);
  host.Step(2, kFrame);
  EXPECT_EQ(game->counterPaint->DirtyCount(), before);
  pointer.Drag({Aim(OnSurface(*game, 0.3f, 0.5f)), Aim(OnSurface(*game, 0.7f, 0.5f))}, 0.3);
  EXPECT_LT(game->counterPaint->DirtyCount(), before) << "on the disc it paints";
}

// A mouse passing over the surface used to count as rubbing.
TEST_F(Wiping, AHoverNeitherPaintsNorPlaysTheLoop) {
  LoadStudio();
  WipingGame* game = Start(24);
  ASSERT_NE(game, nullptr);
  const int64_t before = game->counterPaint->DirtyCount();
  Move(Aim(OnSurface(*game, 0.1f, 0.5f)), Aim(OnSurface(*game, 0.9f, 0.5f)), 30);
  EXPECT_FALSE(game->isSwipe);
  EXPECT_FALSE(game->audioSource->isPlaying());
  EXPECT_EQ(game->counterPaint->DirtyCount(), before);
  pointer.Drag({Aim(OnSurface(*game, 0.1f, 0.5f)), Aim(OnSurface(*game, 0.9f, 0.5f))}, 0.3);
  EXPECT_LT(game->counterPaint->DirtyCount(), before) << "held, it paints";
}

// A bot with the pointer driver alone: it strokes back and forth across whichever surface is
// active, row by row, waits out each hand-over, and stops after a bounded number of strokes.
TEST_F(Wiping, ABotRubsItsWayThroughEachChainToTheResult) {
  const std::pair<int32_t, std::vector<int32_t>> chains[] = {{24, {24, 4, 9}}, {9, {9}}};
  LoadStudio();
  for (const auto& [set, chain] : chains) {
    Start(set);
    std::vector<int32_t> played;
    int strokes = 0;
    while (ui()->currState == UISTATE::INGAME && strokes < 120) {
      if (ui()->blocking()) {
        host.Step(1, kFrame);
        continue;
      }
      WipingGame* game = Member<WipingGame>(manager()->miniGame);
      ASSERT_NE(game, nullptr) << manager()->miniGame;
      if (played.empty() || played.back() != game->id) played.push_back(game->id);
      const int rows = 10;
      const float v = (static_cast<float>(strokes % rows) + 0.5f) / rows;
      engine::Vec2 a = Aim(OnSurface(*game, -0.05f, v)), b = Aim(OnSurface(*game, 1.05f, v));
      if (strokes % 2) std::swap(a, b);
      pointer.Drag({a, b}, 0.15);
      ++strokes;
      if (!game->isPlayThis) RunFor(1.2);  // the win routine, or the camera setting off
    }
    EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3)) << set << " after " << strokes;
    EXPECT_EQ(played, chain) << set;
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

}  // namespace
}  // namespace minigames_test
