#include "driver/Monkey.h"

#include <exception>

#include "driver/GameSession.h"
#include "driver/ScenarioParser.h"
#include "driver/UiInspector.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "screens/UIManager.h"

namespace driver {
namespace {

// The longest a screen change keeps input blocked, with room to spare: the slowest transition
// (black fade in and out around a mini-game) takes under three seconds.
constexpr double kLongestBlock = 10.0;
constexpr double kStepWait = 0.1;  // every step is followed by a few frames, as a player is slow

std::string InDoubleQuotes(const std::string& word) { return "\"" + word + "\""; }

}  // namespace

std::string MonkeyFinding::Scenario(uint64_t seed) const {
  std::string text = "# Found by the monkey: " + why + "\n# studio --headless --seed " + std::to_string(seed) +
                     " --data-dir NEW_FOLDER --script THIS_FILE\n";
  for (const std::string& step : steps) text += step + "\n";
  return text;
}

Monkey::Monkey(GameSession& session, uint64_t seed) : session_(session), runner_(session), random_(seed) {}

std::string Monkey::RandomPoint() {
  std::uniform_int_distribution<int> x(0, 720), y(0, 1280);
  return std::to_string(x(random_)) + "," + std::to_string(y(random_));
}

std::string Monkey::RandomTap() {
  std::vector<UiElementInfo> pressable;
  for (UiElementInfo& e : UiInspector::Elements(session_.engine(), true))
    if (e.interactable) pressable.push_back(std::move(e));
  if (pressable.empty()) return "tap " + RandomPoint();
  std::uniform_int_distribution<std::size_t> pick(0, pressable.size() - 1);
  return "tap " + InDoubleQuotes(pressable[pick(random_)].path);
}

// Mostly taps on what can be pressed; now and then the rest of what a player does.
std::vector<std::string> Monkey::NextSteps() {
  std::uniform_int_distribution<int> roll(0, 99);
  const int r = roll(random_);
  if (r < 70) return {RandomTap()};
  if (r < 80) return {"drag " + RandomPoint() + " " + RandomPoint()};
  if (r < 85) return {"back"};
  if (r < 89) return {"wait " + std::to_string(std::uniform_int_distribution<int>(1, 12)(random_))};
  if (r < 93) return {"pause", "wait 1", "resume"};
  if (r < 97) return {"clock +" + std::to_string(std::uniform_int_distribution<int>(1, 7200)(random_))};
  if (r < 98) return {"clock -" + std::to_string(std::uniform_int_distribution<int>(1, 600)(random_))};
  return {"restart"};
}

std::string Monkey::Check() {
  engine::Engine& engine = session_.engine();
  if (auto* gm = engine.scene().FindObjectOfType<GameManager>(true); gm && gm->Money() < 0)
    return "money is negative (" + gm->Money().ToString() + ")";
  auto* ui = engine.scene().FindObjectOfType<UIManager>(true);
  const double now = engine.time().unscaledTime;
  if (!ui || !ui->doneLoad || !ui->blocking() || now < blockedSince_) {  // a relaunch starts its time again
    blockedSince_ = now;
    return {};
  }
  if (now - blockedSince_ > kLongestBlock)
    return "the input blocker has been up for " + std::to_string(static_cast<int>(now - blockedSince_)) + " s";
  return {};
}

std::optional<MonkeyFinding> Monkey::Run(std::chrono::duration<double> wall) {
  const auto until = std::chrono::steady_clock::now() + wall;
  const ScenarioStep pace = ScenarioParser::Parse("wait " + std::to_string(kStepWait)).steps.front();
  while (std::chrono::steady_clock::now() < until) {
    for (const std::string& line : NextSteps()) {
      const ParsedScenario parsed = ScenarioParser::Parse(line);
      if (!parsed.ok() || parsed.steps.empty()) continue;
      std::string broken;
      try {
        // A step that does not hold (a tap on something covered) changed nothing: it is left out.
        if (!runner_.Execute(parsed.steps.front()).empty()) continue;
        played_.push_back(line);
        runner_.Execute(pace);
        played_.push_back("wait " + std::to_string(kStepWait));
        broken = Check();
      } catch (const std::exception& e) {
        played_.push_back(line);
        broken = std::string("a step threw: ") + e.what();
      }
      if (!broken.empty()) return MonkeyFinding{broken, played_};
    }
  }
  return std::nullopt;
}

}  // namespace driver
