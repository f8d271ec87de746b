/*
 * Builds a scene through HostSession, turns it into JSON with StateDump::Build and checks the
 * player, screen, UI, world, event and log sections. Each test gets its own fixture, so changes to
 * the scene or to the session state don't carry over. Entries are looked up by object path rather
 * than by index. The last test goes through the scenario runner instead and reads the dump back
 * from a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "DriverScene.h"
#include "HostSession.h"
#include "driver/ScenarioParser.h"
#include "driver/ScenarioRunner.h"
#include "driver/StateDump.h"
#include "economy/GameManager.h"
#include "engine/core/Log.h"

namespace driver_test {
namespace {

using nlohmann::json;

class StateDumpTest : public ::testing::Test {
 protected:
  StateDumpTest() : session([this](engine::Engine& e) { BuildDriverScene(e, counters); }) {}

  json Dump() { return driver::StateDump::Build(session.engine(), session.state); }

  // Returns the first entry with this path, or nullptr. The pointer refers into the list, so it is
  // valid only as long as the dump that holds the list.
  static const json* Entry(const json& list, const std::string& path) {
    for (const json& e : list)
      if (e.value("path", "") == path) return &e;
    return nullptr;
  }

  // Declared before session: members are constructed in this order and destroyed in reverse, so
  // the counters exist whenever session's scene callback uses them.
  Counters counters;
  HostSession session;
};

TEST_F(StateDumpTest, BeforeTheRecordIsLoadedThePlayerIsNull) {
  json dump = Dump();
  EXPECT_TRUE(dump["player"].is_null());
  EXPECT_TRUE(dump["screenState"].is_null());
  EXPECT_TRUE(dump["events"].empty());
}

TEST_F(StateDumpTest, ThePlayerRecordCarriesMoneyAsDecimalText) {
  auto* manager = session.engine().scene().CreateObject("GameManager")->AddComponent<GameManager>();
  manager->userData = std::make_unique<UserData>();
  // Thirty digits fit neither a 64-bit integer nor a double exactly, so only text can carry the
  // amount unchanged through JSON.
  manager->userData->money = BigInteger::Parse("123456789012345678901234567890");
  manager->userData->upgradeGuitar = 7;
  session.state = UISTATE::HIRING;

  json dump = Dump();
  EXPECT_EQ(dump["player"]["money"], "123456789012345678901234567890");
  EXPECT_EQ(dump["player"]["upgradeGuitar"], 7);
  EXPECT_EQ(dump["player"]["tutorial"], true);
  EXPECT_EQ(dump["screenState"], "HIRING");
}

TEST_F(StateDumpTest, ListsShownUiWithStateAndWorldObjectsWithScreenPositions) {
  json dump = Dump();
  const json& ui = dump["ui"];
  ASSERT_NE(Entry(ui, "Canvas/Play"), nullptr);
  EXPECT_EQ((*Entry(ui, "Canvas/Play"))["kind"], "button");
  EXPECT_EQ((*Entry(ui, "Canvas/Play"))["interactable"], true);
  EXPECT_EQ((*Entry(ui, "Canvas/Play/Text"))["text"], "Play");
  EXPECT_EQ((*Entry(ui, "Canvas/Locked"))["interactable"], false);
  EXPECT_EQ((*Entry(ui, "Canvas/Money"))["text"], "<sprite=0>1.5K");
  EXPECT_TRUE((*Entry(ui, "Canvas/Cover"))["text"].is_null());
  // Hidden and faded-out elements are not part of what is shown.
  EXPECT_EQ(Entry(ui, "Canvas/Panel"), nullptr);
  EXPECT_EQ(Entry(ui, "Canvas/Panel/Inner"), nullptr);
  EXPECT_EQ(Entry(ui, "Canvas/Faded/Ghost"), nullptr);

  const json& world = dump["world"];
  const json* crate = Entry(world, "Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ((*crate)["active"], true);
  EXPECT_EQ((*crate)["collider"], true);
  ASSERT_TRUE((*crate)["screen"].is_array());
  EXPECT_NEAR((*crate)["screen"][0].get<float>(), 225, 1);  // the middle of the 450 x 800 window
  EXPECT_NEAR((*crate)["screen"][1].get<float>(), 400, 1);
  EXPECT_TRUE((*Entry(world, "Behind"))["screen"].is_null());
  EXPECT_EQ(Entry(world, "Canvas"), nullptr);  // UI is not world

  session.engine().scene().Find("Crate")->SetActive(false);
  // Assigning a new dump invalidates ui, world and crate, so the checks below look the entry up
  // again.
  dump = Dump();
  EXPECT_EQ((*Entry(dump["world"], "Crate"))["active"], false);
  EXPECT_TRUE((*Entry(dump["world"], "Crate"))["screen"].is_null());
}

TEST_F(StateDumpTest, CarriesTheEventsSoFarAndTheRecentLog) {
  {
    // The inner scope closes the stream, which puts both lines in the file before Dump reads it.
    std::ofstream events(session.host().dataDir() / "events.jsonl");
    events << R"({"source":"analytics","name":"StartMiniGame"})" << "\n"
           << R"({"source":"attribution","name":"af_level)";  // torn: still being written
  }
  // Muting the console keeps 250 lines out of the test output; the entries still reach the log
  // that the dump reads.
  engine::Log::SetConsoleEnabled(false);
  for (int i = 0; i < 250; ++i) engine::Log::Info("line " + std::to_string(i));
  engine::Log::SetConsoleEnabled(true);
  json dump = Dump();
  ASSERT_EQ(dump["events"].size(), 2u);
  EXPECT_EQ(dump["events"][0]["name"], "StartMiniGame");
  EXPECT_TRUE(dump["events"][1].contains("unreadable"));
  ASSERT_EQ(dump["log"].size(), 200u);
  EXPECT_EQ(dump["log"].back()["text"], "line 249");
  EXPECT_EQ(dump["log"].back()["level"], "info");
}

TEST_F(StateDumpTest, TheDumpCommandWritesReadableJson) {
  const auto file = session.host().dataDir() / "out" / "state.json";
  driver::ScenarioRunner runner(session);
  auto outcome = runner.Run(driver::ScenarioParser::Parse("tap Canvas/Play\ndump " + file.string()));
  ASSERT_TRUE(outcome.ok) << outcome.Describe();
  std::ifstream in(file);
  // With exceptions off, malformed text gives a discarded value, which the next check reports as
  // an ordinary test failure.
  json dump = json::parse(in, nullptr, false);
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_GE(dump["frame"].get<int64_t>(), 2);
  EXPECT_TRUE(dump["wallClock"].get<std::string>().ends_with("Z"));
}

}  // namespace
}  // namespace driver_test
