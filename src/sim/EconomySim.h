#pragma once
// Plays the real game headless for a number of simulated hours with a bot player, as fast as
// the machine allows, and keeps its timeline. The game is the one the launcher builds, in a data
// folder of the simulator's own, on a manual wall clock that starts at a fixed moment, so a run
// with the same strategy and seed plays the same on every machine.
//
// Frames: once the studio has loaded, the game runs frames of 61/60 s, one payout tick each:
// the cadence a 60 fps player's payout loop ticks at (the first frame past each next payout
// time), with one fixed step a frame. Tweens, routines and screen changes play out at that
// step too. The loading sequence runs at 60 fps, as it counts fixed steps and frames. The
// preferences are held in memory and written once when the game closes (a return of `idle`
// is a close and a launch).
//
// The timeline follows the wall clock. The game's own clock stops while a full-screen ad is
// open, as on a device, so it falls behind: `greedy` sees an interstitial at every ninth
// result, five seconds each, about 1.5 % of its run, in which no payout tick runs either.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "sim/SimBot.h"
#include "sim/Strategy.h"
#include "sim/Timeline.h"

namespace driver {
class StudioSession;
}

namespace sim {

struct SimConfig {
  double hours = 24;
  const Strategy* strategy = nullptr;
  uint64_t seed = 1;
  std::filesystem::path out = "sim-out";
  std::filesystem::path assetDir;
};

class EconomySim {
 public:
  static constexpr double kFrame = 61.0 / 60;
  static constexpr double kLoadingFrame = 1.0 / 60;
  // The marker that makes a data folder the simulator's, so a rerun may wipe it.
  static constexpr const char* kMarker = "studio-sim-data";

  // `progress` (may be null) gets the progress bar.
  EconomySim(SimConfig config, std::ostream* progress);
  ~EconomySim();

  // Plays the run. "" when it was played to its end, else why not.
  std::string Run();

  const Timeline& timeline() const { return timeline_; }
  const SimBot& bot() const { return bot_; }
  int64_t frames() const { return frames_; }
  // CPU time of the process while Run played (the preferences writer's thread included).
  double cpuSeconds() const { return cpuSeconds_; }
  std::filesystem::path DataDir() const { return config_.out / "data"; }

 private:
  // A fresh data folder holding the save a new player has once the first-run tutorial is done.
  std::string PrepareDataFolder() const;
  void AfterLaunch();
  void Step();
  void SampleRows();
  // The player closes the game, stays away, and comes back.
  void GoAway();
  bool VisitOver() const;

  SimConfig config_;
  std::ostream* progress_;
  SimBot bot_;
  Timeline timeline_;
  std::unique_ptr<driver::StudioSession> session_;
  double now_ = 0;          // simulated seconds since the start
  double nextRow_ = 0;      // when the next row is due
  double visitStart_ = -1;  // when the studio of this visit was ready; -1 while loading
  int64_t frames_ = 0;
  double cpuSeconds_ = 0;
};

}  // namespace sim
