/*
 * Builds small UI scenes, steps the engine one frame and checks the quads found in the draw list.
 * Expected places are window pixels with y running down: the 720 by 1280 canvas is shown at 0.625,
 * so its centre lands at (225, 400). Scene changes come before host.Step(), and the list is read
 * after it.
 */
#include "UiFixture.h"

#include "engine/text/IconSheet.h"

namespace engine::ui {
namespace {

using DrawListTest = UiFixture;

// Compares red, green and blue but not alpha, so a quad is still found after a group has faded it.
// Gives the first match, or nullptr when nothing was drawn in that colour. The pointer goes into
// list.quads and lasts no longer than that vector's contents.
const UiQuad* QuadWithColor(const UiDrawList& list, Color c) {
  for (const UiQuad& q : list.quads)
    if (std::fabs(q.color.r - c.r) < 1e-3f && std::fabs(q.color.g - c.g) < 1e-3f && std::fabs(q.color.b - c.b) < 1e-3f)
      return &q;
  return nullptr;
}

TEST_F(DrawListTest, AnImageBecomesOneQuadInWindowPixels) {
  Image* image = CreateImage(root(), "Panel", Color::Hex(0xFF8800), {0, 0}, {200, 100}, 20);
  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = 0.25f;
  host.Step();
  ASSERT_EQ(ui->drawList().quads.size(), 1u);
  const UiQuad& q = ui->drawList().quads[0];
  // 200 by 100 units become 125 by 62.5 pixels around (225, 400). The quad keeps its full width
  // although a quarter is filled, since the fill travels separately as method and amount.
  EXPECT_NEAR(q.corners[0].x, 162.5f, 0.01f);
  EXPECT_NEAR(q.corners[0].y, 368.75f, 0.01f);
  EXPECT_NEAR(q.corners[2].x, 287.5f, 0.01f);
  EXPECT_NEAR(q.corners[2].y, 431.25f, 0.01f);
  EXPECT_FLOAT_EQ(q.cornerRadius, 20 * 0.625f);
  EXPECT_EQ(q.fill, FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(q.fillAmount, 0.25f);
  EXPECT_EQ(q.texture, 0u);
}

TEST_F(DrawListTest, GroupsFadeMasksClipAndHiddenObjectsDrawNothing) {
  RectTransform* view = CreateRect(root(), "View", {0, 0}, {200, 200});
  view->gameObject().AddComponent<RectMask>();
  auto* group = view->gameObject().AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* inside = CreateImage(view->gameObject(), "Inside", Color::Hex(0x00FF00, 0.8f), {0, 0}, {400, 50});
  Image* hidden = CreateImage(root(), "Hidden", Color::Hex(0x0000FF), {0, 0}, {50, 50});
  hidden->gameObject().SetActive(false);
  host.Step();
  const UiQuad* q = QuadWithColor(ui->drawList(), Color::Hex(0x00FF00));
  ASSERT_NE(q, nullptr);
  // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(q->color.a, 0.4f);
  // The clip is the mask's rectangle, 200 units or 125 pixels wide, not that of the 400 unit image
  // inside it.
  EXPECT_NEAR(q->clip.x, 162.5f, 0.01f);
  EXPECT_NEAR(q->clip.width, 125, 0.01f);
  EXPECT_EQ(QuadWithColor(ui->drawList(), Color::Hex(0x0000FF)), nullptr);
  (void)inside;
}

TEST_F(DrawListTest, CanvasesDrawInSortingOrderAndChildrenAfterParents) {
  // Made before the other images but sorted at 2, so creation order alone would put red first and
  // fail the test.
  Canvas* top = CreateCanvas(host.scene(), "Top", 2);
  CreateImage(top->gameObject(), "Red", Color::Hex(0xFF0000), {0, 0}, {50, 50});
  Image* parent = CreateImage(root(), "Green", Color::Hex(0x00FF00), {0, 0}, {50, 50});
  CreateImage(parent->gameObject(), "Blue", Color::Hex(0x0000FF), {0, 0}, {50, 50});
  host.Step();
  const auto& quads = ui->drawList().quads;
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, Color::Hex(0x00FF00));
  EXPECT_EQ(quads[1].color, Color::Hex(0x0000FF));
  EXPECT_EQ(quads[2].color, Color::Hex(0xFF0000));
}

TEST_F(DrawListTest, LabelsDrawGlyphsAndInlineIcons) {
  Text* label = CreateText(root(), "Money", "<sprite=7> <color=#00FFFF>12</color>K", 40, {0, 0}, {400, 80},
                           Color::Hex(0x202020));
  host.Step();
  const auto& quads = ui->drawList().quads;
  // One icon and the glyphs 1, 2 and K; the spaces and tags add no quads.
  ASSERT_EQ(quads.size(), 4u);
  // White leaves the icon in its own colours instead of tinting it with the label's dark grey.
  EXPECT_EQ(quads[0].color, Color::White());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(quads[i].texture, ui->atlasTexture()) << "one texture for icons and glyphs";
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(quads[i].alphaTexture);
  // The icon's texture coordinates find the icon's pixels in the shared atlas: sample its cell
  // at a few points and compare with the bare sheet.
  const engine::Image& atlas = ui->font().atlas();
  const engine::Image& sheet = IconSheet::Draw();
  Vec2 sheetMin, sheetMax;
  IconSheet::Uv(icon::kCoin, sheetMin, sheetMax);
  for (float f : {0.25f, 0.5f, 0.7f}) {
    // The same fraction of both cells is taken, because the icon sits at different coordinates in
    // the atlas and in the sheet.
    const Vec2 a = quads[0].uvMin + (quads[0].uvMax - quads[0].uvMin) * f;
    const Vec2 s = sheetMin + (sheetMax - sheetMin) * f;
    const uint8_t* inAtlas = atlas.Pixel(static_cast<int>(a.x * atlas.width), static_cast<int>(a.y * atlas.height));
    const uint8_t* inSheet = sheet.Pixel(static_cast<int>(s.x * sheet.width), static_cast<int>(s.y * sheet.height));
    EXPECT_EQ(std::vector<uint8_t>(inAtlas, inAtlas + 4), std::vector<uint8_t>(inSheet, inSheet + 4)) << f;
  }
  EXPECT_EQ(quads[1].color, (Color{0, 1, 1, 1}));
  EXPECT_EQ(quads[3].color, Color::Hex(0x202020));
  // Glyphs go left to right inside the label's box.
  Rect box = label->rectTransform().ScreenRect();
  for (size_t i = 1; i < quads.size(); ++i) {
    EXPECT_GT(quads[i].corners[0].x, quads[i - 1].corners[0].x);
    EXPECT_GE(quads[i].corners[0].x, box.x);
    EXPECT_LE(quads[i].corners[2].x, box.x + box.width);
  }
}

}  // namespace
}  // namespace engine::ui
