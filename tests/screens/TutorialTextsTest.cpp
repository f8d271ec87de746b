// The manager's lines come from the shipped data file; without a readable one the tutorial
// still speaks, with its built-in lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "screens/TutorialTexts.h"

namespace {

namespace fs = std::filesystem;

class TutorialTextsTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& text) {
    fs::path file = dir_ / "tutorial.json";
    std::ofstream(file) << text;
    return file;
  }
  void SetUp() override {
    // CTest runs each case in its own process at the same time: the folder must differ per process.
    dir_ = fs::temp_directory_path() / ("tutorial-texts-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(TutorialTextsTest, TheFileOverridesWhatItNamesAndKeepsTheRest) {
  TutorialTexts t = TutorialTexts::Load(
      Write(R"({"speaker": "Sam", "panels": [{"lines": ["Hello!", "Ready?"], "next": "Go"}]})"));
  EXPECT_EQ(t.speaker, "Sam");
  EXPECT_EQ(t.lines[0], (std::vector<std::string>{"Hello!", "Ready?"}));
  EXPECT_EQ(t.next[0], "Go");
  EXPECT_EQ(t.lines[6], TutorialTexts::Defaults().lines[6]);
  EXPECT_EQ(t.pressHere, TutorialTexts::Defaults().pressHere);
}

TEST_F(TutorialTextsTest, AnUnreadableFileGivesTheBuiltInLinesAndOneWarning) {
  for (const char* text : {"not json", "[1, 2]", R"({"panels": [{"lines": 7}]})"}) {
    engine::LogCapture log;
    TutorialTexts t = TutorialTexts::Load(Write(text));
    EXPECT_EQ(t.lines[0], TutorialTexts::Defaults().lines[0]) << text;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << text;
  }
  engine::LogCapture log;
  TutorialTexts t = TutorialTexts::Load(dir_ / "missing.json");
  EXPECT_EQ(t.next[6], "Let's go!");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
