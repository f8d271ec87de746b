#include "driver/Monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "driver/ScenarioParser.h"
#include "driver/StudioSession.h"
#include "engine/core/Preferences.h"

namespace driver {
namespace {

// A save whose money is already below zero breaks a promise at the first step the monkey
// takes: the finding says so and comes with a scenario that plays its steps again.
TEST(Monkey, ABrokenPromiseIsReportedWithTheScenarioThatReplaysIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("monkey-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    engine::Preferences prefs(folder / "prefs.json");
    prefs.SetString("Money", "-5");
    ASSERT_TRUE(prefs.Flush());
  }
  StudioSessionOptions options;
  options.dataDir = folder;
  // The shipped assets, as the game's --monkey has them: without them every sound and text of the
  // game is looked for in vain.
  options.assetDir = StudioLauncher::AssetDir();
  options.seed = 7;
  std::optional<MonkeyFinding> finding;
  {
    StudioSession session(options);
    Monkey monkey(session, options.seed);
    finding = monkey.Run(std::chrono::hours(1));  // the finding ends it long before
  }
  ASSERT_TRUE(finding);
  EXPECT_NE(finding->why.find("money is negative (-5)"), std::string::npos) << finding->why;
  ASSERT_FALSE(finding->steps.empty());
  const std::string scenario = finding->Scenario(7);
  EXPECT_NE(scenario.find("--seed 7"), std::string::npos);
  const ParsedScenario replay = ScenarioParser::Parse(scenario);
  EXPECT_TRUE(replay.ok());
  EXPECT_EQ(replay.steps.size(), finding->steps.size());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace driver
