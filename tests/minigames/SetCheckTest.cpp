// The catalogue and the set check over it: which chains each template plays, what keeps one
// from being complete, and the faults a data file can have.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "minigames/MiniGameCatalog.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/SetCheck.h"

namespace {

const MiniGameCatalog& Shipped() {
  static const MiniGameCatalog c = [] {
    std::string error;
    auto loaded = MiniGameCatalog::Load(MiniGameCatalog::ShippedPath(), error);
    EXPECT_TRUE(loaded) << error;
    return loaded ? *loaded : MiniGameCatalog{};
  }();
  return c;
}

SetCheckResult CheckWith(int32_t id, std::set<int32_t> built) {
  return SetCheck::Check(Shipped(), id, [&built](int32_t m) { return built.count(m) > 0; });
}

std::set<int32_t> Everything() {
  std::set<int32_t> all;
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id) all.insert(id);
  return all;
}

const std::set<int32_t> kPower{12, 15, 18, 21, 26, 31, 32};
const std::set<int32_t> kSequence{2, 5, 11, 16, 19, 25};
const std::set<int32_t> kFaders{1, 8, 13, 23};

TEST(SetCheck, EveryTemplatePlaysTheChainsOfItsHandOverTables) {
  struct Case {
    int32_t id;
    const char* chains;
  } cases[] = {
      {1, "1>23"},   {2, "2>11>16"},  {3, "3>7>10"},   {4, "4>9"},       {5, "5>35"},     {6, "6>28>30"},
      {7, "7>10"},   {12, "12>18>21"}, {13, "13>17>8"}, {14, "14>27"},    {15, "15>19>25"}, {17, "17>8"},
      {18, "18>21"}, {19, "19>25"},   {20, "20>17>8"}, {22, "22>14>27"}, {24, "24>4>9"},   {26, "26>1>23"},
      {28, "28>29>30"}, {29, "29>30"}, {31, "31>32>12 or 31>36>11"}, {32, "32>12"},
      {33, "33>34>35 or 33>5>35"}, {34, "34>35"}, {36, "36>11"}, {8, "8"}, {35, "35"},
  };
  for (const Case& c : cases) {
    const SetCheckResult r = CheckWith(c.id, Everything());
    EXPECT_EQ(r.ChainText(), c.chains) << "set " << c.id;
    // Only what a chain reaches is required: 34 is not in set 5, nor 11 and 36 in set 32.
    EXPECT_TRUE(r.complete) << "set " << c.id << ": " << r.MissingText();
  }
}

TEST(SetCheck, WithThePowerMetersBuiltFourSetsAreCompleteAndTheRestSayWhy) {
  std::set<int32_t> complete;
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id)
    if (CheckWith(id, kPower).complete) complete.insert(id);
  EXPECT_EQ(complete, (std::set<int32_t>{12, 18, 21, 32}));
  EXPECT_EQ(CheckWith(31, kPower).MissingText(), "36 not built, 11 not built") << "both branches are walked";
  EXPECT_EQ(CheckWith(15, kPower).MissingText(), "19 not built, 25 not built");
  EXPECT_EQ(CheckWith(26, kPower).MissingText(), "1 not built, 23 not built");
}

// With the sequence mini-games as well: the melody's set and the rhythm sets play to their end;
// the telephone's waits for the stamps and the posters.
TEST(SetCheck, WithTheSequenceMiniGamesBuiltTheirSetsAreCompleteBesideThePowerMeters) {
  std::set<int32_t> built = kPower;
  built.insert(kSequence.begin(), kSequence.end());
  std::set<int32_t> complete;
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id)
    if (CheckWith(id, built).complete) complete.insert(id);
  EXPECT_EQ(complete, (std::set<int32_t>{2, 11, 12, 15, 16, 18, 19, 21, 25, 32}));
  EXPECT_EQ(CheckWith(5, built).MissingText(), "owner 33 of 33(2) not built, 35 not built");
  // 19 hands over through 15: the owner must be built, though it is never played.
  EXPECT_EQ(CheckWith(19, kSequence).MissingText(), "owner 15 of 15(1) not built");
}

