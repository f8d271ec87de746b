// Runs in a real window (under Xvfb in the suite): draws a known scene with OpenGL, reads the
// frame back and checks the pixels.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SampleScene.h"
#include "engine/testing/TestHost.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"

namespace engine {
namespace {

constexpr Color kTop = Color::Hex(0xFFE0C0);
constexpr Color kBottom = Color::Hex(0x8040A0);
constexpr Color kRed = Color(1, 0, 0, 1);
constexpr Color kBlue = Color(0, 0, 1, 1);
constexpr Color kGreen = Color(0, 1, 0, 1);

// Corners run clockwise from the top left, with y growing downwards: {20, 20, 100, 50} gives
// (20,20), (120,20), (120,70), (20,70). Tests below sample points worked out from these edges.
UiQuad Quad(Rect r, Color color) {
  UiQuad q;
  q.corners[0] = {r.x, r.y};
  q.corners[1] = {r.x + r.width, r.y};
  q.corners[2] = {r.x + r.width, r.y + r.height};
  q.corners[3] = {r.x, r.y + r.height};
  q.color = color;
  return q;
}

// Builds a fresh engine host, window and scene for each test. Where no window can be opened the
// test is skipped, so a body can rely on the pointers below being set. Tests change the scene or
// the platform first, then call Frame(), then look up colours in the returned image.
class WindowScene : public ::testing::Test {
 protected:
  // The UI list is filled by hand here, so there is no UI system to rebuild it every frame.
  void SetUp() override {
    // The skip returns from SetUp, so Build() does not run and the test body is not entered with
    // null pointers.
    if (!window.ok()) GTEST_SKIP() << WindowHarness::kNoWindow;
    ASSERT_TRUE(window.Install(host.engine(), {.ui = false})) << "OpenGL renderer did not start";
    platform = &window.platform();
    render = window.render();
    Build();
  }

  // A camera on -Z looking at an emissive red box (its colour does not depend on the light),
  // a white box lit head-on, and UI quads: plain blue, rounded green, half-filled blue.
  void Build() {
    GameObject* cam = host.scene().CreateObject("Camera");
    cam->transform().SetPosition({0, 0, -6});
    camera = cam->AddComponent<Camera>();
    camera->SetMain(true);
    camera->gradientTop = kTop;
    camera->gradientBottom = kBottom;

    GameObject* sun = host.scene().CreateObject("Light");
    sun->transform().LookAt({0, 0, 1});  // shines along +Z, onto the faces that look at the camera
    light = sun->AddComponent<Light>();
    light->color = Color::White();
    light->intensity = 0.5f;
    light->ambient = Color(0.2f, 0.2f, 0.2f);

    // The base colour is black, so light and ambient add nothing and the pixels show the emission
    // alone.
    red = AddBox({-0.8f, 0.6f, 0}, Color::Black());
    red->material.emission = kRed;
    white = AddBox({0.8f, -0.6f, 0}, Color::White());

    UiDrawList& ui = render->uiDrawList();
    ui.quads.push_back(Quad({20, 20, 100, 50}, kBlue));
    UiQuad rounded = Quad({200, 650, 150, 100}, kGreen);
    rounded.cornerRadius = 30;
    ui.quads.push_back(rounded);
    // Half of a width of 100 starting at x = 20 fills 20 to 70, so a sample at x = 40 is blue and
    // one at x = 100 shows the background.
    UiQuad half = Quad({20, 700, 100, 40}, kBlue);
    half.fill = FillMethod::Horizontal;
    half.fillAmount = 0.5f;
    ui.quads.push_back(half);
    UiQuad clipped = Quad({300, 20, 100, 50}, kGreen);
    // The clip is x, y, width, height and keeps x from 300 to 350 of a quad that reaches 400.
    // Samples at 320 and 380 fall on either side of the cut.
    clipped.clip = {300, 20, 50, 50};
    ui.quads.push_back(clipped);
  }

  MeshRenderer* AddBox(Vec3 p, Color c) {
    GameObject* o = host.scene().CreateObject("Box");
    o->transform().SetPosition(p);
    return o->AddComponent<MeshRenderer>(PrimitiveType::Box, c);
  }

  // The ASSERT macros cannot be used in a function that returns a value, so a failed capture is
  // recorded with EXPECT and an empty image is returned.
  Image Frame() {
    std::optional<Image> frame = window.Capture();
    EXPECT_TRUE(frame);
    return frame ? *frame : Image();
  }

