// The fader desks: 1's faders set one after another into their windows, opening the song's
// layers, and the playlist's mute given back when the set is put away; 13's points and its exact
// sum.
#include <algorithm>
#include <set>

#include "FaderFixture.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "minigames/faders/FaderBoard.h"
#include "screens/UICurrentSong.h"

namespace minigames_test {
namespace {

// Marks set by the test rather than drawn, so every window is known.
constexpr float kMarks[] = {-0.3f, -0.5f, -0.7f, -0.2f, -0.9f};

class Mixing : public FaderTest {
 protected:
  MixingGame* StartWithMarks() {
    auto* game = Start<MixingGame>(1);
    if (!game) return nullptr;
    for (size_t i = 0; i < game->sliders.size(); ++i) game->sliders[i]->target = kMarks[i];
    return game;
  }
  static bool Movable(const Fader& f) { return f.col && f.col->enabled(); }
  float Cutoff(MixingGame& game, int layer) { return game.lowPass[static_cast<size_t>(layer)]->cutoffFrequency(); }

  // Plays 1 to its hand-over and 23 to its win, without a finger.
  void WinMixingAndDecks(MixingGame& game) {
    for (auto& f : game.sliders) {
      f->SetZ(f->target - 0.05f);
      host.Step(1, kFrame);
      game.Released(*f);
    }
    ASSERT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 6));
    auto* decks = Member<TurntableGame>(23);
    ASSERT_NE(decks, nullptr);
    for (auto& record : decks->disc) record->transform().SetLocalEulerAngles({0, static_cast<float>(record->target) - 2, 0});
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 4));
  }
};

TEST_F(Mixing, AFaderLetGoOutsideItsWindowStaysMovableAndEachOneOnItsMarkOpensItsLayer) {
  LoadStudio();
  MixingGame* game = StartWithMarks();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->sliders.size(), 5u);
  auto& f = game->sliders;
  for (int layer = 0; layer < MixingGame::kLayers; ++layer) EXPECT_EQ(Cutoff(*game, layer), 0) << "silent at the start";

  DragFader(*f[0], -0.45f);
  RunFor(0.1);
  EXPECT_NEAR(f[0]->z(), -0.45f, 0.02f) << "the knob follows the finger";
  EXPECT_FALSE(f[0]->isCorrect);
  EXPECT_TRUE(Movable(*f[0])) << "let go outside its window, it can be moved again";
  EXPECT_FALSE(Movable(*f[1])) << "and the next one stays locked";

  DragFader(*f[1], -0.55f);
  EXPECT_EQ(f[1]->z(), 0) << "a locked fader does not move";

  for (int i = 0; i < 5; ++i) {
    DragFader(*f[static_cast<size_t>(i)], kMarks[i] - 0.05f);
    host.Step(1, kFrame);
    if (i < 4) {
      EXPECT_TRUE(f[static_cast<size_t>(i)]->isCorrect) << i;
      EXPECT_FALSE(Movable(*f[static_cast<size_t>(i)])) << i << " locks";
      EXPECT_TRUE(Movable(*f[static_cast<size_t>(i) + 1])) << i << " frees the next";
      EXPECT_NEAR(Bar(), 0.2f * static_cast<float>(i + 1), 1e-5f) << i;
      for (int layer = 0; layer <= i; ++layer)
        EXPECT_FLOAT_EQ(Cutoff(*game, layer), MixingGame::kOpenCutoff) << "fader " << i << " layer " << layer;
    }
  }
  EXPECT_FALSE(game->isPlayThis) << "five on their marks finish the desk";
  EXPECT_EQ(Bar(), 1);
  EXPECT_EQ(manager()->miniGame, 23) << "the decks follow";
}

