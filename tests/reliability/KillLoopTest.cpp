// The real game, killed at random moments while it loads, buys, pauses and pays out, and
// relaunched on the same data folder from where its clock stopped, many times over: every save
// it leaves reads back whole, and nothing the player gained goes back.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "StudioProcess.h"
#include "economy/BigInteger.h"
#include "economy/OfflineStamp.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace reliability {
namespace {

using namespace std::chrono_literals;

constexpr const char* kRooms[] = {"upgradeVocal", "upgradeGuitar", "upgradePiano"};

struct Snapshot {
  std::array<int, 3> rooms{};
  int level = 0;
  bool tutorial = true;
  BigInteger money;
  std::optional<engine::WallClock::TimePoint> stamp;
};

// What a relaunch would read; `problem` says what kept it from reading the save whole.
Snapshot ReadSave(const fs::path& folder, std::string& problem) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".bad-") != std::string::npos)
      problem = "the save was kept aside as " + entry.path().filename().string();
  engine::LogCapture log;
  engine::Preferences prefs(folder / "prefs.json");
  if (!log.Lines().empty()) problem = log.Lines().front().text;
  const auto record = nlohmann::json::parse(prefs.GetString("_data"), nullptr, false);
  Snapshot s;
  if (!record.is_object() || !BigInteger::TryParse(prefs.GetString("Money"), s.money)) {
    problem = "no readable record";
    return s;
  }
  for (std::size_t i = 0; i < std::size(kRooms); ++i) s.rooms[i] = record.value(kRooms[i], -1);
  s.level = record.value("level", -1);
  s.tutorial = record.value("tutorial", true);
  s.stamp = OfflineStamp::Decode(record.value("offlineTime", std::string()));
  return s;
}

// How the save after a kill may differ from the one before it.
std::string Regression(const Snapshot& before, const Snapshot& after) {
  bool bought = false;
  for (std::size_t i = 0; i < before.rooms.size(); ++i) {
    if (after.rooms[i] < before.rooms[i]) return std::string(kRooms[i]) + " went down";
    bought = bought || after.rooms[i] > before.rooms[i];
  }
  if (after.level < before.level) return "the level went down";
  if (after.tutorial) return "the tutorial came back";
  if (after.money < 0) return "money is negative";
  // Only a purchase spends: without one, money never shrinks.
  if (!bought && after.money < before.money) return "money went down without a purchase";
  if (before.stamp && (!after.stamp || *after.stamp < *before.stamp)) return "the last-seen stamp went back";
  return {};
}

void SeedPlayer(const fs::path& folder) {
  engine::Preferences prefs(folder / "prefs.json");
  nlohmann::json record = {{"tutorial", false},          {"tutorialHiring", false},   {"tutorialSongLab", false},
                           {"tutorialFirstSongLab", false}, {"tutorialStatistic", false}, {"tutorialFirstStatistic", false}};
  for (const char* room : kRooms) record[room] = 1;
  prefs.SetString("_data", record.dump());
  prefs.SetString("Money", "1000000000000000");
  prefs.Flush();
}

// Run n of the kill loop buys up one of the two rooms on screen, turn about, so that however
// many runs reach their purchase no row reaches its top level (where Buy is no longer
// interactable and every later run would fail before its kill). A run that is to be killed
// plays on afterwards: headless it runs many times faster than real time and would otherwise
// often end before its kill lands.
fs::path PlayAndPause(const fs::path& folder, int n, bool toBeKilled) {
  std::string text = ReadText(Scenario("play_and_pause.scenario"));
  const std::string other = n % 2 == 0 ? "Content/Row1/Buy" : "Content/Row0/Buy";
  const std::size_t at = text.find(other);
  const std::size_t line = text.rfind('\n', at) + 1;
  text.erase(line, text.find('\n', at) + 1 - line);
  if (toBeKilled) text += "wait 300\n";
  const fs::path file = folder.string() + "-run.scenario";
  std::ofstream(file) << text;
  return file;
}

struct LaneResult {
  int kills = 0;
  std::vector<std::string> findings;
};

LaneResult RunLane(int lane, int kills) {
  const fs::path folder = FreshFolder("kill-" + std::to_string(lane));
  const fs::path output = folder.string() + ".log";
  SeedPlayer(folder);
  std::string problem;
  Snapshot last = ReadSave(folder, problem);
  std::mt19937 random(20261224u + static_cast<unsigned>(lane));
  // From the first frames of loading to the payouts after the purchases.
  std::uniform_int_distribution<int> delayMs(30, 1800);
  LaneResult result;
  for (int n = 0; n < kills; ++n) {
    StudioProcess studio(folder, PlayAndPause(folder, n, true), output, random(), {"--clock-start", "saved"});
    if (!studio.started()) {
      result.findings.push_back("lane " + std::to_string(lane) + ": could not start the game");
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    if (studio.Kill()) ++result.kills;
    problem.clear();
    const Snapshot now = ReadSave(folder, problem);
    if (problem.empty()) problem = Regression(last, now);
    if (!problem.empty()) {
      result.findings.push_back("lane " + std::to_string(lane) + ", kill " + std::to_string(n + 1) + ": " + problem);
      break;
    }
    last = now;
  }
  // After all that the save still plays to the end.
  StudioProcess clean(folder, PlayAndPause(folder, kills, false), output, 1, {"--clock-start", "saved"});
  if (const int code = clean.Wait(); code != 0)
    result.findings.push_back("lane " + std::to_string(lane) + ": the last run failed (exit " + std::to_string(code) +
                              "): " + ReadText(output));
  fs::remove_all(folder);
  fs::remove(output);
  fs::remove(folder.string() + "-run.scenario");
  return result;
}

TEST(KillLoop, TheSaveSurvivesTwoHundredKillsWholeAndNothingGoesBack) {
  constexpr int kLanes = 8;
  // Some runs finish their scenario before the kill lands (loading takes well under a second
  // now), so each lane tries more often than 200 / kLanes.
  constexpr int kKillsPerLane = 32;
  std::vector<LaneResult> results(kLanes);
  std::vector<std::thread> lanes;
  const auto started = std::chrono::steady_clock::now();
  for (int lane = 0; lane < kLanes; ++lane)
    lanes.emplace_back([&results, lane] { results[lane] = RunLane(lane, kKillsPerLane); });
  for (std::thread& t : lanes) t.join();
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  int kills = 0;
  for (const LaneResult& r : results) {
    kills += r.kills;
    for (const std::string& finding : r.findings) ADD_FAILURE() << finding;
  }
  std::cout << "kill loop: " << kills << " kills of the running game in " << seconds << " s\n";
  RecordProperty("kills", kills);
  EXPECT_GE(kills, 200);
}

}  // namespace
}  // namespace reliability
