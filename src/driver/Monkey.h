#pragma once
// A monkey test: random steps a player could take (taps on what is shown and can be pressed,
// drags, the back key, pauses, clock moves, restarts) played on a running game, with the
// game's promises checked after each one: money is never negative, the input blocker never
// stays up past its delay, and nothing throws. The steps are scenario lines, so a finding comes
// with the scenario that plays it again.
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "driver/ScenarioRunner.h"

namespace driver {

class GameSession;

struct MonkeyFinding {
  std::string why;
  std::vector<std::string> steps;  // the steps that held, up to and including the last one
  // A scenario that replays the steps (played on a fresh data folder with the same game seed).
  std::string Scenario(uint64_t seed) const;
};

class Monkey {
 public:
  Monkey(GameSession& session, uint64_t seed);

  // Plays until `wall` of real time has passed or a promise breaks.
  std::optional<MonkeyFinding> Run(std::chrono::duration<double> wall);
  int stepsPlayed() const { return static_cast<int>(played_.size()); }

 private:
  std::vector<std::string> NextSteps();
  std::string RandomTap();
  std::string RandomPoint();
  // Why the game broke a promise after the last step ("" when it kept them all).
  std::string Check();

  GameSession& session_;
  ScenarioRunner runner_;
  std::mt19937_64 random_;
  std::vector<std::string> played_;
  double blockedSince_ = 0;  // when the blocker was last seen down (seconds since launch)
};

}  // namespace driver