// The window of a mark below zero is (mark - 0.1, mark]; of a mark at or above zero
// [mark, mark + 0.1). Nothing is let go here, so nothing locks.
TEST_F(Mixing, TheWindowIncludesTheMarkAndExcludesTheFarEdge) {
  struct Case { float mark, z; bool in; } cases[] = {
      {-0.5f, -0.5f - MixingGame::kWindow, false}, {-0.5f, -0.59f, true}, {-0.5f, -0.5f, true}, {-0.5f, -0.49f, false},
      {-0.1f, 0, false},                           {-1, -1, true},        {0.05f, 0.05f, true},  {0.05f, 0.0f, false},
  };
  LoadStudio();
  MixingGame* game = StartWithMarks();
  ASSERT_NE(game, nullptr);
  Fader& f = *game->sliders[0];
  f.min = 1;  // room above the start for the marks at or above zero
  for (const Case& c : cases) {
    f.target = c.mark;
    f.SetZ(c.z);
    host.Step(1, kFrame);
    EXPECT_EQ(f.isCorrect, c.in) << "mark " << c.mark << " z " << c.z;
    EXPECT_EQ(f.mesh->material.color, c.in ? game->correctMaterial : game->wrongMaterial);
  }
}

// The playlist is muted while the desk plays its own copies of the layers, and gets back the
// mute the music switch and the current-song panel have when the set ends either way.
TEST_F(Mixing, ThePlaylistGetsItsMuteBackWhenTheSetEnds) {
  struct Case { const char* name; bool musicOn, panelPlays, viaResult; bool muted; } cases[] = {
      {"home, music on", true, true, false, false},
      {"home, music off", false, true, false, true},
      {"home, song paused on the panel", true, false, false, true},
      {"result closed, music on", true, true, true, false},
  };
  LoadStudio();
  for (const Case& c : cases) {
    gm()->SetBGM(c.musicOn);
    ui()->uiCurrentSong->isPlay = c.panelPlays;
    music.mutes.clear();
    MixingGame* game = StartWithMarks();
    ASSERT_NE(game, nullptr) << c.name;
    EXPECT_TRUE(music.muted()) << c.name << ": muted while the desk plays";
    if (c.viaResult) {
      WinMixingAndDecks(*game);
      EXPECT_TRUE(music.muted()) << c.name << ": still muted on the result";
      result()->Continue();
      ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::INGAME || ui()->currState == UISTATE::MENU; }, 4));
      if (ui()->currState == UISTATE::INGAME) BackHome();
      ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4));
    } else {
      BackHome();
    }
    EXPECT_EQ(music.muted(), c.muted) << c.name;
  }
  ui()->uiCurrentSong->isPlay = true;
}

TEST(PointsTable, TwoPointsForEveryTenthDownAndTwentyAtTheBottom) {
  struct Case { float z; int32_t previous, points; } cases[] = {
      {0, 6, 0},       {-0.05f, 0, 0}, {-0.1f, 0, 2},  {-0.15f, 0, 2},  {-0.2f, 0, 4},
      {-0.5f, 0, 10},  {-0.9f, 0, 18}, {-0.95f, 0, 18}, {-1, 0, 20},    {-1.2f, 0, 20},
      {0.05f, 6, 6},  // above the start the last value holds
  };
  for (const Case& c : cases) EXPECT_EQ(PointsGame::Points(c.z, c.previous), c.points) << "z " << c.z;
}

class Points : public FaderTest {};

// Both fader boards, body, rails, marks and knobs at either end of their travel, stand inside
// the window with a margin, on a phone held upright and on a wide window.
class FaderBoardFits : public FaderTest {
 protected:
  // The window pixels of every corner of the shown boxes at and under `part`.
  std::vector<engine::Vec2> Corners(const engine::GameObject& part) {
    std::vector<engine::Vec2> corners;
    for (const engine::MeshRenderer* r : part.GetComponentsInChildren<engine::MeshRenderer>(false))
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
          for (float z : {-0.5f, 0.5f}) corners.push_back(OnScreen(r->transform().TransformPoint({x, y, z})));
    return corners;
  }
};

