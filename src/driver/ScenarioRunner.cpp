#include "driver/ScenarioRunner.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "driver/GameSession.h"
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

std::string Shown(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

bool ParseFloat(std::string_view text, float& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// "x,y" in canvas units of the 720 x 1280 layout.
bool ParseCanvasPoint(const std::string& text, Vec2& out) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  return ParseFloat(std::string_view(text).substr(0, comma), out.x) &&
         ParseFloat(std::string_view(text).substr(comma + 1), out.y);
}

// A UI element that exists, is UI and is shown; "" or why not.
std::string CheckShownUi(engine::Engine& engine, const std::string& path, GameObject*& out) {
  out = engine.scene().Find(path);
  if (!out) return Quote(path) + " does not exist";
  if (!UiInspector::IsUiElement(*out)) return Quote(path) + " is not a UI element";
  if (!UiInspector::IsVisible(*out)) return Quote(path) + " is not shown";
  return {};
}

// Where a drag end lies in window pixels: x,y canvas units, a UI path or a world object.
// `start` ends must be hittable world objects; the drop end only needs to be in view.
std::string Resolve(engine::Engine& engine, const std::string& target, bool start, Vec2& screen) {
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

bool StepsFrames(ScenarioCommand c) {
  switch (c) {
    case ScenarioCommand::Wait:
    case ScenarioCommand::Frames:
    case ScenarioCommand::Tap:
    case ScenarioCommand::TapWorld:
    case ScenarioCommand::Drag:
    case ScenarioCommand::Back:
    case ScenarioCommand::Pause:
    case ScenarioCommand::Resume:
    case ScenarioCommand::Clock:
    case ScenarioCommand::Screenshot:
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
    ++outcome.stepsHeld;
  }
  return outcome;
}

std::string ScenarioRunner::Execute(const ScenarioStep& step) {
  if (StepsFrames(step.command) && session_.engine().quitRequested())
    return "the game has quit (only restart, dump and expectations can follow)";
  const auto& a = step.args;
  switch (step.command) {
    case ScenarioCommand::Wait: return Wait(step.number);
    case ScenarioCommand::Frames: return Frames(static_cast<int>(step.number));
    case ScenarioCommand::Tap: return Tap(a[0]);
    case ScenarioCommand::TapWorld: return TapWorld(a[0]);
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
    case ScenarioCommand::Dump: return Dump(a[0]);
    case ScenarioCommand::Screenshot: return Screenshot(a[0]);
  }
  return "unknown command";
}

std::string ScenarioRunner::Wait(double seconds) {
  return Frames(static_cast<int>(std::llround(seconds / GameSession::kFrameSeconds)));
}

std::string ScenarioRunner::Frames(int count) {
  for (int i = 0; i < count && !session_.engine().quitRequested(); ++i) session_.StepFrame();
  return {};
}

std::string ScenarioRunner::Tap(const std::string& path) {
  engine::Engine& engine = session_.engine();
  GameObject* object = nullptr;
  if (std::string why = CheckShownUi(engine, path, object); !why.empty()) return why;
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

std::string ScenarioRunner::Drag(const ScenarioStep& step) {
  engine::Engine& engine = session_.engine();
  Vec2 from, to;
  if (std::string why = Resolve(engine, step.args[0], true, from); !why.empty()) return "from: " + why;
  if (std::string why = Resolve(engine, step.args[1], false, to); !why.empty()) return "to: " + why;
  PointerDriver(session_).Drag(from, to, step.number);
  return {};
}

std::string ScenarioRunner::ExpectText(const std::string& path, const std::string& text) {
  GameObject* object = nullptr;
  if (std::string why = CheckShownUi(session_.engine(), path, object); !why.empty()) return why;
  const std::string* label = UiInspector::LabelOf(*object);
  if (!label) return Quote(path) + " has no text";
  if (*label == text || UiInspector::PlainText(*label) == text) return {};
  return Quote(path) + " shows " + Shown(*label) + ", expected " + Shown(text);
}

std::string ScenarioRunner::ExpectState(const std::string& state) {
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
    case ScreenshotResult::Skipped: Note("screenshot " + file + " skipped: " + why); return {};
    case ScreenshotResult::Failed: return why.empty() ? "the screenshot could not be written" : why;
  }
  return {};
}

void ScenarioRunner::Note(const std::string& text) {
  engine::Log::Info("scenario: " + text);
  if (onNote) onNote(text);
}

}  // namespace driver