  // Points are in window units, the same as the UI quads, and not in pixels: the drawable may hold
  // more pixels than the window has units.
  Color At(const Image& image, Vec2 point) { return window.At(image, point); }
  // Projects through `camera`, so that pointer must name the camera that drew the image. A test
  // that switches cameras has to reassign it before sampling.
  Color AtWorld(const Image& image, Vec3 world) {
    Vec3 s = camera->WorldToScreenPoint(world);
    return At(image, {s.x, s.y});
  }

  // Declared before `window` and therefore destroyed after it, because the window is installed
  // into this host's engine.
  TestHost host;
  WindowHarness window;
  Platform* platform = nullptr;
  RenderSystem* render = nullptr;
  // These objects belong to the scene; the fixture only borrows them and must not delete them.
  Camera* camera = nullptr;
  Light* light = nullptr;
  MeshRenderer* red = nullptr;
  MeshRenderer* white = nullptr;
};

TEST_F(WindowScene, OpensAPortraitWindowWithTheDefaultSize) {
  EXPECT_EQ(platform->screenWidth(), 450);
  EXPECT_EQ(platform->screenHeight(), 800);
  // Only a lower bound, since a high-density display gives more pixels than window units.
  EXPECT_GE(platform->drawableWidth(), 450);
  EXPECT_TRUE(platform->hasWindow());
}

TEST_F(WindowScene, DrawsTheSceneAndTheUiWhereTheyBelong) {
  // The corners are darkened at quality 2, so the exact colours are checked with a profile that
  // leaves them alone.
  render->SetQuality(0);
  Image image = Frame();
  ASSERT_EQ(image.width, platform->drawableWidth());
  ASSERT_EQ(image.height, platform->drawableHeight());

  EXPECT_TRUE(ColourNear(AtWorld(image, red->transform().position()), kRed)) << "emissive box";
  EXPECT_TRUE(ColourNear(AtWorld(image, white->transform().position()), Color(0.7f, 0.7f, 0.7f), 6 / 255.0f))
      << "a face turned to the light: ambient 0.2 + light 0.5";
  EXPECT_TRUE(ColourNear(At(image, {225, 2}), kTop, 8 / 255.0f)) << "gradient top";
  EXPECT_TRUE(ColourNear(At(image, {225, 797}), kBottom, 8 / 255.0f)) << "gradient bottom";

  EXPECT_TRUE(ColourNear(At(image, {70, 45}), kBlue)) << "UI quad";
  EXPECT_TRUE(ColourNear(At(image, {275, 700}), kGreen)) << "rounded quad centre";
  // The corner's arc has its centre at (230, 680) and radius 30. The sample lies 29 units away on
  // both axes, about 41 in all, so it is outside the arc. The wide tolerance makes the negative
  // check stricter: even a dulled green would fail it.
  EXPECT_FALSE(ColourNear(At(image, {201, 651}), kGreen, 0.3f)) << "rounded quad corner is cut";
  EXPECT_TRUE(ColourNear(At(image, {40, 720}), kBlue)) << "filled half";
  EXPECT_FALSE(ColourNear(At(image, {100, 720}), kBlue, 0.3f)) << "unfilled half";
  EXPECT_TRUE(ColourNear(At(image, {320, 45}), kGreen)) << "inside the clip";
  EXPECT_FALSE(ColourNear(At(image, {380, 45}), kGreen, 0.3f)) << "clipped away";
}

TEST_F(WindowScene, ScreenshotIsAPngOfTheFrame) {
  Image image = Frame();
  // Nothing in the scene moves between the two calls, so the file can be compared byte for byte
  // with the captured frame.
  const std::filesystem::path path = window.Screenshot("window-frame");
  ASSERT_FALSE(path.empty());
  std::optional<Image> png = Image::LoadPng(path.string());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->rgba, image.rgba);
  // Equality would also hold for two blank pictures, so the file must show a variety of colours as
  // well.
  EXPECT_TRUE(NotBlank(*png, {.minColours = 21, .step = 7, .bits = 8}));
}

TEST_F(WindowScene, EveryQualityProfileDrawsTheSameScene) {
  for (int quality : {0, 1, 2}) {
    render->SetQuality(quality);
    Image image = Frame();
    EXPECT_TRUE(ColourNear(AtWorld(image, red->transform().position()), kRed)) << "quality " << quality;
    EXPECT_TRUE(ColourNear(At(image, {70, 45}), kBlue)) << "UI is drawn after the post pass, quality " << quality;
    Color corner = At(image, {2, 797});
    // The bottom red is 0x80, about 0.50, so at quality 2 the corner has to fall below about 0.45.
    // The lower profiles must keep the plain gradient colour there.
    if (quality < 2) EXPECT_TRUE(ColourNear(corner, kBottom, 8 / 255.0f)) << "quality " << quality;
    else EXPECT_LT(corner.r, kBottom.r - 0.05f) << "the vignette darkens the corners";
  }
}

TEST_F(WindowScene, MultisamplingSmoothsEdges) {
  // Sets the quality itself before drawing, so the two calls in the comparison below may be
  // evaluated in either order.
  auto mixedPixels = [&](int quality) {
    render->SetQuality(quality);
    Image image = Frame();
    int mixed = 0;  // pixels part red, part black: on the slanted edges of the turned box
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        Color c = image.At(x, y);
        // The limits on green and blue keep out the grey of the white box and the UI quads,
        // leaving only blends of red with the black background.
        if (c.r > 0.05f && c.r < 0.95f && c.g < 0.05f && c.b < 0.05f) ++mixed;
      }
    return mixed;
  };
  // Upright edges could line up with the pixel grid and give hardly any blended pixels; a turn of
  // 30 degrees makes them cross it.
  red->transform().SetEulerAngles({0, 0, 30});
  red->material.emission = kRed;
  camera->background = CameraBackground::SolidColor;
  camera->backgroundColor = Color::Black();
  EXPECT_GT(mixedPixels(1), mixedPixels(0) + 10);
}

