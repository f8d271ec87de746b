/*
 * Parses label markup into runs and compares them, written back as short strings, with a table of
 * expected results. Further tests check the alpha of colour tags, the rejection of malformed
 * colours and the decoding of damaged UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// A compact picture of the runs: text as written, [N] for a sprite, | for a break,
// {RRGGBB ...} around coloured text, *...* around bold text.
std::string Describe(const std::vector<RichRun>& runs) {
  std::string out;
  for (const RichRun& r : runs) {
    if (r.kind == RichRun::Kind::Break) { out += "|"; continue; }
    if (r.kind == RichRun::Kind::Sprite) { out += '['; out += std::to_string(r.sprite); out += ']'; continue; }
    std::string text = EncodeUtf8(r.text);
    // Bold is wrapped before colour, so a run with both reads {RRGGBB *text*}.
    if (r.bold) text = std::string("*").append(text).append("*");
    if (r.color) {
      char hex[16];
      // Adding 0.5 rounds to the nearest byte; the cast alone would cut a channel such as 127.99
      // down to 127.
      std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<int>(r.color->r * 255 + 0.5f),
                    static_cast<int>(r.color->g * 255 + 0.5f), static_cast<int>(r.color->b * 255 + 0.5f));
      text = std::string("{").append(hex).append(" ").append(text).append("}");
    }
    out += text;
  }
  return out;
}

TEST(RichText, ParsesTagsLikeTheLabelsWriteThem) {
  struct Case { const char* input; const char* expected; };
  const Case cases[] = {
      {"<sprite=7> 1.2K", "[7] 1.2K"},
      {"<sprite index=18> 500", "[18] 500"},
      {"<sprite index=\"5\">", "[5]"},
      {"+<sprite=25>3/s", "+[25]3/s"},
      {"<color=#00FFFF>cyan</color> plain", "{00FFFF cyan} plain"},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", "{FF0000 a}{00FF00 b}{FF0000 c}"},
      {"<b>Lvl</b> 3", "*Lvl* 3"},
      {"one\ntwo", "one|two"},
      {"one\\ntwo", "one|two"},
      {"one<br>two", "one|two"},
      // Tags of other dialects vanish; anything else stays as written.
      {"<size=40>big</size>", "big"},
      {"I <3 music", "I <3 music"},
      {"<unknown>x", "<unknown>x"},
      {"a < b > c", "a < b > c"},
      {"<color=#12>bad</color>", "<color=#12>bad"},
      {"<sprite=-1>", "<sprite=-1>"},
      {"<sprite=x>", "<sprite=x>"},
      {"unclosed <sprite=7", "unclosed <sprite=7"},
  };
  // Nested colours behave as a stack: in the a, b, c case the first closing tag brings back the
  // outer red for c. A closing tag without a valid opening one is dropped, as after the malformed
  // #12.
  for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.input)), c.expected) << c.input;
}

TEST(RichText, ColourTagsCarryAlpha) {
  auto runs = ParseRichText("<color=#FF000080>half</color>");
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_TRUE(runs[0].color);
  EXPECT_NEAR(runs[0].color->a, 128 / 255.0f, 1e-6f);
  EXPECT_FALSE(ParseHexColor("#GG0000"));
  EXPECT_FALSE(ParseHexColor("#12345"));
}

TEST(RichText, BrokenUtf8ReadsAsReplacementCharacters) {
  // 0xC3 needs a continuation byte but meets a bracket, so it alone is replaced and the bracket
  // survives. The cut-off sequence at the end gives one replacement for each of its two bytes.
  std::u32string text = DecodeUtf8("a\xC3(b\xE2\x82");
  EXPECT_EQ(text, (std::u32string{U'a', 0xFFFD, U'(', U'b', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("Caf\xC3\xA9 \xE2\x99\xAA")), "Caf\xC3\xA9 \xE2\x99\xAA");
}

}  // namespace
}  // namespace engine
