/*
 * Plays short scenarios against a small scene and checks both what the runner reports and what the
 * scene felt. A test normally goes through the fixture's Run, which parses the text, plays it with
 * a new ScenarioRunner and returns the outcome. The session and the counters live as long as the
 * test, so taps, clock shifts and logged events carry over from one Run to the next. After a
 * restart the engine has to be fetched again through session.engine(). Time assertions count in
 * frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "DriverScene.h"
#include "HostSession.h"
#include "driver/ScenarioParser.h"
#include "driver/ScenarioRunner.h"
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

#include "clients/common/EventLog.h"
#include "economy/GameManager.h"
#include "engine/ui/Slider.h"

namespace driver_test {
namespace {

using driver::ScenarioOutcome;
using driver::ScenarioParser;
using driver::ScenarioRunner;

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  ScenarioRunnerTest() : session([this](engine::Engine& e) { BuildDriverScene(e, counters); }) {}

  // A scenario that does not parse marks the test as failed but is still handed to the runner. A
  // test that wants a bad scenario therefore has to call the runner itself.
  ScenarioOutcome Run(const std::string& text) {
    driver::ParsedScenario parsed = ScenarioParser::Parse(text);
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.errors[0].Describe());
    ScenarioRunner runner(session);
    runner.onNote = [this](const std::string& note) { notes += note + "\n"; };
    return runner.Run(parsed);
  }

  // Declared before session, because the session's scene builder refers to it. Members are
  // destroyed in reverse order, so the counters outlive the scene that counts into them.
  Counters counters;
  HostSession session;
  std::string notes;
};

// A step that must fail and the beginning of the reason expected for it.
struct FailingStep {
  const char* line;
  const char* why;
};

// The cases share one session, so a refused step must leave the scene as it found it for the next.
// Reasons about a drag say which point is at fault: "from", "to", or "point 2" for one in the
// middle.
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
      {"wait-until Canvas/Panel visible 0.1", "after 0.1 s: 'Canvas/Panel' is not shown"},
      {"wait-until Canvas/Money text 2K 0.1", "after 0.1 s: 'Canvas/Money' shows \"<sprite=0>1.5K\", expected \"2K\""},
      {"wait-until Canvas/Typo hidden 0.1", "after 0.1 s: 'Canvas/Typo' does not exist"},
      {"hold Lamp 1", "'Lamp' has no enabled collider"},
      {"hold Canvas/Panel/Inner 1", "'Canvas/Panel/Inner' is not shown"},
      {"drag Crate Canvas/Panel/Inner 10,10", "point 2: 'Canvas/Panel/Inner' is not shown"},
      {"drag Crate 10,10 Behind", "to: 'Behind' is not in front of the camera"},
      {"expect-world Nope active", "there is no world object 'Nope'"},
      {"expect-world Lamp inactive", "'Lamp' is active"},
      {"expect-world Crate near 100,100", "'Crate' shows at 360,640, expected near 100,100"},
      {"expect-world Behind near 360,640", "'Behind' is not in front of the camera"},
      {"expect-event LevelUp", "no event 'LevelUp' since the launch; seen: no events at all"},
      {"expect-record level 2", "the player record is not loaded"},
      {"repeat 3 tap Canvas/Nope", "repetition 1 of 3: 'Canvas/Nope' does not exist"},
  };
  for (const FailingStep& c : cases) {
    ScenarioOutcome outcome = Run(std::string("# header\nwait 0.1\n") + c.line);
    ASSERT_FALSE(outcome.ok) << c.line;
    EXPECT_EQ(outcome.line, 3) << c.line;
    EXPECT_EQ(outcome.stepsHeld, 1) << c.line;
    // A result of 0 means that the reason begins with the expected words, not merely that it
    // contains them.
    EXPECT_EQ(outcome.why.find(c.why), 0u) << c.line << " -> " << outcome.why;
    EXPECT_EQ(outcome.Describe(), "line 3: " + std::string(c.line) + ": " + outcome.why);
  }
  // No refused tap may have reached its target, nor may a drag that starts on the crate and has a
  // bad later point count as a tap on it.
  EXPECT_EQ(counters.play, 0);
  EXPECT_EQ(counters.crate, 0);
}

// Two taps on the same button must count as two, so each has to be a complete press and release.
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

// Records what the crate feels: when it was pressed and released, and where the pointer went.
class Feel : public engine::Component, public engine::MouseListener {
 public:
  void OnMouseDown() override { down = engine().time().time; }
  void OnMouseUp() override { up = engine().time().time; }
  // Adds one point for each frame in which the button is down, so path shows the pointer's way
  // frame by frame. Without a platform nothing is recorded.
  void Update() override {
    if (auto* p = engine::Platform::Of(engine()); p && p->input().GetMouseButton()) path.push_back(p->input().mousePosition());
  }
  // -1 means that it has not happened. If the release never comes, up - down is negative and the
  // duration checks fail.
  double down = -1, up = -1;
  std::vector<engine::Vec2> path;
};

TEST_F(ScenarioRunnerTest, HoldKeepsTheFingerStillForItsGameTime) {
  auto* feel = session.engine().scene().Find("Crate")->AddComponent<Feel>();
  ScenarioOutcome outcome = Run("hold Crate 1.5");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  // Press and release can fall only on frames, so the length may be off by up to one and a half of
  // them, 0.025 s.
  EXPECT_NEAR(feel->up - feel->down, 1.5, 1.5 / 60);
  for (engine::Vec2 at : feel->path) EXPECT_EQ(at, feel->path.front());
  EXPECT_EQ(counters.crate, 1);  // released over the crate it pressed
}

TEST_F(ScenarioRunnerTest, ADragPassesThroughEveryPointInTurn) {
  auto* feel = session.engine().scene().Find("Crate")->AddComponent<Feel>();
  // The crate shows at the middle of the 450 x 800 window, canvas 360,640.
  ScenarioOutcome outcome = Run("drag Crate 360,1000 600,1000 600,300 0.6");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  // Looks for a recorded point less than one pixel away. The path has only one sample per frame,
  // so a corner shows up here only if the pointer was really placed on it in some frame.
  auto passes = [&](engine::Vec2 screen) {
    for (engine::Vec2 at : feel->path)
      if (std::hypot(at.x - screen.x, at.y - screen.y) < 1) return true;
    return false;
  };
  // Window pixels per canvas unit, 0.625. Canvas y runs down from the top and screen y runs up
  // from the bottom, hence the 800 minus: canvas 360,1000 becomes screen 225,175.
  const float scale = 450.0f / 720;
  EXPECT_TRUE(passes({360 * scale, 800 - 1000 * scale}));
  EXPECT_TRUE(passes({600 * scale, 800 - 1000 * scale}));
  // Each of the three legs takes its share of the 0.6 s; the release is on the last point.
  EXPECT_NEAR(feel->up - feel->down, 0.6 + 1 / 60.0, 1.5 / 60);
  // Compared exactly, at 375,612.5, because the drag must end on its last point and not just near
  // it.
  EXPECT_EQ(session.engine().Get<engine::ui::UiSystem>()->input().mousePosition(), (engine::Vec2{600 * scale, 800 - 300 * scale}));
}

// The point 368,632 is 8 units off the crate's 360,640 on both axes and still counts as near,
// while 100,100 in the table of failing steps does not.
TEST_F(ScenarioRunnerTest, WorldExpectationsReadActivityAndWhereAnObjectShows) {
  session.engine().scene().Find("Lamp")->SetActive(false);
  ScenarioOutcome outcome = Run(
      "expect-world Crate active\n"
      "expect-world Lamp inactive\n"
      "expect-world Crate near 360,640\n"
      "expect-world Crate near 368,632\n");  // within a few canvas units
  EXPECT_TRUE(outcome.ok) << outcome.Describe();
  // For an inactive object the reason given is its inactivity, not the place where it would show.
  EXPECT_EQ(Run("expect-world Lamp near 400,640").why, "'Lamp' is inactive");
}

// Shows a panel once a worker thread has finished, as a download would.
class AfterWorker : public engine::Component {
 public:
  explicit AfterWorker(std::chrono::milliseconds delay)
      : worker_([this, delay] { std::this_thread::sleep_for(delay); done_ = true; }) {}
  // The thread uses this object's flag, so it has to end before the object does. Destroying a
  // std::thread that has not been joined would also terminate the program.
  ~AfterWorker() override { worker_.join(); }
  // The scene is changed here, in the frame loop, and not in the worker; the atomic flag is all
  // that passes between the two threads.
  void Update() override {
    if (done_) engine().scene().Find("Canvas/Panel")->SetActive(true);
  }

 private:
  // Must stay above worker_: the thread starts while the members are being constructed and writes
  // this flag, which therefore has to exist first.
  std::atomic<bool> done_{false};
  std::thread worker_;
};

TEST_F(ScenarioRunnerTest, WaitUntilRunsFramesInRealTimeUntilTheConditionHolds) {
  session.engine().scene().Find("Canvas")->AddComponent<AfterWorker>(std::chrono::milliseconds(150));
  const int64_t frames = session.engine().time().frameCount;
  const auto start = std::chrono::steady_clock::now();
  // The 5 is a limit in real seconds, not a fixed wait. The second line holds at once, since the
  // panel is already shown by then.
  ScenarioOutcome outcome = Run("wait-until Canvas/Panel/Inner visible 5\nwait-until Canvas/Panel/Inner text Inner 1");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  // The real time taken sets the limit on frames below: 0.2 s would allow 12 frames at 60 a
  // second, plus 2 for the partial frames at either end.
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(waited, 0.15);
  // Game time kept pace with real time rather than racing ahead of the worker.
  EXPECT_LE(session.engine().time().frameCount - frames, static_cast<int64_t>(waited * 60) + 2);
  // On a timeout the reason is the limit as written, followed by why the condition did not hold.
  EXPECT_TRUE(Run("wait-until Canvas/Money hidden 0.05").why.rfind("after 0.05 s: 'Canvas/Money' is shown", 0) == 0);
}

// Nested repeats multiply, so 2 times 3 gives 6 crate taps. A repeat counts as one held step
// however often it plays, which makes stepsHeld 2.
TEST_F(ScenarioRunnerTest, RepeatPlaysItsStepTheGivenNumberOfTimes) {
  ScenarioOutcome outcome = Run("repeat 5 tap Canvas/Play\nrepeat 2 repeat 3 tap-world Crate");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_EQ(outcome.stepsHeld, 2);
  EXPECT_EQ(counters.play, 5);
  EXPECT_EQ(counters.crate, 6);
}

TEST_F(ScenarioRunnerTest, EventExpectationsSeeOnlyThisLaunchsEventsWithTheirParameters) {
  engine::Engine& e = session.engine();
  clients::EventLog::Append(e, "analytics", {{"kind", "event"}, {"name", "LevelUp"}, {"params", {{"level", 2}}}});
  // Has the same name as the event logged next but is of another kind, and has no parameters.
  clients::EventLog::Append(e, "analytics", {{"kind", "user_property"}, {"name", "Upgrade"}, {"value", "x"}});
  clients::EventLog::Append(e, "analytics",
                            {{"kind", "event"}, {"name", "Upgrade"}, {"params", {{"type", "VOCAL"}, {"level", 3}}}});
  ScenarioOutcome outcome = Run(
      "expect-event LevelUp\n"
      "expect-event LevelUp level=2\n"
      "expect-event Upgrade type=VOCAL level=3\n"
      "expect-no-event Upgrade type=GUITAR\n"
      "expect-no-event FinishGame\n");
  EXPECT_TRUE(outcome.ok) << outcome.Describe();
  // When the name was seen but the parameters differ, the reason lists that event with its
  // parameters. When the name was not seen at all, as in the next check, it lists the names that
  // were.
  EXPECT_EQ(Run("expect-event LevelUp level=3").why,
            "no event 'LevelUp' with level=3 since the launch; seen: LevelUp {level: 2}");
  EXPECT_EQ(Run("expect-event Finish").why, "no event 'Finish' since the launch; seen: events LevelUp, Upgrade");
  EXPECT_EQ(Run("expect-no-event Upgrade level=3").why,
            "there is an event 'Upgrade' with level=3 since the launch: Upgrade {level: 3, type: VOCAL}");

  // A relaunch starts afresh, even when the log is moved aside meanwhile.
  ASSERT_TRUE(Run("restart").ok);
  EXPECT_EQ(Run("expect-event LevelUp").why, "no event 'LevelUp' since the launch; seen: no events at all");
  // A cap this small makes the four events below overflow the log, so that a part of it is moved
  // to the older file.
  clients::EventLog::SetCapBytes(200);
  for (int level = 10; level < 14; ++level)
    clients::EventLog::Append(session.engine(), "analytics",
                              {{"kind", "event"}, {"name", "LevelUp"}, {"params", {{"level", level}}}});
  clients::EventLog::SetCapBytes(0);
  // Without this file the last check would prove nothing about events that were moved aside.
  ASSERT_TRUE(std::filesystem::exists(clients::EventLog::OlderFile(session.engine().dataDir())));
  // Levels 10 and 13 are the first and last logged since the restart and must both be found
  // despite the move. Level 2 belongs to the launch before it and must stay unseen.
  EXPECT_TRUE(Run("expect-event LevelUp level=10\nexpect-event LevelUp level=13\nexpect-no-event LevelUp level=2").ok);
}

TEST_F(ScenarioRunnerTest, RecordExpectationsReadTheRecordAsTheDumpShowsIt) {
  auto* manager = session.engine().scene().CreateObject("GameManager")->AddComponent<GameManager>();
  manager->userData = std::make_unique<UserData>();
  manager->userData->money = BigInteger::Parse("1000000000000000000000000000000");
  manager->userData->level = 29;
  manager->userData->savedExperience = 0.1f;
  manager->userData->offlineTime = "12/24/2026 10:00:00";
  ScenarioOutcome outcome = Run(
      "expect-record money 1000000000000000000000000000000\n"
      "expect-record level 29\n"
      "expect-record tutorial true\n"
      "expect-record savedExperience 0.1\n"
      "expect-record offlineTime \"12/24/2026 10:00:00\"\n");
  EXPECT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_EQ(Run("expect-record level 30").why, "the record's level is 29, expected 30");
  EXPECT_EQ(Run("expect-record money 1").why, "the record's money is \"1000000000000000000000000000000\", expected 1");
  // A misspelt field gets a reason of its own, so it cannot be mistaken for a wrong value.
  EXPECT_EQ(Run("expect-record levle 30").why, "the player record has no field 'levle'");
}

TEST_F(ScenarioRunnerTest, WorldTapsAreRefusedWhileTheUiCoversThem) {
  namespace ui = engine::ui;
  // Lies over the spot where the crate shows but leaves the crate active, so only the UI can be
  // the reason for the refusal.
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
  // The drag ends at x 560, the right end of the slider, where the value is at its highest.
  EXPECT_GT(volume->value(), 0.95f);
  // Starts close to where the first drag left the handle. It ends at x 200, which is (200 - 160) /
  // 400 = 0.1 of the way along, give or take where the handle was gripped. No seconds are given,
  // so it takes the default 0.25.
  outcome = Run("drag 555,140 200,140");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_LT(volume->value(), 0.15f);
}

// The state can be given by name or by number, and RESULT matches 2. The reason for a mismatch
// uses the names.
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
  // 0.5 s is 30 frames, and the 3 asked for by number make 33.
  EXPECT_EQ(e.time().frameCount - frames, 33);
  EXPECT_NEAR(std::chrono::duration<double>(e.clock().NowUtc() - wall).count(), 33 / 60.0, 1e-3);

  const int64_t before = e.time().frameCount;
  ASSERT_TRUE(Run("clock +3600").ok);
  // The clock step moves the wall clock without running a frame, so timers that follow game time
  // do not notice it.
  EXPECT_EQ(e.time().frameCount, before);
  // The shift is added to the 33 frames already played; it does not replace them.
  EXPECT_NEAR(std::chrono::duration<double>(e.clock().NowUtc() - wall).count(), 3600 + 33 / 60.0, 1e-3);
}

// The paused state belongs to the engine, so it lasts from one Run to the next although each has
// its own runner.
TEST_F(ScenarioRunnerTest, PauseAndResumeAreTheAppLifecycle) {
  ASSERT_TRUE(Run("pause").ok);
  EXPECT_TRUE(session.engine().paused());
  ASSERT_TRUE(Run("resume").ok);
  EXPECT_FALSE(session.engine().paused());
}

TEST_F(ScenarioRunnerTest, RestartRelaunchesOnTheSameClockAndAfterAQuit) {
  ASSERT_TRUE(Run("clock +3600").ok);
  // Taken after the shift of an hour. A relaunch that began with a fresh clock would be about 3600
  // s behind this and fail the check below.
  const auto wall = session.engine().clock().NowUtc();
  ScenarioOutcome outcome = Run("restart\ntap Canvas/Play");
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_EQ(session.restarts, 1);
  EXPECT_GE(session.engine().clock().NowUtc(), wall);
  // The counters belong to the test and not to the scene, so they go on counting through
  // relaunches: 1 here and 2 at the end.
  EXPECT_EQ(counters.play, 1);

  // Quitting ends the frames; a scenario may check things and relaunch, but not play on.
  outcome = Run("tap Canvas/Quit\nexpect-visible Canvas/Play\nwait 1");
  EXPECT_EQ(outcome.Describe(), "line 3: wait 1: the game has quit (only restart, dump and expectations can follow)");
  EXPECT_TRUE(Run("restart\nwait 0.1\ntap Canvas/Play").ok);
  EXPECT_EQ(counters.play, 2);
}

// A screenshot without a window is not a failure, so the same scenario can be played with and
// without one. The note is the only trace that it was skipped.
TEST_F(ScenarioRunnerTest, HeadlessScreenshotsAreSkippedWithANote) {
  ScenarioOutcome outcome = Run("screenshot shot.png");
  EXPECT_TRUE(outcome.ok) << outcome.Describe();
  EXPECT_NE(notes.find("screenshot shot.png skipped: no window"), std::string::npos) << notes;
}

TEST_F(ScenarioRunnerTest, ABadScenarioRunsNothing) {
  driver::ParsedScenario parsed = ScenarioParser::Parse("tap Canvas/Play\nwait soon\nfly");
  // Calls the runner directly, because the fixture's Run would fail the test over the parse errors
  // expected here.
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