TEST(SetCheck, TheRegisteredFamiliesBuildThePowerMetersTheSequencesAndTheFaders) {
  for (int32_t id : kPower) EXPECT_EQ(MiniGameFamilies::All().FamilyOf(id), "power") << id;
  for (int32_t id : kSequence) EXPECT_EQ(MiniGameFamilies::All().FamilyOf(id), "sequence") << id;
  for (int32_t id : kFaders) EXPECT_EQ(MiniGameFamilies::All().FamilyOf(id), "faders") << id;
  EXPECT_EQ(MiniGameFamilies::All().FamilyOf(0), "-");
}

// The pegs and the decks stand alone; with the power meters the pad frenzy's set and the desk's
// play through too; the points faders wait for the stands after them.
TEST(SetCheck, WithTheFadersBuiltTheirSetsAndThePadFrenzysAreComplete) {
  std::set<int32_t> built = kPower;
  built.insert(kFaders.begin(), kFaders.end());
  std::set<int32_t> complete;
  for (int32_t id : {1, 8, 13, 23, 26})
    if (CheckWith(id, built).complete) complete.insert(id);
  EXPECT_EQ(complete, (std::set<int32_t>{1, 8, 23, 26}));
  EXPECT_EQ(CheckWith(26, built).ChainText(), "26>1>23");
  EXPECT_EQ(CheckWith(13, built).MissingText(), "17 not built");
  EXPECT_EQ(CheckWith(1, kFaders).MissingText(), "owner 26 of 26(1) not built") << "1 hands over through 26";
}

// A set whose data lacks what its chain needs is held back with the reason.
TEST(SetCheck, AMissingMemberOwnerTargetOrTemplateKeepsASetIncomplete) {
  MiniGameCatalog c = Shipped();
  auto all = [](int32_t) { return true; };
  c.sets[17].members = {18, 21};  // 18 hands over through 12, which is not there
  EXPECT_EQ(SetCheck::Check(c, 18, all).MissingText(), "owner 12 of 12(1) not in the set");
  c.sets[11].members = {12, 18};  // 21, reached from 18, is not there
  EXPECT_EQ(SetCheck::Check(c, 12, all).MissingText(), "21 not in the set");
  c.handOvers[12].resize(1);  // 12 has no second target
  EXPECT_EQ(SetCheck::Check(c, 18, all).MissingText(), "owner 12 of 12(1) not in the set, 12(1) has no target");
  EXPECT_EQ(SetCheck::Check(c, 21, all, false).MissingText(), "template missing");
  EXPECT_FALSE(SetCheck::Check(c, 0, all).complete);
  EXPECT_FALSE(SetCheck::Check(c, 37, all).complete);
}

TEST(MiniGameCatalog, AFaultyFileIsRefusedWithWhatIsWrong) {
  struct Case {
    const char* name;
    std::string (*edit)(std::string);
    const char* says;
  } cases[] = {
      {"not JSON", [](std::string) { return std::string("{"); }, "not a JSON object"},
      {"a bad next", [](std::string s) { return s.replace(s.find("\"next\": \"26:1\""), 14, "\"next\": \"26\""); },
       "game 1: \"26\" is neither"},
      {"an id out of range", [](std::string s) { return s.replace(s.find("[1, 23, 26]"), 11, "[1, 23, 37]"); },
       "set 1: 37 is not a mini-game id"},
      {"a set not led by its id", [](std::string s) { return s.replace(s.find("[1, 23, 26]"), 11, "[23, 1, 26]"); },
       "set 1 must start with mini-game 1"},
      {"a game listed twice", [](std::string s) { return s.replace(s.find("{\"id\": 36,"), 10, "{\"id\": 35,"); },
       "game 35 is listed twice"},
  };
  std::ifstream in(MiniGameCatalog::ShippedPath());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(MiniGameCatalog::Parse(c.edit(text), error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  ASSERT_TRUE(MiniGameCatalog::Parse(text, error)) << error;
}

}  // namespace
