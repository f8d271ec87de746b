/*
 * Lays out marked-up text in boxes and checks the positions, sizes and flags of the resulting
 * glyphs. Text passes through ParseRichText and then LayoutText, and measurements use the font's
 * own advances, so the expected values follow the font instead of being fixed numbers. The last
 * tests look at the font itself: its atlas rasters, and what remains usable when no file could be
 * loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/IconSheet.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutResult Lay(const std::string& text, Vec2 box, TextStyle style = {}) {
    return LayoutText(font, ParseRichText(text), style, box);
  }
  // Right edge of the last glyph on `line`, from its advance.
  float LineEnd(const TextLayoutResult& r, int line) {
    // Advances are per unit of font size and are multiplied by the size the layout chose, which
    // best fit may have changed. A line without glyphs gives 0.
    float end = 0;
    for (const LaidGlyph& g : r.glyphs)
      if (g.line == line) end = std::max(end, g.origin.x + (g.sprite >= 0 ? kSpriteAdvanceEm * r.fontSize : font.Advance(g.code, g.bold) * r.fontSize));
    return end;
  }
  // The shared default font, not a copy: glyphs requested by one test stay visible to the others
  // in the same process.
  Font& font = Font::Default();
};

TEST_F(TextLayoutTest, TheDefaultFontIsLoaded) {
  ASSERT_TRUE(font.loaded()) << Font::DefaultRegularPath();
  EXPECT_GT(font.Advance(U'W', false), font.Advance(U'i', false));
  // Bold may be as wide as regular, so one percent of slack is allowed.
  EXPECT_GT(font.Advance(U'W', true), font.Advance(U'W', false) * 0.99f);
  EXPECT_GT(font.ascender(), 0);
  EXPECT_LT(font.descender(), 0);
}

TEST_F(TextLayoutTest, LineBreaksStartNewLinesAtTheLeft) {
  // The second break is a backslash followed by the letter n, which has to work like a real
  // newline.
  auto r = Lay("one\ntwo\\nthree", {600, 400});
  EXPECT_EQ(r.lineCount, 3);
  float firstX[3] = {-1, -1, -1};
  for (const LaidGlyph& g : r.glyphs)
    if (firstX[g.line] < 0) firstX[g.line] = g.origin.x;
  for (float x : firstX) EXPECT_FLOAT_EQ(x, 0);
  // Baselines step by the line height.
  float base[3] = {};
  for (const LaidGlyph& g : r.glyphs) base[g.line] = g.origin.y;
  // 36 is the default font size that applies when no style is passed; the line height is given per
  // unit of size.
  EXPECT_NEAR(base[1] - base[0], font.lineHeight() * 36, 0.01f);
  EXPECT_NEAR(base[2] - base[1], font.lineHeight() * 36, 0.01f);
}

TEST_F(TextLayoutTest, WrapsAtBlanksWithinTheBoxWidth) {
  const float width = 260;
  auto r = Lay("Hire musician to begin production", {width, 400});
  EXPECT_GE(r.lineCount, 3);
  EXPECT_TRUE(r.fits);
  for (int line = 0; line < r.lineCount; ++line) EXPECT_LE(LineEnd(r, line), width + 0.01f) << line;
  // No word is cut: every line starts with the first letter of a word.
  std::u32string starts;
  // No glyph has line -1, so the first glyph counts as the start of a line too.
  int line = -1;
  for (const LaidGlyph& g : r.glyphs)
    if (g.line != line) { starts.push_back(g.code); line = g.line; }
  for (char32_t c : starts) EXPECT_NE(std::u32string(U"Hmtbp").find(c), std::u32string::npos) << static_cast<char>(c);
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineIsCutBetweenLetters) {
  auto r = Lay("Supercalifragilistic", {120, 400});
  EXPECT_GT(r.lineCount, 1);
  for (int line = 0; line < r.lineCount; ++line) EXPECT_LE(LineEnd(r, line), 120.01f);
  // The word has 20 letters: cutting it neither loses one nor adds a hyphen.
  EXPECT_EQ(r.glyphs.size(), 20u);
}

TEST_F(TextLayoutTest, WithoutWrapALongLineOverflows) {
  TextStyle style;
  style.wrap = false;
  auto r = Lay("Drag musician to timeline", {200, 100}, style);
  EXPECT_EQ(r.lineCount, 1);
  EXPECT_FALSE(r.fits);
  EXPECT_GT(r.contentSize.x, 200);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  struct Case { TextAlignH h; TextAlignV v; };
  const Vec2 box{500, 300};
  for (Case c : {Case{TextAlignH::Left, TextAlignV::Top}, Case{TextAlignH::Center, TextAlignV::Middle},
                 Case{TextAlignH::Right, TextAlignV::Bottom}}) {
    TextStyle style;
    style.alignH = c.h;
    style.alignV = c.v;
    auto r = Lay("MAX", box, style);
    float left = r.glyphs.front().origin.x, right = LineEnd(r, 0);
    // y grows downwards and the origin lies on the baseline, so the ascender is subtracted to
    // reach the top. The descender is negative, and subtracting it moves down to the bottom.
    float top = r.glyphs.front().origin.y - font.ascender() * style.fontSize;
    float bottom = r.glyphs.front().origin.y - font.descender() * style.fontSize;
    switch (c.h) {
      case TextAlignH::Left: EXPECT_NEAR(left, 0, 0.01f); break;
      case TextAlignH::Center: EXPECT_NEAR(left, box.x - right, 0.01f); break;
      case TextAlignH::Right: EXPECT_NEAR(right, box.x, 0.01f); break;
    }
    switch (c.v) {
      case TextAlignV::Top: EXPECT_NEAR(top, 0, 0.01f); break;
      case TextAlignV::Middle: EXPECT_NEAR(top, box.y - bottom, 0.01f); break;
      case TextAlignV::Bottom: EXPECT_NEAR(bottom, box.y, 0.01f); break;
    }
  }
}

TEST_F(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFits) {
  TextStyle style;
  style.bestFit = true;
  style.minSize = 12;
  style.maxSize = 60;
  const Vec2 box{300, 90};
  auto shortText = Lay("Play", box, style);
  EXPECT_FLOAT_EQ(shortText.fontSize, 60);

  auto longText = Lay("The studio earns money and fans every second", box, style);
  EXPECT_LT(longText.fontSize, 60);
  EXPECT_GE(longText.fontSize, 12);
  EXPECT_TRUE(longText.fits);
  EXPECT_LE(longText.contentSize.y, box.y + 0.01f);
  // A little larger would not fit.
  TextStyle bigger = style;
  // Equal limits leave best fit a single size to try, one above the size it found. That this fails
  // shows the earlier result is within one unit of the largest possible.
  bigger.minSize = bigger.maxSize = longText.fontSize + 1;
  EXPECT_FALSE(Lay("The studio earns money and fans every second", box, bigger).fits);

  auto impossible = Lay("This text cannot possibly fit in so little room at all", {40, 10}, style);
  // When even the smallest size is too big, the text is still laid out at that size and `fits`
  // reports the overflow.
  EXPECT_FLOAT_EQ(impossible.fontSize, 12);
  EXPECT_FALSE(impossible.fits);
}

TEST_F(TextLayoutTest, SpritesSitInlineAndPushTheTextOn) {
  auto plain = Lay("100", {600, 100});
  auto withCoin = Lay("<sprite=7>100", {600, 100});
  ASSERT_EQ(withCoin.glyphs.size(), 4u);
  const LaidGlyph& coin = withCoin.glyphs[0];
  EXPECT_EQ(coin.sprite, icon::kCoin);
  EXPECT_FLOAT_EQ(coin.spriteSize.y, 36);
  // Both layouts start at the same left edge, so the first digit moves by exactly the sprite's
  // advance.
  EXPECT_NEAR(withCoin.glyphs[1].origin.x - plain.glyphs[0].origin.x, kSpriteAdvanceEm * 36, 0.01f);
  // The icon spans the baseline's ascender region.
  EXPECT_LT(coin.spriteMin.y, coin.origin.y);
  // With y growing downwards, the icon starts above the baseline and ends below it.
  EXPECT_GT(coin.spriteMin.y + coin.spriteSize.y, coin.origin.y);
}

TEST_F(TextLayoutTest, TagColoursAreMarkedAndOthersAreNot) {
  auto r = Lay("a<color=#00FFFF>b</color>", {600, 100});
  ASSERT_EQ(r.glyphs.size(), 2u);
  EXPECT_FALSE(r.glyphs[0].colored);
  EXPECT_TRUE(r.glyphs[1].colored);
  EXPECT_EQ(r.glyphs[1].color, (Color{0, 1, 1, 1}));
}

TEST_F(TextLayoutTest, GlyphsComeFromTheTierAtOrAboveTheDrawnSize) {
  // Both pointers are used after the second request, so adding a glyph to the atlas must not move
  // the entries already handed out.
  const AtlasGlyph* small = font.Glyph(U'A', false, 14);
  const AtlasGlyph* large = font.Glyph(U'A', false, 70);
  ASSERT_TRUE(small && large);
  // A size of 14 takes the raster made at 20 and a size of 70 the one at 80, so glyphs are scaled
  // down when drawn, not up.
  EXPECT_FLOAT_EQ(small->tierSize, 20);
  EXPECT_FLOAT_EQ(large->tierSize, 80);
  EXPECT_GT(large->height, small->height * 3);
  EXPECT_EQ(font.Glyph(U' ', false, 20), nullptr);
  // The raster lies inside the atlas and has coverage.
  const Image& atlas = font.atlas();
  // Adding 0.5 guards against a product just under a whole texel, which the cast would turn into
  // the texel before it.
  int x0 = static_cast<int>(large->uvMin.x * atlas.width + 0.5f);
  int y0 = static_cast<int>(large->uvMin.y * atlas.height + 0.5f);
  int inked = 0;
  for (int y = 0; y < static_cast<int>(large->height); ++y)
    for (int x = 0; x < static_cast<int>(large->width); ++x) inked += atlas.Pixel(x0 + x, y0 + y)[3] > 128;
  EXPECT_GT(inked, large->width * large->height / 6);
}

// Uses a font of its own so that the failed load does not touch the shared default one.
TEST(Font, AMissingFileLogsAndStillLaysOut) {
  LogCapture log;
  Font font;
  EXPECT_FALSE(font.Load("/nonexistent/font.ttf", ""));
  EXPECT_EQ(log.Count(LogLevel::Error, "/nonexistent/font.ttf"), 1);
  auto r = LayoutText(font, ParseRichText("abc def"), {}, {500, 100});
  // The blank between the words yields no glyph, which leaves the six letters. They are placed
  // even though no raster exists for them.
  EXPECT_EQ(r.glyphs.size(), 6u);
  EXPECT_EQ(font.Glyph(U'a', false, 20), nullptr);
}

}  // namespace
}  // namespace engine
