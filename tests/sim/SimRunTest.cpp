// Short runs of the real game under each strategy, read back from the CSV the command writes and
// checked against the payout rules: the income column is the income rule of the row's levels,
// money grows by whole ten-second lumps of that income, a room is opened at its sign's price,
// and money away from the studio stands still until the offline income pays exactly two hours
// at the offline rate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SimCsv.h"
#include "economy/IncomeRules.h"
#include "sim/SimCommand.h"
#include "support/TempStore.h"

namespace sim_test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kRooms{"vocal", "guitar", "piano", "bass", "drum",
                                      "storage", "production", "marketing", "hrd", "management"};
// The unlock signs' prices, by room (assets/data/world.json).
const std::vector<long long> kSignPrice{0, 2000, 12000, 50000, 150000, 400000, 1000000, 3000000, 8000000, 20000000};

struct Played;

struct SimCase {
  std::string strategy;
  double hours;
  // What the strategy itself must show.
  void (*check)(const Played&);
};

// What one run left behind, read before its folder goes.
struct Played {
  int exit = -1;
  std::string summary, errors, pngMagic;
  bool homeUntouched = false;
  Csv csv;
};

Played Play(const SimCase& run) {
  Played p;
  const fs::path dir = testing_support::MakeTempFolder();
  // Wherever the player's own save would be: the run must leave it alone.
  const fs::path home = dir / "home";
  fs::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  std::ostringstream out, err, hours;
  hours << run.hours;
  p.exit = sim::SimCommand::Run(
      {"--hours", hours.str(), "--strategy", run.strategy, "--seed", "7", "--out", (dir / "out").string()}, AssetDir(),
      out, err);
  p.summary = out.str();
  p.errors = err.str();
  p.homeUntouched = fs::is_empty(home);
  std::ifstream png(dir / "out" / "timeline.png", std::ios::binary);
  p.pngMagic.resize(8);
  png.read(p.pngMagic.data(), 8);
  p.csv = Csv::Read(dir / "out" / "timeline.csv");
  fs::remove_all(dir);
  return p;
}

// What the first song pays a second once published (assets/data/songs.json); it is the only song
// a run can make, as the second needs a download.
constexpr float kFirstSongReward = 25;

// The income the payout pays per second for the levels of a row, and the first song's once its
// fans are counting: no boost.
float IncomeRule(const Csv& csv, size_t row) {
  const float multiplier = IncomeRules::LevelMultiplier(static_cast<int32_t>(csv.Int(row, "level")));
  float sum = csv.Real(row, "fans") > 0 ? kFirstSongReward : 0;
  for (size_t id = 0; id < kRooms.size(); ++id) {
    const auto level = static_cast<int32_t>(csv.Int(row, kRooms[id]));
    sum += IncomeRules::RoomTerm(IncomeRules::CalculateIncome(static_cast<int32_t>(id), level, 0), multiplier);
  }
  return sum;
}

bool SameRooms(const Csv& csv, size_t a, size_t b) {
  for (const std::string& room : kRooms)
    if (csv.Int(a, room) != csv.Int(b, room)) return false;
  return csv.Int(a, "level") == csv.Int(b, "level");
}

// What was spent on opening rooms between two rows.
long long SignsBetween(const Csv& csv, size_t a, size_t b) {
  long long spent = 0;
  for (size_t id = 0; id < kRooms.size(); ++id)
    if (csv.Int(a, kRooms[id]) == 0 && csv.Int(b, kRooms[id]) > 0) spent += kSignPrice[id];
  return spent;
}

// Save: money rises only through whole lumps of the income, and the guitar studio, its first
// purchase, takes exactly its sign's price: what the minute gained besides is lumps of the old
// income and of the new one.
void OpensRoomsAtTheirSignsPrice(const Played& p) {
  const Csv& csv = p.csv;
  // A minute is six ticks of the payout's ten-second lump, or five when the drifting schedule
  // skipped one.
  for (size_t r = 2; r < csv.rows.size(); ++r) {
    if (!SameRooms(csv, r - 1, r)) continue;
    const long long lump = static_cast<long long>(csv.Real(r, "income_per_sec")) * 10;
    const long long delta = csv.Int(r, "money") - csv.Int(r - 1, "money");
    EXPECT_TRUE(delta == 5 * lump || delta == 6 * lump) << "row " << r << ": " << delta;
  }
  size_t r = 1;
  while (r < csv.rows.size() && csv.Int(r, "rooms_open") == 1) ++r;
  ASSERT_LT(r, csv.rows.size()) << "no second room opened";
  // The launch pays a lump at once, so the first minute may hold one more.
  const long long most = r == 1 ? 7 : 6;
  const long long lump = 800;  // the vocal studio at level 2: 20/s x 4 x 10 s
  const long long gained = csv.Int(r, "money") - csv.Int(r - 1, "money") + SignsBetween(csv, r - 1, r);
  EXPECT_EQ(csv.Int(r, "guitar"), 1);
  EXPECT_GT(gained, 0);
  // Lumps of the old and of the new income: what the new room pays is a multiple of its lump.
  const long long newLump = static_cast<long long>(csv.Real(r, "income_per_sec")) * 10;
  bool found = false;
  for (long long a = 0; a <= most && !found; ++a)
    for (long long b = 0; a + b <= most && !found; ++b) found = a * lump + b * newLump == gained;
  EXPECT_TRUE(found) << gained;
}

