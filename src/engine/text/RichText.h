#pragma once
// Rich text as the labels write it:
//   <sprite=N> and <sprite index=N>   an inline icon of the icon sheet
//   <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>   (nested colours stack)
//   <b> ... </b>                      bold face
//   a newline character, the two characters "\n", or <br>   a line break
// Tags that other rich-text dialects know but we do not draw (size, i, u, s, alpha, align, ...)
// are dropped so a label never shows markup; anything else in angle brackets is not a tag and
// stays visible text ("a <b" or "<3" read as written).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichRun {
  enum class Kind { Text, Sprite, Break };
  Kind kind = Kind::Text;
  std::u32string text;          // Text runs
  int sprite = -1;              // Sprite runs: icon index
  std::optional<Color> color;   // unset: the label's own colour
  bool bold = false;
};

std::vector<RichRun> ParseRichText(std::string_view utf8);

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nothing when malformed.
std::optional<Color> ParseHexColor(std::string_view text);

// The visible characters only (tags removed, a sprite as U+FFFC, breaks as '\n').
std::u32string PlainText(const std::vector<RichRun>& runs);

}  // namespace engine
