#include <gtest/gtest.h>

#include <string>

#include "DriverScene.h"
#include "HostSession.h"
#include "driver/ScenarioParser.h"
#include "driver/ScenarioRunner.h"
#include "engine/ui/Slider.h"

namespace driver_test {
namespace {

using driver::ScenarioOutcome;
using driver::ScenarioParser;
using driver::ScenarioRunner;

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  ScenarioRunnerTest() : session([this](engine::Engine& e) { BuildDriverScene(e, counters); }) {}

  ScenarioOutcome Run(const std::string& text) {
    driver::ParsedScenario parsed = ScenarioParser::Parse(text);
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.errors[0].Describe());
    ScenarioRunner runner(session);
    runner.onNote = [this](const std::string& note) { notes += note + "\n"; };
    return runner.Run(parsed);
  }

  Counters counters;
  HostSession session;
  std::string notes;
};

struct FailingStep {
  const char* line;
  const char* why;
};

TEST_F(ScenarioRunnerTest, AFailedStepNamesItsLineAndWhy) {
  const FailingStep cases[] = {
      {"tap Canvas/Nope", "'Canvas/Nope' does not exist"},
      {"tap Canvas/Panel/Inner", "'Canvas/Panel/Inner' is not shown"},
      {"tap Canvas/Faded/Ghost", "'Canvas/Faded/Ghost' is not shown"},
      {"tap Canvas/Locked", "'Canvas/Locked' is not interactable"},
      {"tap Canvas/Under", "'Canvas/Under' is covered by 'Canvas/Cover'"},
      {"tap \"Main Camera\"", "'Main Camera' is not a UI element"},
      {"tap-world Nope", "there is no world object 'Nope'"},
      {"tap-world Lamp", "'Lamp' has no enabled collider"},
      {"tap-world \"Back Crate\"", "'Back Crate' is behind 'Crate'"},
      {"tap-world Behind", "'Behind' is behind the camera"},
      {"tap-world Far", "'Far' is off screen"},
      {"drag Canvas/Nope 10,10", "from: 'Canvas/Nope' is neither a UI path, a world object nor x,y"},
      {"drag Canvas/Volume Canvas/Panel/Inner", "to: 'Canvas/Panel/Inner' is not shown"},
      {"drag Lamp 10,10", "from: 'Lamp' has no enabled collider"},
      {"expect-text Canvas/Money 2K", "'Canvas/Money' shows \"<sprite=0>1.5K\", expected \"2K\""},
      {"expect-text Canvas/Panel/Inner Inner", "'Canvas/Panel/Inner' is not shown"},
      {"expect-text Canvas/Cover x", "'Canvas/Cover' has no text"},
      {"expect-state MENU", "the game has no screen manager"},
      {"expect-visible Canvas/Panel", "'Canvas/Panel' is not shown"},
      {"expect-visible Canvas/Faded/Ghost", "'Canvas/Faded/Ghost' is not shown"},
      {"expect-hidden Canvas/Play", "'Canvas/Play' is shown"},
      {"expect-hidden Canvas/Typo", "'Canvas/Typo' does not exist"},
      {"expect-visible Crate", "'Crate' is not a UI element"},
      {"dump /proc/no-such-folder/state.json", "cannot write '/proc/no-such-folder/state.json'"},
  };
  for (const FailingStep& c : cases) {
    ScenarioOutcome outcome = Run(std::string("# header\nwait 0.1\n") + c.line);
    ASSERT_FALSE(outcome.ok) << c.line;
    EXPECT_EQ(outcome.line, 3) << c.line;
    EXPECT_EQ(outcome.stepsHeld, 1) << c.line;
    EXPECT_EQ(outcome.why.find(c.why), 0u) << c.line << " -> " << outcome.why;
    EXPECT_EQ(outcome.Describe(), "line 3: " + std::string(c.line) + ": " + outcome.why);
  }
  EXPECT_EQ(counters.play, 0);
  EXPECT_EQ(counters.crate, 0);
}

TEST_F(ScenarioRunnerTest, TapsReachButtonsAndWorldObjectsLikeAPlayer) {
  ScenarioOutcome outcome = Run(
      "tap Canvas/Play\n"
      "tap Canvas/Play\n"
      "tap-world Crate\n"
      "back\n");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_EQ(outcome.stepsHeld, 4);
  EXPECT_EQ(counters.play, 2);
  EXPECT_EQ(counters.crate, 1);
  EXPECT_EQ(counters.backs, 1);
}

TEST_F(ScenarioRunnerTest, WorldTapsAreRefusedWhileTheUiCoversThem) {
  namespace ui = engine::ui;
  ui::CreateBlocker(*session.engine().scene().Find("Canvas"), "Shade");
  ScenarioOutcome outcome = Run("tap-world Crate");
  EXPECT_EQ(outcome.why, "'Crate' is covered by the UI element 'Canvas/Shade'");
  EXPECT_EQ(counters.crate, 0);
}