// The idle player is away four hours at a time: money stands still meanwhile, and each return
// pays the offline income of the vocal studio at level 2 (20/s base, no multiplier) for the
// two-hour cap at the level-1 offline rate of one half: exactly 72,000, plus the lumps of the
// minute it stays.
void AwayMoneyStandsStillAndEachReturnPaysTheCappedOfflineIncome(const Played& p) {
  const Csv& csv = p.csv;
  int returns = 0;
  for (size_t r = 1; r < csv.rows.size(); ++r) {
    const long long delta = csv.Int(r, "money") - csv.Int(r - 1, "money");
    if (delta == 0) continue;
    if (delta >= 72000) {
      ++returns;
      EXPECT_EQ((delta - 72000) % 800, 0) << "row " << r << ": " << delta;
    } else {
      EXPECT_EQ(delta % 800, 0) << "row " << r << ": " << delta;
    }
  }
  EXPECT_EQ(returns, 2) << "back at 4 h and 8 h of 9";
  EXPECT_EQ(csv.Int(csv.rows.size() - 1, "rooms_open"), 1);
}

// Greedy also makes the first song early on, through the hiring screen and the song maker: its
// fans then rise every minute.
void LevelsUpUpgradesAndMakesTheFirstSong(const Played& p) {
  const Csv& csv = p.csv;
  const size_t last = csv.rows.size() - 1;
  EXPECT_GT(csv.Real(5, "fans"), 0) << "the song's musicians cost less than the first minutes pay";
  for (size_t r = 6; r <= last; ++r) EXPECT_GT(csv.Real(r, "fans"), csv.Real(r - 1, "fans")) << "row " << r;
  EXPECT_GT(csv.Int(last, "level"), 1) << "mini-games won pay experience";
  EXPECT_GT(csv.Int(last, "vocal"), 2);
  EXPECT_GE(csv.Int(last, "rooms_open"), 3);
  EXPECT_NE(p.summary.find("level 2 after"), std::string::npos) << p.summary;
}

class SimRun : public testing::TestWithParam<SimCase> {};

const SimCase kGreedy{"greedy", 0.5, LevelsUpUpgradesAndMakesTheFirstSong};
const SimCase kSave{"save", 1.0, OpensRoomsAtTheirSignsPrice};
const SimCase kIdle{"idle", 9.0, AwayMoneyStandsStillAndEachReturnPaysTheCappedOfflineIncome};

TEST_P(SimRun, TimelineFollowsThePayoutRules) {
  const SimCase& run = GetParam();
  const Played p = Play(run);
  ASSERT_EQ(p.exit, 0) << p.errors;
  run.check(p);
  const Csv& csv = p.csv;
  ASSERT_EQ(csv.rows.size(), static_cast<size_t>(run.hours * 60) + 1) << "one row a simulated minute, both ends";
  EXPECT_TRUE(p.homeUntouched) << "the player's data folder was touched";
  EXPECT_EQ(p.pngMagic, "\x89PNG\r\n\x1a\n");
  EXPECT_NE(p.summary.find("Rooms at level 30:"), std::string::npos) << p.summary;
  EXPECT_NE(p.summary.find("simulated hours per CPU second"), std::string::npos) << p.summary;

  for (size_t r = 0; r < csv.rows.size(); ++r) {
    EXPECT_EQ(csv.Int(r, "minute"), static_cast<long long>(r));
    EXPECT_EQ(csv.Real(r, "income_per_sec"), IncomeRule(csv, r)) << "row " << r;
    EXPECT_GE(csv.Int(r, "money"), 0) << "row " << r;
    if (r == 0) continue;
    EXPECT_GE(csv.Int(r, "level"), csv.Int(r - 1, "level"));
  }
}

INSTANTIATE_TEST_SUITE_P(Strategies, SimRun,
                         testing::Values(kGreedy, kSave, kIdle),
                         [](const testing::TestParamInfo<SimCase>& info) { return info.param.strategy; });

}  // namespace
}  // namespace sim_test