TEST_F(FaderBoardFits, EveryFaderAndItsMarkStayInsideTheWindow) {
  constexpr float kMargin = 16;
  const engine::Vec2 sizes[] = {{450, 800}, {800, 600}};
  LoadStudio();
  // A window size for the camera to see through, as a real window gives it.
  auto* window = host.engine().AddSystem(std::make_unique<engine::NullPlatform>());
  for (engine::Vec2 size : sizes) {
    window->SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    host.engine().Get<engine::ui::UiSystem>()->input().SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int32_t id : {1, 13}) {
      SCOPED_TRACE(::testing::Message() << id << " at " << size.x << " x " << size.y);
      auto* board = Start<FaderBoard>(id);
      ASSERT_NE(board, nullptr);
      engine::GameObject& station = board->gameObject();
      for (float end : {0.0f, -1.0f}) {
        std::vector<engine::Vec2> corners = Corners(station.transform().Find("Body")->gameObject());
        for (auto& f : board->sliders) {
          f->SetZ(end);
          f->ShowHand(true);
          const std::vector<engine::Vec2> rail = Corners(f->transform().parent()->gameObject());
          corners.insert(corners.end(), rail.begin(), rail.end());
        }
        engine::Vec2 low = corners.front(), high = corners.front();
        for (engine::Vec2 p : corners) {
          low = {std::min(low.x, p.x), std::min(low.y, p.y)};
          high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        EXPECT_GE(low.x, kMargin) << "at travel " << end;
        EXPECT_LE(high.x, size.x - kMargin) << "at travel " << end;
        EXPECT_GE(low.y, kMargin) << "at travel " << end;
        EXPECT_LE(high.y, size.y - kMargin) << "at travel " << end;
      }
      // 13's sum stands between the gameplay header and the board, clear of both.
      if (auto* points = dynamic_cast<PointsGame*>(board)) {
        host.Step(1, kFrame);
        const engine::Rect sum = points->labelPoin->transform().parent()->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
        const engine::Rect header = gameplay()->transform().Find("Header")->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
        float boardTop = size.y;
        for (engine::Vec2 p : Corners(station.transform().Find("Body")->gameObject())) boardTop = std::min(boardTop, p.y);
        EXPECT_GE(sum.y, header.y + header.height + 4) << "below the header";
        EXPECT_LE(sum.y + sum.height, boardTop - 4) << "above the board";
        EXPECT_GE(sum.x, kMargin);
        EXPECT_LE(sum.x + sum.width, size.x - kMargin);
      }
      BackHome();
    }
  }
}

TEST_F(Points, OnlyAnExactSumCompletesSoAnOvershootNeedsAFaderMovedBack) {
  LoadStudio();
  auto* game = Start<PointsGame>(13);
  ASSERT_NE(game, nullptr);
  std::set<int32_t> drawn;
  for (int i = 0; i < 40; ++i) {
    game->Init({});
    drawn.insert(game->targetPoin);
  }
  EXPECT_EQ(drawn, (std::set<int32_t>{60, 70, 80, 90, 100}));
  game->targetPoin = 80;
  host.Step(1, kFrame);
  EXPECT_EQ(game->labelPoin->text, "0/80");

  // 16 points each is 80; the last fader jumps one step too far first (a slide would pass
  // through the exact sum on its way).
  for (size_t i = 0; i < 4; ++i) DragFader(*game->sliders[i], -0.85f);
  JumpFader(*game->sliders[4], -0.95f);
  host.Step(1, kFrame);
  EXPECT_EQ(game->currentPoint, 82);
  EXPECT_EQ(game->labelPoin->text, "82/80");
  EXPECT_TRUE(game->isPlayThis) << "over the target is not done";
  EXPECT_NEAR(Bar(), 82.0f / 80, 1e-5f);

  JumpFader(*game->sliders[4], -0.85f);
  EXPECT_EQ(game->currentPoint, 80);
  EXPECT_FALSE(game->isPlayThis) << "moved back onto the sum, it is done";
}

}  // namespace
}  // namespace minigames_test
