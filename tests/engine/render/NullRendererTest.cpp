/*
 * Runs whole frames through the headless renderer and reads what would have been drawn from its
 * statistics and from the last frame it built. Most tests fill a RenderWorld with shapes, lines,
 * particles or UI quads, step the host, and only then look at the results, since the step is what
 * builds the frame. The scene band test calls the frame builder directly instead. The closing
 * tests cover particle bursts and the tweens that drive colours and cameras over simulated time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SampleScene.h"

namespace engine {
namespace {

UiQuad QuadWith(TextureId texture) {
  UiQuad q;
  q.corners[0] = {0, 0};
  q.corners[1] = {10, 0};
  q.corners[2] = {10, 10};
  q.corners[3] = {0, 10};
  q.texture = texture;
  return q;
}

// Of the four shapes only the opaque box and the glass sphere count: one of the others has an
// inactive object, the other a disabled component. The one-point line adds nothing either, which
// leaves the rope as the single line.
TEST(NullRenderer, CountsWhatAFrameWouldDraw) {
  RenderWorld world;
  world.AddCamera({0, 2, -8}, {0, 0, 0});
  world.AddShape("Drawn", PrimitiveType::Box, {0, 0, 0});
  world.AddShape("Hidden", PrimitiveType::Sphere, {1, 0, 0})->gameObject().SetActive(false);
  world.AddShape("Switched off", PrimitiveType::Cylinder, {2, 0, 0})->SetEnabled(false);
  world.AddShape("Glass", PrimitiveType::Sphere, {-1, 0, 0}, Color(1, 1, 1, 0.5f));

  auto* rope = world.scene().CreateObject("Rope")->AddComponent<LineRenderer>();
  rope->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  world.scene().CreateObject("Dot")->AddComponent<LineRenderer>()->SetPositions({{0, 0, 0}});  // too short to draw
  auto* burst = world.scene().CreateObject("Burst")->AddComponent<ParticleBurst>();
  burst->Emit(7);

  UiDrawList& ui = world.render->uiDrawList();
  // Texture 0 marks a plain quad. Plain quads do not break a batch, so the run 0, 0, 0, 5, 5, 0
  // stays one batch with one texture bind.
  for (TextureId t : {0u, 0u, 0u, 5u, 5u, 0u}) ui.quads.push_back(QuadWith(t));

  world.host.Step();
  const RenderStats& s = world.render->stats();
  EXPECT_EQ(s.frames, 1);
  EXPECT_EQ(s.meshes, 2);
  EXPECT_EQ(s.triangles, GetPrimitiveMesh(PrimitiveType::Box).triangleCount() +
                             GetPrimitiveMesh(PrimitiveType::Sphere).triangleCount());
  EXPECT_EQ(s.lines, 1);
  EXPECT_EQ(s.particles, 7);
  EXPECT_EQ(s.uiQuads, 6);
  EXPECT_EQ(s.uiBatches, 1) << "plain quads join the batch of the textured ones";
  EXPECT_EQ(s.textureBinds, 1);
  // background + two meshes + one for lines and particles + one UI batch; the scene goes to the
  // window as it is, and only the vignette of the highest profile needs a compositing pass
  EXPECT_EQ(s.drawCalls, 1 + 2 + 1 + 1);
  world.render->SetQuality(2);
  world.host.Step();
  // Draw calls are counted per frame: a running total would show 11 here, the 5 of the first frame
  // plus these 6.
  EXPECT_EQ(world.render->stats().drawCalls, 1 + 2 + 1 + 1 + 1);
  world.render->SetQuality(1);
  world.host.Step();
  EXPECT_EQ(world.render->lastFrame().transparent.size(), 1u);
  // The rope's three points make 2 segments, so the sum is (4 + 14) * 3 = 54 entries.
  EXPECT_EQ(world.render->lastFrame().unlit.size(), (2 * 2 + 7 * 2) * 3u) << "two quads per segment and particle";
  // Still six after three frames, so whoever fills the list must also clear it, or the same quads
  // are drawn again.
  EXPECT_EQ(ui.quads.size(), 6u) << "the UI list belongs to the UI: the renderer leaves it alone";
}

// The scene is drawn only between the opaque panels that span the whole window at its top and
// bottom; anything that may let the scene through leaves the band as it was.
TEST(NullRenderer, TheSceneBandStopsAtOpaqueFullWidthPanels) {
  // The defaults describe a panel that does cover the scene: full width, square corners, opaque,
  // untextured and unclipped. Each case names its y range and then only what it changes, in the
  // order of these fields.
  struct Panel {
    float y0, y1;
    float x0 = 0, x1 = 450;
    float radius = 0;
    float alpha = 1;
    TextureId texture = 0;
    Rect clip{0, 0, 1e9f, 1e9f};
  };
  struct Case {
    const char* name;
    std::vector<Panel> panels;
    float top, bottom;
  };
  // In the case ending at 521, the rounded panel spans the full width only between its corners,
  // from about 520 to 770. The bar from 760 overlaps that stretch, so the two join up to the
  // window's bottom; the band then ends at 500 + 20 and one more row. With everything covered, the
  // top edge moves to 500, meets the panel that starts at 400 and goes on to 800, which leaves an
  // empty band.
  const Case cases[] = {
      {"nothing covers", {}, 0, 800},
      {"a bar at the top and one at the bottom", {{0, 130}, {700, 800}}, 130, 700},
      {"a rounded panel spans the width only between its corners", {{500, 800, 0, 450, 20}}, 0, 800},
      {"a bar under the rounded panel's lower corners closes the band", {{500, 790, 0, 450, 20}, {760, 800}}, 0, 521},
      {"translucent", {{600, 800, 0, 450, 0, 0.9f}}, 0, 800},
      {"textured", {{600, 800, 0, 450, 0, 1, 7}}, 0, 800},
      {"narrower than the window", {{600, 800, 6, 444}}, 0, 800},
      {"a panel in the middle", {{300, 400}}, 0, 800},
      {"a clip shortens a panel", {{0, 300, 0, 450, 0, 1, 0, Rect{0, 0, 450, 120}}}, 120, 800},
      {"everything covered", {{0, 500}, {400, 800}}, 800, 800},
  };
  for (const Case& c : cases) {
    UiDrawList ui;
    for (const Panel& p : c.panels) {
      UiQuad q = QuadWith(p.texture);
      q.corners[0] = {p.x0, p.y0};
      q.corners[1] = {p.x1, p.y0};
      q.corners[2] = {p.x1, p.y1};
      q.corners[3] = {p.x0, p.y1};
      q.cornerRadius = p.radius;
      q.color = Color(1, 1, 1, p.alpha);
      q.clip = p.clip;
      ui.quads.push_back(q);
    }
    RenderFrame frame;
    // The search needs only the window size and the UI list, so no engine or camera is set up for
    // it.
    frame.windowWidth = 450;
    frame.windowHeight = 800;
    FrameBuilder::FindSceneBand(ui, frame);
    EXPECT_EQ(frame.sceneBandTop, c.top) << c.name;
    EXPECT_EQ(frame.sceneBandBottom, c.bottom) << c.name;
  }
}

TEST(NullRenderer, WithoutACameraOnlyTheUiIsDrawn) {
  RenderWorld world;
  world.AddShape("Box", PrimitiveType::Box, {0, 0, 0});
  world.render->uiDrawList().quads.push_back(QuadWith(0));
  world.host.Step();
  EXPECT_EQ(world.render->stats().meshes, 0);
  EXPECT_EQ(world.render->stats().uiQuads, 1);
  EXPECT_FALSE(world.render->lastFrame().hasCamera);
}

// From the camera at z = -10 the depths are 8, 16 and 11 in the order of creation, so neither that
// order nor its reverse would pass. Each box has its own pure colour, which identifies it in the
// sorted list.
TEST(NullRenderer, SeeThroughShapesAreDrawnFarthestFirst) {
  RenderWorld world;
  world.AddCamera({0, 0, -10}, {0, 0, 0});
  world.AddShape("Near", PrimitiveType::Box, {0, 0, -2}, Color(1, 0, 0, 0.5f));
  world.AddShape("Far", PrimitiveType::Box, {0, 0, 6}, Color(0, 1, 0, 0.5f));
  world.AddShape("Middle", PrimitiveType::Box, {0, 0, 1}, Color(0, 0, 1, 0.5f));
  world.host.Step();
  const auto& t = world.render->lastFrame().transparent;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].color.g, 1);
  EXPECT_EQ(t[1].color.b, 1);
  EXPECT_EQ(t[2].color.r, 1);
}

TEST(NullRenderer, RecordsTexturesAndRefusesUnknownIds) {
  RenderWorld world;
  LogCapture log;
  Image atlas(4, 2);
  atlas.Set(3, 1, Color(1, 0, 0, 1));
  TextureId a = world.render->CreateTexture(atlas);
  TextureId b = world.render->CreateTexture(Image(8, 8));
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // An update may change the size of a texture: the id stays the same while its height goes from 2
  // to 6.
  Image taller(4, 6);
  EXPECT_TRUE(world.render->UpdateTexture(a, taller));
  EXPECT_FALSE(world.render->UpdateTexture(999, atlas));
  EXPECT_EQ(log.Count(LogLevel::Warning, "UpdateTexture"), 1);

  // The cast is valid because RenderWorld sets up the headless renderer; with another device
  // behind it the behaviour would be undefined.
  auto& device = static_cast<NullRenderDevice&>(world.render->device());
  ASSERT_NE(device.texture(a), nullptr);
  EXPECT_EQ(device.texture(a)->height, 6);
  EXPECT_EQ(device.texture(b)->width, 8);
  EXPECT_EQ(device.texture(999), nullptr);
  EXPECT_EQ(world.render->stats().texturesCreated, 2);
  // The refused update of id 999 is logged but not counted.
  EXPECT_EQ(world.render->stats().textureUpdates, 1);
}

TEST(NullRenderer, HasNoScreenshotToSave) {
  RenderWorld world;
  LogCapture log;
  // Runs a frame first, so that the refusal cannot come from there having been no frame yet.
  world.host.Step();
  EXPECT_TRUE(world.render->headless());
  EXPECT_FALSE(world.render->Screenshot(::testing::TempDir() + "/headless.png"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Screenshot"), 1);
}

TEST(NullRenderer, RenderScaleShrinksOnlyTheScene) {
  RenderWorld world(450, 800);
  // Half the window in each direction. Only the scene's size follows the resolution; the drawable
  // keeps the window's 450 x 800.
  world.platform->SetResolution(225, 400);
  world.host.Step();
  const RenderFrame& f = world.render->lastFrame();
  EXPECT_EQ(f.sceneWidth, 225);
  EXPECT_EQ(f.sceneHeight, 400);
  EXPECT_EQ(f.drawableWidth, 450);
  EXPECT_EQ(f.drawableHeight, 800);
  EXPECT_FALSE(f.SceneFitsWindow()) << "a smaller scene is scaled up to the window";
}

TEST(NullRenderer, QualityIsClampedToTheThreeProfiles) {
  RenderWorld world;
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}};
  for (auto [asked, used] : cases) {
    world.render->SetQuality(asked);
    world.host.Step();
    EXPECT_EQ(world.render->lastFrame().quality, used) << "asked " << asked;
  }
}

TEST(NullRenderer, SampleSceneShowsEveryPrimitive) {
  RenderWorld world;
  SampleScene sample = BuildSampleScene(world.scene());
  world.host.Step();
  EXPECT_EQ(Camera::main(), sample.camera);
  EXPECT_EQ(world.render->stats().meshes, kPrimitiveTypeCount + 1) << "every shape and the floor";
  EXPECT_EQ(world.render->stats().lines, 1);
  EXPECT_GT(world.render->stats().particles, 0);
  for (int i = 0; i < kPrimitiveTypeCount; ++i) {
    auto type = static_cast<PrimitiveType>(i);
    ASSERT_NE(sample.shapes[static_cast<size_t>(i)], nullptr);
    EXPECT_EQ(sample.shapes[static_cast<size_t>(i)]->primitive, type);
    EXPECT_NE(world.scene().Find(std::string("SampleScene/") + PrimitiveName(type)), nullptr);
    // Each shape is in view.
    Vec3 v = sample.camera->WorldToViewportPoint(sample.shapes[static_cast<size_t>(i)]->transform().position());
    EXPECT_GT(v.x, 0.05f);
    EXPECT_LT(v.x, 0.95f);
    EXPECT_GT(v.y, 0.05f);
    EXPECT_LT(v.y, 0.95f);
    // A point behind the camera can also project into the 0..1 range, so x and y alone do not
    // prove that the shape is in view.
    EXPECT_GT(v.z, 0);
  }
}

TEST(ParticleBurst, FallsFadesAndVanishesAfterItsLifetime) {
  RenderWorld world;
  auto* burst = world.scene().CreateObject("Burst")->AddComponent<ParticleBurst>();
  burst->lifetime = 0.5f;
  burst->gravity = {0, -10, 0};
  burst->Emit(20);
  EXPECT_EQ(burst->aliveCount(), 20);
  float meanVy = 0;
  // Start velocities may differ between particles, so the test compares means. They fall by the
  // same 10 * 0.3 = 3 as each particle does, provided that none has expired, which holds at 0.3 s
  // of a 0.5 s lifetime.
  for (const Particle& p : burst->particles()) meanVy += p.velocity.y / 20;
  burst->Simulate(0.3f);
  float laterVy = 0;
  for (const Particle& p : burst->particles()) laterVy += p.velocity.y / static_cast<float>(burst->aliveCount());
  EXPECT_NEAR(laterVy - meanVy, -3, 1e-3f) << "gravity for 0.3 s";
  for (const Particle& p : burst->particles()) EXPECT_LT(burst->ColorAt(p).a, burst->color.a);
  // Simulate moved the burst by hand; from here the host's own steps must age it past its
  // lifetime.
  world.host.RunFor(0.6);
  EXPECT_EQ(burst->aliveCount(), 0);
}

// Both worlds start with the same random sequence and only one emits. If the burst drew from the
// engine's generator, that world would be ahead and the next numbers would differ.
TEST(ParticleBurst, LeavesTheGameRandomSequenceAlone) {
  RenderWorld a, b;
  a.scene().CreateObject("Burst")->AddComponent<ParticleBurst>()->Emit(50);
  EXPECT_EQ(a.host.engine().random().Range(0, 1 << 30), b.host.engine().random().Range(0, 1 << 30));
}

TEST(RenderTweens, ColourTweenChangesOnlyItsOwnRenderer) {
  RenderWorld world;
  MeshRenderer* a = world.AddShape("A", PrimitiveType::Box, {0, 0, 0}, Color::White());
  MeshRenderer* b = world.AddShape("B", PrimitiveType::Box, {1, 0, 0}, Color::White());
  RenderTweens::MaterialColor(*a, Color(0, 0, 1, 1), 0.5f);
  // Halfway through, red is on its way from 1 to 0. The wide bounds leave room for easing and for
  // the length of a step.
  world.host.RunFor(0.25);
  EXPECT_GT(a->color().r, 0.2f);
  EXPECT_LT(a->color().r, 0.8f);
  world.host.RunFor(0.5);
  EXPECT_EQ(a->color(), Color(0, 0, 1, 1));
  EXPECT_EQ(b->color(), Color::White());
}

// The first tween runs to its end to show that it works. The second is cut off after one step, and
// the 1.2 s that follow outlast its 1 s, so every later update of it would meet a camera that is
// gone.
TEST(RenderTweens, FieldOfViewTweenStopsWithItsCamera) {
  RenderWorld world;
  Camera* camera = world.AddCamera({0, 0, -5}, {0, 0, 0});
  camera->fieldOfView = 70;
  RenderTweens::FieldOfView(*camera, 30, 0.5f);
  world.host.RunFor(0.6);
  EXPECT_NEAR(camera->fieldOfView, 30, 1e-4f);
  RenderTweens::FieldOfView(*camera, 60, 1.0f);
  world.host.Step();
  camera->gameObject().Destroy();
  world.host.RunFor(1.2);  // must not touch the destroyed camera
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
