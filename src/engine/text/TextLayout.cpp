/*
 * Lays out rich text in three stages: Flatten turns runs into items with advances in em,
 * BreakLines splits them into lines, and LayoutText places glyphs in box units. Because advances
 * are in em, best fit can try many sizes on one item list by dividing the box width by the size.
 * The final pass breaks lines again at the chosen size with the same tolerances as the trials.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {

namespace {

struct Item {
  enum Kind { Char, Sprite, Break } kind = Char;
  char32_t code = 0;
  int sprite = -1;
  bool bold = false;
  Color color;
  float advance = 0;  // em
  bool colored = false;
};

struct Line {
  size_t begin = 0, end = 0;  // items [begin, end)
  float width = 0;            // without trailing blanks
};

// Only space and tab allow a wrap and are left out of the glyphs; a no-break space behaves like a
// letter.
bool IsBlank(const Item& item) { return item.kind == Item::Char && (item.code == U' ' || item.code == U'\t'); }

std::vector<Item> Flatten(const Font& font, const std::vector<RichRun>& runs, const TextStyle& style) {
  std::vector<Item> items;
  for (const RichRun& run : runs) {
    Color color = run.color.value_or(style.color);
    // A tagged colour still fades with the label: tag alpha 0.5 under style alpha 0.5 gives 0.25.
    if (run.color) color.a *= style.color.a;
    bool bold = run.bold || style.bold;
    switch (run.kind) {
      case RichRun::Kind::Break: items.push_back({Item::Break, 0, -1, bold, color, 0}); break;
      case RichRun::Kind::Sprite:
        // Sprites keep their own colours: the run's colour is ignored and only the style's alpha
        // applies.
        items.push_back({Item::Sprite, 0, run.sprite, bold, Color::White().WithAlpha(style.color.a), kSpriteAdvanceEm});
        break;
      case RichRun::Kind::Text:
        for (char32_t c : run.text)
          items.push_back({Item::Char, c, -1, bold, color, font.Advance(c, bold), run.color.has_value()});
        break;
    }
  }
  // Kerning folds into the advance of the left glyph.
  for (size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i].kind == Item::Char && items[i + 1].kind == Item::Char && items[i].bold == items[i + 1].bold)
      items[i].advance += font.Kerning(items[i].code, items[i + 1].code, items[i].bold);
  return items;
}

float WidthOf(const std::vector<Item>& items, size_t begin, size_t end) {
  while (end > begin && IsBlank(items[end - 1])) --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += items[i].advance;
  return width;
}

// Greedy wrapping at blanks; a word longer than the line is cut between characters.
// `overflow` reports a line wider than the box (no wrap, or a single character too wide).
std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidthEm, bool wrap, bool& overflow) {
  std::vector<Line> lines;
  overflow = false;
  size_t begin = 0;
  float x = 0;
  size_t lastBreak = 0;  // first item after the last blank of this line; 0: none
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.kind == Item::Break) {
      // The break item belongs to neither line, so two breaks in a row yield an empty line between
      // them.
      lines.push_back({begin, i, WidthOf(items, begin, i)});
      begin = i + 1; x = 0; lastBreak = 0;
      continue;
    }
    // Blanks never start a wrap; they hang past the edge and WidthOf drops them. Requiring i >
    // begin leaves at least one item on each wrapped line, even when it is too wide.
    if (wrap && !IsBlank(item) && x + item.advance > maxWidthEm + 1e-4f && i > begin) {
      // With advances of 0.5 and a width of 2, "ab cd" overflows at 'd'. lastBreak is 3, so the
      // line takes "ab " with width 1, and 'c' moves down with x restarting at 0.5.
      size_t cut = lastBreak > begin ? lastBreak : i;
      lines.push_back({begin, cut, WidthOf(items, begin, cut)});
      begin = cut;
      for (size_t k = begin; k < i && IsBlank(items[k]); ++k) ++begin;  // no leading blanks
      x = 0;
      for (size_t k = begin; k < i; ++k) x += items[k].advance;
      lastBreak = 0;
    }
    x += item.advance;
    if (IsBlank(item)) lastBreak = i + 1;
  }
  // Added even when no items remain, so empty text counts as one line and a trailing break adds an
  // empty one.
  lines.push_back({begin, items.size(), WidthOf(items, begin, items.size())});
  for (const Line& line : lines)
    if (line.width > maxWidthEm + 1e-4f) overflow = true;
  return lines;
}

float BlockHeightEm(const Font& font, size_t lineCount, float lineSpacing) {
  if (lineCount == 0) return 0;
  // Only the steps between baselines use the line spacing; three lines add two steps to one
  // ascender-to-descender height.
  return static_cast<float>(lineCount - 1) * font.lineHeight() * lineSpacing + font.ascender() - font.descender();
}

bool Fits(const Font& font, const std::vector<Item>& items, const TextStyle& style, Vec2 box, float size) {
  bool overflow = false;
  auto lines = BreakLines(items, box.x / size, style.wrap, overflow);
  return !overflow && BlockHeightEm(font, lines.size(), style.lineSpacing) * size <= box.y + 1e-3f;
}

float BestFitSize(const Font& font, const std::vector<Item>& items, const TextStyle& style, Vec2 box) {
  float lo = std::max(1.0f, style.minSize), hi = std::max(lo, style.maxSize);
  if (Fits(font, items, style, box, hi)) return hi;
  if (!Fits(font, items, style, box, lo)) return lo;
  // From here lo fits and hi does not, and each halving keeps that true. A range of 10 to 72
  // narrows below 0.25 in eight steps.
  for (int step = 0; step < 10 && hi - lo > 0.25f; ++step) {
    float mid = (lo + hi) * 0.5f;
    (Fits(font, items, style, box, mid) ? lo : hi) = mid;
  }
  // Rounds down because lo is the size known to fit: 23.9 becomes 23.75.
  return std::floor(lo * 4) / 4;
}

}  // namespace

TextLayoutResult LayoutText(const Font& font, const std::vector<RichRun>& runs, const TextStyle& style, Vec2 box) {
  TextLayoutResult result;
  std::vector<Item> items = Flatten(font, runs, style);
  float size = style.bestFit ? BestFitSize(font, items, style, box) : style.fontSize;
  // Returns before the size is used as a divisor, with no glyphs and zero lines.
  if (size <= 0) return result;
  result.fontSize = size;

  bool overflow = false;
  std::vector<Line> lines = BreakLines(items, box.x / size, style.wrap, overflow);
  float blockHeight = BlockHeightEm(font, lines.size(), style.lineSpacing) * size;
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width * size);
  result.lineCount = static_cast<int>(lines.size());
  result.contentSize = {widest, blockHeight};
  result.fits = !overflow && blockHeight <= box.y + 1e-3f;

  float top = 0;
  // Goes negative when the block is taller than the box, so the excess spills equally above and
  // below.
  if (style.alignV == TextAlignV::Middle) top = (box.y - blockHeight) * 0.5f;
  if (style.alignV == TextAlignV::Bottom) top = box.y - blockHeight;
  float lineStep = font.lineHeight() * style.lineSpacing * size;

  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    float width = line.width * size;
    float x = 0;
    if (style.alignH == TextAlignH::Center) x = (box.x - width) * 0.5f;
    if (style.alignH == TextAlignH::Right) x = box.x - width;
    float baseline = top + font.ascender() * size + static_cast<float>(n) * lineStep;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      if (item.kind == Item::Sprite) {
        LaidGlyph g;
        g.sprite = item.sprite;
        g.origin = {x, baseline};
        g.spriteSize = {kSpriteEm * size, kSpriteEm * size};
        // Splits the 0.08 em of spare advance evenly on both sides. The icon starts 0.86 em above
        // the baseline and so reaches 0.14 em below it: 43 up and 7 down at size 50.
        g.spriteMin = {x + (kSpriteAdvanceEm - kSpriteEm) * 0.5f * size, baseline - 0.86f * size};
        g.color = item.color;
        g.line = static_cast<int>(n);
        result.glyphs.push_back(g);
      } else if (item.kind == Item::Char && !IsBlank(item)) {
        LaidGlyph g;
        g.code = item.code;
        g.bold = item.bold;
        g.origin = {x, baseline};
        g.color = item.color;
        g.colored = item.colored;
        g.line = static_cast<int>(n);
        result.glyphs.push_back(g);
      }
      // Blanks produce no glyph but still move the pen.
      x += item.advance * size;
    }
  }
  return result;
}

}  // namespace engine
