// The command line of `studio sim`: what it accepts, what it refuses, and that it never wipes a
// folder it did not make.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SimCsv.h"
#include "sim/SimCommand.h"
#include "support/TempStore.h"

namespace sim_test {
namespace {

namespace fs = std::filesystem;

struct BadLine {
  std::vector<std::string> args;
  std::string error;
};

TEST(SimCommand, RefusesBadLinesWithOneReason) {
  const std::vector<BadLine> cases{
      {{}, "--hours is needed"},
      {{"--strategy", "save"}, "--hours is needed"},
      {{"--hours", "0"}, "bad value for --hours: 0"},
      {{"--hours", "-3"}, "bad value for --hours: -3"},
      {{"--hours", "2h"}, "bad value for --hours: 2h"},
      {{"--hours", "1e9"}, "bad value for --hours: 1e9"},
      {{"--hours", "1", "--strategy", "lucky"}, "bad value for --strategy: lucky (one of greedy, save, idle)"},
      {{"--hours", "1", "--seed", "-1"}, "bad value for --seed: -1"},
      {{"--hours", "1", "--out"}, "--out needs a value"},
      {{"--hours", "1", "--data-dir", "x"}, "unknown option --data-dir"},
  };
  for (const BadLine& c : cases) {
    sim::SimConfig config;
    std::string error;
    EXPECT_FALSE(sim::SimCommand::Parse(c.args, config, error));
    EXPECT_EQ(error, c.error);
  }
  sim::SimConfig config;
  std::string error;
  ASSERT_TRUE(sim::SimCommand::Parse({"--hours", "2.5", "--strategy", "idle", "--seed", "9", "--out", "o"}, config, error));
  EXPECT_EQ(config.hours, 2.5);
  EXPECT_EQ(config.strategy->name, "idle");
  EXPECT_EQ(config.seed, 9u);
  EXPECT_EQ(config.out, "o");
}

// A data folder the simulator did not make (a save, say) is neither wiped nor played on.
TEST(SimCommand, LeavesAForeignDataFolderAsItWas) {
  const fs::path dir = testing_support::MakeTempFolder();
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "prefs.json") << "{\"Money\": \"123\"}";
  std::ostringstream out, err;
  EXPECT_EQ(sim::SimCommand::Run({"--hours", "1", "--out", dir.string()}, AssetDir(), out, err), 1);
  EXPECT_NE(err.str().find("is not a simulator data folder"), std::string::npos) << err.str();
  EXPECT_EQ(testing_support::ReadFile(dir / "data" / "prefs.json"), "{\"Money\": \"123\"}");
  EXPECT_FALSE(fs::exists(dir / "timeline.csv"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sim_test
