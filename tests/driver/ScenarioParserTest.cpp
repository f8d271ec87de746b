/*
 * Pins down the scenario language: which lines the parser accepts, what step each one becomes, and
 * the words it uses to refuse the others. Text goes in as a string and comes back as a
 * ParsedScenario, which keeps fixtures, steps and errors in separate lists, so a bad line does not
 * hide the good ones around it. One table of good lines and one of bad lines carry the bulk of the
 * grammar. The other tests cover repeat, file reading and what spans several lines, such as
 * numbering and the place of fixtures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/ScenarioParser.h"

namespace driver {
namespace {

// An accepted line and the step expected from it. args holds the words with quotes and escapes
// already resolved. number holds the seconds, frames, count or id the command works with, and 0
// when there is none; the value of a pref stays text in args, so its number is 0 even for an int.
struct GoodLine {
  const char* line;
  ScenarioCommand command;
  std::vector<std::string> args;
  double number;
};

// Two commands treat their arguments in their own way. drag moves its seconds out of args, so
// "drag 100,200 Crate 0.5" leaves two points and number 0.5, and a drag without seconds gets 0.25.
// expect-text takes the rest of the line as one argument and keeps inner double spaces; a # that
// starts a word ends the text, while "Top#1" stays whole. Quotes are needed to keep outer spaces,
// a leading # or an empty text.
TEST(ScenarioParser, ReadsEveryCommandWithItsArguments) {
  const GoodLine cases[] = {
      {"wait 1.5", ScenarioCommand::Wait, {"1.5"}, 1.5},
      {"wait 0", ScenarioCommand::Wait, {"0"}, 0},
      {"frames 12", ScenarioCommand::Frames, {"12"}, 12},
      {"tap Canvas/Menu/Hire", ScenarioCommand::Tap, {"Canvas/Menu/Hire"}, 0},
      {"tap \"Canvas/Level Up/OK\"", ScenarioCommand::Tap, {"Canvas/Level Up/OK"}, 0},
      {"tap-world \"Vocal Studio\"", ScenarioCommand::TapWorld, {"Vocal Studio"}, 0},
      {"drag Canvas/A Canvas/B", ScenarioCommand::Drag, {"Canvas/A", "Canvas/B"}, 0.25},
      {"drag 100,200 Crate 0.5", ScenarioCommand::Drag, {"100,200", "Crate"}, 0.5},
      {"drag 10,10 Crate 300,40 Canvas/B 2", ScenarioCommand::Drag, {"10,10", "Crate", "300,40", "Canvas/B"}, 2},
      {"drag A B C", ScenarioCommand::Drag, {"A", "B", "C"}, 0.25},
      {"wait-until Canvas/Song/Play visible 20", ScenarioCommand::WaitUntil, {"Canvas/Song/Play", "visible", "20"}, 20},
      {"wait-until Canvas/Bar hidden 0.5", ScenarioCommand::WaitUntil, {"Canvas/Bar", "hidden", "0.5"}, 0.5},
      {"wait-until Canvas/Pct text \"100 %\" 30", ScenarioCommand::WaitUntil, {"Canvas/Pct", "text", "100 %", "30"}, 30},
      {"hold Canvas/Drum 1.5", ScenarioCommand::Hold, {"Canvas/Drum", "1.5"}, 1.5},
      {"hold 360,640 0", ScenarioCommand::Hold, {"360,640", "0"}, 0},
      {"expect-world Crate active", ScenarioCommand::ExpectWorld, {"Crate", "active"}, 0},
      {"expect-world \"Back Crate\" inactive", ScenarioCommand::ExpectWorld, {"Back Crate", "inactive"}, 0},
      {"expect-world Crate near 360,640", ScenarioCommand::ExpectWorld, {"Crate", "near", "360,640"}, 0},
      {"expect-event LevelUp", ScenarioCommand::ExpectEvent, {"LevelUp"}, 0},
      {"expect-event FinishTutorial step=8 \"name=a b\"", ScenarioCommand::ExpectEvent, {"FinishTutorial", "step=8", "name=a b"}, 0},
      {"expect-no-event WatchAdsRewarded type=offline", ScenarioCommand::ExpectNoEvent, {"WatchAdsRewarded", "type=offline"}, 0},
      {"expect-record money 1000", ScenarioCommand::ExpectRecord, {"money", "1000"}, 0},
      {"expect-record offlineTime \"\"", ScenarioCommand::ExpectRecord, {"offlineTime", ""}, 0},
      {"repeat 3 tap Canvas/Play", ScenarioCommand::Repeat, {"3"}, 3},
      {"minigame 1", ScenarioCommand::MiniGame, {"1"}, 1},
      {"minigame 36", ScenarioCommand::MiniGame, {"36"}, 36},
      {"pref level int 29", ScenarioCommand::Pref, {"level", "int", "29"}, 0},
      {"pref level int -2147483648", ScenarioCommand::Pref, {"level", "int", "-2147483648"}, 0},
      {"pref fansTotal float 1.5e3", ScenarioCommand::Pref, {"fansTotal", "float", "1.5e3"}, 0},
      {"pref money string 1000000000000000000000000000000", ScenarioCommand::Pref, {"money", "string", "1000000000000000000000000000000"}, 0},
      {"pref tutorial bool false", ScenarioCommand::Pref, {"tutorial", "bool", "false"}, 0},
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
    // ASSERT stops here on a refused line, since the checks below index into the parsed lists.
    ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.errors.front().Describe();
    // A pref line lands in fixtures and the other commands land in steps, so the sum must be 1
    // whichever list is used. That also makes it valid to take fixtures[0] when steps is empty.
    ASSERT_EQ(parsed.steps.size() + parsed.fixtures.size(), 1u) << c.line;
    const ScenarioStep& step = parsed.steps.empty() ? parsed.fixtures[0] : parsed.steps[0];
    EXPECT_EQ(step.command, c.command) << c.line;
    EXPECT_EQ(step.args, c.args) << c.line;
    EXPECT_DOUBLE_EQ(step.number, c.number) << c.line;
    // Lines are counted from 1, not from 0.
    EXPECT_EQ(step.line, 1) << c.line;
  }
}

// What follows the count is parsed as if it stood on a line of its own, so the inner drag has its
// own text, arguments and number. It keeps the line number of the whole repeat, as there is no
// other line to point at.
TEST(ScenarioParser, RepeatHoldsOneStepParsedAsItsOwnLine) {
  ParsedScenario parsed = ScenarioParser::Parse("repeat 40 drag 100,100 200,200 0.1  # a bot's swipes");
  ASSERT_TRUE(parsed.ok()) << parsed.errors.front().Describe();
  const ScenarioStep& step = parsed.steps.at(0);
  // The stored text ends before the comment and the spaces in front of it, so messages that quote
  // the step do not carry them.
  EXPECT_EQ(step.text, "repeat 40 drag 100,100 200,200 0.1");
  ASSERT_EQ(step.body.size(), 1u);
  EXPECT_EQ(step.body[0].command, ScenarioCommand::Drag);
  EXPECT_EQ(step.body[0].text, "drag 100,100 200,200 0.1");
  // The 0.1 is absent here because drag keeps its seconds in number, also inside a repeat.
  EXPECT_EQ(step.body[0].args, (std::vector<std::string>{"100,100", "200,200"}));
  EXPECT_DOUBLE_EQ(step.body[0].number, 0.1);
  EXPECT_EQ(step.body[0].line, 1);

  // expect-text must still take the rest of the line when it is repeated: "Level 3" stays one
  // argument and is not split into two words.
  parsed = ScenarioParser::Parse("repeat 2 expect-text Canvas/T Level 3");
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.steps.at(0).body.at(0).args, (std::vector<std::string>{"Canvas/T", "Level 3"}));
}

TEST(ScenarioParser, FixturesComeFirstAndAreKeptApartFromTheSteps) {
  ParsedScenario parsed = ScenarioParser::Parse(
      "# a level-29 studio\n"
      "pref level int 29\n"
      "pref money string 5000\n"
      "wait 1\n"
      "pref tutorial bool false\n");
  ASSERT_EQ(parsed.errors.size(), 1u);
  EXPECT_EQ(parsed.errors[0].Describe(), "line 5: a fixture (pref) cannot follow another step; write the pref lines first");
  // Two and not three: the late pref is reported and also kept out of the fixtures.
  ASSERT_EQ(parsed.fixtures.size(), 2u);
  EXPECT_EQ(parsed.fixtures[1].line, 3);
  ASSERT_EQ(parsed.steps.size(), 1u);
  EXPECT_EQ(parsed.steps[0].command, ScenarioCommand::Wait);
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
  // A # opens a comment only at the start of a word; the one after the slash belongs to the path.
  EXPECT_EQ(parsed.steps[1].args[0], "Canvas/#Odd");
  EXPECT_EQ(parsed.steps[1].text, "tap Canvas/#Odd");
  EXPECT_EQ(parsed.steps[2].line, 6);
}

// A refused line and a part of the message expected for it. Since why is searched for inside the
// message, a case may leave out the tail, as the PLAYING case does with the list of states.
struct BadLine {
  const char* line;
  const char* why;
};

// Several cases sit right at a limit. 2147483648 is one more than the largest 32-bit int, 1e39 is
// beyond the largest float (about 3.4e38), and the mini-game sets 0 and 37 lie just outside 1 to
// 36. A command word in quotes is refused even when its name is right. wait accepts 0 in the table
// of good lines, but drag and wait-until need more than 0.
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
      {"drag Canvas/A", "expected 'drag A B [C ...] [SECONDS]'"},
      {"drag Canvas/A 0.5", "expected 'drag A B [C ...] [SECONDS]'"},
      {"drag A B 0", "'0' is not a number of seconds (above 0)"},
      {"drag A B -1", "'-1' is not a number of seconds (above 0)"},
      {"wait-until Canvas/A visible", "expected 'wait-until PATH visible|hidden|text TEXT SECONDS'"},
      {"wait-until Canvas/A shown 5", "expected 'wait-until PATH visible|hidden|text TEXT SECONDS'"},
      {"wait-until Canvas/A text 5", "expected 'wait-until PATH visible|hidden|text TEXT SECONDS'"},
      {"wait-until Canvas/A hidden soon", "'soon' is not a number of seconds (above 0)"},
      {"wait-until Canvas/A visible 0", "'0' is not a number of seconds (above 0)"},
      {"hold Canvas/A", "expected 'hold TARGET SECONDS'"},
      {"hold Canvas/A long", "'long' is not a number of seconds (0 or more)"},
      {"expect-world Crate", "expected 'expect-world NAME active|inactive|near X,Y'"},
      {"expect-world Crate on", "expected 'expect-world NAME active|inactive|near X,Y'"},
      {"expect-world Crate near middle", "'middle' is not x,y in canvas units"},
      {"expect-world Crate active now", "expected 'expect-world NAME active|inactive|near X,Y'"},
      {"expect-event", "expected 'expect-event NAME [KEY=VALUE ...]'"},
      {"expect-event LevelUp level", "'level' is not KEY=VALUE"},
      {"expect-no-event LevelUp =3", "'=3' is not KEY=VALUE"},
      {"expect-record level", "expected 'expect-record KEY VALUE'"},
      {"expect-record level 1 2", "expected 'expect-record KEY VALUE'"},
      {"repeat 3", "expected 'repeat N STEP...'"},
      {"repeat 0 tap Canvas/A", "'0' is not a whole number of repetitions (1 to 100000000)"},
      {"repeat 1e12 tap Canvas/A", "'1e12' is not a whole number of repetitions"},
      {"frames 1e300", "'1e300' is not a whole number of frames (0 to 100000000)"},
      {"minigame 1e100", "'1e100' is not a mini-game set"},
      {"wait 1e300", "'1e300' is more seconds than a year"},
      {"drag A B 1e30", "'1e30' is more seconds than a year"},
      {"clock +1e300", "'+1e300' is not a signed number of seconds"},
      {"repeat many tap Canvas/A", "'many' is not a whole number of repetitions"},
      {"repeat 2 fly", "unknown command 'fly'"},
      {"repeat 2 wait soon", "'soon' is not a number of seconds"},
      {"repeat 2 pref level int 3", "a fixture (pref) cannot be repeated"},
      {"pref level int", "expected 'pref KEY int|float|string|bool VALUE'"},
      {"pref level long 3", "'long' is not a type (int, float, string, bool)"},
      {"pref level int 2.5", "'2.5' is not a 32-bit whole number"},
      {"pref level int 2147483648", "'2147483648' is not a 32-bit whole number"},
      {"pref fansTotal float 1e39", "'1e39' is not a number a float holds"},
      {"pref sound bool yes", "'yes' is not true or false"},
      {"back now", "expected 'back'"},
      {"restart please", "expected 'restart'"},
      {"clock 3600", "'3600' is not a signed number of seconds"},
      {"clock +an hour", "expected 'clock +SECONDS'"},
      {"clock +inf", "'+inf' is not a signed number of seconds"},
      {"expect-text Canvas/T", "expected 'expect-text PATH TEXT'"},
      {"expect-state PLAYING", "'PLAYING' is not a screen state (MENU, LEAVE"},
      {"expect-visible", "expected 'expect-visible PATH'"},
      {"dump", "expected 'dump FILE'"},
      {"minigame", "expected 'minigame ID'"},
      {"minigame 23 24", "expected 'minigame ID'"},
      {"minigame 0", "'0' is not a mini-game set (1 to 36)"},
      {"minigame 37", "'37' is not a mini-game set (1 to 36)"},
      {"minigame 2.5", "'2.5' is not a mini-game set"},
      {"minigame pegs", "'pegs' is not a mini-game set"},
      {"tap \"Canvas/Play", "a double quote is not closed"},
      {"tap \"Canvas\"/Play", "text follows a closing quote"},
  };
  for (const BadLine& c : cases) {
    // A good line goes first, so the expected number 2 shows that the bad line itself was counted.
    ParsedScenario parsed = ScenarioParser::Parse(std::string("wait 1\n") + c.line);
    // Exactly one error: a bad line must not draw a second complaint, for example about its
    // arguments after an unknown command.
    ASSERT_EQ(parsed.errors.size(), 1u) << c.line;
    EXPECT_EQ(parsed.errors[0].line, 2) << c.line;
    EXPECT_NE(parsed.errors[0].message.find(c.why), std::string::npos) << c.line << " -> " << parsed.errors[0].message;
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(parsed.errors[0].Describe().rfind("line 2: ", 0), 0u) << parsed.errors[0].Describe();
  }
}

// The good tap between the two bad lines shows that parsing goes on after an error and that
// numbering stays right. A scenario with several mistakes can then be mended in one go.
TEST(ScenarioParser, ReportsEveryBadLineAtOnce) {
  ParsedScenario parsed = ScenarioParser::Parse("wait x\ntap Canvas/A\nfly\n");
  ASSERT_EQ(parsed.errors.size(), 2u);
  EXPECT_EQ(parsed.errors[0].line, 1);
  EXPECT_EQ(parsed.errors[1].line, 3);
}

// Without an error, a mistyped file name would look like a scenario with no steps, which has
// nothing in it that can fail.
TEST(ScenarioParser, AMissingFileIsAnErrorNotAnEmptyScenario) {
  ParsedScenario parsed = ScenarioParser::ParseFile("/nonexistent/scenario.txt");
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.errors[0].Describe().find("cannot read the scenario"), std::string::npos);
}

}  // namespace
}  // namespace driver
