#include "engine/render/UiBatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kWidth = 450, kHeight = 800;

UiQuad Box(float x0, float y0, float x1, float y1, TextureId texture = 0) {
  UiQuad q;
  q.corners[0] = {x0, y0};
  q.corners[1] = {x1, y0};
  q.corners[2] = {x1, y1};
  q.corners[3] = {x0, y1};
  q.texture = texture;
  q.color = Color(0.2f, 0.4f, 0.6f, 0.8f);  // see-through: hides nothing
  return q;
}

// The same quad a quarter turn around its centre.
UiQuad Turned(UiQuad q) {
  const Vec2 c = (q.corners[0] + q.corners[2]) * 0.5f;
  for (Vec2& p : q.corners) p = {c.x - (p.y - c.y), c.y + (p.x - c.x)};
  return q;
}

std::vector<UiDrawQuad> Prepare(const std::vector<UiQuad>& quads) {
  UiDrawList ui;
  ui.quads = quads;
  std::vector<UiDrawQuad> out;
  UiBatcher::Prepare(ui, kWidth, kHeight, out);
  return out;
}

void ExpectNear(Vec2 a, Vec2 b, const char* what, const char* name) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what << ": " << name;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what << ": " << name;
}

// Upright quads are cut on the CPU: the corners move to the clip rectangle, the window edge or
// the fill's end, and texture and local coordinates move with them in proportion, so the
// shader sees exactly the pixels it would have kept.
TEST(UiBatcher, CutsUprightQuadsToTheirClipTheWindowAndTheirFill) {
  struct Case {
    const char* name;
    UiQuad quad;
    Vec2 topLeft, bottomRight;        // corners after the cut
    Vec2 uvMin, uvMax;
    Vec2 localMin, localMax;
  };
  UiQuad clipped = Box(100, 100, 200, 300);
  clipped.clip = {150, 0, 200, 250};
  UiQuad offscreen = Box(400, 700, 500, 900);
  UiQuad horizontal = Box(0, 0, 200, 100);
  horizontal.fill = FillMethod::Horizontal;
  horizontal.fillAmount = 0.25f;
  UiQuad vertical = Box(0, 0, 200, 100);
  vertical.fill = FillMethod::Vertical;
  vertical.fillAmount = 0.4f;
  UiQuad mirrored = Box(200, 0, 100, 100);  // its first corner on the right
  mirrored.clip = {0, 0, 150, 800};
  UiQuad uv = Box(0, 0, 100, 100);
  uv.uvMin = {0.5f, 0.25f};
  uv.uvMax = {0.75f, 0.75f};
  uv.clip = {0, 50, 50, 50};
  const Case cases[] = {
      {"inside", Box(10, 20, 30, 40), {10, 20}, {30, 40}, {0, 0}, {1, 1}, {0, 0}, {20, 20}},
      {"clipped left and bottom", clipped, {150, 100}, {200, 250}, {0.5f, 0}, {1, 0.75f}, {50, 0}, {100, 150}},
      {"past the window's corner", offscreen, {400, 700}, {450, 800}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {50, 100}},
      {"horizontal fill", horizontal, {0, 0}, {50, 100}, {0, 0}, {0.25f, 1}, {0, 0}, {50, 100}},
      {"vertical fill keeps the bottom", vertical, {0, 60}, {200, 100}, {0, 0.6f}, {1, 1}, {0, 60}, {200, 100}},
      {"mirrored", mirrored, {150, 0}, {100, 100}, {0.5f, 0}, {1, 1}, {50, 0}, {100, 100}},
      {"texture window", uv, {0, 50}, {50, 100}, {0.5f, 0.5f}, {0.625f, 0.75f}, {0, 50}, {50, 100}},
  };
  for (const Case& c : cases) {
    const std::vector<UiDrawQuad> out = Prepare({c.quad});
    ASSERT_EQ(out.size(), 1u) << c.name;
    const UiDrawQuad& d = out[0];
    EXPECT_FALSE(d.shaderCut) << c.name;
    EXPECT_EQ(d.quad.fill, FillMethod::None) << c.name;
    ExpectNear(d.quad.corners[0], c.topLeft, "top left", c.name);
    ExpectNear(d.quad.corners[2], c.bottomRight, "bottom right", c.name);
    EXPECT_EQ(d.quad.corners[1].y, d.quad.corners[0].y) << c.name;
    EXPECT_EQ(d.quad.corners[3].x, d.quad.corners[0].x) << c.name;
    ExpectNear(d.quad.uvMin, c.uvMin, "uv min", c.name);
    ExpectNear(d.quad.uvMax, c.uvMax, "uv max", c.name);
    ExpectNear(d.localMin, c.localMin, "local min", c.name);
    ExpectNear(d.localMax, c.localMax, "local max", c.name);
  }
}

