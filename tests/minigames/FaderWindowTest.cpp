// The fader family in a real window (the suite runs this under a virtual display): the mixing
// desk with a fader on its mark and one let go off it, the points faders part way to their sum,
// a tuning peg held half-turned, both deck bars moving, and the two fader boards again in a
// wide window. Each picture must show something; they stay in the build folder as artefacts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MiniGameWindow.h"
#include "minigames/UIGameplay.h"
#include "minigames/faders/Fader.h"
#include "minigames/faders/FaderBoard.h"
#include "minigames/faders/MixingGame.h"
#include "minigames/faders/PointsGame.h"
#include "minigames/faders/Record.h"
#include "minigames/faders/TuningGame.h"
#include "minigames/faders/TuningPeg.h"
#include "minigames/faders/TurntableGame.h"

namespace {

using minigames_test::MiniGameWindowBase;

class FaderWindow : public MiniGameWindowBase {
 public:
  // A finger takes the knob and lets go where the fader shows at `z`.
  void Slide(const Fader& f, float z) {
    Stroke(At(f.transform()), At(f.transform().parent()->TransformPoint({0, Fader::kHeight, z})), 10, true);
    Step(1);
  }
  void Press(const engine::Transform& t) {
    Finger().PointerDown(0, At(t));
    Step(1);
  }
  void LetGo() {
    Finger().PointerUp(0, Finger().mousePosition());
    Step(2);
  }
};

TEST(FaderWindow, MixingPointsPegsAndDecksMidPlay) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  FaderWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));

  // The desk: the first fader let go on its mark (it locks), the second let go short of its.
  ASSERT_TRUE(w.Start(1));
  auto* desk = w.Member<MixingGame>(1);
  ASSERT_NE(desk, nullptr);
  w.Slide(*desk->sliders[0], desk->target[0] - MixingGame::kWindow / 2);
  EXPECT_TRUE(desk->sliders[0]->isCorrect);
  w.Slide(*desk->sliders[1], desk->target[1] / 2);
  EXPECT_FALSE(desk->sliders[1]->isCorrect);
  w.RunFor(0.5);
  EXPECT_TRUE(w.Picture("faders_1"));
  w.Home();

  // The points faders: three down by different amounts, the label counting towards the target.
  ASSERT_TRUE(w.Start(13));
  auto* points = w.Member<PointsGame>(13);
  ASSERT_NE(points, nullptr);
  const float z[] = {-0.3f, -0.55f, -0.15f};
  for (size_t i = 0; i < std::size(z); ++i) w.Slide(*points->sliders[i], z[i]);
  w.RunFor(0.5);
  EXPECT_GT(points->currentPoint, 0);
  EXPECT_TRUE(w.Picture("faders_13"));
  w.Home();

  // A peg held for half its turn, its tuner showing.
  ASSERT_TRUE(w.Start(8));
  auto* pegs = w.Member<TuningGame>(8);
  ASSERT_NE(pegs, nullptr);
  TuningPeg* peg = nullptr;
  for (auto& p : pegs->tunes)
    if (!p->isCorrect) peg = p.Get();
  ASSERT_NE(peg, nullptr);
  w.Press(peg->transform());
  w.RunFor(0.6);
  EXPECT_FALSE(peg->isCorrect);
  EXPECT_TRUE(w.Picture("faders_8_half_turned"));
  w.LetGo();
  w.Home();

  // The decks: the left record held for a while, then the right one held; both bars move.
  ASSERT_TRUE(w.Start(23));
  auto* decks = w.Member<TurntableGame>(23);
  ASSERT_NE(decks, nullptr);
  w.Press(decks->disc[0]->transform());
  w.RunFor(0.5);
  w.LetGo();
  w.Press(decks->disc[1]->transform());
  w.RunFor(0.4);
  EXPECT_GT(decks->Ratio(0), 0);
  EXPECT_GT(decks->Ratio(1), 0);
  EXPECT_TRUE(w.Picture("faders_23_decks"));
  w.LetGo();
  w.Home();

  // Both fader boards again in a wide window, one fader of each part way down.
  w.platform().SetWindowSize(800, 600);
  w.Step(2);
  for (int32_t id : {1, 13}) {
    ASSERT_TRUE(w.Start(id)) << id;
    auto* board = w.Member<FaderBoard>(id);
    ASSERT_NE(board, nullptr) << id;
    w.Slide(*board->sliders[0], -0.4f);
    w.RunFor(0.3);
    EXPECT_TRUE(w.Picture("faders_" + std::to_string(id) + "_wide")) << id;
    w.Home();
  }
}

}  // namespace
