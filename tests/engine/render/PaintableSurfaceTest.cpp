// A painted surface draws its mask: the frame holds one tile per region, dirty where nothing
// was painted and clean where it was, and a stroke held across frames leaves no gap.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderWorld.h"
#include "engine/render/PaintableSurface.h"

namespace engine {
namespace {

constexpr Color kDirty = Color::Hex(0x5D4037);
constexpr Color kClean = Color::Hex(0xE0F7FA);

int CountDrawn(const RenderFrame& frame, Color color) {
  int n = 0;
  for (const MeshDraw& d : frame.opaque)
    n += std::abs(d.color.r - color.r) + std::abs(d.color.g - color.g) + std::abs(d.color.b - color.b) < 1e-4f ? 1 : 0;
  return n;
}

TEST(PaintableSurface, TheFrameShowsTheMaskTileByTile) {
  RenderWorld world;
  world.AddCamera({0, 5, -5}, {0, 0, 0});
  GameObject* o = world.scene().CreateObject("Surface");
  o->transform().SetLocalScale({4, 0.2f, 4});
  auto* surface = o->AddComponent<PaintableSurface>();
  surface->Setup(64, 64, kDirty, kClean, 4);
  world.host.Step();
  EXPECT_EQ(CountDrawn(world.render->lastFrame(), kDirty), 16);

  // One corner tile wiped whole: it alone shows clean.
  for (int row = 0; row < 16; ++row) {
    surface->PaintTo({0, (row + 0.5f) / 64}, 0.5f);
    surface->PaintTo({15.99f / 64, (row + 0.5f) / 64}, 0.5f);
    surface->EndStroke();
  }
  EXPECT_EQ(surface->DirtyCount(), 64 * 64 - 16 * 16);
  world.host.Step();
  EXPECT_EQ(CountDrawn(world.render->lastFrame(), kClean), 1);
  EXPECT_EQ(CountDrawn(world.render->lastFrame(), kDirty), 15);

  surface->ShowClean();
  world.host.Step();
  EXPECT_EQ(CountDrawn(world.render->lastFrame(), kClean), 16);
  EXPECT_EQ(surface->DirtyCount(), 64 * 64 - 16 * 16) << "the look, not the count";
}

TEST(PaintableSurface, AHeldStrokeJoinsItsPointsAndALiftStartsANewOne) {
  RenderWorld world;
  auto* surface = world.scene().CreateObject("Surface")->AddComponent<PaintableSurface>();
  surface->Setup(64, 64, kDirty, kClean, 4);
  surface->PaintTo({0.1f, 0.5f}, 2);
  surface->PaintTo({0.9f, 0.5f}, 2);
  EXPECT_TRUE(surface->mask()->IsClean(32, 32)) << "between the two points";
  surface->EndStroke();
  surface->PaintTo({0.1f, 0.9f}, 2);
  surface->PaintTo({0.9f, 0.9f}, 2);
  EXPECT_FALSE(surface->mask()->IsClean(5, 45)) << "no line from the old stroke's end";
}

}  // namespace
}  // namespace engine
