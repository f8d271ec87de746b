// A painted surface draws its mask as a texture on a plane over its top face: its picture is
// texel for texel dirty where nothing was painted and clean where it was, and only what a stroke
// changed is uploaded again; a stroke held across frames leaves no gap.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderWorld.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PaintableSurface.h"

namespace engine {
namespace {

constexpr Color kDirty = Color::Hex(0x5D4037);
constexpr Color kClean = Color::Hex(0xE0F7FA);

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 3 / 255.0f;
}

// Texels whose look is not what the mask says.
int Mismatches(const Image& shown, const PaintableSurface& surface) {
  int n = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      n += Near(shown.At(x, y), surface.mask()->IsClean(x, y) ? kClean : kDirty) ? 0 : 1;
  return n;
}

TEST(PaintableSurface, TheTextureShowsTheMaskAndTakesOnlyWhatAStrokeChanged) {
  RenderWorld world;
  world.AddCamera({0, 5, -5}, {0, 0, 0});
  GameObject* o = world.scene().CreateObject("Surface");
  o->transform().SetLocalScale({4, 0.2f, 4});
  auto* surface = o->AddComponent<PaintableSurface>();
  surface->Setup(64, 64, kDirty, kClean);
  world.host.Step();
  auto& device = static_cast<NullRenderDevice&>(world.render->device());
  const TextureId id = surface->texture();
  ASSERT_NE(device.texture(id), nullptr);
  EXPECT_EQ(device.texture(id)->width, 64);
  const Image* shown = &surface->look();
  EXPECT_EQ(Mismatches(*shown, *surface), 0);
  EXPECT_TRUE(Near(shown->At(5, 5), kDirty));
  int drawn = 0;
  for (const MeshDraw& d : world.render->lastFrame().opaque)
    if (d.texture == id) drawn += d.primitive == PrimitiveType::Plane ? 1 : 100;
  EXPECT_EQ(drawn, 1) << "one plane carries the picture";

  // A short stroke along row 10: the texture follows texel for texel, and only the rows and
  // columns it turned went up.
  const int64_t before = device.regionPixels();
  surface->PaintTo({0.1f, 10.5f / 64}, 2);
  surface->PaintTo({0.4f, 10.5f / 64}, 2);
  surface->EndStroke();
  world.host.Step();
  EXPECT_EQ(Mismatches(*shown, *surface), 0);
  const int64_t uploaded = device.regionPixels() - before;
  EXPECT_GE(uploaded, 64 * 64 - surface->DirtyCount());
  EXPECT_LE(uploaded, 5 * 24) << "the stroke's rectangle, not the whole mask";
  world.host.Step();
  EXPECT_EQ(device.regionPixels(), before + uploaded) << "no change, no upload";

  const int64_t left = surface->DirtyCount();
  surface->ShowClean();
  world.host.Step();
  EXPECT_TRUE(Near(shown->At(5, 5), kClean));
  EXPECT_TRUE(Near(shown->At(63, 63), kClean));
  EXPECT_EQ(surface->DirtyCount(), left) << "the look, not the count";

  o->Destroy();
  world.host.Step();
  EXPECT_EQ(device.texture(id), nullptr) << "the texture goes with the surface";
}

TEST(PaintableSurface, AHeldStrokeJoinsItsPointsAndALiftStartsANewOne) {
  RenderWorld world;
  auto* surface = world.scene().CreateObject("Surface")->AddComponent<PaintableSurface>();
  surface->Setup(64, 64, kDirty, kClean);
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
