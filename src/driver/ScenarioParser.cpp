/*
 * Turns scenario text into steps whose word counts, numbers and formats are already checked.
 * Tokenize cuts a line into words, ParseWords matches the first against the kCommands table, and
 * CheckArgs checks the arguments and stores a parsed number in the step. The checking functions
 * return an empty string for success or the reason the line is bad; Parse collects the reasons
 * with their line numbers and carries on. Good lines are kept even when others fail, so a caller
 * must look at ok() before playing them.
 */
#include "driver/ScenarioParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "driver/CanvasPoint.h"
#include "driver/ScreenStateName.h"
#include "minigames/MiniGameCatalog.h"

namespace driver {

namespace {

// One row of the command table. The bounds count the words after the command name; for expect-text
// the whole text counts as one, because TakeRestAsText joins it first. The usage string is quoted
// in errors about the shape of a line.
struct CommandSyntax {
  ScenarioCommand command;
  const char* name;
  int minArgs;
  int maxArgs;  // kAnyCount: no upper bound
  const char* usage;
};

constexpr int kAnyCount = 1 << 20;
// Bounds that keep the runner's conversions to whole frames and clock ticks in range: counts
// (frames, repetitions, set numbers) up to 10^8, waits up to a year, clock moves up to a century.
constexpr double kMaxWhole = 100'000'000;
// A year is 31,536,000 s, which at 60 frames a second is 1,892,160,000 frames and still fits a
// 32-bit int.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;
constexpr double kMaxClockSeconds = 100 * kMaxSeconds;

// The size must match the rows: one too many leaves a row with a null name, which FindCommand
// cannot compare, and one too few does not compile. A new command whose arguments need more than a
// word count also needs a case in CheckArgs.
constexpr std::array<CommandSyntax, 25> kCommands{{
    {ScenarioCommand::Wait, "wait", 1, 1, "wait SECONDS"},
    {ScenarioCommand::WaitUntil, "wait-until", 3, 4, "wait-until PATH visible|hidden|text TEXT SECONDS"},
    {ScenarioCommand::Frames, "frames", 1, 1, "frames N"},
    {ScenarioCommand::Tap, "tap", 1, 1, "tap PATH"},
    {ScenarioCommand::TapWorld, "tap-world", 1, 1, "tap-world NAME"},
    {ScenarioCommand::Hold, "hold", 2, 2, "hold TARGET SECONDS"},
    {ScenarioCommand::Drag, "drag", 2, kAnyCount, "drag A B [C ...] [SECONDS]"},
    {ScenarioCommand::Back, "back", 0, 0, "back"},
    {ScenarioCommand::Pause, "pause", 0, 0, "pause"},
    {ScenarioCommand::Resume, "resume", 0, 0, "resume"},
    {ScenarioCommand::Clock, "clock", 1, 1, "clock +SECONDS"},
    {ScenarioCommand::Restart, "restart", 0, 0, "restart"},
    {ScenarioCommand::ExpectText, "expect-text", 2, 2, "expect-text PATH TEXT"},
    {ScenarioCommand::ExpectState, "expect-state", 1, 1, "expect-state STATE"},
    {ScenarioCommand::ExpectVisible, "expect-visible", 1, 1, "expect-visible PATH"},
    {ScenarioCommand::ExpectHidden, "expect-hidden", 1, 1, "expect-hidden PATH"},
    {ScenarioCommand::ExpectWorld, "expect-world", 2, 3, "expect-world NAME active|inactive|near X,Y"},
    {ScenarioCommand::ExpectEvent, "expect-event", 1, kAnyCount, "expect-event NAME [KEY=VALUE ...]"},
    {ScenarioCommand::ExpectNoEvent, "expect-no-event", 1, kAnyCount, "expect-no-event NAME [KEY=VALUE ...]"},
    {ScenarioCommand::ExpectRecord, "expect-record", 2, 2, "expect-record KEY VALUE"},
    {ScenarioCommand::Repeat, "repeat", 2, kAnyCount, "repeat N STEP..."},
    {ScenarioCommand::MiniGame, "minigame", 1, 1, "minigame ID"},
    {ScenarioCommand::Pref, "pref", 3, 3, "pref KEY int|float|string|bool VALUE"},
    {ScenarioCommand::Dump, "dump", 1, 1, "dump FILE"},
    {ScenarioCommand::Screenshot, "screenshot", 1, 1, "screenshot FILE"},
}};

const CommandSyntax* FindCommand(std::string_view name) {
  for (const CommandSyntax& syntax : kCommands)
    if (name == syntax.name) return &syntax;
  return nullptr;
}

// The offsets include the quotes, while `value` has quotes and escapes removed. This lets a step's
// text be cut from the line just as it was written.
struct Token {
  std::string value;
  size_t begin = 0;  // offsets in the line
  size_t end = 0;
  bool quoted = false;
};

struct Tokens {
  std::vector<Token> words;
  size_t contentEnd = 0;  // where the comment starts (or the line ends)
  std::string error;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads one double-quoted word starting at line[i] == '"'; i ends after the closing quote.
bool ReadQuoted(std::string_view line, size_t& i, std::string& out) {
  for (++i; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') { ++i; return true; }
    if (c == '\\' && i + 1 < line.size()) {
      // The escaped character is consumed together with its backslash, so an escaped quote does
      // not end the word.
      const char next = line[++i];
      if (next == 'n') out += '\n';
      else if (next == '"' || next == '\\') out += next;
      else out += {'\\', next};  // not an escape: kept as written
      continue;
    }
    out += c;
  }
  return false;
}

// Splits the line at blanks and stops at a comment. At the end contentEnd moves back over trailing
// blanks, including the '\r' of a Windows line ending, so text cut from the line ends at its last
// visible character.
Tokens Tokenize(std::string_view line) {
  Tokens t;
  t.contentEnd = line.size();
  size_t i = 0;
  while (i < line.size()) {
    if (IsSpace(line[i])) { ++i; continue; }
    if (line[i] == '#') { t.contentEnd = i; break; }  // at the start or after a space
    Token word;
    word.begin = i;
    // A quote counts only at the start of a word: KEY="a b" splits into KEY="a and b", while
    // "KEY=a b" stays one word.
    if (line[i] == '"') {
      word.quoted = true;
      if (!ReadQuoted(line, i, word.value)) { t.error = "a double quote is not closed"; return t; }
      // Without this test "a"b would be read as two words with no space between them.
      if (i < line.size() && !IsSpace(line[i])) { t.error = "text follows a closing quote"; return t; }
    } else {
      while (i < line.size() && !IsSpace(line[i])) word.value += line[i++];
    }
    word.end = i;
    t.words.push_back(std::move(word));
  }
  while (t.contentEnd > 0 && IsSpace(line[t.contentEnd - 1])) --t.contentEnd;
  return t;
}

// from_chars takes no leading plus, so one is dropped first. The whole word must be used up, so 5s
// fails, and isfinite refuses inf and nan, which from_chars accepts.
bool ParseNumber(std::string_view text, double& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// Unlike ParseNumber this takes no plus sign. The value is read as a double, so 1e3 passes as 1000
// while 2.5 fails the floor test. The upper limit keeps later casts to int in range.
bool ParseWhole(std::string_view text, double& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && out >= 0 && out <= kMaxWhole &&
         out == std::floor(out);
}

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

std::string WholeRange(int from) {
  return " (" + std::to_string(from) + " to " + std::to_string(static_cast<int>(kMaxWhole)) + ")";
}

// `out` may be filled even when the value is refused for its range, so only the returned text
// tells success. Zero is allowed for wait and hold, but not for a drag or a wait-until.
std::string CheckSeconds(const std::string& word, double& out, bool zeroAllowed) {
  if (!ParseNumber(word, out) || (zeroAllowed ? out < 0 : out <= 0))
    return Quoted(word) + (zeroAllowed ? " is not a number of seconds (0 or more)" : " is not a number of seconds (above 0)");
  if (out > kMaxSeconds) return Quoted(word) + " is more seconds than a year";
  return {};
}

// drag: the points, then seconds when the last word is a number.
std::string CheckDrag(ScenarioStep& step, const CommandSyntax& syntax) {
  // A drag that names no time takes a quarter of a second.
  step.number = 0.25;
  double seconds = 0;
  // The last word is removed once it is read as seconds, so the runner sees only points. drag A B
  // 0.5 leaves A and B with 0.5 s; drag A 2 leaves one point and fails the count below.
  if (ParseNumber(step.args.back(), seconds)) {  // a point is never a plain number
    if (std::string why = CheckSeconds(step.args.back(), step.number, false); !why.empty()) return why;
    step.args.pop_back();
  }
  if (step.args.size() < 2) return std::string("expected '") + syntax.usage + "'";
  return {};
}

std::string CheckWaitUntil(ScenarioStep& step, const CommandSyntax& syntax) {
  const auto& args = step.args;
  const std::string& mode = args[1];
  // With text the words are path, mode, text and seconds, otherwise path, mode and seconds. The
  // table's bounds of 3 to 4 alone would let through a text mode with no text. A text with spaces
  // must be quoted here, unlike in expect-text.
  const size_t wanted = mode == "text" ? 4 : 3;
  if ((mode != "visible" && mode != "hidden" && mode != "text") || args.size() != wanted)
    return std::string("expected '") + syntax.usage + "'";
  return CheckSeconds(args.back(), step.number, false);
}

std::string CheckExpectWorld(const ScenarioStep& step, const CommandSyntax& syntax) {
  const auto& args = step.args;
  engine::Vec2 point;
  if (args.size() == 2 && (args[1] == "active" || args[1] == "inactive")) return {};
  if (args.size() == 3 && args[1] == "near") {
    if (ParseCanvasPoint(args[2], point)) return {};
    return Quoted(args[2]) + " is not x,y in canvas units";
  }
  return std::string("expected '") + syntax.usage + "'";
}

std::string CheckEventParameters(const ScenarioStep& step) {
  // Starts at 1 because word 0 is the event name. An empty value such as level= passes; an empty
  // key such as =3 does not.
  for (size_t i = 1; i < step.args.size(); ++i) {
    const size_t equals = step.args[i].find('=');
    if (equals == std::string::npos || equals == 0) return Quoted(step.args[i]) + " is not KEY=VALUE";
  }
  return {};
}

std::string CheckPref(const ScenarioStep& step) {
  const std::string& type = step.args[1];
  const std::string& value = step.args[2];
  double number = 0;
  if (type == "int") {
    int32_t whole = 0;
    // Read straight as int32_t, so 2147483648 is refused for overflow, as are a fraction and a
    // leading plus.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), whole);
    if (ec != std::errc{} || end != value.data() + value.size()) return Quoted(value) + " is not a 32-bit whole number";
  } else if (type == "float") {
    if (!ParseNumber(value, number) || std::fabs(number) > std::numeric_limits<float>::max())
      return Quoted(value) + " is not a number a float holds";
  } else if (type == "bool") {
    if (value != "true" && value != "false") return Quoted(value) + " is not true or false";
  } else if (type != "string") {
    return Quoted(type) + " is not a type (int, float, string, bool)";
  }
  return {};
}

// Checks the arguments of one command; fills `step.number`. Returns "" or why the line is bad.
std::string CheckArgs(ScenarioStep& step, const CommandSyntax& syntax) {
  const auto& args = step.args;
  switch (step.command) {
    case ScenarioCommand::Wait: return CheckSeconds(args[0], step.number, true);
    case ScenarioCommand::WaitUntil: return CheckWaitUntil(step, syntax);
    case ScenarioCommand::Frames:
      if (!ParseWhole(args[0], step.number))
        return Quoted(args[0]) + " is not a whole number of frames" + WholeRange(0);
      return {};
    case ScenarioCommand::Hold: return CheckSeconds(args[1], step.number, true);
    case ScenarioCommand::Drag: return CheckDrag(step, syntax);
    case ScenarioCommand::Clock:
      // The sign is required, which marks the move as relative: +60 passes and 60 does not.
      if ((args[0].front() != '+' && args[0].front() != '-') || !ParseNumber(args[0], step.number) ||
          std::fabs(step.number) > kMaxClockSeconds)
        return Quoted(args[0]) + " is not a signed number of seconds (" + syntax.usage + ")";
      return {};
    case ScenarioCommand::ExpectState:
      if (!ScreenStateFromName(args[0])) return Quoted(args[0]) + " is not a screen state (" + ScreenStateNames() + ")";
      return {};
    case ScenarioCommand::MiniGame:
      if (!ParseWhole(args[0], step.number) || !IsMiniGameId(static_cast<int32_t>(step.number)))
        return Quoted(args[0]) + " is not a mini-game set (1 to " + std::to_string(TOTAL_MINI_GAMES) + ")";
      return {};
    case ScenarioCommand::ExpectWorld: return CheckExpectWorld(step, syntax);
    case ScenarioCommand::ExpectEvent:
    case ScenarioCommand::ExpectNoEvent: return CheckEventParameters(step);
    case ScenarioCommand::Pref: return CheckPref(step);
    default: return {};
  }
}

// expect-text takes everything after its path as the text, spaces included; a text written as
// one quoted word is unquoted, so leading spaces, '#' and an empty text can be expected.
void TakeRestAsText(std::string_view line, const Tokens& t, size_t first, ScenarioStep& step) {
  // With only a path after the command, args keeps one entry and the count check in ParseWords
  // refuses the line.
  step.args = {t.words[first + 1].value};
  if (t.words.size() < first + 3) return;
  const Token& text = t.words[first + 2];
  if (t.words.size() == first + 3 && text.quoted) {
    step.args.push_back(text.value);
    return;
  }
  // Cut from the line and not joined from words, so runs of spaces, quotes and backslashes stay as
  // written: /A one "two" # x expects one "two".
  step.args.emplace_back(line.substr(text.begin, t.contentEnd - text.begin));
}

// The step whose command is word `first` of the line; "" or why it is bad.
std::string ParseWords(std::string_view line, const Tokens& t, size_t first, ScenarioStep& step) {
  const Token& head = t.words[first];
  const CommandSyntax* syntax = FindCommand(head.value);
  if (!syntax || head.quoted) return "unknown command " + Quoted(head.value);
  step.command = syntax->command;
  step.text = std::string(line.substr(head.begin, t.contentEnd - head.begin));
  if (syntax->command == ScenarioCommand::ExpectText) {
    if (t.words.size() >= first + 2) TakeRestAsText(line, t, first, step);
  } else if (syntax->command == ScenarioCommand::Repeat) {
    for (size_t i = first + 1; i < t.words.size() && i < first + 2; ++i) step.args.push_back(t.words[i].value);
    if (t.words.size() < first + 3) return std::string("expected '") + syntax->usage + "'";
    if (!ParseWhole(step.args[0], step.number) || step.number < 1)
      return Quoted(step.args[0]) + " is not a whole number of repetitions" + WholeRange(1);
    ScenarioStep body;
    body.line = step.line;
    // The body is parsed by this same function from the word after the count, so repeats nest:
    // repeat 2 repeat 3 back holds a step within a step and plays back 6 times.
    if (std::string why = ParseWords(line, t, first + 2, body); !why.empty()) return why;
    if (body.command == ScenarioCommand::Pref) return "a fixture (pref) cannot be repeated";
    step.body.push_back(std::move(body));
    return {};
  } else {
    for (size_t i = first + 1; i < t.words.size(); ++i) step.args.push_back(t.words[i].value);
  }
  const int count = static_cast<int>(step.args.size());
  if (count < syntax->minArgs || count > syntax->maxArgs) return std::string("expected '") + syntax->usage + "'";
  return CheckArgs(step, *syntax);
}

std::string ParseLine(std::string_view line, int number, ScenarioStep& step, bool& empty) {
  Tokens t = Tokenize(line);
  if (!t.error.empty()) return t.error;
  empty = t.words.empty();
  if (empty) return {};
  step.line = number;
  return ParseWords(line, t, 0, step);
}

}  // namespace

std::string ScenarioError::Describe() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

const char* ScenarioParser::CommandName(ScenarioCommand command) {
  for (const CommandSyntax& syntax : kCommands)
    if (syntax.command == command) return syntax.name;
  return "?";
}

ParsedScenario ScenarioParser::Parse(std::string_view text) {
  ParsedScenario out;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    ScenarioStep step;
    bool empty = false;
    std::string why = ParseLine(text.substr(start, end - start), number, step, empty);
    // The save is written before the game starts, so a fixture after a step would come too late.
    const bool fixture = why.empty() && !empty && step.command == ScenarioCommand::Pref;
    // A refused line adds no step, so it does not turn the pref lines after it into errors too.
    if (fixture && !out.steps.empty()) why = "a fixture (pref) cannot follow another step; write the pref lines first";
    if (!why.empty()) out.errors.push_back({number, why});
    else if (fixture) out.fixtures.push_back(std::move(step));
    else if (!empty) out.steps.push_back(std::move(step));
    start = end + 1;
  }
  return out;
}

ParsedScenario ScenarioParser::ParseFile(const std::filesystem::path& file) {
  // Binary mode leaves '\r' in place, and Tokenize treats it as a blank, so files with either line
  // ending parse alike.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ParsedScenario out;
    out.errors.push_back({0, "cannot read the scenario '" + file.string() + "'"});
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

}  // namespace driver