TEST_F(WindowScene, RenderScaleKeepsTheFrameSizeAndTheScene) {
  platform->SetRenderScale(0.5f);
  Image image = Frame();
  EXPECT_EQ(image.width, platform->drawableWidth());
  // Half the drawable rounded up: 450 gives 225 and 451 would give 226. The value describes the
  // last frame drawn, so it is read after Frame().
  EXPECT_EQ(render->lastFrame().sceneWidth, (platform->drawableWidth() + 1) / 2);
  EXPECT_TRUE(ColourNear(AtWorld(image, red->transform().position()), kRed));
  EXPECT_TRUE(ColourNear(At(image, {70, 45}), kBlue));
}

TEST_F(WindowScene, ResizedWindowKeepsConversionsAndPixelsInStep) {
  // The new size also changes the aspect ratio, from 450:800 to 600:700. If drawing and
  // WorldToScreenPoint used different sizes, the sample would miss the red box. Events are pumped
  // before the capture so that the resize is handled first.
  platform->SetWindowSize(600, 700);
  platform->PumpEvents(host.engine());
  Image image = Frame();
  EXPECT_EQ(platform->screenWidth(), 600);
  EXPECT_EQ(image.width, platform->drawableWidth());
  EXPECT_TRUE(ColourNear(AtWorld(image, red->transform().position()), kRed));
}

TEST_F(WindowScene, SampleSceneDrawsEveryPrimitive) {
  // The fixture's own boxes, light, camera and UI are taken out first, so that what is sampled
  // comes from the sample scene.
  for (Component* c : std::initializer_list<Component*>{red, white, light}) c->gameObject().SetActive(false);
  camera->SetMain(false);
  camera->SetEnabled(false);
  render->uiDrawList().Clear();
  SampleScene sample = BuildSampleScene(host.scene());
  // AtWorld() projects through this pointer, so it has to follow the camera that now draws.
  camera = sample.camera;
  render->SetQuality(2);
  Image image = Frame();
  Color sky = At(image, {225, 100});
  Color floor = AtWorld(image, {0, 0, -2.0f});
  EXPECT_FALSE(ColourNear(floor, sky, 0.02f)) << "the floor is drawn";
  for (MeshRenderer* shape : sample.shapes) {
    bool flat = shape->primitive == PrimitiveType::Plane || shape->primitive == PrimitiveType::Disc;
    // Planes and discs have no height and are sampled at their own position, other shapes 0.2
    // above it. A shape that was not drawn would show sky or floor there, hence the two
    // comparisons.
    Color seen = AtWorld(image, shape->transform().position() + Vec3{0, flat ? 0.0f : 0.2f, 0});
    EXPECT_FALSE(ColourNear(seen, sky, 0.02f)) << PrimitiveName(shape->primitive) << " against the sky";
    EXPECT_FALSE(ColourNear(seen, floor, 0.02f)) << PrimitiveName(shape->primitive) << " against the floor";
  }
  EXPECT_FALSE(window.Screenshot("sample-scene").empty());
}

}  // namespace
}  // namespace engine
