#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/ScenarioParser.h"

namespace driver {
namespace {

struct GoodLine {
  const char* line;
  ScenarioCommand command;
  std::vector<std::string> args;
  double number;
};

TEST(ScenarioParser, ReadsEveryCommandWithItsArguments) {
  const GoodLine cases[] = {
      {"wait 1.5", ScenarioCommand::Wait, {"1.5"}, 1.5},
      {"wait 0", ScenarioCommand::Wait, {"0"}, 0},
      {"frames 12", ScenarioCommand::Frames, {"12"}, 12},
      {"tap Canvas/Menu/Hire", ScenarioCommand::Tap, {"Canvas/Menu/Hire"}, 0},
      {"tap \"Canvas/Level Up/OK\"", ScenarioCommand::Tap, {"Canvas/Level Up/OK"}, 0},
      {"tap-world \"Vocal Studio\"", ScenarioCommand::TapWorld, {"Vocal Studio"}, 0},
      {"drag Canvas/A Canvas/B", ScenarioCommand::Drag, {"Canvas/A", "Canvas/B"}, 0.25},
      {"drag 100,200 Crate 0.5", ScenarioCommand::Drag, {"100,200", "Crate", "0.5"}, 0.5},
      {"back", ScenarioCommand::Back, {}, 0},
      {"pause", ScenarioCommand::Pause, {}, 0},
      {"resume", ScenarioCommand::Resume, {}, 0},
      {"clock +3600", ScenarioCommand::Clock, {"+3600"}, 3600},
      {"clock -60", ScenarioCommand::Clock, {"-60"}, -60},
      {"restart", ScenarioCommand::Restart, {}, 0},
      {"expect-text Canvas/Menu/Money 1.2K", ScenarioCommand::ExpectText, {"Canvas/Menu/Money", "1.2K"}, 0},
      {"expect-text Canvas/T Tap to  start!", ScenarioCommand::ExpectText, {"Canvas/T", "Tap to  start!"}, 0},
      {"expect-text Canvas/T \"  #1 \"", ScenarioCommand::ExpectText, {"Canvas/T", "  #1 "}, 0},
      {"expect-text Canvas/T \"\"", ScenarioCommand::ExpectText, {"Canvas/T", ""}, 0},
      {"expect-text Canvas/T Level 3   # the pop-up", ScenarioCommand::ExpectText, {"Canvas/T", "Level 3"}, 0},
      {"expect-text Canvas/T Top#1", ScenarioCommand::ExpectText, {"Canvas/T", "Top#1"}, 0},
      {"expect-text Canvas/T \"a\\nb\"", ScenarioCommand::ExpectText, {"Canvas/T", "a\nb"}, 0},
      {"expect-state MENU", ScenarioCommand::ExpectState, {"MENU"}, 0},
      {"expect-state songlab", ScenarioCommand::ExpectState, {"songlab"}, 0},
      {"expect-visible Canvas/Menu", ScenarioCommand::ExpectVisible, {"Canvas/Menu"}, 0},
      {"expect-hidden Canvas/Leave", ScenarioCommand::ExpectHidden, {"Canvas/Leave"}, 0},
      {"dump out/state.json", ScenarioCommand::Dump, {"out/state.json"}, 0},
      {"  screenshot shot.png  # after the menu", ScenarioCommand::Screenshot, {"shot.png"}, 0},
  };
  for (const GoodLine& c : cases) {
    ParsedScenario parsed = ScenarioParser::Parse(c.line);
    ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.errors.front().Describe();
    ASSERT_EQ(parsed.steps.size(), 1u) << c.line;
    const ScenarioStep& step = parsed.steps[0];
    EXPECT_EQ(step.command, c.command) << c.line;
    EXPECT_EQ(step.args, c.args) << c.line;
    EXPECT_DOUBLE_EQ(step.number, c.number) << c.line;
    EXPECT_EQ(step.line, 1) << c.line;
  }
}

TEST(ScenarioParser, SkipsCommentsAndBlankLinesButCountsThem) {
  ParsedScenario parsed = ScenarioParser::Parse(
      "# first run\n"
      "\n"
      "   # indented comment\n"
      "wait 1\r\n"
      "tap Canvas/#Odd   # a '#' inside a word stays\n"
      "back");
  ASSERT_TRUE(parsed.ok());
  ASSERT_EQ(parsed.steps.size(), 3u);
  EXPECT_EQ(parsed.steps[0].line, 4);
  EXPECT_EQ(parsed.steps[1].line, 5);
  EXPECT_EQ(parsed.steps[1].args[0], "Canvas/#Odd");
  EXPECT_EQ(parsed.steps[1].text, "tap Canvas/#Odd");
  EXPECT_EQ(parsed.steps[2].line, 6);
}

struct BadLine {
  const char* line;
  const char* why;
};

TEST(ScenarioParser, NamesWhatIsWrongWithABadLine) {
  const BadLine cases[] = {
      {"tapp Canvas/Play", "unknown command 'tapp'"},
      {"\"tap\" Canvas/Play", "unknown command 'tap'"},
      {"wait", "expected 'wait SECONDS'"},
      {"wait soon", "'soon' is not a number of seconds"},
      {"wait -1", "'-1' is not a number of seconds"},
      {"wait 1 2", "expected 'wait SECONDS'"},
      {"frames 2.5", "'2.5' is not a whole number of frames"},
      {"frames -3", "'-3' is not a whole number of frames"},
      {"tap", "expected 'tap PATH'"},
      {"tap-world", "expected 'tap-world NAME'"},
      {"tap-world Vocal Studio", "expected 'tap-world NAME'"},  // a name with a space is quoted
      {"drag Canvas/A", "expected 'drag FROM TO [SECONDS]'"},
      {"drag A B 0", "'0' is not a number of seconds (above 0)"},
      {"drag A B C D", "expected 'drag FROM TO [SECONDS]'"},
      {"back now", "expected 'back'"},
      {"restart please", "expected 'restart'"},
      {"clock 3600", "'3600' is not a signed number of seconds"},
      {"clock +an hour", "expected 'clock +SECONDS'"},
      {"clock +inf", "'+inf' is not a signed number of seconds"},
      {"expect-text Canvas/T", "expected 'expect-text PATH TEXT'"},
      {"expect-state PLAYING", "'PLAYING' is not a screen state (MENU, LEAVE"},
      {"expect-visible", "expected 'expect-visible PATH'"},
      {"dump", "expected 'dump FILE'"},
      {"tap \"Canvas/Play", "a double quote is not closed"},
      {"tap \"Canvas\"/Play", "text follows a closing quote"},
  };
  for (const BadLine& c : cases) {
    ParsedScenario parsed = ScenarioParser::Parse(std::string("wait 1\n") + c.line);
    ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
    EXPECT_EQ(parsed.errors[0].line, 2) << c.line;
    EXPECT_NE(parsed.errors[0].message.find(c.why), std::string::npos) << c.line << " -> " << parsed.errors[0].message;
    EXPECT_EQ(parsed.errors[0].Describe().rfind("line 2: ", 0), 0u) << parsed.errors[0].Describe();
  }
}

TEST(ScenarioParser, ReportsEveryBadLineAtOnce) {
  ParsedScenario parsed = ScenarioParser::Parse("wait x\ntap Canvas/A\nfly\n");
  ASSERT_EQ(parsed.errors.size(), 2u);
  EXPECT_EQ(parsed.errors[0].line, 1);
  EXPECT_EQ(parsed.errors[1].line, 3);
}

TEST(ScenarioParser, AMissingFileIsAnErrorNotAnEmptyScenario) {
  ParsedScenario parsed = ScenarioParser::ParseFile("/nonexistent/scenario.txt");
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.errors[0].Describe().find("cannot read the scenario"), std::string::npos);
}

}  // namespace
}  // namespace driver