TEST(UiBatcher, LeavesOutWhatCannotShowAndLetsTheShaderCutTheRest) {
  UiQuad outsideClip = Box(0, 0, 100, 100);
  outsideClip.clip = {200, 200, 50, 50};
  UiQuad emptyFill = Box(0, 0, 100, 100);
  emptyFill.fill = FillMethod::Horizontal;
  emptyFill.fillAmount = 0;
  EXPECT_TRUE(Prepare({outsideClip, Box(460, 0, 500, 50), Box(0, -60, 50, -10), emptyFill, Box(5, 5, 5, 50)}).empty());

  UiQuad turnedInside = Turned(Box(100, 100, 200, 140));
  UiQuad turnedClipped = Turned(Box(100, 100, 200, 140));
  turnedClipped.clip = {0, 0, 150, 800};
  UiQuad turnedOutside = Turned(Box(100, 100, 200, 140));
  turnedOutside.clip = {300, 0, 100, 800};
  UiQuad radial = Box(0, 0, 100, 100);
  radial.fill = FillMethod::Radial360;
  radial.fillAmount = 0.3f;
  radial.clip = {0, 0, 50, 800};
  const std::vector<UiDrawQuad> out = Prepare({turnedInside, turnedClipped, turnedOutside, radial});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_FALSE(out[0].shaderCut) << "turned but wholly inside";
  EXPECT_TRUE(out[1].shaderCut) << "turned and partly clipped";
  EXPECT_EQ(out[1].quad.corners[0], turnedClipped.corners[0]) << "a turned quad keeps its corners";
  EXPECT_TRUE(out[2].shaderCut) << "the radial fill is the shader's";
  EXPECT_EQ(out[2].quad.fill, FillMethod::Radial360);
  ExpectNear(out[2].quad.corners[2], {50, 100}, "radial cut", "radial");
  ExpectNear(out[2].localMax, {50, 100}, "radial keeps its centre", "radial");
  EXPECT_EQ(out[2].size, (Vec2{100, 100}));
}

float Area(const UiQuad& q) {
  return std::fabs((q.corners[1] - q.corners[0]).Length() * (q.corners[3] - q.corners[0]).Length());
}

