#include "driver/ScenarioParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "driver/ScreenStateName.h"

namespace driver {

namespace {

struct CommandSpec {
  ScenarioCommand command;
  const char* name;
  int minArgs;
  int maxArgs;
  const char* usage;
};

constexpr std::array<CommandSpec, 16> kCommands{{
    {ScenarioCommand::Wait, "wait", 1, 1, "wait SECONDS"},
    {ScenarioCommand::Frames, "frames", 1, 1, "frames N"},
    {ScenarioCommand::Tap, "tap", 1, 1, "tap PATH"},
    {ScenarioCommand::TapWorld, "tap-world", 1, 1, "tap-world NAME"},
    {ScenarioCommand::Drag, "drag", 2, 3, "drag FROM TO [SECONDS]"},
    {ScenarioCommand::Back, "back", 0, 0, "back"},
    {ScenarioCommand::Pause, "pause", 0, 0, "pause"},
    {ScenarioCommand::Resume, "resume", 0, 0, "resume"},
    {ScenarioCommand::Clock, "clock", 1, 1, "clock +SECONDS"},
    {ScenarioCommand::Restart, "restart", 0, 0, "restart"},
    {ScenarioCommand::ExpectText, "expect-text", 2, 2, "expect-text PATH TEXT"},
    {ScenarioCommand::ExpectState, "expect-state", 1, 1, "expect-state STATE"},
    {ScenarioCommand::ExpectVisible, "expect-visible", 1, 1, "expect-visible PATH"},
    {ScenarioCommand::ExpectHidden, "expect-hidden", 1, 1, "expect-hidden PATH"},
    {ScenarioCommand::Dump, "dump", 1, 1, "dump FILE"},
    {ScenarioCommand::Screenshot, "screenshot", 1, 1, "screenshot FILE"},
}};

const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& spec : kCommands)
    if (name == spec.name) return &spec;
  return nullptr;
}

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

Tokens Tokenize(std::string_view line) {
  Tokens t;
  t.contentEnd = line.size();
  size_t i = 0;
  while (i < line.size()) {
    if (IsSpace(line[i])) { ++i; continue; }
    if (line[i] == '#') { t.contentEnd = i; break; }  // at the start or after a space
    Token word;
    word.begin = i;
    if (line[i] == '"') {
      word.quoted = true;
      if (!ReadQuoted(line, i, word.value)) { t.error = "a double quote is not closed"; return t; }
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

bool ParseNumber(std::string_view text, double& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// Checks the arguments of one command; fills `step.number`. Returns "" or why the line is bad.
std::string CheckArgs(ScenarioStep& step, const CommandSpec& spec) {
  const auto& args = step.args;
  switch (step.command) {
    case ScenarioCommand::Wait:
      if (!ParseNumber(args[0], step.number) || step.number < 0)
        return "'" + args[0] + "' is not a number of seconds (0 or more)";
      break;
    case ScenarioCommand::Frames: {
      const auto [end, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), step.number);
      if (ec != std::errc{} || end != args[0].data() + args[0].size() || step.number < 0 ||
          step.number != std::floor(step.number))
        return "'" + args[0] + "' is not a whole number of frames (0 or more)";
      break;
    }
    case ScenarioCommand::Drag:
      step.number = 0.25;
      if (args.size() == 3 && (!ParseNumber(args[2], step.number) || step.number <= 0))
        return "'" + args[2] + "' is not a number of seconds (above 0)";
      break;
    case ScenarioCommand::Clock:
      if ((args[0].front() != '+' && args[0].front() != '-') || !ParseNumber(args[0], step.number))
        return "'" + args[0] + "' is not a signed number of seconds (" + spec.usage + ")";
      break;
    case ScenarioCommand::ExpectState:
      if (!ScreenStateFromName(args[0]))
        return "'" + args[0] + "' is not a screen state (" + ScreenStateNames() + ")";
      break;
    default:
      break;
  }
  return {};
}

// expect-text takes everything after its path as the text, spaces included; a text written as
// one quoted word is unquoted, so leading spaces, '#' and an empty text can be expected.
void TakeRestAsText(std::string_view line, const Tokens& t, ScenarioStep& step) {
  step.args = {t.words[1].value};
  if (t.words.size() < 3) return;
  if (t.words.size() == 3 && t.words[2].quoted) {
    step.args.push_back(t.words[2].value);
    return;
  }
  step.args.emplace_back(line.substr(t.words[2].begin, t.contentEnd - t.words[2].begin));
}

std::string ParseLine(std::string_view line, int number, ScenarioStep& step, bool& empty) {
  Tokens t = Tokenize(line);
  if (!t.error.empty()) return t.error;
  empty = t.words.empty();
  if (empty) return {};
  const CommandSpec* spec = FindCommand(t.words[0].value);
  if (!spec || t.words[0].quoted) return "unknown command '" + t.words[0].value + "'";
  step.line = number;
  step.command = spec->command;
  step.text = std::string(line.substr(t.words[0].begin, t.contentEnd - t.words[0].begin));
  if (spec->command == ScenarioCommand::ExpectText) {
    if (t.words.size() >= 2) TakeRestAsText(line, t, step);
  } else {
    for (size_t i = 1; i < t.words.size(); ++i) step.args.push_back(t.words[i].value);
  }
  const int count = static_cast<int>(step.args.size());
  if (count < spec->minArgs || count > spec->maxArgs)
    return std::string("expected '") + spec->usage + "'";
  return CheckArgs(step, *spec);
}

}  // namespace

std::string ScenarioError::Describe() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

const char* ScenarioParser::CommandName(ScenarioCommand command) {
  for (const CommandSpec& spec : kCommands)
    if (spec.command == command) return spec.name;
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
    const std::string why = ParseLine(text.substr(start, end - start), number, step, empty);
    if (!why.empty()) out.errors.push_back({number, why});
    else if (!empty) out.steps.push_back(std::move(step));
    start = end + 1;
  }
  return out;
}

ParsedScenario ScenarioParser::ParseFile(const std::filesystem::path& file) {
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