TEST_F(ScenarioRunnerTest, DragsMoveBetweenPathsAndCanvasPoints) {
  auto* volume = session.engine().scene().Find("Canvas/Volume")->GetComponent<engine::ui::Slider>();
  // The slider spans canvas x 160..560 at y 140; its centre is the middle value.
  ScenarioOutcome outcome = Run("drag Canvas/Volume 560,140 0.2");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_GT(volume->value(), 0.95f);
  outcome = Run("drag 555,140 200,140");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_LT(volume->value(), 0.15f);
}

TEST_F(ScenarioRunnerTest, ExpectationsReadWhatThePlayerSees) {
  session.state = UISTATE::RESULT;
  ScenarioOutcome outcome = Run(
      "expect-text Canvas/Money 1.5K\n"            // as read: the icon is not text
      "expect-text Canvas/Money <sprite=0>1.5K\n"  // as set
      "expect-text Canvas/Play Play\n"             // a button's caption
      "expect-visible Canvas/Play\n"
      "expect-hidden Canvas/Panel/Inner\n"
      "expect-hidden Canvas/Faded\n"
      "expect-state RESULT\n"
      "expect-state 2\n");
  EXPECT_TRUE(outcome.ok) << outcome.Describe();
  outcome = Run("expect-state MENU");
  EXPECT_EQ(outcome.why, "the screen state is RESULT, expected MENU");
}

TEST_F(ScenarioRunnerTest, WaitRunsFramesOfGameTimeAndClockMovesOnlyTheWallClock) {
  engine::Engine& e = session.engine();
  const int64_t frames = e.time().frameCount;
  const auto wall = e.clock().NowUtc();
  ASSERT_TRUE(Run("wait 0.5\nframes 3").ok);
  EXPECT_EQ(e.time().frameCount - frames, 33);
  EXPECT_NEAR(std::chrono::duration<double>(e.clock().NowUtc() - wall).count(), 33 / 60.0, 1e-3);

  const int64_t before = e.time().frameCount;
  ASSERT_TRUE(Run("clock +3600").ok);
  EXPECT_EQ(e.time().frameCount, before);
  EXPECT_NEAR(std::chrono::duration<double>(e.clock().NowUtc() - wall).count(), 3600 + 33 / 60.0, 1e-3);
}

TEST_F(ScenarioRunnerTest, PauseAndResumeAreTheAppLifecycle) {
  ASSERT_TRUE(Run("pause").ok);
  EXPECT_TRUE(session.engine().paused());
  ASSERT_TRUE(Run("resume").ok);
  EXPECT_FALSE(session.engine().paused());
}

TEST_F(ScenarioRunnerTest, RestartRelaunchesOnTheSameClockAndAfterAQuit) {
  ASSERT_TRUE(Run("clock +3600").ok);
  const auto wall = session.engine().clock().NowUtc();
  ScenarioOutcome outcome = Run("restart\ntap Canvas/Play");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_EQ(session.restarts, 1);
  EXPECT_GE(session.engine().clock().NowUtc(), wall);
  EXPECT_EQ(counters.play, 1);

  // Quitting ends the frames; a scenario may check things and relaunch, but not play on.
  outcome = Run("tap Canvas/Quit\nexpect-visible Canvas/Play\nwait 1");
  EXPECT_EQ(outcome.Describe(), "line 3: wait 1: the game has quit (only restart, dump and expectations can follow)");
  EXPECT_TRUE(Run("restart\nwait 0.1\ntap Canvas/Play").ok);
  EXPECT_EQ(counters.play, 2);
}

TEST_F(ScenarioRunnerTest, HeadlessScreenshotsAreSkippedWithANote) {
  ScenarioOutcome outcome = Run("screenshot shot.png");
  EXPECT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_NE(notes.find("screenshot shot.png skipped: no window"), std::string::npos) << notes;
}

TEST_F(ScenarioRunnerTest, ABadScenarioRunsNothing) {
  driver::ParsedScenario parsed = ScenarioParser::Parse("tap Canvas/Play\nwait soon\nfly");
  ScenarioRunner runner(session);
  ScenarioOutcome outcome = runner.Run(parsed);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.stepsHeld, 0);
  EXPECT_NE(outcome.why.find("line 2: 'soon'"), std::string::npos) << outcome.why;
  EXPECT_NE(outcome.why.find("line 3: unknown command 'fly'"), std::string::npos) << outcome.why;
  EXPECT_EQ(counters.play, 0);
}

}  // namespace
}  // namespace driver_test
