// The wiping family in a real window (the suite runs this under a virtual display): each surface
// untouched, partly wiped by finger strokes (the painted mask shows where they went), and
// finished. Each picture must show something; they stay in the build folder as artefacts.
#include <utility>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MiniGameWindow.h"
#include "engine/render/PaintableSurface.h"
#include "minigames/wiping/WipingGame.h"

namespace {

using minigames_test::MiniGameWindowBase;

class WipingWindow : public MiniGameWindowBase {
 public:
  WipingGame* Surface(int32_t id) { return dynamic_cast<WipingGame*>(manager()->currentMiniGame->Member(id)); }
  engine::Vec2 On(const WipingGame& game, float u, float v) {
    return At(game.counterPaint->transform().TransformPoint({u - 0.5f, 0.5f, v - 0.5f}));
  }
  // Back-and-forth strokes over rows `from` to `to` (of `rows` across the surface), past its edges.
  void Rub(WipingGame& game, int from, int to, int rows) {
    for (int r = from; r < to && game.isPlayThis; ++r) {
      const float v = (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
      engine::Vec2 a = On(game, -0.05f, v), b = On(game, 1.05f, v);
      if (r % 2) std::swap(a, b);
      Stroke(a, b, 8, true);
    }
  }
};

TEST(WipingWindow, EachSurfaceUntouchedPartlyWipedAndFinished) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  WipingWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));
  constexpr int kRows = 14;
  for (int32_t id : {24, 4, 9}) {
    ASSERT_TRUE(w.Start(id)) << id;
    WipingGame* game = w.Surface(id);
    ASSERT_NE(game, nullptr) << id;
    const std::string name = "wiping_" + std::to_string(id);
    w.RunFor(0.3);
    EXPECT_TRUE(w.Picture(name + "_untouched")) << id;
    const int64_t full = game->counterPaint->DirtyCount();
    w.Rub(*game, 0, kRows / 4, kRows);
    w.RunFor(0.3);
    EXPECT_LT(game->counterPaint->DirtyCount(), full) << id;
    EXPECT_TRUE(w.Picture(name + "_partly_wiped")) << id;
    w.Rub(*game, kRows / 4, kRows, kRows);
    for (int pass = 0; pass < 3 && game->isPlayThis; ++pass) w.Rub(*game, 0, kRows, kRows);
    EXPECT_FALSE(game->isPlayThis) << id << " finished";
    w.RunFor(0.4);
    EXPECT_TRUE(w.Picture(name + "_finished")) << id;
    w.Home();
  }
}

}  // namespace
