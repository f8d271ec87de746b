/*
 * Turns label markup into a flat list of text, sprite and break runs. ParseRichText walks the
 * decoded code points once and offers each closed bracket pair to ApplyTag, which changes the
 * colour stack or bold depth in ParseState or appends a run. Whatever ApplyTag refuses is added as
 * ordinary text, so a malformed tag stays visible. PlainText goes the other way, from runs to bare
 * characters.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Tags of other dialects that we accept and ignore.
constexpr std::array<std::string_view, 16> kIgnoredTags = {
    "i", "u", "s", "size", "alpha", "align", "font", "mark", "sup", "sub",
    "nobr", "lowercase", "uppercase", "smallcaps", "cspace", "voffset"};

struct ParseState {
  std::vector<RichRun> runs;
  std::vector<Color> colors;
  int boldDepth = 0;

  // Extends the last run while its style still matches, otherwise starts a new one. Tags alone
  // create no text run, so "a<b></b>c" stays a single run.
  RichRun& TextRun() {
    std::optional<Color> color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    bool bold = boldDepth > 0;
    if (runs.empty() || runs.back().kind != RichRun::Kind::Text || runs.back().color != color ||
        runs.back().bold != bold) {
      RichRun run;
      run.color = color;
      run.bold = bold;
      runs.push_back(std::move(run));
    }
    return runs.back();
  }
  void Add(char32_t c) { TextRun().text.push_back(c); }
  void Break() { runs.push_back({RichRun::Kind::Break, {}, -1, std::nullopt, false}); }
  void Sprite(int index) {
    RichRun run{RichRun::Kind::Sprite, {}, index, colors.empty() ? std::nullopt : std::optional<Color>(colors.back()),
                boldDepth > 0};
    runs.push_back(std::move(run));
  }
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // Going through unsigned char matters because tolower is undefined for negative char values
  // other than EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Accepts an optional matching pair of quotes around the number. The digits must fill the rest:
// "3x", an empty string, a negative or an overflowing value all give nothing.
std::optional<int> ParseIndex(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
  return value;
}

// Applies the tag body (between the angle brackets); false when it is not a tag we know.
bool ApplyTag(std::string_view body, ParseState& state) {
  // "a < b > c" is prose, not a tag.
  if (body.empty() || body.front() == ' ') return false;
  std::string lower = Lower(Trim(body));
  if (lower == "b") { ++state.boldDepth; return true; }
  // A stray closing tag is swallowed and cannot push the depth below zero, which would cancel a
  // later opening tag.
  if (lower == "/b") { state.boldDepth = std::max(0, state.boldDepth - 1); return true; }
  if (lower == "br") { state.Break(); return true; }
  if (lower == "/color") { if (!state.colors.empty()) state.colors.pop_back(); return true; }
  if (lower.rfind("color=", 0) == 0) {
    auto color = ParseHexColor(Trim(std::string_view(lower).substr(6)));
    if (!color) return false;
    state.colors.push_back(*color);
    return true;
  }
  if (lower.rfind("sprite", 0) == 0) {
    std::string_view rest = Trim(std::string_view(lower).substr(6));
    // Both spellings reduce to "=N" here: "sprite=3" directly, "sprite index=3" after the word is
    // dropped.
    if (rest.rfind("index", 0) == 0) rest = Trim(rest.substr(5));
    if (rest.empty() || rest.front() != '=') return false;
    auto index = ParseIndex(rest.substr(1));
    if (!index) return false;
    state.Sprite(*index);
    return true;
  }
  std::string_view name = lower;
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  // Cuts at the first '=' or space, so "size=40" and "/size" both compare as "size". The match is
  // exact, so "sizes" is not ignored.
  name = name.substr(0, name.find_first_of("= "));
  return std::find(kIgnoredTags.begin(), kIgnoredTags.end(), name) != kIgnoredTags.end();
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 1 and is overwritten only by an eight-digit colour, where "80" becomes 128 /
  // 255, about 0.5.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichRun> ParseRichText(std::string_view utf8) {
  ParseState state;
  std::u32string text = DecodeUtf8(utf8);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'\n') { state.Break(); continue; }
    if (c == U'\r') continue;
    if (c == U'\\' && i + 1 < text.size() && text[i + 1] == U'n') { state.Break(); ++i; continue; }
    if (c == U'<') {
      size_t close = text.find(U'>', i + 1);
      size_t reopen = text.find(U'<', i + 1);
      // The bracket must close before another one opens. In "a < b <b>c" the first '<' therefore
      // stays text and the second still works as a tag.
      if (close != std::u32string::npos && (reopen == std::u32string::npos || reopen > close) &&
          ApplyTag(EncodeUtf8(std::u32string_view(text).substr(i + 1, close - i - 1)), state)) {
        i = close;
        continue;
      }
    }
    state.Add(c);
  }
  return state.runs;
}

std::u32string PlainText(const std::vector<RichRun>& runs) {
  std::u32string out;
  for (const RichRun& run : runs) {
    switch (run.kind) {
      case RichRun::Kind::Text: out += run.text; break;
      // A sprite counts as exactly one character, whatever its index.
      case RichRun::Kind::Sprite: out.push_back(U'\uFFFC'); break;
      case RichRun::Kind::Break: out.push_back(U'\n'); break;
    }
  }
  return out;
}

}  // namespace engine
