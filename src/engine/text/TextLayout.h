#pragma once
// Places rich text in a box. Pure CPU, no window needed: the UI draws the result, tests and the
// headless game read it. Coordinates are box-local with the origin at the top left, y down.
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace engine {

class Font;

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 36;
  float lineSpacing = 1;     // multiple of the font's line height
  TextAlignH alignH = TextAlignH::Left;
  TextAlignV alignV = TextAlignV::Top;
  bool wrap = true;
  // Best fit: the largest size in [minSize, maxSize] at which the text fits the box
  // (fontSize is then ignored); minSize when nothing fits.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 72;
  bool bold = false;
  Color color = Color::White();
};

struct LaidGlyph {
  char32_t code = 0;
  bool bold = false;
  int sprite = -1;     // >= 0: an icon, drawn in the box spriteMin / spriteSize
  Vec2 origin;         // pen position on the baseline
  Vec2 spriteMin, spriteSize;
  Color color;
  bool colored = false;  // colour from a <color> tag rather than the label's
  int line = 0;
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;   // visible characters and sprites, blanks omitted
  float fontSize = 0;              // the size used (after best fit)
  int lineCount = 0;
  Vec2 contentSize;                // width of the widest line, height of all lines
  bool fits = true;                // false when the text overflows the box
};

// Icons sit on the baseline, one em high, with a little gap after them.
constexpr float kSpriteEm = 1.0f;
constexpr float kSpriteAdvanceEm = 1.08f;

TextLayoutResult LayoutText(const Font& font, const std::vector<RichRun>& runs, const TextStyle& style, Vec2 box);

}  // namespace engine