// A later plain opaque quad hides what lies under it: quads wholly under it are left out, and
// upright ones partly under it are cut to what stays in sight. A rounded one hides only what
// is away from its corners and its soft edge.
TEST(UiBatcher, LeavesOutWhatALaterOpaquePanelPaintsOver) {
  UiQuad cover = Box(0, 0, 450, 800);
  cover.color = Color(0.1f, 0.1f, 0.1f, 1);
  UiQuad translucent = cover;
  translucent.color.a = 0.99f;
  UiQuad rounded = cover;
  rounded.cornerRadius = 8;
  UiQuad textured = cover;
  textured.texture = 3;
  UiQuad glyphs = cover;
  glyphs.alphaTexture = true;
  UiQuad filled = cover;
  filled.fill = FillMethod::Radial360;
  UiQuad top = Box(0, 0, 450, 400);
  top.color = cover.color;
  const UiQuad inside = Box(10, 10, 100, 100), turned = Turned(Box(50, 100, 300, 150)), band = Box(0, 300, 450, 600);
  const float all = Area(inside) + Area(turned) + Area(band);
  struct Case {
    const char* name;
    UiQuad cover;
    float shownArea;  // of the three quads drawn before it
  };
  const Case cases[] = {
      {"opaque", cover, 0},
      {"translucent", translucent, all},
      {"textured", textured, all},
      {"coverage texture", glyphs, all},
      {"radial fill", filled, all},
      {"rounded: the turned quad reaches its soft top edge, the band its sides", rounded, Area(turned) + 2 * 300},
      {"covers the top: the band keeps its lower part", top, 450 * 200},
  };
  for (const Case& c : cases) {
    const std::vector<UiDrawQuad> out = Prepare({inside, turned, band, c.cover});
    ASSERT_FALSE(out.empty()) << c.name;
    float shown = 0;
    for (size_t i = 0; i + 1 < out.size(); ++i) shown += Area(out[i].quad);
    EXPECT_NEAR(shown, c.shownArea, 0.5f) << c.name;
    EXPECT_EQ(out.back().quad.corners[2], c.cover.corners[2]) << c.name;
  }
  EXPECT_EQ(Prepare({cover, Box(10, 10, 20, 20)}).size(), 2u) << "what is drawn after the cover stays";

  // A picture with a panel over its middle keeps a frame of four pieces, each showing its own
  // part of the picture.
  UiQuad picture = Box(0, 0, 100, 100, 5);
  UiQuad panel = Box(25, 25, 75, 75);
  panel.color = cover.color;
  const std::vector<UiDrawQuad> framed = Prepare({picture, panel});
  ASSERT_EQ(framed.size(), 5u);
  float framedArea = 0;
  for (size_t i = 0; i < 4; ++i) {
    const UiQuad& q = framed[i].quad;
    framedArea += Area(q);
    ExpectNear(q.uvMin, q.corners[0] * 0.01f, "uv min", "framed");
    ExpectNear(q.uvMax, q.corners[2] * 0.01f, "uv max", "framed");
    ExpectNear(framed[i].localMin, q.corners[0], "local min", "framed");
  }
  EXPECT_NEAR(framedArea, 100 * 100 - 50 * 50, 0.01f);
}

// A batch samples one texture; plain quads join any batch, and the few quads the shader must
// cut get batches of their own so the costlier program draws only them.
TEST(UiBatcher, BatchesShareOneTextureAndOneProgram) {
  struct Case {
    const char* name;
    std::vector<TextureId> textures;  // 99: a turned, clipped plain quad
    std::vector<int> batchSizes;
    int binds;
  };
  const Case cases[] = {
      {"plain only", {0, 0, 0}, {3}, 0},
      {"one texture and plain quads", {1, 0, 1, 0}, {4}, 1},
      {"two textures take turns", {1, 2, 0, 2, 1}, {1, 3, 1}, 3},
      {"a texture bound once serves the next batch", {1, 99, 1}, {1, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    std::vector<UiQuad> quads;
    for (TextureId t : c.textures) {
      UiQuad q = Box(0, 0, 40, 20, t == 99 ? 0 : t);
      if (t == 99) {
        q = Turned(q);
        q.clip = {0, 0, 20, 800};
      }
      quads.push_back(q);
    }
    const std::vector<UiDrawQuad> drawn = Prepare(quads);
    std::vector<UiBatch> batches;
    UiBatcher::Batch(drawn, batches);
    std::vector<int> sizes;
    for (const UiBatch& b : batches) {
      sizes.push_back(b.quadCount);
      for (int i = b.firstQuad; i < b.firstQuad + b.quadCount; ++i) {
        const UiDrawQuad& d = drawn[static_cast<size_t>(i)];
        if (d.quad.texture != 0) {
          EXPECT_EQ(d.quad.texture, b.texture) << c.name;
        }
        EXPECT_EQ(d.shaderCut, (b.features & UiBatch::kCut) != 0) << c.name;
      }
    }
    EXPECT_EQ(sizes, c.batchSizes) << c.name;
    EXPECT_EQ(UiBatcher::TextureBinds(batches), c.binds) << c.name;
  }
}

}  // namespace
}  // namespace engine
