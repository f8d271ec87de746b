/*
 * Plays parsed steps against a live StudioSession and stops at the first that fails. Run hands
 * each step to Execute, which picks the method for its command; an empty string means the step
 * held, anything else is the reason, which Run stores with the line and the step text. Pointer
 * steps first resolve their targets to window pixels and then act through a PointerDriver. The
 * steps share the session, so each starts from what the ones before it left, and once the game has
 * quit, steps that need it running are refused.
 */
#include "driver/ScenarioRunner.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

#include "driver/CanvasPoint.h"
#include "driver/EventExpectation.h"
#include "driver/GameSession.h"
#include "driver/MiniGameStart.h"
#include "driver/PointerDriver.h"
#include "driver/ScreenStateName.h"
#include "driver/StateDump.h"
#include "driver/UiInspector.h"
#include "driver/WorldInspector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"

namespace driver {

namespace {

using engine::GameObject;
using engine::Vec2;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Writes a line break as \n so that a label of several lines stays on one line of the message.
std::string Shown(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

// A UI element that exists, is UI and is shown; "" or why not.
std::string CheckShownUi(engine::Engine& engine, const std::string& path, GameObject*& out) {
  // `out` is set before the checks and may be non-null on failure, so use it only when the result
  // is empty.
  out = engine.scene().Find(path);
  if (!out) return Quote(path) + " does not exist";
  if (!UiInspector::IsUiElement(*out)) return Quote(path) + " is not a UI element";
  if (!UiInspector::IsVisible(*out)) return Quote(path) + " is not shown";
  return {};
}

// Where a drag end lies in window pixels: x,y canvas units, a UI path or a world object.
// `start` ends must be hittable world objects; the drop end only needs to be in view.
std::string Resolve(engine::Engine& engine, const std::string& target, bool start, Vec2& screen) {
  // A target is tried as x,y first, then as a UI path, then as a world object. A hidden UI element
  // ends the search with its reason, so a world object of the same name is not hit in its place.
  // `screen` is meaningful only when the result is empty.
  Vec2 canvas;
  if (ParseCanvasPoint(target, canvas)) {
    screen = engine::ui::CanvasToScreen(engine, canvas);
    return {};
  }
  GameObject* object = engine.scene().Find(target);
  if (object && UiInspector::IsUiElement(*object)) {
    std::string why = CheckShownUi(engine, target, object);
    if (why.empty()) screen = object->GetComponent<engine::ui::RectTransform>()->ScreenCenter();
    return why;
  }
  object = WorldInspector::Find(engine, target);
  if (!object) return Quote(target) + " is neither a UI path, a world object nor x,y";
  if (start) return WorldInspector::AimAt(engine, *object, screen);
  if (!object->activeInHierarchy()) return Quote(target) + " is not active";
  auto point = WorldInspector::ScreenPoint(*object);
  if (!point) return Quote(target) + " is not in front of the camera";
  screen = *point;
  return {};
}

// How far from the expected point a world object may show and still be "near" it.
constexpr float kNearCanvasUnits = 12;

// Window pixels back to canvas units, the inverse of the root canvas mapping.
Vec2 ScreenToCanvas(engine::Engine& engine, Vec2 screen) {
  // Takes the mapping as a scale and an offset on each axis, so two samples are enough to undo it.
  // If 0,0 lands at 400,300 and 1,1 at 402,298, the scales are 2 and -2, and pixel 420,280 comes
  // back as 10,10.
  const Vec2 origin = engine::ui::CanvasToScreen(engine, {0, 0});
  const Vec2 unit = engine::ui::CanvasToScreen(engine, {1, 1});
  return {(screen.x - origin.x) / (unit.x - origin.x), (screen.y - origin.y) / (unit.y - origin.y)};
}

std::string CanvasText(Vec2 canvas) {
  return std::to_string(std::lround(canvas.x)) + "," + std::to_string(std::lround(canvas.y));
}

std::string SecondsText(double seconds) {
  std::string text = std::to_string(seconds);
  // 2.500000 is cut to 2.5, and 10.000000 to "10." which then loses its dot. The dot stops the
  // trim, so the zero in 10 survives.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + " s";
}

// Commands refused once the game has quit. Repeat is left to the default because its body passes
// through Execute and is tested there. A new command also falls to false, so one that needs a
// running game must be added here.
bool StepsFrames(ScenarioCommand c) {
  switch (c) {
    case ScenarioCommand::Wait:
    case ScenarioCommand::WaitUntil:
    case ScenarioCommand::Frames:
    case ScenarioCommand::Tap:
    case ScenarioCommand::TapWorld:
    case ScenarioCommand::Hold:
    case ScenarioCommand::Drag:
    case ScenarioCommand::Back:
    case ScenarioCommand::Pause:
    case ScenarioCommand::Resume:
    case ScenarioCommand::Clock:
    case ScenarioCommand::Screenshot:
    case ScenarioCommand::MiniGame:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string ScenarioOutcome::Describe() const {
  if (ok) return std::to_string(stepsHeld) + " steps held";
  std::string where = line > 0 ? "line " + std::to_string(line) + ": " : std::string{};
  return where + (step.empty() ? "" : step + ": ") + why;
}

ScenarioOutcome ScenarioRunner::Run(const ParsedScenario& scenario) {
  if (scenario.ok()) return Run(scenario.steps);
  ScenarioOutcome outcome;
  outcome.ok = false;
  // Every bad line at once; each reason carries its own line number.
  for (const ScenarioError& e : scenario.errors) outcome.why += (outcome.why.empty() ? "" : "; ") + e.Describe();
  return outcome;
}

ScenarioOutcome ScenarioRunner::Run(const std::vector<ScenarioStep>& steps) {
  ScenarioOutcome outcome;
  for (const ScenarioStep& step : steps) {
    std::string why;
    // An exception fails the step like any other reason, so the caller still gets an outcome with
    // its line and can quit the session.
    try {
      why = Execute(step);
    } catch (const std::exception& e) {
      why = std::string("failed with an exception: ") + e.what();
    }
    if (!why.empty()) {
      outcome.ok = false;
      outcome.line = step.line;
      outcome.step = step.text;
      outcome.why = why;
      return outcome;
    }
    // Counts entries of the list, so a repeat adds one however often its body runs.
    ++outcome.stepsHeld;
  }
  return outcome;
}

std::string ScenarioRunner::Execute(const ScenarioStep& step) {
  if (StepsFrames(step.command) && session_.engine().quitRequested())
    return "the game has quit (only restart, dump and expectations can follow)";
  // The arguments are used by index without a size check, because the parser has enforced each
  // command's word count and the range of step.number. Steps built another way must keep to the
  // same rules.
  const auto& a = step.args;
  switch (step.command) {
    case ScenarioCommand::Wait: return Wait(step.number);
    case ScenarioCommand::WaitUntil: return WaitUntil(step);
    case ScenarioCommand::Frames: return Frames(static_cast<int>(step.number));
    case ScenarioCommand::Tap: return Tap(a[0]);
    case ScenarioCommand::TapWorld: return TapWorld(a[0]);
    case ScenarioCommand::Hold: return Hold(step);
    case ScenarioCommand::Drag: return Drag(step);
    case ScenarioCommand::Back: PointerDriver(session_).Back(); return {};
    case ScenarioCommand::Pause: session_.engine().Pause(true); return {};
    case ScenarioCommand::Resume: session_.engine().Pause(false); return {};
    case ScenarioCommand::Clock: session_.AdvanceClock(std::chrono::duration<double>(step.number)); return {};
    case ScenarioCommand::Restart: session_.Restart(); return {};
    case ScenarioCommand::ExpectText: return ExpectText(a[0], a[1]);
    case ScenarioCommand::ExpectState: return ExpectState(a[0]);
    case ScenarioCommand::ExpectVisible: return ExpectShown(a[0], true);
    case ScenarioCommand::ExpectHidden: return ExpectShown(a[0], false);
    case ScenarioCommand::ExpectWorld: return ExpectWorld(step);
    case ScenarioCommand::ExpectEvent: return ExpectEvent(step, true);
    case ScenarioCommand::ExpectNoEvent: return ExpectEvent(step, false);
    case ScenarioCommand::ExpectRecord: return ExpectRecord(a[0], a[1]);
    case ScenarioCommand::Repeat: return Repeat(step);
    case ScenarioCommand::MiniGame:
      return MiniGameStart::Start(session_.engine(), session_.screenState(), static_cast<int32_t>(step.number));
    case ScenarioCommand::Pref: return "a fixture (pref) is written before the game starts, not played";
    case ScenarioCommand::Dump: return Dump(a[0]);
    case ScenarioCommand::Screenshot: return Screenshot(a[0]);
  }
  return "unknown command";
}

std::string ScenarioRunner::Wait(double seconds) {
  // Rounds to the nearest number of frames: with frames of 1/60 s, 0.25 s gives 15 and 0.005 s
  // gives none. Nothing here paces the frames to real time, unlike WaitUntil.
  return Frames(static_cast<int>(std::llround(seconds / GameSession::kFrameSeconds)));
}

std::string ScenarioRunner::Frames(int count) {
  // A quit ends the loop early and the step still holds; the next step that needs a running game
  // reports the quit.
  for (int i = 0; i < count && !session_.engine().quitRequested(); ++i) session_.StepFrame();
  return {};
}

std::string ScenarioRunner::Tap(const std::string& path) {
  engine::Engine& engine = session_.engine();
  GameObject* object = nullptr;
  if (std::string why = CheckShownUi(engine, path, object); !why.empty()) return why;
  // Once sent, a tap counts as held whatever the game does with it, so any reason it cannot land
  // has to be found here.
  if (std::string why = engine::ui::WhyNotTappable(engine, path); !why.empty()) return why;
  PointerDriver(session_).Tap(object->GetComponent<engine::ui::RectTransform>()->ScreenCenter());
  return {};
}

std::string ScenarioRunner::TapWorld(const std::string& name) {
  engine::Engine& engine = session_.engine();
  GameObject* object = WorldInspector::Find(engine, name);
  if (!object) return "there is no world object " + Quote(name);
  Vec2 screen;
  if (std::string why = WorldInspector::AimAt(engine, *object, screen); !why.empty()) return why;
  PointerDriver(session_).Tap(screen);
  return {};
}

std::string ScenarioRunner::WaitUntil(const ScenarioStep& step) {
  using Clock = std::chrono::steady_clock;
  const auto& a = step.args;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(GameSession::kFrameSeconds));
  // The limit is real time on a steady clock, so neither a change of the system time nor the
  // scenario's clock command moves it.
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step.number));
  Clock::time_point next = Clock::now();
  for (;;) {
    // The same checks as expect-text, expect-visible and expect-hidden. They run before the
    // deadline and quit tests, so a condition met by the last frame still passes, and at least one
    // look is taken however short the time.
    const std::string seen = a[1] == "text" ? ExpectText(a[0], a[2]) : ExpectShown(a[0], a[1] == "visible");
    if (seen.empty()) return {};
    if (Clock::now() >= deadline) return "after " + SecondsText(step.number) + ": " + seen;
    if (session_.engine().quitRequested()) return "the game quit while waiting: " + seen;
    session_.StepFrame();
    // One frame per 1/60 s of real time; a slow frame is not made up for by a burst.
    next = std::max(next + frame, Clock::now() - frame);
    std::this_thread::sleep_until(next);
  }
}

std::string ScenarioRunner::Hold(const ScenarioStep& step) {
  Vec2 at;
  if (std::string why = Resolve(session_.engine(), step.args[0], true, at); !why.empty()) return why;
  PointerDriver(session_).Hold(at, step.number);
  return {};
}

std::string ScenarioRunner::Drag(const ScenarioStep& step) {
  engine::Engine& engine = session_.engine();
  // All points are resolved before the drag begins, so a bad last point fails the step without a
  // half-done drag. Objects that move during the drag are not followed.
  std::vector<Vec2> points(step.args.size());
  for (size_t i = 0; i < step.args.size(); ++i) {
    if (std::string why = Resolve(engine, step.args[i], i == 0, points[i]); !why.empty()) {
      const std::string which = i == 0 ? "from" : i + 1 == step.args.size() ? "to" : "point " + std::to_string(i + 1);
      return which + ": " + why;
    }
  }
  PointerDriver(session_).Drag(points, step.number);
  return {};
}

std::string ScenarioRunner::ExpectText(const std::string& path, const std::string& text) {
  GameObject* object = nullptr;
  if (std::string why = CheckShownUi(session_.engine(), path, object); !why.empty()) return why;
  const std::string* label = UiInspector::LabelOf(*object);
  if (!label) return Quote(path) + " has no text";
  // Either the raw label or what PlainText makes of it may match, but a failure shows the raw
  // label.
  if (*label == text || UiInspector::PlainText(*label) == text) return {};
  return Quote(path) + " shows " + Shown(*label) + ", expected " + Shown(text);
}

std::string ScenarioRunner::ExpectState(const std::string& state) {
  // Dereferenced without a test because CheckArgs has refused unknown state names.
  const UISTATE expected = *ScreenStateFromName(state);
  const std::optional<UISTATE> now = session_.screenState();
  if (!now) return "the game has no screen manager";
  if (*now == expected) return {};
  return std::string("the screen state is ") + ScreenStateName(*now) + ", expected " + ScreenStateName(expected);
}

std::string ScenarioRunner::ExpectShown(const std::string& path, bool visible) {
  GameObject* object = session_.engine().scene().Find(path);
  // A missing element fails both ways: a mistyped path must not pass as "hidden".
  if (!object) return Quote(path) + " does not exist";
  if (!UiInspector::IsUiElement(*object)) return Quote(path) + " is not a UI element";
  const bool shown = UiInspector::IsVisible(*object);
  if (shown == visible) return {};
  return Quote(path) + (shown ? " is shown" : " is not shown");
}

std::string ScenarioRunner::ExpectWorld(const ScenarioStep& step) {
  engine::Engine& engine = session_.engine();
  const std::string& name = step.args[0];
  GameObject* object = WorldInspector::Find(engine, name);
  if (!object) return "there is no world object " + Quote(name);
  const bool active = object->activeInHierarchy();
  if (step.args[1] == "active" || step.args[1] == "inactive") {
    if (active == (step.args[1] == "active")) return {};
    return Quote(name) + (active ? " is active" : " is inactive");
  }
  if (!active) return Quote(name) + " is inactive";
  const std::optional<Vec2> screen = WorldInspector::ScreenPoint(*object);
  if (!screen) return Quote(name) + " is not in front of the camera";
  Vec2 expected;
  ParseCanvasPoint(step.args[2], expected);
  const Vec2 seen = ScreenToCanvas(engine, *screen);
  // Straight-line distance, limit included: with 100,200 expected, 108,208 is about 11.3 away and
  // passes, 109,209 is about 12.7 away and fails.
  if (std::hypot(seen.x - expected.x, seen.y - expected.y) <= kNearCanvasUnits) return {};
  return Quote(name) + " shows at " + CanvasText(seen) + ", expected near " + CanvasText(expected);
}

// Serves both commands; `wanted` is false for expect-no-event. Word 0 is the event name and the
// rest are KEY=VALUE words, possibly none.
std::string ScenarioRunner::ExpectEvent(const ScenarioStep& step, bool wanted) {
  const auto events = clients::EventLog::Since(session_.engine().dataDir(), session_.launchEvents());
  const std::vector<std::string> parameters(step.args.begin() + 1, step.args.end());
  return EventExpectation::Check(events, step.args[0], parameters, wanted);
}

std::string ScenarioRunner::ExpectRecord(const std::string& key, const std::string& value) {
  const nlohmann::json record = StateDump::Player(session_.engine());
  if (!record.is_object()) return "the player record is not loaded";
  const auto field = record.find(key);
  if (field == record.end()) return "the player record has no field " + Quote(key);
  // The false argument turns off exceptions, so a value that is not JSON becomes a discarded value
  // that equals no field. A string field is compared with the raw word instead: Bob matches
  // without JSON quotes, and 5 or true can be expected as text.
  const nlohmann::json expected = nlohmann::json::parse(value, nullptr, false);
  // Single-precision fields hold what a float holds: 0.1 is as close as the record gets.
  const bool same = field->is_string() ? field->get<std::string>() == value
                    : field->is_number() && expected.is_number()
                        ? field->get<float>() == expected.get<float>()
                        : *field == expected;
  if (same) return {};
  return "the record's " + key + " is " + field->dump() + ", expected " + value;
}

std::string ScenarioRunner::Repeat(const ScenarioStep& step) {
  const int count = static_cast<int>(step.number);
  // Stops at the first repetition that fails and names it, counted from 1. Going through Execute
  // lets repeats nest and tests for a quit before each pass.
  for (int i = 1; i <= count; ++i)
    if (std::string why = Execute(step.body.front()); !why.empty())
      return "repetition " + std::to_string(i) + " of " + std::to_string(count) + ": " + why;
  return {};
}

std::string ScenarioRunner::Dump(const std::string& file) {
  std::string why;
  if (!StateDump::Write(StateDump::Build(session_.engine(), session_.screenState()), file, why)) return why;
  Note("dump written to " + file);
  return {};
}

std::string ScenarioRunner::Screenshot(const std::string& file) {
  std::string why;
  switch (session_.Screenshot(file, why)) {
    case ScreenshotResult::Saved: Note("screenshot written to " + file); return {};
    // A skipped screenshot still holds, so a run that cannot take pictures does not fail for it;
    // the note says why.
    case ScreenshotResult::Skipped: Note("screenshot " + file + " skipped: " + why); return {};
    // An empty result would count as success, so a failure that came without a reason gets one
    // here.
    case ScreenshotResult::Failed: return why.empty() ? "the screenshot could not be written" : why;
  }
  return {};
}

void ScenarioRunner::Note(const std::string& text) {
  engine::Log::Info("scenario: " + text);
  // The callback is optional; the log gets the note either way.
  if (onNote) onNote(text);
}

}  // namespace driver
